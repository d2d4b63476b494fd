// SPDX-License-Identifier: MIT
// Places a new control of class T on a parent, owned as the designer would own it.
#pragma once

#include "vcl/Controls.h"

namespace controltest {

// Owned by the parent's owner (the form), or by the parent itself when it has none.
template <class T> T* Put(vcl::TWinControl& Parent, const char* Name) {
    auto* Control = new T(Parent.Owner() ? Parent.Owner() : &Parent);
    Control->SetName(Name);
    Control->SetParent(&Parent);
    return Control;
}

} // namespace controltest
