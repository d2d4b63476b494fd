// SPDX-License-Identifier: MIT
// Reading a 1024 x 1024 24-bit BMP file against copying its bytes with memcpy: how far the reader
// (checks, allocation, row copies) stays from the physical limit of moving the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "Ratios.h"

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

// The same picture as a file (in the page cache after the first read), through LoadFromFile.
void BM_BmpLoadFile24Bit1024(benchmark::State& State) {
    const std::vector<uint8_t>& File = TestFile();
    const std::string Path =
        (std::filesystem::temp_directory_path() / ("ledarray-bench-" + std::to_string(::getpid()) + ".bmp"))
            .string();
    std::ofstream(Path, std::ios::binary)
        .write(reinterpret_cast<const char*>(File.data()), std::streamsize(File.size()));
    vcl::TBitmap Bitmap;
    for (auto _ : State) {
        Bitmap.LoadFromFile(Path);
        benchmark::DoNotOptimize(Bitmap.Bits());
    }
    std::remove(Path.c_str());
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(File.size()));
}
BENCHMARK(BM_BmpLoadFile24Bit1024)->Unit(benchmark::kMicrosecond);

const bool BmpRatios = AddBenchRatio({"BM_BmpLoad24Bit1024", "BM_BmpMemcpy24Bit1024", "<= 1.3"}) &&
                       AddBenchRatio({"BM_BmpLoadFile24Bit1024", "BM_BmpMemcpy24Bit1024", "<= 2"});

} // namespace
