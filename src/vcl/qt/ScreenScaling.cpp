// SPDX-License-Identifier: MIT
#include "vcl/qt/ScreenScaling.h"

#include <QScreen>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace vcl::qt {

namespace {

double& Requested() {
    static double Factor = 1.0;
    return Factor;
}

constexpr int FallbackDensity = 96;
// A form is shown between a quarter and eight times its designed size: far past any real screen,
// and no stored length can grow past what a window can hold.
constexpr int MinDensity = FallbackDensity / 4;
constexpr int MaxDensity = FallbackDensity * 8;

} // namespace

double ParseScaleFactor(const std::string& Text) {
    // QString's conversion reads the C locale's decimal point whatever the user's locale is.
    bool Ok = false;
    const double Value = QString::fromStdString(Text).toDouble(&Ok);
    return Ok && std::isfinite(Value) && Value > 0 ? Value : 1.0;
}

void KeepQtScalingAway() {
    double Factor = 1.0;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        Factor *= ParseScaleFactor(qEnvironmentVariable("QT_SCALE_FACTOR").toStdString());
    // Only a single factor for every screen can be folded in; per-screen lists are dropped.
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        Factor *= ParseScaleFactor(qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").toStdString());
    Requested() = Factor;
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

int ScreenDensity(const QScreen* Screen) {
    const double Logical = Screen ? Screen->logicalDotsPerInch() : 0.0;
    if (!std::isfinite(Logical) || Logical < 1.0) return FallbackDensity;
    return int(std::clamp(std::lround(Logical * Requested()), long(MinDensity), long(MaxDensity)));
}

} // namespace vcl::qt
