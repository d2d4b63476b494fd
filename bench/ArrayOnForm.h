// SPDX-License-Identifier: MIT
// An array of 1 x 1 LEDs (a small window surface) on a form with its window made and painted, so LED
// repaints in the measured loops have their window. Patterned gives every LED a different state.
#pragma once

#include <memory>

#include "qxLEDArray1_3.h"
#include "vcl/Forms.h"

struct ArrayOnForm {
    std::unique_ptr<vcl::TForm> Form = std::make_unique<vcl::TForm>(nullptr);
    TqxLEDArray* LED = new TqxLEDArray(Form.get());

    ArrayOnForm(int Columns, int Rows, bool Patterned = false) {
        LED->SetLEDWidth(1);
        LED->SetLEDHeight(1);
        LED->SetSpacing(0);
        LED->SetNumColumns(Columns);
        LED->SetNumRows(Rows);
        LED->SetParent(Form.get());
        if (Patterned) {
            LED->BeginUpdate();
            for (int J = 0; J < Rows; ++J)
                for (int I = 0; I < Columns; ++I) LED->SetState(I, J, I * 7 + J * 13);
            LED->EndUpdate();
        }
        LED->HandleNeeded();
        LED->Update();
    }
};
