// SPDX-License-Identifier: MIT
// LED fonts from installed typefaces: the windowing side draws coverage images once, and here they
// become 1-bit glyphs (lit from half coverage on) with their blank side columns trimmed.
#include <algorithm>

#include "qxLEDGlyphSet.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativeGlyphs.h"

using namespace vcl;

namespace {

// The repertoire of the 5 x 7 font and the rest of Latin-1's printable characters.
std::vector<char32_t> Repertoire() {
    std::vector<char32_t> Codes;
    for (char32_t C = 0x20; C <= 0x7E; ++C) Codes.push_back(C);
    for (char32_t C = 0xA0; C <= 0xFF; ++C) Codes.push_back(C);
    Codes.push_back(0x20AC);
    return Codes;
}

bool IsSpace(char32_t Code) { return Code == 0x20 || Code == 0xA0; }

// The glyph's lit pixels, its blank columns on both sides cut away (a space keeps its advance).
void AddThresholded(TqxLEDFont::TGlyphSet& Set, const native::TGlyphCoverage& G, int Height) {
    std::vector<uint8_t> Lit(G.Coverage.size());
    std::transform(G.Coverage.begin(), G.Coverage.end(), Lit.begin(),
                   [](uint8_t C) { return uint8_t(C >= TqxLEDFont::TypefaceThreshold); });
    auto ColumnLit = [&](int X) {
        for (int Y = 0; Y < Height; ++Y)
            if (Lit[size_t(Y) * size_t(G.Width) + size_t(X)]) return true;
        return false;
    };
    int Left = 0, Right = G.Width;
    if (!IsSpace(G.Code)) {
        while (Left < Right && !ColumnLit(Left)) ++Left;
        while (Right > Left && !ColumnLit(Right - 1)) --Right;
        if (Left == Right) Left = 0, Right = G.Width; // nothing survived the threshold: keep the advance
    }
    const int Width = Right - Left;
    std::vector<uint8_t> Cut(size_t(Width) * size_t(Height));
    for (int Y = 0; Y < Height; ++Y)
        std::copy_n(Lit.begin() + ptrdiff_t(Y) * G.Width + Left, Width, Cut.begin() + ptrdiff_t(Y) * Width);
    Set.AddPixels(G.Code, Width, Cut);
}

} // namespace

void AddReplacementBox(TqxLEDFont::TGlyphSet& Set, int Height) {
    const int Width = std::max(2, (Height + 1) / 2);
    std::string Middle(size_t(Width), '.');
    Middle.front() = Middle.back() = '#';
    std::vector<std::string> Rows(size_t(Height), Middle);
    Rows.front() = Rows.back() = std::string(size_t(Width), '#');
    Set.SetReplacement(std::vector<std::string_view>(Rows.begin(), Rows.end()));
}

std::shared_ptr<const TqxLEDFont::TGlyphSet> BuildTypeface(const std::string& Family, int Height) {
    std::vector<native::TGlyphCoverage> Coverage;
    switch (native::RasterizeTypeface(Family, Height, Repertoire(), Coverage)) {
    case native::TTypefaceResult::NoApplication:
        throw Exception("TqxLEDFont: Installed fonts need a running application");
    case native::TTypefaceResult::NotInstalled:
        throw Exception("TqxLEDFont: Font '" + Family + "' is not installed");
    case native::TTypefaceResult::Done:
        break;
    }
    auto Set = std::make_shared<TqxLEDFont::TGlyphSet>(Height);
    for (const auto& G : Coverage) AddThresholded(*Set, G, Height);
    AddReplacementBox(*Set, Height);
    return Set;
}
