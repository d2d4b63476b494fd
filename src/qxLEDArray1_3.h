// SPDX-License-Identifier: MIT
// The control's classic header: everything of qxLEDArrayControl.h, with the enumerators (btLowered,
// stEllipse, lsLit, ...), their type information and Register reachable unqualified, as programs
// written for the classic class library expect. Qt programs include QxLEDArrayWidget.h (or
// qxLEDArrayControl.h), which put none of these names into the global namespace.
#pragma once

#include "qxLEDArrayControl.h"

using namespace qxled;
