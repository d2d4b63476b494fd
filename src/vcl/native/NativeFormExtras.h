// SPDX-License-Identifier: MIT
// The windowing side's modal loop, screen area and menus, declared without Qt (implemented in
// FormExtras.cpp). Without a running GUI nothing is shown and the queries give no answer.
#pragma once

#include <optional>

#include "vcl/Controls.h"

namespace vcl {
class TPopupMenu;
} // namespace vcl

namespace vcl::native {

// Runs the event loop until QuitModalLoop (nested loops end innermost first). False without a GUI.
bool RunModalLoop();
void QuitModalLoop();
// The available area of the primary screen.
std::optional<TRect> ScreenWorkArea();
// Shows Menu at a client point of the window and runs it; a chosen item's Click runs (guarded).
void PopupMenu(TPopupMenu& Menu, TWindowPeer& Peer, TPoint ClientPoint);

} // namespace vcl::native
