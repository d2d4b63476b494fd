// SPDX-License-Identifier: MIT
#include "vcl/Raster.h"

#include <algorithm>
#include <cstddef>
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

// Writes one 32-bit value over [X0, X1) of a row, X0 < X1; memcpy keeps the byte buffer's aliasing
// rules. Paired: the same span once more in the row ToTwin bytes further on (a shape's rows Y and
// H-1-Y have the same spans, so the lengths are looked at once for both). LED rows are short (a
// 15-pixel LED writes spans of 1, 13 and 1 pixels), so a span is written by a fixed number of stores
// that may overlap, chosen by its length, with no loop up to 16 pixels: 2 or 3 pixels by three
// 4-byte stores, 4 to 8 by two 16-byte stores, 9 to 16 by four.
template <bool Paired = false>
inline void Put32(uint8_t* Row, int64_t X0, int64_t X1, uint32_t Value, ptrdiff_t ToTwin = 0) {
    uint8_t* P = Row + 4 * X0;
    const int64_t Count = X1 - X0;
    const auto Store4 = [&](uint8_t* At) {
        std::memcpy(At, &Value, 4);
        if constexpr (Paired) std::memcpy(At + ToTwin, &Value, 4);
    };
#ifdef __SSE2__
    uint8_t* const End = P + 4 * Count;
    if (Count < 4) {
        Store4(P);
        if (Count == 1) return; // the outline beside an LED's interior, most of the time
        // The first, the last and the middle pixel (the middle one is the last again for two).
        Store4(End - 4);
        Store4(P + 4 * (Count >> 1));
        return;
    }
    const __m128i Four = _mm_set1_epi32(int32_t(Value));
    const auto Store16 = [&](uint8_t* At) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(At), Four);
        if constexpr (Paired) _mm_storeu_si128(reinterpret_cast<__m128i*>(At + ToTwin), Four);
    };
    if (Count > 8) {
        for (; End - P > 32; P += 32) {
            Store16(P);
            Store16(P + 16);
        }
        // At most 8 pixels are left of a span of more than 8: the last 32 bytes lie in the span.
        Store16(End - 32);
    } else {
        Store16(P);
    }
    Store16(End - 16);
#else
    for (int64_t K = 0; K < Count; ++K, P += 4) Store4(P);
#endif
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
    const int64_t X0 = std::max<int64_t>(Left, 0), X1 = std::min<int64_t>(Right, FWidth);
    if (First >= Last || X0 >= X1) return;
    if (FFormat == pf32bit || FFormat == pfDevice) {
        // Clipped once for all rows: a frame's columns are spans of a pixel or two on every row.
        uint8_t* Row = FBits + size_t(First) * FStride;
        for (int64_t Y = First; Y < Last; ++Y, Row += FStride) Put32(Row, X0, X1, Code | 0xFF000000u);
        return;
    }
    for (int64_t Y = First; Y < Last; ++Y) Fill(Y, X0, X1, Code);
}

namespace {

// One row of a shape on a 32-bit surface; Line points at the box's left edge. Paired: and the row
// ToTwin bytes further on, which has the same spans.
template <bool Outline, bool Fill, bool Paired>
inline void PutRow32(uint8_t* Line, int64_t W, TRowSpans Row, uint32_t PenCode, uint32_t BrushCode,
                     ptrdiff_t ToTwin) {
    const int64_t CoverEnd = W - Row.Left;
    if constexpr (!Outline) {
        Put32<Paired>(Line, Row.Left, CoverEnd, BrushCode, ToTwin);
    } else if (Row.Inner >= W - Row.Inner) {
        Put32<Paired>(Line, Row.Left, CoverEnd, PenCode, ToTwin);
    } else {
        Put32<Paired>(Line, Row.Left, Row.Inner, PenCode, ToTwin);
        if constexpr (Fill) Put32<Paired>(Line, Row.Inner, W - Row.Inner, BrushCode, ToTwin);
        Put32<Paired>(Line, W - Row.Inner, CoverEnd, PenCode, ToTwin);
    }
}

// Every row of a shape; RowOf(Y) gives its spans. A shape is symmetric top to bottom (Raster.h), so
// the rows Y and H-1-Y are written together from the spans of Y. The paint's choices are template
// arguments and everything the loop needs is in locals: the surface's bytes may alias anything, so a
// value read through a reference would be read again after every store.
template <bool Outline, bool Fill, class RowOf>
void PutRows32(uint8_t* Bits, size_t Stride, int64_t W, int64_t H, RowOf Row, uint32_t PenCode,
               uint32_t BrushCode) {
    uint8_t* Mirror = Bits + size_t(H - 1) * Stride;
    int64_t Y = 0;
    for (; 2 * Y + 1 < H; ++Y, Bits += Stride, Mirror -= Stride)
        PutRow32<Outline, Fill, true>(Bits, W, Row(Y), PenCode, BrushCode, Mirror - Bits);
    if (2 * Y + 1 == H) PutRow32<Outline, Fill, false>(Bits, W, Row(Y), PenCode, BrushCode, 0);
}

template <class RowOf>
void PutShape32(uint8_t* Bits, size_t Stride, int64_t W, int64_t H, RowOf Row, const TShapePaint& Paint,
                uint32_t PenCode, uint32_t BrushCode) {
    if (!Paint.Outline)
        PutRows32<false, true>(Bits, Stride, W, H, Row, PenCode, BrushCode);
    else if (Paint.Fill)
        PutRows32<true, true>(Bits, Stride, W, H, Row, PenCode, BrushCode);
    else
        PutRows32<true, false>(Bits, Stride, W, H, Row, PenCode, BrushCode);
}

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
    uint8_t* Bits = Surface.Bits() + size_t(Top) * Stride + 4 * size_t(Left);
    if (Spans.Key().Kind == TShapeKind::Rectangle)
        PutShape32(
            Bits, Stride, W, H,
            [W, H](int64_t Y) {
                return Y == 0 || Y == H - 1 ? TRowSpans{0, W} : TRowSpans{0, 1};
            },
            Paint, PenCode, BrushCode);
    else if (const TRowSpans* Rows = Spans.StoredRows())
        PutShape32(
            Bits, Stride, W, H, [Rows](int64_t Y) { return Rows[Y]; }, Paint, PenCode, BrushCode);
    else
        PutShape32(
            Bits, Stride, W, H, [&Spans](int64_t Y) { return Spans.Row(Y); }, Paint, PenCode, BrushCode);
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
