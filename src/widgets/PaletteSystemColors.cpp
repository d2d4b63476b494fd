// SPDX-License-Identifier: MIT
#include "PaletteSystemColors.h"

#include "vcl/qt/FontMapping.h"

namespace qxledarray_widgets {

namespace {

// A system colour paired with the palette role that stands for it; the constructor's static_assert
// keeps the five entries of Roles equal in count to FSaved.
struct TRole {
    vcl::TColor System;
    QPalette::ColorRole Role;
};
// The face fills the background; highlight and shadow are the bevel's light and dark sides.
constexpr TRole Roles[] = {{vcl::clBtnFace, QPalette::Window},
                           {vcl::clBtnHighlight, QPalette::Light},
                           {vcl::clBtnShadow, QPalette::Dark},
                           {vcl::cl3DLight, QPalette::Midlight},
                           {vcl::cl3DDkShadow, QPalette::Shadow}};

// Only red, green and blue reach the TColor; the palette colour's alpha is dropped.
vcl::TColor ToTColor(const QColor& Color) { return vcl::RGB(Color.red(), Color.green(), Color.blue()); }

// The low eight bits of the system colour, used as the index SetSystemColor takes.
int TableIndex(vcl::TColor System) { return System & 0xFF; }

} // namespace

QColor ShownColor(vcl::TColor Color, const QPalette& Palette, QPalette::ColorGroup Group) {
    // The first role that matches wins; a colour without a role falls through to the platform's
    // RGB.
    for (const TRole& R : Roles)
        if (R.System == Color) return Palette.color(Group, R.Role).toRgb();
    return vcl::qt::ToQColor(vcl::ColorToRGB(Color));
}

TPaletteSystemColors::TPaletteSystemColors(const QPalette& Palette, QPalette::ColorGroup Group) {
    static_assert(std::size(Roles) == std::tuple_size_v<decltype(FSaved)>);
    for (size_t I = 0; I < std::size(Roles); ++I) {
        // The platform's RGB is saved before SetSystemColor overwrites it, so the destructor can
        // put it back.
        FSaved[I] = {Roles[I].System, vcl::ColorToRGB(Roles[I].System)};
        vcl::SetSystemColor(TableIndex(Roles[I].System), ToTColor(Palette.color(Group, Roles[I].Role)));
    }
}

TPaletteSystemColors::~TPaletteSystemColors() {
    for (const auto& [System, RGB] : FSaved) vcl::SetSystemColor(TableIndex(System), RGB);
}

} // namespace qxledarray_widgets
