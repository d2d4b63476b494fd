// SPDX-License-Identifier: MIT
#include "vcl/Font.h"

namespace vcl {

const TTypeInfo FontCharsetTypeInfo{"TFontCharset", {"ANSI_CHARSET", "DEFAULT_CHARSET", "SYMBOL_CHARSET"}};
const TTypeInfo FontStylesTypeInfo{"TFontStyles", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};

const TClassInfo& TFont::StaticClassInfo() {
    static const TClassInfo Info = [] {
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
    Value &= (1u << FontStylesTypeInfo.Names.size()) - 1;
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}

void TFont::Assign(const TPersistent* Source) {
    const auto* Other = dynamic_cast<const TFont*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    if (Other == this) return;
    FCharset = Other->FCharset;
    FColor = Other->FColor;
    FHeight = Other->FHeight;
    FName = Other->FName;
    FStyle = Other->FStyle;
    Changed();
}

} // namespace vcl
