// SPDX-License-Identifier: MIT
// TIcon: a picture read from a Windows .ico file.
//
// A file holds several images; the icon shows one: the largest, and of those the deepest, among the
// images stored as bitmaps (1, 4, 8, 16, 24 or 32 bits, each with its 1-bit transparency mask).
// PNG-compressed images are not decoded; a file with nothing else raises Exception. The file is
// validated as strictly as a BMP file (see BmpCodec.h) and kept as it was read: SaveToBytes gives
// those bytes back. Draw paints the chosen image over the canvas: mask pixels stay transparent, and
// 32-bit images with an alpha channel are blended by it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vcl/Bitmap.h"
#include "vcl/Graphic.h"

namespace vcl {

class TIcon : public TGraphic {
  public:
    TIcon();
    ~TIcon() override;
    TIcon(const TIcon&) = delete;
    TIcon& operator=(const TIcon&) = delete;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    [[nodiscard]] int Width() const override { return FImage->Width(); }
    [[nodiscard]] int Height() const override { return FImage->Height(); }
    [[nodiscard]] bool Empty() const override { return FImage->Empty(); }

    // No bytes give an empty icon; anything else must be a valid .ico file.
    void LoadFromBytes(const std::vector<uint8_t>& Bytes) override;
    // The file as it was loaded; no bytes for an empty icon.
    [[nodiscard]] std::vector<uint8_t> SaveToBytes() const override { return FFile; }
    void Draw(TCanvas& Canvas, int X, int Y) const override;
    [[nodiscard]] std::unique_ptr<TGraphic> Clone() const override;
    // Copies another icon; nullptr empties this one.
    void Assign(const TPersistent* Source) override;

    // The shown image: its colours (pf32bit) and the opacity of each pixel, 0 (transparent) to 255.
    [[nodiscard]] const TBitmap& Image() const { return *FImage; }
    [[nodiscard]] uint8_t Opacity(int X, int Y) const {
        return FOpacity[size_t(Y) * size_t(Width()) + size_t(X)];
    }

  private:
    std::vector<uint8_t> FFile;
    std::unique_ptr<TBitmap> FImage;
    std::vector<uint8_t> FOpacity; // Width x Height, rows top-down
};

} // namespace vcl
