// SPDX-License-Identifier: MIT
// The windowing side's text rasteriser, declared without Qt (implemented in GlyphRaster.cpp): draws
// characters of an installed typeface into 8-bit coverage images for the LED fonts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vcl::native {

// One character: Width columns (its advance) by the requested height, coverage 0 .. 255 row-major.
struct TGlyphCoverage {
    char32_t Code = 0;
    int Width = 0;
    std::vector<uint8_t> Coverage;
};

enum class TTypefaceResult : uint8_t { Done, NoApplication, NotInstalled };

// Draws those of Codes that Family has, in the largest pixel size whose ascent plus descent fits in
// Height rows, baseline at the ascent, anti-aliased. Characters the family lacks are left out.
TTypefaceResult RasterizeTypeface(const std::string& Family, int Height, const std::vector<char32_t>& Codes,
                                  std::vector<TGlyphCoverage>& Glyphs);

} // namespace vcl::native
