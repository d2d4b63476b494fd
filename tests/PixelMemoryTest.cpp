// SPDX-License-Identifier: MIT
// Bitmaps that are written at once are not cleared first. Every byte must still be written before
// anyone reads it: new pixel memory is filled with two different marker bytes in turn, and the
// results must be byte for byte the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ImageCompare.h"
#include "LEDArrayFixture.h"
#include "vcl/Bitmap.h"
#include "vcl/Graphic.h"
#include "vcl/PixelMemory.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

// Produces a fresh bitmap with each marker and compares all bytes, padding included.
void ExpectNoMarkerSurvives(const std::function<void(TBitmap&)>& Make, const std::string& Name) {
    TBitmap First, Second;
    SetPixelMemoryPoison(0x00);
    Make(First);
    SetPixelMemoryPoison(0xFF);
    Make(Second);
    SetPixelMemoryPoison(-1);
    ASSERT_GT(size_t(First.BytesPerScanLine()) * size_t(First.Height()), 0u) << Name;
    // A byte that differs between the two markers was never written.
    EXPECT_TRUE(imagetest::BytesEqual(First, Second, Name));
}

} // namespace

TEST(PixelMemory, DecodedPicturesWriteEveryByte) {
    // Every depth, RLE with skipped pixels, bit fields, top-down rows, odd widths (row padding).
    for (const char* File :
         {"g/pal1.bmp", "g/pal4.bmp", "g/pal4rle.bmp", "g/pal8rle.bmp", "g/pal8topdown.bmp", "g/pal8w125.bmp",
          "g/rgb16-565.bmp", "g/rgb24.bmp", "g/rgb32bf.bmp", "q/pal8rletrns.bmp", "q/pal4rlecut.bmp"}) {
        const std::string Path = (fs::path(BMPSUITE_DIR) / File).string();
        if (!fs::exists(Path)) {
            ADD_FAILURE() << Path << " is missing";
            continue;
        }
        ExpectNoMarkerSurvives([&](TBitmap& B) { B.LoadFromFile(Path); }, File);
    }
}

TEST(PixelMemory, SavedLEDColoursWriteEveryByte) {
    for (int Columns : {1, 2, 3, 5, 250}) {
        LEDArrayOnForm F;
        F.LED->SetNumColumns(Columns);
        F.LED->SetNumRows(3);
        F.SetAllStates(0x123456);
        ExpectNoMarkerSurvives([&](TBitmap& B) { F.LED->SaveToBitmap(&B); },
                               std::to_string(Columns) + " columns");
    }
}

TEST(PixelMemory, FilesAreReadWhole) {
    // A file read with one read of its known length gives exactly its bytes, the empty file included.
    const fs::path Dir = fs::temp_directory_path() / "ledarray-pixel-memory-test";
    fs::create_directories(Dir);
    for (size_t Size : {size_t(0), size_t(1), size_t(65536), size_t(200001)}) {
        std::vector<uint8_t> Bytes(Size);
        for (size_t K = 0; K < Size; ++K) Bytes[K] = uint8_t(K * 31 + 7);
        const fs::path Path = Dir / ("file-" + std::to_string(Size));
        std::ofstream(Path, std::ios::binary)
            .write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Size));
        EXPECT_EQ(ReadFileBytes(Path.string()), Bytes) << Size;
    }
    fs::remove_all(Dir);
}
