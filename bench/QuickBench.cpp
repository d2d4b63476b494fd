// SPDX-License-Identifier: MIT
// The Qt Quick item against the widget, in the same run: a 100 x 100 array whose every LED changes in
// every frame (a scroll by one column), LEDs of 5 x 5 with spacing 1 (606 x 606 device pixels).
//   - the widget: the control's paint cycle, then its surface onto the widget's backing store
//     (QWidget::repaint, as the widget's own benchmark measures it);
//   - the item: one whole scene graph frame on the software backend, taken with grabWindow (polish: the
//     paint cycle; synchronisation: the surface becomes a texture; rendering: the scene into an image),
//     what the window's render loop runs for each frame, with an image of the window's size in place
//     of the backing store.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QQuickWindow>
#include <cstdlib>

#include "OffscreenGui.h"
#include "QxLEDArrayItem.h"
#include "QxLEDArrayWidget.h"
#include "Ratios.h"
#include "vcl/SysUtils.h"

namespace {

constexpr int Columns = 100, Rows = 100;

// The same look and random states through the property names both share.
template <typename Target> void Configure(Target& T) {
    T.setProperty("numColumns", Columns);
    T.setProperty("numRows", Rows);
    T.setProperty("ledWidth", 5);
    T.setProperty("ledHeight", 5);
    T.setProperty("spacing", 1);
    vcl::RandSeed = 12345;
    TqxLEDArray& L = *T.leds();
    L.BeginUpdate();
    for (int J = 0; J < Rows; ++J)
        for (int I = 0; I < Columns; ++I) L.SetState(I, J, vcl::Random(0xFFFFFF));
    L.EndUpdate();
}

void WidgetFrame100x100(benchmark::State& State) {
    TOffscreenGui Gui;
    QxLEDArrayWidget W;
    Configure(W);
    W.resize(W.sizeHint());
    W.show();
    QApplication::processEvents();
    for (auto _ : State) {
        W.scroll(1, 0);
        W.repaint();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * Columns * Rows);
}

void QuickFrame100x100(benchmark::State& State) {
    // The software scene graph, chosen the way the tests choose it: the choice is read once per
    // process, when the first window needs it, and no other benchmark makes a Qt Quick window.
    setenv("QT_QUICK_BACKEND", "software", 1);
    TOffscreenGui Gui;
    QQuickWindow Window;
    auto* Item = new QxLEDArrayItem(Window.contentItem());
    Configure(*Item);
    Window.resize(int(Item->implicitWidth()), int(Item->implicitHeight()));
    Window.show();
    QApplication::processEvents();
    // The frame must show the item: the middle of the window is not the window's colour.
    const QImage First = Window.grabWindow();
    if (First.isNull() || First.pixel(First.width() / 2, First.height() / 2) == Window.color().rgba()) {
        State.SkipWithError("the item was not rendered");
        return;
    }
    Item->scroll(1, 0);
    if (Window.grabWindow() == First) {
        State.SkipWithError("a frame did not show the changed states");
        return;
    }
    for (auto _ : State) {
        Item->scroll(1, 0);
        const QImage Frame = Window.grabWindow();
        benchmark::DoNotOptimize(Frame.constBits());
    }
    State.SetItemsProcessed(State.iterations() * Columns * Rows);
}

} // namespace

BENCHMARK(WidgetFrame100x100)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuickFrame100x100)->Unit(benchmark::kMicrosecond);

const bool QuickRatios = AddBenchRatio({"QuickFrame100x100", "WidgetFrame100x100", "<= 1.5"});
