// SPDX-License-Identifier: MIT
// QxLEDArrayWidget's states in and out as a QImage (500 x 500 LEDs without palette, 1 MB of states),
// against the physical limit in the same run: one memcpy of the same bytes into a buffer allocated
// once. toImage allocates its image on every call, as a caller of it gets a new one each time.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <vector>

#include "OffscreenGui.h"
#include "QxLEDArrayWidget.h"
#include "Ratios.h"

namespace {

constexpr int Side = 500;

void Fill(QxLEDArrayWidget& W) {
    W.setNumColumns(Side);
    W.setNumRows(Side);
    TqxLEDArray& L = *W.leds();
    L.BeginUpdate();
    for (int J = 0; J < Side; ++J)
        for (int I = 0; I < Side; ++I) L.SetState(I, J, (I * 7 + J * 13) & 0xFFFFFF);
    L.EndUpdate();
}

void StatesMemcpy(benchmark::State& State) {
    const std::vector<int32_t> From(size_t(Side) * Side, 0x123456);
    std::vector<int32_t> To(From.size());
    for (auto _ : State) {
        std::memcpy(To.data(), From.data(), From.size() * sizeof(int32_t));
        benchmark::DoNotOptimize(To.data());
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(State.iterations() * int64_t(From.size() * sizeof(int32_t)));
}

void WidgetToImage(benchmark::State& State) {
    TOffscreenGui Gui;
    QxLEDArrayWidget W;
    Fill(W);
    for (auto _ : State) {
        QImage Image = W.toImage();
        benchmark::DoNotOptimize(Image.constBits());
    }
    State.SetBytesProcessed(State.iterations() * int64_t(Side) * Side * 4);
}

void WidgetSetLeds(benchmark::State& State) {
    TOffscreenGui Gui;
    QxLEDArrayWidget W;
    Fill(W);
    const QImage Image = W.toImage();
    for (auto _ : State) {
        W.setLeds(Image);
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(State.iterations() * int64_t(Side) * Side * 4);
}

} // namespace

BENCHMARK(StatesMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(WidgetToImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(WidgetSetLeds)->Unit(benchmark::kMicrosecond);

const bool WidgetImageRatios = AddBenchRatio({"WidgetToImage", "StatesMemcpy", "<= 1.5"}) &&
                               AddBenchRatio({"WidgetSetLeds", "StatesMemcpy", "<= 1.5"});
