// SPDX-License-Identifier: MIT
// TPopupMenu: the menu a control names in its PopupMenu property.
//
// Only the component itself exists so far: a form description can hold one (with its designer
// position) and a control can name it, so PopupMenu refers to a popup menu and nothing else. It has
// no items and shows nothing; a control's context-menu request still reaches its OnContextPopup.
#pragma once

#include "vcl/Classes.h"

namespace vcl {

class TPopupMenu : public TComponent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}
};

} // namespace vcl
