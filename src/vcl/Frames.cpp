// SPDX-License-Identifier: MIT
#include "vcl/Frames.h"

#include "vcl/Panels.h"
#include "vcl/StandardControl.h"

namespace vcl {

// Not a scroll box to the class registry: a frame publishes a scroll box's members, but it has no
// border unless one is set, and its default is what the writer leaves out.
const TClassInfo& TFrame::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using S = TScrollBox;
        TClassInfo I{"TFrame",
                     &TStandardControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TFrame(Owner); },
                     {},
                     {}};
        I.Properties = StandardControlProperties(clBtnFace, true, false);
        for (TPropInfo P : {
                 OrdProp("AutoScroll", TPropKind::Boolean, &S::AutoScroll, &S::SetAutoScroll, 1),
                 OrdProp("BorderStyle", TPropKind::Enumeration, &S::BorderStyle, &S::SetBorderStyle, bsNone,
                         &BorderStyleTypeInfo),
             })
            I.Properties.push_back(std::move(P));
        return I;
    }();
    return Info;
}

TFrame::TFrame(TComponent* AOwner) : TScrollBox(AOwner) {
    SetBorderStyle(bsNone);
    SetBounds(0, 0, 320, 240);
}

TFrame::TFrame(TComponent* AOwner, const std::string& FrameClass) : TFrame(AOwner) {
    FInfo = std::make_unique<TClassInfo>(TClassInfo{FrameClass, &StaticClassInfo(), nullptr, {}, {}});
}

} // namespace vcl
