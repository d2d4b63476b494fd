// SPDX-License-Identifier: MIT
// Sections: edits; check boxes and radio buttons; lists.
#include "vcl/InputCtrls.h"

#include "vcl/ScopeGuard.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativeInputCtrls.h"
#include <algorithm>

namespace vcl {

// Names in enum order; the setters pass these records to InRange and silently ignore a value
// outside them instead of throwing.
const TTypeInfo ScrollStyleTypeInfo{"TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}};
const TTypeInfo CheckBoxStateTypeInfo{"TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"}};
const TTypeInfo ComboBoxStyleTypeInfo{
    "TComboBoxStyle",
    {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}};

namespace {

// Builds the class record shared by the controls here: the given name, TStandardControl as parent
// class, and a factory that creates a T for the given owner; the lists are left empty for each
// StaticClassInfo to fill.
template <class T> TClassInfo Describe(const char* Name) {
    return TClassInfo{Name,
                      &TStandardControl::StaticClassInfo(),
                      [](TComponent* Owner) -> TComponent* { return new T(Owner); },
                      {},
                      {}};
}

// The first MaxLength characters (UTF-8 sequences count as one).
std::string CutToLength(const std::string& Text, int MaxLength) {
    // Zero or negative means no limit, so the text comes back whole.
    if (MaxLength <= 0) return Text;
    size_t Bytes = 0;
    // Each pass counts one character: it takes the lead byte, then skips the continuation bytes,
    // whose top two bits are 10. For "héllo" and MaxLength 2, 'h' brings Bytes to 1, 'é' with its
    // second byte brings it to 3, and the result is "hé".
    for (int Count = 0; Bytes < Text.size() && Count < MaxLength; ++Count) {
        ++Bytes;
        while (Bytes < Text.size() && (uint8_t(Text[Bytes]) & 0xC0) == 0x80) ++Bytes;
    }
    // The cut always falls between characters, so no multi-byte sequence is split.
    return Text.substr(0, Bytes);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Edits

const TClassInfo& TEdit::StaticClassInfo() {
    // The lambda runs once, on the first call; every later call returns the same static record.
    static const TClassInfo Info = [] {
        using E = TEdit;
        TClassInfo I = Describe<E>("TEdit");
        // The shared control properties come first; the edit's own are appended after them, so
        // this order is the order of the property list.
        I.Properties = StandardControlProperties(clWindow, false, true);
        AppendProperties(I.Properties,
                         {
                             OrdProp("MaxLength", TPropKind::Integer, &E::MaxLength, &E::SetMaxLength, 0),
                             StringProp("PasswordChar", &E::PasswordChar, &E::SetPasswordChar),
                             OrdProp("ReadOnly", TPropKind::Boolean, &E::ReadOnly, &E::SetReadOnly, 0),
                             StringProp("Text", &E::Text, &E::SetText),
                             EventProp("OnChange", &E::SetOnChange, TEventSignature::Notify),
                         });
        return I;
    }();
    return Info;
}

// Default size and window colour; TabStop on so that Tab reaches the edit.
TEdit::TEdit(TComponent* AOwner) : TStandardControl(AOwner) {
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    SetTabStop(true);
}

void TEdit::SetText(const std::string& Value) {
    // Cut first, compare after: a value that differs from the current text only past MaxLength
    // changes nothing and fires no OnChange.
    const std::string Cut = CutToLength(Value, FMaxLength);
    if (Cut == FText) return;
    FText = Cut;
    // Apply pushes the new value to the window when one exists; without a window the value waits
    // here until CreateWnd.
    Apply();
    if (!Reading()) CallHandler(FOnChange, this);
}

void TEdit::SetReadOnly(bool Value) {
    if (Value == FReadOnly) return;
    FReadOnly = Value;
    Apply();
}

void TEdit::SetMaxLength(int Value) {
    // Changing MaxLength leaves the current text as it is; only later SetText calls cut to the new
    // limit.
    if (Value == FMaxLength || Value < 0) return;
    FMaxLength = Value;
    Apply();
}

void TEdit::SetPasswordChar(const std::string& Value) {
    // A single NUL character, the form's "#0", means no password character and is kept as an empty
    // string.
    const std::string Char = Value == std::string(1, '\0') ? std::string() : Value;
    if (Char == FPasswordChar) return;
    // More than 4 bytes, or a string that CutToLength shortens to its first character, is more
    // than one UTF-8 character. Example: "ab" cuts to "a", which differs, so it throws.
    if (Char.size() > 4 || (!Char.empty() && CutToLength(Char, 1) != Char))
        throw Exception("PasswordChar must be one character, not '" + Char + "'");
    FPasswordChar = Char;
    Apply();
}

// The window already shows this text, so no Apply; no MaxLength cut either. OnChange fires without
// the Reading check SetText makes.
void TEdit::TextChangedByUser(const std::string& Value) {
    if (Value == FText) return;
    FText = Value;
    CallHandler(FOnChange, this);
}

std::unique_ptr<TWindowPeer> TEdit::CreatePeer() { return native::CreateEditPeer(*this); }

void TEdit::CreateWnd() {
    // The base creates the window first so that Peer() is set when Apply sends every value set
    // before the window existed.
    TStandardControl::CreateWnd();
    Apply();
}

void TEdit::Apply() {
    // Without a peer the values stay only in this object.
    if (TWindowPeer* P = Peer()) native::ApplyEdit(*P, *this);
}

const TClassInfo& TMemo::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using M = TMemo;
        TClassInfo I = Describe<M>("TMemo");
        I.Properties = StandardControlProperties(clWindow, false, true);
        AppendProperties(I.Properties,
                         {
                             ObjectProp("Lines", &M::LinesObject),
                             OrdProp("ReadOnly", TPropKind::Boolean, &M::ReadOnly, &M::SetReadOnly, 0),
                             OrdProp("ScrollBars", TPropKind::Enumeration, &M::ScrollBars, &M::SetScrollBars,
                                     ssNone, &ScrollStyleTypeInfo),
                             OrdProp("WordWrap", TPropKind::Boolean, &M::WordWrap, &M::SetWordWrap, 1),
                             EventProp("OnChange", &M::SetOnChange, TEventSignature::Notify),
                         });
        return I;
    }();
    return Info;
}

// FLines exists before the constructor body attaches its change handler.
TMemo::TMemo(TComponent* AOwner) : TStandardControl(AOwner), FLines(std::make_unique<TStringList>()) {
    SetBounds(0, 0, 185, 89);
    SetColor(clWindow);
    SetTabStop(true);
    // Every change to Lines comes here: one from code is pushed to the window, one from
    // TextChangedByUser is not, since the window already holds it. OnChange fires in both cases,
    // except while reading.
    FLines->SetOnChange([this](TObject*) {
        if (!FFromUser) Apply();
        if (!Reading()) CallHandler(FOnChange, this);
    });
}

// The handler captures this; clearing it keeps a late change notice from reaching a memo that is
// being destroyed.
TMemo::~TMemo() { FLines->SetOnChange(nullptr); }

void TMemo::SetScrollBars(TScrollStyle Value) {
    // Out-of-range styles are ignored, not thrown.
    if (Value == FScrollBars || !InRange(Value, ScrollStyleTypeInfo)) return;
    FScrollBars = Value;
    Apply();
}

void TMemo::SetWordWrap(bool Value) {
    if (Value == FWordWrap) return;
    FWordWrap = Value;
    Apply();
}

void TMemo::SetReadOnly(bool Value) {
    if (Value == FReadOnly) return;
    FReadOnly = Value;
    Apply();
}

void TMemo::TextChangedByUser(const std::string& Value) {
    // FFromUser tells the Lines handler not to echo the text back to the window; ScopeExit clears
    // it again even if SetText or an OnChange handler throws.
    FFromUser = true;
    const auto Reset = ScopeExit([this] { FFromUser = false; });
    FLines->SetText(Value);
}

std::unique_ptr<TWindowPeer> TMemo::CreatePeer() { return native::CreateMemoPeer(*this); }

void TMemo::CreateWnd() {
    TStandardControl::CreateWnd();
    Apply();
}

void TMemo::Apply() {
    if (TWindowPeer* P = Peer()) native::ApplyMemo(*P, *this);
}

// ---------------------------------------------------------------------------------------------------
// Check boxes and radio buttons

const TClassInfo& TCheckBox::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using C = TCheckBox;
        TClassInfo I = Describe<C>("TCheckBox");
        I.Properties = StandardControlProperties(clBtnFace, true, true);
        AppendProperties(
            I.Properties,
            {
                OrdProp("AllowGrayed", TPropKind::Boolean, &C::AllowGrayed, &C::SetAllowGrayed, 0),
                StringProp("Caption", &C::Caption, &C::SetCaption),
                OrdProp("Checked", TPropKind::Boolean, &C::Checked, &C::SetChecked, 0),
                OrdProp("State", TPropKind::Enumeration, &C::State, &C::SetState, cbUnchecked,
                        &CheckBoxStateTypeInfo),
            });
        // State says it all; Checked is written only as part of it.
        I.Properties[I.Properties.size() - 2].Stored = [](const TPersistent&) { return false; };
        return I;
    }();
    return Info;
}

// Unlike the edits, no colour is set here, and TabStop is on.
TCheckBox::TCheckBox(TComponent* AOwner) : TStandardControl(AOwner) {
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

void TCheckBox::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    Apply();
}

void TCheckBox::SetState(TCheckBoxState Value) {
    // Checked and State both end here, so either setter applies the state and then calls Click;
    // setting the current state does neither.
    if (Value == FState || !InRange(Value, CheckBoxStateTypeInfo)) return;
    FState = Value;
    Apply();
    // Click comes after Apply, so a handler already sees the new State in the object and the
    // window.
    if (!Reading()) Click();
}

void TCheckBox::Toggle() {
    // Each branch goes through SetState, so Apply and Click follow. With AllowGrayed: unchecked,
    // checked, grayed, unchecked again; without it, unchecked and checked alternate.
    switch (FState) {
    case cbUnchecked:
        return SetState(cbChecked);
    case cbChecked:
        return SetState(FAllowGrayed ? cbGrayed : cbUnchecked);
    case cbGrayed:
        return SetState(cbUnchecked);
    }
}

std::unique_ptr<TWindowPeer> TCheckBox::CreatePeer() { return native::CreateCheckBoxPeer(*this); }

void TCheckBox::CreateWnd() {
    TStandardControl::CreateWnd();
    Apply();
}

void TCheckBox::Apply() {
    if (TWindowPeer* P = Peer()) native::ApplyCheckBox(*P, *this);
}

const TClassInfo& TRadioButton::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using R = TRadioButton;
        TClassInfo I = Describe<R>("TRadioButton");
        I.Properties = StandardControlProperties(clBtnFace, true, false);
        AppendProperties(I.Properties,
                         {
                             StringProp("Caption", &R::Caption, &R::SetCaption),
                             OrdProp("Checked", TPropKind::Boolean, &R::Checked, &R::SetChecked, 0),
                         });
        return I;
    }();
    return Info;
}

// TabStop stays off until SetChecked turns it on for the checked button.
TRadioButton::TRadioButton(TComponent* AOwner) : TStandardControl(AOwner) { SetBounds(0, 0, 113, 17); }

void TRadioButton::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    Apply();
}

void TRadioButton::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    SetTabStop(Value); // the checked button of a group is the one Tab reaches
    Apply();
    // Unchecking ends here: only checking clears the other buttons and fires Click.
    if (!Value) return;
    // Each other TRadioButton with the same parent is unchecked; their SetChecked(false) returns
    // before this loop and fires no Click, so only the newly checked button clicks.
    if (TWinControl* Group = Parent())
        for (int I = 0; I < Group->ControlCount(); ++I)
            if (auto* Other = dynamic_cast<TRadioButton*>(Group->Controls(I)); Other && Other != this)
                Other->SetChecked(false);
    if (!Reading()) Click();
}

std::unique_ptr<TWindowPeer> TRadioButton::CreatePeer() { return native::CreateRadioButtonPeer(*this); }

void TRadioButton::CreateWnd() {
    TStandardControl::CreateWnd();
    Apply();
}

void TRadioButton::Apply() {
    if (TWindowPeer* P = Peer()) native::ApplyRadioButton(*P, *this);
}

// ---------------------------------------------------------------------------------------------------
// Lists

int CheckedItemIndex(int Value, int Count, bool Loading) {
    // -1 (none) is the only negative index allowed.
    if (Value < -1) throw Exception("ItemIndex " + std::to_string(Value) + " is out of range");
    // While loading, an index past Count is kept because Items may be read after ItemIndex; Loaded
    // drops it later. With 3 items, 5 throws outside loading and is stored while loading.
    if (!Loading && Value >= Count)
        throw Exception(FormatMessage("List index out of bounds (%d)", {std::to_string(Value)}));
    return Value;
}

const TClassInfo& TComboBox::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using C = TComboBox;
        TClassInfo I = Describe<C>("TComboBox");
        I.Properties = StandardControlProperties(clWindow, false, true);
        AppendProperties(
            I.Properties,
            {
                OrdProp("DropDownCount", TPropKind::Integer, &C::DropDownCount, &C::SetDropDownCount, 8),
                OrdProp("ItemIndex", TPropKind::Integer, &C::ItemIndex, &C::SetItemIndex, -1),
                OrdProp("Style", TPropKind::Enumeration, &C::Style, &C::SetStyle, csDropDown,
                        &ComboBoxStyleTypeInfo),
                StringProp("Text", &C::Text, &C::SetText),
                ObjectProp("Items", &C::ItemsObject),
                EventProp("OnChange", &C::SetOnChange, TEventSignature::Notify),
            });
        return I;
    }();
    return Info;
}

TComboBox::TComboBox(TComponent* AOwner) : TStandardControl(AOwner), FItems(std::make_unique<TStringList>()) {
    SetBounds(0, 0, 145, 21);
    SetColor(clWindow);
    SetTabStop(true);
    // Outside reading, an ItemIndex that now points past the last item becomes -1; while reading
    // it is kept for Loaded to check. Text is not changed here.
    FItems->SetOnChange([this](TObject*) {
        if (!Reading() && FItemIndex >= FItems->Count()) FItemIndex = -1;
        Apply();
    });
}

// Detaches the handler that captures this before the items list is destroyed.
TComboBox::~TComboBox() { FItems->SetOnChange(nullptr); }

void TComboBox::SetItemIndex(int Value) {
    // Setting the current index returns early; no path here fires OnChange.
    if (Value == FItemIndex) return;
    FItemIndex = CheckedItemIndex(Value, FItems->Count(), Reading());
    // Text follows the chosen item only outside reading, where Text is read as a property of its
    // own. Setting -1 leaves Text as it was.
    if (FItemIndex >= 0 && !Reading()) FText = FItems->Strings(FItemIndex);
    Apply();
}

void TComboBox::SetStyle(TComboBoxStyle Value) {
    if (Value == FStyle || !InRange(Value, ComboBoxStyleTypeInfo)) return;
    FStyle = Value;
    Apply();
}

void TComboBox::SetText(const std::string& Value) {
    if (Value == FText) return;
    FText = Value;
    Apply();
    if (!Reading()) CallHandler(FOnChange, this);
}

void TComboBox::SetDropDownCount(int Value) {
    // Values below 1 are ignored.
    if (Value == FDropDownCount || Value < 1) return;
    FDropDownCount = Value;
    Apply();
}

// Runs after the whole description is read: an index past the items read becomes -1, then all
// values go to the window.
void TComboBox::Loaded() {
    TStandardControl::Loaded();
    if (FItemIndex >= FItems->Count()) FItemIndex = -1;
    Apply();
}

// Indexes outside -1 .. Count-1 and the current index are ignored. The window already shows the
// choice, so no Apply; choosing -1 keeps Text.
void TComboBox::ItemChosenByUser(int Index) {
    if (Index < -1 || Index >= FItems->Count() || Index == FItemIndex) return;
    FItemIndex = Index;
    if (Index >= 0) FText = FItems->Strings(Index);
    CallHandler(FOnChange, this);
}

void TComboBox::TextChangedByUser(const std::string& Value) {
    if (Value == FText) return;
    FText = Value;
    // Typed text selects the item IndexOf finds for it, or -1 when it finds none.
    FItemIndex = FItems->IndexOf(Value);
    CallHandler(FOnChange, this);
}

std::unique_ptr<TWindowPeer> TComboBox::CreatePeer() { return native::CreateComboBoxPeer(*this); }

void TComboBox::CreateWnd() {
    TStandardControl::CreateWnd();
    Apply();
}

void TComboBox::Apply() {
    if (TWindowPeer* P = Peer()) native::ApplyComboBox(*P, *this);
}

const TClassInfo& TListBox::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using L = TListBox;
        TClassInfo I = Describe<L>("TListBox");
        I.Properties = StandardControlProperties(clWindow, false, true);
        AppendProperties(
            I.Properties,
            {
                OrdProp("ItemIndex", TPropKind::Integer, &L::ItemIndex, &L::SetItemIndex, -1),
                OrdProp("MultiSelect", TPropKind::Boolean, &L::MultiSelect, &L::SetMultiSelect, 0),
                ObjectProp("Items", &L::ItemsObject),
            });
        return I;
    }();
    return Info;
}

TListBox::TListBox(TComponent* AOwner) : TStandardControl(AOwner), FItems(std::make_unique<TStringList>()) {
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    SetTabStop(true);
    // Any change of Items resets the selection: all flags false, one per item with MultiSelect and
    // none without.
    FItems->SetOnChange([this](TObject*) {
        if (!Reading() && FItemIndex >= FItems->Count()) FItemIndex = -1;
        FSelected.assign(FMultiSelect ? size_t(FItems->Count()) : 0, false);
        Apply();
    });
}

TListBox::~TListBox() { FItems->SetOnChange(nullptr); }

// Unlike ItemChosenByUser, setting ItemIndex from code calls no Click.
void TListBox::SetItemIndex(int Value) {
    if (Value == FItemIndex) return;
    FItemIndex = CheckedItemIndex(Value, FItems->Count(), Reading());
    Apply();
}

void TListBox::SetMultiSelect(bool Value) {
    if (Value == FMultiSelect) return;
    FMultiSelect = Value;
    // Switching MultiSelect either way clears the per-item selection.
    FSelected.assign(Value ? size_t(FItems->Count()) : 0, false);
    Apply();
}

// Selected and SetSelected both call this before indexing FSelected, so an index outside 0 ..
// Count-1 throws instead of reading past the flags.
void TListBox::CheckIndex(int Index) const {
    if (Index < 0 || Index >= FItems->Count())
        throw Exception(FormatMessage("List index out of bounds (%s)", {std::to_string(Index)}));
}

bool TListBox::Selected(int Index) const {
    CheckIndex(Index);
    // Without MultiSelect FSelected is empty, so the answer comes from ItemIndex.
    return FMultiSelect ? bool(FSelected[size_t(Index)]) : Index == FItemIndex;
}

void TListBox::SetSelected(int Index, bool Value) {
    CheckIndex(Index);
    // Single selection maps onto ItemIndex: selecting an item chooses it; deselecting the chosen
    // item sets -1; deselecting any other item does nothing.
    if (!FMultiSelect) {
        if (Value)
            SetItemIndex(Index);
        else if (Index == FItemIndex)
            SetItemIndex(-1);
        return;
    }
    if (FSelected[size_t(Index)] == Value) return;
    FSelected[size_t(Index)] = Value;
    Apply();
}

int TListBox::SelCount() const {
    if (!FMultiSelect) return -1;
    return int(std::count(FSelected.begin(), FSelected.end(), true));
}

// The rows replace the whole selection and rows outside the items are skipped. Example: 3 items
// and Rows {2, 7} leave false, false, true. No Apply, since the window shows it; no Click.
void TListBox::SelectionChangedByUser(const std::vector<int>& Rows) {
    if (!FMultiSelect) return;
    FSelected.assign(size_t(FItems->Count()), false);
    for (const int Row : Rows)
        if (Row >= 0 && Row < FItems->Count()) FSelected[size_t(Row)] = true;
}

void TListBox::Loaded() {
    TStandardControl::Loaded();
    // Same clean-up as TComboBox::Loaded, plus a fresh, all-false selection sized to the items
    // read.
    if (FItemIndex >= FItems->Count()) FItemIndex = -1;
    FSelected.assign(FMultiSelect ? size_t(FItems->Count()) : 0, false);
    Apply();
}

void TListBox::ItemChosenByUser(int Index) {
    // Out-of-range and unchanged choices are ignored; a real change from the user calls Click,
    // which SetItemIndex never does.
    if (Index < -1 || Index >= FItems->Count() || Index == FItemIndex) return;
    FItemIndex = Index;
    Click();
}

std::unique_ptr<TWindowPeer> TListBox::CreatePeer() { return native::CreateListBoxPeer(*this); }

void TListBox::CreateWnd() {
    TStandardControl::CreateWnd();
    Apply();
}

void TListBox::Apply() {
    if (TWindowPeer* P = Peer()) native::ApplyListBox(*P, *this);
}

} // namespace vcl
