// SPDX-License-Identifier: MIT
#include "vcl/Raster.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "vcl/ColorRows.h"
#include "vcl/PixelCodec.h"

namespace vcl {

namespace {

using UInt128 = unsigned __int128;

// (2x+1-W)^2 * H^2 <= W^2 * (H^2 - d^2): the ellipse test rearranged so that neither side can
// overflow 128 bits for any box an int rectangle can describe (W, H < 2^32, |d| < H).
bool CentreInside(int64_t X, int64_t W, int64_t H, int64_t D) {
    const int64_t DX = W - 1 - 2 * X; // >= 0 for X <= (W-1)/2
    const UInt128 Left = UInt128(uint64_t(DX) * uint64_t(DX)) * UInt128(uint64_t(H) * uint64_t(H));
    const uint64_t HD = uint64_t(H) * uint64_t(H) - uint64_t(D) * uint64_t(D);
    return Left <= UInt128(uint64_t(W) * uint64_t(W)) * UInt128(HD);
}

// Writes one 32-bit value over [X0, X1) of a row; memcpy keeps the byte buffer's aliasing rules.
// LED rows are short (a 15-pixel LED writes spans of 1, 13 and 1 pixels), so spans of four or more
// go out as 16-byte stores, the last one overlapping the one before, with no loop tail.
inline void Put32(uint8_t* Row, int64_t X0, int64_t X1, uint32_t Value) {
    uint8_t* P = Row + 4 * X0;
    int64_t Count = X1 - X0;
#ifdef __SSE2__
    if (Count >= 4) {
        const __m128i Four = _mm_set1_epi32(int32_t(Value));
        for (; Count > 4; Count -= 4, P += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(P), Four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(P + 4 * (Count - 4)), Four);
        return;
    }
#endif
    for (; Count > 0; --Count, P += 4) std::memcpy(P, &Value, 4);
}

} // namespace

int64_t EllipseInset(int64_t W, int64_t H, int64_t Y) {
    const int64_t D = 2 * Y + 1 - H;
    if (D >= -1 && D <= 1) return 0;
    // The test gets easier as x moves towards the centre, so the smallest passing x is found by halving.
    int64_t Low = 0, High = (W - 1) / 2;
    if (!CentreInside(High, W, H, D)) return High;
    while (Low < High) {
        const int64_t Mid = Low + (High - Low) / 2;
        if (CentreInside(Mid, W, H, D))
            High = Mid;
        else
            Low = Mid + 1;
    }
    return Low;
}

TShapeKey MakeShapeKey(TShapeKind Kind, int64_t W, int64_t H, int64_t CornerW, int64_t CornerH) {
    if (Kind == TShapeKind::RoundRect) {
        if (CornerW <= 0 || CornerH <= 0) return {TShapeKind::Rectangle, W, H, 0, 0};
        return {Kind, W, H, std::min(CornerW, W), std::min(CornerH, H)};
    }
    return {Kind, W, H, 0, 0};
}

int64_t ShapeInset(const TShapeKey& Key, int64_t Y) {
    switch (Key.Kind) {
    case TShapeKind::Rectangle:
        return 0;
    case TShapeKind::Ellipse:
        return EllipseInset(Key.W, Key.H, Y);
    case TShapeKind::RoundRect: {
        const int64_t R = std::min(Y, Key.H - 1 - Y);
        return 2 * R < Key.CornerH ? EllipseInset(Key.CornerW, Key.CornerH, R) : 0;
    }
    }
    return 0;
}

TShapeSpans::TShapeSpans(const TShapeKey& Key) : FKey(Key) {
    if (Key.Kind == TShapeKind::Rectangle || Key.H > MaxStoredRows || Key.W <= 0 || Key.H <= 0) return;
    std::vector<int64_t> Insets(size_t(Key.H));
    for (int64_t Y = 0; Y < Key.H; ++Y) Insets[size_t(Y)] = ShapeInset(Key, Y);
    FRows.resize(size_t(Key.H));
    for (int64_t Y = 0; Y < Key.H; ++Y) {
        const int64_t Left = Insets[size_t(Y)];
        if (Y == 0 || Y == Key.H - 1) {
            FRows[size_t(Y)] = {Left, Key.W}; // an edge row is all outline
            continue;
        }
        const int64_t Neighbours = std::max(Insets[size_t(Y - 1)], Insets[size_t(Y + 1)]);
        FRows[size_t(Y)] = {Left, std::max(Left + 1, Neighbours)};
    }
}

// Asked only for ellipses and rounded rectangles too tall to keep: Row spells out a rectangle's rows.
TRowSpans TShapeSpans::ComputeRow(int64_t Y) const {
    if (Y == 0 || Y == FKey.H - 1) return {ShapeInset(FKey, Y), FKey.W}; // an edge row is all outline
    // A pixel left of a neighbour row's inset has an uncovered upper or lower neighbour: outline.
    const int64_t Left = ShapeInset(FKey, Y);
    const int64_t Neighbours = std::max(ShapeInset(FKey, Y - 1), ShapeInset(FKey, Y + 1));
    return {Left, std::max(Left + 1, Neighbours)};
}

TSpanFiller::TSpanFiller(TBitmap& Surface)
    : FSurface(Surface), FBits(Surface.Bits()), FStride(size_t(Surface.BytesPerScanLine())),
      FWidth(Surface.Width()), FHeight(Surface.Height()), FFormat(Surface.PixelFormat()) {}

uint32_t TSpanFiller::Code(TColor RGB) const { return pixels::RGBToCode(RGB, FFormat, FSurface.Palette()); }

void TSpanFiller::Fill(int64_t Y, int64_t X0, int64_t X1, uint32_t Code) const {
    if (Y < 0 || Y >= FHeight) return;
    X0 = std::max<int64_t>(X0, 0);
    X1 = std::min<int64_t>(X1, FWidth);
    if (X1 <= X0) return;
    uint8_t* Row = FBits + size_t(Y) * FStride;
    if (FFormat == pf32bit || FFormat == pfDevice) {
        // The surface format of every window: kept here so the store inlines into the shape painter,
        // where LED outlines are spans of one or two pixels.
        Put32(Row, X0, X1, Code | 0xFF000000u);
        return;
    }
    pixels::FillCodes(Row, int(X0), int(X1), FFormat, Code);
}

void TSpanFiller::FillBox(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom, uint32_t Code) const {
    const int64_t First = std::max<int64_t>(Top, 0);
    const int64_t Last = std::min<int64_t>(Bottom, FHeight);
    for (int64_t Y = First; Y < Last; ++Y) Fill(Y, Left, Right, Code);
}

namespace {

// A shape that lies wholly on a 32-bit surface (every LED of a window, as a rule) needs no clipping:
// each row's spans go straight into the row, without a call or a bounds check per span.
bool PaintShapeInside32(TBitmap& Surface, int64_t Left, int64_t Top, const TShapeSpans& Spans,
                        const TShapePaint& Paint) {
    const TPixelFormat Format = Surface.PixelFormat();
    const int64_t W = Spans.Key().W, H = Spans.Key().H;
    if ((Format != pf32bit && Format != pfDevice) || Left < 0 || Top < 0 || Left + W > Surface.Width() ||
        Top + H > Surface.Height())
        return false;
    const uint32_t Pen = uint32_t(Paint.Pen & 0xFFFFFF), Brush = uint32_t(Paint.Brush & 0xFFFFFF);
    const uint32_t PenCode = ColorToPixel32(TColor(Pen)), BrushCode = ColorToPixel32(TColor(Brush));
    const size_t Stride = size_t(Surface.BytesPerScanLine());
    uint8_t* Bits = Surface.Bits() + size_t(Top) * Stride;
    for (int64_t Y = 0; Y < H; ++Y, Bits += Stride) {
        const TRowSpans Row = Spans.Row(Y);
        uint8_t* Line = Bits + 4 * size_t(Left);
        const int64_t CoverEnd = W - Row.Left;
        if (!Paint.Outline) {
            Put32(Line, Row.Left, CoverEnd, BrushCode);
        } else if (Row.Inner >= W - Row.Inner) {
            Put32(Line, Row.Left, CoverEnd, PenCode);
        } else {
            Put32(Line, Row.Left, Row.Inner, PenCode);
            if (Paint.Fill) Put32(Line, Row.Inner, W - Row.Inner, BrushCode);
            Put32(Line, W - Row.Inner, CoverEnd, PenCode);
        }
    }
    return true;
}

} // namespace

void PaintShape(TBitmap& Surface, int64_t Left, int64_t Top, const TShapeSpans& Spans,
                const TShapePaint& Paint) {
    if (PaintShapeInside32(Surface, Left, Top, Spans, Paint)) return;
    const TSpanFiller Filler(Surface);
    const uint32_t Pen = Filler.Code(Paint.Pen), Brush = Filler.Code(Paint.Brush);
    const int64_t W = Spans.Key().W;
    const int64_t FirstRow = std::max<int64_t>(0, -Top);
    const int64_t EndRow = std::min<int64_t>(Spans.Key().H, Surface.Height() - Top);
    for (int64_t Y = FirstRow; Y < EndRow; ++Y) {
        const TRowSpans Row = Spans.Row(Y);
        const int64_t SurfaceY = Top + Y;
        const int64_t CoverEnd = W - Row.Left;
        if (!Paint.Outline) {
            Filler.Fill(SurfaceY, Left + Row.Left, Left + CoverEnd, Brush);
            continue;
        }
        if (Row.Inner >= W - Row.Inner) {
            Filler.Fill(SurfaceY, Left + Row.Left, Left + CoverEnd, Pen);
            continue;
        }
        Filler.Fill(SurfaceY, Left + Row.Left, Left + Row.Inner, Pen);
        if (Paint.Fill) Filler.Fill(SurfaceY, Left + Row.Inner, Left + W - Row.Inner, Brush);
        Filler.Fill(SurfaceY, Left + W - Row.Inner, Left + CoverEnd, Pen);
    }
}

} // namespace vcl
