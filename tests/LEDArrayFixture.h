// SPDX-License-Identifier: MIT
// A form with one LED array on it: the smallest setting in which the array has a window.
#pragma once

#include <memory>

#include "qxLEDArray1_3.h"
#include "vcl/Forms.h"

struct LEDArrayOnForm {
    std::unique_ptr<vcl::TForm> Form = std::make_unique<vcl::TForm>(nullptr);
    TqxLEDArray* LED;

    LEDArrayOnForm() : LED(new TqxLEDArray(Form.get())) {
        LED->SetName("LED");
        LED->SetParent(Form.get());
    }
    // Creates the window and runs the first paint cycle.
    void Paint() {
        LED->HandleNeeded();
        LED->Update();
    }
    void SetAllStates(int State) {
        for (int J = 0; J < LED->NumRows(); ++J)
            for (int I = 0; I < LED->NumColumns(); ++I) {
                LED->BeginUpdate();
                LED->SetState(I, J, State);
            }
        LED->EndUpdate();
    }
    vcl::TColor Pixel(int X, int Y) { return LED->Canvas().Pixels(X, Y); }
};
