// SPDX-License-Identifier: MIT
#include "vcl/ActnList.h"

#include <algorithm>

#include "vcl/ImgList.h"
#include "vcl/SysUtils.h"

namespace vcl {

// ---------------------------------------------------------------------------------------------------
// TAction

const TClassInfo& TAction::StaticClassInfo() {
    // The class info is built once, on the first call, inside a function-local static.
    static const TClassInfo Info = [] {
        using A = TAction;
        TClassInfo I{"TAction",
                     &TComponent::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TAction(Owner); },
                     {},
                     {}};
        // The OrdProp defaults equal the field initialisers: Checked 0, Enabled 1, ImageIndex -1,
        // ShortCut 0 and Visible 1.
        I.Properties = {
            StringProp("Caption", &A::Caption, &A::SetCaption),
            StringProp("Category", &A::Category, &A::SetCategory),
            OrdProp("Checked", TPropKind::Boolean, &A::Checked, &A::SetChecked, 0),
            OrdProp("Enabled", TPropKind::Boolean, &A::Enabled, &A::SetEnabled, 1),
            StringProp("Hint", &A::Hint, &A::SetHint),
            OrdProp("ImageIndex", TPropKind::Integer, &A::ImageIndex, &A::SetImageIndex, -1),
            OrdProp("ShortCut", TPropKind::Integer, &A::ShortCut, &A::SetShortCut, 0),
            OrdProp("Visible", TPropKind::Boolean, &A::Visible, &A::SetVisible, 1),
            EventProp("OnExecute", &A::SetOnExecute, TEventSignature::Notify),
        };
        return I;
    }();
    return Info;
}

TAction::~TAction() {
    // Clients are told by the free notification that follows; they must not call back into the
    // action then (ComponentState says it is going).
    FComponentState |= csDestroying;
    FClients.clear();
    // Leaving the list here keeps TActionList's FActions free of a pointer to the freed action.
    if (FActionList) FActionList->RemoveAction(this);
}

void TAction::SetCaption(const std::string& Value) {
    // Each setter returns early on an unchanged value, so clients are told only of real changes.
    if (Value == FCaption) return;
    FCaption = Value;
    Changed();
}

void TAction::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    Changed();
}

void TAction::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    Changed();
}

void TAction::SetHint(const std::string& Value) {
    if (Value == FHint) return;
    FHint = Value;
    Changed();
}

void TAction::SetImageIndex(int Value) {
    // Values below -1 are refused; -1, the default, is the lowest value accepted.
    if (Value == FImageIndex || Value < -1) return;
    FImageIndex = Value;
    Changed();
}

void TAction::SetShortCut(TShortCut Value) {
    if (Value == FShortCut) return;
    FShortCut = Value;
    Changed();
}

void TAction::SetVisible(bool Value) {
    if (Value == FVisible) return;
    FVisible = Value;
    Changed();
}

bool TAction::Execute() {
    // A disabled action, or one without a handler, returns false and calls nothing.
    if (!FEnabled || !FOnExecute) return false;
    CallHandler(FOnExecute, this);
    return true;
}

TComponent* TAction::GetParentComponent() const { return FActionList; }

void TAction::SetParentComponent(TComponent* Value) {
    auto* List = dynamic_cast<TActionList*>(Value);
    // Only a TActionList or null can be the parent; any other component raises, naming that
    // component. Null just takes the action out of its list.
    if (Value && !List) throw Exception(Value->Name() + " cannot contain actions");
    // Setting the same list again removes and re-adds the action, which moves it to the end of
    // FActions.
    if (FActionList) FActionList->RemoveAction(this);
    if (List) List->AddAction(this);
}

void TAction::RegisterClient(TComponent& Component, TActionClient& Client) {
    // Unregistering first keeps a single entry per component, so registering twice adds no
    // duplicate.
    UnregisterClient(Component);
    FClients.emplace_back(&Component, &Client);
    // Through this notification, Notification drops the client's entry when the client is
    // destroyed.
    FreeNotification(&Component);
    // A new client gets the action's current values at once.
    Client.ActionChanged(*this);
}

void LinkActionClient(TComponent& Component, TActionClient& Client, TAction* Old, TAction* New) {
    // Relinking to the same action does nothing, so the client is neither re-registered nor
    // refreshed.
    if (Old == New) return;
    // An action being destroyed is only a TComponent by now.
    const bool OldAlive = Old && !(Old->ComponentState() & csDestroying);
    if (OldAlive) Old->UnregisterClient(Component);
    if (New) New->RegisterClient(Component, Client); // links the two for destruction as well
    // The free notification is removed only when neither component still reports a reference to
    // the other.
    if (OldAlive && !Component.References(Old) && !Old->References(&Component))
        Component.RemoveFreeNotification(Old);
}

void TAction::UnregisterClient(TComponent& Component) {
    // Every entry for the component is removed, not just the first.
    std::erase_if(FClients, [&](const auto& C) { return C.first == &Component; });
}

void TAction::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // A client that goes is only compared, never called.
    if (Operation == opRemove) std::erase_if(FClients, [&](const auto& C) { return C.first == AComponent; });
}

void TAction::Changed() {
    // A copy: a client's update must not disturb the walk.
    const auto Clients = FClients;
    for (const auto& [Component, Client] : Clients) Client->ActionChanged(*this);
}

// ---------------------------------------------------------------------------------------------------
// TActionList

const TClassInfo& TActionList::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using L = TActionList;
        TClassInfo I{"TActionList",
                     &TComponent::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TActionList(Owner); },
                     {},
                     {}};
        I.Properties = {ComponentProp("Images", &L::Images, &L::SetImages)};
        I.DefinedProperties = DesignPositionProperties();
        return I;
    }();
    return Info;
}

TActionList::~TActionList() {
    // Clearing each action's back-pointer stops its destructor from calling RemoveAction on this
    // list once the list is freed.
    for (TAction* A : FActions) A->FActionList = nullptr;
}

void TActionList::AddAction(TAction* Action) {
    // A null action, or one that is already in this list, is ignored, so FActions holds no
    // duplicates.
    if (!Action || Action->FActionList == this) return;
    // An action belongs to at most one list, so it leaves its old list before it joins this one.
    if (Action->FActionList) Action->FActionList->RemoveAction(Action);
    FActions.push_back(Action);
    Action->FActionList = this;
}

void TActionList::RemoveAction(TAction* Action) {
    std::erase(FActions, Action);
    // The back-pointer is cleared only when it names this list, so removing an action that belongs
    // to another list leaves it there.
    if (Action && Action->FActionList == this) Action->FActionList = nullptr;
}

TAction* TActionList::FindShortCut(TShortCut Key) const {
    // Key 0 is the default ShortCut, so it never finds an action.
    if (Key == 0) return nullptr;
    // The first enabled action in list order wins, and disabled actions with the same key are
    // passed over.
    for (TAction* A : FActions)
        if (A->ShortCut() == Key && A->Enabled()) return A;
    return nullptr;
}

void TActionList::SetImages(TImageList* Value) {
    if (Value == FImages) return;
    TImageList* Old = FImages;
    FImages = Value;
    ReferenceChanged(Old, Value);
}

void TActionList::GetChildren(const std::function<void(TComponent*)>& Proc, const TComponent* Root) const {
    // Only actions owned by Root are reported; actions with any other owner are left out.
    for (TAction* A : FActions)
        if (A->Owner() == Root) Proc(A);
}

} // namespace vcl
