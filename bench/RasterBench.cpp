// SPDX-License-Identifier: MIT
// The rasteriser alone: 1600 shapes of 15 x 15 (a 40 x 40 grid, spacing 2) per iteration on a 32-bit
// surface through TCanvas, against QPainter (raster engine, antialiasing off) drawing the same grid into
// a QImage. Pen and brush are solid, as for a lit LED.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"

namespace {

using namespace vcl;

constexpr int Grid = 40;
constexpr int Size = 15;
constexpr int Pitch = Size + 2;
constexpr int Corner = 7;
constexpr int Surface = Grid * Pitch;

enum class TBenchShape { Ellipse, RoundRect, Rectangle };

void RasterCanvas(benchmark::State& State, TBenchShape Shape) {
    TBitmap Bitmap;
    Bitmap.SetPixelFormat(pf32bit);
    Bitmap.SetSize(Surface, Surface);
    TCanvas& Canvas = Bitmap.Canvas();
    Canvas.Pen().SetColor(clMaroon);
    Canvas.Brush().SetColor(clRed);
    for (auto _ : State) {
        for (int Row = 0; Row < Grid; ++Row)
            for (int Col = 0; Col < Grid; ++Col) {
                const int X = Col * Pitch, Y = Row * Pitch;
                switch (Shape) {
                case TBenchShape::Ellipse:
                    Canvas.Ellipse(X, Y, X + Size, Y + Size);
                    break;
                case TBenchShape::RoundRect:
                    Canvas.RoundRect(X, Y, X + Size, Y + Size, Corner, Corner);
                    break;
                case TBenchShape::Rectangle:
                    Canvas.Rectangle(X, Y, X + Size, Y + Size);
                    break;
                }
            }
        benchmark::DoNotOptimize(Bitmap.Bits());
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * Grid * Grid);
}

void RasterQPainter(benchmark::State& State, TBenchShape Shape) {
    QImage Image(Surface, Surface, QImage::Format_RGB32);
    Image.fill(Qt::white);
    for (auto _ : State) {
        QPainter P(&Image);
        P.setRenderHint(QPainter::Antialiasing, false);
        P.setPen(QPen(QColor(128, 0, 0), 1));
        P.setBrush(QColor(255, 0, 0));
        for (int Row = 0; Row < Grid; ++Row)
            for (int Col = 0; Col < Grid; ++Col) {
                // A one-pixel QPainter outline covers the rectangle's right and bottom edges too, so a
                // 14 x 14 rectangle paints the same 15 x 15 pixels as the canvas's box.
                const QRect Box(Col * Pitch, Row * Pitch, Size - 1, Size - 1);
                switch (Shape) {
                case TBenchShape::Ellipse:
                    P.drawEllipse(Box);
                    break;
                case TBenchShape::RoundRect:
                    P.drawRoundedRect(Box, Corner / 2.0, Corner / 2.0);
                    break;
                case TBenchShape::Rectangle:
                    P.drawRect(Box);
                    break;
                }
            }
        P.end();
        benchmark::DoNotOptimize(Image.constBits());
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * Grid * Grid);
}

} // namespace

BENCHMARK_CAPTURE(RasterCanvas, Ellipse, TBenchShape::Ellipse);
BENCHMARK_CAPTURE(RasterQPainter, Ellipse, TBenchShape::Ellipse);
BENCHMARK_CAPTURE(RasterCanvas, RoundRect, TBenchShape::RoundRect);
BENCHMARK_CAPTURE(RasterQPainter, RoundRect, TBenchShape::RoundRect);
BENCHMARK_CAPTURE(RasterCanvas, Rectangle, TBenchShape::Rectangle);
BENCHMARK_CAPTURE(RasterQPainter, Rectangle, TBenchShape::Rectangle);
