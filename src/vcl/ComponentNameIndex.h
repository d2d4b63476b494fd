// SPDX-License-Identifier: MIT
// The components an owner holds, by name (ASCII case ignored): one flat table of (name hash,
// component) slots with linear probing. A look-up of a name not in the table, the common case while a
// form is read, touches one slot and its neighbours in one memory block, where a node-based hash map
// follows pointers to nodes spread among the components themselves: with 50,000 components those
// are cache and address-translation misses on every name. Names are read from the components
// themselves, so each component is in the table under the name it has (or is about to be given).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vcl {

class TComponent;

class TComponentNameIndex {
  public:
    // The component named Name, or nullptr.
    [[nodiscard]] TComponent* Find(std::string_view Name) const;
    // Adds Component under Name (not empty), which it has or is about to be given. A name the table
    // holds already is not added again: the first component keeps it.
    void Insert(TComponent* Component, std::string_view Name);
    // Removes Component, found under Name (the name it was inserted with), if it is there.
    void Erase(TComponent* Component, std::string_view Name);
    void Reserve(size_t Count);
    // Empties the table and gives its memory back.
    void Clear();
    [[nodiscard]] bool Empty() const { return FUsed == 0; }

  private:
    struct TSlot {
        uint64_t Hash = 0;
        TComponent* Component = nullptr; // nullptr: the slot is free
    };

    [[nodiscard]] static uint64_t HashName(std::string_view Name);
    [[nodiscard]] size_t Mask() const { return FSlots.size() - 1; }
    void Place(const TSlot& Slot);
    void Grow(size_t Capacity);

    std::vector<TSlot> FSlots; // a power of two in size, at most half full
    size_t FUsed = 0;
};

} // namespace vcl
