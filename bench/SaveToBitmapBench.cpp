// SPDX-License-Identifier: MIT
// SaveToBitmap of a 500 x 500 array (1 MB of states) into a 24-bit bitmap that is reused from call to
// call, with RGB states and with an 8-colour palette, against two peers in the same run:
//   - the physical limit: the C library's memmove of the state grid (1 MB) into a buffer of its size;
//   - Qt's own conversion of the same pixels (against a save into a new bitmap each time, as Qt makes
//     a new image each time): QImage::convertToFormat from a 32-bit image whose bytes
//     are the states' (Format_RGBX8888: R, G, B, x) to 24-bit B, G, R rows (Format_BGR888), the
//     bitmap's layout. Its result is held to the bitmap's bytes, so the peer does the subject's work.
// Qt converts a large image in several threads, so every benchmark here counts the CPU time of the
// whole process, not of the calling thread alone.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <vector>

#include "ArrayOnForm.h"
#include "Ratios.h"
#include "vcl/Bitmap.h"

namespace {

constexpr int Side = 500;

void* (*volatile LibraryMemmove)(void*, const void*, size_t) = std::memmove;

void Fill(TqxLEDArray& LED, bool UsePalette) {
    LED.BeginUpdate();
    if (UsePalette) {
        LED.SetUsePalette(true);
        for (int K = 0; K < 8; ++K) LED.Palette()->Add()->SetValue(vcl::RGB(K * 30, 255 - K * 30, 128));
    }
    for (int J = 0; J < Side; ++J)
        for (int I = 0; I < Side; ++I)
            LED.SetState(I, J, UsePalette ? (I * J / 7) % 9 : (I * 7 + J * 13) & 0xFFFFFF);
    LED.EndUpdate();
}

// Fresh: a new bitmap each time, as Qt's conversion makes a new image each time.
void SaveToBitmap(benchmark::State& State, bool UsePalette, bool Fresh) {
    ArrayOnForm A(Side, Side);
    Fill(*A.LED, UsePalette);
    vcl::TBitmap Reused;
    for (auto _ : State) {
        vcl::TBitmap New;
        vcl::TBitmap& Bitmap = Fresh ? New : Reused;
        A.LED->SaveToBitmap(&Bitmap);
        benchmark::DoNotOptimize(Bitmap.Bits());
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(State.iterations() * int64_t(Side) * Side * 4);
}

void StateGridMemmove(benchmark::State& State) {
    const std::vector<int32_t> From(size_t(Side) * Side, 0x123456);
    std::vector<int32_t> To(From.size());
    for (auto _ : State) {
        LibraryMemmove(To.data(), From.data(), From.size() * sizeof(int32_t));
        benchmark::DoNotOptimize(To.data());
        benchmark::ClobberMemory();
    }
    if (To != From) State.SkipWithError("the copy differs from the states");
    State.SetBytesProcessed(State.iterations() * int64_t(From.size() * sizeof(int32_t)));
}

void QtConvertTo24(benchmark::State& State) {
    ArrayOnForm A(Side, Side);
    Fill(*A.LED, false);
    QImage States(Side, Side, QImage::Format_RGBX8888);
    for (int J = 0; J < Side; ++J)
        for (int I = 0; I < Side; ++I) {
            const int32_t S = A.LED->GetState(I, J);
            std::memcpy(States.scanLine(J) + 4 * I, &S, 4);
        }
    QImage Converted;
    for (auto _ : State) {
        Converted = States.convertToFormat(QImage::Format_BGR888);
        benchmark::DoNotOptimize(Converted.constBits());
    }
    vcl::TBitmap Saved;
    A.LED->SaveToBitmap(&Saved);
    for (int J = 0; J < Side; ++J)
        if (std::memcmp(Converted.constScanLine(J), Saved.ScanLine(J), size_t(Side) * 3) != 0) {
            State.SkipWithError("Qt's conversion differs from SaveToBitmap's pixels");
            break;
        }
    State.SetBytesProcessed(State.iterations() * int64_t(Side) * Side * 4);
}

} // namespace

BENCHMARK_CAPTURE(SaveToBitmap, RGB, false, false)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveToBitmap, Palette, true, false)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveToBitmap, RGBNewBitmap, false, true)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(StateGridMemmove)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(QtConvertTo24)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

namespace {
const bool SaveRatios =
    AddBenchRatio({"SaveToBitmap/RGB/process_time", "StateGridMemmove/process_time", "<= 2"}) &&
    AddBenchRatio({"SaveToBitmap/Palette/process_time", "StateGridMemmove/process_time", "<= 2"}) &&
    AddBenchRatio({"SaveToBitmap/RGBNewBitmap/process_time", "QtConvertTo24/process_time", "< 1"});
} // namespace
