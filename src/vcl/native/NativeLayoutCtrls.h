// SPDX-License-Identifier: MIT
// The windowing side of status bars, splitters and scroll boxes, declared without Qt (LayoutPeers.cpp).
#pragma once

#include <memory>

#include "vcl/LayoutCtrls.h"

namespace vcl::native {

// Draws the panels (or SimpleText) from the bar's values on every paint.
std::unique_ptr<TWindowPeer> CreateStatusBarPeer(TStatusBar& Bar);
// A bar with the resize cursor that hands mouse input to the splitter.
std::unique_ptr<TWindowPeer> CreateSplitterPeer(TSplitter& Splitter);
// A scroll area; the children's windows go into its scrolled content, sized to ContentSize.
std::unique_ptr<TWindowPeer> CreateScrollBoxPeer(TScrollBox& Box);

} // namespace vcl::native
