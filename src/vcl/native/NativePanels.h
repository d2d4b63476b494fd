// SPDX-License-Identifier: MIT
// The windowing side of panels, group boxes and bevels, declared without Qt (PanelPeers.cpp).
#pragma once

#include <memory>

#include "vcl/Panels.h"

namespace vcl::native {

// Draws the panel's frame and caption from the panel's values on every paint.
std::unique_ptr<TWindowPeer> CreatePanelPeer(TPanel& Panel);
std::unique_ptr<TWindowPeer> CreateGroupBoxPeer(TGroupBox& Box);
// The radio buttons of the group, laid out again on every change and resize.
std::unique_ptr<TWindowPeer> CreateRadioGroupPeer(TRadioGroup& Group);
void ApplyRadioGroup(TWindowPeer& Peer, TRadioGroup& Group);
std::unique_ptr<TWindowPeer> CreateBevelPeer(TBevel& Bevel);
// The height of the group box caption's line in the control's font (13 without a GUI).
int GroupBoxCaptionHeight(const TControl& Box);

} // namespace vcl::native
