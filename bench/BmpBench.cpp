// SPDX-License-Identifier: MIT
// Reading a 1024 x 1024 24-bit BMP picture against the physical limit of moving the same bytes: from
// memory against one memcpy of them, and from a file against read() of the file plus the copy of its
// rows into a bitmap.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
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

// The test file on disk for the length of one benchmark (in the page cache after the first read).
struct TTestFilePath {
    std::string Path =
        (std::filesystem::temp_directory_path() / ("ledarray-bench-" + std::to_string(::getpid()) + ".bmp"))
            .string();
    TTestFilePath() {
        const std::vector<uint8_t>& File = TestFile();
        std::ofstream(Path, std::ios::binary)
            .write(reinterpret_cast<const char*>(File.data()), std::streamsize(File.size()));
    }
    ~TTestFilePath() { std::remove(Path.c_str()); }
};

// The same picture as a file, through LoadFromFile, into the same bitmap each time.
void BM_BmpLoadFile24Bit1024(benchmark::State& State) {
    const TTestFilePath File;
    vcl::TBitmap Bitmap;
    for (auto _ : State) {
        Bitmap.LoadFromFile(File.Path);
        benchmark::DoNotOptimize(Bitmap.Bits());
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(TestFile().size()));
}
BENCHMARK(BM_BmpLoadFile24Bit1024)->Unit(benchmark::kMicrosecond);

// Its peer: what any file load must do at least. The file is opened and read() whole into a buffer
// made once, and its rows are copied by the C library's memcpy into a bitmap of the picture's size
// (bottom-up, as the file stores them; scan-line pointers taken once). The rows are then held to
// LoadFromFile's, so the peer does the loader's work.
void* (*volatile LibraryMemcpy)(void*, const void*, size_t) = std::memcpy;

void BM_BmpReadAndCopy24Bit1024(benchmark::State& State) {
    const TTestFilePath File;
    const size_t Size = TestFile().size();
    std::vector<uint8_t> Buffer(Size);
    vcl::TBitmap Bitmap;
    Bitmap.Reset(Side, Side, vcl::pf24bit, {});
    std::vector<uint8_t*> Rows;
    for (int Y = 0; Y < Side; ++Y) Rows.push_back(Bitmap.ScanLine(Side - 1 - Y));
    const size_t PixelOffset = Size - size_t(Side) * Side * 3, RowBytes = size_t(Side) * 3;
    for (auto _ : State) {
        const int Handle = ::open(File.Path.c_str(), O_RDONLY | O_CLOEXEC);
        size_t Got = 0;
        while (Handle >= 0 && Got < Size) {
            const ssize_t Read = ::read(Handle, Buffer.data() + Got, Size - Got);
            if (Read <= 0) break;
            Got += size_t(Read);
        }
        if (Handle >= 0) ::close(Handle);
        auto* const Copy = LibraryMemcpy;
        for (size_t Y = 0; Y < Rows.size(); ++Y)
            Copy(Rows[Y], Buffer.data() + PixelOffset + Y * RowBytes, RowBytes);
        benchmark::DoNotOptimize(Bitmap.Bits());
        benchmark::ClobberMemory();
    }
    vcl::TBitmap Loaded;
    Loaded.LoadFromFile(File.Path);
    for (int Y = 0; Y < Side; ++Y)
        if (Loaded.Width() != Side || std::memcmp(Loaded.ScanLine(Y), Bitmap.ScanLine(Y), RowBytes) != 0) {
            State.SkipWithError("the copied rows differ from LoadFromFile's");
            break;
        }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Size));
}
BENCHMARK(BM_BmpReadAndCopy24Bit1024)->Unit(benchmark::kMicrosecond);

const bool BmpRatios = AddBenchRatio({"BM_BmpLoad24Bit1024", "BM_BmpMemcpy24Bit1024", "<= 1.3"}) &&
                       AddBenchRatio({"BM_BmpLoadFile24Bit1024", "BM_BmpReadAndCopy24Bit1024", "<= 1.5"});

} // namespace
