// SPDX-License-Identifier: MIT
#include "vcl/StdCtrls.h"

#include "vcl/Forms.h"
#include "vcl/native/NativeStdCtrls.h"

namespace vcl {

// ---------------------------------------------------------------------------------------------------
// TLabel

const TClassInfo& TLabel::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using L = TLabel;
        TClassInfo I{"TLabel",
                     &TWinControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TLabel(Owner); },
                     {},
                     {}};
        I.Properties = {
            PublishedAnchors(),
            OrdProp("AutoSize", TPropKind::Boolean, &L::AutoSize, &L::SetAutoSize, 1),
            StringProp("Caption", &L::Caption, &L::SetCaption),
            PublishedHint(),
            PublishedParentShowHint(),
            PublishedShowHint(),
            OrdProp("Visible", TPropKind::Boolean, &L::Visible, &L::SetVisible, 1),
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
    ApplyToPeer();
    AdjustBounds();
}

void TLabel::SetWordWrap(bool Value) {
    if (Value == FWordWrap) return;
    FWordWrap = Value;
    ApplyToPeer();
    AdjustBounds();
}

void TLabel::Loaded() {
    TWinControl::Loaded();
    AdjustBounds();
}

bool TLabel::CanAutoSize(int& NewWidth, int& NewHeight) {
    // An empty caption measures as one blank, so an empty label keeps a line's height.
    const std::string Text = FCaption.empty() ? std::string(" ") : FCaption;
    const auto Extent = native::TextExtent(ControlFont(*this), Text, FWordWrap ? NewWidth : 0);
    if (!Extent) return false; // no windowing system to measure with: keep the size asked for
    if (!FWordWrap) NewWidth = Extent->X;
    NewHeight = Extent->Y;
    return true;
}

std::unique_ptr<TWindowPeer> TLabel::CreatePeer() { return native::CreateLabelPeer(*this); }

void TLabel::CreateWnd() {
    TWinControl::CreateWnd();
    ApplyToPeer();
}

void TLabel::ApplyToPeer() {
    if (TWindowPeer* P = Peer()) native::ApplyLabel(*P, FCaption, FWordWrap);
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
            PublishedAnchors(),
            StringProp("Caption", &B::Caption, &B::SetCaption),
            OrdProp("Enabled", TPropKind::Boolean, &B::Enabled, &B::SetEnabled, 1),
            PublishedHint(),
            PublishedParentShowHint(),
            PublishedShowHint(),
            OrdProp("TabOrder", TPropKind::Integer, &B::TabOrder, &B::SetTabOrder, -1),
            PublishedTabStop(true),
            OrdProp("Visible", TPropKind::Boolean, &B::Visible, &B::SetVisible, 1),
            EventProp("OnClick", &B::SetOnClick, TEventSignature::Notify),
        };
        for (TPropInfo& Event : PublishedInputEvents()) I.Properties.push_back(std::move(Event));
        return I;
    }();
    return Info;
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

void TButton::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    if (TWindowPeer* P = Peer()) P->SetCaption(Value);
}

void TButton::Click() { CallHandler(FOnClick, this); }

std::unique_ptr<TWindowPeer> TButton::CreatePeer() { return native::CreateButtonPeer(*this); }

void TButton::CreateWnd() {
    TWinControl::CreateWnd();
    if (TWindowPeer* P = Peer()) P->SetCaption(FCaption);
}

} // namespace vcl
