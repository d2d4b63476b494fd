// SPDX-License-Identifier: MIT
// BDF fonts: the Glyph Bitmap Distribution Format read into an LED glyph set.
//
// Sections: reading lines and numbers; the header; one glyph; the cell and the glyph set.
// The reader validates everything it reads into plain records first (with the line each came from);
// only a complete, consistent file is laid out and built, so a bad one makes nothing.
#include <algorithm>
#include <charconv>
#include <optional>

#include "qxLEDGlyphSet.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

// ---------------------------------------------------------------------------------------------------
// Reading lines and numbers

[[noreturn]] void Fail(int Line, const std::string& What) {
    throw Exception("BDF font, line " + std::to_string(Line) + ": " + What);
}

class TLines {
  public:
    explicit TLines(std::string_view Text) : FText(Text) {}
    // The next line's words (split at spaces and tabs); false at the end of the text.
    bool Next(std::vector<std::string_view>& Words) {
        if (FPos >= FText.size()) return false;
        size_t End = FText.find('\n', FPos);
        if (End == std::string_view::npos) End = FText.size();
        std::string_view Line = FText.substr(FPos, End - FPos);
        FPos = End + 1;
        ++FNumber;
        if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
        FLine = Line;
        Words.clear();
        for (size_t P = 0; P < Line.size();) {
            while (P < Line.size() && (Line[P] == ' ' || Line[P] == '\t')) ++P;
            const size_t Start = P;
            while (P < Line.size() && Line[P] != ' ' && Line[P] != '\t') ++P;
            if (P > Start) Words.push_back(Line.substr(Start, P - Start));
        }
        return true;
    }
    // Like Next, skipping empty lines and comments; a file that ends here is cut off (reported at the
    // line after its last).
    void Expect(std::vector<std::string_view>& Words, const char* Waiting) {
        do {
            if (!Next(Words)) Fail(FNumber + 1, std::string("the file ends before ") + Waiting);
        } while (Words.empty() || Words[0] == "COMMENT");
    }
    [[nodiscard]] int Number() const { return FNumber; }
    [[nodiscard]] std::string_view Line() const { return FLine; }

  private:
    std::string_view FText;
    size_t FPos = 0;
    int FNumber = 0;
    std::string_view FLine;
};

int64_t ToInteger(std::string_view Word, int Line, const char* What) {
    int64_t Value = 0;
    const char* End = Word.data() + Word.size();
    const auto [Ptr, Error] = std::from_chars(Word.data(), End, Value);
    if (Error != std::errc() || Ptr != End) Fail(Line, std::string(What) + " is not an integer");
    return Value;
}

// Words[1 .. Count] as integers within Low .. High.
std::vector<int64_t> Integers(const std::vector<std::string_view>& Words, size_t Count, int Line, int64_t Low,
                              int64_t High) {
    const std::string Keyword(Words[0]);
    if (Words.size() < Count + 1) Fail(Line, Keyword + " needs " + std::to_string(Count) + " numbers");
    std::vector<int64_t> Values;
    for (size_t K = 1; K <= Count; ++K) {
        const int64_t V = ToInteger(Words[K], Line, Keyword.c_str());
        if (V < Low || V > High)
            Fail(Line, Keyword + " value " + std::to_string(V) + " is outside " + std::to_string(Low) +
                           " .. " + std::to_string(High));
        Values.push_back(V);
    }
    return Values;
}

// Offsets beyond this are no font's: they would only push the cell past its limits.
constexpr int64_t MaxOffset = 4 * TqxLEDFont::MaxBDFSide;

// ---------------------------------------------------------------------------------------------------
// The header

struct THeader {
    std::string Name;
    int64_t BoxWidth = 0, BoxHeight = 0, BoxX = 0, BoxY = 0; // FONTBOUNDINGBOX
    std::optional<int64_t> DefaultChar;
    std::optional<int64_t> Advance; // a font-wide DWIDTH
    int64_t Chars = 0;
};

THeader ReadHeader(TLines& Lines) {
    std::vector<std::string_view> W;
    Lines.Expect(W, "STARTFONT");
    if (W[0] != "STARTFONT" || W.size() < 2 || !W[1].starts_with("2."))
        Fail(Lines.Number(), "not a BDF font (STARTFONT 2.x expected)");
    THeader H;
    bool HasBox = false;
    for (;;) {
        Lines.Expect(W, "CHARS");
        const int Line = Lines.Number();
        if (W[0] == "FONT") {
            const std::string_view Text = Lines.Line();
            H.Name = std::string(Text.substr(std::min(Text.size(), Text.find("FONT") + 5)));
        } else if (W[0] == "FONTBOUNDINGBOX") {
            const auto V = Integers(W, 4, Line, -MaxOffset, MaxOffset);
            if (V[0] < 0 || V[1] < 0) Fail(Line, "FONTBOUNDINGBOX has a negative size");
            H.BoxWidth = V[0], H.BoxHeight = V[1], H.BoxX = V[2], H.BoxY = V[3];
            HasBox = true;
        } else if (W[0] == "DWIDTH") {
            H.Advance = Integers(W, 2, Line, -MaxOffset, MaxOffset)[0];
        } else if (W[0] == "DEFAULT_CHAR") {
            H.DefaultChar = Integers(W, 1, Line, -1, 0x10FFFF)[0];
        } else if (W[0] == "CHARS") {
            if (!HasBox) Fail(Line, "CHARS before FONTBOUNDINGBOX");
            H.Chars = Integers(W, 1, Line, 0, TqxLEDFont::MaxBDFGlyphs)[0];
            return H;
        } else if (W[0] == "STARTCHAR" || W[0] == "ENDFONT") {
            Fail(Line, std::string(W[0]) + " before CHARS");
        }
        // SIZE, properties and everything else the LED font does not need are passed over.
    }
}

// ---------------------------------------------------------------------------------------------------
// One glyph

struct TBDFGlyph {
    int Line = 0;              // of its STARTCHAR
    int64_t Encoding = -1;     // -1: unencoded
    int64_t Advance = 0;       // DWIDTH x
    int64_t W = 0, H = 0;      // BBX
    int64_t X = 0, Y = 0;      // BBX offsets: left edge from the origin, bottom edge from the baseline
    std::vector<uint8_t> Bits; // W x H, row-major from the top, 0 or 1
};

int HexValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// One row of BITMAP: hexadecimal digits, at most the box's width rounded up to whole bytes; fewer
// digits leave the rest unlit. Bits past the width in the last byte are padding.
void ReadRow(std::string_view Hex, int Line, TBDFGlyph& G, int64_t Row) {
    const int64_t MaxDigits = (G.W + 7) / 8 * 2;
    if (int64_t(Hex.size()) > MaxDigits)
        Fail(Line, "bitmap row of " + std::to_string(Hex.size()) + " digits is longer than the box (" +
                       std::to_string(G.W) + " pixels)");
    for (size_t K = 0; K < Hex.size(); ++K) {
        const int Nibble = HexValue(Hex[K]);
        if (Nibble < 0)
            Fail(Line, "bitmap row holds '" + std::string(1, Hex[K]) + "', not a hexadecimal digit");
        for (int B = 0; B < 4; ++B) {
            const int64_t X = int64_t(K) * 4 + B;
            if (X < G.W && (Nibble & (8 >> B))) G.Bits[size_t(Row * G.W + X)] = 1;
        }
    }
}

TBDFGlyph ReadGlyph(TLines& Lines, const THeader& Header, int64_t& PixelBudget) {
    TBDFGlyph G;
    G.Line = Lines.Number();
    std::optional<int64_t> Advance = Header.Advance;
    bool HasBox = false, HasEncoding = false;
    std::vector<std::string_view> W;
    for (;;) {
        Lines.Expect(W, "BITMAP");
        const int Line = Lines.Number();
        if (W[0] == "ENCODING") {
            G.Encoding = Integers(W, 1, Line, -1, 0x10FFFF)[0];
            HasEncoding = true;
        } else if (W[0] == "DWIDTH") {
            const int64_t X = Integers(W, 2, Line, -MaxOffset, MaxOffset)[0];
            if (X < 0) Fail(Line, "DWIDTH is negative");
            if (X > TqxLEDFont::MaxBDFSide) Fail(Line, "DWIDTH is more than 255");
            Advance = X;
        } else if (W[0] == "BBX") {
            const auto V = Integers(W, 4, Line, -MaxOffset, MaxOffset);
            if (V[0] < 0 || V[1] < 0) Fail(Line, "BBX has a negative size");
            if (V[0] > TqxLEDFont::MaxBDFSide || V[1] > TqxLEDFont::MaxBDFSide)
                Fail(Line, "BBX is larger than 255 pixels");
            G.W = V[0], G.H = V[1], G.X = V[2], G.Y = V[3];
            HasBox = true;
        } else if (W[0] == "BITMAP") {
            break;
        } else if (W[0] == "STARTCHAR" || W[0] == "ENDCHAR" || W[0] == "ENDFONT") {
            Fail(Line, std::string(W[0]) + " before BITMAP");
        }
    }
    const int Line = Lines.Number();
    if (!HasEncoding) Fail(Line, "glyph without ENCODING");
    if (!HasBox) Fail(Line, "glyph without BBX");
    if (!Advance) Fail(Line, "glyph without DWIDTH");
    if (*Advance < 0 || *Advance > TqxLEDFont::MaxBDFSide) Fail(Line, "DWIDTH is outside 0 .. 255");
    G.Advance = *Advance;
    PixelBudget -= G.W * G.H;
    if (PixelBudget < 0) Fail(Line, "the glyphs have more than 2^26 pixels");
    G.Bits.assign(size_t(G.W * G.H), 0);
    for (int64_t Row = 0; Row < G.H; ++Row) {
        Lines.Expect(W, "the bitmap's rows");
        if (W[0] == "ENDCHAR")
            Fail(Lines.Number(),
                 "bitmap has " + std::to_string(Row) + " rows, BBX says " + std::to_string(G.H));
        if (W.size() != 1) Fail(Lines.Number(), "bitmap row holds spaces");
        ReadRow(W[0], Lines.Number(), G, Row);
    }
    Lines.Expect(W, "ENDCHAR");
    if (W[0] != "ENDCHAR")
        Fail(Lines.Number(), "bitmap has more rows than BBX says (" + std::to_string(G.H) + ")");
    return G;
}

// ---------------------------------------------------------------------------------------------------
// The cell and the glyph set

// The cell's rows: Top is the highest row above the baseline any glyph reaches (exclusive), Bottom
// the lowest (inclusive, negative below the baseline).
struct TCell {
    int64_t Top, Bottom;
};

TCell CellOf(const THeader& H, const std::vector<TBDFGlyph>& Glyphs, int Line) {
    TCell C{H.BoxY + H.BoxHeight, H.BoxY};
    for (const TBDFGlyph& G : Glyphs)
        if (G.H > 0) C.Top = std::max(C.Top, G.Y + G.H), C.Bottom = std::min(C.Bottom, G.Y);
    if (C.Top - C.Bottom < 1) C.Top = C.Bottom + 1; // a font of blanks still has a row
    if (C.Top - C.Bottom > TqxLEDFont::MaxHeight)
        Fail(Line, "the glyphs span " + std::to_string(C.Top - C.Bottom) + " rows, more than 128");
    return C;
}

// The glyph in its cell: Height rows, as wide as its advance and any overhang on either side.
void AddGlyph(TqxLEDFont::TGlyphSet& Set, const TBDFGlyph& G, const TCell& Cell) {
    const int64_t Left = std::min<int64_t>(0, G.X), Right = std::max(G.Advance, G.X + G.W);
    const int64_t Width = Right - Left, Height = Cell.Top - Cell.Bottom;
    std::vector<uint8_t> Pixels(size_t(Width * Height), 0);
    const int64_t Row0 = Cell.Top - (G.Y + G.H), Column0 = G.X - Left;
    for (int64_t Y = 0; Y < G.H; ++Y)
        for (int64_t X = 0; X < G.W; ++X)
            Pixels[size_t((Row0 + Y) * Width + Column0 + X)] = G.Bits[size_t(Y * G.W + X)];
    Set.AddPixels(char32_t(G.Encoding), int(Width), Pixels);
}

} // namespace

std::shared_ptr<const TqxLEDFont::TGlyphSet> ParseBDF(std::string_view Text, std::string& FontName) {
    TLines Lines(Text);
    const THeader Header = ReadHeader(Lines);
    std::vector<TBDFGlyph> Glyphs;
    int64_t PixelBudget = TqxLEDFont::MaxBDFPixels;
    std::vector<std::string_view> W;
    for (;;) {
        Lines.Expect(W, "ENDFONT");
        if (W[0] == "ENDFONT") break;
        if (W[0] != "STARTCHAR") continue; // anything between glyphs is passed over
        if (int64_t(Glyphs.size()) == Header.Chars)
            Fail(Lines.Number(), "more glyphs than CHARS says (" + std::to_string(Header.Chars) + ")");
        Glyphs.push_back(ReadGlyph(Lines, Header, PixelBudget));
    }
    const int EndLine = Lines.Number();
    if (int64_t(Glyphs.size()) != Header.Chars)
        Fail(EndLine, "CHARS says " + std::to_string(Header.Chars) + " glyphs, the file has " +
                          std::to_string(Glyphs.size()));
    const TCell Cell = CellOf(Header, Glyphs, EndLine);
    const int64_t Height = Cell.Top - Cell.Bottom;
    int64_t CellPixels = 0;
    for (const TBDFGlyph& G : Glyphs)
        CellPixels += (std::max(G.Advance, G.X + G.W) - std::min<int64_t>(0, G.X)) * Height;
    if (CellPixels > TqxLEDFont::MaxBDFPixels) Fail(EndLine, "the glyphs' cells have more than 2^26 pixels");

    // Laid out in code order, so the set's sorted table only ever grows at its end; of two glyphs with
    // one encoding the later wins.
    std::erase_if(Glyphs, [](const TBDFGlyph& G) { return G.Encoding < 0; });
    std::stable_sort(Glyphs.begin(), Glyphs.end(),
                     [](const TBDFGlyph& A, const TBDFGlyph& B) { return A.Encoding < B.Encoding; });
    auto Set = std::make_shared<TqxLEDFont::TGlyphSet>(int(Height));
    Set->SetGap(0);
    Set->SetFromFile(true);
    for (const TBDFGlyph& G : Glyphs) AddGlyph(*Set, G, Cell);
    const TqxGlyph* Default =
        Header.DefaultChar && *Header.DefaultChar >= 0 ? Set->Find(char32_t(*Header.DefaultChar)) : nullptr;
    if (Default) {
        // The replacement is a glyph of its own (drawn for every missing character): a copy of the default's
        // pixels.
        std::vector<std::string> Rows(size_t(Height), std::string(size_t(Default->Width), '.'));
        for (const TqxGlyph::TRun& Run : Default->Runs)
            for (int X = Run.Left; X < Run.Right; ++X) Rows[Run.Row][size_t(X)] = '#';
        Set->SetReplacement(std::vector<std::string_view>(Rows.begin(), Rows.end()));
    } else {
        AddReplacementBox(*Set, int(Height));
    }
    FontName = Header.Name;
    return Set;
}
