// SPDX-License-Identifier: MIT
// Pixel memory that is not cleared when it is allocated. Decoders and converters that write every
// pixel at once would otherwise pay for a clear that is overwritten straight away.
//
// To show that no pixel is read before it is written, tests can have every new block filled with a
// marker byte (SetPixelMemoryPoison): two decodes under different markers must give the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace vcl {

// The marker byte for new pixel memory, or -1 (the default) for none.
void SetPixelMemoryPoison(int Byte);
[[nodiscard]] int PixelMemoryPoison();

template <class T> struct TUninitialisedAllocator : std::allocator<T> {
    using value_type = T;
    template <class U> struct rebind { using other = TUninitialisedAllocator<U>; };
    TUninitialisedAllocator() = default;
    template <class U> TUninitialisedAllocator(const TUninitialisedAllocator<U>&) noexcept {}

    T* allocate(size_t Count) {
        T* Block = std::allocator<T>::allocate(Count);
        if (const int Poison = PixelMemoryPoison(); Poison >= 0)
            std::memset(Block, Poison, Count * sizeof(T));
        return Block;
    }
    // Elements made without a value stay as the memory holds them (default initialisation).
    template <class U> void construct(U* Place) noexcept { ::new (static_cast<void*>(Place)) U; }
    template <class U, class... A> void construct(U* Place, A&&... Args) {
        ::new (static_cast<void*>(Place)) U(std::forward<A>(Args)...);
    }
};

template <class T, class U>
bool operator==(const TUninitialisedAllocator<T>&, const TUninitialisedAllocator<U>&) noexcept {
    return true;
}

using TPixelMemory = std::vector<uint8_t, TUninitialisedAllocator<uint8_t>>;

} // namespace vcl
