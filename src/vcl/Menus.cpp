// SPDX-License-Identifier: MIT
#include "vcl/Menus.h"

#include <algorithm>

#include "vcl/ActnList.h"
#include "vcl/KeyCodes.h"
#include "vcl/SysUtils.h"

namespace vcl {

// ---------------------------------------------------------------------------------------------------
// TMenuItem

const TClassInfo& TMenuItem::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using M = TMenuItem;
        TClassInfo I{"TMenuItem",
                     &TComponent::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TMenuItem(Owner); },
                     {},
                     {}};
        I.Properties = {
            ComponentProp("Action", &M::Action, &M::SetAction),
            OrdProp("AutoCheck", TPropKind::Boolean, &M::AutoCheck, &M::SetAutoCheck, 0),
            StringProp("Caption", &M::Caption, &M::SetCaption),
            OrdProp("Checked", TPropKind::Boolean, &M::Checked, &M::SetChecked, 0),
            OrdProp("Enabled", TPropKind::Boolean, &M::Enabled, &M::SetEnabled, 1),
            OrdProp("GroupIndex", TPropKind::Integer, &M::GroupIndex, &M::SetGroupIndex, 0),
            StringProp("Hint", &M::Hint, &M::SetHint),
            OrdProp("ImageIndex", TPropKind::Integer, &M::ImageIndex, &M::SetImageIndex, -1),
            OrdProp("RadioItem", TPropKind::Boolean, &M::RadioItem, &M::SetRadioItem, 0),
            OrdProp("ShortCut", TPropKind::Integer, &M::ShortCut, &M::SetShortCut, 0),
            OrdProp("Visible", TPropKind::Boolean, &M::Visible, &M::SetVisible, 1),
            EventProp("OnClick", &M::SetOnClick, TEventSignature::Notify),
        };
        return I;
    }();
    return Info;
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

// Deleting FItems.back() runs that sub-item's destructor, which calls Remove on this item (its
// FParent) and so pops it from FItems. The loop therefore ends once every sub-item has destroyed
// itself. This item then detaches from its own parent.
TMenuItem::~TMenuItem() {
    // The sub-items go with their item, newest first.
    while (!FItems.empty()) delete FItems.back();
    if (FParent) FParent->Remove(this);
}

void TMenuItem::SetCaption(const std::string& Value) {
    // Setting the same caption returns early, so no MenuChanged notification goes out for it; the
    // other notifying setters follow the same pattern.
    if (Value == FCaption) return;
    FCaption = Value;
    Changed();
}

void TMenuItem::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    // Only checking a radio item clears its group, never unchecking it. FChecked is set first, and
    // UncheckGroup skips this item, so it stays checked.
    if (Value && FRadioItem) UncheckGroup();
    Changed();
}

void TMenuItem::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    Changed();
}

void TMenuItem::SetVisible(bool Value) {
    if (Value == FVisible) return;
    FVisible = Value;
    Changed();
}

void TMenuItem::SetShortCut(TShortCut Value) {
    if (Value == FShortCut) return;
    FShortCut = Value;
    Changed();
}

void TMenuItem::SetGroupIndex(int Value) {
    // Values below 0 or above 255 are dropped silently, and unlike the neighbouring setters no
    // Changed is raised.
    if (Value == FGroupIndex || Value < 0 || Value > 255) return;
    FGroupIndex = Value;
}

void TMenuItem::UncheckGroup() {
    if (!FParent) return;
    // Only siblings under the same parent are cleared, and only those that are RadioItem, share
    // the GroupIndex and are checked. Writing the field directly avoids re-entering SetChecked.
    // Example: radio siblings A, B and C in group 1 with B checked; checking A clears B and leaves
    // C untouched.
    for (TMenuItem* Other : FParent->FItems)
        if (Other != this && Other->FRadioItem && Other->FGroupIndex == FGroupIndex && Other->FChecked) {
            Other->FChecked = false;
            Other->Changed();
        }
}

void TMenuItem::Add(TMenuItem* Item) {
    if (!Item) return;
    // The walk climbs from this item to the root. Meeting Item on the way means it is this item or
    // an ancestor, so adding it would make the tree contain itself.
    for (TMenuItem* P = this; P; P = P->FParent)
        if (P == Item) throw Exception("A menu item cannot contain itself");
    // Detaching first keeps an item in at most one parent's list; Remove also raises Changed on
    // the old tree.
    if (Item->FParent) Item->FParent->Remove(Item);
    FItems.push_back(Item);
    Item->FParent = this;
    Changed();
}

void TMenuItem::Remove(TMenuItem* Item) {
    const auto It = std::find(FItems.begin(), FItems.end(), Item);
    // An item not in the list is ignored. A found item is only detached, not deleted.
    if (It == FItems.end()) return;
    FItems.erase(It);
    Item->FParent = nullptr;
    Changed();
}

TMenu* TMenuItem::Menu() const {
    // The menu pointer is set only on the root, so the item climbs FParent links. A tree that is
    // not attached to any menu gives nullptr.
    const TMenuItem* Root = this;
    while (Root->FParent) Root = Root->FParent;
    return Root->FMenu;
}

void TMenuItem::Changed() {
    // Nothing is reported while this item is being destroyed, or while its menu is (TMenu's
    // destructor sets csDestroying before deleting the root).
    if (ComponentState() & csDestroying) return;
    if (TMenu* M = Menu(); M && !(M->ComponentState() & csDestroying)) M->MenuChanged();
}

void TMenuItem::Click() {
    if (!FEnabled) return;
    // AutoCheck toggles before any handler runs, so OnClick already sees the new Checked.
    if (FAutoCheck) SetChecked(!FChecked);
    // The action runs only when there is no OnClick; with both set, OnClick wins and the action is
    // not executed.
    if (!FOnClick && FAction) {
        FAction->Execute();
        return;
    }
    CallHandler(FOnClick, this);
}

void TMenuItem::SetAction(TAction* Value) {
    if (Value == FAction) return;
    // The previous action is kept so LinkActionClient receives both the old and the new one.
    TAction* Old = FAction;
    FAction = Value;
    LinkActionClient(*this, *this, Old, Value);
}

void TMenuItem::ActionChanged(const TAction& Action) {
    // Each value goes through its setter, so each real change raises Changed, and a newly checked
    // radio item unchecks its group. SetHint only stores its value.
    SetCaption(Action.Caption());
    SetChecked(Action.Checked());
    SetEnabled(Action.Enabled());
    SetHint(Action.Hint());
    SetShortCut(Action.ShortCut());
    SetVisible(Action.Visible());
}

TComponent* TMenuItem::GetParentComponent() const {
    if (!FParent) return nullptr;
    // Items directly under a menu's hidden root report the menu itself, so a description nests
    // them inside the menu, not inside the root item.
    if (FParent->FMenu) return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
    // A menu parent appends to its root item and an item parent appends to that item. Any other
    // non-null parent throws, and nullptr does nothing.
    if (auto* Menu = dynamic_cast<TMenu*>(Value))
        Menu->Items()->Add(this);
    else if (auto* Item = dynamic_cast<TMenuItem*>(Value))
        Item->Add(this);
    else if (Value)
        throw Exception(Value->Name() + " cannot contain menu items");
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& Proc, const TComponent* Root) const {
    // Only sub-items owned by Root are reported; deeper items are reached through each item's own
    // GetChildren.
    for (TMenuItem* Item : FItems)
        if (Item->Owner() == Root) Proc(Item);
}

// ---------------------------------------------------------------------------------------------------
// Menus

const TClassInfo& TMenu::StaticClassInfo() {
    // The creator slot is nullptr here, unlike TMainMenu and TPopupMenu, which supply one.
    static const TClassInfo Info{"TMenu", &TComponent::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

// The root item belongs to the menu alone: it has no owner, so it is never streamed.
TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(nullptr)) {
    // Marking the root with this menu is what lets Menu() on any item of the tree find it.
    FItems->FMenu = this;
}

TMenu::~TMenu() {
    // Setting csDestroying before deleting the root stops every item's Changed from calling
    // MenuChanged on a menu being torn down.
    FComponentState |= csDestroying;
    delete FItems;
}

TMenuItem* TMenu::FindShortCut(TShortCut Key) const {
    // 0 means no shortcut, so it never matches.
    if (Key == 0) return nullptr;
    std::vector<const TMenuItem*> Stack{FItems};
    while (!Stack.empty()) {
        const TMenuItem* Item = Stack.back();
        Stack.pop_back();
        // Walking backwards while pushing means the first sub-item is popped next, so earlier
        // subtrees are searched first. Every sub-item's own shortcut is still compared before any
        // deeper level is searched. Example: root holds File (containing Save) and Edit
        // (containing Copy). Both File and Edit are compared, then File's subtree is searched
        // first, where Save can match.
        for (int I = Item->Count() - 1; I >= 0; --I) {
            TMenuItem* Sub = Item->Items(I);
            // A hidden or disabled item is never pushed, so its whole subtree is skipped as well.
            if (!Sub->Visible() || !Sub->Enabled()) continue;
            if (Sub->ShortCut() == Key) return Sub;
            Stack.push_back(Sub);
        }
    }
    return nullptr;
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& Proc, const TComponent* Root) const {
    // The hidden root forwards its sub-items, so the menu reports its top-level items as its own
    // children.
    FItems->GetChildren(Proc, Root);
}

const TClassInfo& TMainMenu::StaticClassInfo() {
    static const TClassInfo Info = [] {
        TClassInfo I{"TMainMenu",
                     &TMenu::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TMainMenu(Owner); },
                     {},
                     {}};
        I.DefinedProperties = DesignPositionProperties();
        return I;
    }();
    return Info;
}

const TClassInfo& TPopupMenu::StaticClassInfo() {
    static const TClassInfo Info = [] {
        TClassInfo I{"TPopupMenu",
                     &TMenu::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TPopupMenu(Owner); },
                     {},
                     {}};
        I.DefinedProperties = DesignPositionProperties();
        return I;
    }();
    return Info;
}

std::string ShortCutToText(TShortCut ShortCut) {
    if (ShortCut == 0) return {};
    std::string Text;
    // Modifier prefixes always come in the order Ctrl, Shift, Alt. Example: scCtrl | 'S' gives
    // "Ctrl+S".
    if (ShortCut & scCtrl) Text += "Ctrl+";
    if (ShortCut & scShift) Text += "Shift+";
    if (ShortCut & scAlt) Text += "Alt+";
    const int Key = ShortCut & 0xFF;
    // Letters and digits use their character codes as key codes, so they print as the character
    // itself.
    if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9')) return Text + char(Key);
    // The 24 codes from VK_F1 on are numbered from 1, so VK_F1 + 11 gives "F12".
    if (Key >= VK_F1 && Key < VK_F1 + 24) return Text + "F" + std::to_string(Key - VK_F1 + 1);
    switch (Key) {
    case VK_DELETE:
        return Text + "Del";
    case VK_INSERT:
        return Text + "Ins";
    case VK_RETURN:
        return Text + "Enter";
    case VK_ESCAPE:
        return Text + "Esc";
    case VK_SPACE:
        return Text + "Space";
    case VK_BACK:
        return Text + "BkSp";
    case VK_TAB:
        return Text + "Tab";
    default:
        // Any other key prints as "#" followed by its decimal code.
        return Text + "#" + std::to_string(Key);
    }
}

} // namespace vcl
