// SPDX-License-Identifier: MIT
// Painting speed of the array, each figure against its peer in the same run:
//   - grids of 40 x 40, 100 x 100 and 250 x 150 LEDs of 15 x 15 (spacing 2, random colours) per
//     shape, against QPainter drawing the same grid (QPainterPeer.h); the largest surface (4254 x 2554)
//     does not fit in any cache;
//   - the 250 x 150 array of 1 x 1 LEDs (the image path), RGB and palette states, against memcpy of
//     the frame's rows into a 32-bit image and against the bare scan-line conversion loop; the same
//     array with spacing 1 (one painter call per LED);
//   - an 8192 x 8192 grid of 8 px LEDs in an 800 x 600 window against a grid that just fills it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <memory>

#include "QPainterPeer.h"
#include "Ratios.h"
#include "qxLEDArray1_3.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

struct Grid {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TqxLEDArray* LED = new TqxLEDArray(Form.get());

    // Window: a fixed client size instead of the natural one (0 x 0: natural).
    Grid(int Columns, int Rows, int LEDSize, int Spacing, TqxShapeType Shape, bool RandomStates = true,
         TPoint Window = {0, 0}) {
        LED->SetParent(Form.get());
        if (Window.X > 0) {
            LED->SetAutoSize(false);
            LED->SetBounds(0, 0, Window.X, Window.Y);
        }
        LED->SetNumColumns(Columns);
        LED->SetNumRows(Rows);
        LED->SetLEDWidth(LEDSize);
        LED->SetLEDHeight(LEDSize);
        LED->SetSpacing(Spacing);
        LED->SetShape(Shape);
        if (LEDSize == 1) LED->SetBorderWidth(18);
        LED->HandleNeeded();
        RandSeed = 12345;
        LED->BeginUpdate();
        if (RandomStates)
            for (int J = 0; J < Rows; ++J)
                for (int I = 0; I < Columns; ++I) LED->SetState(I, J, Random(0xFFFFFF));
        LED->EndUpdate();
        LED->Update();
    }
    // One paint cycle that draws bevel and every LED (an LED repaint).
    void PaintOnce() {
        vcl::InvalidateRect(LED->Handle(), nullptr, false);
        LED->Update();
    }
};

void PaintShape(benchmark::State& State, TqxShapeType Shape) {
    const int Columns = int(State.range(0)), Rows = int(State.range(1));
    Grid G(Columns, Rows, 15, 2, Shape);
    for (auto _ : State) {
        G.PaintOnce();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * Columns * Rows);
}

void QPainterShape(benchmark::State& State, TqxShapeType Shape) {
    const int Columns = int(State.range(0)), Rows = int(State.range(1));
    Grid G(Columns, Rows, 15, 2, Shape); // only for its size and colours
    TQPainterPeer Peer(*G.LED);
    for (auto _ : State) {
        Peer.Draw();
        benchmark::DoNotOptimize(Peer.Bits());
    }
    State.SetItemsProcessed(State.iterations() * Columns * Rows);
}

// The demonstration's contour array: 250 x 150 LEDs of 1 x 1, border 18. With a palette the states
// are the contour's indices 0 .. 7 (and the disabled colour for 8).
std::unique_ptr<Grid> ContourGrid(int Spacing, bool UsePalette) {
    auto G = std::make_unique<Grid>(250, 150, 1, Spacing, stRoundRect);
    if (UsePalette) {
        G->LED->SetUsePalette(true);
        for (int K = 0; K < 8; ++K) G->LED->Palette()->Add()->SetValue(RGB(K * 30, 255 - K * 30, 128));
        G->LED->BeginUpdate();
        for (int J = 0; J < 150; ++J)
            for (int I = 0; I < 250; ++I) G->LED->SetState(I, J, (I * J / 7) % 9);
        G->LED->EndUpdate();
        G->LED->Update();
    }
    return G;
}

void Contour(benchmark::State& State, int Spacing, bool UsePalette) {
    auto G = ContourGrid(Spacing, UsePalette);
    for (auto _ : State) {
        G->PaintOnce();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * 250 * 150);
}

// The physical limit of the image path: the frame's rows copied with memcpy into a 32-bit image.
void ContourMemcpy(benchmark::State& State) {
    auto G = ContourGrid(0, false);
    std::vector<int32_t> States(250 * 150, 0x123456);
    QImage Image(288, 188, QImage::Format_RGB32);
    for (auto _ : State) {
        for (int J = 0; J < 150; ++J)
            std::memcpy(reinterpret_cast<uint32_t*>(Image.scanLine(19 + J)) + 19,
                        States.data() + size_t(J) * 250, 250 * sizeof(uint32_t));
        benchmark::DoNotOptimize(Image.constBits());
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * 250 * 150);
}

// The bare conversion: the same colours written straight into 32-bit scan lines, one pixel at a time.
void ContourScanLines(benchmark::State& State) {
    auto G = ContourGrid(0, false);
    std::vector<int32_t> States(250 * 150);
    for (int J = 0; J < 150; ++J)
        for (int I = 0; I < 250; ++I) States[size_t(J) * 250 + size_t(I)] = G->LED->GetState(I, J);
    QImage Image(288, 188, QImage::Format_RGB32);
    for (auto _ : State) {
        for (int J = 0; J < 150; ++J) {
            auto* Line = reinterpret_cast<uint32_t*>(Image.scanLine(19 + J)) + 19;
            const int32_t* Row = States.data() + size_t(J) * 250;
            for (int I = 0; I < 250; ++I) {
                const uint32_t C = uint32_t(Row[I]);
                Line[I] = 0xFF000000u | ((C & 0xFF) << 16) | (C & 0xFF00) | ((C >> 16) & 0xFF);
            }
        }
        benchmark::DoNotOptimize(Image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * 250 * 150);
}

// Paint of a grid in an 800 x 600 window: Columns x Rows LEDs of 8 px with spacing 2.
void WindowPaint(benchmark::State& State) {
    const int Columns = int(State.range(0)), Rows = int(State.range(1));
    Grid G(Columns, Rows, 8, 2, stRectangle, false, {800, 600});
    for (auto _ : State) {
        G.PaintOnce();
        benchmark::ClobberMemory();
    }
}

const auto ShapeSizes = [](benchmark::internal::Benchmark* B) {
    B->Args({40, 40})->Args({100, 100})->Args({250, 150})->Unit(benchmark::kMicrosecond);
};

} // namespace

BENCHMARK_CAPTURE(PaintShape, Ellipse, stEllipse)->Apply(ShapeSizes);
BENCHMARK_CAPTURE(QPainterShape, Ellipse, stEllipse)->Apply(ShapeSizes);
BENCHMARK_CAPTURE(PaintShape, Rectangle, stRectangle)->Apply(ShapeSizes);
BENCHMARK_CAPTURE(QPainterShape, Rectangle, stRectangle)->Apply(ShapeSizes);
BENCHMARK_CAPTURE(PaintShape, RoundRect, stRoundRect)->Apply(ShapeSizes);
BENCHMARK_CAPTURE(QPainterShape, RoundRect, stRoundRect)->Apply(ShapeSizes);
BENCHMARK_CAPTURE(Contour, FastPath, 0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Contour, FastPathPalette, 0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(ContourMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(ContourScanLines)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Contour, PaintersSpacing1, 1, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowPaint)
    ->ArgNames({"cols", "rows"})
    ->Args({80, 60})
    ->Args({8192, 8192})
    ->Unit(benchmark::kMicrosecond);

namespace {
const bool PaintRatios = [] {
    for (const char* Shape : {"Ellipse", "Rectangle", "RoundRect"})
        for (const char* Size : {"40/40", "100/100", "250/150"})
            AddBenchRatio({std::string("PaintShape/") + Shape + "/" + Size,
                           std::string("QPainterShape/") + Shape + "/" + Size, "<= 0.1"});
    AddBenchRatio({"Contour/FastPath", "ContourMemcpy", "<= 1.5"});
    AddBenchRatio({"Contour/FastPath", "ContourScanLines", ""});
    AddBenchRatio({"Contour/FastPathPalette", "ContourMemcpy", "<= 2"});
    AddBenchRatio({"WindowPaint/cols:8192/rows:8192", "WindowPaint/cols:80/rows:60", "<= 1.5"});
    return true;
}();
} // namespace
