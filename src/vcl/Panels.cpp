// SPDX-License-Identifier: MIT
#include "vcl/Panels.h"

#include <algorithm>

#include "vcl/InputCtrls.h"
#include "vcl/native/NativePanels.h"

namespace vcl {

// The setters below pass these name lists to InRange to reject enumeration values outside them.
const TTypeInfo BevelCutTypeInfo{"TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}};
const TTypeInfo BorderStyleTypeInfo{"TBorderStyle", {"bsNone", "bsSingle"}};
const TTypeInfo BevelShapeTypeInfo{
    "TBevelShape",
    {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"}};
const TTypeInfo BevelStyleTypeInfo{"TBevelStyle", {"bsLowered", "bsRaised"}};

// ---------------------------------------------------------------------------------------------------
// TPanel

const TClassInfo& TPanel::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using P = TPanel;
        TClassInfo I{"TPanel",
                     &TStandardControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TPanel(Owner); },
                     {},
                     {}};
        // The panel starts from the shared standard-control properties with clBtnFace as the
        // colour default. The trailing value of each OrdProp below is that property's published
        // default.
        I.Properties = StandardControlProperties(clBtnFace, false, false);
        AppendProperties(
            I.Properties,
            {
                OrdProp("Alignment", TPropKind::Enumeration, &P::Alignment, &P::SetAlignment, taCenter,
                        &AlignmentTypeInfo),
                OrdProp("BevelInner", TPropKind::Enumeration, &P::BevelInner, &P::SetBevelInner, bvNone,
                        &BevelCutTypeInfo),
                OrdProp("BevelOuter", TPropKind::Enumeration, &P::BevelOuter, &P::SetBevelOuter, bvRaised,
                        &BevelCutTypeInfo),
                OrdProp("BevelWidth", TPropKind::Integer, &P::BevelWidth, &P::SetBevelWidth, 1),
                OrdProp("BorderStyle", TPropKind::Enumeration, &P::BorderStyle, &P::SetBorderStyle, bsNone,
                        &BorderStyleTypeInfo),
                OrdProp("BorderWidth", TPropKind::Integer, &P::BorderWidth, &P::SetBorderWidth, 0),
                StringProp("Caption", &P::Caption, &P::SetCaption),
                OrdProp("ParentBackground", TPropKind::Boolean, &P::ParentBackground, &P::SetParentBackground,
                        1),
            });
        return I;
    }();
    return Info;
}

TPanel::TPanel(TComponent* AOwner) : TStandardControl(AOwner) {
    // csAcceptsControls makes the panel a container. SetParentColor(false) keeps its own colour
    // instead of the parent's.
    FControlStyle |= csAcceptsControls;
    SetBounds(0, 0, 185, 41);
    SetParentColor(false);
}

void TPanel::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    Changed();
}

void TPanel::SetAlignment(TAlignment Value) {
    // Values past taCenter are dropped silently. Repeats also return early, which spares a repaint
    // and a realign.
    if (Value == FAlignment || Value > taCenter) return;
    FAlignment = Value;
    Changed();
}

void TPanel::SetBevelOuter(TBevelCut Value) {
    // InRange rejects any value beyond the names in BevelCutTypeInfo; SetBevelInner checks the
    // same way.
    if (Value == FBevelOuter || !InRange(Value, BevelCutTypeInfo)) return;
    FBevelOuter = Value;
    Changed();
}

void TPanel::SetBevelInner(TBevelCut Value) {
    if (Value == FBevelInner || !InRange(Value, BevelCutTypeInfo)) return;
    FBevelInner = Value;
    Changed();
}

void TPanel::SetBevelWidth(int Value) {
    // BevelWidth is kept within 1..255, while BorderWidth below may also be 0.
    if (Value == FBevelWidth || Value < 1 || Value > 255) return;
    FBevelWidth = Value;
    Changed();
}

void TPanel::SetBorderWidth(int Value) {
    if (Value == FBorderWidth || Value < 0 || Value > 255) return;
    FBorderWidth = Value;
    Changed();
}

void TPanel::SetBorderStyle(TBorderStyle Value) {
    if (Value == FBorderStyle || Value > bsSingle) return;
    FBorderStyle = Value;
    Changed();
}

int TPanel::FrameWidth() const {
    // This is the inset on each side. It adds 1 for a single border, BevelWidth for each bevel
    // that is not bvNone, and BorderWidth. Example: bsSingle, BevelOuter raised, BevelInner none,
    // BevelWidth 2, BorderWidth 3 gives 1 + 2 + 3 + 0 = 6.
    return (FBorderStyle == bsSingle ? 1 : 0) + (FBevelOuter != bvNone ? FBevelWidth : 0) + FBorderWidth +
           (FBevelInner != bvNone ? FBevelWidth : 0);
}

void TPanel::AdjustClientRect(TRect& Rect) const {
    const int F = FrameWidth();
    // All four sides shrink by the frame width. With the published defaults (bsNone, outer
    // bvRaised, width 1, border 0) the frame is 1, so 0,0,185,41 becomes 1,1,184,40.
    Rect = {Rect.Left + F, Rect.Top + F, Rect.Right - F, Rect.Bottom - F};
}

void TPanel::Changed() {
    // Every visual change both repaints and realigns, since the frame width moves the client area
    // the children are aligned in.
    Invalidate();
    Realign();
}

std::unique_ptr<TWindowPeer> TPanel::CreatePeer() { return native::CreatePanelPeer(*this); }

// ---------------------------------------------------------------------------------------------------
// TGroupBox

const TClassInfo& TGroupBox::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using G = TGroupBox;
        TClassInfo I{"TGroupBox",
                     &TStandardControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TGroupBox(Owner); },
                     {},
                     {}};
        I.Properties = StandardControlProperties(clBtnFace, true, false);
        AppendProperties(I.Properties, {
                                           StringProp("Caption", &G::Caption, &G::SetCaption),
                                           OrdProp("ParentBackground", TPropKind::Boolean,
                                                   &G::ParentBackground, &G::SetParentBackground, 1),
                                       });
        return I;
    }();
    return Info;
}

TGroupBox::TGroupBox(TComponent* AOwner) : TStandardControl(AOwner) {
    FControlStyle |= csAcceptsControls;
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    // With a peer the caption is pushed at once; otherwise CreateWnd pushes the stored caption
    // once the window exists.
    if (TWindowPeer* P = Peer()) P->SetCaption(Value);
}

void TGroupBox::AdjustClientRect(TRect& Rect) const {
    // Children sit 2 pixels in from each edge and also below the caption, whose height comes from
    // the native layer.
    Rect = {Rect.Left + 2, Rect.Top + native::GroupBoxCaptionHeight(*this) + 2, Rect.Right - 2,
            Rect.Bottom - 2};
}

std::unique_ptr<TWindowPeer> TGroupBox::CreatePeer() { return native::CreateGroupBoxPeer(*this); }

void TGroupBox::CreateWnd() {
    TStandardControl::CreateWnd();
    if (TWindowPeer* P = Peer()) P->SetCaption(FCaption);
}

// ---------------------------------------------------------------------------------------------------
// TRadioGroup

const TClassInfo& TRadioGroup::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using R = TRadioGroup;
        TClassInfo I{"TRadioGroup",
                     &TGroupBox::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TRadioGroup(Owner); },
                     {},
                     {}};
        // Only the three radio-group properties are listed; TGroupBox's class information is given
        // as the base.
        I.Properties = {
            OrdProp("Columns", TPropKind::Integer, &R::Columns, &R::SetColumns, 1),
            OrdProp("ItemIndex", TPropKind::Integer, &R::ItemIndex, &R::SetItemIndex, -1),
            ObjectProp("Items", &R::ItemsObject),
        };
        return I;
    }();
    return Info;
}

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner), FItems(std::make_unique<TStringList>()) {
    FItems->SetOnChange([this](TObject*) {
        // A change to the items resets an ItemIndex past the new end to -1, except while reading,
        // when Items may arrive after ItemIndex; Loaded checks then instead.
        if (!Reading() && FItemIndex >= FItems->Count()) FItemIndex = -1;
        Apply();
    });
}

// Clearing the handler first stops a change during teardown from calling the lambda that captures
// this group.
TRadioGroup::~TRadioGroup() { FItems->SetOnChange(nullptr); }

void TRadioGroup::SetItemIndex(int Value) {
    if (Value == FItemIndex) return;
    FItemIndex = CheckedItemIndex(Value, FItems->Count(), Reading());
    Apply();
}

void TRadioGroup::SetColumns(int Value) {
    // Columns is kept within 1..16; other values are dropped silently.
    if (Value == FColumns || Value < 1 || Value > 16) return;
    FColumns = Value;
    Apply();
}

void TRadioGroup::Loaded() {
    TGroupBox::Loaded();
    // Once loading ends, both ItemIndex and Items are known. Example: ItemIndex 3 with two items
    // becomes -1.
    if (FItemIndex >= FItems->Count()) FItemIndex = -1;
    Apply();
}

void TRadioGroup::ItemChosenByUser(int Index) {
    // Out-of-range indices are ignored. Apply runs only on a real change, but Click runs even when
    // the chosen item is chosen again.
    if (Index < 0 || Index >= FItems->Count()) return;
    if (Index != FItemIndex) {
        FItemIndex = Index;
        Apply();
    }
    Click();
}

std::unique_ptr<TWindowPeer> TRadioGroup::CreatePeer() { return native::CreateRadioGroupPeer(*this); }

void TRadioGroup::CreateWnd() {
    TGroupBox::CreateWnd();
    // The base CreateWnd makes the window; Apply then sends the items, columns and index to it.
    Apply();
}

void TRadioGroup::Apply() {
    // Without a peer nothing is applied; CreateWnd calls Apply again once a window exists.
    if (TWindowPeer* P = Peer()) native::ApplyRadioGroup(*P, *this);
}

// ---------------------------------------------------------------------------------------------------
// TBevel

const TClassInfo& TBevel::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using B = TBevel;
        TClassInfo I{"TBevel",
                     &TWinControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TBevel(Owner); },
                     {},
                     {}};
        I.Properties = {
            PublishedAlign(),
            PublishedAnchors(),
            PublishedConstraints(),
            PublishedHint(),
            PublishedParentShowHint(),
            OrdProp("Shape", TPropKind::Enumeration, &B::Shape, &B::SetShape, bsBox, &BevelShapeTypeInfo),
            PublishedShowHint(),
            OrdProp("Style", TPropKind::Enumeration, &B::Style, &B::SetStyle, bsLowered, &BevelStyleTypeInfo),
            PublishedVisible(),
        };
        return I;
    }();
    return Info;
}

TBevel::TBevel(TComponent* AOwner) : TWinControl(AOwner) {
    // A bevel neither captures the mouse nor raises click events.
    FControlStyle &= ~(csCaptureMouse | csClickEvents);
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape Value) {
    if (Value == FShape || !InRange(Value, BevelShapeTypeInfo)) return;
    FShape = Value;
    // Shape and Style changes only schedule a repaint, with no realign as TPanel's Changed does.
    if (TWindowPeer* P = Peer()) P->ScheduleRepaint();
}

void TBevel::SetStyle(TBevelStyle Value) {
    if (Value == FStyle || !InRange(Value, BevelStyleTypeInfo)) return;
    FStyle = Value;
    if (TWindowPeer* P = Peer()) P->ScheduleRepaint();
}

std::unique_ptr<TWindowPeer> TBevel::CreatePeer() { return native::CreateBevelPeer(*this); }

} // namespace vcl
