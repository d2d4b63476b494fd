// SPDX-License-Identifier: MIT
#include "vcl/EncodedImage.h"

#include <algorithm>

#include "vcl/ByteReader.h"
#include "vcl/Color.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativeImages.h"

namespace vcl {

namespace {

// Holds a picture stored as PNG, JPEG or GIF. The bytes are decoded by the native decoder into a
// 24-bit bitmap used for drawing, while the bytes themselves are kept so saving writes them back
// unchanged. ReadData accepts form-stream data that may begin with a 4-byte length field and
// remembers that offset, so SaveToBytes leaves the field out. IsEncodedImageClass recognises the
// stream class names listed here.
constexpr const char* EncodedImageClasses[] = {"TPngImage", "TPNGObject", "TPortableNetworkGraphic",
                                               "TJPEGImage", "TGIFImage"};

// The picture sizes a bitmap takes: more is refused before decoding.
constexpr int64_t MaxEncodedImagePixels = int64_t(1) << 26;

} // namespace

// Matches case-insensitively through SameText, so "tpngimage" is accepted.
bool IsEncodedImageClass(const std::string& Name) {
    return std::any_of(std::begin(EncodedImageClasses), std::end(EncodedImageClasses),
                       [&](const char* C) { return SameText(C, Name); });
}

const TClassInfo& TEncodedImage::StaticClassInfo() {
    static const TClassInfo Info{"TEncodedImage", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

// Each instance gets its own class info, carrying the stream's class name with TEncodedImage as
// parent and no creator.
TEncodedImage::TEncodedImage(const std::string& ClassName)
    : FInfo{ClassName, &StaticClassInfo(), nullptr, {}, {}} {}

TEncodedImage::~TEncodedImage() = default;

// Throws before FPicture, FData or FFileOffset change, so a failed load leaves the image as it
// was.
void TEncodedImage::Decode(std::span<const uint8_t> File) {
    const std::optional<native::TDecodedImage> Image =
        native::DecodeImage(File, uint32_t(ColorToRGB(clBtnFace)), MaxEncodedImagePixels);
    if (!Image) throw Exception(FInfo.Name + ": the image data cannot be decoded");
    TBitmap Picture;
    Picture.ResetForWriting(Image->Width, Image->Height, pf24bit, {});
    // Decoded rows are tightly packed BGR, Width * 3 bytes each (a 10-pixel row is 30 bytes),
    // copied one scan line at a time.
    const size_t RowBytes = size_t(Image->Width) * 3;
    for (int Y = 0; Y < Image->Height; ++Y)
        std::copy_n(Image->Bgr.data() + size_t(Y) * RowBytes, RowBytes, Picture.ScanLine(Y));
    FPicture.Assign(&Picture);
}

void TEncodedImage::LoadFromBytes(const std::vector<uint8_t>& Bytes) {
    Decode(Bytes);
    FData = Bytes;
    FFileOffset = 0;
}

void TEncodedImage::ReadData(std::span<const uint8_t> Data) {
    // A length field that counts exactly the bytes after it: the file follows it.
    const size_t Offset = Data.size() >= 4 && LoadLE32(Data.data()) == Data.size() - 4 ? 4 : 0;
    Decode(Data.subspan(Offset));
    FData.assign(Data.begin(), Data.end());
    FFileOffset = Offset;
}

std::vector<uint8_t> TEncodedImage::SaveToBytes() const {
    return std::vector<uint8_t>(FData.begin() + std::ptrdiff_t(FFileOffset), FData.end());
}

void TEncodedImage::Draw(TCanvas& Canvas, int X, int Y) const { FPicture.Draw(Canvas, X, Y); }

std::unique_ptr<TGraphic> TEncodedImage::Clone() const {
    auto Copy = std::make_unique<TEncodedImage>(FInfo.Name);
    Copy->FData = FData;
    Copy->FFileOffset = FFileOffset;
    Copy->FPicture.Assign(&FPicture);
    return Copy;
}

} // namespace vcl
