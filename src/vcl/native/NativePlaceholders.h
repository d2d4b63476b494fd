// SPDX-License-Identifier: MIT
// The windowing side of form placeholders (FormPlaceholders.h), declared without Qt (implemented in
// PlaceholderPeers.cpp). Without a running GUI the creator returns nullptr.
#pragma once

#include <memory>
#include <string>

#include "vcl/Controls.h"

namespace vcl::native {

// A framed box labelled Caption at its top left; child windows go inside it.
std::unique_ptr<TWindowPeer> CreatePlaceholderPeer(TWinControl& Control, const std::string& Caption);

} // namespace vcl::native
