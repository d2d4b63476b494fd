// SPDX-License-Identifier: MIT
// The ticker window: a 120 x 9 array of round LEDs showing a clock in the small 3 x 5 font at its left
// and a message in the 5 x 7 font that scrolls in from the right and slides away behind the clock.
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
    TqxMarquee* Marquee;
    vcl::TTimer* TickTimer;

    // One step of the ticker: the marquee's tick, then the clock drawn again over what scrolled, in one
    // update bracket (one repaint).
    void Step();
    // Shows Time ("12:34:56") in the clock box.
    void DrawClock(const std::string& Time);
    // The time of day now, as the clock shows it.
    [[nodiscard]] static std::string Now();
};
