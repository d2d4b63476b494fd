// SPDX-License-Identifier: MIT
#include "vcl/Frames.h"

namespace vcl {

// Not a scroll box to the class registry: a frame publishes a scroll box's members, but it has no
// border unless one is set, and its default is what the writer leaves out.
const TClassInfo& TFrame::StaticClassInfo() {
    static const TClassInfo Info{"TFrame",
                                 &TStandardControl::StaticClassInfo(),
                                 [](TComponent* Owner) -> TComponent* { return new TFrame(Owner); },
                                 ScrollBoxProperties(bsNone),
                                 {}};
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
