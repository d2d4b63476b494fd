// SPDX-License-Identifier: MIT
// A form with one LED array on it: the smallest setting in which the array has a window, so its
// pixels and its repaint requests can be read.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "qxLEDArray1_3.h"
#include "vcl/Forms.h"

// The form owns the array; both get their windows only when asked.
struct LEDArrayOnForm {
    std::unique_ptr<vcl::TForm> Form = std::make_unique<vcl::TForm>(nullptr);
    TqxLEDArray* LED;

    LEDArrayOnForm() : LEDArrayOnForm(std::in_place_type<TqxLEDArray>) {}
    // An array of a derived class, made with the form as its owner and then Args.
    template <class TArray, class... TArgs>
    explicit LEDArrayOnForm(std::in_place_type_t<TArray>, TArgs&&... Args)
        : LED(new TArray(Form.get(), std::forward<TArgs>(Args)...)) {
        LED->SetName("LED");
        LED->SetParent(Form.get());
    }
    // Creates the windows and runs the pending paint cycle, so the next request is the only one.
    TqxLEDArray& Paint() {
        LED->HandleNeeded();
        LED->Update();
        return *LED;
    }
    void SetAllStates(int State) {
        for (int J = 0; J < LED->NumRows(); ++J)
            for (int I = 0; I < LED->NumColumns(); ++I) {
                LED->BeginUpdate();
                LED->SetState(I, J, State);
            }
        LED->EndUpdate();
    }
    // Row-major states, read inside a bracket-free GetState loop.
    [[nodiscard]] std::vector<int> States() const {
        std::vector<int> Result;
        for (int J = 0; J < LED->NumRows(); ++J)
            for (int I = 0; I < LED->NumColumns(); ++I) Result.push_back(LED->GetState(I, J));
        return Result;
    }
    // Sets all states row-major inside one bracket (no drawing, one LED repaint request).
    void SetStates(const std::vector<int>& Values) {
        LED->BeginUpdate();
        for (int J = 0; J < LED->NumRows(); ++J)
            for (int I = 0; I < LED->NumColumns(); ++I)
                LED->SetState(I, J, Values[size_t(I) + size_t(J) * size_t(LED->NumColumns())]);
        LED->EndUpdate();
    }
    vcl::TColor Pixel(int X, int Y) { return LED->Canvas().Pixels(X, Y); }
    // The window's own pixels (created on first use).
    vcl::TBitmap& Surface() { return LED->Handle()->Surface; }
};
