// SPDX-License-Identifier: MIT
// The windowing side of tool bars and tool buttons, declared without Qt (ToolBarPeers.cpp).
#pragma once

#include <memory>

#include "vcl/ToolBars.h"

namespace vcl::native {

// Draws the bar's edges from its values on every paint.
std::unique_ptr<TWindowPeer> CreateToolBarPeer(TToolBar& Bar);
// A tool button whose clicks call Button.Click() (guarded); a separator or divider keeps space (a
// divider draws its line) and lets the mouse through.
std::unique_ptr<TWindowPeer> CreateToolButtonPeer(TToolButton& Button);
// Shows the button's caption (when its bar shows captions), down state and the bar's flat look.
void ApplyToolButton(TWindowPeer& Peer, TToolButton& Button);

} // namespace vcl::native
