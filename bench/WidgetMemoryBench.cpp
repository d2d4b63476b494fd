// SPDX-License-Identifier: MIT
// The memory QxLEDArrayWidget takes against a custom QWidget of the same pixels, in the same run.
//
// Measured: the heap bytes in use that one shown and painted top-level window holding the widget
// adds (glibc's own count of allocated bytes, mallinfo2: arena blocks in use plus mapped blocks; so
// neither freed memory the allocator keeps nor untouched pages change it), 40 x 40 LEDs of 15 x 15
// with spacing 2, 686 x 686 pixels at device pixel ratio 1. The peer is a QWidget of that size whose
// paintEvent draws the same grid of ellipses with QPainter straight into Qt's backing store: what any
// widget of that size costs (the backing store, Qt's window and widget objects). Its ratio compares
// the "bytes" counters; the times are those of making, showing and painting such a window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <string>

#include "OffscreenGui.h"
#include "QxLEDArrayWidget.h"
#include "Ratios.h"
#include "vcl/SysUtils.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace vcl;

namespace {

constexpr int GridSide = 40, LEDSide = 15, LEDSpacing = 2;

double HeapBytesInUse() {
#if defined(__GLIBC__)
    const struct mallinfo2 Info = mallinfo2();
    return double(Info.uordblks) + double(Info.hblkhd);
#else
    return 0;
#endif
}

// The peer: ellipses of the same size and place, painted by QPainter as a Qt developer would.
class TEllipseGridWidget final : public QWidget {
  public:
    explicit TEllipseGridWidget(QSize Size) { setFixedSize(Size); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        Painter.fillRect(rect(), palette().window());
        Painter.setPen(Qt::black);
        const int Margin = 4, Pitch = LEDSide + LEDSpacing;
        for (int J = 0; J < GridSide; ++J)
            for (int I = 0; I < GridSide; ++I) {
                Painter.setBrush(
                    QColor::fromRgb(QRgb(0xFF000000u | uint32_t((I * 40503u + J * 9973u) & 0xFFFFFF))));
                Painter.drawEllipse(Margin + I * Pitch, Margin + J * Pitch, LEDSide - 1, LEDSide - 1);
            }
    }
};

std::unique_ptr<QWidget> MakeLEDWidget() {
    auto W = std::make_unique<QxLEDArrayWidget>();
    TqxLEDArray& L = *W->leds();
    W->setNumColumns(GridSide);
    W->setNumRows(GridSide);
    W->setLedWidth(LEDSide);
    W->setLedHeight(LEDSide);
    W->setSpacing(LEDSpacing);
    W->setShape(QxLEDArrayWidget::stEllipse);
    RandSeed = 12345;
    L.BeginUpdate();
    for (int J = 0; J < GridSide; ++J)
        for (int I = 0; I < GridSide; ++I) L.SetState(I, J, Random(0xFFFFFF));
    L.EndUpdate();
    W->resize(W->sizeHint());
    return W;
}

// Heap bytes one shown and painted window of Make's widget holds; the last iteration's figure (the
// first ones also pay for Qt's one-time caches).
template <typename Maker> void MeasureShownWindow(benchmark::State& State, Maker Make, QSize& Size) {
    TOffscreenGui Gui;
    double Bytes = 0;
    for (auto _ : State) {
        const double Before = HeapBytesInUse();
        {
            std::unique_ptr<QWidget> W = Make();
            W->show();
            QApplication::processEvents();
            W->repaint();
            Size = W->size();
            Bytes = HeapBytesInUse() - Before;
        }
        QApplication::processEvents(); // deferred deletions
    }
    State.counters["bytes"] = Bytes;
    State.counters["pixels"] = double(Size.width()) * Size.height();
}

void WidgetMemory(benchmark::State& State) {
    QSize Size;
    MeasureShownWindow(State, MakeLEDWidget, Size);
    if (Size != QSize(686, 686))
        State.SkipWithError(("the widget's size is not the peer's: " + std::to_string(Size.width()) + " x " +
                             std::to_string(Size.height()))
                                .c_str());
}

void CustomWidgetMemory(benchmark::State& State) {
    QSize Size;
    MeasureShownWindow(
        State, [] { return std::make_unique<TEllipseGridWidget>(QSize(686, 686)); }, Size);
}

} // namespace

BENCHMARK(WidgetMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(CustomWidgetMemory)->Unit(benchmark::kMicrosecond);

const bool WidgetMemoryRatios = AddBenchRatio({"WidgetMemory", "CustomWidgetMemory", "<= 1.1", "bytes"});
