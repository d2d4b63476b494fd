// SPDX-License-Identifier: MIT
#include "vcl/SizeConstraints.h"

#include <algorithm>

namespace vcl {

const TClassInfo& TSizeConstraints::StaticClassInfo() {
    // The lambda fills the description on the first call only; each of the four integer properties
    // is registered with 0, the no-limit value.
    static const TClassInfo Info = [] {
        using S = TSizeConstraints;
        TClassInfo I{"TSizeConstraints", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
        I.Properties = {
            OrdProp("MaxHeight", TPropKind::Integer, &S::MaxHeight, &S::SetMaxHeight, 0),
            OrdProp("MaxWidth", TPropKind::Integer, &S::MaxWidth, &S::SetMaxWidth, 0),
            OrdProp("MinHeight", TPropKind::Integer, &S::MinHeight, &S::SetMinHeight, 0),
            OrdProp("MinWidth", TPropKind::Integer, &S::MinWidth, &S::SetMinWidth, 0),
        };
        return I;
    }();
    return Info;
}

// Max is applied before Min, so Min wins when both are set and Min > Max; with Min 20 and Max 100,
// 150 gives 100 and 5 gives 20.
int TSizeConstraints::Constrain(int Value, int Min, int Max) {
    // Without limits a size passes as asked, even a negative one (what a control does with it is
    // its own business).
    if (Max > 0) Value = std::min(Value, Max);
    if (Min > 0) Value = std::max(Value, Min);
    return Value;
}

void TSizeConstraints::SetMaxHeight(int Value) {
    if (Value == FMaxHeight || Value < 0) return;
    FMaxHeight = Value;
    // Example: with MinHeight 50, asking for MaxHeight 30 stores 50; asking for 0 removes the
    // limit whatever the minimum.
    if (Value > 0 && Value < FMinHeight) FMaxHeight = FMinHeight;
    Changed();
}

void TSizeConstraints::SetMaxWidth(int Value) {
    if (Value == FMaxWidth || Value < 0) return;
    FMaxWidth = Value;
    if (Value > 0 && Value < FMinWidth) FMaxWidth = FMinWidth;
    Changed();
}

void TSizeConstraints::SetMinHeight(int Value) {
    if (Value == FMinHeight || Value < 0) return;
    FMinHeight = Value;
    // Raising the minimum above an existing maximum lifts the maximum with it: MaxHeight 40 with
    // MinHeight set to 60 leaves both at 60.
    if (FMaxHeight > 0 && FMaxHeight < Value) FMaxHeight = Value;
    Changed();
}

void TSizeConstraints::SetMinWidth(int Value) {
    if (Value == FMinWidth || Value < 0) return;
    FMinWidth = Value;
    if (FMaxWidth > 0 && FMaxWidth < Value) FMaxWidth = Value;
    Changed();
}

void TSizeConstraints::Assign(const TPersistent* Source) {
    const auto* Other = dynamic_cast<const TSizeConstraints*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    // The values are copied as stored, without going through the setters, and OnChange fires once
    // for all four.
    FMaxHeight = Other->FMaxHeight;
    FMaxWidth = Other->FMaxWidth;
    FMinHeight = Other->FMinHeight;
    FMinWidth = Other->FMinWidth;
    Changed();
}

void TSizeConstraints::Changed() {
    if (FOnChange) FOnChange(this);
}

} // namespace vcl
