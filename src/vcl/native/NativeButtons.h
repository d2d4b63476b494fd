// SPDX-License-Identifier: MIT
// The windowing side of the picture buttons, declared without Qt (implemented in ButtonPeers.cpp).
#pragma once

#include <memory>

#include "vcl/Buttons.h"

namespace vcl::native {

// The first of NumGlyphs images of the glyph as the button's icon, on the side Layout names.
void ApplyBitBtn(TWindowPeer& Peer, TBitBtn& Button);
// A tool button whose clicks call Button.Click() (guarded).
std::unique_ptr<TWindowPeer> CreateSpeedButtonPeer(TSpeedButton& Button);
void ApplySpeedButton(TWindowPeer& Peer, TSpeedButton& Button);

} // namespace vcl::native
