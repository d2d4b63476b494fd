// SPDX-License-Identifier: MIT
#include "vcl/Color.h"

#include <array>
#include <iterator>

#include "vcl/SysUtils.h"

namespace vcl {

namespace {

// The built-in system colour table, indexed by the low byte of a negative system colour. Its
// length must equal SystemColorCount, and ResetSystemColors copies it back into the live scheme.
constexpr std::array<TColor, SystemColorCount> DefaultScheme = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
    RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
    RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
    RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(0, 120, 215),
    RGB(240, 240, 240), RGB(240, 240, 240),
};

// The live scheme that ColorToRGB reads and SetSystemColor writes. It is made once from
// DefaultScheme on the first call and shared by every caller afterwards.
std::array<TColor, SystemColorCount>& Scheme() {
    static std::array<TColor, SystemColorCount> Table = DefaultScheme;
    return Table;
}

// One named colour constant, giving the value and the identifier that stands for it in text.
struct TColorIdent {
    TColor Value;
    const char* Name;
};

// Both directions search this table linearly. If two entries held the same value, ColorToIdent
// would give the earlier name.
constexpr TColorIdent ColorIdents[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
    {clForm, "clForm"},
    {clForeground, "clForeground"},
    {clButton, "clButton"},
    {clLight, "clLight"},
    {clMidlight, "clMidlight"},
    {clDark, "clDark"},
    {clMid, "clMid"},
    {clText, "clText"},
    {clBrightText, "clBrightText"},
    {clButtonText, "clButtonText"},
    {clBase, "clBase"},
    {clxBackground, "clxBackground"},
    {clShadow, "clShadow"},
    {clxHighlight, "clxHighlight"},
    {clHighlightedText, "clHighlightedText"},
};

// Each role colour's system colour, clForeground (-1) first.
constexpr TColor RoleColors[] = {clWindowText, clBtnFace,    clBtnHighlight, cl3DLight,      clBtnShadow,
                                 clBtnShadow,  clWindowText, clWhite,        clBtnText,      clWindow,
                                 clBtnFace,    cl3DDkShadow, clHighlight,    clHighlightText};

} // namespace

// Non-negative colours are already RGB and come back unchanged. Colours from -1 down to minus the
// role count pick a system colour from RoleColors, which is then resolved in turn: -1 gives
// RoleColors[0], clWindowText, which then goes through the scheme. Any other negative colour uses
// its low byte as the scheme index. An index past SystemColorCount falls back to clBlack.
TColor ColorToRGB(TColor Color) {
    if (Color >= 0) return Color;
    if (Color >= -TColor(std::size(RoleColors))) return ColorToRGB(RoleColors[size_t(-Color - 1)]);
    // Masking always yields 0..255, so only the upper bound needs checking.
    const int Index = Color & 0xFF;
    return Index < SystemColorCount ? Scheme()[Index] : clBlack;
}

// Indices outside the scheme are ignored. The value is cut to 24 bits, so a stored entry never
// reads back as negative and never recurses in ColorToRGB.
void SetSystemColor(int Index, TColor Value) {
    if (Index >= 0 && Index < SystemColorCount) Scheme()[Index] = Value & 0xFFFFFF;
}

// Restores every entry changed by SetSystemColor.
void ResetSystemColors() { Scheme() = DefaultScheme; }

// Gives nullopt when no entry has exactly this value. Nothing is converted to RGB first, so a
// system colour and the RGB it currently resolves to never match each other.
std::optional<std::string> ColorToIdent(TColor Color) {
    for (const auto& Entry : ColorIdents)
        if (Entry.Value == Color) return std::string(Entry.Name);
    return std::nullopt;
}

// Matching ignores case through SameText, so "clbtnface" finds clBtnFace. An unknown name gives
// nullopt.
std::optional<TColor> IdentToColor(const std::string& Ident) {
    for (const auto& Entry : ColorIdents)
        if (SameText(Entry.Name, Ident)) return Entry.Value;
    return std::nullopt;
}

} // namespace vcl
