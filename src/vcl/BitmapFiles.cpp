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
// was, and then take its buffers over. A file of this bitmap's own size and format whose rows are its
// scan lines as they stand goes straight into this bitmap's memory instead: its headers are checked
// first, and the check has found every row in the bytes, so copying them cannot fail halfway, and
// reloading a picture of the same size allocates nothing.
void TBitmap::LoadFromBytes(const std::vector<uint8_t>& Bytes) {
    if (Bytes.empty()) {
        TBitmap Empty;
        TakeOver(Empty);
        FLoadedFile.reset();
        return;
    }
    const TBmpLayout Layout = ReadBmpFileLayout(Bytes, Bytes.size());
    if (Layout.Rows == TBmpRows::Copy && !FLent && Layout.Width == FWidth && Layout.Height == FHeight &&
        Layout.Format == FPixelFormat) {
        DecodeBmpPixels(Bytes, Layout, *this);
    } else {
        TBitmap Fresh;
        DecodeBmpPixels(Bytes, Layout, Fresh);
        TakeOver(Fresh);
    }
    // A file that the writer would give back as it stands (24 bits, the writer's own headers) needs
    // no copy: saving the unchanged picture writes the same bytes. That spares the second pass over a
    // large picture's bytes.
    FLoadedFile =
        EncodeBmpGivesBack(Bytes, *this) ? nullptr : std::make_shared<const std::vector<uint8_t>>(Bytes);
}

// Loading stays at the speed of decoding: whether the picture is still the one the file gave is
// asked only when the bitmap is saved (rarely), by decoding the file again and comparing.
bool TBitmap::ShowsLoadedFile() const {
    if (!FLoadedFile) return false;
    TBitmap Loaded;
    DecodeBmp(*FLoadedFile, Loaded);
    const size_t Size = size_t(FStride) * size_t(FHeight);
    return Loaded.FWidth == FWidth && Loaded.FHeight == FHeight && Loaded.FStride == FStride &&
           Loaded.FPixelFormat == FPixelFormat && Loaded.FPalette == FPalette &&
           (Size == 0 || std::memcmp(Loaded.Bits(), Bits(), Size) == 0);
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
    FLent = nullptr; // a new picture in the bitmap's own memory ends any loan
    FWidth = Fresh.FWidth;
    FHeight = Fresh.FHeight;
    FStride = Fresh.FStride;
    FPixelFormat = Fresh.FPixelFormat;
    FData = std::move(Fresh.FData);
    FPalette = std::move(Fresh.FPalette);
}

std::vector<uint8_t> TBitmap::SaveToBytes() const {
    if (Empty()) return {};
    if (ShowsLoadedFile()) return *FLoadedFile;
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
