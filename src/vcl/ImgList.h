// SPDX-License-Identifier: MIT
// TImageList: a non-visual component holding the small images of menus, actions and tool buttons.
//
// Its images are kept as the form description stores them ("Bitmap = { ... }", the designer's own
// image-list stream) and written back unchanged; this platform draws none of them yet.
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Color.h"

namespace vcl {

class TImageList : public TComponent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TImageList(TComponent* AOwner) : TComponent(AOwner) {}

    // 16 x 16; 1 .. 4096.
    [[nodiscard]] int Width() const { return FWidth; }
    void SetWidth(int Value);
    [[nodiscard]] int Height() const { return FHeight; }
    void SetHeight(int Value);
    // true; clNone.
    [[nodiscard]] bool Masked() const { return FMasked; }
    void SetMasked(bool Value) { FMasked = Value; }
    [[nodiscard]] TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor Value) { FBkColor = Value; }
    // The stored images as read; empty when none.
    [[nodiscard]] const std::vector<uint8_t>& StoredImages() const { return FStoredImages; }
    void SetStoredImages(const std::vector<uint8_t>& Value) { FStoredImages = Value; }

  private:
    int FWidth = 16;
    int FHeight = 16;
    bool FMasked = true;
    TColor FBkColor = clNone;
    std::vector<uint8_t> FStoredImages;
};

} // namespace vcl
