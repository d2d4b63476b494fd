// SPDX-License-Identifier: MIT
// Hostile run-length files against the limit they may reach: a 1 KB file declaring the largest 8-bit
// picture (8192 x 8192, 64 MiB), and a 2 MB file of nothing but maximal runs that never end their
// row (the same picture), each against the peer of filling the same 64 MiB picture with memset. Reading
// either may cost a small multiple of the peer (allocation and the fill of every pixel), never more.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Ratios.h"
#include "vcl/Bitmap.h"
#include "vcl/PixelMemory.h"

namespace {

constexpr int Side = 8192;

// An RLE8 file of Width x Height whose data is Data.
std::vector<uint8_t> RleFile(int Width, int Height, const std::vector<uint8_t>& Data) {
    constexpr size_t Headers = 54 + 1024; // file and info header, 256 palette entries (black)
    std::vector<uint8_t> F(Headers + Data.size(), 0);
    auto Put32 = [&](size_t At, uint32_t V) {
        for (int K = 0; K < 4; ++K) F[At + size_t(K)] = uint8_t(V >> (8 * K));
    };
    F[0] = 'B';
    F[1] = 'M';
    Put32(2, uint32_t(F.size()));
    Put32(10, Headers);
    Put32(14, 40);
    Put32(18, uint32_t(Width));
    Put32(22, uint32_t(Height));
    F[26] = 1;    // planes
    F[28] = 8;    // bits per pixel
    Put32(30, 1); // RLE8
    Put32(34, uint32_t(Data.size()));
    std::copy(Data.begin(), Data.end(), F.begin() + Headers);
    return F;
}

void LoadLoop(benchmark::State& State, const std::vector<uint8_t>& File) {
    vcl::TBitmap Bitmap;
    for (auto _ : State) {
        Bitmap.LoadFromBytes(File);
        benchmark::DoNotOptimize(Bitmap.Bits());
    }
}

void BM_RleTinyFileLargestPicture(benchmark::State& State) {
    LoadLoop(State, RleFile(Side, Side, {0, 1})); // end of bitmap at once: every pixel is index 0
}
BENCHMARK(BM_RleTinyFileLargestPicture)->Unit(benchmark::kMillisecond);

void BM_RleLongRunsPastTheRowEnd(benchmark::State& State) {
    std::vector<uint8_t> Data;
    for (int K = 0; K < 1 << 20; ++K) {
        Data.push_back(255); // 255 more pixels into the first row, long full
        Data.push_back(7);
    }
    LoadLoop(State, RleFile(Side, Side, Data));
}
BENCHMARK(BM_RleLongRunsPastTheRowEnd)->Unit(benchmark::kMillisecond);

// The peer: a 64 MiB picture allocated (uncleared, as the reader allocates it) and filled once.
void BM_RleMemsetLargestPicture(benchmark::State& State) {
    for (auto _ : State) {
        vcl::TPixelMemory Picture(size_t(Side) * Side);
        std::memset(Picture.data(), 0, Picture.size());
        benchmark::DoNotOptimize(Picture.data());
    }
}
BENCHMARK(BM_RleMemsetLargestPicture)->Unit(benchmark::kMillisecond);

const bool RleRatios = AddBenchRatio({"BM_RleTinyFileLargestPicture", "BM_RleMemsetLargestPicture", ""}) &&
                       AddBenchRatio({"BM_RleLongRunsPastTheRowEnd", "BM_RleMemsetLargestPicture", ""});

} // namespace
