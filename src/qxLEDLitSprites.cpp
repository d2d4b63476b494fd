// SPDX-License-Identifier: MIT
// Sections: the lamp's factors; the sprite cache; blending.
#include "qxLEDLitSprites.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "vcl/Canvas.h"

using namespace vcl;

// ---------------------------------------------------------------------------------------------------
// The lamp's factors

namespace {

// t / 255 rounded, for t up to 255 * 255 (the vector code's (t + 128) * 257 >> 16 gives the same).
inline uint32_t DivideBy255(uint32_t T) {
    T += 128;
    return (T + (T >> 8)) >> 8;
}

// Signed distance in pixels from the shape's edge at (X, Y) from the centre (|X|, |Y| given), negative
// inside. The ellipse's is the radial approximation (exact for circles); the rounded rectangle's
// corners have radius a quarter of the shorter side, as the classic corner of half the box.
float EdgeDistance(TqxShapeType Shape, float X, float Y, float A, float B, float N) {
    if (Shape == stEllipse) return (N - 1.0f) * std::min(A, B);
    const float R = Shape == stRoundRect ? std::min(A, B) / 2.0f : 0.0f;
    const float QX = X - (A - R), QY = Y - (B - R);
    const float Outside = std::hypot(std::max(QX, 0.0f), std::max(QY, 0.0f));
    return Outside + std::min(std::max(QX, QY), 0.0f) - R;
}

} // namespace

// A factor in 1/128. The bounds keep 255 * (Scale + Hot) + Offset + 64 within 16 bits for the vector
// code: scales stay below 1.25 (at most 0.18 + 1 of lamp where there is no glow, 0.3 of glow where the
// lamp covers less), hot factors below 0.45, colour offsets below 15.3 (0.06 of white), and the alpha
// lane's offset (scale and hot 0) is at most 255.
uint16_t Fixed(float Value, float Max) {
    return uint16_t(std::lround(std::clamp(Value, 0.0f, Max) * 128.0f));
}

void TqxLitSprites::SetGeometry(const TqxLitGeometry& Geometry) {
    if (Geometry == FGeometry && FReady) return;
    FGeometry = Geometry;
    FReady = true;
    FSprites.clear();
    if (!FSlots.empty()) std::fill(FSlots.begin(), FSlots.end(), TSlot{});
    FBytes = 0;
    FLast = nullptr;
    const int Reach = Geometry.Reach;
    FSpriteWidth = Geometry.Width + 2 * Reach;
    FSpriteHeight = Geometry.Height + 2 * Reach;
    const size_t Pixels = size_t(FSpriteWidth) * size_t(FSpriteHeight);
    FLit.assign(Pixels, {});
    FUnlit.assign(Pixels, {});
    const float A = float(Geometry.Width) / 2, B = float(Geometry.Height) / 2;
    const float Light = float(Geometry.Brightness) / 255.0f;
    for (int Y = 0; Y < FSpriteHeight; ++Y)
        for (int X = 0; X < FSpriteWidth; ++X) {
            // Pixel centres measured from the box's centre; halves are exact, so mirrored pixels get
            // bit-identical factors.
            const float DX = std::fabs(float(X - Reach) + 0.5f - A),
                        DY = std::fabs(float(Y - Reach) + 0.5f - B);
            const float N = std::sqrt((DX / A) * (DX / A) + (DY / B) * (DY / B));
            const float S = EdgeDistance(Geometry.Shape, DX, DY, A, B, N);
            const float F = std::clamp(1.0f - N * N / 2, 0.0f, 1.0f);
            const float Shade = 0.75f + 0.25f * F;
            const float TintMul = 0.18f * Shade, TintAdd = 0.05f * Shade;
            const float LightMul = Light * (0.35f + 0.65f * F), LightAdd = Light * 0.45f * F * F * F * F;
            const float Coverage = std::clamp(0.5f - S, 0.0f, 1.0f);
            const float Fade = S > 0 ? std::clamp(1.0f - S / (float(Reach) + 0.5f), 0.0f, 1.0f) : 0.0f;
            const float Glow = (Reach > 0 ? Light * 0.3f * Fade * Fade : 0.0f) * (1.0f - Coverage);
            // A lamp covering part of a pixel never reaches 255 before the coverage weighs it (only
            // the fully covered centre does), so min(255, lamp) * coverage is min(255, lamp * coverage).
            const size_t K = size_t(Y) * size_t(FSpriteWidth) + size_t(X);
            auto Set = [&](TTemplatePixel& P, float Mul, float HotAdd, float Halo) {
                const uint16_t Scale = Fixed(Mul * Coverage + Halo, 1.25f),
                               Hot = Fixed(HotAdd * Coverage, 0.45f);
                const uint16_t Offset = Fixed(255.0f * TintAdd * Coverage, 15.3f);
                P = {{Scale, Scale, Scale, 0},
                     {Hot, Hot, Hot, 0},
                     {Offset, Offset, Offset, Fixed(255.0f * (Coverage + Halo), 255.0f)},
                     {}};
            };
            Set(FLit[K], TintMul + LightMul, LightAdd, Glow);
            Set(FUnlit[K], TintMul, 0.0f, 0.0f);
        }
    if (Geometry.Background >= 0)
        for (auto* Template : {&FLit, &FUnlit})
            for (TTemplatePixel& P : *Template) {
                const uint32_t Inverse = 255 - std::min<uint32_t>(255, (P.Offset[3] + 64u) >> 7);
                for (int C = 0; C < 3; ++C)
                    P.Under[C] =
                        uint16_t(DivideBy255(((uint32_t(Geometry.Background) >> (8 * C)) & 0xFF) * Inverse));
                P.Under[3] = uint16_t(Inverse);
            }
}

// ---------------------------------------------------------------------------------------------------
// The sprite cache

namespace {

inline uint32_t BlendPixel(uint32_t S, uint32_t D);

inline uint32_t LampChannel(uint32_t Colour, uint32_t Brightest, uint32_t Scale, uint32_t Hot,
                            uint32_t Offset) {
    return std::min<uint32_t>(255, (Colour * Scale + Brightest * Hot + Offset + 64) >> 7);
}

inline uint32_t Brightest(uint32_t Colour) {
    return std::max({Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF});
}

// One premultiplied pixel 0xAARRGGBB of the lamp of BGR word Colour.
inline uint32_t LampPixel(const TqxLitSprites::TTemplatePixel& P, uint32_t Colour) {
    const uint32_t M = Brightest(Colour);
    uint32_t Pixel = LampChannel(1, 0, 0, 0, P.Offset[3]) << 24;
    for (int C = 0; C < 3; ++C)
        Pixel |= LampChannel((Colour >> (8 * C)) & 0xFF, M, P.Scale[C], P.Hot[C], P.Offset[C]) << (8 * C);
    return Pixel;
}

} // namespace

TqxSprite TqxLitSprites::Render(TColor RGB, bool Unlit) const {
    const std::vector<TTemplatePixel>& Template = TemplateOf(Unlit);
    TqxSprite Sprite{FSpriteWidth, FSpriteHeight, std::vector<uint32_t>(Template.size())};
    const uint32_t Colour = ColorToBGR(RGB);
    for (size_t K = 0; K < Template.size(); ++K) Sprite.Pixels[K] = LampPixel(Template[K], Colour);
    if (FGeometry.Background >= 0) {
        for (uint32_t& Pixel : Sprite.Pixels) Pixel = BlendPixel(Pixel, uint32_t(FGeometry.Background));
        Sprite.Opaque = true;
    }
    return Sprite;
}

// The key's slot, or the empty slot where it would go (there is always one: at most half are used).
static_assert(TqxLitSprites::MaxSprites * 2 == size_t(1) << 13, "the slot hash gives 13 bits");

TqxLitSprites::TSlot& TqxLitSprites::SlotOf(uint32_t Key) {
    if (FSlots.empty()) FSlots.assign(SlotCount, {});
    size_t At = size_t((Key * 0x9E3779B1u) >> 19) & (SlotCount - 1); // 13 bits of a Fibonacci hash
    while (FSlots[At].Key != Key && FSlots[At].Key != EmptyKey) At = (At + 1) & (SlotCount - 1);
    return FSlots[At];
}

const TqxSprite* TqxLitSprites::Sprite(TColor RGB, bool Unlit) {
    const uint32_t Key = (uint32_t(RGB) & 0xFFFFFF) | (Unlit ? 0x1000000u : 0u);
    if (FLast && Key == FLastKey) return FLast;
    TSlot& Slot = SlotOf(Key);
    if (Slot.Key == Key) {
        FLastKey = Key;
        return FLast = &FSprites[Slot.Index];
    }
    const size_t SpriteBytes = TemplateOf(Unlit).size() * sizeof(uint32_t);
    if (FSprites.size() >= MaxSprites || FBytes + SpriteBytes > MaxBytes) return nullptr;
    if (FSprites.capacity() < MaxSprites) FSprites.reserve(MaxSprites);
    FSprites.push_back(Render(RGB, Unlit));
    FBytes += SpriteBytes;
    Slot = {Key, uint32_t(FSprites.size() - 1)};
    FLastKey = Key;
    return FLast = &FSprites.back();
}

// ---------------------------------------------------------------------------------------------------
// Blending

namespace {

// One channel: s + d * (255 - a) / 255, rounded.
inline uint32_t BlendChannel(uint32_t S, uint32_t D, uint32_t InverseAlpha) {
    return std::min<uint32_t>(255, S + DivideBy255(D * InverseAlpha));
}

inline uint32_t BlendPixel(uint32_t S, uint32_t D) {
    const uint32_t Inverse = 255 - (S >> 24);
    uint32_t Out = 0xFF000000u;
    for (int Shift = 0; Shift < 24; Shift += 8)
        Out |= BlendChannel((S >> Shift) & 0xFF, (D >> Shift) & 0xFF, Inverse) << Shift;
    return Out;
}

// Count pixels of a 32-bit row; four at a time with SSE2 (the same rounding: (t + 128) * 257 >> 16).
// The row is bytes of the surface, read and written through memcpy and unaligned vector loads.
void BlendRow(uint8_t* Dest, const uint32_t* Source, int64_t Count) {
    int64_t K = 0;
#ifdef __SSE2__
    const __m128i Zero = _mm_setzero_si128(), Max = _mm_set1_epi16(255), Half = _mm_set1_epi16(128);
    const __m128i Mul = _mm_set1_epi16(257), Opaque = _mm_set1_epi32(int32_t(0xFF000000u));
    for (; K + 4 <= Count; K += 4) {
        const __m128i S = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Source + K));
        const __m128i D = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Dest + 4 * K));
        auto Half2 = [&](__m128i S16, __m128i D16) {
            __m128i A = _mm_shufflehi_epi16(_mm_shufflelo_epi16(S16, 0xFF), 0xFF);
            __m128i T = _mm_add_epi16(_mm_mullo_epi16(D16, _mm_sub_epi16(Max, A)), Half);
            return _mm_add_epi16(S16, _mm_mulhi_epu16(T, Mul));
        };
        const __m128i Low = Half2(_mm_unpacklo_epi8(S, Zero), _mm_unpacklo_epi8(D, Zero));
        const __m128i High = Half2(_mm_unpackhi_epi8(S, Zero), _mm_unpackhi_epi8(D, Zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Dest + 4 * K),
                         _mm_or_si128(_mm_packus_epi16(Low, High), Opaque));
    }
#endif
    for (; K < Count; ++K) {
        uint32_t Pixel = 0;
        std::memcpy(&Pixel, Dest + 4 * K, 4);
        Pixel = BlendPixel(Source[K], Pixel);
        std::memcpy(Dest + 4 * K, &Pixel, 4);
    }
}

#ifdef __SSE2__
// Count pixels of a lamp computed from its template and blended into a 32-bit row, two at a time
// (the same integers as LampPixel and BlendPixel), a last odd one alone. Composed: over the template's
// plain background, without reading the row.
void BlendTemplateRow(uint8_t* Dest, const TqxLitSprites::TTemplatePixel* Template, uint32_t Colour,
                      int64_t Count, bool Composed) {
    const __m128i Zero = _mm_setzero_si128(), Max = _mm_set1_epi16(255), Half = _mm_set1_epi16(128);
    const __m128i Mul = _mm_set1_epi16(257), Round = _mm_set1_epi16(64);
    const __m128i Opaque = _mm_set1_epi32(int32_t(0xFF000000u));
    // The colour's channels, and 1 in the alpha lane, for two pixels; its brightest channel likewise.
    const __m128i C16 = _mm_unpacklo_epi8(_mm_set1_epi32(int32_t(Colour | 0x01000000u)), Zero);
    const __m128i M16 = _mm_unpacklo_epi8(_mm_set1_epi32(int32_t(Brightest(Colour) * 0x010101u)), Zero);
    // The pixels of First and Second (template pixels, two 16-byte halves each: Scale and Hot, then
    // Offset and Under) over Under16, the row's two pixels as 16-bit lanes (unused when composed).
    auto Lamps = [&](const __m128i* First, const __m128i* Second, __m128i Under16) {
        const __m128i A0 = _mm_loadu_si128(First), B0 = _mm_loadu_si128(First + 1);
        const __m128i A1 = _mm_loadu_si128(Second), B1 = _mm_loadu_si128(Second + 1);
        const __m128i Scales = _mm_unpacklo_epi64(A0, A1), Hots = _mm_unpackhi_epi64(A0, A1);
        const __m128i Offsets = _mm_unpacklo_epi64(B0, B1);
        const __m128i Sum =
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(C16, Scales), _mm_mullo_epi16(M16, Hots)),
                          _mm_add_epi16(Offsets, Round));
        const __m128i S = _mm_min_epi16(_mm_srli_epi16(Sum, 7), Max);
        if (Composed)
            return _mm_or_si128(_mm_packus_epi16(_mm_add_epi16(S, _mm_unpackhi_epi64(B0, B1)), Zero), Opaque);
        const __m128i Alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(S, 0xFF), 0xFF);
        const __m128i T = _mm_add_epi16(_mm_mullo_epi16(Under16, _mm_sub_epi16(Max, Alpha)), Half);
        return _mm_or_si128(_mm_packus_epi16(_mm_add_epi16(S, _mm_mulhi_epu16(T, Mul)), Zero), Opaque);
    };
    int64_t K = 0;
    for (; K + 2 <= Count; K += 2) {
        const auto* P = reinterpret_cast<const __m128i*>(Template + K);
        const __m128i D =
            Composed
                ? Zero
                : _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(Dest + 4 * K)), Zero);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(Dest + 4 * K), Lamps(P, P + 2, D));
    }
    if (K < Count) { // the last pixel, as the first of a pair with itself
        const auto* P = reinterpret_cast<const __m128i*>(Template + K);
        int32_t Pixel = 0;
        std::memcpy(&Pixel, Dest + 4 * K, 4);
        Pixel = _mm_cvtsi128_si32(Lamps(P, P, _mm_unpacklo_epi8(_mm_cvtsi32_si128(Pixel), Zero)));
        std::memcpy(Dest + 4 * K, &Pixel, 4);
    }
}

void BlendTemplateRowsSse2(uint8_t* Dest, size_t DestStride, const TqxLitSprites::TTemplatePixel* Template,
                           size_t TemplateStride, uint32_t Colour, int64_t Count, int64_t Rows,
                           bool Composed) {
    for (int64_t Row = 0; Row < Rows; ++Row, Dest += DestStride, Template += TemplateStride)
        BlendTemplateRow(Dest, Template, Colour, Count, Composed);
}
#endif

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
// Rows x Count pixels of a lamp computed from its template and blended into a 32-bit surface, as
// above, four at a time where the processor has AVX2 (no gathers, so as fast on every processor that
// has it). A row's last one to three pixels go through the same four-pixel step with its last pixel
// repeated, read and written through a small buffer, so nothing outside the row is touched.
// Four template pixels, one per register (Scale, Hot | Offset, Under), over four row pixels (Under,
// unused when composed); C16 and M16: the colour's channels (1 in the alpha lane) and its brightest
// channel, for four pixels.
__attribute__((target("avx2"), always_inline)) inline __m128i FourLamps(__m256i P0, __m256i P1, __m256i P2,
                                                                        __m256i P3, __m128i Under,
                                                                        __m256i C16, __m256i M16,
                                                                        bool Composed) {
    const __m256i Max = _mm256_set1_epi16(255), Half = _mm256_set1_epi16(128);
    const __m256i Mul = _mm256_set1_epi16(257), Round = _mm256_set1_epi16(64);
    // Regrouped into four pixels' Scales, Hots, Offsets and Unders, pixels 0 and 1 in the low half,
    // 2 and 3 in the high one.
    const __m256i Low01 = _mm256_unpacklo_epi64(P0, P1), High01 = _mm256_unpackhi_epi64(P0, P1);
    const __m256i Low23 = _mm256_unpacklo_epi64(P2, P3), High23 = _mm256_unpackhi_epi64(P2, P3);
    const __m256i Scales = _mm256_permute2x128_si256(Low01, Low23, 0x20);
    const __m256i Offsets = _mm256_permute2x128_si256(Low01, Low23, 0x31);
    const __m256i Hots = _mm256_permute2x128_si256(High01, High23, 0x20);
    const __m256i Sum =
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(C16, Scales), _mm256_mullo_epi16(M16, Hots)),
                         _mm256_add_epi16(Offsets, Round));
    const __m256i S = _mm256_min_epi16(_mm256_srli_epi16(Sum, 7), Max);
    __m256i Out16;
    if (Composed) {
        Out16 = _mm256_add_epi16(S, _mm256_permute2x128_si256(High01, High23, 0x31));
    } else {
        const __m256i D = _mm256_cvtepu8_epi16(Under);
        const __m256i Alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(S, 0xFF), 0xFF);
        const __m256i T = _mm256_add_epi16(_mm256_mullo_epi16(D, _mm256_sub_epi16(Max, Alpha)), Half);
        Out16 = _mm256_add_epi16(S, _mm256_mulhi_epu16(T, Mul));
    }
    const __m128i Out = _mm_packus_epi16(_mm256_castsi256_si128(Out16), _mm256_extracti128_si256(Out16, 1));
    return _mm_or_si128(Out, _mm_set1_epi32(int32_t(0xFF000000u)));
}

__attribute__((target("avx2"))) void BlendTemplateRowsAvx2(uint8_t* Dest, size_t DestStride,
                                                           const TqxLitSprites::TTemplatePixel* Template,
                                                           size_t TemplateStride, uint32_t Colour,
                                                           int64_t Count, int64_t Rows, bool Composed) {
    const __m256i C16 = _mm256_cvtepu8_epi16(_mm_set1_epi32(int32_t(Colour | 0x01000000u)));
    const __m256i M16 = _mm256_cvtepu8_epi16(_mm_set1_epi32(int32_t(Brightest(Colour) * 0x010101u)));
    for (int64_t Row = 0; Row < Rows; ++Row, Dest += DestStride, Template += TemplateStride) {
        const auto* P = reinterpret_cast<const __m256i*>(Template);
        int64_t K = 0;
        for (; K + 4 <= Count; K += 4) {
            auto* Pixels = reinterpret_cast<__m128i*>(Dest + 4 * K);
            const __m128i Under = Composed ? _mm_setzero_si128() : _mm_loadu_si128(Pixels);
            _mm_storeu_si128(Pixels, FourLamps(_mm256_loadu_si256(P + K), _mm256_loadu_si256(P + K + 1),
                                               _mm256_loadu_si256(P + K + 2), _mm256_loadu_si256(P + K + 3),
                                               Under, C16, M16, Composed));
        }
        if (K == Count) continue;
        const int64_t Last = Count - 1, Left = Count - K;
        uint32_t Buffer[4] = {};
        std::memcpy(Buffer, Dest + 4 * K, size_t(4 * Left));
        const __m128i Out =
            FourLamps(_mm256_loadu_si256(P + K), _mm256_loadu_si256(P + std::min(K + 1, Last)),
                      _mm256_loadu_si256(P + std::min(K + 2, Last)), _mm256_loadu_si256(P + Last),
                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(Buffer)), C16, M16, Composed);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Buffer), Out);
        std::memcpy(Dest + 4 * K, Buffer, size_t(4 * Left));
    }
}

#define QX_LAMP_ROWS_AVX2 1
#endif

} // namespace

std::vector<TqxLampRowsVariant> SupportedLampRows() {
    std::vector<TqxLampRowsVariant> All;
#ifdef __SSE2__
    All.push_back({"sse2", BlendTemplateRowsSse2});
#endif
#ifdef QX_LAMP_ROWS_AVX2
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) All.push_back({"avx2", BlendTemplateRowsAvx2});
#endif
    return All;
}

TqxLitSprites::TqxLitSprites() {
    static const TLampRows Widest = [] {
        const std::vector<TqxLampRowsVariant> All = SupportedLampRows();
        return All.empty() ? TLampRows(nullptr) : All.back().Rows;
    }();
    FLampRows = Widest;
}

void BlendSprite(TBitmap& Surface, int64_t Left, int64_t Top, const TqxSprite& Sprite, const TRect& Clip) {
    const int64_t X0 = std::max<int64_t>({Left, Clip.Left, 0});
    const int64_t X1 = std::min<int64_t>({Left + Sprite.Width, Clip.Right, Surface.Width()});
    const int64_t Y0 = std::max<int64_t>({Top, Clip.Top, 0});
    const int64_t Y1 = std::min<int64_t>({Top + Sprite.Height, Clip.Bottom, Surface.Height()});
    if (X0 >= X1 || Y0 >= Y1) return;
    const bool Direct = Surface.PixelFormat() == pf32bit || Surface.PixelFormat() == pfDevice;
    // The rows are found from the first pixel and the stride (Y is inside the surface).
    uint8_t* const Pixels = Surface.Bits() + 4 * X0;
    const auto Stride = size_t(Surface.BytesPerScanLine());
    for (int64_t Y = Y0; Y < Y1; ++Y) {
        const uint32_t* Source =
            Sprite.Pixels.data() + size_t(Y - Top) * size_t(Sprite.Width) + size_t(X0 - Left);
        if (Direct && Sprite.Opaque) {
            std::memcpy(Pixels + size_t(Y) * Stride, Source, 4 * size_t(X1 - X0));
            continue;
        }
        if (Direct) {
            BlendRow(Pixels + size_t(Y) * Stride, Source, X1 - X0);
            continue;
        }
        TCanvas Canvas;
        Canvas.SetHandle(&Surface);
        for (int64_t X = X0; X < X1; ++X) {
            const uint32_t Under = ColorToBGR(Canvas.Pixels(int(X), int(Y)));
            const uint32_t Out = BlendPixel(Source[X - X0], Under);
            Canvas.SetPixels(int(X), int(Y), TColor(ColorToBGR(TColor(Out & 0xFFFFFF))));
        }
        Canvas.SetHandle(nullptr);
    }
}

void TqxLitSprites::Blend(TBitmap& Surface, int64_t Left, int64_t Top, TColor RGB, bool Unlit,
                          const TRect& Clip) {
    if (const TqxSprite* Cached = Sprite(RGB, Unlit)) {
        BlendSprite(Surface, Left, Top, *Cached, Clip);
        return;
    }
    const int64_t X0 = std::max<int64_t>({Left, Clip.Left, 0});
    const int64_t X1 = std::min<int64_t>({Left + FSpriteWidth, Clip.Right, Surface.Width()});
    const int64_t Y0 = std::max<int64_t>({Top, Clip.Top, 0});
    const int64_t Y1 = std::min<int64_t>({Top + FSpriteHeight, Clip.Bottom, Surface.Height()});
    if (X0 >= X1 || Y0 >= Y1) return;
    const std::vector<TTemplatePixel>& Template = TemplateOf(Unlit);
    const uint32_t Colour = ColorToBGR(RGB);
    if (FLampRows && (Surface.PixelFormat() == pf32bit || Surface.PixelFormat() == pfDevice)) {
        const auto Stride = size_t(Surface.BytesPerScanLine());
        FLampRows(Surface.Bits() + size_t(Y0) * Stride + 4 * X0, Stride,
                  Template.data() + size_t(Y0 - Top) * size_t(FSpriteWidth) + size_t(X0 - Left),
                  size_t(FSpriteWidth), Colour, X1 - X0, Y1 - Y0, FGeometry.Background >= 0);
        return;
    }
    // Other surfaces, or no SSE2: the lamp made for this once, then blended as a sprite.
    BlendSprite(Surface, Left, Top, Render(RGB, Unlit), Clip);
}
