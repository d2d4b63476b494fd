// SPDX-License-Identifier: MIT
// The glyph table behind a TqxLEDFont: built once (from text art or from a typeface), then shared
// read-only by every copy of the font.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "qxLEDFont.h"

class TqxLEDFont::TGlyphSet {
  public:
    explicit TGlyphSet(int AHeight);
    // Not copied: FPrintable points into the set's own glyphs.
    TGlyphSet(const TGlyphSet&) = delete;
    TGlyphSet& operator=(const TGlyphSet&) = delete;

    [[nodiscard]] int Height() const { return FHeight; }
    // Blank columns drawn between neighbouring glyphs: one for the built-in fonts and typefaces, none
    // for a BDF font (its advances include the spacing).
    [[nodiscard]] int Gap() const { return FGap; }
    void SetGap(int Value) { FGap = Value; }
    // A font read from a file: its height is its own, like a built-in font's.
    [[nodiscard]] bool FromFile() const { return FFromFile; }
    void SetFromFile(bool Value) { FFromFile = Value; }
    [[nodiscard]] const TqxGlyph* Find(char32_t Code) const;
    // Find for a code below 256.
    [[nodiscard]] const TqxGlyph* FindLatin1(unsigned char Code) const {
        const int32_t Index = FLatin1[Code];
        return Index < 0 ? nullptr : &FGlyphs[size_t(Index)];
    }
    [[nodiscard]] const TqxGlyph& Replacement() const { return FReplacement; }
    // What text draws for a printable ASCII code (0x20 .. 0x7E): its glyph or the replacement, one load
    // away for the drawing loop.
    [[nodiscard]] const TqxGlyph& Printable(unsigned char Code) const {
        return *FPrintable[Code - FirstPrintable];
    }
    static constexpr unsigned char FirstPrintable = 0x20, LastPrintable = 0x7E;

    // Adds (or replaces) the glyph of Code from its pixel rows, top first. Rows must number Height,
    // all of one width ('#' lit, any other character unlit); otherwise Exception naming the code point.
    void Add(char32_t Code, const std::vector<std::string_view>& Rows);
    // Adds a glyph from space-separated rows: "#.# .#. #.#".
    void AddArt(char32_t Code, std::string_view Art);
    // The glyph of From drawn for Code as well (a font without lower case shows capitals).
    void Alias(char32_t Code, char32_t From);
    void SetReplacement(const std::vector<std::string_view>& Rows);
    // A glyph from a row-major 0/1 pixel block Width x Height.
    void AddPixels(char32_t Code, int Width, const std::vector<uint8_t>& Pixels);

  private:
    [[nodiscard]] TqxGlyph Build(char32_t Code, const std::vector<std::string_view>& Rows) const;
    void Store(char32_t Code, TqxGlyph Glyph);
    // Points FPrintable anew, after any change of the glyphs (storing one may move them all).
    void IndexPrintable();

    int FHeight;
    int FGap = TqxLEDFont::Gap;
    bool FFromFile = false;
    std::vector<TqxGlyph> FGlyphs;
    std::array<int32_t, 256> FLatin1;                  // glyph index per code below 256, -1 none
    std::vector<std::pair<char32_t, int32_t>> FOthers; // sorted by code
    TqxGlyph FReplacement;
    std::array<const TqxGlyph*, LastPrintable - FirstPrintable + 1> FPrintable{};
};

// Splits space-separated art into rows.
std::vector<std::string_view> ArtRows(std::string_view Art);

std::shared_ptr<const TqxLEDFont::TGlyphSet> BuildFont5x7();
std::shared_ptr<const TqxLEDFont::TGlyphSet> BuildFont3x5();
// The hollow box that stands for missing characters in fonts without one: half as wide as high.
void AddReplacementBox(TqxLEDFont::TGlyphSet& Set, int Height);
// Reads a font in the Glyph Bitmap Distribution Format (see TqxLEDFont::LoadBDF).
std::shared_ptr<const TqxLEDFont::TGlyphSet> ParseBDF(std::string_view Text, std::string& FontName);
// Rasterises an installed family at Height rows (see TqxLEDFont). Exceptions as documented there.
std::shared_ptr<const TqxLEDFont::TGlyphSet> BuildTypeface(const std::string& Family, int Height);
