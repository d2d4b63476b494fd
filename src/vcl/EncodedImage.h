// SPDX-License-Identifier: MIT
// TEncodedImage: a picture stored in a compressed format (PNG, JPEG, GIF) under the class names the
// classic libraries give it in form files: TPngImage, TPNGObject, TPortableNetworkGraphic,
// TJPEGImage, TJpegImage, TGIFImage. It is decoded through the windowing side's image readers for
// drawing, and its bytes are kept exactly as read, so writing the form back stores the same data.
//
// In a form file the class's data is the image file itself, or (as some libraries write it) a
// 4-byte little-endian length and then the file; either is recognised and given back as it came.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "vcl/Bitmap.h"
#include "vcl/Graphic.h"

namespace vcl {

class TEncodedImage : public TGraphic {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return FInfo; }
    // ClassName: one of the names IsEncodedImageClass accepts, as written.
    explicit TEncodedImage(const std::string& ClassName);
    ~TEncodedImage() override;

    [[nodiscard]] int Width() const override { return FPicture.Width(); }
    [[nodiscard]] int Height() const override { return FPicture.Height(); }
    [[nodiscard]] bool Empty() const override { return FPicture.Empty(); }
    // The image file; Exception when no image reader takes it (the content stays).
    void LoadFromBytes(const std::vector<uint8_t>& Bytes) override;
    [[nodiscard]] std::vector<uint8_t> SaveToBytes() const override;
    void Draw(TCanvas& Canvas, int X, int Y) const override;
    [[nodiscard]] std::unique_ptr<TGraphic> Clone() const override;

    // The form file's data of the class, as read (with or without the length field).
    void ReadData(std::span<const uint8_t> Data);
    [[nodiscard]] const std::vector<uint8_t>& Data() const { return FData; }
    // The decoded picture (24 bits, transparency over the button face colour).
    [[nodiscard]] const TBitmap& Picture() const { return FPicture; }

  private:
    void Decode(std::span<const uint8_t> File);

    TClassInfo FInfo;
    std::vector<uint8_t> FData;
    size_t FFileOffset = 0; // where the image file starts in FData
    TBitmap FPicture;
};

// Whether Name (case-insensitive) is a class name TEncodedImage stands for.
[[nodiscard]] bool IsEncodedImageClass(const std::string& Name);

} // namespace vcl
