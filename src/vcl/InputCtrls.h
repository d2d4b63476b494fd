// SPDX-License-Identifier: MIT
// The standard input controls: TEdit, TMemo, TCheckBox, TRadioButton, TComboBox and TListBox.
//
// Each keeps its value here and shows it through a Qt widget (src/vcl/qt/InputPeers.cpp); what the
// user changes comes back through the *ByUser entry points, so the value here is always the one
// shown. Change and click events fire for changes from code as well, as in the classic library, but
// never while a form description is being read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/StandardControl.h"
#include "vcl/StringList.h"

namespace vcl {

// ---------------------------------------------------------------------------------------------------
// Edits

class TEdit : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TEdit(TComponent* AOwner);

    // ""; at most MaxLength characters when MaxLength > 0 (longer text is cut).
    [[nodiscard]] const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);
    // false.
    [[nodiscard]] bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    // 0 (no limit); negative values are ignored.
    [[nodiscard]] int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    // "" (none, also "#0" in a form): shown in place of every character.
    [[nodiscard]] const std::string& PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(const std::string& Value);
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

    // The user changed the text in the window.
    void TextChangedByUser(const std::string& Value);

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();

    std::string FText;
    bool FReadOnly = false;
    int FMaxLength = 0;
    std::string FPasswordChar;
    TNotifyEvent FOnChange;
};

enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
extern const TTypeInfo ScrollStyleTypeInfo;

class TMemo : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    // The text, one string a line.
    [[nodiscard]] TStringList& Lines() { return *FLines; }
    // ssNone; true; false.
    [[nodiscard]] TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    [[nodiscard]] bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    [[nodiscard]] bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

    void TextChangedByUser(const std::string& Value);

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();
    TPersistent* LinesObject() { return FLines.get(); }

    std::unique_ptr<TStringList> FLines;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    bool FReadOnly = false;
    bool FFromUser = false;
    TNotifyEvent FOnChange;
};

// ---------------------------------------------------------------------------------------------------
// Check boxes and radio buttons

enum TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };
extern const TTypeInfo CheckBoxStateTypeInfo;

class TCheckBox : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TCheckBox(TComponent* AOwner);

    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // cbUnchecked. Checked is State == cbChecked; setting either calls OnClick.
    [[nodiscard]] TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    [[nodiscard]] bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    // false: a click goes unchecked -> checked -> unchecked; true: through cbGrayed as well.
    [[nodiscard]] bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }

    // A click by the user (or Space): the next state, then OnClick.
    void Toggle();

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();

    std::string FCaption;
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
};

// Radio buttons with the same parent form one group: checking one unchecks the others.
class TRadioButton : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TRadioButton(TComponent* AOwner);

    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // false; checking calls OnClick.
    [[nodiscard]] bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();

    std::string FCaption;
    bool FChecked = false;
};

// ---------------------------------------------------------------------------------------------------
// Lists

// ItemIndex of the list controls: -1 (none) or an index of Items. Below -1 is refused
// (Exception "ItemIndex -2 is out of range"); past the items outside loading too ("List index out
// of bounds (5)"). While loading (the items may follow in the text) it waits, and an index past the
// items read is dropped (-1) when loading ends.
class TComboBox;

enum TComboBoxStyle : uint8_t { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
extern const TTypeInfo ComboBoxStyleTypeInfo;

class TComboBox : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    [[nodiscard]] TStringList& Items() { return *FItems; }
    [[nodiscard]] int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    // csDropDown (an edit with a list); csDropDownList shows only the items.
    [[nodiscard]] TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    // The edit's text (csDropDown); choosing an item sets it to the item.
    [[nodiscard]] const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);
    // 8; at least 1.
    [[nodiscard]] int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value);
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

    void Loaded() override;
    void ItemChosenByUser(int Index);
    void TextChangedByUser(const std::string& Value);

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();
    TPersistent* ItemsObject() { return FItems.get(); }

    std::unique_ptr<TStringList> FItems;
    int FItemIndex = -1;
    TComboBoxStyle FStyle = csDropDown;
    std::string FText;
    int FDropDownCount = 8;
    TNotifyEvent FOnChange;
};

class TListBox : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    [[nodiscard]] TStringList& Items() { return *FItems; }
    [[nodiscard]] int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    // false: one item at a time; true: the user selects several (ItemIndex is the focused one).
    [[nodiscard]] bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    // Whether an item is selected: with MultiSelect, each item on its own (the user's extended
    // selection, or set here); without it, only the ItemIndex item, which setting one chooses. A
    // change of Items clears the selection. Index outside 0 .. Count-1: Exception "List index out
    // of bounds (%d)".
    [[nodiscard]] bool Selected(int Index) const;
    void SetSelected(int Index, bool Value);
    // How many items are selected; -1 without MultiSelect, as in the classic library.
    [[nodiscard]] int SelCount() const;

    void Loaded() override;
    void ItemChosenByUser(int Index);
    // The user's selection in the window: the selected rows (others are not selected).
    void SelectionChangedByUser(const std::vector<int>& Rows);

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();
    TPersistent* ItemsObject() { return FItems.get(); }

    void CheckIndex(int Index) const;

    std::unique_ptr<TStringList> FItems;
    int FItemIndex = -1;
    bool FMultiSelect = false;
    std::vector<bool> FSelected; // with MultiSelect: one flag per item
};

// The ItemIndex rule above for a list of Count items; returns the index to store.
int CheckedItemIndex(int Value, int Count, bool Loading);

} // namespace vcl
