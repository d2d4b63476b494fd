// SPDX-License-Identifier: MIT
#include "vcl/ColorRows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VCL_X86 1
#endif

namespace vcl {

namespace {

void ColorsPortable(const int32_t* Colors, uint32_t* Pixels, size_t Count) {
    for (size_t K = 0; K < Count; ++K) Pixels[K] = ColorToPixel32(Colors[K]);
}

void IndicesPortable(const int32_t* Indices, uint32_t* Pixels, size_t Count, const uint32_t* Table,
                     uint32_t Last) {
    for (size_t K = 0; K < Count; ++K) {
        const uint32_t Index = uint32_t(Indices[K]);
        Pixels[K] = Table[Index < Last ? Index : Last];
    }
}

#ifdef VCL_X86

// Red and blue trade places; green stays; the top byte becomes 0xFF. Shifts and masks only, as
// byte shuffles are not part of SSE2.
void ColorsSse2(const int32_t* Colors, uint32_t* Pixels, size_t Count) {
    const __m128i Green = _mm_set1_epi32(0x0000FF00);
    const __m128i Low = _mm_set1_epi32(0x000000FF);
    const __m128i Opaque = _mm_set1_epi32(int32_t(0xFF000000u));
    size_t K = 0;
    for (; K + 4 <= Count; K += 4) {
        const __m128i C = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Colors + K));
        const __m128i Red = _mm_slli_epi32(_mm_and_si128(C, Low), 16);
        const __m128i Blue = _mm_and_si128(_mm_srli_epi32(C, 16), Low);
        const __m128i P =
            _mm_or_si128(_mm_or_si128(Red, Blue), _mm_or_si128(_mm_and_si128(C, Green), Opaque));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Pixels + K), P);
    }
    ColorsPortable(Colors + K, Pixels + K, Count - K);
}

__attribute__((target("avx2"))) void ColorsAvx2(const int32_t* Colors, uint32_t* Pixels, size_t Count) {
    // Per 32-bit lane: bytes R, G, B, x become B, G, R, then 0xFF is set on top.
    const __m256i Swap = _mm256_setr_epi8(2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1, 2, 1, 0, -1,
                                          6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1);
    const __m256i Opaque = _mm256_set1_epi32(int32_t(0xFF000000u));
    size_t K = 0;
    for (; K + 16 <= Count; K += 16) {
        const __m256i A = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Colors + K));
        const __m256i B = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Colors + K + 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Pixels + K),
                            _mm256_or_si256(_mm256_shuffle_epi8(A, Swap), Opaque));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Pixels + K + 8),
                            _mm256_or_si256(_mm256_shuffle_epi8(B, Swap), Opaque));
    }
    for (; K + 8 <= Count; K += 8) {
        const __m256i A = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Colors + K));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Pixels + K),
                            _mm256_or_si256(_mm256_shuffle_epi8(A, Swap), Opaque));
    }
    ColorsPortable(Colors + K, Pixels + K, Count - K);
}

__attribute__((target("avx2"))) void IndicesAvx2(const int32_t* Indices, uint32_t* Pixels, size_t Count,
                                                 const uint32_t* Table, uint32_t Last) {
    const __m256i Limit = _mm256_set1_epi32(int32_t(Last));
    const auto* Base = reinterpret_cast<const int*>(Table);
    size_t K = 0;
    for (; K + 8 <= Count; K += 8) {
        // Unsigned minimum: negative indices are huge unsigned values and land on Last too.
        const __m256i I =
            _mm256_min_epu32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(Indices + K)), Limit);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Pixels + K), _mm256_i32gather_epi32(Base, I, 4));
    }
    IndicesPortable(Indices + K, Pixels + K, Count - K, Table, Last);
}

#endif

} // namespace

std::vector<TColorRowsVariant> SupportedColorRowsVariants() {
    std::vector<TColorRowsVariant> All{{"portable", ColorsPortable, IndicesPortable}};
#ifdef VCL_X86
    All.push_back({"sse2", ColorsSse2, IndicesPortable});
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) All.push_back({"avx2", ColorsAvx2, IndicesAvx2});
#endif
    return All;
}

const TColorRowsVariant& ChosenColorRowsVariant() {
    static const TColorRowsVariant Chosen = SupportedColorRowsVariants().back(); // the widest
    return Chosen;
}

void ColorsToPixels32(const int32_t* Colors, uint32_t* Pixels, size_t Count) {
    ChosenColorRowsVariant().Colors(Colors, Pixels, Count);
}

void IndicesToPixels32(const int32_t* Indices, uint32_t* Pixels, size_t Count, const uint32_t* Table,
                       uint32_t Last) {
    ChosenColorRowsVariant().Indices(Indices, Pixels, Count, Table, Last);
}

} // namespace vcl
