// SPDX-License-Identifier: MIT
#include "qxLEDFont.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "qxLEDGlyphRows.h"
#include "qxLEDGlyphSet.h"
#include "vcl/Graphic.h"
#include "vcl/SysUtils.h"

using namespace vcl;

// ---------------------------------------------------------------------------------------------------
// Glyphs and glyph sets

bool TqxGlyph::Lit(int Column, int Row) const {
    return std::any_of(Runs.begin(), Runs.end(),
                       [&](const TRun& R) { return R.Row == Row && Column >= R.Left && Column < R.Right; });
}

std::vector<std::string_view> ArtRows(std::string_view Art) {
    std::vector<std::string_view> Rows;
    size_t Start = 0;
    while (Start <= Art.size()) {
        const size_t End = std::min(Art.find(' ', Start), Art.size());
        Rows.push_back(Art.substr(Start, End - Start));
        Start = End + 1;
    }
    return Rows;
}

namespace {

// The first entry of a table sorted by code (pairs of code and glyph index) whose code is not below Code.
template <class TTable> auto FirstNotBelow(TTable& Table, char32_t Code) {
    return std::lower_bound(Table.begin(), Table.end(), Code,
                            [](const auto& Entry, char32_t C) { return Entry.first < C; });
}

} // namespace

TqxLEDFont::TGlyphSet::TGlyphSet(int AHeight) : FHeight(AHeight) {
    FLatin1.fill(-1);
    IndexPrintable();
}

void TqxLEDFont::TGlyphSet::IndexPrintable() {
    for (unsigned Code = FirstPrintable; Code <= LastPrintable; ++Code) {
        const TqxGlyph* Glyph = FindLatin1(static_cast<unsigned char>(Code));
        FPrintable[Code - FirstPrintable] = Glyph ? Glyph : &FReplacement;
    }
}

const TqxGlyph* TqxLEDFont::TGlyphSet::Find(char32_t Code) const {
    if (Code < FLatin1.size()) return FindLatin1(static_cast<unsigned char>(Code));
    const auto It = FirstNotBelow(FOthers, Code);
    return It != FOthers.end() && It->first == Code ? &FGlyphs[size_t(It->second)] : nullptr;
}

TqxGlyph TqxLEDFont::TGlyphSet::Build(char32_t Code, const std::vector<std::string_view>& Rows) const {
    const size_t Width = Rows.empty() ? 0 : Rows.front().size();
    if (int(Rows.size()) != FHeight ||
        std::any_of(Rows.begin(), Rows.end(), [&](std::string_view R) { return R.size() != Width; }) ||
        Width > size_t(std::numeric_limits<uint16_t>::max()))
        throw Exception("TqxLEDFont: Glyph U+" + std::to_string(uint32_t(Code)) + " is not " +
                        std::to_string(FHeight) + " rows of one width");
    TqxGlyph Glyph;
    Glyph.Width = int(Width);
    for (size_t Row = 0; Row < Rows.size(); ++Row) {
        const std::string_view R = Rows[Row];
        for (size_t X = 0; X < Width;) {
            if (R[X] != '#') {
                ++X;
                continue;
            }
            const size_t Left = X;
            while (X < Width && R[X] == '#') ++X;
            Glyph.Runs.push_back({uint16_t(Row), uint16_t(Left), uint16_t(X)});
        }
    }
    Glyph.HasBits = Glyph.Width <= TqxGlyph::MaxBitsSide && FHeight <= TqxGlyph::MaxBitsSide;
    if (Glyph.HasBits) {
        for (const TqxGlyph::TRun& Run : Glyph.Runs)
            for (uint16_t X = Run.Left; X < Run.Right; ++X)
                Glyph.Bits |= uint64_t(1) << (Run.Row * TqxGlyph::MaxBitsSide + X);
        return Glyph;
    }
    // Drawing reads the flat pixels only of glyphs too large for a mask.
    size_t Lit = 0;
    for (const TqxGlyph::TRun& Run : Glyph.Runs) Lit += size_t(Run.Right - Run.Left);
    if (Lit <= TqxGlyph::MaxFlatPixels)
        for (const TqxGlyph::TRun& Run : Glyph.Runs)
            for (uint16_t X = Run.Left; X < Run.Right; ++X) Glyph.Pixels.push_back({Run.Row, X});
    while (Glyph.Pixels.size() % TqxGlyph::PixelBlock != 0) Glyph.Pixels.push_back(Glyph.Pixels.back());
    return Glyph;
}

void TqxLEDFont::TGlyphSet::Store(char32_t Code, TqxGlyph Glyph) {
    if (const TqxGlyph* Existing = Find(Code)) {
        FGlyphs[size_t(Existing - FGlyphs.data())] = std::move(Glyph);
        return;
    }
    const auto Index = int32_t(FGlyphs.size());
    FGlyphs.push_back(std::move(Glyph));
    if (Code < FLatin1.size()) {
        FLatin1[Code] = Index;
    } else {
        FOthers.insert(FirstNotBelow(FOthers, Code), {Code, Index});
    }
    IndexPrintable();
}

void TqxLEDFont::TGlyphSet::Add(char32_t Code, const std::vector<std::string_view>& Rows) {
    Store(Code, Build(Code, Rows));
}

void TqxLEDFont::TGlyphSet::AddArt(char32_t Code, std::string_view Art) { Add(Code, ArtRows(Art)); }

void TqxLEDFont::TGlyphSet::Alias(char32_t Code, char32_t From) {
    if (const TqxGlyph* Source = Find(From)) Store(Code, *Source);
}

void TqxLEDFont::TGlyphSet::SetReplacement(const std::vector<std::string_view>& Rows) {
    FReplacement = Build(0xFFFD, Rows);
}

void TqxLEDFont::TGlyphSet::AddPixels(char32_t Code, int Width, const std::vector<uint8_t>& Pixels) {
    std::vector<std::string> Rows(size_t(FHeight), std::string(size_t(Width), '.'));
    for (int Y = 0; Y < FHeight; ++Y)
        for (int X = 0; X < Width; ++X)
            if (Pixels[size_t(Y) * size_t(Width) + size_t(X)]) Rows[size_t(Y)][size_t(X)] = '#';
    Add(Code, std::vector<std::string_view>(Rows.begin(), Rows.end()));
}

// ---------------------------------------------------------------------------------------------------
// TqxLEDFont

namespace {

bool IsControl(char32_t Code) { return Code < 0x20 || (Code >= 0x7F && Code <= 0x9F); }

} // namespace

const TClassInfo& TqxLEDFont::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using F = TqxLEDFont;
        TClassInfo I{"TqxLEDFont", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
        I.Properties = {StringProp("Name", &F::Name, &F::SetName, std::string("5x7")),
                        OrdProp("Height", TPropKind::Integer, &F::Height, &F::SetHeight, 7)};
        return I;
    }();
    return Info;
}

TqxLEDFont::TqxLEDFont() : FName("5x7"), FHeight(7), FGlyphs(Font5x7().FGlyphs) {}

TqxLEDFont::TqxLEDFont(const std::string& AName, int AHeight) : FHeight(0) { Load(AName, AHeight); }

TqxLEDFont::TqxLEDFont(const TqxLEDFont& Other)
    : TPersistent(), FName(Other.FName), FHeight(Other.FHeight), FGlyphs(Other.FGlyphs) {}

TqxLEDFont& TqxLEDFont::operator=(const TqxLEDFont& Other) {
    Assign(&Other);
    return *this;
}

TqxLEDFont::~TqxLEDFont() = default;

const TqxLEDFont& TqxLEDFont::Font5x7() {
    static const TqxLEDFont Font("5x7");
    return Font;
}

const TqxLEDFont& TqxLEDFont::Font3x5() {
    static const TqxLEDFont Font("3x5");
    return Font;
}

bool TqxLEDFont::BuiltIn() const { return SameText(FName, "5x7") || SameText(FName, "3x5"); }

// Validates and builds first, so a refused name or height leaves the font as it was.
void TqxLEDFont::Load(const std::string& AName, int AHeight) {
    std::shared_ptr<const TGlyphSet> Glyphs;
    if (AName.empty()) throw Exception("TqxLEDFont: Empty font name");
    if (SameText(AName, "5x7")) {
        static const auto Built = BuildFont5x7();
        Glyphs = Built;
    } else if (SameText(AName, "3x5")) {
        static const auto Built = BuildFont3x5();
        Glyphs = Built;
    } else {
        if (AHeight < 1 || AHeight > MaxHeight) throw Exception("TqxLEDFont: Height must be 1 to 128");
        Glyphs = BuildTypeface(AName, AHeight);
    }
    FName = AName;
    FHeight = Glyphs->Height();
    FGlyphs = std::move(Glyphs);
}

void TqxLEDFont::SetName(const std::string& Value) {
    if (Value == FName) return;
    Load(Value, FHeight);
    Changed();
}

void TqxLEDFont::SetHeight(int Value) {
    if (Value == FHeight || BuiltIn() || FGlyphs->FromFile()) return;
    Load(FName, Value);
    Changed();
}

void TqxLEDFont::Assign(const TPersistent* Source) {
    const auto* Other = dynamic_cast<const TqxLEDFont*>(Source);
    if (!Other) {
        TPersistent::Assign(Source);
        return;
    }
    if (Other == this) return;
    FName = Other->FName;
    FHeight = Other->FHeight;
    FGlyphs = Other->FGlyphs;
    Changed();
}

void TqxLEDFont::Changed() {
    if (FOnChange) FOnChange(this);
}

int TqxLEDFont::GlyphGap() const { return FGlyphs->Gap(); }

bool TqxLEDFont::FromBDF() const { return FGlyphs->FromFile(); }

TqxLEDFont TqxLEDFont::LoadBDFFromBytes(const std::vector<uint8_t>& Bytes) {
    if (Bytes.size() > MaxBDFBytes) throw Exception("BDF font: more than 64 MiB");
    TqxLEDFont Font;
    std::string Name;
    auto Glyphs = ParseBDF(std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()), Name);
    Font.FName = Name;
    Font.FHeight = Glyphs->Height();
    Font.FGlyphs = std::move(Glyphs);
    return Font;
}

TqxLEDFont TqxLEDFont::LoadBDF(const std::string& Path) {
    std::error_code Error;
    const auto Size = std::filesystem::file_size(Path, Error);
    if (!Error && Size > MaxBDFBytes) throw Exception("BDF font \"" + Path + "\": more than 64 MiB");
    try {
        return LoadBDFFromBytes(ReadFileBytes(Path));
    } catch (const Exception& E) {
        if (E.Message().starts_with("Cannot open")) throw;
        throw Exception(E.Message() + " (file \"" + Path + "\")");
    }
}

const TqxGlyph* TqxLEDFont::Find(char32_t Code) const { return FGlyphs->Find(Code); }

const TqxGlyph& TqxLEDFont::Replacement() const { return FGlyphs->Replacement(); }

const TqxGlyph& TqxLEDFont::GlyphFor(char32_t Code) const {
    if (Code == InvalidCodePoint || IsControl(Code)) return Replacement();
    const TqxGlyph* Glyph = FGlyphs->Find(Code);
    return Glyph ? *Glyph : Replacement();
}

int64_t TqxLEDFont::TextWidth(std::string_view Text) const {
    int64_t Width = 0;
    for (size_t Pos = 0; Pos < Text.size();) {
        if (Pos > 0) Width += FGlyphs->Gap();
        Width += GlyphFor(NextCodePoint(Text, Pos)).Width;
    }
    return Width;
}

namespace {

// A glyph wholly inside the grid that is too large for a row mask: no clipping per pixel, and a flat
// glyph is one loop over its pixels.
inline void DrawInside(const TqxStateGrid& Grid, int64_t I, int64_t J, const TqxGlyph& Glyph, int32_t State) {
    const size_t Pitch = size_t(Grid.Columns);
    int32_t* Origin = Grid.States + size_t(J) * Pitch + size_t(I);
    if (!Glyph.Pixels.empty() || Glyph.Runs.empty()) {
        const TqxGlyph::TPixel* P = Glyph.Pixels.data();
        for (const TqxGlyph::TPixel* End = P + Glyph.Pixels.size(); P != End; P += TqxGlyph::PixelBlock)
            for (size_t K = 0; K < TqxGlyph::PixelBlock; ++K) Origin[P[K].Row * Pitch + P[K].Column] = State;
        return;
    }
    for (const TqxGlyph::TRun& Run : Glyph.Runs) {
        int32_t* Line = Origin + Run.Row * Pitch;
        for (int X = Run.Left; X < Run.Right; ++X) Line[X] = State;
    }
}

// A glyph that crosses an edge of the grid (or lies wholly outside it): each run cut to the grid.
void DrawClipped(const TqxStateGrid& Grid, int Height, int64_t I, int64_t J, const TqxGlyph& Glyph,
                 int32_t State) {
    if (I >= Grid.Columns || I + Glyph.Width <= 0 || J >= Grid.Rows || J + Height <= 0) return;
    for (const TqxGlyph::TRun& Run : Glyph.Runs) {
        const int64_t Row = J + Run.Row;
        if (Row < 0 || Row >= Grid.Rows) continue;
        const int64_t X0 = std::max<int64_t>(I + Run.Left, 0);
        const int64_t X1 = std::min<int64_t>(I + Run.Right, Grid.Columns);
        if (X0 >= X1) continue;
        int32_t* Line = Grid.States + size_t(Row) * size_t(Grid.Columns);
        std::fill(Line + X0, Line + X1, State);
    }
}

// Small glyphs are written this many at a time (see Render).
constexpr size_t RowsBatch = 64;

// The glyph drawn for the character at Pos; advances Pos past it. Printable ASCII, the common case,
// needs neither decoding nor the control check.
inline const TqxGlyph& NextGlyph(const TqxLEDFont& Font, const TqxLEDFont::TGlyphSet& Glyphs,
                                 std::string_view Text, size_t& Pos) {
    const auto Byte = static_cast<unsigned char>(Text[Pos]);
    if (Byte >= TqxLEDFont::TGlyphSet::FirstPrintable && Byte <= TqxLEDFont::TGlyphSet::LastPrintable) {
        ++Pos;
        return Glyphs.Printable(Byte);
    }
    // Decoded through a copy, so that Pos never has its address taken and stays in a register.
    size_t Next = Pos;
    const TqxGlyph& Glyph = Font.GlyphFor(NextCodePoint(Text, Next));
    Pos = Next;
    return Glyph;
}

} // namespace

// Small glyphs wholly inside the grid are collected and then written as whole rows, a batch per call
// of the row writer (qxLEDGlyphRows.h); all glyphs share one state, so the order of writes does not
// matter. The grid's pitch, width and text row are copied to locals because the batch's stores could
// otherwise alias Grid and force reloads on every glyph.
int64_t TqxLEDFont::Render(const TqxStateGrid& Grid, int64_t I, int64_t J, std::string_view Text,
                           int32_t State) const {
    const TGlyphSet& Glyphs = *FGlyphs;
    const auto WriteRows = ChosenGlyphRowsVariant().Write;
    const int Height = FHeight;
    const int Gap = Glyphs.Gap();
    const size_t Pitch = size_t(Grid.Columns);
    const int64_t Columns = Grid.Columns;
    const bool RowsInside = J >= 0 && J + Height <= Grid.Rows;
    int32_t* const TextRow = RowsInside ? Grid.States + size_t(J) * Pitch : nullptr;
    // A glyph is wholly inside when it starts at or after InsideLeft and ends by Columns; with rows
    // outside the grid no glyph is (one comparison fewer per glyph).
    const int64_t InsideLeft = RowsInside ? 0 : std::numeric_limits<int64_t>::max();
    TqxGlyphRowsAt Placed[RowsBatch];
    size_t Count = 0;
    int64_t X = I; // where the next glyph starts: each glyph advances it by its width and the gap
    for (size_t Pos = 0; Pos < Text.size();) {
        const TqxGlyph& Glyph = NextGlyph(*this, Glyphs, Text, Pos);
        if (X >= InsideLeft && X + Glyph.Width <= Columns) {
            if (Glyph.HasBits) {
                if (Count == RowsBatch) {
                    WriteRows(Placed, Count, Pitch, Height, State);
                    Count = 0;
                }
                Placed[Count++] = {TextRow + X, Glyph.Bits};
            } else {
                DrawInside(Grid, X, J, Glyph, State);
            }
        } else {
            DrawClipped(Grid, Height, X, J, Glyph, State);
        }
        X += Glyph.Width + Gap;
    }
    // Only fonts of at most 8 rows have glyphs with masks, and the row writer takes no other height.
    if (Count > 0) WriteRows(Placed, Count, Pitch, Height, State);
    return Text.empty() ? 0 : X - Gap - I; // no gap after the last glyph
}
