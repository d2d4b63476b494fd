// SPDX-License-Identifier: MIT
// Sections: the lamp's factors; the sprite cache; blending.
#include "qxLEDLitSprites.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "vcl/Canvas.h"

using namespace vcl;

// ---------------------------------------------------------------------------------------------------
// The lamp's factors

namespace {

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

void TqxLitSprites::SetGeometry(const TqxLitGeometry& Geometry) {
    if (Geometry == FGeometry && !FTemplate.empty()) return;
    FGeometry = Geometry;
    FSprites.clear();
    FBytes = 0;
    const int Reach = Geometry.Reach;
    FSpriteWidth = Geometry.Width + 2 * Reach;
    FSpriteHeight = Geometry.Height + 2 * Reach;
    FTemplate.assign(size_t(FSpriteWidth) * size_t(FSpriteHeight), {});
    const float A = float(Geometry.Width) / 2, B = float(Geometry.Height) / 2;
    const float Light = float(Geometry.Brightness) / 255.0f;
    for (int Y = 0; Y < FSpriteHeight; ++Y)
        for (int X = 0; X < FSpriteWidth; ++X) {
            // Pixel centres measured from the box's centre; halves are exact, so mirrored pixels get
            // bit-identical factors.
            const float DX = std::fabs(float(X - Reach) + 0.5f - A), DY = std::fabs(float(Y - Reach) + 0.5f - B);
            const float N = std::sqrt((DX / A) * (DX / A) + (DY / B) * (DY / B));
            const float S = EdgeDistance(Geometry.Shape, DX, DY, A, B, N);
            const float F = std::clamp(1.0f - N * N / 2, 0.0f, 1.0f);
            TFactors& T = FTemplate[size_t(Y) * size_t(FSpriteWidth) + size_t(X)];
            const float Shade = 0.75f + 0.25f * F;
            T.TintMul = 0.18f * Shade;
            T.TintAdd = 0.05f * Shade;
            T.LightMul = Light * (0.35f + 0.65f * F);
            T.LightAdd = Light * 0.45f * F * F * F * F;
            T.Coverage = std::clamp(0.5f - S, 0.0f, 1.0f);
            const float Fade = S > 0 ? std::clamp(1.0f - S / (float(Reach) + 0.5f), 0.0f, 1.0f) : 0.0f;
            T.Glow = Reach > 0 ? Light * 0.3f * Fade * Fade : 0.0f;
        }
}

// ---------------------------------------------------------------------------------------------------
// The sprite cache

TqxSprite TqxLitSprites::Render(TColor RGB, bool Unlit) const {
    TqxSprite Sprite{FSpriteWidth, FSpriteHeight, std::vector<uint32_t>(FTemplate.size())};
    const float Channel[3] = {float(GetBValue(RGB)), float(GetGValue(RGB)), float(GetRValue(RGB))};
    for (size_t K = 0; K < FTemplate.size(); ++K) {
        const TFactors& T = FTemplate[K];
        const float Mul = T.TintMul + (Unlit ? 0.0f : T.LightMul);
        const float Add = 255.0f * (T.TintAdd + (Unlit ? 0.0f : T.LightAdd));
        const float Glow = Unlit ? 0.0f : T.Glow * (1.0f - T.Coverage);
        uint32_t Pixel = uint32_t(std::lround(255.0f * (T.Coverage + Glow))) << 24;
        for (int C = 0; C < 3; ++C) {
            const float Lamp = std::min(255.0f, Channel[C] * Mul + Add);
            Pixel |= uint32_t(std::lround(Lamp * T.Coverage + Channel[C] * Glow)) << (8 * C);
        }
        Sprite.Pixels[K] = Pixel;
    }
    return Sprite;
}

const TqxSprite& TqxLitSprites::Sprite(TColor RGB, bool Unlit) {
    const uint32_t Key = (uint32_t(RGB) & 0xFFFFFF) | (Unlit ? 0x1000000u : 0u);
    if (const auto It = FSprites.find(Key); It != FSprites.end()) return It->second;
    const size_t SpriteBytes = FTemplate.size() * sizeof(uint32_t);
    if (FSprites.size() >= MaxSprites || FBytes + SpriteBytes > MaxBytes) {
        FSprites.clear(); // full: start again rather than grow
        FBytes = 0;
    }
    FBytes += SpriteBytes;
    return FSprites.emplace(Key, Render(RGB, Unlit)).first->second;
}

// ---------------------------------------------------------------------------------------------------
// Blending

namespace {

// One channel: s + d * (255 - a) / 255, rounded.
inline uint32_t BlendChannel(uint32_t S, uint32_t D, uint32_t InverseAlpha) {
    const uint32_t T = D * InverseAlpha + 128;
    return S + ((T + (T >> 8)) >> 8);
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

} // namespace

void BlendSprite(TBitmap& Surface, int64_t Left, int64_t Top, const TqxSprite& Sprite, const TRect& Clip) {
    const int64_t X0 = std::max<int64_t>({Left, Clip.Left, 0});
    const int64_t X1 = std::min<int64_t>({Left + Sprite.Width, Clip.Right, Surface.Width()});
    const int64_t Y0 = std::max<int64_t>({Top, Clip.Top, 0});
    const int64_t Y1 = std::min<int64_t>({Top + Sprite.Height, Clip.Bottom, Surface.Height()});
    if (X0 >= X1 || Y0 >= Y1) return;
    const bool Direct = Surface.PixelFormat() == pf32bit || Surface.PixelFormat() == pfDevice;
    for (int64_t Y = Y0; Y < Y1; ++Y) {
        const uint32_t* Source = Sprite.Pixels.data() + size_t(Y - Top) * size_t(Sprite.Width) + size_t(X0 - Left);
        if (Direct) {
            BlendRow(Surface.ScanLine(int(Y)) + 4 * X0, Source, X1 - X0);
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
