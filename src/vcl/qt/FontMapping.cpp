// SPDX-License-Identifier: MIT
#include "vcl/qt/FontMapping.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdint>

namespace vcl::qt {

namespace {

void RegisterSubstitutes() {
    // The static initialiser registers the substitutions once per process, on the first ToQFont
    // call; concurrent first calls wait for it to finish.
    static const bool Done = [] {
        const QStringList SansLookAlikes = {"DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans",
                                            "Nimbus Sans"};
        for (const char* Classic :
             {"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma"})
            QFont::insertSubstitutions(Classic, SansLookAlikes);
        QFont::insertSubstitutions("Arial", {"Liberation Sans", "Nimbus Sans", "DejaVu Sans"});
        QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono", "Nimbus Mono PS"});
        QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif", "Nimbus Roman"});
        return true;
    }();
    (void)Done;
}

// Far beyond any readable text; keeps absurd heights from reaching the font engine.
constexpr int MaxPixelSize = 4096;

// The largest pixel size whose line height is at most CellHeight (at least 1), by bisection.
int PixelSizeForCell(QFont Font, int CellHeight) {
    // The search runs from 1 up to the cell height, capped at MaxPixelSize. A cell height of 1 or
    // less yields 1 without measuring.
    int Low = 1, High = std::min(CellHeight, MaxPixelSize);
    while (Low < High) {
        // Rounding the midpoint up lets Low = Mid always make progress, so the loop ends. For
        // example, with Low 1 and High 13, Mid is 7; if that line height fits, Low becomes 7 and
        // the next Mid is 10.
        const int Mid = (Low + High + 1) / 2;
        Font.setPixelSize(Mid);
        if (QFontMetrics(Font).height() <= CellHeight)
            Low = Mid;
        else
            High = Mid - 1;
    }
    return Low;
}

} // namespace

QFont ToQFont(const TFont& Font) {
    RegisterSubstitutes();
    QFont Result(QString::fromStdString(Font.Name()));
    const int Height = Font.Height();
    // A negative height's magnitude is taken in 64 bits, so the most negative int negates safely,
    // and is capped at 4096. Zero or a positive height goes through the bisection, where 0 ends as
    // pixel size 1.
    Result.setPixelSize(Height < 0 ? int(std::min<int64_t>(-int64_t(Height), MaxPixelSize))
                                   : PixelSizeForCell(Result, Height));
    // Style is a bit set indexed by the TFontStyle values.
    Result.setBold(Font.Style() & (1 << fsBold));
    Result.setItalic(Font.Style() & (1 << fsItalic));
    Result.setUnderline(Font.Style() & (1 << fsUnderline));
    Result.setStrikeOut(Font.Style() & (1 << fsStrikeOut));
    return Result;
}

QColor ToQColor(TColor Color) {
    const TColor RGB = ColorToRGB(Color);
    return QColor(GetRValue(RGB), GetGValue(RGB), GetBValue(RGB));
}

} // namespace vcl::qt
