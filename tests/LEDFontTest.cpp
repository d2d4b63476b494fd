// SPDX-License-Identifier: MIT
// LED fonts: glyph pictures of both built-in fonts, widths, UTF-8 decoding, refused fonts and a font
// rasterised from an installed typeface.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "LEDFontPicture.h"
#include "qxLEDFont.h"
#include "vcl/SysUtils.h"

using vcl::InvalidCodePoint;
using vcl::NextCodePoint;

using fonttest::Picture;

namespace {

struct GlyphCase {
    const char* Font;
    std::string Text;
    std::vector<std::string> Rows;
};

const char Hex[] = "0123456789ABCDEF";

// The font and the text on one line: printable ASCII as it is, other bytes as \xHH.
void PrintTo(const GlyphCase& C, std::ostream* Os) {
    *Os << C.Font << ' ';
    for (const char Ch : C.Text) {
        const auto Byte = static_cast<unsigned char>(Ch);
        if (Byte >= 0x20 && Byte < 0x7F)
            *Os << Ch;
        else
            *Os << "\\x" << Hex[Byte >> 4] << Hex[Byte & 15];
    }
}

// The font and the text as a test name: letters and digits as they are, other bytes as _xHH_.
std::string GlyphCaseName(const testing::TestParamInfo<GlyphCase>& Info) {
    std::string Name = std::string(Info.param.Font) + '_';
    for (const char Ch : Info.param.Text) {
        const auto Byte = static_cast<unsigned char>(Ch);
        if (std::isalnum(Byte)) {
            Name += Ch;
            continue;
        }
        if (Name.back() != '_') Name += '_';
        Name += {'x', Hex[Byte >> 4], Hex[Byte & 15], '_'};
    }
    if (Name.back() == '_') Name.pop_back();
    return Name;
}

class GlyphPictures : public testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphPictures, TextDrawsAsDesigned) {
    const GlyphCase& C = GetParam();
    const TqxLEDFont Font(C.Font);
    EXPECT_EQ(Picture(Font, C.Text), C.Rows);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltInFonts, GlyphPictures,
    testing::Values(
        // Two glyphs with the one-column gap between them and none after.
        GlyphCase{
            "5x7",
            "Hi",
            {"#...#..#.", "#...#....", "#...#.##.", "#####..#.", "#...#..#.", "#...#..#.", "#...#.###"}},
        // A descender raised into seven rows; an accent over a five-row body.
        GlyphCase{"5x7",
                  "g\xC3\xA9",
                  {".........#.", ".####...#..", "#...#..###.", "#...#.#...#", ".####.#####", "....#.#....",
                   ".###...###."}},
        GlyphCase{"5x7",
                  "\xE2\x82\xAC\xC2\xB0",
                  {"..###..##.", ".#....#..#", "####...##.", ".#........", "####......", ".#........",
                   "..###....."}},
        // Missing character and control character: the hollow box.
        GlyphCase{"5x7", "\t", {"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####"}},
        GlyphCase{"3x5",
                  "12:5",
                  {".#..###...###", "##....#.#.#..", ".#..###...###", ".#..#...#...#", "###.###...###"}},
        // Lower case draws capitals; the wide M; a character outside the font is a solid block.
        GlyphCase{"3x5",
                  "aM\xC3\xA9",
                  {".#..#...#.###", "#.#.##.##.###", "###.#.#.#.###", "#.#.#...#.###", "#.#.#...#.###"}}),
    GlyphCaseName);

TEST(LEDFontWidths, GlyphsPlusOneColumnBetweenNeighbours) {
    const TqxLEDFont& Big = TqxLEDFont::Font5x7();
    const TqxLEDFont& Small = TqxLEDFont::Font3x5();
    const struct {
        const TqxLEDFont& Font;
        std::string Text;
        int64_t Width;
    } Cases[] = {
        {Big, "", 0},      {Big, "A", 5},           {Big, "AB", 11},
        {Big, "i!", 5},    {Big, "0123456789", 59}, {Small, "00:00", 3 * 4 + 1 + 4},
        {Small, "MW", 11}, {Big, "\xFF", 5}, // an invalid byte is one replacement box
    };
    for (const auto& C : Cases) EXPECT_EQ(C.Font.TextWidth(C.Text), C.Width) << C.Text;
}

TEST(LEDFontUtf8, EveryInvalidSequenceIsOneReplacement) {
    constexpr char32_t X = InvalidCodePoint;
    const struct {
        std::string Bytes;
        std::vector<char32_t> Codes;
    } Cases[] = {
        {"A\xC3\xA9", {'A', 0xE9}},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", {0x20AC, 0x1F600}},
        {"\xC3", {X}}, // cut short at the end
        {"\xE2\x82"
         "A",
         {X, 'A'}},                         // cut short before an ASCII byte
        {"\x80\xBF", {X, X}},               // stray continuation bytes
        {"\xC0\xAF", {X, X}},               // overlong form of '/'
        {"\xE0\x80\x80", {X, X, X}},        // overlong three-byte form
        {"\xED\xA0\x80", {X, X, X}},        // a surrogate
        {"\xF4\x90\x80\x80", {X, X, X, X}}, // above U+10FFFF
        {"\xF5\x80", {X, X}},               // a lead byte that starts nothing
        {std::string("\0", 1), {0}},
    };
    for (const auto& C : Cases) {
        std::vector<char32_t> Decoded;
        for (size_t Pos = 0; Pos < C.Bytes.size();) Decoded.push_back(NextCodePoint(C.Bytes, Pos));
        EXPECT_EQ(Decoded, C.Codes) << testing::PrintToString(C.Bytes);
    }
}

TEST(LEDFontProperties, BuiltInNamesFixTheHeightBadValuesAreRefused) {
    TqxLEDFont Font;
    EXPECT_EQ(Font.Name(), "5x7");
    EXPECT_EQ(Font.Height(), 7);
    int Changes = 0;
    Font.SetOnChange([&](vcl::TObject*) { ++Changes; });
    Font.SetHeight(12); // a built-in font keeps its height
    EXPECT_EQ(Font.Height(), 7);
    Font.SetName("3X5");
    EXPECT_EQ(Font.Height(), 5);
    EXPECT_EQ(Changes, 1);
    const struct {
        std::string Name;
        int Height;
        const char* Message;
    } Refused[] = {
        {"", 7, "TqxLEDFont: Empty font name"},
        {"DejaVu Sans", 0, "TqxLEDFont: Height must be 1 to 128"},
        {"DejaVu Sans", 129, "TqxLEDFont: Height must be 1 to 128"},
        {"No Such Family 12345", 10, "TqxLEDFont: Font 'No Such Family 12345' is not installed"},
    };
    for (const auto& R : Refused) {
        try {
            TqxLEDFont Bad(R.Name, R.Height);
            ADD_FAILURE() << "accepted " << R.Name << " at " << R.Height;
        } catch (const vcl::Exception& E) {
            EXPECT_STREQ(E.what(), R.Message);
        }
    }
    EXPECT_THROW(Font.SetName(""), vcl::Exception);
    EXPECT_EQ(Font.Name(), "3X5"); // a refused value changes nothing
    EXPECT_EQ(Font.Height(), 5);
    EXPECT_EQ(Changes, 1);
}

TEST(LEDFontTypeface, InstalledFamilyIsRasterisedAtTheGivenHeight) {
    TqxLEDFont Font("DejaVu Sans", 16);
    ASSERT_EQ(Font.Height(), 16);
    // Trimmed glyphs: an 'l' is a single vertical stroke of one or two columns, taller than an 'o'.
    const TqxGlyph* L = Font.Find('l');
    const TqxGlyph* O = Font.Find('o');
    ASSERT_TRUE(L && O);
    EXPECT_LE(L->Width, 2);
    auto LitRows = [](const TqxGlyph& G) {
        int Rows = 0;
        for (int Y = 0; Y < 16; ++Y)
            for (int X = 0; X < G.Width; ++X)
                if (G.Lit(X, Y)) {
                    ++Rows;
                    break;
                }
        return Rows;
    };
    EXPECT_GE(LitRows(*L), 10);
    EXPECT_LT(LitRows(*O), LitRows(*L));
    EXPECT_GT(O->Width, L->Width);
    // The space keeps its advance; a character the family lacks draws the replacement box.
    ASSERT_TRUE(Font.Find(' '));
    EXPECT_GE(Font.Find(' ')->Width, 3);
    EXPECT_EQ(&Font.GlyphFor(0x1F600), &Font.Replacement());
    EXPECT_EQ(Font.Replacement().Width, 8);
    // A copy shares the glyphs; changing the copy's height rasterises anew.
    TqxLEDFont Copy(Font);
    Copy.SetHeight(8);
    EXPECT_EQ(Copy.Height(), 8);
    EXPECT_EQ(Font.Height(), 16);
    EXPECT_LT(Copy.TextWidth("Hello"), Font.TextWidth("Hello"));
}

// Typeface glyphs are too large for row masks, so they take the other drawing paths: a flat list of lit
// pixels, runs (a glyph with more lit pixels than the list keeps), and runs cut at the grid's edges.
TEST(LEDFontTypeface, LargeGlyphsDrawTheirLitPixelsWholeOrClipped) {
    const struct {
        int Height, I, J, Columns, Rows; // Columns and Rows 0: the text's own size
    } Cases[] = {{16, 0, 0, 0, 0}, {64, 0, 0, 0, 0}, {16, -5, -3, 20, 10}, {16, 4, 9, 30, 16}};
    const std::string Text = "Wo\xC3\xA9l!";
    for (const auto& C : Cases) {
        const TqxLEDFont Font("DejaVu Sans", C.Height);
        const TqxGlyph& W = Font.GlyphFor('W');
        ASSERT_FALSE(W.HasBits);
        if (C.Height == 64) {
            ASSERT_TRUE(W.Pixels.empty()) << "a glyph drawn by its runs";
        }
        const int Columns = C.Columns ? C.Columns : int(Font.TextWidth(Text));
        const int Rows = C.Rows ? C.Rows : C.Height;
        std::vector<int32_t> States(size_t(Columns) * size_t(Rows), 0), Expected(States);
        Font.Render({States.data(), Columns, Rows}, C.I, C.J, Text, 1);
        int64_t X = C.I;
        for (size_t Pos = 0; Pos < Text.size(); X += TqxLEDFont::Gap) {
            const TqxGlyph& Glyph = Font.GlyphFor(NextCodePoint(Text, Pos));
            for (int GY = 0; GY < C.Height; ++GY)
                for (int GX = 0; GX < Glyph.Width; ++GX) {
                    const int64_t Column = X + GX, Row = int64_t(C.J) + GY;
                    if (Glyph.Lit(GX, GY) && Column >= 0 && Column < Columns && Row >= 0 && Row < Rows)
                        Expected[size_t(Row) * size_t(Columns) + size_t(Column)] = 1;
                }
            X += Glyph.Width;
        }
        EXPECT_EQ(States, Expected) << C.Height << " rows at " << C.I << ", " << C.J;
    }
}

} // namespace
