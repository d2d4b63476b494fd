// SPDX-License-Identifier: MIT
// A test form with the test classes registered, and its controls by name.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "FormTestClasses.h"

namespace formtest {

class FormFixture : public testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterFormTestClasses(); }

    TTestControl& Control(const char* Name) {
        auto* C = dynamic_cast<TTestControl*>(Form.FindComponent(Name));
        if (!C) throw std::runtime_error(std::string("no control ") + Name);
        return *C;
    }

    TTestForm Form{nullptr};
};

} // namespace formtest
