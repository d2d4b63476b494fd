// SPDX-License-Identifier: MIT
// QxLEDArrayWidget against the control it shows, in the same run: a full repaint of 40 x 40 LEDs of
// 15 x 15 (spacing 2, random colours)
//   - through the widget: the control's paint cycle straight into the widget's backing store (the
//     widget keeps no surface of its own, so nothing is copied);
//   - through the control on its own form, shown the same way (its window's repaint: paint cycle, then
//     the surface onto the backing store), the peer of the widget;
//   - the bare paint cycle into the surface, nothing presented (the floor: presenting from a surface
//     adds one copy of the frame; the widget, painting in place, should come close to it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "OffscreenGui.h"
#include "QxLEDArrayWidget.h"
#include "Ratios.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

void Configure(TqxLEDArray& L) {
    L.SetNumColumns(40);
    L.SetNumRows(40);
    L.SetLEDWidth(15);
    L.SetLEDHeight(15);
    L.SetShape(qxled::stEllipse);
    RandSeed = 12345;
    L.BeginUpdate();
    for (int J = 0; J < 40; ++J)
        for (int I = 0; I < 40; ++I) L.SetState(I, J, Random(0xFFFFFF));
    L.EndUpdate();
}

void ControlFullRepaint(benchmark::State& State) {
    TOffscreenGui Gui;
    TForm Form(nullptr);
    auto* L = new TqxLEDArray(&Form);
    L->SetParent(&Form);
    Configure(*L);
    L->Update();
    for (auto _ : State) {
        L->Invalidate();
        L->Update();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * 1600);
}

void ControlFullRepaintOnScreen(benchmark::State& State) {
    TOffscreenGui Gui;
    TForm Form(nullptr);
    auto* L = new TqxLEDArray(&Form);
    L->SetParent(&Form);
    Configure(*L);
    Form.SetBounds(0, 0, L->Width(), L->Height());
    Form.Show();
    QApplication::processEvents();
    auto* Window = static_cast<QWidget*>(L->Handle()->Peer->NativeContainer());
    for (auto _ : State) {
        L->Invalidate();
        Window->repaint();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * 1600);
}

void WidgetFullRepaint(benchmark::State& State) {
    TOffscreenGui Gui;
    QxLEDArrayWidget W;
    Configure(*W.leds());
    W.resize(W.sizeHint());
    W.show();
    QApplication::processEvents();
    for (auto _ : State) {
        W.leds()->Invalidate();
        W.repaint();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * 1600);
}

} // namespace

BENCHMARK(ControlFullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(ControlFullRepaintOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(WidgetFullRepaint)->Unit(benchmark::kMicrosecond);

const bool WidgetRatios = AddBenchRatio({"WidgetFullRepaint", "ControlFullRepaintOnScreen", ""}) &&
                          AddBenchRatio({"ControlFullRepaintOnScreen", "ControlFullRepaint", ""}) &&
                          AddBenchRatio({"WidgetFullRepaint", "ControlFullRepaint", ""});
