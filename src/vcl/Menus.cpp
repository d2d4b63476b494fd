// SPDX-License-Identifier: MIT
#include "vcl/Menus.h"

namespace vcl {

const TClassInfo& TPopupMenu::StaticClassInfo() {
    static const TClassInfo Info = [] {
        TClassInfo I{"TPopupMenu",
                     &TComponent::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TPopupMenu(Owner); },
                     {},
                     {}};
        I.DefinedProperties = DesignPositionProperties();
        return I;
    }();
    return Info;
}

} // namespace vcl
