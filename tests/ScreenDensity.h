// SPDX-License-Identifier: MIT
// Pretends a screen density for the lifetime of the object (forms read meanwhile scale to it).
#pragma once

#include "vcl/Forms.h"

struct PretendScreenDensity {
    explicit PretendScreenDensity(int PixelsPerInch) { vcl::SetScreenPixelsPerInch(PixelsPerInch); }
    ~PretendScreenDensity() { vcl::SetScreenPixelsPerInch(0); }
    PretendScreenDensity(const PretendScreenDensity&) = delete;
    PretendScreenDensity& operator=(const PretendScreenDensity&) = delete;
};
