// SPDX-License-Identifier: MIT
// BDF fonts: a font written by a small generator drawn bit for bit, the fonts the project ships, a font
// from the system's own packages, and one table of bad files with their messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LEDFontPicture.h"
#include "qxLEDFont.h"
#include "vcl/SysUtils.h"

using fonttest::Picture;

namespace {

// ---------------------------------------------------------------------------------------------------
// The generator: glyphs drawn as art ('#' lit), written as BDF text.

struct GenGlyph {
    int Encoding;
    int Advance;
    int X, Y;                      // BBX offsets
    std::vector<std::string> Rows; // the box, top row first; its width is the rows' length
    std::string PaddingBits = "";  // hex digits to OR into the last byte of every row (ignored bits)
};

// Packs one art row into BDF hex, most significant bit first, with '#' as 1 and eight pixels per
// byte. W's second row "#...##...#" gives 0x80|0x08|0x04 = 8C and then 0x40, and with padding 01
// that becomes 41, so the row is "8C41".
std::string HexRow(const std::string& Row, int Padding) {
    // Rounds up to whole bytes: 10 pixels need 2 bytes, and an empty row needs none.
    std::vector<int> Bytes(size_t((Row.size() + 7) / 8), 0);
    for (size_t X = 0; X < Row.size(); ++X)
        if (Row[X] == '#') Bytes[X / 8] |= 0x80 >> (X % 8);
    // An empty row has no byte to carry the padding, so the padding is dropped for it.
    if (!Bytes.empty()) Bytes.back() |= Padding;
    std::string Hex;
    // Two hex digits plus the terminating null.
    char Buffer[3];
    for (int B : Bytes) {
        std::snprintf(Buffer, sizeof Buffer, "%02X", B);
        Hex += Buffer;
    }
    return Hex;
}

// Builds a whole BDF file whose line layout the bad-file table's line numbers depend on. Adding or
// removing a line here, or changing TestGlyphs, shifts every expected line number. The default
// Extra supplies the properties block that names DEFAULT_CHAR 127.
std::string Generate(const std::vector<GenGlyph>& Glyphs, const std::string& Extra = "STARTPROPERTIES 1\n"
                                                                                     "DEFAULT_CHAR 127\n"
                                                                                     "ENDPROPERTIES\n") {
    // The header's bounding box is 6 by 8 with a descent of 2. CHARS counts every glyph, including
    // the unencoded one.
    std::string Text = "STARTFONT 2.1\nCOMMENT made by the test generator\nFONT -Test-Gen-8\nSIZE 8 75 75\n"
                       "FONTBOUNDINGBOX 6 8 0 -2\n" +
                       Extra + "CHARS " + std::to_string(Glyphs.size()) + "\n";
    for (const GenGlyph& G : Glyphs) {
        // The box width is taken from the first row, so all of a glyph's rows must share its
        // length. A glyph with no rows is written as BBX 0 0.
        const int W = G.Rows.empty() ? 0 : int(G.Rows[0].size());
        Text += "STARTCHAR g" + std::to_string(G.Encoding) + "\nENCODING " + std::to_string(G.Encoding) +
                "\nSWIDTH 500 0\nDWIDTH " + std::to_string(G.Advance) + " 0\nBBX " + std::to_string(W) + " " +
                std::to_string(G.Rows.size()) + " " + std::to_string(G.X) + " " + std::to_string(G.Y) +
                "\nBITMAP\n";
        // std::stoi throws on an empty string, so glyphs without padding take 0 here instead.
        const int Padding = G.PaddingBits.empty() ? 0 : std::stoi(G.PaddingBits, nullptr, 16);
        for (const std::string& Row : G.Rows) Text += HexRow(Row, Padding) + "\n";
        Text += "ENDCHAR\n";
    }
    return Text + "ENDFONT\n";
}

// Copies the text byte for byte into the form LoadBDFFromBytes takes.
std::vector<uint8_t> Bytes(const std::string& Text) { return {Text.begin(), Text.end()}; }

// Baseline at row 6 of a 9-row cell: the box says ascent 6 and descent 2, and '|' reaches a row higher.
const std::vector<GenGlyph> TestGlyphs = {
    {65, 5, 0, 0, {".##.", "#..#", "#..#", "####", "#..#", "#..#"}},   // A
    {103, 5, 0, -2, {".###", "#..#", "#..#", ".###", "...#", "###."}}, // g, with a descender
    {124, 3, 1, -2, {"#", "#", "#", "#", "#", "#", "#", "#", "#"}},    // |, above the box
    {32, 3, 0, 0, {}},                                                 // space: no bitmap
    {87, 11, 0, 0, {"#........#", "#...##...#", ".###..###."}, "01"},  // W, 10 wide, padding set
    {106, 3, -1, 0, {"###", "#.#"}},                                   // j, left of its origin
    {127, 4, 0, 0, {"#.#", ".#.", "#.#"}},                             // DEFAULT_CHAR
    {0x1F600, 3, 0, 0, {"##", "##"}},                                  // beyond the BMP
    {-1, 4, 0, 0, {"####"}},                                           // unencoded: skipped
};

} // namespace

// The font is 9 rows high: '|' at Y -2 with 9 rows reaches 7 rows above the baseline, and g and
// the box descend 2. GlyphGap 0 means each cell is just its DWIDTH: "Ag|" is 5+5+3 = 13 columns
// wide.
TEST(BDFFont, AGeneratedFontDrawsExactlyItsBits) {
    const TqxLEDFont Font = TqxLEDFont::LoadBDFFromBytes(Bytes(Generate(TestGlyphs)));
    EXPECT_EQ(Font.Name(), "-Test-Gen-8");
    EXPECT_EQ(Font.Height(), 9);
    EXPECT_EQ(Font.GlyphGap(), 0);
    EXPECT_TRUE(Font.FromBDF());
    struct Case {
        std::string Text;
        std::vector<std::string> Rows;
    };
    const Case Cases[] = {
        {"Ag|",
         {"...........#.", ".##........#.", "#..#.......#.", "#..#..###..#.", "####.#..#..#.",
          "#..#.#..#..#.", "#..#..###..#.", "........#..#.", ".....###...#."}},
        // W's padding bits are ignored; j reaches left of its origin, so its cell is one wider.
        {"W j",
         {"..................", "..................", "..................", "..................",
          "#........#........", "#...##...#....###.", ".###..###.....#.#.", "..................",
          ".................."}},
        // Missing characters and control characters draw DEFAULT_CHAR; U+1F600 is a glyph of its own.
        {"Z\x01\xF0\x9F\x98\x80",
         {"...........", "...........", "...........", "...........", "#.#.#.#....", ".#...#..##.",
          "#.#.#.#.##.", "...........", "..........."}},
    };
    // The third case is 11 wide: the missing 'Z' and the control byte each draw DEFAULT_CHAR at
    // advance 4, and U+1F600 adds its own 3.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        EXPECT_EQ(Picture(Font, C.Text), C.Rows);
    }
}

// SetHeight leaves a BDF font at its own 9 rows. The copy still measures "Ag" as 5+5 = 10 columns,
// with no gap added. The built-in 5x7 font, by contrast, puts one column between glyphs.
TEST(BDFFont, TheHeightOfABDFFontIsItsOwnAndCopiesShareIt) {
    TqxLEDFont Font = TqxLEDFont::LoadBDFFromBytes(Bytes(Generate(TestGlyphs)));
    Font.SetHeight(20);
    EXPECT_EQ(Font.Height(), 9);
    const TqxLEDFont Copy = Font;
    EXPECT_TRUE(Copy.FromBDF());
    EXPECT_EQ(Copy.TextWidth("Ag"), 10);
    EXPECT_FALSE(TqxLEDFont::Font5x7().FromBDF());
    EXPECT_EQ(TqxLEDFont::Font5x7().GlyphGap(), 1);
}

namespace {

// Message omits the "BDF font, " prefix that the test adds before comparing. Name also becomes the
// test's name.
struct BadCase {
    const char* Name;
    std::string Text;
    std::string Message;
};

// Lets gtest print a failing case by its name, not by its whole file text.
void PrintTo(const BadCase& C, std::ostream* Os) { *Os << C.Name; }

std::string Repeated(const std::string& Piece, int Count) {
    std::string Text;
    for (int K = 0; K < Count; ++K) Text += Piece;
    return Text;
}

// The generated font with one line replaced.
std::string Replaced(const std::string& From, const std::string& To) {
    // Only the first occurrence of From is replaced. A From that no longer occurs throws, so a
    // stale case cannot quietly load the unchanged, valid font.
    std::string Text = Generate(TestGlyphs);
    const size_t At = Text.find(From);
    if (At == std::string::npos) throw std::logic_error("no " + From);
    return Text.replace(At, From.size(), To);
}

std::vector<BadCase> BadCases() {
    const std::string Good = Generate(TestGlyphs);
    // A minimal header with no CHARS, for the hand-built cases that need a glyph layout the
    // generator cannot produce.
    const std::string Header = "STARTFONT 2.1\nFONTBOUNDINGBOX 4 4 0 0\n";
    // Every glyph built here is encoded 65. Only the box and the rows vary between cases.
    auto Glyph = [](const std::string& Bbx, const std::string& Rows) {
        return "STARTCHAR x\nENCODING 65\nDWIDTH 4 0\nBBX " + Bbx + "\nBITMAP\n" + Rows + "ENDCHAR\n";
    };
    // In the last case the 100-row glyph reaches 100 rows above the baseline and the one-row glyph
    // at Y -100 reaches 100 below, so together they span 200 rows against a limit of 128.
    return {
        {"empty", "", "line 1: the file ends before STARTFONT"},
        {"not a BDF file", "hello\n", "line 1: not a BDF font (STARTFONT 2.x expected)"},
        {"cut off in a bitmap", Good.substr(0, Good.find("8C41")),
         "line 66: the file ends before the bitmap's rows"},
        {"cut off before ENDFONT", Good.substr(0, Good.rfind("ENDFONT")),
         "line 105: the file ends before ENDFONT"},
        {"a bitmap row longer than its box", Replaced("\n60\n", "\n600\n"),
         "line 16: bitmap row of 3 digits is longer than the box (4 pixels)"},
        {"garbage hex", Replaced("8C41", "8G41"), "line 66: bitmap row holds 'G', not a hexadecimal digit"},
        {"a million glyphs", Replaced("CHARS 9", "CHARS 1000000"),
         "line 9: CHARS value 1000000 is outside 0 .. 65536"},
        {"negative box", Replaced("BBX 4 6 0 0", "BBX -4 6 0 0"), "line 14: BBX has a negative size"},
        {"negative advance", Replaced("DWIDTH 5 0\nBBX 4 6 0 0", "DWIDTH -5 0\nBBX 4 6 0 0"),
         "line 13: DWIDTH is negative"},
        {"not a number", Replaced("BBX 4 6 0 0", "BBX 4 six 0 0"), "line 14: BBX is not an integer"},
        {"too few numbers", Replaced("BBX 4 6 0 0", "BBX 4 6"), "line 14: BBX needs 4 numbers"},
        {"a box too wide", Replaced("BBX 4 6 0 0", "BBX 300 6 0 0"),
         "line 14: BBX is larger than 255 pixels"},
        {"more glyphs than CHARS", Replaced("CHARS 9", "CHARS 8"),
         "line 97: more glyphs than CHARS says (8)"},
        {"fewer glyphs than CHARS", Replaced("CHARS 9", "CHARS 10"),
         "line 105: CHARS says 10 glyphs, the file has 9"},
        {"too few bitmap rows", Replaced("8C41\n", ""), "line 67: bitmap has 2 rows, BBX says 3"},
        {"too many bitmap rows", Replaced("8C41\n", "8C41\n8C41\n"),
         "line 68: bitmap has more rows than BBX says (3)"},
        {"a glyph without a box", Replaced("BBX 4 6 0 0\n", ""), "line 14: glyph without BBX"},
        {"a glyph before CHARS", "STARTFONT 2.1\nFONTBOUNDINGBOX 4 4 0 0\nSTARTCHAR x\n",
         "line 3: STARTCHAR before CHARS"},
        {"glyphs spanning 200 rows",
         Header + "CHARS 2\n" + Glyph("1 100 0 0", Repeated("80\n", 100)) + Glyph("1 1 0 -100", "80\n") +
             "ENDFONT\n",
         "line 117: the glyphs span 200 rows, more than 128"},
    };
}

class BDFBadFile : public testing::TestWithParam<BadCase> {};

} // namespace

// Only vcl::Exception is caught, so a different exception type, or a loader that accepts the file,
// fails the case.
TEST_P(BDFBadFile, IsRefusedNamingTheLine) {
    const BadCase& C = GetParam();
    try {
        (void)TqxLEDFont::LoadBDFFromBytes(Bytes(C.Text));
        FAIL() << "accepted";
    } catch (const vcl::Exception& E) {
        EXPECT_EQ(E.Message(), "BDF font, " + C.Message);
    }
}

// gtest parameter names may hold only letters, digits and underscores, so every other character of
// Name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Cases, BDFBadFile, testing::ValuesIn(BadCases()),
                         [](const testing::TestParamInfo<BadCase>& Info) {
                             std::string Name = Info.param.Name;
                             // The cast keeps std::isalnum from receiving a negative char, which
                             // would be undefined.
                             for (char& Ch : Name)
                                 if (!std::isalnum(static_cast<unsigned char>(Ch))) Ch = '_';
                             return Name;
                         });

TEST(BDFFont, FilesAreReadAndTheirFaultsNamedWithTheFile) {
    const auto Path = std::filesystem::temp_directory_path() / "ledarray-bdf-test.bdf";
    {
        // Binary mode keeps the "\n" line ends as written. The enclosing block closes the stream,
        // so the file is flushed before LoadBDF reads it.
        std::ofstream Out(Path, std::ios::binary);
        Out << Generate(TestGlyphs);
    }
    EXPECT_EQ(TqxLEDFont::LoadBDF(Path.string()).Height(), 9);
    {
        std::ofstream Out(Path, std::ios::binary);
        Out << "STARTFONT 1.0\n";
    }
    try {
        (void)TqxLEDFont::LoadBDF(Path.string());
        ADD_FAILURE() << "accepted";
    } catch (const vcl::Exception& E) {
        // Loading from a file appends the quoted path to the message from the byte parser.
        EXPECT_EQ(E.Message(), "BDF font, line 1: not a BDF font (STARTFONT 2.x expected) (file \"" +
                                   Path.string() + "\")");
    }
    std::filesystem::remove(Path);
    // A missing file must also raise vcl::Exception.
    EXPECT_THROW((void)TqxLEDFont::LoadBDF(Path.string()), vcl::Exception);
}

// ---------------------------------------------------------------------------------------------------
// Real fonts

TEST(BDFFont, TheShippedFontsLoadAndDraw) {
    struct Case {
        const char* File;
        int Height;
        // An empty picture skips the drawing check for that font.
        std::vector<std::string> Hi; // "Hi" as drawn
    };
    const Case Cases[] = {
        {"misc-fixed-5x7.bdf",
         7,
         {"#..#...#..", "#..#......", "####..##..", "#..#...#..", "#..#...#..", "#..#..###.", ".........."}},
        {"misc-fixed-6x13.bdf", 13, {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.File);
        const TqxLEDFont Font = TqxLEDFont::LoadBDF(std::string(ASSETS_DIR) + "/fonts/" + C.File);
        EXPECT_EQ(Font.Height(), C.Height);
        // "Hello" is five fixed advances with no gap: 5×5 = 25 for the 7-row font and 5×6 = 30 for
        // the 13-row one.
        EXPECT_EQ(Font.TextWidth("Hello"), 5 * (C.Height == 7 ? 5 : 6)) << "a fixed font: its advances only";
        for (const char32_t Code : {U'A', U'z', U'~', U'\u00E9', U'\u00FF'})
            EXPECT_NE(Font.Find(Code), nullptr);
        // DEFAULT_CHAR 0 is what a character outside Latin-1 draws.
        ASSERT_NE(Font.Find(0), nullptr);
        // Compares the replacement glyph with glyph 0 pixel by pixel, over the font's full height
        // and glyph 0's width.
        for (int Y = 0; Y < Font.Height(); ++Y)
            for (int X = 0; X < Font.Find(0)->Width; ++X)
                EXPECT_EQ(Font.Replacement().Lit(X, Y), Font.Find(0)->Lit(X, Y)) << X << "," << Y;
        if (!C.Hi.empty()) {
            EXPECT_EQ(Picture(Font, "Hi"), C.Hi);
        }
    }
}

TEST(BDFFont, AFontFromTheSystemsPackagesLoads) {
    // Debian ships its bitmap fonts as PCF (xfonts-base); pcf2bdf turns one back into BDF.
    const std::string Pcf = "/usr/share/fonts/X11/misc/6x13.pcf.gz";
    // std::system returns nonzero when the shell's command -v cannot find pcf2bdf, so the test
    // skips instead of failing.
    if (!std::filesystem::exists(Pcf) || std::system("command -v pcf2bdf > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the packages xfonts-base and pcf2bdf (tools/install-deps.sh installs them)";
    const auto Path = std::filesystem::temp_directory_path() / "ledarray-6x13-iso10646.bdf";
    // A nonzero exit from the pipeline stops the test before it tries to load a missing or partial
    // file.
    ASSERT_EQ(std::system(("gzip -dc " + Pcf + " | pcf2bdf -o " + Path.string()).c_str()), 0);
    const TqxLEDFont Font = TqxLEDFont::LoadBDF(Path.string());
    // The temporary file is removed right after loading, before any expectation can fail.
    std::filesystem::remove(Path);
    EXPECT_EQ(Font.Height(), 13);
    for (const char32_t Code : {U'A', U'\u00E9', U'\u20AC', U'\u0416', U'\u2588'})
        EXPECT_NE(Font.Find(Code), nullptr);
    // The euro sign, the space, '1' and '2' are four characters at a fixed advance of 6, which
    // gives 24.
    EXPECT_EQ(Font.TextWidth("\u20AC 12"), 4 * 6);
}
