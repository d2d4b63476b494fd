// SPDX-License-Identifier: MIT
#include "vcl/Buttons.h"

#include <span>

#include "vcl/ActnList.h"
#include "vcl/Forms.h"
#include "vcl/GraphicData.h"
#include "vcl/native/NativeButtons.h"

namespace vcl {

// Names in declaration order, so a layout's numeric value indexes its name here; SetLayout on both
// buttons rejects values outside this list through InRange.
const TTypeInfo ButtonLayoutTypeInfo{"TButtonLayout",
                                     {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}};
// Order must match TBitBtnKind exactly: SetKind checks a value against this list and then indexes
// KindDefaults by the same number.
const TTypeInfo BitBtnKindTypeInfo{"TBitBtnKind",
                                   {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose",
                                    "bkAbort", "bkRetry", "bkIgnore", "bkAll"}};

// ---------------------------------------------------------------------------------------------------
// TGlyph

const TClassInfo& TGlyph::StaticClassInfo() {
    // A function-local static, so the class description is built once on the first call and shared
    // by every later call.
    static const TClassInfo Info = [] {
        TClassInfo I{"TGlyph", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
        I.DefinedProperties.push_back(BinaryProp<TGlyph>(
            "Data", [](const TGlyph& G) { return WriteGraphicData(G.Bitmap()); },
            [](TGlyph& G, const std::vector<uint8_t>& Bytes) {
                // A bitmap of its own first: data that is not one leaves the glyph as it was.
                TBitmap Read;
                ReadGraphicData(Read, std::span<const uint8_t>(Bytes));
                // Reached only if ReadGraphicData returned; the glyph's bitmap then takes the
                // decoded picture and Changed lets the owning button redraw it.
                G.Bitmap().Assign(&Read);
                G.Changed();
            },
            [](const TGlyph& G) { return !G.Bitmap().Empty(); }));
        return I;
    }();
    return Info;
}

// FOnChange is the owning button's Apply, installed by its constructor and cleared by its
// destructor; with no handler set this does nothing.
void TGlyph::Changed() { CallHandler(FOnChange, this); }

// ---------------------------------------------------------------------------------------------------
// TBitBtn

namespace {

// The caption and modal result a kind brings, used by SetKind for every kind except bkCustom.
struct TKindDefaults {
    const char* Caption;
    int ModalResult;
};

// One entry per TBitBtnKind in enum order, eleven in all; bkHelp and bkClose bring mrNone, as
// bkClose acts through Click instead.
const TKindDefaults KindDefaults[] = {
    {"", mrNone},        {"OK", mrOk},          {"Cancel", mrCancel}, {"&Help", mrNone},
    {"&Yes", mrYes},     {"&No", mrNo},         {"&Close", mrNone},   {"Abort", mrAbort},
    {"&Retry", mrRetry}, {"&Ignore", mrIgnore}, {"&All", mrAll},
};

} // namespace

const TClassInfo& TBitBtn::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using B = TBitBtn;
        TClassInfo I{"TBitBtn",
                     &TButton::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TBitBtn(Owner); },
                     {},
                     {}};
        // Each default equals the matching field initializer in the header: bkCustom, blGlyphLeft,
        // -1, 1 and 4.
        I.Properties = {
            ObjectProp("Glyph", &B::GlyphObject),
            OrdProp("Kind", TPropKind::Enumeration, &B::Kind, &B::SetKind, bkCustom, &BitBtnKindTypeInfo),
            OrdProp("Layout", TPropKind::Enumeration, &B::Layout, &B::SetLayout, blGlyphLeft,
                    &ButtonLayoutTypeInfo),
            OrdProp("Margin", TPropKind::Integer, &B::Margin, &B::SetMargin, -1),
            OrdProp("NumGlyphs", TPropKind::Integer, &B::NumGlyphs, &B::SetNumGlyphs, 1),
            OrdProp("Spacing", TPropKind::Integer, &B::Spacing, &B::SetSpacing, 4),
        };
        return I;
    }();
    return Info;
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), FGlyph(std::make_unique<TGlyph>()) {
    // Any later change to the glyph re-applies the button's look to its window.
    FGlyph->SetOnChange([this](TObject*) { Apply(); });
}

// Cleared first so nothing can run Apply on this button once its destruction has begun.
TBitBtn::~TBitBtn() { FGlyph->SetOnChange(nullptr); }

void TBitBtn::SetKind(TBitBtnKind Value) {
    // An unchanged or out-of-range kind leaves every property as it was.
    if (Value == FKind || !InRange(Value, BitBtnKindTypeInfo)) return;
    FKind = Value;
    Apply(); // the kind's stock picture, while the glyph is empty
    if (Value == bkCustom) return;
    // For example bkYes makes the button Default and not Cancel, bkNo the reverse; a kind such as
    // bkHelp clears both.
    SetDefault(Value == bkOK || Value == bkYes);
    SetCancel(Value == bkCancel || Value == bkNo);
    const TKindDefaults& D = KindDefaults[Value];
    // While loading, only an empty caption is replaced, so a caption read before Kind survives;
    // otherwise bkRetry, for one, always sets "&Retry".
    if (!(ComponentState() & csLoading) || Caption().empty()) SetCaption(D.Caption);
    // Like the caption: a form description that gave a modal result before the kind keeps it.
    if (!(ComponentState() & csLoading) || ModalResult() == mrNone) SetModalResult(D.ModalResult);
}

void TBitBtn::SetLayout(TButtonLayout Value) {
    if (Value == FLayout || !InRange(Value, ButtonLayoutTypeInfo)) return;
    FLayout = Value;
    Apply();
}

void TBitBtn::SetNumGlyphs(int Value) {
    // Counts outside 1 .. 4 are ignored.
    if (Value == FNumGlyphs || Value < 1 || Value > 4) return;
    FNumGlyphs = Value;
    Apply();
}

void TBitBtn::Click() {
    // bkClose inside a form closes the form instead of the usual click, so OnClick does not run;
    // with no parent form it clicks as usual.
    if (FKind == bkClose)
        if (TForm* Form = GetParentForm(*this)) {
            Form->Close();
            return;
        }
    TButton::Click();
}

void TBitBtn::CreateWnd() {
    // The base creates the window first; Apply does nothing until a peer exists, so the kind,
    // layout and glyph reach the new window here.
    TButton::CreateWnd();
    Apply();
}

void TBitBtn::Apply() {
    if (TWindowPeer* P = Peer()) native::ApplyBitBtn(*P, *this);
}

// ---------------------------------------------------------------------------------------------------
// TSpeedButton

const TClassInfo& TSpeedButton::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using S = TSpeedButton;
        TClassInfo I{"TSpeedButton",
                     &TStandardControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TSpeedButton(Owner); },
                     {},
                     {}};
        // The standard control properties come first, and the button's own follow in the order
        // listed below.
        I.Properties = StandardControlProperties(clBtnFace, true, false);
        for (TPropInfo P : {
                 ComponentProp("Action", &S::Action, &S::SetAction),
                 OrdProp("AllowAllUp", TPropKind::Boolean, &S::AllowAllUp, &S::SetAllowAllUp, 0),
                 StringProp("Caption", &S::Caption, &S::SetCaption),
                 OrdProp("Flat", TPropKind::Boolean, &S::Flat, &S::SetFlat, 0),
                 ObjectProp("Glyph", &S::GlyphObject),
                 OrdProp("GroupIndex", TPropKind::Integer, &S::GroupIndex, &S::SetGroupIndex, 0),
                 // After GroupIndex, which decides whether the button can stay down.
                 OrdProp("Down", TPropKind::Boolean, &S::Down, &S::SetDown, 0),
                 OrdProp("Layout", TPropKind::Enumeration, &S::Layout, &S::SetLayout, blGlyphLeft,
                         &ButtonLayoutTypeInfo),
                 OrdProp("NumGlyphs", TPropKind::Integer, &S::NumGlyphs, &S::SetNumGlyphs, 1),
             })
            I.Properties.push_back(std::move(P));
        return I;
    }();
    return Info;
}

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TStandardControl(AOwner), FGlyph(std::make_unique<TGlyph>()) {
    // The default size is 23 by 22 pixels.
    SetBounds(0, 0, 23, 22);
    FGlyph->SetOnChange([this](TObject*) { Apply(); });
}

TSpeedButton::~TSpeedButton() { FGlyph->SetOnChange(nullptr); }

void TSpeedButton::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    Apply();
}

void TSpeedButton::SetGroupIndex(int Value) {
    // Values outside 0 .. 255 are ignored; moving to group 0 also releases the button, since an
    // ungrouped button cannot stay down.
    if (Value == FGroupIndex || Value < 0 || Value > 255) return;
    FGroupIndex = Value;
    if (Value == 0) FDown = false;
    Apply();
}

void TSpeedButton::SetDown(bool Value) {
    if (Value == FDown) return;
    // Only a grouped button stays down; the last down one of a group stays unless AllowAllUp.
    if (FGroupIndex == 0 && !Reading()) return;
    FDown = Value;
    // Pressing releases each other speed button of the same parent and group: with A and B in
    // group 1 and A down, B going down sets A up and redraws A.
    if (Value)
        if (TWinControl* Group = Parent())
            for (int I = 0; I < Group->ControlCount(); ++I)
                if (auto* Other = dynamic_cast<TSpeedButton*>(Group->Controls(I));
                    Other && Other != this && Other->FGroupIndex == FGroupIndex && Other->FDown) {
                    Other->FDown = false;
                    Other->Apply();
                }
    Apply();
}

void TSpeedButton::Loaded() {
    TStandardControl::Loaded();
    // The check SetDown postponed while loading: a button left ungrouped cannot stay down.
    if (FGroupIndex == 0) FDown = false;
    Apply();
}

void TSpeedButton::SetFlat(bool Value) {
    if (Value == FFlat) return;
    FFlat = Value;
    Apply();
}

void TSpeedButton::SetNumGlyphs(int Value) {
    if (Value == FNumGlyphs || Value < 1 || Value > 4) return;
    FNumGlyphs = Value;
    Apply();
}

void TSpeedButton::SetLayout(TButtonLayout Value) {
    if (Value == FLayout || !InRange(Value, ButtonLayoutTypeInfo)) return;
    FLayout = Value;
    Apply();
}

void TSpeedButton::Click() {
    if (FGroupIndex != 0) {
        // Not down: it goes down; down with AllowAllUp: it goes up; otherwise it stays down and
        // only redraws.
        if (!FDown)
            SetDown(true);
        else if (FAllowAllUp)
            SetDown(false);
        else
            Apply(); // the window may show it released; it stays down
    }
    // The action runs only when no OnClick handler is set, and then replaces the base click; with
    // a handler the base click runs it.
    if (!OnClick() && FAction) {
        FAction->Execute();
        return;
    }
    TStandardControl::Click();
}

void TSpeedButton::SetAction(TAction* Value) {
    if (Value == FAction) return;
    TAction* Old = FAction;
    FAction = Value;
    // LinkActionClient gets both the old and the new action.
    LinkActionClient(*this, *this, Old, Value);
}

void TSpeedButton::ActionChanged(const TAction& Action) {
    // Each value goes through its setter; SetCaption skips an unchanged caption and otherwise
    // re-applies the button.
    SetCaption(Action.Caption());
    SetEnabled(Action.Enabled());
    SetHint(Action.Hint());
    SetVisible(Action.Visible());
}

std::unique_ptr<TWindowPeer> TSpeedButton::CreatePeer() { return native::CreateSpeedButtonPeer(*this); }

void TSpeedButton::CreateWnd() {
    // The base creates the window, and Apply then gives it the caption, glyph, group and Down
    // state.
    TStandardControl::CreateWnd();
    Apply();
}

void TSpeedButton::Apply() {
    // Without a peer this is a no-op; CreateWnd applies everything once the window exists.
    if (TWindowPeer* P = Peer()) native::ApplySpeedButton(*P, *this);
}

} // namespace vcl
