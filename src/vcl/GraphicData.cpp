// SPDX-License-Identifier: MIT
#include "vcl/GraphicData.h"

#include <algorithm>

#include "vcl/Bitmap.h"
#include "vcl/ByteReader.h"
#include "vcl/EncodedImage.h"
#include "vcl/Icon.h"
#include "vcl/SysUtils.h"

namespace vcl {

namespace {

// The bitmap's length prefix is four bytes, little-endian; an icon or encoded image carries no
// prefix of its own here.
constexpr size_t LengthFieldSize = 4;

// The length field must equal exactly the number of bytes after it. For example, 1004 bytes with a
// field of 1000 pass, while a field of 999 or 1001 raises. A field of 0 with nothing after it
// hands an empty vector to LoadFromBytes.
void ReadBitmapData(TBitmap& Bitmap, std::span<const uint8_t> Data) {
    if (Data.size() < LengthFieldSize)
        throw Exception("Bitmap data: " + std::to_string(Data.size()) +
                        " bytes are too short for the length field");
    const uint64_t Length = LoadLE32(Data.data());
    const uint64_t Following = Data.size() - LengthFieldSize;
    if (Length != Following)
        throw Exception("Bitmap data: the length field says " + std::to_string(Length) + " bytes but " +
                        std::to_string(Following) + " follow");
    Bitmap.LoadFromBytes(std::vector<uint8_t>(Data.begin() + LengthFieldSize, Data.end()));
}

// Writes the BMP file's size byte by byte, lowest first. For example, a size of 0x1234 gives the
// bytes 34 12 00 00, followed by the file itself.
std::vector<uint8_t> WriteBitmapData(const TBitmap& Bitmap) {
    const std::vector<uint8_t> File = Bitmap.SaveToBytes();
    std::vector<uint8_t> Data(LengthFieldSize + File.size());
    for (size_t I = 0; I < LengthFieldSize; ++I) Data[I] = uint8_t(File.size() >> (8 * I));
    std::copy(File.begin(), File.end(), Data.begin() + LengthFieldSize);
    return Data;
}

} // namespace

std::vector<uint8_t> WriteGraphicData(const TGraphic& Graphic) {
    if (const auto* Bitmap = dynamic_cast<const TBitmap*>(&Graphic)) return WriteBitmapData(*Bitmap);
    if (dynamic_cast<const TIcon*>(&Graphic)) return Graphic.SaveToBytes();
    if (const auto* Image = dynamic_cast<const TEncodedImage*>(&Graphic)) return Image->Data();
    throw Exception("Cannot store a graphic of class " + Graphic.ClassName());
}

// Mirrors WriteGraphicData class by class, so data written for a graphic reads back into a graphic
// of the same class.
void ReadGraphicData(TGraphic& Graphic, std::span<const uint8_t> Data) {
    if (auto* Bitmap = dynamic_cast<TBitmap*>(&Graphic)) return ReadBitmapData(*Bitmap, Data);
    if (dynamic_cast<TIcon*>(&Graphic))
        return Graphic.LoadFromBytes(std::vector<uint8_t>(Data.begin(), Data.end()));
    if (auto* Image = dynamic_cast<TEncodedImage*>(&Graphic)) return Image->ReadData(Data);
    throw Exception("Cannot read a graphic of class " + Graphic.ClassName());
}

// Names are compared case-insensitively, so "tbitmap" gives a TBitmap. A name that is neither
// bitmap nor icon is tried as an encoded image class, and that image is built with the name it was
// asked for.
std::unique_ptr<TGraphic> CreateGraphic(const std::string& ClassName) {
    if (SameText(ClassName, "TBitmap")) return std::make_unique<TBitmap>();
    if (SameText(ClassName, "TIcon")) return std::make_unique<TIcon>();
    if (IsEncodedImageClass(ClassName)) return std::make_unique<TEncodedImage>(ClassName);
    return nullptr;
}

} // namespace vcl
