// SPDX-License-Identifier: MIT
#include "vcl/Classes.h"

#include <algorithm>
#include <iterator>

#include "vcl/FormKeptText.h"
#include "vcl/ScopeGuard.h"
#include "vcl/SysUtils.h"

namespace vcl {

namespace {

// A function-local static, built on first call, so a class registered from another file's static
// initialiser finds the list already constructed; it stores addresses only, so each TClassInfo
// must outlive the registry, as the static ones in StaticClassInfo do.
std::vector<const TClassInfo*>& ClassRegistry() {
    static std::vector<const TClassInfo*> Registry;
    return Registry;
}

// Same first-use construction as ClassRegistry; entries pair a page name with a class address.
std::vector<TPaletteEntry>& ComponentPalette() {
    static std::vector<TPaletteEntry> Palette;
    return Palette;
}

// Recursion runs before the loop, so the root ancestor's properties come first and each
// descendant's follow. Example: parent publishes A and B, child publishes B again and C; the
// result is A, the child's B, C. Defined picks DefinedProperties instead of Properties. The name
// search makes this quadratic in the property count.
void CollectProperties(const TClassInfo* Info, std::vector<const TPropInfo*>& Out, bool Defined) {
    if (!Info) return;
    CollectProperties(Info->Parent, Out, Defined);
    for (const auto& P : Defined ? Info->DefinedProperties : Info->Properties) {
        // A class that publishes an inherited property again keeps the ancestor's place in the order
        // but the descendant's declaration (its default).
        auto Same = std::find_if(Out.begin(), Out.end(),
                                 [&](const TPropInfo* Q) { return SameText(Q->Name, P.Name); });
        // Replacing in place keeps the ancestor's position while pointing at the descendant's
        // entry.
        if (Same != Out.end())
            *Same = &P;
        else
            Out.push_back(&P);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Class info and registry

std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
    // The list is rebuilt on every call, so callers that loop over it repeatedly pay the walk each
    // time.
    std::vector<const TPropInfo*> Out;
    CollectProperties(this, Out, false);
    return Out;
}

std::vector<const TPropInfo*> TClassInfo::AllDefinedProperties() const {
    std::vector<const TPropInfo*> Out;
    CollectProperties(this, Out, true);
    return Out;
}

// Published properties are searched before defined ones, so a name present in both resolves to the
// published entry; nullptr when neither has it.
const TPropInfo* TClassInfo::FindProperty(const std::string& PropName) const {
    for (const TPropInfo* P : AllProperties())
        if (SameText(P->Name, PropName)) return P;
    for (const TPropInfo* P : AllDefinedProperties())
        if (SameText(P->Name, PropName)) return P;
    return nullptr;
}

// Identity is by address and the walk starts at this, so a class counts as inheriting from itself.
bool TClassInfo::InheritsFrom(const TClassInfo& Other) const {
    for (const TClassInfo* C = this; C; C = C->Parent)
        if (C == &Other) return true;
    return false;
}

// Duplicates are detected by address, not name: two distinct infos with the same name are both
// kept, and FindClass then returns the earlier one.
void RegisterClass(const TClassInfo& Info) {
    auto& Registry = ClassRegistry();
    if (std::find(Registry.begin(), Registry.end(), &Info) == Registry.end()) Registry.push_back(&Info);
}

// Linear search in registration order; the first name match by SameText wins.
const TClassInfo* FindClass(const std::string& ClassName) {
    for (const TClassInfo* Info : ClassRegistry())
        if (SameText(Info->Name, ClassName)) return Info;
    return nullptr;
}

const std::vector<const TClassInfo*>& RegisteredClasses() { return ClassRegistry(); }

namespace {

std::vector<std::pair<const TTypeInfo*, std::vector<int>>>& OrdinalCodeRegistry() {
    static std::vector<std::pair<const TTypeInfo*, std::vector<int>>> Registry;
    return Registry;
}

} // namespace

// The first registration for a type wins; later calls with other codes are ignored without error.
void RegisterOrdinalCodes(const TTypeInfo& Type, std::vector<int> Codes) {
    auto& Registry = OrdinalCodeRegistry();
    for (auto& Entry : Registry)
        if (Entry.first == &Type) return;
    Registry.emplace_back(&Type, std::move(Codes));
}

// Maps a stored code back to its index in Type.Names, looking only at indices below both list
// sizes. Example: Codes {10, 20, 5} with three names and Code 5 gives 2; an unregistered type or
// an unknown code gives nullopt.
std::optional<int> OrdinalOfCode(const TTypeInfo& Type, int64_t Code) {
    for (const auto& [Registered, Codes] : OrdinalCodeRegistry()) {
        if (Registered != &Type) continue;
        for (size_t I = 0; I < Codes.size() && I < Type.Names.size(); ++I)
            if (Codes[I] == Code) return int(I);
    }
    return std::nullopt;
}

// Every class is registered; it joins the palette only once, so a class already listed stays on
// the page it was first given.
void RegisterComponents(const std::string& Page, std::initializer_list<const TClassInfo*> Classes) {
    for (const TClassInfo* Info : Classes) {
        RegisterClass(*Info);
        auto& Palette = ComponentPalette();
        const bool Known = std::any_of(Palette.begin(), Palette.end(),
                                       [&](const TPaletteEntry& E) { return E.Class == Info; });
        if (!Known) Palette.push_back({Page, Info});
    }
}

const std::vector<TPaletteEntry>& RegisteredComponents() { return ComponentPalette(); }

// ---------------------------------------------------------------------------------------------------
// TPersistent

const TClassInfo& TPersistent::StaticClassInfo() {
    static const TClassInfo Info{"TPersistent", nullptr, nullptr, {}, {}};
    return Info;
}

// Assignment is driven by the source's AssignTo; because the base AssignTo raises, one side must
// override to support a pair of classes. A null source raises instead.
void TPersistent::Assign(const TPersistent* Source) {
    if (Source) {
        Source->AssignTo(this);
        return;
    }
    throw Exception("Cannot assign a nil to a " + ClassName());
}

// Reached when neither the destination's Assign nor the source's AssignTo handles this pair.
void TPersistent::AssignTo(TPersistent* Dest) const {
    throw Exception("Cannot assign a " + ClassName() + " to a " + Dest->ClassName());
}

// ---------------------------------------------------------------------------------------------------
// TComponent

TComponent::TComponent(TComponent* AOwner) {
    // The component is indexed under its still-empty name here; SetName re-indexes it later.
    if (AOwner) AOwner->InsertComponent(this);
}

// csDestroying is set first so that ReferenceChanged calls made while links are torn down skip
// this component.
TComponent::~TComponent() {
    FComponentState |= csDestroying;
    // Everyone linked to this component hears of its end first, and forgets it.
    while (!FFreeNotifies.empty()) {
        TComponent* Other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        // Each link is removed from both sides before Notification, so the other component's
        // handler cannot find this dying one in its list.
        std::erase(Other->FFreeNotifies, this);
        Other->Notification(this, opRemove);
    }
    FNameIndex.Clear(); // nothing looks names up any more: the owned components go without a lookup each
    // Owned components go last-created first, as the classic library frees them.
    while (!FComponents.empty()) {
        TComponent* Child = FComponents.back();
        // The loop ends only because each child's destructor calls RemoveComponent on this owner,
        // and the back element takes the fast path there.
        delete Child; // the child's destructor removes it from FComponents
    }
    if (FOwner) FOwner->RemoveComponent(this);
}

const TClassInfo& TComponent::StaticClassInfo() {
    // The name is not a property here: a form description writes it in the object header.
    static const TClassInfo Info{"TComponent", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

// An empty name is allowed and skips the identifier and uniqueness checks. IndexName must run
// before FName changes, because UnindexName erases the entry under the old FName.
void TComponent::SetName(const std::string& Value) {
    if (Value == FName) return;
    // A name is what a form description and its handlers refer to: it must be an identifier.
    if (!Value.empty() && !IsValidIdent(Value))
        throw Exception("'" + Value + "' is not a valid component name");
    if (FOwner && !Value.empty()) {
        TComponent* Other = FOwner->FindComponent(Value);
        if (Other && Other != this) throw Exception("A component named " + Value + " already exists");
    }
    if (FOwner) FOwner->IndexName(this, Value);
    FName = Value;
}

// Links are two-way and recorded once on each side; null and self are ignored, and a repeat call
// adds nothing.
void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) != FFreeNotifies.end()) return;
    FFreeNotifies.push_back(AComponent);
    AComponent->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    std::erase(FFreeNotifies, AComponent);
    std::erase(AComponent->FFreeNotifies, this);
}

// True only if some component-kind property with a getter currently returns Target.
bool TComponent::References(const TComponent* Target) const {
    if (!Target) return false;
    for (const TPropInfo* P : ClassInfo().AllProperties())
        if (P->Kind == TPropKind::Component && P->GetComponent && P->GetComponent(*this) == Target)
            return true;
    return false;
}

// Clears each component property that points at the removed component through its setter; a
// property with a getter but no setter keeps the stale pointer.
void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation != opRemove || !AComponent) return;
    for (const TPropInfo* P : ClassInfo().AllProperties())
        if (P->Kind == TPropKind::Component && P->GetComponent && P->SetComponent &&
            P->GetComponent(*this) == AComponent)
            P->SetComponent(*this, nullptr);
}

// Links New at once; Old is unlinked only when neither side still refers to the other through a
// component property.
void TComponent::ReferenceChanged(TComponent* Old, TComponent* New) {
    if (New) FreeNotification(New);
    // A going component has already dropped every link; one still alive keeps the link while either
    // side names the other (the link is two-way, so the other side may need it).
    if (!Old || Old == New || (Old->FComponentState & csDestroying)) return;
    if (!References(Old) && !Old->References(this)) RemoveFreeNotification(Old);
}

TComponent* TComponent::FindComponent(const std::string& AName) const { return FNameIndex.Find(AName); }

// Reserves room for Count more entries beyond the present size in both the list and the name
// index.
void TComponent::ReserveComponents(size_t Count) {
    FComponents.reserve(FComponents.size() + Count);
    FNameIndex.Reserve(FComponents.size() + Count);
}

// Removing the child under its current name before inserting the new one keeps one index entry per
// component.
void TComponent::IndexName(TComponent* Child, const std::string& NewName) {
    UnindexName(Child);
    FNameIndex.Insert(Child, NewName);
}

// Erases by Child->FName, so it must run while that still holds the indexed name.
void TComponent::UnindexName(TComponent* Child) {
    // An owner being destroyed has emptied its index already.
    FNameIndex.Erase(Child, Child->FName);
}

void TComponent::SetDesigning(bool Value) {
    if (Value)
        FComponentState |= csDesigning;
    else
        FComponentState &= ~csDesigning;
}

// Both flags are set together and Loaded clears both together.
void TComponent::BeginLoading() { FComponentState |= csLoading | csReading; }

void TComponent::Loaded() { FComponentState &= ~(csLoading | csReading); }

// Empty string when no handler is recorded for EventName.
std::string TComponent::EventHandlerName(const std::string& EventName) const {
    for (const auto& [Event, Handler] : FEventNames)
        if (SameText(Event, EventName)) return Handler;
    return {};
}

// An empty HandlerName is stored as an entry, unlike SetExternalReference, where an empty name
// deletes the entry.
void TComponent::SetEventHandlerName(const std::string& EventName, const std::string& HandlerName) {
    for (auto& Entry : FEventNames)
        if (SameText(Entry.first, EventName)) {
            Entry.second = HandlerName;
            return;
        }
    FEventNames.emplace_back(EventName, HandlerName);
}

std::string TComponent::ExternalReference(const std::string& PropPath) const {
    for (const auto& [Path, Name] : FExternalReferences)
        if (SameText(Path, PropPath)) return Name;
    return {};
}

// Every entry matching PropPath is dropped before the new one is added, so at most one remains and
// an empty Name just removes it.
void TComponent::SetExternalReference(const std::string& PropPath, const std::string& Name) {
    std::erase_if(FExternalReferences, [&](const auto& Entry) { return SameText(Entry.first, PropPath); });
    if (!Name.empty()) FExternalReferences.emplace_back(PropPath, Name);
}

// Base classes resolve no methods; derived classes return a binding.
const TMethodBinding* TComponent::FindMethod(const std::string&) const { return nullptr; }

// Created on first request and owned by the component from then on.
TFormKeptText& TComponent::KeepFormText() {
    if (!FKeptFormText) FKeptFormText = std::make_unique<TFormKeptText>();
    return *FKeptFormText;
}

// Only the root reports non-visual children; every other component lists nothing here.
void TComponent::GetChildren(const std::function<void(TComponent*)>& Proc, const TComponent* Root) const {
    // A root lists the owned components that have no parent of their own (non-visual components);
    // controls list their children themselves.
    if (this != Root) return;
    for (TComponent* C : FComponents)
        if (!C->HasParent()) Proc(C);
}

// Appending keeps FComponents in creation order, which the destructor relies on to free
// last-created first.
void TComponent::InsertComponent(TComponent* Child) {
    FComponents.push_back(Child);
    Child->FOwner = this;
    FNameIndex.Insert(Child, Child->FName);
}

// Example: with [X, a, b, Y] after c was removed at index 3, removing b misses at the back, starts
// the backward search at index 3 and finds b one step back at 2; removing a then finds it at 1 the
// same way, so each removal costs a step or two.
void TComponent::RemoveComponent(TComponent* Child) {
    // An owner frees its components last-created first, and a container frees its children last
    // first, where they are among the owner's other components: looked for at the back, then back
    // from where the last one was found, then in the rest. Searching only from the back would pass
    // the same later components again for each child (a form of containers with a non-visual
    // component after each would take quadratic time to free).
    const auto Found = [&]() -> std::vector<TComponent*>::iterator {
        if (FComponents.empty()) return FComponents.end();
        if (FComponents.back() == Child) return std::prev(FComponents.end());
        // The stored index may exceed the shrunken list, so it is clamped to the size.
        const auto Hint = FComponents.begin() + std::ptrdiff_t(std::min(FRemovedAt, FComponents.size()));
        const auto Before = std::find(std::make_reverse_iterator(Hint), FComponents.rend(), Child);
        // prev of a reverse iterator's base gives the forward iterator to the same element.
        if (Before != FComponents.rend()) return std::prev(Before.base());
        return std::find(Hint, FComponents.end(), Child);
    }();
    if (Found != FComponents.end()) {
        // Remembered as the starting point for the next removal.
        FRemovedAt = size_t(Found - FComponents.begin());
        FComponents.erase(Found);
    }
    // The name is unindexed and the owner cleared even if the child was not in the list.
    UnindexName(Child);
    Child->FOwner = nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Collections

TCollectionItem::TCollectionItem(TCollection* ACollection) : FCollection(ACollection) {}

TCollectionItem::~TCollectionItem() = default;

const TClassInfo& TCollectionItem::StaticClassInfo() {
    static const TClassInfo Info{"TCollectionItem", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

// Linear scan; -1 for an item detached from any collection or not found in it.
int TCollectionItem::Index() const {
    if (!FCollection) return -1;
    for (int I = 0; I < FCollection->Count(); ++I)
        if (FCollection->ItemAt(I) == this) return I;
    return -1;
}

TPersistent* TCollectionItem::GetOwner() const { return FCollection; }

// AllItems is passed on as a null item, meaning the whole collection changed.
void TCollectionItem::Changed(bool AllItems) {
    if (FCollection) FCollection->Changed(AllItems ? nullptr : this);
}

TCollection::TCollection(TCollectionItemClass ItemClass, const TClassInfo& ItemInfo)
    : FItemClass(std::move(ItemClass)), FItemInfo(&ItemInfo) {}

TCollection::~TCollection() {
    // Items go without any Update: the owner may be half destroyed already.
    FDestroying = true;
    FItems.clear();
}

const TClassInfo& TCollection::StaticClassInfo() {
    static const TClassInfo Info{"TCollection", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

// The factory builds the item bound to this collection; Update runs with a null item unless an
// update is pending.
TCollectionItem* TCollection::Add() {
    FItems.push_back(FItemClass(this));
    TCollectionItem* Item = FItems.back().get();
    Changed(nullptr);
    return Item;
}

// Bounds are checked before erasing; an index outside 0..Count()-1 raises without changing the
// list.
void TCollection::Delete(int Index) {
    if (Index < 0 || Index >= Count())
        throw Exception(FormatMessage("List index out of bounds (%s)", {std::to_string(Index)}));
    FItems.erase(FItems.begin() + Index);
    Changed(nullptr);
}

// Clearing inside BeginUpdate and EndUpdate gives one Update for the whole clear; an empty
// collection gets none.
void TCollection::Clear() {
    if (FItems.empty()) return;
    BeginUpdate();
    FItems.clear();
    EndUpdate();
}

// An unmatched call at count zero does nothing; reaching zero fires one Update with a null item.
void TCollection::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0) Changed(nullptr);
}

// Checked access; ItemAt is the unchecked lookup used inside the class.
TCollectionItem* TCollection::GetItem(int Index) const {
    if (Index < 0 || Index >= Count())
        throw Exception(FormatMessage("List index out of bounds (%s)", {std::to_string(Index)}));
    return ItemAt(Index);
}

// A source that is not a collection goes through TPersistent::Assign. New items come from this
// collection's own item factory and copy each source item through Assign; ScopeExit balances
// BeginUpdate even if an item's Assign raises.
void TCollection::Assign(const TPersistent* Source) {
    const auto* Other = dynamic_cast<const TCollection*>(Source);
    if (!Other) {
        TPersistent::Assign(Source);
        return;
    }
    if (Other == this) return;
    BeginUpdate();
    const auto End = ScopeExit([&] { EndUpdate(); });
    FItems.clear();
    for (int I = 0; I < Other->Count(); ++I) {
        FItems.push_back(FItemClass(this));
        FItems.back()->Assign(Other->ItemAt(I));
    }
}

// Hook for derived collections; the base reacts to nothing.
void TCollection::Update(TCollectionItem*) {}

// Suppressed while an update is pending or after destruction began.
void TCollection::Changed(TCollectionItem* Item) {
    if (FUpdateCount == 0 && !FDestroying) Update(Item);
}

// ---------------------------------------------------------------------------------------------------
// Designer positions of non-visual components

namespace {

// DesignInfo packs Left in the low 16 bits and Top in the high 16, each signed. Example: Left -2,
// Top 5 packs to 0x0005FFFE, and the int16_t cast turns 0xFFFE back into -2.
int DesignLeft(const TComponent& C) { return int16_t(uint32_t(C.DesignInfo()) & 0xFFFF); }
int DesignTop(const TComponent& C) { return int16_t(uint32_t(C.DesignInfo()) >> 16); }

void SetDesignPosition(TComponent& C, int Left, int Top) {
    C.SetDesignInfo(int32_t(uint32_t(uint16_t(Left)) | uint32_t(uint16_t(Top)) << 16));
}

// Builds an Integer property that reads or writes one half of DesignInfo and keeps the other; the
// casts assume the object is a TComponent.
TPropInfo DesignCoordinate(const char* Name, bool IsLeft) {
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::Integer;
    P.GetOrd = [IsLeft](const TPersistent& O) {
        const auto& C = static_cast<const TComponent&>(O);
        return int64_t(IsLeft ? DesignLeft(C) : DesignTop(C));
    };
    P.SetOrd = [IsLeft](TPersistent& O, int64_t Value) {
        auto& C = static_cast<TComponent&>(O);
        if (Value < INT16_MIN || Value > INT16_MAX) return; // a designer position fits 16 bits
        if (IsLeft)
            SetDesignPosition(C, int(Value), DesignTop(C));
        else
            SetDesignPosition(C, DesignLeft(C), int(Value));
    };
    return P;
}

} // namespace

// Left comes before Top in the returned list.
std::vector<TPropInfo> DesignPositionProperties() {
    return {DesignCoordinate("Left", true), DesignCoordinate("Top", false)};
}

} // namespace vcl
