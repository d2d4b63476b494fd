// SPDX-License-Identifier: MIT
// TqxLEDFont: the glyphs that TqxLEDArray::DrawText and TqxMarquee put on an LED matrix.
//
// A font is a glyph set of one fixed Height (rows) with a width per glyph (columns); drawn text
// leaves one blank column between neighbouring glyphs and none after the last, so the width of a text
// is the sum of its glyphs' widths plus one per gap. Any character the font lacks, every control
// character (U+0000-U+001F, U+007F-U+009F) and every invalid UTF-8 sequence draws the font's
// replacement glyph (a hollow box; a solid block in the 3 x 5 font).
//
// Which glyphs a font holds is given by its two published properties:
//   Name    "5x7" (default): the built-in 5 x 7 font: ASCII 32-126, the Latin-1 letters of the Western
//                 European languages (U+00C0-U+00FF without the multiplication and division signs),
//                 the degree sign and the euro sign. Proportional, with 5-column digits.
//           "3x5": the built-in 3 x 5 font: space, digits, A-Z (a-z draw as capitals) and basic
//                 punctuation  ! " # % ' ( ) * + , - . / : ; < = > ? _  and the degree sign.
//           any other name: an installed typeface of that family, rasterised at Height (see below).
//   Height  the cell height in rows; 7 (the 5 x 7 font's). Fixed by the built-in fonts (setting another
//           value there is ignored); for a typeface 1 .. MaxHeight, anything else raises Exception
//           "TqxLEDFont: Height must be 1 to 128".
// Names are compared without regard to case. An empty name raises Exception "TqxLEDFont: Empty font
// name"; a family that is not installed raises "TqxLEDFont: Font 'X' is not installed"; a typeface
// needs the windowing side (Exception "TqxLEDFont: Installed fonts need a running application").
//
// A typeface is rasterised once, when its name or height is set: each printable character of ASCII and
// Latin-1 and the euro sign that the family has is drawn anti-aliased into an 8-bit coverage image Height
// rows high (the largest pixel size whose ascent plus descent fits, baseline at the ascent), and a pixel is
// lit when its coverage is at least TypefaceThreshold (128 of 255, i.e. half covered). Blank columns on
// either side of a glyph are trimmed (the gap spaces the letters); the space keeps its advance.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Utf8.h"

// One glyph: Width columns by the font's Height rows, its lit pixels kept as horizontal runs.
struct TqxGlyph {
    struct TRun {
        uint16_t Row, Left, Right; // lit columns Left .. Right-1 of Row
    };
    // A lit pixel, for drawing through a per-row offset table with one loop per glyph.
    struct TPixel {
        uint16_t Row, Column;
    };
    // Glyphs without Bits that have at most this many lit pixels also keep them flat in Pixels.
    static constexpr size_t MaxFlatPixels = 256;
    // Glyphs of at most this many columns in a font of at most this many rows also keep their lit
    // pixels as one mask in Bits, so drawing writes whole rows (see qxLEDGlyphRows.h).
    static constexpr int MaxBitsSide = 8;
    int Width = 0;
    bool HasBits = false;
    uint64_t Bits = 0; // bit Row * 8 + Column per lit pixel, when HasBits
    std::vector<TRun> Runs;
    // Every lit pixel, padded to a multiple of PixelBlock by repeating the last (drawing a pixel twice
    // changes nothing), so drawing goes a block at a time; empty when HasBits or when there are more
    // than MaxFlatPixels.
    static constexpr size_t PixelBlock = 4;
    std::vector<TPixel> Pixels;
    [[nodiscard]] bool Lit(int Column, int Row) const;
};

// A grid of states to draw into: row-major, Columns x Rows. Drawing touches only cells inside it.
struct TqxStateGrid {
    int32_t* States;
    int Columns, Rows;
};

class TqxLEDFont : public vcl::TPersistent {
  public:
    static constexpr int MaxHeight = 128;
    static constexpr int TypefaceThreshold = 128;
    static constexpr int Gap = 1;

    static const vcl::TClassInfo& StaticClassInfo();
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // The built-in 5 x 7 font.
    TqxLEDFont();
    // A font by name: "5x7", "3x5" or an installed family at Height rows (see above).
    explicit TqxLEDFont(const std::string& AName, int AHeight = 7);
    TqxLEDFont(const TqxLEDFont& Other);
    TqxLEDFont& operator=(const TqxLEDFont& Other);
    ~TqxLEDFont() override;

    // The shared built-in fonts (what a null font pointer means in DrawText is Font5x7()).
    static const TqxLEDFont& Font5x7();
    static const TqxLEDFont& Font3x5();

    [[nodiscard]] const std::string& Name() const { return FName; }
    void SetName(const std::string& Value);
    [[nodiscard]] int Height() const { return FHeight; }
    void SetHeight(int Value);
    [[nodiscard]] bool BuiltIn() const;

    void Assign(const vcl::TPersistent* Source) override;
    // Called after every change of the glyphs.
    void SetOnChange(vcl::TNotifyEvent Value) { FOnChange = std::move(Value); }

    // The glyph of a code point, or nullptr when the font has none.
    [[nodiscard]] const TqxGlyph* Find(char32_t Code) const;
    // What the font draws for Code: its glyph, or the replacement glyph.
    [[nodiscard]] const TqxGlyph& GlyphFor(char32_t Code) const;
    [[nodiscard]] const TqxGlyph& Replacement() const;

    // Width of Text in columns (glyphs plus one-column gaps); clamped to the int range.
    [[nodiscard]] int64_t TextWidth(std::string_view Text) const;
    // Sets the states under the lit pixels of Text, cell top-left at column I, row J, to State.
    // Returns the text's width, as TextWidth.
    int64_t Render(const TqxStateGrid& Grid, int64_t I, int64_t J, std::string_view Text,
                   int32_t State) const;

    class TGlyphSet;

  private:
    void Load(const std::string& AName, int AHeight);
    void Changed();

    std::string FName;
    int FHeight;
    std::shared_ptr<const TGlyphSet> FGlyphs; // immutable, so copies share it
    vcl::TNotifyEvent FOnChange;
};

// UTF-8 decoding as the fonts read text: every invalid sequence is one InvalidCodePoint, so it draws
// exactly one replacement glyph.
using vcl::InvalidCodePoint;
using vcl::NextCodePoint;
