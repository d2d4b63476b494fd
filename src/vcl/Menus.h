// SPDX-License-Identifier: MIT
// Menus: TMenuItem, the item tree, and the two menus that hold one: TMainMenu (a form's menu bar,
// through TForm::Menu) and TPopupMenu (shown by a control's PopupMenu on a context-menu request).
//
// A form description nests the items inside their menu and inside each other; each item is a
// component owned by the form, and its parent (a menu or an item) holds it in its list. Destroying
// an item takes its sub-items with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vcl/ActionClient.h"
#include "vcl/Classes.h"

namespace vcl {

class TMenu;

// A key with modifiers, as the classic library packs it: the virtual-key code in the low byte,
// scShift, scCtrl and scAlt above it. 0: none.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

class TMenuItem : public TComponent, public TActionClient {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    // The text; "-" makes a separator. "&" marks the next character as the item's accelerator.
    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    [[nodiscard]] bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    [[nodiscard]] bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    [[nodiscard]] bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    [[nodiscard]] TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value);
    [[nodiscard]] const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    [[nodiscard]] int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    // Checked items of one GroupIndex exclude each other; false.
    [[nodiscard]] bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool Value) { FRadioItem = Value; }
    [[nodiscard]] bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value) { FAutoCheck = Value; }
    [[nodiscard]] int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) { FImageIndex = Value < -1 ? -1 : Value; }
    [[nodiscard]] const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }
    // The action whose Caption, Hint, Enabled, Checked, Visible and ShortCut the item shows; a click
    // without an OnClick executes it. None.
    [[nodiscard]] TAction* Action() const { return FAction; }
    void SetAction(TAction* Value);
    void ActionChanged(const TAction& Action) override;

    // The sub-items, in order.
    [[nodiscard]] int Count() const { return int(FItems.size()); }
    [[nodiscard]] TMenuItem* Items(int Index) const { return FItems.at(size_t(Index)); }
    // Appends Item (taking it from any other parent); Exception when Item is this item or above it.
    void Add(TMenuItem* Item);
    void Remove(TMenuItem* Item);
    [[nodiscard]] TMenuItem* Parent() const { return FParent; }
    // The menu the item tree belongs to, or nullptr.
    [[nodiscard]] TMenu* Menu() const;

    // What choosing the item does: AutoCheck toggles Checked (a RadioItem unchecks the others of its
    // GroupIndex), then OnClick, or without one the action's OnExecute.
    virtual void Click();

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    void GetChildren(const std::function<void(TComponent*)>& Proc, const TComponent* Root) const override;

  private:
    friend class TMenu;
    void Changed();
    void UncheckGroup();

    std::string FCaption;
    std::string FHint;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    bool FRadioItem = false;
    bool FAutoCheck = false;
    int FGroupIndex = 0;
    int FImageIndex = -1;
    TShortCut FShortCut = 0;
    TNotifyEvent FOnClick;
    TAction* FAction = nullptr;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr; // set on the root item of a menu
    std::vector<TMenuItem*> FItems;
};

// A menu: a root item (not streamed) whose sub-items the description nests inside the menu.
class TMenu : public TComponent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;

    [[nodiscard]] TMenuItem* Items() const { return FItems; }
    // The item whose ShortCut is Key, searched depth first among visible, enabled items; nullptr.
    [[nodiscard]] TMenuItem* FindShortCut(TShortCut Key) const;
    // Any item of the tree changed: the windowing side builds the menu again.
    virtual void MenuChanged() {}

    void GetChildren(const std::function<void(TComponent*)>& Proc, const TComponent* Root) const override;

  private:
    TMenuItem* FItems;
};

class TMainMenu : public TMenu {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

    // Tells whoever shows the menu (a form's menu bar) that it changed.
    void MenuChanged() override { CallHandler(FOnChange, this); }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  private:
    TNotifyEvent FOnChange;
};

class TPopupMenu : public TMenu {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

    // Shows the menu at a screen point and runs it until an item is chosen (whose Click runs) or
    // it is dismissed. Without a windowing system nothing is shown.
    void Popup(int X, int Y);
};

// "Ctrl+S", "Shift+F1", "Del" ...: the text of a shortcut as menus show it; "" for none.
std::string ShortCutToText(TShortCut ShortCut);

} // namespace vcl
