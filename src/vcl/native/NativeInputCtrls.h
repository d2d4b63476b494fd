// SPDX-License-Identifier: MIT
// The windowing side of the input controls, declared without Qt (implemented in InputPeers.cpp).
// Creators return nullptr without a running GUI. Apply shows the control's current values; it never
// reports back as the user's change.
#pragma once

#include <memory>

#include "vcl/InputCtrls.h"

namespace vcl::native {

std::unique_ptr<TWindowPeer> CreateEditPeer(TEdit& Edit);
void ApplyEdit(TWindowPeer& Peer, const TEdit& Edit);
std::unique_ptr<TWindowPeer> CreateMemoPeer(TMemo& Memo);
void ApplyMemo(TWindowPeer& Peer, TMemo& Memo);
std::unique_ptr<TWindowPeer> CreateCheckBoxPeer(TCheckBox& Box);
void ApplyCheckBox(TWindowPeer& Peer, const TCheckBox& Box);
std::unique_ptr<TWindowPeer> CreateRadioButtonPeer(TRadioButton& Button);
void ApplyRadioButton(TWindowPeer& Peer, const TRadioButton& Button);
std::unique_ptr<TWindowPeer> CreateComboBoxPeer(TComboBox& Box);
void ApplyComboBox(TWindowPeer& Peer, TComboBox& Box);
std::unique_ptr<TWindowPeer> CreateListBoxPeer(TListBox& Box);
void ApplyListBox(TWindowPeer& Peer, TListBox& Box);

} // namespace vcl::native
