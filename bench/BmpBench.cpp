// Reading a 1024 x 1024 24-bit BMP file against copying its bytes with memcpy: how far the reader
// (checks, allocation, row copies) stays from the physical limit of moving the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "vcl/Bitmap.h"

namespace {

constexpr int Side = 1024;

const std::vector<uint8_t>& TestFile() {
    static const std::vector<uint8_t> File = [] {
        vcl::TBitmap Bitmap;
        Bitmap.Reset(Side, Side, vcl::pf24bit, {});
        for (int Y = 0; Y < Side; ++Y) {
            uint8_t* Row = Bitmap.ScanLine(Y);
            for (int X = 0; X < 3 * Side; ++X) Row[X] = uint8_t(X * 7 + Y * 13);
        }
        return Bitmap.SaveToBytes();
    }();
    return File;
}

void BM_BmpLoad24Bit1024(benchmark::State& State) {
    const std::vector<uint8_t>& File = TestFile();
    vcl::TBitmap Bitmap;
    for (auto _ : State) {
        Bitmap.LoadFromBytes(File);
        benchmark::DoNotOptimize(Bitmap.Bits());
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(File.size()));
}
BENCHMARK(BM_BmpLoad24Bit1024)->Unit(benchmark::kMicrosecond);

// The peer: the same bytes copied into a buffer that already exists.
void BM_BmpMemcpy24Bit1024(benchmark::State& State) {
    const std::vector<uint8_t>& File = TestFile();
    std::vector<uint8_t> Copy(File.size());
    for (auto _ : State) {
        std::memcpy(Copy.data(), File.data(), File.size());
        benchmark::DoNotOptimize(Copy.data());
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(File.size()));
}
BENCHMARK(BM_BmpMemcpy24Bit1024)->Unit(benchmark::kMicrosecond);

} // namespace
