// Painting speed of the array, each figure against its peer in the same run:
//   - 40 x 40 LEDs of 15 x 15 (spacing 2, random colours) per shape, against QPainter (raster engine,
//     antialiasing off) drawing the same outlined, filled grid with two highlight pixels per LED;
//   - the 250 x 150 array of 1 x 1 LEDs (the image path) against writing the same colours straight
//     into the scan lines of a 32-bit image, and the same array with spacing 1 (one painter call per LED).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "qxLEDArray1_3.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

struct Grid {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TqxLEDArray* LED = new TqxLEDArray(Form.get());

    Grid(int Columns, int Rows, int LEDSize, int Spacing, TqxShapeType Shape) {
        LED->SetParent(Form.get());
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
    Grid G(40, 40, 15, 2, Shape);
    for (auto _ : State) {
        G.PaintOnce();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * 1600);
}

void QPainterShape(benchmark::State& State, TqxShapeType Shape) {
    Grid G(40, 40, 15, 2, Shape); // only for its size and colours
    QImage Image(G.LED->Width(), G.LED->Height(), QImage::Format_RGB32);
    std::vector<QColor> Colors;
    for (int I = 0; I < 40; ++I)
        for (int J = 0; J < 40; ++J) {
            const TColor C = G.LED->GetColor(I, J);
            Colors.emplace_back(GetRValue(C), GetGValue(C), GetBValue(C));
        }
    for (auto _ : State) {
        QPainter P(&Image);
        P.setRenderHint(QPainter::Antialiasing, false);
        P.setPen(QPen(Qt::black, 0));
        size_t K = 0;
        for (int I = 0; I < 40; ++I)
            for (int J = 0; J < 40; ++J, ++K) {
                const int X = 4 + I * 17, Y = 4 + J * 17;
                P.setBrush(Colors[K]);
                // QPainter's outline covers the rectangle's right and bottom edge: draw 14 x 14.
                switch (Shape) {
                case stEllipse:
                    P.drawEllipse(X, Y, 14, 14);
                    break;
                case stRoundRect:
                    P.drawRoundedRect(X, Y, 14, 14, 3.5, 3.5);
                    break;
                default:
                    P.drawRect(X, Y, 14, 14);
                    break;
                }
                Image.setPixel(X + 5, Y + 5, 0xFFFFFFFF);
                Image.setPixel(X + 6, Y + 5, 0xFFFFFFFF);
            }
        P.end();
        benchmark::DoNotOptimize(Image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * 1600);
}

void Contour(benchmark::State& State, int Spacing) {
    Grid G(250, 150, 1, Spacing, stRoundRect);
    for (auto _ : State) {
        G.PaintOnce();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * 250 * 150);
}

// The physical limit of the image path: the same colours written straight into 32-bit scan lines.
void ContourScanLines(benchmark::State& State) {
    Grid G(250, 150, 1, 0, stRoundRect);
    std::vector<int32_t> States(250 * 150);
    for (int J = 0; J < 150; ++J)
        for (int I = 0; I < 250; ++I) States[size_t(J) * 250 + size_t(I)] = G.LED->GetState(I, J);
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

} // namespace

BENCHMARK_CAPTURE(PaintShape, Ellipse, stEllipse);
BENCHMARK_CAPTURE(QPainterShape, Ellipse, stEllipse);
BENCHMARK_CAPTURE(PaintShape, Rectangle, stRectangle);
BENCHMARK_CAPTURE(QPainterShape, Rectangle, stRectangle);
BENCHMARK_CAPTURE(PaintShape, RoundRect, stRoundRect);
BENCHMARK_CAPTURE(QPainterShape, RoundRect, stRoundRect);
BENCHMARK_CAPTURE(Contour, FastPath, 0);
BENCHMARK(ContourScanLines);
BENCHMARK_CAPTURE(Contour, PaintersSpacing1, 1);
