// SPDX-License-Identifier: MIT
// The program's icon: one 32 x 32 image with 4 bits per pixel, embedded at build time (ledarray.ico).
#pragma once

#include <cstdint>
#include <span>

// The .ico file's bytes.
std::span<const uint8_t> ApplicationIconFile();

// Loads the icon into the application object and makes it every window's icon.
void LoadApplicationIcon();
