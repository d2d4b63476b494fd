// SPDX-License-Identifier: MIT
// TFont: the typeface description a form hands down to its controls.
//
// The values are the classic ones: Height is the character height in pixels, negative as the form
// files store it (-11 is the classic 8-point "MS Sans Serif" at 96 pixels per inch); Name is the
// designer's family name, which the windowing side maps to an installed family (src/vcl/qt). None of
// the published properties declares a default, so a form file always stores all five.
#pragma once

#include <cstdint>
#include <string>

#include "vcl/Classes.h"
#include "vcl/Color.h"

namespace vcl {

// Charsets with a name in form files, by their place in FontCharsetTypeInfo (ANSI_CHARSET,
// DEFAULT_CHARSET, SYMBOL_CHARSET, then the others in the order of their classic codes). Only these
// can be stored, so the setter ignores other values; FontCharsetCode gives the classic code.
using TFontCharset = uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;
extern const TTypeInfo FontCharsetTypeInfo;
// The classic code of a charset (GREEK_CHARSET: 161); 1 (DEFAULT_CHARSET) for a value without a name.
[[nodiscard]] int FontCharsetCode(TFontCharset Charset);

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = uint8_t; // bit i = TFontStyle i
extern const TTypeInfo FontStylesTypeInfo;

class TFont : public TPersistent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // DEFAULT_CHARSET; ANSI_CHARSET .. SYMBOL_CHARSET, others ignored.
    [[nodiscard]] TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    // clWindowText.
    [[nodiscard]] TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // -11 (character height 11 pixels); 0 is ignored.
    [[nodiscard]] int Height() const { return FHeight; }
    void SetHeight(int Value);
    // "MS Sans Serif"; an empty name is ignored.
    [[nodiscard]] const std::string& Name() const { return FName; }
    void SetName(const std::string& Value);
    // [] (regular).
    [[nodiscard]] TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);

    // Copies another font's five values (one OnChange).
    void Assign(const TPersistent* Source) override;

    [[nodiscard]] const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  private:
    void Changed();

    TFontCharset FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
    int FHeight = -11;
    std::string FName = "MS Sans Serif";
    TFontStyles FStyle = 0;
    TNotifyEvent FOnChange;
};

} // namespace vcl
