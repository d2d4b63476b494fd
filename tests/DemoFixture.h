// SPDX-License-Identifier: MIT
// The demonstration's main form, read from its embedded description, for the demo tests.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "NativeWidget.h"
#include "Unit1.h"

class DemoFormFixture : public testing::Test {
  protected:
    std::unique_ptr<TForm1> Form = std::make_unique<TForm1>(nullptr);

    void ShowPage(vcl::TTabSheet* Sheet) { Form->PageControl1->SetActivePage(Sheet); }

    // Row-major states of an array.
    static std::vector<int> States(const TqxLEDArray& LED) {
        std::vector<int> Result;
        for (int J = 0; J < LED.NumRows(); ++J)
            for (int I = 0; I < LED.NumColumns(); ++I) Result.push_back(LED.GetState(I, J));
        return Result;
    }
};
