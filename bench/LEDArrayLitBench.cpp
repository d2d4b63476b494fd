// SPDX-License-Identifier: MIT
// The lit style against its peers in the same run: a 100 x 100 grid of 15 px LEDs (spacing 2) painted
// lit, painted classic (goal: lit within 3 times classic), and drawn by QPainter as the same lit lamps
// with radial gradients and antialiasing (goal: lit at most 0.1 of it). Colours are drawn at random from
// 16 (a display's colours: every lamp's sprite is cached) and, separately, from all 2^24 (a new lamp
// for nearly every LED, more than the sprite cache holds).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <memory>
#include <vector>

#include "Ratios.h"
#include "qxLEDArray1_3.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

struct LitGrid {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TqxLEDArray* LED = new TqxLEDArray(Form.get());

    LitGrid(TqxLEDStyle Style, int Colours) {
        LED->SetParent(Form.get());
        LED->SetNumColumns(100);
        LED->SetNumRows(100);
        LED->SetLEDWidth(15);
        LED->SetLEDHeight(15);
        LED->SetShape(stEllipse);
        LED->SetLEDStyle(Style);
        LED->HandleNeeded();
        RandSeed = 12345;
        std::vector<TColor> Table;
        for (int K = 0; K < Colours; ++K) Table.push_back(Random(0xFFFFFF));
        LED->BeginUpdate();
        for (int J = 0; J < 100; ++J)
            for (int I = 0; I < 100; ++I)
                LED->SetState(I, J, Colours > 0 ? Table[size_t(Random(Colours))] : Random(0xFFFFFF));
        LED->EndUpdate();
        LED->Update();
    }
    void PaintOnce() {
        vcl::InvalidateRect(LED->Handle(), nullptr, false);
        LED->Update();
    }
};

void LitPaint(benchmark::State& State, TqxLEDStyle Style, int Colours) {
    LitGrid G(Style, Colours);
    for (auto _ : State) {
        G.PaintOnce();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * 100 * 100);
}

// QPainter drawing the same lamps: background, then per LED an antialiased ellipse filled with a radial
// gradient from a whitish centre to the colour, and a faint glow ring around it. Gradients are made
// once, so the loop pays for drawing only.
void QPainterLit(benchmark::State& State, int Colours) {
    LitGrid G(lsClassic, Colours); // for its size and colours
    TqxLEDArray& L = *G.LED;
    L.UpdateMargin();
    QImage Image(L.Width(), L.Height(), QImage::Format_RGB32);
    std::vector<QBrush> Lamps, Glows;
    for (int J = 0; J < 100; ++J)
        for (int I = 0; I < 100; ++I) {
            const TColor C = L.GetColor(I, J);
            const QColor Colour(GetRValue(C), GetGValue(C), GetBValue(C));
            QRadialGradient Lamp(0.5, 0.5, 0.5);
            Lamp.setCoordinateMode(QGradient::ObjectMode);
            Lamp.setColorAt(0, Colour.lighter(170));
            Lamp.setColorAt(1, Colour.darker(150));
            Lamps.emplace_back(Lamp);
            QRadialGradient Glow(0.5, 0.5, 0.5);
            Glow.setCoordinateMode(QGradient::ObjectMode);
            QColor Faint = Colour;
            Faint.setAlpha(80);
            Glow.setColorAt(0.8, Faint);
            Faint.setAlpha(0);
            Glow.setColorAt(1, Faint);
            Glows.emplace_back(Glow);
        }
    const int Pitch = 17, M = L.Margin();
    for (auto _ : State) {
        QPainter P(&Image);
        P.fillRect(Image.rect(), QColor(240, 240, 240));
        P.setRenderHint(QPainter::Antialiasing, true);
        P.setPen(Qt::NoPen);
        size_t K = 0;
        for (int J = 0; J < 100; ++J)
            for (int I = 0; I < 100; ++I, ++K) {
                const QRectF Box(M + I * Pitch, M + J * Pitch, 15, 15);
                P.setBrush(Glows[K]);
                P.drawEllipse(Box.adjusted(-1, -1, 1, 1));
                P.setBrush(Lamps[K]);
                P.drawEllipse(Box);
            }
        P.end();
        benchmark::DoNotOptimize(Image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * 100 * 100);
}

} // namespace

BENCHMARK_CAPTURE(LitPaint, Lit16Colours, lsLit, 16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LitPaint, Classic16Colours, lsClassic, 16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(QPainterLit, 16Colours, 16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LitPaint, LitAnyColour, lsLit, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LitPaint, ClassicAnyColour, lsClassic, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(QPainterLit, AnyColour, 0)->Unit(benchmark::kMicrosecond);

namespace {
const bool LitRatios = [] {
    AddBenchRatio({"LitPaint/Lit16Colours", "LitPaint/Classic16Colours", "<= 3"});
    AddBenchRatio({"LitPaint/Lit16Colours", "QPainterLit/16Colours", "<= 0.1"});
    AddBenchRatio({"LitPaint/LitAnyColour", "LitPaint/ClassicAnyColour", "<= 3"});
    AddBenchRatio({"LitPaint/LitAnyColour", "QPainterLit/AnyColour", "<= 0.1"});
    return true;
}();
} // namespace
