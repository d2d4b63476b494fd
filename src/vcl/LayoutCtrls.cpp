// SPDX-License-Identifier: MIT
#include "vcl/LayoutCtrls.h"

#include <algorithm>

#include "vcl/native/NativeLayoutCtrls.h"

namespace vcl {

// Bevel names in enum order; SetBevel ignores values outside them.
const TTypeInfo StatusPanelBevelTypeInfo{"TStatusPanelBevel", {"pbNone", "pbLowered", "pbRaised"}};

// ---------------------------------------------------------------------------------------------------
// TStatusBar

const TClassInfo& TStatusPanel::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using P = TStatusPanel;
        // No factory of its own: panels are created only by the collection, through the factory
        // given in the TStatusPanels constructor.
        TClassInfo I{"TStatusPanel", &TCollectionItem::StaticClassInfo(), nullptr, {}, {}};
        I.Properties = {
            OrdProp("Alignment", TPropKind::Enumeration, &P::Alignment, &P::SetAlignment, taLeftJustify,
                    &AlignmentTypeInfo),
            OrdProp("Bevel", TPropKind::Enumeration, &P::Bevel, &P::SetBevel, pbLowered,
                    &StatusPanelBevelTypeInfo),
            StringProp("Text", &P::Text, &P::SetText),
            OrdProp("Width", TPropKind::Integer, &P::Width, &P::SetWidth, std::nullopt),
        };
        return I;
    }();
    return Info;
}

void TStatusPanel::SetText(const std::string& Value) {
    if (Value == FText) return;
    FText = Value;
    Changed(false);
}

void TStatusPanel::SetWidth(int Value) {
    // Negative widths are ignored. Width passes true to Changed, while Text, Alignment and Bevel
    // pass false.
    if (Value == FWidth || Value < 0) return;
    FWidth = Value;
    Changed(true);
}

void TStatusPanel::SetAlignment(TAlignment Value) {
    // Only values up to taCenter are accepted.
    if (Value == FAlignment || Value > taCenter) return;
    FAlignment = Value;
    Changed(false);
}

void TStatusPanel::SetBevel(TStatusPanelBevel Value) {
    if (Value == FBevel || !InRange(Value, StatusPanelBevelTypeInfo)) return;
    FBevel = Value;
    Changed(false);
}

const TClassInfo& TStatusPanels::StaticClassInfo() {
    static const TClassInfo Info{"TStatusPanels", &TCollection::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

// The collection gets a factory that creates TStatusPanel items and the panel class record; FOwner
// is the bar that Update reports to.
TStatusPanels::TStatusPanels(TStatusBar* AOwner)
    : TCollection([](TCollection* C) { return std::make_unique<TStatusPanel>(C); },
                  TStatusPanel::StaticClassInfo()),
      FOwner(AOwner) {}

TPersistent* TStatusPanels::GetOwner() const { return FOwner; }

// Any panel change, whatever the item, ends in PanelsChanged on the bar.
void TStatusPanels::Update(TCollectionItem*) { FOwner->PanelsChanged(); }

const TClassInfo& TStatusBar::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using S = TStatusBar;
        TClassInfo I{"TStatusBar",
                     &TStandardControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TStatusBar(Owner); },
                     {},
                     {}};
        // The default recorded for Align becomes alBottom, matching what the constructor sets.
        I.Properties = StandardControlProperties(clBtnFace, false, false);
        // A status bar sits at the bottom unless told otherwise.
        for (TPropInfo& P : I.Properties)
            if (P.Name == "Align") P.Default = alBottom;
        // The bar's own properties are appended after the standard ones, in this order.
        for (TPropInfo P : {
                 ObjectProp("Panels", &S::PanelsObject),
                 OrdProp("SimplePanel", TPropKind::Boolean, &S::SimplePanel, &S::SetSimplePanel, 0),
                 StringProp("SimpleText", &S::SimpleText, &S::SetSimpleText),
             })
            I.Properties.push_back(std::move(P));
        return I;
    }();
    return Info;
}

TStatusBar::TStatusBar(TComponent* AOwner)
    : TStandardControl(AOwner), FPanels(std::make_unique<TStatusPanels>(this)) {
    SetBounds(0, 0, 185, 19);
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::SetSimplePanel(bool Value) {
    if (Value == FSimplePanel) return;
    FSimplePanel = Value;
    Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& Value) {
    if (Value == FSimpleText) return;
    FSimpleText = Value;
    Invalidate();
}

// Panels are laid left to right with a 2-pixel gap between them; each is as wide as its Width
// except the last, which reaches the bar's right edge and never has negative width. Widths 50, 80,
// 30 on a 300-wide bar give 0..50, 52..132 and 134..300.
std::vector<TRect> TStatusBar::PanelRects() const {
    std::vector<TRect> Rects;
    int Left = 0;
    for (int I = 0; I < FPanels->Count(); ++I) {
        const bool Last = I + 1 == FPanels->Count();
        const int Right = Last ? std::max(Left, Width()) : Left + FPanels->Items(I)->Width();
        Rects.push_back({Left, 0, Right, Height()});
        Left = Right + 2;
    }
    return Rects;
}

void TStatusBar::PanelsChanged() {
    // Panels changing while the bar is being destroyed cause no repaint.
    if (ComponentState() & csDestroying) return;
    Invalidate();
}

std::unique_ptr<TWindowPeer> TStatusBar::CreatePeer() { return native::CreateStatusBarPeer(*this); }

// ---------------------------------------------------------------------------------------------------
// TSplitter

const TClassInfo& TSplitter::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using S = TSplitter;
        TClassInfo I{"TSplitter",
                     &TWinControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TSplitter(Owner); },
                     {},
                     {}};
        // Align is published with alLeft as its default, matching the constructor.
        TPropInfo Align = PublishedAlign();
        Align.Default = alLeft;
        I.Properties = {
            std::move(Align),
            OrdProp("Beveled", TPropKind::Boolean, &S::Beveled, &S::SetBeveled, 0),
            PublishedColor(clBtnFace),
            OrdProp("MinSize", TPropKind::Integer, &S::MinSize, &S::SetMinSize, 30),
            PublishedParentColor(true),
            PublishedVisible(),
            EventProp("OnMoved", &S::SetOnMoved, TEventSignature::Notify),
        };
        return I;
    }();
    return Info;
}

TSplitter::TSplitter(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
}

void TSplitter::SetMinSize(int Value) {
    // Values below 1 are ignored; the resized control is not adjusted to a new MinSize here.
    if (Value == FMinSize || Value < 1) return;
    FMinSize = Value;
}

namespace {
// Left and right alignment make a splitter that moves along X and resizes widths.
bool Horizontal(TAlign A) { return A == alLeft || A == alRight; }
} // namespace

// Returns the first visible sibling, in Controls order, with the same alignment whose edge meets
// the splitter; null without a parent or for alNone and alClient. Example: a left splitter at Left
// 120 matches a left-aligned control at Left 0, Width 120.
TControl* TSplitter::ResizedControl() const {
    TWinControl* P = Parent();
    if (!P || Align() == alNone || Align() == alClient) return nullptr;
    // The control of the same alignment whose edge touches the splitter's near side.
    for (int I = 0; I < P->ControlCount(); ++I) {
        TControl* C = P->Controls(I);
        if (C == this || C->Align() != Align() || !C->Visible()) continue;
        const bool Touches = Align() == alLeft    ? C->Left() + C->Width() == Left()
                             : Align() == alRight ? C->Left() == Left() + Width()
                             : Align() == alTop   ? C->Top() + C->Height() == Top()
                                                  : C->Top() == Top() + Height();
        if (Touches) return C;
    }
    return nullptr;
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TWinControl::MouseDown(Button, Shift, X, Y);
    TControl* Target = ResizedControl();
    // A drag starts only with the left button and a control to resize.
    if (Button != mbLeft || !Target) return;
    FDragging = true;
    // The start is kept in parent coordinates, the splitter's Left plus the X inside it, so it
    // stays valid while the splitter moves.
    FStart = Horizontal(Align()) ? Left() + X : Top() + Y;
    FStartSize = Horizontal(Align()) ? Target->Width() : Target->Height();
}

void TSplitter::MouseMove(TShiftState Shift, int X, int Y) {
    TWinControl::MouseMove(Shift, X, Y);
    // The target is found again on each move, so if nothing touches the splitter any more the move
    // is ignored.
    TControl* Target = FDragging ? ResizedControl() : nullptr;
    if (!Target) return;
    const int Position = Horizontal(Align()) ? Left() + X : Top() + Y;
    // For left and top splitters moving right or down grows the target; for right and bottom ones
    // moving left or up does.
    const int Delta = (Align() == alLeft || Align() == alTop) ? Position - FStart : FStart - Position;
    // What the other aligned controls and the client area need stays at least MinSize.
    const int Room = Horizontal(Align()) ? Parent()->Width() : Parent()->Height();
    const int Others = (Horizontal(Align()) ? Width() : Height()) + FMinSize;
    // The size is at least MinSize and at most the parent's extent less the splitter and MinSize.
    // With a parent 400 wide, a splitter 3 wide and MinSize 30, the bound is 367, so a drag to 500
    // gives 367.
    const int Size = std::clamp(FStartSize + Delta, FMinSize, std::max(FMinSize, Room - Others));
    if (Horizontal(Align()))
        Target->SetWidth(Size);
    else
        Target->SetHeight(Size);
    // The start moves by the size actually applied, so drag beyond a clamp is not counted. A left
    // splitter going from 100 to 130 moves FStart by 30.
    FStart += (Size - FStartSize) * ((Align() == alLeft || Align() == alTop) ? 1 : -1);
    FStartSize = Size;
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TWinControl::MouseUp(Button, Shift, X, Y);
    // OnMoved fires once per drag, when the left button that started it is released.
    if (!FDragging || Button != mbLeft) return;
    FDragging = false;
    CallHandler(FOnMoved, this);
}

std::unique_ptr<TWindowPeer> TSplitter::CreatePeer() { return native::CreateSplitterPeer(*this); }

// ---------------------------------------------------------------------------------------------------
// TScrollBox

const TClassInfo& TScrollBox::StaticClassInfo() {
    static const TClassInfo Info = [] {
        TClassInfo I{"TScrollBox",
                     &TStandardControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TScrollBox(Owner); },
                     {},
                     {}};
        // The scroll box publishes its border with bsSingle as the default.
        I.Properties = ScrollBoxProperties(bsSingle);
        return I;
    }();
    return Info;
}

// Standard properties, then AutoScroll (default true) and BorderStyle with the caller's default,
// so another class can share this list with a default of its own.
std::vector<TPropInfo> ScrollBoxProperties(TBorderStyle DefaultBorderStyle) {
    using S = TScrollBox;
    std::vector<TPropInfo> Properties = StandardControlProperties(clBtnFace, true, false);
    Properties.push_back(OrdProp("AutoScroll", TPropKind::Boolean, &S::AutoScroll, &S::SetAutoScroll, 1));
    Properties.push_back(OrdProp("BorderStyle", TPropKind::Enumeration, &S::BorderStyle, &S::SetBorderStyle,
                                 DefaultBorderStyle, &BorderStyleTypeInfo));
    return Properties;
}

TScrollBox::TScrollBox(TComponent* AOwner) : TStandardControl(AOwner) {
    // Lets other controls be placed inside the scroll box.
    FControlStyle |= csAcceptsControls;
    SetBounds(0, 0, 185, 41);
}

// The value is only stored here.
void TScrollBox::SetAutoScroll(bool Value) { FAutoScroll = Value; }

void TScrollBox::SetBorderStyle(TBorderStyle Value) {
    // Values past bsSingle are ignored.
    if (Value > bsSingle) return;
    FBorderStyle = Value;
}

// The farthest right and bottom edges of the visible children, measured from 0,0; no visible
// children gives 0,0. A child at 10,20 sized 100 x 50 gives 110,70.
TPoint TScrollBox::ContentSize() const {
    TPoint Size{0, 0};
    for (int I = 0; I < ControlCount(); ++I) {
        const TControl* C = Controls(I);
        if (!C->Visible()) continue;
        Size.X = std::max(Size.X, C->Left() + C->Width());
        Size.Y = std::max(Size.Y, C->Top() + C->Height());
    }
    return Size;
}

std::unique_ptr<TWindowPeer> TScrollBox::CreatePeer() { return native::CreateScrollBoxPeer(*this); }

} // namespace vcl
