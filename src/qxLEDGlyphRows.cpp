// SPDX-License-Identifier: MIT
#include "qxLEDGlyphRows.h"

#include <bit>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QX_X86 1
#endif

namespace {

// One loop per glyph over its lit pixels, lowest bit first (bit Row * 8 + Column); the rows past the
// height have no bits set.
void WritePortable(const TqxGlyphRowsAt* Placed, size_t Count, size_t Pitch, int, int32_t State) {
    for (size_t K = 0; K < Count; ++K)
        for (uint64_t Lit = Placed[K].Bits; Lit != 0; Lit &= Lit - 1) {
            const auto Bit = size_t(std::countr_zero(Lit));
            Placed[K].Origin[(Bit >> 3) * Pitch + (Bit & 7)] = State;
        }
}

#ifdef QX_X86

// The vector variants make a fixed number of masked stores per glyph whatever its pixels: a store whose
// mask is empty writes nothing, and masked-off lanes never fault, even past the end of the grid. The
// height is fixed per font, so each height has its own fully unrolled copy (one store per row and no
// loop). The placement is read into locals first: a vector store may alias anything, so fields read
// between the stores would be loaded again after each.

using TWriteRows = void (*)(const TqxGlyphRowsAt* Placed, size_t Count, size_t Pitch, int32_t State);

// Rows First .. End-1 (at most four) from the bytes of Half, lowest first. vpmaskmovd looks only at
// the top bit of each lane, so shifting the broadcast rows left by 31 - c puts bit c of the row there.
template <int First, int End>
__attribute__((target("avx2"), always_inline)) inline void WriteHalfAvx2(int32_t* Origin, uint32_t Half,
                                                                         size_t Pitch, __m256i Value) {
    const __m256i ToTop = _mm256_setr_epi32(31, 30, 29, 28, 27, 26, 25, 24);
    __m256i Rows = _mm256_set1_epi32(int32_t(Half));
    for (int R = First; R < End; ++R) {
        _mm256_maskstore_epi32(reinterpret_cast<int*>(Origin + size_t(R) * Pitch),
                               _mm256_sllv_epi32(Rows, ToTop), Value);
        Rows = _mm256_srli_epi32(Rows, 8);
    }
}

template <int Height>
__attribute__((target("avx2"))) void WriteAvx2Rows(const TqxGlyphRowsAt* Placed, size_t Count, size_t Pitch,
                                                   int32_t State) {
    constexpr int Upper = Height < 4 ? Height : 4; // rows 0-3 are the low half of the bits, 4-7 the high
    const __m256i Value = _mm256_set1_epi32(State);
    for (size_t K = 0; K < Count; ++K) {
        int32_t* const Origin = Placed[K].Origin;
        const uint64_t Bits = Placed[K].Bits;
        WriteHalfAvx2<0, Upper>(Origin, uint32_t(Bits), Pitch, Value);
        WriteHalfAvx2<4, Height>(Origin, uint32_t(Bits >> 32), Pitch, Value);
    }
}

template <int Height>
__attribute__((target("avx512f,avx512vl"))) void WriteAvx512Rows(const TqxGlyphRowsAt* Placed, size_t Count,
                                                                 size_t Pitch, int32_t State) {
    const __m256i Value = _mm256_set1_epi32(State);
    for (size_t K = 0; K < Count; ++K) {
        int32_t* const Origin = Placed[K].Origin;
        const uint64_t Bits = Placed[K].Bits;
        for (int R = 0; R < Height; ++R)
            _mm256_mask_storeu_epi32(Origin + size_t(R) * Pitch, __mmask8(Bits >> (8 * R)), Value);
    }
}

constexpr TWriteRows Avx2ByHeight[] = {nullptr,          WriteAvx2Rows<1>, WriteAvx2Rows<2>,
                                       WriteAvx2Rows<3>, WriteAvx2Rows<4>, WriteAvx2Rows<5>,
                                       WriteAvx2Rows<6>, WriteAvx2Rows<7>, WriteAvx2Rows<8>};
constexpr TWriteRows Avx512ByHeight[] = {nullptr,
                                         WriteAvx512Rows<1>,
                                         WriteAvx512Rows<2>,
                                         WriteAvx512Rows<3>,
                                         WriteAvx512Rows<4>,
                                         WriteAvx512Rows<5>,
                                         WriteAvx512Rows<6>,
                                         WriteAvx512Rows<7>,
                                         WriteAvx512Rows<8>};

void WriteAvx2(const TqxGlyphRowsAt* Placed, size_t Count, size_t Pitch, int Height, int32_t State) {
    Avx2ByHeight[Height](Placed, Count, Pitch, State);
}

void WriteAvx512(const TqxGlyphRowsAt* Placed, size_t Count, size_t Pitch, int Height, int32_t State) {
    Avx512ByHeight[Height](Placed, Count, Pitch, State);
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
