// SPDX-License-Identifier: MIT
// The ticker window: a 120 x 9 array of round LEDs with a scrolling message, and a clock in the small
// 3 x 5 font beneath it.
#pragma once

#include <string>

#include "qxLEDArray1_3.h"
#include "qxMarquee.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

class TTickerForm : public vcl::TForm {
  public:
    explicit TTickerForm(vcl::TComponent* AOwner);

    TqxLEDArray* Ticker;
    TqxLEDArray* Clock;
    TqxMarquee* Marquee;
    vcl::TTimer* ClockTimer;

    // Shows Time ("12:34:56") on the clock.
    void ShowTime(const std::string& Time);
    // The time of day now, as the clock shows it.
    [[nodiscard]] static std::string Now();

  private:
    TqxLEDArray* MakeArray(const char* Name, int Columns, int Rows, int Top);
};
