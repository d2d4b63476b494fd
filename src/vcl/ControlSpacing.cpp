// SPDX-License-Identifier: MIT
#include "vcl/ControlSpacing.h"

#include "vcl/Controls.h"

namespace vcl {

// Each name's position is its enum value, so the setters below take the size of this list as the
// bound of valid values: with three names, asrCenter (2) is the last accepted.
const TTypeInfo AnchorSideReferenceTypeInfo{"TAnchorSideReference", {"asrTop", "asrBottom", "asrCenter"}};
const TTypeInfo ControlCellAlignTypeInfo{"TControlCellAlign",
                                         {"ccaFill", "ccaLeftTop", "ccaRightBottom", "ccaCenter"}};

// ---------------------------------------------------------------------------------------------------
// TControlBorderSpacing

const TClassInfo& TControlBorderSpacing::StaticClassInfo() {
    // Built once, on the first call, by the lambda; later calls return the same object.
    static const TClassInfo Info = [] {
        using S = TControlBorderSpacing;
        TClassInfo I{"TControlBorderSpacing", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
        I.Properties = {
            OrdProp("Left", TPropKind::Integer, &S::Left, &S::SetLeft, 0),
            OrdProp("Top", TPropKind::Integer, &S::Top, &S::SetTop, 0),
            OrdProp("Right", TPropKind::Integer, &S::Right, &S::SetRight, 0),
            OrdProp("Bottom", TPropKind::Integer, &S::Bottom, &S::SetBottom, 0),
            OrdProp("Around", TPropKind::Integer, &S::Around, &S::SetAround, 0),
            OrdProp("InnerBorder", TPropKind::Integer, &S::InnerBorder, &S::SetInnerBorder, 0),
            OrdProp("CellAlignHorizontal", TPropKind::Enumeration, &S::CellAlignHorizontal,
                    &S::SetCellAlignHorizontal, ccaFill, &ControlCellAlignTypeInfo),
            OrdProp("CellAlignVertical", TPropKind::Enumeration, &S::CellAlignVertical,
                    &S::SetCellAlignVertical, ccaFill, &ControlCellAlignTypeInfo),
        };
        return I;
    }();
    return Info;
}

// Shared by the six integer setters: an equal value returns before Changed, so setting a spacing
// to what it already is never notifies. Values outside 0 .. MaxSpacing leave the field as it was;
// for example SetLeft(-1) and SetLeft(40000) both change nothing.
void TControlBorderSpacing::SetSpacing(int& Field, int Value) {
    if (Value == Field || Value < 0 || Value > MaxSpacing) return;
    Field = Value;
    Changed();
}

void TControlBorderSpacing::SetCellAlignHorizontal(TControlCellAlign Value) {
    // An enum value past the names, such as 4 with four names, is ignored rather than stored, so
    // the writer can always find a name for the stored value.
    if (Value == FCellAlignHorizontal || !(size_t(Value) < ControlCellAlignTypeInfo.Names.size())) return;
    FCellAlignHorizontal = Value;
    Changed();
}

void TControlBorderSpacing::SetCellAlignVertical(TControlCellAlign Value) {
    if (Value == FCellAlignVertical || !(size_t(Value) < ControlCellAlignTypeInfo.Names.size())) return;
    FCellAlignVertical = Value;
    Changed();
}

// Fields are copied directly rather than through the setters, so the copy takes no range checks
// and Changed runs once at the end, even when every value was already equal. A source of another
// class goes to the base class.
void TControlBorderSpacing::Assign(const TPersistent* Source) {
    const auto* Other = dynamic_cast<const TControlBorderSpacing*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    FLeft = Other->FLeft;
    FTop = Other->FTop;
    FRight = Other->FRight;
    FBottom = Other->FBottom;
    FAround = Other->FAround;
    FInnerBorder = Other->FInnerBorder;
    FCellAlignHorizontal = Other->FCellAlignHorizontal;
    FCellAlignVertical = Other->FCellAlignVertical;
    Changed();
}

void TControlBorderSpacing::Changed() {
    if (FOnChange) FOnChange(this);
}

// ---------------------------------------------------------------------------------------------------
// TAnchorSide

const TClassInfo& TAnchorSide::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using A = TAnchorSide;
        TClassInfo I{"TAnchorSide", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
        I.Properties = {
            ComponentProp("Control", &A::Control, &A::SetControl, &TControl::StaticClassInfo()),
            OrdProp("Side", TPropKind::Enumeration, &A::Side, &A::SetSide, asrTop,
                    &AnchorSideReferenceTypeInfo),
        };
        return I;
    }();
    return Info;
}

// OnControlChange hears of the new control, with the old one, before OnChange, so the owner has
// updated its reference before it reacts to the change as a whole.
void TAnchorSide::SetControl(TControl* Value) {
    if (Value == FControl) return;
    TControl* Old = FControl;
    FControl = Value;
    if (FOnControlChange) FOnControlChange(Old, Value);
    if (FOnChange) FOnChange(this);
}

void TAnchorSide::SetSide(TAnchorSideReference Value) {
    // The same bound as for the cell alignments: a value past asrCenter is ignored.
    if (Value == FSide || !(size_t(Value) < AnchorSideReferenceTypeInfo.Names.size())) return;
    FSide = Value;
    if (FOnChange) FOnChange(this);
}

} // namespace vcl
