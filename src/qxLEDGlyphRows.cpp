// SPDX-License-Identifier: MIT
#include "qxLEDGlyphRows.h"

#include <bit>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QX_X86 1
#endif

namespace {

constexpr unsigned RowMask = 0xFF;

void WritePortable(const TqxGlyphRowsAt* Placed, size_t Count, size_t Pitch, int Height, int32_t State) {
    for (size_t K = 0; K < Count; ++K) {
        uint64_t Bits = Placed[K].Bits;
        int32_t* Row = Placed[K].Origin;
        for (int R = 0; R < Height; ++R, Bits >>= 8, Row += Pitch)
            for (unsigned Lit = unsigned(Bits) & RowMask; Lit != 0; Lit &= Lit - 1)
                Row[std::countr_zero(Lit)] = State;
    }
}

#ifdef QX_X86

// The rows go through a fixed number of masked stores per glyph whatever its pixels: a store whose
// mask is empty writes nothing, and masked-off lanes never fault, even past the end of the grid.
__attribute__((target("avx2"))) void WriteAvx2(const TqxGlyphRowsAt* Placed, size_t Count, size_t Pitch,
                                               int Height, int32_t State) {
    const __m256i Value = _mm256_set1_epi32(State);
    const __m256i Lanes = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    for (size_t K = 0; K < Count; ++K) {
        uint64_t Bits = Placed[K].Bits;
        int32_t* Row = Placed[K].Origin;
        for (int R = 0; R < Height; ++R, Bits >>= 8, Row += Pitch) {
            // Lane c of the mask is all ones when bit c of the row is set.
            const __m256i Spread = _mm256_set1_epi32(int32_t(Bits & RowMask));
            const __m256i Mask = _mm256_cmpeq_epi32(_mm256_and_si256(Spread, Lanes), Lanes);
            _mm256_maskstore_epi32(reinterpret_cast<int*>(Row), Mask, Value);
        }
    }
}

__attribute__((target("avx512f,avx512vl"))) void WriteAvx512(const TqxGlyphRowsAt* Placed, size_t Count,
                                                             size_t Pitch, int Height, int32_t State) {
    const __m256i Value = _mm256_set1_epi32(State);
    for (size_t K = 0; K < Count; ++K) {
        uint64_t Bits = Placed[K].Bits;
        int32_t* Row = Placed[K].Origin;
        for (int R = 0; R < Height; ++R, Bits >>= 8, Row += Pitch)
            _mm256_mask_storeu_epi32(Row, __mmask8(Bits & RowMask), Value);
    }
}

#endif

} // namespace

std::vector<TqxGlyphRowsVariant> SupportedGlyphRowsVariants() {
    std::vector<TqxGlyphRowsVariant> All{{"portable", WritePortable}};
#ifdef QX_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) All.push_back({"avx2", WriteAvx2});
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl"))
        All.push_back({"avx512", WriteAvx512});
#endif
    return All;
}

const TqxGlyphRowsVariant& ChosenGlyphRowsVariant() {
    static const TqxGlyphRowsVariant Chosen = SupportedGlyphRowsVariants().back(); // the widest
    return Chosen;
}
