// SPDX-License-Identifier: MIT
#include "vcl/StandardControl.h"

namespace vcl {

const TClassInfo& TStandardControl::StaticClassInfo() {
    // TLabel and TButton put a function that creates the control in the third slot, but here it is
    // nullptr, and no properties are listed.
    static const TClassInfo Info{"TStandardControl", &TWinControl::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

void TStandardControl::Click() { CallHandler(FOnClick, this); }

std::vector<TPropInfo> StandardControlProperties(TColor Color, bool ParentColor, bool TabStop,
                                                 bool WithClick) {
    using S = TStandardControl;
    // The entries are in alphabetical order, and TabOrder is published with -1, the value
    // FTabOrder starts with; OnClick and then the input events are appended after them.
    std::vector<TPropInfo> List = {
        PublishedAlign(),
        PublishedAnchors(),
        PublishedColor(Color),
        PublishedConstraints(),
        PublishedEnabled(),
        PublishedFont(),
        PublishedHint(),
        PublishedParentColor(ParentColor),
        PublishedParentFont(),
        PublishedParentShowHint(),
        ComponentProp("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu),
        PublishedShowHint(),
        OrdProp("TabOrder", TPropKind::Integer, &S::TabOrder, &S::SetTabOrder, -1),
        PublishedTabStop(TabStop),
        PublishedVisible(),
    };
    if (WithClick) List.push_back(EventProp("OnClick", &S::SetOnClick, TEventSignature::Notify));
    // Each input event is moved out of the temporary list that PublishedInputEvents returns.
    for (TPropInfo& Event : PublishedInputEvents()) List.push_back(std::move(Event));
    return List;
}

} // namespace vcl
