// SPDX-License-Identifier: MIT
// Typeface glyphs for the LED fonts, drawn by Qt's font engine.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "vcl/native/NativeGlyphs.h"

namespace vcl::native {

namespace {

// Compares the name against every family Qt's font database reports, ignoring letter case, so
// "arial" counts as installed when "Arial" is.
bool Installed(const QString& Family) {
    const QStringList Families = QFontDatabase::families();
    return std::any_of(Families.begin(), Families.end(),
                       [&](const QString& F) { return F.compare(Family, Qt::CaseInsensitive) == 0; });
}

// The largest pixel size whose line (ascent + descent) fits in Height rows.
QFont FittingFont(const QString& Family, int Height) {
    QFont Font(Family);
    Font.setStyleStrategy(QFont::PreferAntialias);
    // Tries sizes downward from Height one pixel at a time. For example, Height 16 with a face
    // whose ascent plus descent is 19 at 16 px goes on to 15, 14 and so on until the line fits.
    // Size 1 is never measured and is only the fallback when nothing larger fits.
    for (int Size = Height; Size > 1; --Size) {
        Font.setPixelSize(Size);
        const QFontMetrics Metrics(Font);
        if (Metrics.ascent() + Metrics.descent() <= Height) return Font;
    }
    Font.setPixelSize(1);
    return Font;
}

} // namespace

// Appends one coverage grid per code the font has to Glyphs and keeps what Glyphs already held.
// Codes the font lacks are skipped without a trace. Each grid is Height rows of Width bytes, row
// after row.
TTypefaceResult RasterizeTypeface(const std::string& Family, int Height, const std::vector<char32_t>& Codes,
                                  std::vector<TGlyphCoverage>& Glyphs) {
    // QFont and QPainter need a QGuiApplication, so without one nothing is measured or drawn.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return TTypefaceResult::NoApplication;
    const QString Name = QString::fromStdString(Family);
    if (!Installed(Name)) return TTypefaceResult::NotInstalled;
    const QFont Font = FittingFont(Name, Height);
    const QFontMetrics Metrics(Font);
    for (const char32_t Code : Codes) {
        if (!Metrics.inFontUcs4(uint(Code))) continue;
        const QString Text = QString::fromUcs4(&Code, 1);
        // A glyph wider than four cells is a font's oddity; cutting it keeps every glyph bounded.
        const int Width = std::clamp(Metrics.horizontalAdvance(Text), 1, 4 * Height);
        // Width is the advance clamped to 1..4*Height, so Height 16 allows at most 64 columns.
        QImage Image(Width, Height, QImage::Format_Grayscale8);
        // Zero is no coverage; drawing in white leaves each pixel's coverage as a gray level from
        // 0 to 255.
        Image.fill(0);
        {
            // The painter lives in its own block so painting has ended before the scan lines are
            // read.
            QPainter Painter(&Image);
            Painter.setRenderHint(QPainter::TextAntialiasing, true);
            Painter.setPen(Qt::white);
            Painter.setFont(Font);
            // A baseline at the ascent puts the top of the line on row 0, and FittingFont keeps
            // the descent within the remaining rows.
            Painter.drawText(0, Metrics.ascent(), Text);
        }
        // The rows are copied one at a time below because QImage pads each scan line to a 4-byte
        // boundary, so the image's bytes are not one packed block.
        TGlyphCoverage Glyph{Code, Width, std::vector<uint8_t>(size_t(Width) * size_t(Height))};
        for (int Y = 0; Y < Height; ++Y)
            std::copy_n(Image.constScanLine(Y), Width, Glyph.Coverage.begin() + ptrdiff_t(Y) * Width);
        Glyphs.push_back(std::move(Glyph));
    }
    // Done is returned even when none of the codes was in the font and nothing was appended.
    return TTypefaceResult::Done;
}

} // namespace vcl::native
