// SPDX-License-Identifier: MIT
// A frame: a reusable group of controls designed as a form of its own and placed on forms.
//
// In a form file a frame on a form is an "inline" object, "inline Frame11: TFrame1", whose class is the
// frame's own (TFrame1, declared in the program's source): its controls come from the frame's form file,
// and the "inline" object holds only what this use of the frame changes. The form reader builds such a
// frame as a TFrame that answers the frame's class name, owns the frame's components (their names are
// the frame's own, not the form's) and remembers what the frame's file gave each of them, so that the
// writer gives the "inline" object back with only its changes.
#pragma once

#include <memory>
#include <string>

#include "vcl/LayoutCtrls.h"

namespace vcl {

class TFrame : public TScrollBox {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return FInfo ? *FInfo : StaticClassInfo(); }
    explicit TFrame(TComponent* AOwner);
    // A frame of the class a form file names (ClassName answers it; it publishes what TFrame does).
    TFrame(TComponent* AOwner, const std::string& FrameClass);

  private:
    std::unique_ptr<TClassInfo> FInfo;
};

} // namespace vcl
