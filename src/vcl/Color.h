// SPDX-License-Identifier: MIT
// Colours: TColor values, the named constants and the system-colour table.
//
// A TColor is 0x00BBGGRR (red in the low byte). A value with bit 31 set names a system colour by the
// index in its low byte; ColorToRGB resolves it through one table, which the application may refresh
// at start-up so that every page and array shares the same face colour.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vcl {

using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
// The classic named colours beyond the sixteen.
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

constexpr TColor SystemColor(int Index) { return TColor(0x80000000u | uint32_t(Index)); }

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);
constexpr TColor clHotLight = SystemColor(26);
constexpr TColor clGradientActiveCaption = SystemColor(27);
constexpr TColor clGradientInactiveCaption = SystemColor(28);
constexpr TColor clMenuHighlight = SystemColor(29);
constexpr TColor clMenuBar = SystemColor(30);
// The other designer's form background (its own system colour, drawn as the button face).
constexpr TColor clForm = SystemColor(31);

constexpr int SystemColorCount = 32;

// The role colours of the classic cross-platform library, which the other designer's forms still
// hold (clForeground, clText ...): small negative values, drawn as the system colour of the same role.
constexpr TColor clForeground = -1;
constexpr TColor clButton = -2;
constexpr TColor clLight = -3;
constexpr TColor clMidlight = -4;
constexpr TColor clDark = -5;
constexpr TColor clMid = -6;
constexpr TColor clText = -7;
constexpr TColor clBrightText = -8;
constexpr TColor clButtonText = -9;
constexpr TColor clBase = -10;
constexpr TColor clxBackground = -11;
constexpr TColor clShadow = -12;
constexpr TColor clxHighlight = -13;
constexpr TColor clHighlightedText = -14;

// The RGB value of a system colour; any other value is returned unchanged.
TColor ColorToRGB(TColor Color);

// Replaces one entry of the system-colour table (Index 0 .. SystemColorCount-1; others are ignored).
void SetSystemColor(int Index, TColor RGB);
// Restores today's default scheme (button face 240,240,240; shadow 160,160,160; highlight white).
void ResetSystemColors();

constexpr uint8_t GetRValue(TColor C) { return uint8_t(C & 0xFF); }
constexpr uint8_t GetGValue(TColor C) { return uint8_t((C >> 8) & 0xFF); }
constexpr uint8_t GetBValue(TColor C) { return uint8_t((C >> 16) & 0xFF); }
constexpr TColor RGB(int R, int G, int B) {
    return TColor((R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16));
}
// The BGR word 0x00RRGGBB of a TColor 0x00BBGGRR (red and blue swapped): stored little-endian it is
// the bytes blue, green, red of a pixel. The colour's high byte plays no part.
constexpr uint32_t ColorToBGR(TColor C) {
    const auto U = uint32_t(C);
    return ((U & 0xFF) << 16) | (U & 0xFF00) | ((U >> 16) & 0xFF);
}

// Name <-> value of the named constants, as the form files write them ("clBtnFace").
std::optional<std::string> ColorToIdent(TColor Color);
std::optional<TColor> IdentToColor(const std::string& Ident); // case-insensitive

} // namespace vcl
