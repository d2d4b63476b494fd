// SPDX-License-Identifier: MIT
// Painting speed of the array, each figure against its peer in the same run:
//   - grids of 40 x 40, 100 x 100 and 250 x 150 LEDs of 15 x 15 (spacing 2, random colours) per
//     shape, against QPainter drawing the same grid (QPainterPeer.h); the largest surface (4254 x 2554)
//     does not fit in any cache;
//   - the 250 x 150 array of 1 x 1 LEDs (the image path), RGB and palette states, against the C
//     library's memcpy of the finished frame's rows into a surface of the same kind, and against the
//     bare scan-line conversion loop; the same
//     array with spacing 1 (one painter call per LED);
//   - an 8192 x 8192 grid of 8 px LEDs in an 800 x 600 window against a grid that just fills it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "QPainterPeer.h"
#include "Ratios.h"
#include "qxLEDArray1_3.h"
#include "vcl/Bitmap.h"
#include "vcl/Controls.h"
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
    G.PaintOnce();
    if (const std::string Difference = Peer.SameLEDsAs(*G.LED); !Difference.empty())
        State.SkipWithError(("the peer's pixels are not the array's: " + Difference).c_str());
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

// The physical limit of the image path: the array's finished frame (bevel, border and LEDs), every
// scan line of it copied by the C library's memcpy into a 32-bit surface of the same kind and size.
// The scan-line pointers are taken once; the call goes through a pointer the compiler cannot see
// through, so it stays the library's copy and is not inlined as a string instruction.
void* (*volatile LibraryMemcpy)(void*, const void*, size_t) = std::memcpy;

void ContourMemcpy(benchmark::State& State, bool UsePalette) {
    auto G = ContourGrid(0, UsePalette);
    G->PaintOnce();
    const TBitmap& Frame = G->LED->Handle()->Surface;
    TBitmap Copy;
    Copy.Reset(Frame.Width(), Frame.Height(), pf32bit, {});
    std::vector<const uint8_t*> From;
    std::vector<uint8_t*> To;
    for (int Y = 0; Y < Frame.Height(); ++Y) {
        From.push_back(Frame.ScanLine(Y));
        To.push_back(Copy.ScanLine(Y));
    }
    const size_t RowBytes = size_t(Frame.Width()) * 4;
    for (auto _ : State) {
        auto* const Move = LibraryMemcpy;
        for (size_t Y = 0; Y < To.size(); ++Y) Move(To[Y], From[Y], RowBytes);
        benchmark::DoNotOptimize(Copy.Bits());
        benchmark::ClobberMemory();
    }
    G->PaintOnce(); // the subject's frame once more: the copy must hold its every pixel
    for (int Y = 0; Y < Frame.Height(); ++Y)
        if (std::memcmp(Copy.ScanLine(Y), Frame.ScanLine(Y), RowBytes) != 0) {
            State.SkipWithError("the copy differs from the array's frame");
            break;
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
BENCHMARK_CAPTURE(ContourMemcpy, RGB, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ContourMemcpy, Palette, true)->Unit(benchmark::kMicrosecond);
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
    AddBenchRatio({"Contour/FastPath", "ContourMemcpy/RGB", "<= 1.2"});
    AddBenchRatio({"Contour/FastPath", "ContourScanLines", ""});
    AddBenchRatio({"Contour/FastPathPalette", "ContourMemcpy/Palette", "<= 1.2"});
    AddBenchRatio({"WindowPaint/cols:8192/rows:8192", "WindowPaint/cols:80/rows:60", "<= 1.5"});
    return true;
}();
} // namespace
