// SPDX-License-Identifier: MIT
// The windowing side's page control, declared without Qt (implemented in PagePeers.cpp): a tab widget
// whose pages are the sheets' windows. Changes made from here never report back as the user's choice.
#pragma once

#include <memory>

#include "vcl/Controls.h"

namespace vcl {
class TPageControl;
class TTabSheet;
} // namespace vcl

namespace vcl::native {

// A tab change by the user calls PageControl.PageSelected (guarded).
std::unique_ptr<TWindowPeer> CreatePageControlPeer(TPageControl& PageControl);
// The sheet's page, inserted as tab Position of its page control's window (which must exist).
std::unique_ptr<TWindowPeer> CreateTabSheetPeer(TTabSheet& Sheet, int Position);
// Brings the sheet's page to the front.
void ShowPage(TWindowPeer& PageControlPeer, TWindowPeer& SheetPeer);
// Moves the sheet's tab to Position.
void MoveTab(TWindowPeer& PageControlPeer, TWindowPeer& SheetPeer, int Position);
// Shows or hides the sheet's tab; the page stays in the tab widget.
void ShowTab(TWindowPeer& PageControlPeer, TWindowPeer& SheetPeer, bool Visible);

} // namespace vcl::native
