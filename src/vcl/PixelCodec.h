// SPDX-License-Identifier: MIT
// One pixel of each storage format: where it sits in a scan line, its stored code, and its colour.
//
// A "code" is what a format stores for one pixel: a palette index (pf1bit, pf4bit, pf8bit), a 16-bit
// word (pf15bit, pf16bit) or 0x00RRGGBB as the bytes B, G, R (pf24bit, pf32bit, pfDevice). Converting
// a colour to a code once and storing that code many times is what keeps span fills cheap on every
// format.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "vcl/Bitmap.h"

namespace vcl::pixels {

[[nodiscard]] bool IsIndexed(TPixelFormat Format);
// Bytes in a row of Width pixels at BitCount bits each, padded to a multiple of 4 (the layout of every
// bitmap row, in memory and in files). Callers bound Width and BitCount, so 64 bits cannot overflow.
[[nodiscard]] constexpr uint64_t PaddedRowBytes(uint64_t Width, int BitCount) {
    return (Width * uint64_t(BitCount) + 31) / 32 * 4;
}
// Scan-line length in bytes, padded to 4; computed in 64 bits so no width can overflow it.
[[nodiscard]] uint64_t RowBytes(int64_t Width, TPixelFormat Format);

[[nodiscard]] uint32_t LoadCode(const uint8_t* Row, int X, TPixelFormat Format);
void StoreCode(uint8_t* Row, int X, TPixelFormat Format, uint32_t Code);
// Stores one code into the pixels [X0, X1) of a row: the inner loop of every span fill. Whole words or
// bytes at a time where the format allows.
void FillCodes(uint8_t* Row, int X0, int X1, TPixelFormat Format, uint32_t Code);

// The colour of a code. An index past the end of the palette reads as black, so no stored byte can
// reach outside the table.
[[nodiscard]] TColor CodeToRGB(uint32_t Code, TPixelFormat Format, const std::vector<TColor>& Palette);

// The palette entry nearest to a colour (squared RGB distance, first entry wins ties), searching only
// the entries the format can address. Remembers its answers: conversions meet the same colours often.
class TPaletteMatcher {
  public:
    TPaletteMatcher(const std::vector<TColor>& Palette, TPixelFormat Format);
    [[nodiscard]] uint32_t Nearest(TColor RGB);

  private:
    const std::vector<TColor>& FPalette;
    size_t FCount;
    std::unordered_map<TColor, uint32_t> FMemo;
};

// The code of an RGB colour in Format; for the indexed formats the nearest palette entry.
[[nodiscard]] uint32_t RGBToCode(TColor RGB, TPixelFormat Format, const std::vector<TColor>& Palette);

// The fixed palette of an indexed format: black and white; the 16 standard colours; or the 16
// standard colours, a 6 x 6 x 6 colour cube and 24 greys.
[[nodiscard]] std::vector<TColor> FixedPalette(TPixelFormat Format);

} // namespace vcl::pixels
