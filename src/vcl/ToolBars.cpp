// SPDX-License-Identifier: MIT
#include "vcl/ToolBars.h"

#include <algorithm>

#include "vcl/ActnList.h"
#include "vcl/ImgList.h"
#include "vcl/Menus.h"
#include "vcl/native/NativeToolBars.h"

namespace vcl {

// Lays out tool buttons and other controls in rows on a tool bar, and keeps each button's native
// window in step with its own state and the bar's settings. A button's setters store a value, then
// call Apply, which pushes the whole button state to its native peer when one exists, or Relayout,
// which asks its bar to realign. The bar's setters go through Changed, which repaints, realigns
// and reapplies every button. AlignControls places controls in the order OrderedControls gives, by
// Top then Left, wrapping rows in Arrange. Grouped check buttons next to each other act as one set
// through Group.
const TTypeInfo ToolButtonStyleTypeInfo{
    "TToolButtonStyle", {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"}};
const TTypeInfo EdgeBordersTypeInfo{"TEdgeBorders", {"ebLeft", "ebTop", "ebRight", "ebBottom"}};
const TTypeInfo EdgeStyleTypeInfo{"TEdgeStyle", {"esNone", "esRaised", "esLowered"}};

// ---------------------------------------------------------------------------------------------------
// TToolButton

const TClassInfo& TToolButton::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using B = TToolButton;
        TClassInfo I{"TToolButton",
                     &TStandardControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TToolButton(Owner); },
                     {},
                     {}};
        I.Properties = StandardControlProperties(clBtnFace, true, false);
        AppendProperties(
            I.Properties,
            {
                ComponentProp("Action", &B::Action, &B::SetAction),
                OrdProp("AllowAllUp", TPropKind::Boolean, &B::AllowAllUp, &B::SetAllowAllUp, 0),
                OrdProp("AutoSize", TPropKind::Boolean, &TControl::AutoSize, &TControl::SetAutoSize, 0),
                StringProp("Caption", &B::Caption, &B::SetCaption),
                ComponentProp("DropdownMenu", &B::DropdownMenu, &B::SetDropdownMenu),
                OrdProp("Grouped", TPropKind::Boolean, &B::Grouped, &B::SetGrouped, 0),
                OrdProp("ImageIndex", TPropKind::Integer, &B::ImageIndex, &B::SetImageIndex, -1),
                OrdProp("Indeterminate", TPropKind::Boolean, &B::Indeterminate, &B::SetIndeterminate, 0),
                OrdProp("Marked", TPropKind::Boolean, &B::Marked, &B::SetMarked, 0),
                OrdProp("ShowCaption", TPropKind::Boolean, &B::ShowCaption, &B::SetShowCaption, 1),
                OrdProp("Style", TPropKind::Enumeration, &B::Style, &B::SetStyle, tbsButton,
                        &ToolButtonStyleTypeInfo),
                // After Style and Grouped, which decide whether the button can stay down.
                OrdProp("Down", TPropKind::Boolean, &B::Down, &B::SetDown, 0),
                OrdProp("Wrap", TPropKind::Boolean, &B::Wrap, &B::SetWrap, 0),
            });
        return I;
    }();
    return Info;
}

// The starting size matches the bar's default ButtonWidth and ButtonHeight (23 and 22).
TToolButton::TToolButton(TComponent* AOwner) : TStandardControl(AOwner) { SetBounds(0, 0, 23, 22); }

TToolButton::~TToolButton() = default;

// nullptr when the button has no parent or its parent is not a tool bar; Relayout and Group then
// do nothing.
TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

void TToolButton::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    Apply();
}

void TToolButton::SetStyle(TToolButtonStyle Value) {
    // An ordinal outside the style names is ignored, leaving the style as it was.
    if (Value == FStyle || !InRange(Value, ToolButtonStyleTypeInfo)) return;
    const bool WasSpacer = IsSpacer();
    FStyle = Value;
    if (Value != tbsCheck && !Reading()) FDown = false;
    // A separator is as wide as the classic one unless given a width of its own.
    if (IsSpacer() && !Reading()) SetWidth(8);
    // A spacer's window differs from a button's: an existing one is made anew.
    if (WasSpacer != IsSpacer() && HandleAllocated()) {
        DestroyWnd();
        HandleNeeded();
    }
    Apply();
    Relayout();
}

void TToolButton::SetImageIndex(int Value) {
    // -1 means no image; anything lower is ignored.
    if (Value == FImageIndex || Value < -1) return;
    FImageIndex = Value;
    Apply();
}

void TToolButton::SetDown(bool Value) {
    if (Value == FDown) return;
    // Outside reading only a check button can be down. While reading, Down is taken whatever the
    // style, and Loaded clears it again for a button that is not a check button.
    if (FStyle != tbsCheck && !Reading()) return;
    FDown = Value;
    // Pressing one button releases every other down button of its group; nothing is released while
    // reading, since the buttons are not all read yet.
    if (Value && !Reading())
        for (TToolButton* Other : Group())
            if (Other != this && Other->FDown) {
                Other->FDown = false;
                Other->Apply();
            }
    Apply();
}

void TToolButton::SetWrap(bool Value) {
    if (Value == FWrap) return;
    FWrap = Value;
    Relayout();
}

void TToolButton::SetShowCaption(bool Value) {
    if (Value == FShowCaption) return;
    FShowCaption = Value;
    Apply();
}

void TToolButton::SetDropdownMenu(TPopupMenu* Value) {
    if (Value == FDropdownMenu) return;
    TPopupMenu* Old = FDropdownMenu;
    FDropdownMenu = Value;
    ReferenceChanged(Old, Value);
}

void TToolButton::SetAction(TAction* Value) {
    if (Value == FAction) return;
    TAction* Old = FAction;
    FAction = Value;
    LinkActionClient(*this, *this, Old, Value);
}

void TToolButton::ActionChanged(const TAction& Action) {
    SetCaption(Action.Caption());
    SetEnabled(Action.Enabled());
    SetHint(Action.Hint());
    SetVisible(Action.Visible());
    // While loading, an image index of the button's own stays (the classic link's default check).
    if (!Reading() || FImageIndex == -1) SetImageIndex(Action.ImageIndex());
    // Only a check button follows the action's Checked state, through SetDown and its group rule.
    if (FStyle == tbsCheck) SetDown(Action.Checked());
}

std::vector<TToolButton*> TToolButton::Group() const {
    std::vector<TToolButton*> Run;
    const TToolBar* Bar = ToolBar();
    // Empty unless the button is a grouped check button on a tool bar.
    if (!Bar || FStyle != tbsCheck || !FGrouped) return Run;
    bool Mine = false;
    // Collects the run of adjacent grouped check buttons in visual order; a control of any other
    // kind ends the run. Example: A, B grouped, a separator, then C, D grouped: for D, the run [A,
    // B] is cleared at the separator, and C, D are kept.
    for (TControl* C : Bar->OrderedControls()) {
        auto* Button = dynamic_cast<TToolButton*>(C);
        if (Button && Button->FStyle == tbsCheck && Button->FGrouped) {
            Run.push_back(Button);
            Mine = Mine || Button == this;
        } else if (Mine) {
            break;
        } else {
            Run.clear();
        }
    }
    // A run that ended without reaching this button is not its group.
    if (!Mine) Run.clear();
    return Run;
}

void TToolButton::Click() {
    // Separators and dividers ignore clicks entirely, with no OnClick and no action.
    if (IsSpacer()) return;
    if (FStyle == tbsCheck) {
        // Press toggles a check button, except that the last down button of a group without
        // AllowAllUp stays down; Apply then redraws it, since the native button may already show
        // itself released.
        if (!FDown)
            SetDown(true);
        else if (!FGrouped || FAllowAllUp)
            SetDown(false);
        else
            Apply(); // the last down button of a group stays down
    }
    // An OnClick handler takes precedence; with none, the action runs and the base Click is
    // skipped.
    if (!OnClick() && FAction) {
        FAction->Execute();
        return;
    }
    TStandardControl::Click();
}

void TToolButton::Loaded() {
    TStandardControl::Loaded();
    // Down read from the form is kept only for a check button, once Style is final.
    if (FStyle != tbsCheck) FDown = false;
    Apply();
}

void TToolButton::SetParent(TWinControl* Value) {
    TWinControl* Old = Parent();
    TStandardControl::SetParent(Value);
    // The bar the button left reflows without it; the new bar is realigned through Relayout.
    if (Old && Old != Value) Old->Realign();
    Relayout();
}

void TToolButton::Relayout() {
    if (TToolBar* Bar = ToolBar()) Bar->Realign();
}

std::unique_ptr<TWindowPeer> TToolButton::CreatePeer() { return native::CreateToolButtonPeer(*this); }

void TToolButton::CreateWnd() {
    TStandardControl::CreateWnd();
    Apply();
}

void TToolButton::Apply() {
    // Without a peer this does nothing; CreateWnd applies the state once the window exists.
    if (TWindowPeer* P = Peer()) native::ApplyToolButton(*P, *this);
}

// ---------------------------------------------------------------------------------------------------
// TToolBar

const TClassInfo& TToolBar::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using T = TToolBar;
        TClassInfo I{"TToolBar",
                     &TStandardControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TToolBar(Owner); },
                     {},
                     {}};
        I.Properties = StandardControlProperties(clBtnFace, true, false);
        // A tool bar sits at the top unless told otherwise.
        for (TPropInfo& P : I.Properties)
            if (P.Name == "Align") P.Default = alTop;
        AppendProperties(
            I.Properties,
            {
                OrdProp("AutoSize", TPropKind::Boolean, &TControl::AutoSize, &TControl::SetAutoSize, 0),
                OrdProp("ButtonHeight", TPropKind::Integer, &T::ButtonHeight, &T::SetButtonHeight, 22),
                OrdProp("ButtonWidth", TPropKind::Integer, &T::ButtonWidth, &T::SetButtonWidth, 23),
                StringProp("Caption", &T::Caption, &T::SetCaption),
                ComponentProp("DisabledImages", &T::DisabledImages, &T::SetDisabledImages),
                OrdProp("EdgeBorders", TPropKind::Set, &T::EdgeBorders, &T::SetEdgeBorders, ebTop,
                        &EdgeBordersTypeInfo),
                OrdProp("EdgeInner", TPropKind::Enumeration, &T::EdgeInner, &T::SetEdgeInner, esRaised,
                        &EdgeStyleTypeInfo),
                OrdProp("EdgeOuter", TPropKind::Enumeration, &T::EdgeOuter, &T::SetEdgeOuter, esLowered,
                        &EdgeStyleTypeInfo),
                OrdProp("Flat", TPropKind::Boolean, &T::Flat, &T::SetFlat, 1),
                ComponentProp("HotImages", &T::HotImages, &T::SetHotImages),
                ComponentProp("Images", &T::Images, &T::SetImages),
                OrdProp("Indent", TPropKind::Integer, &T::Indent, &T::SetIndent, 0),
                OrdProp("List", TPropKind::Boolean, &T::List, &T::SetList, 0),
                OrdProp("ShowCaptions", TPropKind::Boolean, &T::ShowCaptions, &T::SetShowCaptions, 0),
                OrdProp("Transparent", TPropKind::Boolean, &T::Transparent, &T::SetTransparent, 0),
                OrdProp("Wrapable", TPropKind::Boolean, &T::Wrapable, &T::SetWrapable, 1),
            });
        return I;
    }();
    return Info;
}

TToolBar::TToolBar(TComponent* AOwner) : TStandardControl(AOwner) {
    // Lets controls be placed inside the bar, at design time and from a form description.
    FControlStyle |= csAcceptsControls;
    SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
}

void TToolBar::SetButtonWidth(int Value) {
    // Sizes outside 1 to 1024 are ignored, keeping the last accepted value.
    if (Value == FButtonWidth || Value < 1 || Value > 1024) return;
    FButtonWidth = Value;
    Changed();
}

void TToolBar::SetButtonHeight(int Value) {
    if (Value == FButtonHeight || Value < 1 || Value > 1024) return;
    FButtonHeight = Value;
    Changed();
}

void TToolBar::SetIndent(int Value) {
    if (Value == FIndent || Value < 0 || Value > 32767) return;
    FIndent = Value;
    Changed();
}

void TToolBar::SetEdgeBorders(TEdgeBorders Value) {
    // Any bit beyond the four edges makes the value larger than their union, and it is ignored.
    if (Value == FEdgeBorders || Value > (ebLeft | ebTop | ebRight | ebBottom)) return;
    FEdgeBorders = Value;
    Changed();
}

void TToolBar::SetEdgeInner(TEdgeStyle Value) {
    if (Value == FEdgeInner || !InRange(Value, EdgeStyleTypeInfo)) return;
    FEdgeInner = Value;
    Changed();
}

void TToolBar::SetEdgeOuter(TEdgeStyle Value) {
    if (Value == FEdgeOuter || !InRange(Value, EdgeStyleTypeInfo)) return;
    FEdgeOuter = Value;
    Changed();
}

void TToolBar::SetFlat(bool Value) {
    if (Value == FFlat) return;
    FFlat = Value;
    Changed();
}

void TToolBar::SetShowCaptions(bool Value) {
    if (Value == FShowCaptions) return;
    FShowCaptions = Value;
    Changed();
}

void TToolBar::SetList(bool Value) {
    if (Value == FList) return;
    FList = Value;
    Changed();
}

void TToolBar::SetWrapable(bool Value) {
    if (Value == FWrapable) return;
    FWrapable = Value;
    Changed();
}

void TToolBar::SetImages(TImageList* Value) {
    if (Value == FImages) return;
    TImageList* Old = FImages;
    FImages = Value;
    ReferenceChanged(Old, Value);
    // Only the main image list changes button sizes and pictures through Changed; the hot and
    // disabled lists just track the reference.
    Changed();
}

void TToolBar::SetHotImages(TImageList* Value) {
    if (Value == FHotImages) return;
    TImageList* Old = FHotImages;
    FHotImages = Value;
    ReferenceChanged(Old, Value);
}

void TToolBar::SetDisabledImages(TImageList* Value) {
    if (Value == FDisabledImages) return;
    TImageList* Old = FDisabledImages;
    FDisabledImages = Value;
    ReferenceChanged(Old, Value);
}

std::vector<TControl*> TToolBar::OrderedControls() const {
    std::vector<TControl*> List;
    for (int I = 0; I < ControlCount(); ++I) List.push_back(Controls(I));
    // By Top, then Left; controls at the same place keep their ControlCount order, as stable_sort
    // preserves it.
    std::stable_sort(List.begin(), List.end(), [](const TControl* A, const TControl* B) {
        return A->Top() != B->Top() ? A->Top() < B->Top() : A->Left() < B->Left();
    });
    return List;
}

int TToolBar::EdgeWidth(TEdgeBorder Edge) const {
    // Each bordered edge takes one pixel per style that is not esNone: with ebTop, esRaised and
    // esLowered, the top edge is 2 wide.
    if (!(FEdgeBorders & Edge)) return 0;
    return (FEdgeInner != esNone ? 1 : 0) + (FEdgeOuter != esNone ? 1 : 0);
}

void TToolBar::AdjustClientRect(TRect& Rect) const {
    Rect = {Rect.Left + EdgeWidth(ebLeft), Rect.Top + EdgeWidth(ebTop), Rect.Right - EdgeWidth(ebRight),
            Rect.Bottom - EdgeWidth(ebBottom)};
}

// Places controls left to right from Left + Indent, starting a new row after a Wrap button or,
// with Wrapable, when the next control would pass Right. Example: width 100, ButtonWidth 23,
// Indent 0: four buttons fill 0 to 92, and the fifth, ending at 115, starts row two at Y = 22.
// Returns the bottom of the last row.
int TToolBar::Arrange(const TRect& Rect, std::vector<TRect>* Places) const {
    int X = Rect.Left + FIndent, Y = Rect.Top, RowHeight = 0;
    bool BreakAfter = false;
    for (TControl* C : OrderedControls()) {
        const auto* Button = dynamic_cast<const TToolButton*>(C);
        // Real buttons take the bar's button size; separators keep their own width but take the
        // bar's button height.
        const int W = Button && !Button->IsSpacer() ? FButtonWidth : C->Width();
        const int H = Button ? FButtonHeight : C->Height();
        if (C->Visible()) {
            // The X test keeps the first control of a row there even when it is wider than the
            // bar, so wrapping always moves on.
            const bool Crosses = FWrapable && X > Rect.Left + FIndent && X + W > Rect.Right;
            if (BreakAfter || Crosses) {
                X = Rect.Left + FIndent;
                Y += RowHeight;
                RowHeight = 0;
            }
            // Only a visible button's Wrap counts; a hidden one neither breaks a row nor clears
            // the pending break.
            BreakAfter = Button && Button->Wrap();
        }
        // A hidden control keeps its place and takes none.
        if (Places) Places->push_back(C->Visible() ? Bounds(X, Y, W, H) : C->BoundsRect());
        if (!C->Visible()) continue;
        X += W;
        RowHeight = std::max(RowHeight, H);
    }
    return Y + RowHeight;
}

int TToolBar::RowsHeight() const {
    TRect R{0, 0, Width(), Height()};
    AdjustClientRect(R);
    // The bottom edge width is added because Arrange ends at the last row, inside the client area.
    return Arrange(R, nullptr) + EdgeWidth(ebBottom);
}

void TToolBar::AlignControls(TRect& Rect) {
    std::vector<TRect> Places;
    // Places lines up with Ordered by index, as both come from OrderedControls on the same
    // positions before any control is moved.
    Arrange(Rect, &Places);
    const std::vector<TControl*> Ordered = OrderedControls();
    for (size_t I = 0; I < Ordered.size(); ++I)
        Ordered[I]->SetBounds(Places[I].Left, Places[I].Top, Places[I].Width(), Places[I].Height());
}

void TToolBar::Changed() {
    // Button peers are reapplied because how a button shows depends on bar settings such as size,
    // images and captions.
    Invalidate();
    Realign();
    for (int I = 0; I < ControlCount(); ++I)
        if (auto* Button = dynamic_cast<TToolButton*>(Controls(I)))
            if (TWindowPeer* P = Button->Peer()) native::ApplyToolButton(*P, *Button);
}

std::unique_ptr<TWindowPeer> TToolBar::CreatePeer() { return native::CreateToolBarPeer(*this); }

} // namespace vcl
