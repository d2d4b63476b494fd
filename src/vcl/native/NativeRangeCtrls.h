// SPDX-License-Identifier: MIT
// The windowing side of the range controls, declared without Qt (RangePeers.cpp).
#pragma once

#include <memory>

#include "vcl/RangeCtrls.h"

namespace vcl::native {

// Qt's spin box, progress bar and slider; the user's changes come back through the controls'
// *ChangedByUser entry points (guarded).
std::unique_ptr<TWindowPeer> CreateSpinEditPeer(TSpinEdit& Edit);
void ApplySpinEdit(TWindowPeer& Peer, const TSpinEdit& Edit);
std::unique_ptr<TWindowPeer> CreateProgressBarPeer(TProgressBar& Bar);
void ApplyProgressBar(TWindowPeer& Peer, const TProgressBar& Bar);
std::unique_ptr<TWindowPeer> CreateTrackBarPeer(TTrackBar& Bar);
void ApplyTrackBar(TWindowPeer& Peer, const TTrackBar& Bar);

} // namespace vcl::native
