// SPDX-License-Identifier: MIT
// Every row-writing variant this CPU runs sets exactly the lit pixels of each small glyph of both
// built-in fonts and of 8-column glyphs of every height up to 8, alone and in one batch, anywhere in a grid,
// the bottom-right corner included (where the masked-off lanes of the last row lie past the end of the grid).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qxLEDFont.h"
#include "qxLEDGlyphRows.h"
#include "qxLEDGlyphSet.h"

namespace {

constexpr int Columns = 13, Rows = 9;
constexpr int32_t GlyphBackground = 7, GlyphInk = -3;

struct Placement {
    const TqxGlyph* Glyph;
    int Column, Row;
};

// What a placement should leave: the glyph's lit pixels (read from its runs) set to GlyphInk.
void DrawExpected(std::vector<int32_t>& Grid, const Placement& P, int Height) {
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < P.Glyph->Width; ++X)
            if (P.Glyph->Lit(X, Y)) Grid[size_t(P.Row + Y) * Columns + size_t(P.Column + X)] = GlyphInk;
}

// A set of glyphs of one height, placed through a grid.
struct GlyphRowsCase {
    std::string Name;
    int Height;
    std::vector<const TqxGlyph*> Glyphs;
};

// Each small printable-ASCII glyph of a font.
GlyphRowsCase FontCase(const TqxLEDFont& Font) {
    GlyphRowsCase Case{Font.Name(), Font.Height(), {}};
    for (char32_t Code = 0x20; Code < 0x7F; ++Code)
        if (const TqxGlyph* Glyph = Font.Find(Code); Glyph && Glyph->HasBits) Case.Glyphs.push_back(Glyph);
    return Case;
}

// Each glyph at a position that moves through the grid, and at the bottom-right corner.
std::vector<Placement> Placements(const GlyphRowsCase& Case) {
    std::vector<Placement> All;
    for (size_t K = 0; K < Case.Glyphs.size(); ++K) {
        const TqxGlyph* Glyph = Case.Glyphs[K];
        const int FreeColumns = Columns - Glyph->Width + 1, FreeRows = Rows - Case.Height + 1;
        All.push_back({Glyph, int(K * 5) % FreeColumns, int(K) % FreeRows});
        All.push_back({Glyph, FreeColumns - 1, FreeRows - 1});
    }
    return All;
}

TEST(LEDGlyphRows, EveryVariantSetsExactlyTheLitPixelsOfEachSmallGlyph) {
    // 8 columns wide at every height from 1 to 8 (the first rows of these), so every lane and row of a
    // mask is used and each height's own copy of the writer runs.
    const std::vector<std::string_view> Art[] = {
        ArtRows("######## #......# #.#..#.# #..##..# #..##..# #.#..#.# #......# ########"),
        ArtRows("#....... .#...... ..#..... ...#.... ....#... .....#.. ......#. .......#"),
        ArtRows("#.#.#.#. ........ ........ ........ ........ ........ ........ .#.#.#.#")};
    std::vector<std::unique_ptr<TqxLEDFont::TGlyphSet>> Sets;
    std::vector<GlyphRowsCase> Cases{FontCase(TqxLEDFont::Font5x7()), FontCase(TqxLEDFont::Font3x5())};
    for (int Height = 1; Height <= 8; ++Height) {
        auto& Set = *Sets.emplace_back(std::make_unique<TqxLEDFont::TGlyphSet>(Height));
        GlyphRowsCase Case{"8 wide, " + std::to_string(Height) + " high", Height, {}};
        for (char32_t Code = 'A'; Code <= 'C'; ++Code) {
            const std::vector<std::string_view>& Rows = Art[Code - 'A'];
            Set.Add(Code, {Rows.begin(), Rows.begin() + Height});
        }
        for (char32_t Code = 'A'; Code <= 'C'; ++Code) Case.Glyphs.push_back(Set.Find(Code));
        Cases.push_back(Case);
    }
    for (const GlyphRowsCase& Case : Cases) {
        const std::vector<Placement> All = Placements(Case);
        ASSERT_GE(All.size(), 6U) << Case.Name << ": the glyphs are written by rows";
        std::vector<int32_t> Expected(size_t(Columns) * Rows, GlyphBackground);
        for (const Placement& P : All) DrawExpected(Expected, P, Case.Height);
        for (const TqxGlyphRowsVariant& V : SupportedGlyphRowsVariants()) {
            std::vector<int32_t> Union(size_t(Columns) * Rows, GlyphBackground);
            std::vector<TqxGlyphRowsAt> Batch;
            for (const Placement& P : All) {
                std::vector<int32_t> Grid(size_t(Columns) * Rows, GlyphBackground);
                const TqxGlyphRowsAt At{Grid.data() + size_t(P.Row) * Columns + size_t(P.Column),
                                        P.Glyph->Bits};
                V.Write(&At, 1, Columns, Case.Height, GlyphInk);
                std::vector<int32_t> Alone(size_t(Columns) * Rows, GlyphBackground);
                DrawExpected(Alone, P, Case.Height);
                ASSERT_EQ(Grid, Alone)
                    << V.Name << ' ' << Case.Name << " glyph at " << P.Column << ',' << P.Row;
                Batch.push_back({Union.data() + size_t(P.Row) * Columns + size_t(P.Column), P.Glyph->Bits});
            }
            V.Write(Batch.data(), Batch.size(), Columns, Case.Height, GlyphInk);
            EXPECT_EQ(Union, Expected) << V.Name << ' ' << Case.Name << ": one batch of every glyph";
        }
    }
    EXPECT_STREQ(ChosenGlyphRowsVariant().Name, SupportedGlyphRowsVariants().back().Name);
}

} // namespace
