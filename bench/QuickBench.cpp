// SPDX-License-Identifier: MIT
// The Qt Quick item against the widget, in the same run: a 100 x 100 array whose every LED changes in
// every frame (a scroll by one column), LEDs of 5 x 5 with spacing 1 (606 x 606 device pixels).
//   - the widget: the control's paint cycle, then its surface onto the widget's backing store
//     (QWidget::repaint, as the widget's own benchmark measures it);
//   - the item: one whole scene graph frame on the software backend, through QQuickRenderControl into
//     an image (polish: the paint cycle; synchronisation: the surface becomes a texture; rendering: the
//     texture onto the target), which is what the window's render loop runs for each frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QSGRendererInterface>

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
    TOffscreenGui Gui;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickRenderControl Control;
    QQuickWindow Window(&Control);
    auto* Item = new QxLEDArrayItem(Window.contentItem());
    Configure(*Item);
    const QSize Size(int(Item->implicitWidth()), int(Item->implicitHeight()));
    Item->setSize(Size);
    Window.resize(Size);
    QImage Target(Size, QImage::Format_ARGB32_Premultiplied);
    Window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&Target));
    if (!Control.initialize()) {
        State.SkipWithError("QQuickRenderControl did not initialise the software scene graph");
        return;
    }
    const auto Frame = [&] {
        Control.polishItems();
        Control.beginFrame();
        Control.sync();
        Control.render();
        Control.endFrame();
    };
    Frame();
    // The frame must show the item: its top-left LED (past border and bevel) is not the window's colour.
    if (Target.pixel(Target.width() / 2, Target.height() / 2) == Window.color().rgba()) {
        State.SkipWithError("the item was not rendered");
        return;
    }
    for (auto _ : State) {
        Item->scroll(1, 0);
        Frame();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * Columns * Rows);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Unknown);
}

} // namespace

BENCHMARK(WidgetFrame100x100)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuickFrame100x100)->Unit(benchmark::kMicrosecond);

const bool QuickRatios = AddBenchRatio({"QuickFrame100x100", "WidgetFrame100x100", "<= 1.5"});
