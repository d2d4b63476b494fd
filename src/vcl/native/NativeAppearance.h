// SPDX-License-Identifier: MIT
// The windowing side's font and colour of a control's window, declared without Qt (implemented in
// AppearancePeer.cpp).
#pragma once

#include "vcl/Controls.h"

namespace vcl::native {

// Gives the window the control's own font (ParentFont off) and background colour (ParentColor off),
// or lets it show its parent's again. A control that never had either of its own is left untouched.
void ApplyControlAppearance(TWindowPeer& Peer, const TControl& Control);

} // namespace vcl::native
