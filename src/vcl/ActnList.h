// SPDX-License-Identifier: MIT
// Actions: TAction (a command with a caption, hint, shortcut, enabled and checked state and an
// OnExecute handler) kept in a TActionList, and linked to buttons and menu items through their Action
// property: a linked client shows the action's values and, unless it has an OnClick of its own,
// executes the action when clicked.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "vcl/ActionClient.h"
#include "vcl/Classes.h"
#include "vcl/Menus.h"

namespace vcl {

class TAction;
class TActionList;
class TImageList;

class TAction : public TComponent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TAction(TComponent* AOwner) : TComponent(AOwner) {}
    ~TAction() override;

    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    [[nodiscard]] const std::string& Category() const { return FCategory; }
    void SetCategory(const std::string& Value) { FCategory = Value; }
    [[nodiscard]] bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    [[nodiscard]] bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    [[nodiscard]] const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value);
    [[nodiscard]] int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    [[nodiscard]] TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value);
    [[nodiscard]] bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    void SetOnExecute(TNotifyEvent Value) { FOnExecute = std::move(Value); }

    // Calls OnExecute when the action is enabled and has one; whether it did.
    bool Execute();

    [[nodiscard]] TActionList* ActionList() const { return FActionList; }
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

    // A client links itself (its Action setter); it is dropped when it goes.
    void RegisterClient(TComponent& Component, TActionClient& Client);
    void UnregisterClient(TComponent& Component);

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    friend class TActionList;
    void Changed();

    std::string FCaption, FCategory, FHint;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    int FImageIndex = -1;
    TShortCut FShortCut = 0;
    TNotifyEvent FOnExecute;
    TActionList* FActionList = nullptr;
    std::vector<std::pair<TComponent*, TActionClient*>> FClients;
};

// What every client's Action setter does once it has stored New in place of Old: Component (the
// client, Client its action side) leaves Old's clients, unless Old is being destroyed, and joins
// New's, which shows New's values; the two stay linked for destruction while either names the other.
void LinkActionClient(TComponent& Component, TActionClient& Client, TAction* Old, TAction* New);

class TActionList : public TComponent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TActionList(TComponent* AOwner) : TComponent(AOwner) {}
    ~TActionList() override;

    [[nodiscard]] int ActionCount() const { return int(FActions.size()); }
    [[nodiscard]] TAction* Actions(int Index) const { return FActions.at(size_t(Index)); }
    void AddAction(TAction* Action);
    void RemoveAction(TAction* Action);
    // The enabled action whose ShortCut is Key; nullptr.
    [[nodiscard]] TAction* FindShortCut(TShortCut Key) const;
    // The images the actions' ImageIndex refers to; none.
    [[nodiscard]] TImageList* Images() const { return FImages; }
    void SetImages(TImageList* Value);

    void GetChildren(const std::function<void(TComponent*)>& Proc, const TComponent* Root) const override;

  private:
    std::vector<TAction*> FActions;
    TImageList* FImages = nullptr;
};

} // namespace vcl
