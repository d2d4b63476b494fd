// SPDX-License-Identifier: MIT
// The control's default colours are system colours (the button face, its highlight and shadow). In a
// Qt widget they stand for the widget's palette instead, so a dark theme or a palette set on a parent
// reaches the array: one mapping, used both to read a colour as it shows and to paint.
#pragma once

#include <QColor>
#include <QPalette>
#include <array>
#include <utility>

#include "vcl/Color.h"

namespace qxledarray_widgets {

// The RGB a colour shows in a widget with palette Palette in colour group Group: a system colour with
// a palette role is that role's colour; any other colour as the platform resolves it.
QColor ShownColor(vcl::TColor Color, const QPalette& Palette, QPalette::ColorGroup Group);

// While it lives, the system colours with a palette role resolve to the palette's colours; the
// platform's own values come back when it goes. Lives only across one paint of the GUI thread.
class TPaletteSystemColors {
  public:
    TPaletteSystemColors(const QPalette& Palette, QPalette::ColorGroup Group);
    ~TPaletteSystemColors();
    TPaletteSystemColors(const TPaletteSystemColors&) = delete;
    TPaletteSystemColors& operator=(const TPaletteSystemColors&) = delete;

  private:
    std::array<std::pair<vcl::TColor, vcl::TColor>, 5> FSaved; // (system colour, its platform RGB)
};

} // namespace qxledarray_widgets
