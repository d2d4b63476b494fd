// SPDX-License-Identifier: MIT
#include "vcl/StdCtrls.h"

#include "vcl/ActnList.h"
#include "vcl/Forms.h"
#include "vcl/native/NativeStdCtrls.h"

namespace vcl {

// The names are listed in enumerator order, so a value's number indexes its name; the setters
// reject anything past the last one.
const TTypeInfo AlignmentTypeInfo{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
const TTypeInfo TextLayoutTypeInfo{"TTextLayout", {"tlTop", "tlCenter", "tlBottom"}};

// Each '&' that has a character after it is dropped and that character kept: "&File" gives "File",
// "A&&B" gives "A&B", and a final lone '&' stays, so "Save&" is unchanged.
std::string StripHotkey(const std::string& Caption) {
    std::string Text;
    for (size_t I = 0; I < Caption.size(); ++I) {
        if (Caption[I] == '&' && I + 1 < Caption.size()) ++I; // "&x" shows x, "&&" shows "&"
        Text += Caption[I];
    }
    return Text;
}

// Returns the index, in the text StripHotkey produces, of the first character marked by a single
// '&', or -1. In "A&&B&C" the "&&" counts as one shown character, so 'C' is found at 3, matching
// "A&BC".
int HotkeyPosition(const std::string& Caption) {
    size_t Shown = 0;
    for (size_t I = 0; I < Caption.size(); ++I, ++Shown) {
        if (Caption[I] != '&' || I + 1 >= Caption.size()) continue;
        ++I;
        if (Caption[I] != '&') return int(Shown);
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------------
// TLabel

const TClassInfo& TLabel::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using L = TLabel;
        // The creation function is how a form description makes a TLabel; AutoSize is published as
        // 1 because the constructor turns it on.
        TClassInfo I{"TLabel",
                     &TWinControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TLabel(Owner); },
                     {},
                     {}};
        I.Properties = {
            PublishedAlign(),
            OrdProp("Alignment", TPropKind::Enumeration, &L::Alignment, &L::SetAlignment, taLeftJustify,
                    &AlignmentTypeInfo),
            PublishedAnchors(),
            OrdProp("AutoSize", TPropKind::Boolean, &L::AutoSize, &L::SetAutoSize, 1),
            StringProp("Caption", &L::Caption, &L::SetCaption),
            PublishedColor(clBtnFace),
            PublishedConstraints(),
            PublishedEnabled(),
            ComponentProp("FocusControl", &L::FocusControl, &L::SetFocusControl),
            PublishedFont(),
            PublishedHint(),
            OrdProp("Layout", TPropKind::Enumeration, &L::Layout, &L::SetLayout, tlTop, &TextLayoutTypeInfo),
            PublishedParentColor(true),
            PublishedParentFont(),
            PublishedParentShowHint(),
            OrdProp("ShowAccelChar", TPropKind::Boolean, &L::ShowAccelChar, &L::SetShowAccelChar, 1),
            PublishedShowHint(),
            OrdProp("Transparent", TPropKind::Boolean, &L::Transparent, &L::SetTransparent, 0),
            PublishedVisible(),
            OrdProp("WordWrap", TPropKind::Boolean, &L::WordWrap, &L::SetWordWrap, 0),
        };
        return I;
    }();
    return Info;
}

TLabel::TLabel(TComponent* AOwner) : TWinControl(AOwner) {
    // A label never takes the mouse or the focus; it is text on its parent.
    FControlStyle &= ~(csCaptureMouse | csClickEvents);
    SetAutoSize(true);
}

void TLabel::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    // The peer gets the new text first, then AdjustBounds measures it. Alignment, Layout and
    // Transparent skip AdjustBounds because CanAutoSize reads only the caption, ShowAccelChar,
    // WordWrap and the font.
    ApplyToPeer();
    AdjustBounds();
}

void TLabel::SetWordWrap(bool Value) {
    if (Value == FWordWrap) return;
    FWordWrap = Value;
    ApplyToPeer();
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment Value) {
    // Values above taCenter are ignored, so a number from outside the enumeration leaves the
    // alignment unchanged.
    if (Value == FAlignment || Value > taCenter) return;
    FAlignment = Value;
    ApplyToPeer();
}

void TLabel::SetLayout(TTextLayout Value) {
    if (Value == FLayout || Value > tlBottom) return;
    FLayout = Value;
    ApplyToPeer();
}

void TLabel::SetTransparent(bool Value) {
    if (Value == FTransparent) return;
    FTransparent = Value;
    ApplyToPeer();
}

void TLabel::SetShowAccelChar(bool Value) {
    if (Value == FShowAccelChar) return;
    FShowAccelChar = Value;
    ApplyToPeer();
    AdjustBounds();
}

void TLabel::SetFocusControl(TWinControl* Value) {
    if (Value == FFocusControl) return;
    TWinControl* Old = FFocusControl;
    FFocusControl = Value;
    ReferenceChanged(Old, Value);
}

char TLabel::Accelerator() const {
    // Examples: "&file" gives 'F', with lower case raised; "Save &1" gives '1'; "&-", a caption
    // without a marked character, or ShowAccelChar off gives 0.
    if (!FShowAccelChar) return 0;
    const int Position = HotkeyPosition(FCaption);
    if (Position < 0) return 0;
    // Position counts shown characters the same way StripHotkey drops markers, so it indexes the
    // stripped text within range.
    const char C = StripHotkey(FCaption)[size_t(Position)];
    if (C >= 'a' && C <= 'z') return char(C - 'a' + 'A');
    return (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') ? C : 0;
}

void TLabel::FontChanged() {
    TWinControl::FontChanged();
    // A new font changes the measured text, so the size is worked out again.
    AdjustBounds();
}

void TLabel::ColorChanged() {
    TWinControl::ColorChanged();
    ApplyToPeer();
}

void TLabel::Loaded() {
    TWinControl::Loaded();
    // Once every property has been read, the size is worked out from the final caption, font and
    // wrapping together.
    AdjustBounds();
}

bool TLabel::CanAutoSize(int& NewWidth, int& NewHeight) {
    // An empty caption measures as one blank, so an empty label keeps a line's height.
    const std::string Shown = FShowAccelChar ? StripHotkey(FCaption) : FCaption;
    const std::string Text = Shown.empty() ? std::string(" ") : Shown;
    // With WordWrap, the width asked for is passed as the wrapping width and kept, and only the
    // height follows the text; without it, both come from the one-line extent.
    const auto Extent = native::TextExtent(ControlFont(*this), Text, FWordWrap ? NewWidth : 0);
    if (!Extent) return false; // no windowing system to measure with: keep the size asked for
    if (!FWordWrap) NewWidth = Extent->X;
    NewHeight = Extent->Y;
    return true;
}

std::unique_ptr<TWindowPeer> TLabel::CreatePeer() { return native::CreateLabelPeer(*this); }

void TLabel::CreateWnd() {
    TWinControl::CreateWnd();
    // The window exists only from this point, so this pushes the state that the setters stored
    // while there was no peer; ApplyToPeer does nothing until then.
    ApplyToPeer();
}

void TLabel::ApplyToPeer() {
    if (TWindowPeer* P = Peer()) native::ApplyLabel(*P, *this);
}

// ---------------------------------------------------------------------------------------------------
// TButton

const TClassInfo& TButton::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using B = TButton;
        TClassInfo I{"TButton",
                     &TWinControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TButton(Owner); },
                     {},
                     {}};
        I.Properties = {
            ComponentProp("Action", &B::Action, &B::SetAction),
            PublishedAlign(),
            PublishedAnchors(),
            OrdProp("Cancel", TPropKind::Boolean, &B::Cancel, &B::SetCancel, 0),
            StringProp("Caption", &B::Caption, &B::SetCaption),
            PublishedConstraints(),
            OrdProp("Default", TPropKind::Boolean, &B::Default, &B::SetDefault, 0),
            PublishedEnabled(),
            PublishedFont(),
            PublishedHint(),
            OrdProp("ModalResult", TPropKind::Integer, &B::ModalResult, &B::SetModalResult, 0),
            PublishedParentFont(),
            PublishedParentShowHint(),
            PublishedShowHint(),
            OrdProp("TabOrder", TPropKind::Integer, &B::TabOrder, &B::SetTabOrder, -1),
            PublishedTabStop(true),
            OrdProp("Visible", TPropKind::Boolean, &B::Visible, &B::SetVisible, 1),
            EventProp("OnClick", &B::SetOnClick, TEventSignature::Notify),
        };
        // The input events follow OnClick, in the same order StandardControlProperties uses.
        for (TPropInfo& Event : PublishedInputEvents()) I.Properties.push_back(std::move(Event));
        return I;
    }();
    return Info;
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    // A new button is 75 by 25 at the parent's origin.
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

void TButton::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    if (TWindowPeer* P = Peer()) P->SetCaption(Value);
}

void TButton::SetDefault(bool Value) {
    if (Value == FDefault) return;
    FDefault = Value;
    if (TWindowPeer* P = Peer()) native::ApplyButtonDefault(*P, Value);
}

void TButton::SetModalResult(int Value) {
    // Negative results are ignored. Nothing reaches the peer, since the value is used only when
    // the button is clicked.
    if (Value == FModalResult || Value < 0) return;
    FModalResult = Value;
}

void TButton::SetAction(TAction* Value) {
    if (Value == FAction) return;
    TAction* Old = FAction;
    FAction = Value;
    LinkActionClient(*this, *this, Old, Value);
}

void TButton::ActionChanged(const TAction& Action) {
    SetCaption(Action.Caption());
    SetEnabled(Action.Enabled());
    SetHint(Action.Hint());
    SetVisible(Action.Visible());
}

void TButton::Click() {
    // The form's modal result is set before any handler runs, and an OnClick handler takes
    // precedence: the action executes only when OnClick is empty. Example: with ModalResult 1, no
    // OnClick and an action set, the form gets 1, then the action runs.
    if (FModalResult != mrNone)
        if (TForm* Form = GetParentForm(*this)) Form->SetModalResult(FModalResult);
    if (!FOnClick && FAction) {
        FAction->Execute();
        return;
    }
    CallHandler(FOnClick, this);
}

std::unique_ptr<TWindowPeer> TButton::CreatePeer() { return native::CreateButtonPeer(*this); }

void TButton::CreateWnd() {
    TWinControl::CreateWnd();
    // Caption and Default values set before the window existed were only stored; they reach the
    // new peer here.
    if (TWindowPeer* P = Peer()) {
        P->SetCaption(FCaption);
        native::ApplyButtonDefault(*P, FDefault);
    }
}

} // namespace vcl
