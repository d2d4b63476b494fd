// SPDX-License-Identifier: MIT
// Text on the LED array: the font renders straight into the state grid.
#include "qxLEDArray1_3.h"
#include "qxLEDFont.h"

namespace {

const TqxLEDFont& FontOrDefault(const TqxLEDFont* Font) { return Font ? *Font : TqxLEDFont::Font5x7(); }

} // namespace

int TqxLEDArray::DrawText(int I, int J, const std::string& Text, int State, const TqxLEDFont* Font) {
    // The LED repaint outside a bracket needs the window: had first, so an array that cannot have
    // one raises before any state changes.
    if (!FUpdating) HandleNeeded();
    const TqxStateGrid Grid{FStates.data(), FNumColumns, FNumRows};
    const int64_t Width = FontOrDefault(Font).Render(Grid, I, J, Text, State);
    if (!FUpdating) InvalidateRect();
    return vcl::SaturatedInt(Width);
}

int TqxLEDArray::TextWidth(const std::string& Text, const TqxLEDFont* Font) {
    return vcl::SaturatedInt(FontOrDefault(Font).TextWidth(Text));
}
