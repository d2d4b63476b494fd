// SPDX-License-Identifier: MIT
// The windowing side's services for labels and buttons, declared without Qt (implemented in
// StdPeers.cpp). Without a running GUI creators return nullptr and TextExtent has no answer.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vcl/Controls.h"
#include "vcl/Types.h"

namespace vcl {
class TLabel;
class TButton;
class TFont;
} // namespace vcl

namespace vcl::native {

std::unique_ptr<TWindowPeer> CreateLabelPeer(TLabel& Label);
// Caption (its accelerator underlined), WordWrap, Alignment, Layout, background and the Alt key of
// the accelerator.
void ApplyLabel(TWindowPeer& Peer, const TLabel& Label);
// The button's clicks call Button.Click() (guarded: exceptions go to the GUI exception handler).
std::unique_ptr<TWindowPeer> CreateButtonPeer(TButton& Button);
// The default button's look (a stronger frame).
void ApplyButtonDefault(TWindowPeer& Peer, bool Default);

// The size of Text in Font as a label lays it out: one line per line break, or wrapped at blanks to
// WrapWidth when that is above 0. X is the widest line, Y the lines' total height.
std::optional<TPoint> TextExtent(const TFont& Font, const std::string& Text, int WrapWidth);

} // namespace vcl::native
