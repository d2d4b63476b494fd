// SPDX-License-Identifier: MIT
// QxLEDArrayWidget's states in and out as a QImage (500 x 500 LEDs without palette, 1 MB of states),
// against the physical limit in the same run: one memcpy of the same bytes into a buffer allocated
// once. toImage allocates its image on every call, as a caller of it gets a new one each time.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cstring>
#include <span>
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

// The peer: the widget's own states copied by the C library's memcpy (called through a pointer the
// compiler cannot see through, so it is not inlined) into a buffer made once, and checked afterwards.
void* (*volatile LibraryMemcpy)(void*, const void*, size_t) = std::memcpy;

void StatesMemcpy(benchmark::State& State) {
    TOffscreenGui Gui;
    QxLEDArrayWidget W;
    Fill(W);
    const std::span<const int32_t> From = W.leds()->States();
    std::vector<int32_t> To(From.size());
    for (auto _ : State) {
        LibraryMemcpy(To.data(), From.data(), From.size() * sizeof(int32_t));
        benchmark::DoNotOptimize(To.data());
        benchmark::ClobberMemory();
    }
    if (!std::equal(From.begin(), From.end(), To.begin()))
        State.SkipWithError("the copy differs from the states");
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
