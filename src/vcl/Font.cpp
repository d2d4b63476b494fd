// SPDX-License-Identifier: MIT
#include "vcl/Font.h"

#include <iterator>

namespace vcl {

namespace {

struct TCharsetName {
    const char* Name;
    int Code;
};

// A charset's position in this table is its TFontCharset value, and Code is its classic number.
// The first three entries must stay at 0, 1 and 2 to match ANSI_CHARSET, DEFAULT_CHARSET and
// SYMBOL_CHARSET in Font.h.
constexpr TCharsetName CharsetNames[] = {
    {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},      {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162},  {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},   {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
};

TTypeInfo CharsetTypeInfo() {
    TTypeInfo Info{"TFontCharset", {}};
    for (const TCharsetName& C : CharsetNames) Info.Names.emplace_back(C.Name);
    return Info;
}

} // namespace

// Built from the table, so its Names have the table's order and count (19).
const TTypeInfo FontCharsetTypeInfo = CharsetTypeInfo();

int FontCharsetCode(TFontCharset Charset) {
    // For example, value 9 (GREEK_CHARSET) gives 161. Any value of 19 or more is past the table
    // and gives 1.
    return Charset < std::size(CharsetNames) ? CharsetNames[Charset].Code : 1;
}
const TTypeInfo FontStylesTypeInfo{"TFontStyles", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};

const TClassInfo& TFont::StaticClassInfo() {
    static const TClassInfo Info = [] {
        // Files of the other designer give the charset as its number.
        std::vector<int> Codes;
        for (const TCharsetName& C : CharsetNames) Codes.push_back(C.Code);
        // Registers the classic codes in the same order as the names. A code such as 204 thus
        // belongs to RUSSIAN_CHARSET, which is entry 15.
        RegisterOrdinalCodes(FontCharsetTypeInfo, std::move(Codes));
        TClassInfo I{"TFont", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
        I.Properties = {
            OrdProp("Charset", TPropKind::Enumeration, &TFont::Charset, &TFont::SetCharset, std::nullopt,
                    &FontCharsetTypeInfo),
            OrdProp("Color", TPropKind::Color, &TFont::Color, &TFont::SetColor, std::nullopt),
            OrdProp("Height", TPropKind::Integer, &TFont::Height, &TFont::SetHeight, std::nullopt),
            StringProp("Name", &TFont::Name, &TFont::SetName, std::nullopt),
            OrdProp("Style", TPropKind::Set, &TFont::Style, &TFont::SetStyle, std::nullopt,
                    &FontStylesTypeInfo),
        };
        return I;
    }();
    return Info;
}

void TFont::Changed() {
    if (FOnChange) FOnChange(this);
}

void TFont::SetCharset(TFontCharset Value) {
    // A value past the named charsets is ignored rather than clamped, so the stored charset is
    // kept.
    if (Value == FCharset || Value >= FontCharsetTypeInfo.Names.size()) return;
    FCharset = Value;
    Changed();
}

void TFont::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed();
}

void TFont::SetHeight(int Value) {
    // Positive and negative heights are both accepted; only 0 is dropped.
    if (Value == FHeight || Value == 0) return;
    FHeight = Value;
    Changed();
}

void TFont::SetName(const std::string& Value) {
    if (Value == FName || Value.empty()) return;
    FName = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value) {
    // With four style names the mask is (1 << 4) - 1 = 15, so 0x13 becomes 0x03 (bold and italic).
    // Masking before the comparison means a change only in the unknown bits fires no OnChange.
    Value &= (1u << FontStylesTypeInfo.Names.size()) - 1;
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}

void TFont::Assign(const TPersistent* Source) {
    const auto* Other = dynamic_cast<const TFont*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    // Assigning a font to itself returns without firing OnChange.
    if (Other == this) return;
    // The fields are copied directly, bypassing the setters. Exactly one Changed therefore fires,
    // even when several values differ, or none do.
    FCharset = Other->FCharset;
    FColor = Other->FColor;
    FHeight = Other->FHeight;
    FName = Other->FName;
    FStyle = Other->FStyle;
    Changed();
}

} // namespace vcl
