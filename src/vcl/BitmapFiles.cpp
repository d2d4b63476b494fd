// SPDX-License-Identifier: MIT
// TBitmap as a file and as form data: LoadFromBytes / SaveToBytes over the BMP codec, and the class
// description with its "Data" property (layout in GraphicData.h).
//
// An empty byte sequence and an empty bitmap correspond to each other, as in the classic library:
// saving an empty bitmap gives no bytes, and loading no bytes gives an empty bitmap. Everything else
// must be a BMP file the codec accepts.
#include <cstring>

#include "vcl/Bitmap.h"
#include "vcl/BmpCodec.h"
#include "vcl/BmpFileReader.h"
#include "vcl/GraphicData.h"

namespace vcl {

// Both loaders decode into a bitmap of their own, so a file that fails halfway leaves this one as it
// was, and then take its buffers over.
void TBitmap::LoadFromBytes(const std::vector<uint8_t>& Bytes) {
    TBitmap Fresh;
    if (!Bytes.empty()) DecodeBmp(Bytes, Fresh);
    TakeOver(Fresh);
    FLoadedFile = Bytes.empty() ? nullptr : std::make_shared<const std::vector<uint8_t>>(Bytes);
    FLoadedPrint = FLoadedFile ? PicturePrint() : 0;
}

// Width, height, format, palette and every byte of the rows, mixed eight bytes at a time.
uint64_t TBitmap::PicturePrint() const {
    constexpr uint64_t Prime = 0x100000001B3ull;
    uint64_t Print = 0xCBF29CE484222325ull;
    auto Mix = [&](uint64_t Word) {
        Print = (Print ^ Word) * Prime;
        Print ^= Print >> 29;
    };
    Mix(uint64_t(uint32_t(FWidth)) | uint64_t(uint32_t(FHeight)) << 32);
    Mix(uint64_t(FPixelFormat) | uint64_t(FPalette.size()) << 8);
    for (const TColor C : FPalette) Mix(uint32_t(C));
    const uint8_t* Bytes = FData.data();
    const size_t Size = size_t(FStride) * size_t(FHeight);
    size_t I = 0;
    for (; I + 8 <= Size; I += 8) {
        uint64_t Word;
        std::memcpy(&Word, Bytes + I, 8);
        Mix(Word);
    }
    for (; I < Size; ++I) Mix(Bytes[I]);
    return Print;
}

void TBitmap::LoadFromFile(const std::string& FileName) {
    FLoadedFile.reset();
    TBitmap Fresh;
    if (ReadBmpFileDirect(FileName, Fresh))
        TakeOver(Fresh);
    else
        TGraphic::LoadFromFile(FileName);
}

void TBitmap::TakeOver(TBitmap& Fresh) {
    FWidth = Fresh.FWidth;
    FHeight = Fresh.FHeight;
    FStride = Fresh.FStride;
    FPixelFormat = Fresh.FPixelFormat;
    FData = std::move(Fresh.FData);
    FPalette = std::move(Fresh.FPalette);
}

std::vector<uint8_t> TBitmap::SaveToBytes() const {
    if (Empty()) return {};
    if (FLoadedFile && PicturePrint() == FLoadedPrint) return *FLoadedFile;
    return EncodeBmp(*this);
}

const TClassInfo& TBitmap::StaticClassInfo() {
    static const TClassInfo Info = [] {
        TClassInfo I;
        I.Name = "TBitmap";
        I.Parent = &TPersistent::StaticClassInfo();
        TPropInfo Data = BinaryProp<TBitmap>(
            "Data", [](const TBitmap& B) { return WriteGraphicData(B); },
            [](TBitmap& B, const std::vector<uint8_t>& Bytes) { ReadGraphicData(B, Bytes); },
            [](const TBitmap& B) { return !B.Empty(); });
        I.DefinedProperties.push_back(std::move(Data));
        return I;
    }();
    return Info;
}

} // namespace vcl
