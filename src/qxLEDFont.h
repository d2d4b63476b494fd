// SPDX-License-Identifier: MIT
// TqxLEDFont: the glyphs that TqxLEDArray::DrawText and TqxMarquee put on an LED matrix.
//
// A font is a glyph set of one fixed Height (rows) with a width per glyph (columns); drawn text
// leaves GlyphGap() blank columns between neighbouring glyphs (one; none in a BDF font) and none after
// the last, so the width of a text is the sum of its glyphs' widths plus the gaps. Any character the font
// lacks, every control character (U+0000-U+001F, U+007F-U+009F) and every invalid UTF-8 sequence draws the
// font's replacement glyph (a hollow box; a solid block in the 3 x 5 font).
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
// BDF fonts (LoadBDF, LoadBDFFromBytes) read the Glyph Bitmap Distribution Format 2.x of X11 and of
// LED-matrix projects: every glyph's BITMAP is drawn bit for bit, placed by its BBX and advanced by
// its DWIDTH, with no extra gap (a BDF advance includes the spacing). The cell is FONTBOUNDINGBOX high,
// grown to take any glyph that reaches above or below it, with the baseline where the box puts it; a
// glyph whose box reaches left of its origin or past its advance widens its cell by that much, so
// every bit is drawn and LED text never lets glyphs overlap. ENCODING is taken as the Unicode code
// point (true for ISO 10646 and ISO 8859-1 fonts); unencoded glyphs (ENCODING -1) are skipped. The
// DEFAULT_CHAR property names the glyph drawn for missing characters (without it, a hollow box).
// Name is the FONT line; Height is fixed by the file. A BDF font is not found again by its name, so
// a form description that stores a marquee's BDF font by name cannot be read back: set it from code.
// Limits, each an Exception naming the line when exceeded: MaxBDFBytes of file, MaxBDFGlyphs glyphs
// (CHARS), MaxBDFSide pixels for any glyph's box side and advance, a cell of at most MaxHeight rows,
// MaxBDFPixels pixels over all glyph boxes and over all cells. A file that is cut off, whose numbers
// are missing, not integers or negative where sizes are meant, whose bitmap rows hold something other
// than hexadecimal digits or more digits than the box is wide, or whose glyph count differs from
// CHARS raises Exception "BDF font, line N: ...", and nothing is made.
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
    static constexpr int Gap = 1; // the gap of the built-in fonts and typefaces
    static constexpr size_t MaxBDFBytes = size_t(64) << 20;
    static constexpr int MaxBDFGlyphs = 65536;
    static constexpr int MaxBDFSide = 255;
    static constexpr int64_t MaxBDFPixels = int64_t(1) << 26;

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
    // A font from a BDF file, or from the bytes of one (see above). A file that cannot be read raises
    // Exception "Cannot open file ..."; a bad font "BDF font, line N: ... (file "Path")".
    [[nodiscard]] static TqxLEDFont LoadBDF(const std::string& Path);
    [[nodiscard]] static TqxLEDFont LoadBDFFromBytes(const std::vector<uint8_t>& Bytes);

    [[nodiscard]] const std::string& Name() const { return FName; }
    void SetName(const std::string& Value);
    [[nodiscard]] int Height() const { return FHeight; }
    void SetHeight(int Value);
    [[nodiscard]] bool BuiltIn() const;
    [[nodiscard]] bool FromBDF() const;
    // Blank columns between neighbouring glyphs: Gap, or 0 for a BDF font.
    [[nodiscard]] int GlyphGap() const;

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
