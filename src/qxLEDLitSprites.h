// SPDX-License-Identifier: MIT
// The lamps of the lit LED style: one pre-rendered sprite per colour, blended into the window surface.
//
// A lamp is computed once per geometry (shape, LED size, glow reach, brightness) as a colour-free
// template of per-pixel factors, and from it one sprite per colour in premultiplied alpha. Sprites are
// kept in a cache bounded in bytes and in count: a different geometry empties it, and so does a
// colour that would not fit, so an array of ever-new colours never makes it grow.
//
// Lamps are computed in integers from the template, so a cached sprite and a lamp blended straight
// from the template have the same pixels.
//
// The look, per pixel at normalised radial distance n from the LED's centre (n = 1 on the ellipse
// that fits the box) and signed distance s from the shape's edge (negative inside):
//   coverage  clamp(0.5 - s, 0, 1): anti-aliased edges.
//   tint      the unlit lamp, 0.18 * colour + 0.05 of white, shaded a little towards the edge.
//   light     Brightness / 255 of the lit lamp: colour * (0.35 + 0.65 f) + white * 0.45 f^4 * m with
//             f = clamp(1 - n^2 / 2, 0, 1) and m the colour's largest channel / 255: a bright, whitish
//             centre falling off to the edge (none for a black lamp, which stays dark glass).
//   lamp      min(255, tint + light), covering the pixel by its coverage.
//   glow      outside the shape, Brightness / 255 * 0.3 * (1 - s / (reach + 0.5))^2 of the colour.
// Every factor depends on |x| and |y| from the centre only, so a lamp is mirror-symmetric, and each
// falls off monotonically along any ray from the centre.
#pragma once

#include <cstdint>
#include <vector>

#include "qxLEDArray1_3.h"
#include "vcl/Bitmap.h"
#include "vcl/Types.h"

struct TqxLitGeometry {
    TqxShapeType Shape = stRectangle;
    int Width = 0, Height = 0; // the LED's box, 1 .. MaxLitSide
    int Reach = 0;             // glow pixels around the box
    int Brightness = 255;
    // The plain background colour lamps are composed over (BGR word), or -1 to blend over the surface.
    int64_t Background = -1;
    friend bool operator==(const TqxLitGeometry&, const TqxLitGeometry&) = default;
};

// One lamp: (Width + 2 Reach) x (Height + 2 Reach) premultiplied pixels 0xAARRGGBB, row-major; Opaque
// when already composed over a plain background (then it is copied, not blended).
struct TqxSprite {
    int Width = 0, Height = 0;
    std::vector<uint32_t> Pixels;
    bool Opaque = false;
};

class TqxLitSprites {
  public:
    // The bounds: 4096 lamps (enough for any display's colours; 4.6 MiB for lamps of 15 x 15 pixels
    // with their glow), and 16 MiB for large lamps. A fuller cache saves little: many colours are
    // limited by memory traffic either way.
    static constexpr size_t MaxBytes = size_t(16) << 20;
    static constexpr size_t MaxSprites = 4096;

    TqxLitSprites();

    // A geometry other than the current one empties the cache.
    void SetGeometry(const TqxLitGeometry& Geometry);
    [[nodiscard]] const TqxLitGeometry& Geometry() const { return FGeometry; }
    // The cached lamp of an RGB colour, lit as the geometry's brightness says, or unlit (a disabled
    // LED); made on first use. Once the cache is full, a colour not in it gets nullptr and is blended
    // straight from the template instead (Blend does that): the same pixels, without a cache that
    // grows or is emptied and refilled on every paint of an array of many colours.
    const TqxSprite* Sprite(vcl::TColor RGB, bool Unlit);
    // Blends the lamp of a colour with its top-left at (Left, Top), as BlendSprite does.
    void Blend(vcl::TBitmap& Surface, int64_t Left, int64_t Top, vcl::TColor RGB, bool Unlit,
               const vcl::TRect& Clip);
    [[nodiscard]] size_t Count() const { return FSprites.size(); }
    [[nodiscard]] size_t Bytes() const { return FBytes; }

    // The lamp of any colour as four 16-bit lanes per pixel (blue, green, red, alpha):
    // channel = min(255, (colour * Scale + brightest * Hot + Offset + 64) >> 7), where brightest is the
    // colour's largest channel (so a dark colour has a dim centre), with colour 1 and brightest 0 in
    // the alpha lane.
    struct TTemplatePixel {
        uint16_t Scale[4];
        uint16_t Hot[4];
        uint16_t Offset[4];
        // With a plain background: what of it shows through, (255 - alpha) / 255 of each channel,
        // rounded as a blend rounds (and 255 - alpha in the alpha lane); zero otherwise.
        uint16_t Under[4];
    };
    // Rows x Count pixels of the lamp of BGR word Colour computed from template rows TemplateStride
    // pixels apart and blended into 32-bit rows DestStride bytes apart (Composed: over the template's
    // plain background, without reading the rows).
    using TLampRows = void (*)(uint8_t* Dest, size_t DestStride, const TTemplatePixel* Template,
                               size_t TemplateStride, uint32_t Colour, int64_t Count, int64_t Rows,
                               bool Composed);
    // Which of SupportedLampRows blends lamps that are not cached (the widest by default), so tests
    // can hold each to the cached lamps; nullptr: each such lamp is made as a sprite first.
    void UseLampRows(TLampRows Rows) { FLampRows = Rows; }

  private:
    [[nodiscard]] TqxSprite Render(vcl::TColor RGB, bool Unlit) const;
    [[nodiscard]] const std::vector<TTemplatePixel>& TemplateOf(bool Unlit) const {
        return Unlit ? FUnlit : FLit;
    }

    TqxLitGeometry FGeometry;
    bool FReady = false;
    int FSpriteWidth = 0, FSpriteHeight = 0;
    std::vector<TTemplatePixel> FLit, FUnlit;
    // The lamps in the order they were made; room for MaxSprites is reserved at the first, so a lamp
    // never moves while it is cached.
    std::vector<TqxSprite> FSprites;
    // Where each cached colour's lamp is: open addressing over the keys (RGB, bit 24 set for unlit
    // lamps), twice as many slots as lamps, 64 KiB that stay in the processor's cache. A lookup (most
    // of them miss once the cache is full, on an array of ever-new colours) reads one or two slots
    // instead of walking a hash table's scattered nodes.
    struct TSlot {
        uint32_t Key = EmptyKey;
        uint32_t Index = 0;
    };
    static constexpr uint32_t EmptyKey = ~0u;
    static constexpr size_t SlotCount = 2 * MaxSprites; // a power of two
    std::vector<TSlot> FSlots;
    [[nodiscard]] TSlot& SlotOf(uint32_t Key);
    size_t FBytes = 0;
    uint32_t FLastKey = 0; // the last lamp asked for, one lookup fewer
    const TqxSprite* FLast = nullptr;
    TLampRows FLampRows = nullptr;
};

struct TqxLampRowsVariant {
    const char* Name; // "sse2" or "avx2"
    TqxLitSprites::TLampRows Rows;
};
// Every way of blending lamps from the template this processor can run, the widest last; none
// without SSE2.
std::vector<TqxLampRowsVariant> SupportedLampRows();

// Blends a sprite with its top-left at (Left, Top) into a surface: out = sprite + surface * (1 - alpha),
// only inside Clip and the surface. 32-bit surfaces are blended row by row, others pixel by pixel.
void BlendSprite(vcl::TBitmap& Surface, int64_t Left, int64_t Top, const TqxSprite& Sprite,
                 const vcl::TRect& Clip);
