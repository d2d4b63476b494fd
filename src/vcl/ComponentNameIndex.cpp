// SPDX-License-Identifier: MIT
#include "vcl/ComponentNameIndex.h"

#include <algorithm>
#include <bit>
#include <string>

#include "vcl/Classes.h"

namespace vcl {

uint64_t TComponentNameIndex::HashName(std::string_view Name) {
    // FNV-1a over the bytes with ASCII capitals lowered, so names that differ only in case hash alike.
    uint64_t Hash = 14695981039346656037u;
    for (const char C : Name) {
        const char Lower = C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
        Hash = (Hash ^ uint8_t(Lower)) * 1099511628211u;
    }
    return Hash ^ (Hash >> 29); // the low bits pick the slot: fold the high ones in
}

TComponent* TComponentNameIndex::Find(std::string_view Name) const {
    if (FUsed == 0 || Name.empty()) return nullptr;
    const uint64_t Hash = HashName(Name);
    for (size_t K = Hash & Mask();; K = (K + 1) & Mask()) {
        const TSlot& Slot = FSlots[K];
        if (!Slot.Component) return nullptr;
        if (Slot.Hash == Hash && SameText(Slot.Component->Name(), std::string(Name))) return Slot.Component;
    }
}

void TComponentNameIndex::Insert(TComponent* Component, std::string_view Name) {
    if (!Component || Name.empty() || Find(Name)) return;
    if (2 * (FUsed + 1) > FSlots.size()) Grow(std::max<size_t>(16, 2 * FSlots.size()));
    Place({HashName(Name), Component});
    ++FUsed;
}

void TComponentNameIndex::Place(const TSlot& Slot) {
    size_t K = Slot.Hash & Mask();
    while (FSlots[K].Component) K = (K + 1) & Mask();
    FSlots[K] = Slot;
}

void TComponentNameIndex::Erase(TComponent* Component, std::string_view Name) {
    if (FUsed == 0 || Name.empty()) return;
    size_t Hole = HashName(Name) & Mask();
    while (FSlots[Hole].Component != Component) {
        if (!FSlots[Hole].Component) return; // not in the table
        Hole = (Hole + 1) & Mask();
    }
    FSlots[Hole] = {};
    --FUsed;
    // Later slots of the same run move back into the hole when their home slot lies at or before it
    // (cyclically), so every slot stays reachable from its home without tombstones.
    for (size_t K = (Hole + 1) & Mask(); FSlots[K].Component; K = (K + 1) & Mask()) {
        const size_t Home = FSlots[K].Hash & Mask();
        const bool HomeAfterHole = Hole <= K ? (Hole < Home && Home <= K) : (Hole < Home || Home <= K);
        if (HomeAfterHole) continue;
        FSlots[Hole] = FSlots[K];
        FSlots[K] = {};
        Hole = K;
    }
}

void TComponentNameIndex::Reserve(size_t Count) {
    const size_t Wanted = std::bit_ceil(std::max<size_t>(16, 2 * Count));
    if (Wanted > FSlots.size()) Grow(Wanted);
}

void TComponentNameIndex::Grow(size_t Capacity) {
    std::vector<TSlot> Old(Capacity);
    Old.swap(FSlots);
    for (const TSlot& Slot : Old)
        if (Slot.Component) Place(Slot);
}

void TComponentNameIndex::Clear() {
    std::vector<TSlot>().swap(FSlots);
    FUsed = 0;
}

} // namespace vcl
