// SPDX-License-Identifier: MIT
// Our TFont as a QFont: the classic Windows families map to installed look-alikes.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

#include "vcl/Font.h"

namespace vcl::qt {

// "MS Sans Serif" (and the other classic sans families) is rendered by the closest installed family
// of similar width: DejaVu Sans Condensed, then DejaVu Sans, Liberation Sans, Nimbus Sans. Qt falls
// back through that list when a family is missing. A negative Height is the character height in
// pixels (Qt's pixel size); a positive one is the cell height, matched by the largest pixel size
// whose line height fits.
QFont ToQFont(const TFont& Font);

// The QColor of a TColor (system colours resolved).
QColor ToQColor(TColor Color);

} // namespace vcl::qt
