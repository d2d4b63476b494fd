// SPDX-License-Identifier: MIT
// How our windows meet the screen's density: in device pixels, scaled by the platform's own rule.
//
// The platform scales a form once, while its description is read, by the ratio of its font's text
// height on this screen to the stored one (Forms.h); every surface pixel is then one device pixel.
// Qt's own high-DPI scaling would magnify every window a second time by a device pixel ratio, which
// blows the control surfaces up (uneven LEDs at fractional ratios, stale rows after a page change,
// Qt text and our geometry at different scales). So a program whose QApplication we create keeps
// Qt's scaling away altogether: the device pixel ratio is 1 on every screen, Qt's widgets (labels,
// buttons, tabs) take exactly our geometry and draw their text at the form font's pixel size, and
// what the user asked of Qt's scaling (QT_SCALE_FACTOR, or one number in QT_SCREEN_SCALE_FACTORS) is
// folded into the density the platform scales forms by. A QApplication made by someone else (a
// host program, the tests) is left as it is.
#pragma once

#include <string>

class QScreen;

namespace vcl::qt {

// Before the QApplication exists: switches Qt's scaling off for this process (environment only) and
// remembers the scale factor the user had asked Qt for.
void KeepQtScalingAway();

// A scale factor as the environment gives it: a positive finite number, else 1.
[[nodiscard]] double ParseScaleFactor(const std::string& Text);

// Pixels per inch the platform scales by: the screen's logical density times the requested factor,
// rounded and kept within 24 .. 768; 96 when there is no screen or its density cannot be read.
[[nodiscard]] int ScreenDensity(const QScreen* Screen);

} // namespace vcl::qt
