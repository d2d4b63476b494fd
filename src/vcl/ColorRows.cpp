// SPDX-License-Identifier: MIT
#include "vcl/ColorRows.h"

#include <algorithm>
#include <chrono>
#include <string_view>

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

// Colours 0x00BBGGRR (bytes R, G, B, x) to 24-bit pixels, bytes B, G, R.
void ColorsBgr24Portable(const int32_t* Colors, uint8_t* Pixels, size_t Count) {
    for (size_t K = 0; K < Count; ++K, Pixels += 3) {
        const auto C = uint32_t(Colors[K]);
        Pixels[0] = uint8_t(C >> 16);
        Pixels[1] = uint8_t(C >> 8);
        Pixels[2] = uint8_t(C);
    }
}

// Indices looked up in a table of 32-bit pixels (bytes B, G, R, x), stored as 24-bit pixels.
void IndicesBgr24Portable(const int32_t* Indices, uint8_t* Pixels, size_t Count, const uint32_t* Table,
                          uint32_t Last) {
    for (size_t K = 0; K < Count; ++K, Pixels += 3) {
        const uint32_t Index = uint32_t(Indices[K]);
        const uint32_t Pixel = Table[Index < Last ? Index : Last];
        Pixels[0] = uint8_t(Pixel);
        Pixels[1] = uint8_t(Pixel >> 8);
        Pixels[2] = uint8_t(Pixel >> 16);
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
    // Four vectors a step, all loaded before any is stored, so that a load does not wait behind a
    // store whose address matches it in the low bits (rows that lie a multiple of 4 KiB apart).
    for (; K + 32 <= Count; K += 32) {
        const auto* In = reinterpret_cast<const __m256i*>(Colors + K);
        auto* Out = reinterpret_cast<__m256i*>(Pixels + K);
        const __m256i A = _mm256_loadu_si256(In), B = _mm256_loadu_si256(In + 1);
        const __m256i C = _mm256_loadu_si256(In + 2), D = _mm256_loadu_si256(In + 3);
        _mm256_storeu_si256(Out, _mm256_or_si256(_mm256_shuffle_epi8(A, Swap), Opaque));
        _mm256_storeu_si256(Out + 1, _mm256_or_si256(_mm256_shuffle_epi8(B, Swap), Opaque));
        _mm256_storeu_si256(Out + 2, _mm256_or_si256(_mm256_shuffle_epi8(C, Swap), Opaque));
        _mm256_storeu_si256(Out + 3, _mm256_or_si256(_mm256_shuffle_epi8(D, Swap), Opaque));
    }
    for (; K + 8 <= Count; K += 8) {
        const __m256i A = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Colors + K));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Pixels + K),
                            _mm256_or_si256(_mm256_shuffle_epi8(A, Swap), Opaque));
    }
    ColorsPortable(Colors + K, Pixels + K, Count - K);
}

// The table's entries (Last < 16) in two registers. Lanes past the last entry stay zero: the
// indices are clamped to Last first, so no lookup reaches them, and the masked loads read nothing
// beyond the table.
struct TPermuteTable {
    __m256i Low, High;
};

__attribute__((target("avx2"))) TPermuteTable LoadPermuteTable(const uint32_t* Table, uint32_t Last) {
    const __m256i Lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i Entries = _mm256_set1_epi32(int32_t(Last) + 1);
    const __m256i InLow = _mm256_cmpgt_epi32(Entries, Lanes);
    const __m256i InHigh = _mm256_cmpgt_epi32(Entries, _mm256_add_epi32(Lanes, _mm256_set1_epi32(8)));
    const auto* Base = reinterpret_cast<const int*>(Table);
    return {_mm256_maskload_epi32(Base, InLow), _mm256_maskload_epi32(Base + 8, InHigh)};
}

// Eight lookups in a table of up to 16 entries. The permute reads the low three bits of each index;
// bit 3 picks the register.
__attribute__((target("avx2"))) inline void LookupSixteen(const TPermuteTable& T, const int32_t* Indices,
                                                          uint32_t* Pixels, __m256i Limit) {
    const __m256i I = _mm256_min_epu32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(Indices)), Limit);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(Pixels),
                        _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(T.Low, I),
                                           _mm256_permutevar8x32_epi32(T.High, I),
                                           _mm256_cmpgt_epi32(I, _mm256_set1_epi32(7))));
}

// Eight lookups in a table of nine entries (Last = 8: eight colours and the disabled one, the common
// palette), with one permute: index 8 reads lane 0, and the lanes that asked for 8 are turned from the
// first entry into the ninth by an exclusive or with (first ^ ninth).
__attribute__((target("avx2"))) inline __m256i LookupNine(__m256i Low, __m256i FirstToNinth, __m256i I) {
    const __m256i Ninth = _mm256_cmpeq_epi32(I, _mm256_set1_epi32(8));
    return _mm256_xor_si256(_mm256_permutevar8x32_epi32(Low, I), _mm256_and_si256(Ninth, FirstToNinth));
}

__attribute__((target("avx2"))) inline __m256i FirstToNinth(const uint32_t* Table) {
    return _mm256_set1_epi32(int32_t(Table[0] ^ Table[8]));
}

// Tables of up to 16 entries (Last < 16) stay in two registers and are looked up with a lane
// permute: no memory access per pixel, and no gather, which is slow on several processor families.
__attribute__((target("avx2"))) void IndicesPermuteAvx2(const int32_t* Indices, uint32_t* Pixels,
                                                        size_t Count, const uint32_t* Table, uint32_t Last) {
    const TPermuteTable T = LoadPermuteTable(Table, Last);
    const __m256i Limit = _mm256_set1_epi32(int32_t(Last));
    size_t K = 0;
    if (Last < 8) {
        for (; K + 8 <= Count; K += 8) {
            // Unsigned minimum: negative indices are huge unsigned values and land on Last too.
            const __m256i I =
                _mm256_min_epu32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(Indices + K)), Limit);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(Pixels + K),
                                _mm256_permutevar8x32_epi32(T.Low, I));
        }
    } else if (Last == 8) {
        const __m256i Fix = FirstToNinth(Table);
        for (; K + 8 <= Count; K += 8) {
            const __m256i I =
                _mm256_min_epu32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(Indices + K)), Limit);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(Pixels + K), LookupNine(T.Low, Fix, I));
        }
    } else {
        for (; K + 16 <= Count; K += 16) {
            LookupSixteen(T, Indices + K, Pixels + K, Limit);
            LookupSixteen(T, Indices + K + 8, Pixels + K + 8, Limit);
        }
        for (; K + 8 <= Count; K += 8) LookupSixteen(T, Indices + K, Pixels + K, Limit);
    }
    IndicesPortable(Indices + K, Pixels + K, Count - K, Table, Last);
}

__attribute__((target("avx2"))) void IndicesGatherAvx2(const int32_t* Indices, uint32_t* Pixels, size_t Count,
                                                       const uint32_t* Table, uint32_t Last) {
    const __m256i Limit = _mm256_set1_epi32(int32_t(Last));
    const auto* Base = reinterpret_cast<const int*>(Table);
    size_t K = 0;
    for (; K + 8 <= Count; K += 8) {
        const __m256i I =
            _mm256_min_epu32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(Indices + K)), Limit);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Pixels + K), _mm256_i32gather_epi32(Base, I, 4));
    }
    IndicesPortable(Indices + K, Pixels + K, Count - K, Table, Last);
}

// Small palettes by permute; larger ones one entry at a time, or by gather where that was measured
// to be faster on this processor (see ChosenColorRowsVariant).
__attribute__((target("avx2"))) void IndicesAvx2(const int32_t* Indices, uint32_t* Pixels, size_t Count,
                                                 const uint32_t* Table, uint32_t Last) {
    if (Last < 16)
        IndicesPermuteAvx2(Indices, Pixels, Count, Table, Last);
    else
        IndicesPortable(Indices, Pixels, Count, Table, Last);
}

__attribute__((target("avx2"))) void IndicesAvx2Gather(const int32_t* Indices, uint32_t* Pixels, size_t Count,
                                                       const uint32_t* Table, uint32_t Last) {
    if (Last < 16)
        IndicesPermuteAvx2(Indices, Pixels, Count, Table, Last);
    else
        IndicesGatherAvx2(Indices, Pixels, Count, Table, Last);
}

// 24-bit rows by byte shuffle (SSSE3): four pixels of 4 bytes become 12 bytes, and four such groups
// are joined into three 16-byte stores. Order picks the bytes: {2, 1, 0} swaps red and blue.
template <int First, int Third>
__attribute__((target("ssse3"))) void ToBgr24Ssse3(const uint32_t* From, uint8_t* Pixels, size_t Count) {
    const __m128i Pack = _mm_setr_epi8(First, 1, Third, First + 4, 5, Third + 4, First + 8, 9, Third + 8,
                                       First + 12, 13, Third + 12, -1, -1, -1, -1);
    size_t K = 0;
    for (; K + 16 <= Count; K += 16, Pixels += 48) {
        const auto* In = reinterpret_cast<const __m128i*>(From + K);
        const __m128i A = _mm_shuffle_epi8(_mm_loadu_si128(In), Pack);
        const __m128i B = _mm_shuffle_epi8(_mm_loadu_si128(In + 1), Pack);
        const __m128i C = _mm_shuffle_epi8(_mm_loadu_si128(In + 2), Pack);
        const __m128i D = _mm_shuffle_epi8(_mm_loadu_si128(In + 3), Pack);
        auto* Out = reinterpret_cast<__m128i*>(Pixels);
        _mm_storeu_si128(Out, _mm_or_si128(A, _mm_slli_si128(B, 12)));
        _mm_storeu_si128(Out + 1, _mm_or_si128(_mm_srli_si128(B, 4), _mm_slli_si128(C, 8)));
        _mm_storeu_si128(Out + 2, _mm_or_si128(_mm_srli_si128(C, 8), _mm_slli_si128(D, 4)));
    }
    for (; K < Count; ++K, Pixels += 3) {
        Pixels[0] = uint8_t(From[K] >> (8 * First));
        Pixels[1] = uint8_t(From[K] >> 8);
        Pixels[2] = uint8_t(From[K] >> (8 * Third));
    }
}

void ColorsBgr24Ssse3(const int32_t* Colors, uint8_t* Pixels, size_t Count) {
    ToBgr24Ssse3<2, 0>(reinterpret_cast<const uint32_t*>(Colors), Pixels, Count);
}

// Looked up a stretch at a time into a small buffer that stays in the first-level cache, then packed.
template <void (*Lookup)(const int32_t*, uint32_t*, size_t, const uint32_t*, uint32_t)>
void IndicesBgr24Staged(const int32_t* Indices, uint8_t* Pixels, size_t Count, const uint32_t* Table,
                        uint32_t Last) {
    constexpr size_t Stretch = 256;
    uint32_t Looked[Stretch];
    for (size_t K = 0; K < Count; K += Stretch) {
        const size_t N = std::min(Stretch, Count - K);
        Lookup(Indices + K, Looked, N, Table, Last);
        ToBgr24Ssse3<0, 2>(Looked, Pixels + 3 * K, N);
    }
}

// Eight lookups in a table of up to 16 entries, packed to 24 bytes of B, G, R at the register's
// start: per 128-bit lane four pixels' bytes to the lane's first 12 (Pack), then the lanes joined (Join).
// Nine: the table has nine entries (LookupNine, with Fix its first ^ ninth), else up to 16.
template <bool Nine>
__attribute__((target("avx2"))) inline __m256i PackEightBgr24(const TPermuteTable& T, __m256i Fix,
                                                              const int32_t* Indices, __m256i Limit,
                                                              __m256i Pack, __m256i Join) {
    const __m256i I = _mm256_min_epu32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(Indices)), Limit);
    __m256i Looked;
    if constexpr (Nine)
        Looked = LookupNine(T.Low, Fix, I);
    else
        Looked =
            _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(T.Low, I), _mm256_permutevar8x32_epi32(T.High, I),
                               _mm256_cmpgt_epi32(I, _mm256_set1_epi32(7)));
    return _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(Looked, Pack), Join);
}

// Palettes of up to 16 entries: the permute lookup and the packing in registers, eight pixels (24
// bytes) at a time; near the row's end by two stores that end exactly at the last pixel.
template <bool Nine>
__attribute__((target("avx2"))) void IndicesBgr24Permute(const int32_t* Indices, uint8_t* Pixels,
                                                         size_t Count, const uint32_t* Table, uint32_t Last) {
    const TPermuteTable T = LoadPermuteTable(Table, Last);
    const __m256i Fix = Nine ? FirstToNinth(Table) : _mm256_setzero_si256();
    const __m256i Limit = _mm256_set1_epi32(int32_t(Last));
    const __m256i Pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4,
                                          5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i Join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
    size_t K = 0;
    // One 32-byte store per eight pixels: its last 8 bytes run into the next pixels, which the next
    // store writes again. So it is taken only while 11 pixels (33 bytes) remain in the row.
    for (; K + 11 <= Count; K += 8, Pixels += 24)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Pixels),
                            PackEightBgr24<Nine>(T, Fix, Indices + K, Limit, Pack, Join));
    for (; K + 8 <= Count; K += 8, Pixels += 24) {
        const __m256i Packed = PackEightBgr24<Nine>(T, Fix, Indices + K, Limit, Pack, Join);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Pixels), _mm256_castsi256_si128(Packed));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(Pixels + 16), _mm256_extracti128_si256(Packed, 1));
    }
    IndicesBgr24Portable(Indices + K, Pixels, Count - K, Table, Last);
}

__attribute__((target("avx2"))) void IndicesBgr24Avx2(const int32_t* Indices, uint8_t* Pixels, size_t Count,
                                                      const uint32_t* Table, uint32_t Last) {
    if (Last >= 16)
        IndicesBgr24Staged<IndicesPortable>(Indices, Pixels, Count, Table, Last);
    else if (Last == 8)
        IndicesBgr24Permute<true>(Indices, Pixels, Count, Table, Last);
    else
        IndicesBgr24Permute<false>(Indices, Pixels, Count, Table, Last);
}

#endif

} // namespace

std::vector<TColorRowsVariant> SupportedColorRowsVariants() {
    std::vector<TColorRowsVariant> All{
        {"portable", ColorsPortable, IndicesPortable, ColorsBgr24Portable, IndicesBgr24Portable}};
#ifdef VCL_X86
    __builtin_cpu_init();
    const bool Ssse3 = __builtin_cpu_supports("ssse3");
    All.push_back({"sse2", ColorsSse2, IndicesPortable, Ssse3 ? ColorsBgr24Ssse3 : ColorsBgr24Portable,
                   Ssse3 ? IndicesBgr24Staged<IndicesPortable> : IndicesBgr24Portable});
    if (__builtin_cpu_supports("avx2")) {
        All.push_back({"avx2", ColorsAvx2, IndicesAvx2, ColorsBgr24Ssse3, IndicesBgr24Avx2});
        All.push_back({"avx2-gather", ColorsAvx2, IndicesAvx2Gather, ColorsBgr24Ssse3, IndicesBgr24Avx2});
    }
#endif
    return All;
}

namespace {

// The fastest of a row's lookups in a large table, in nanoseconds: a few timed rounds, the best kept.
double LargeTableCost(const TColorRowsVariant& Variant) {
    constexpr size_t Count = 2048;
    constexpr uint32_t Last = 255;
    std::vector<int32_t> Indices(Count);
    std::vector<uint32_t> Table(Last + 1), Pixels(Count);
    for (size_t K = 0; K < Count; ++K) Indices[K] = int32_t((K * 37) % (Last + 1));
    for (uint32_t K = 0; K <= Last; ++K) Table[K] = K * 0x010101u;
    double Best = 1e300;
    for (int Round = 0; Round < 5; ++Round) {
        const auto Start = std::chrono::steady_clock::now();
        for (int Repeat = 0; Repeat < 4; ++Repeat)
            Variant.Indices(Indices.data(), Pixels.data(), Count, Table.data(), Last);
        const std::chrono::duration<double, std::nano> Took = std::chrono::steady_clock::now() - Start;
        Best = std::min(Best, Took.count());
    }
    return Best;
}

TColorRowsVariant ChooseVariant() {
    std::vector<TColorRowsVariant> All = SupportedColorRowsVariants();
    // The widest instruction set; for large palettes the gather only where it is measured to pay:
    // on some processors it is slower than looking up one entry at a time.
    if (All.size() >= 2 && std::string_view(All.back().Name) == "avx2-gather") {
        const TColorRowsVariant& Plain = All[All.size() - 2];
        if (LargeTableCost(Plain) <= LargeTableCost(All.back())) return Plain;
    }
    return All.back();
}

} // namespace

const TColorRowsVariant& ChosenColorRowsVariant() {
    static const TColorRowsVariant Chosen = ChooseVariant();
    return Chosen;
}

void ColorsToPixels32(const int32_t* Colors, uint32_t* Pixels, size_t Count) {
    ChosenColorRowsVariant().Colors(Colors, Pixels, Count);
}

void IndicesToPixels32(const int32_t* Indices, uint32_t* Pixels, size_t Count, const uint32_t* Table,
                       uint32_t Last) {
    ChosenColorRowsVariant().Indices(Indices, Pixels, Count, Table, Last);
}

void ColorsToBgr24(const int32_t* Colors, uint8_t* Pixels, size_t Count) {
    ChosenColorRowsVariant().ColorsBgr24(Colors, Pixels, Count);
}

void IndicesToBgr24(const int32_t* Indices, uint8_t* Pixels, size_t Count, const uint32_t* Table,
                    uint32_t Last) {
    ChosenColorRowsVariant().IndicesBgr24(Indices, Pixels, Count, Table, Last);
}

} // namespace vcl
