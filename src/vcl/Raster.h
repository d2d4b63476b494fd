// SPDX-License-Identifier: MIT
// The span rasteriser: every shape the canvas draws becomes horizontal spans, written by one filler.
//
// A shape in a W x H box is a left inset L(y) per row: row y covers L(y) <= x <= W-1-L(y), box-relative.
//   Rectangle          L(y) = 0.
//   Ellipse            L(y) = EllipseInset(W, H, y): with d = 2y+1-H, 0 when -1 <= d <= 1 (the middle
//                      row or rows run the full width), else the smallest x in 0 .. (W-1)/2 with
//                      (2x+1-W)^2 * H^2 + d^2 * W^2 <= W^2 * H^2 (the pixel centre lies inside the
//                      ellipse that touches the box's outer edges); (W-1)/2 if there is none.
//   Rounded rectangle  corner cw x ch (full width and height of the corner ellipse, clamped to the box;
//                      a rectangle when either is <= 0): with r = min(y, H-1-y),
//                      L(y) = EllipseInset(cw, ch, r) when 2r < ch, else 0.
// So every row is non-empty and every shape is mirror-symmetric and touches all four sides of its box.
// A covered pixel whose left, right, upper or lower neighbour is not covered (or lies outside the box)
// is outline (pen); the other covered pixels are interior (brush). Per row that is either one outline
// span, or an outline span, the interior span and a mirrored outline span.
//
// Geometry is computed from the whole, unclipped shape in 64-bit (and 128-bit for products) integers;
// only the spans are clipped to the surface, so a shape partly outside looks the same where visible
// and nothing outside the surface is touched. Rows outside the surface are never computed.
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/Bitmap.h"
#include "vcl/Color.h"

namespace vcl {

enum class TShapeKind : uint8_t { Rectangle, Ellipse, RoundRect };

[[nodiscard]] int64_t EllipseInset(int64_t W, int64_t H, int64_t Y);

// The parameters that decide a shape's spans, normalised: the corner of a rounded rectangle clamped
// to its box, a rounded rectangle without corner turned into a rectangle, unused corners zero.
struct TShapeKey {
    TShapeKind Kind = TShapeKind::Rectangle;
    int64_t W = 0;
    int64_t H = 0;
    int64_t CornerW = 0;
    int64_t CornerH = 0;
    friend bool operator==(const TShapeKey&, const TShapeKey&) = default;
};
[[nodiscard]] TShapeKey MakeShapeKey(TShapeKind Kind, int64_t W, int64_t H, int64_t CornerW, int64_t CornerH);

// The left inset L(y) of a normalised shape.
[[nodiscard]] int64_t ShapeInset(const TShapeKey& Key, int64_t Y);

// One row, box-relative: covered [Left, W-Left); interior [Inner, W-Inner) when Inner < W-Inner,
// the rest of the covered pixels are outline.
struct TRowSpans {
    int64_t Left = 0;
    int64_t Inner = 0;
};

// The spans of one shape size. Computed once and kept (all LEDs of a control share one size); very
// tall shapes compute each row when asked instead, so memory stays bounded whatever the size.
class TShapeSpans {
  public:
    explicit TShapeSpans(const TShapeKey& Key);
    [[nodiscard]] const TShapeKey& Key() const { return FKey; }
    // 0 <= Y < H. Inline with the rectangle's rows spelled out: a grid of rectangles asks for every
    // row of every LED.
    [[nodiscard]] TRowSpans Row(int64_t Y) const {
        if (!FRows.empty()) return FRows[size_t(Y)];
        if (FKey.Kind == TShapeKind::Rectangle)
            return Y == 0 || Y == FKey.H - 1 ? TRowSpans{0, FKey.W} : TRowSpans{0, 1};
        return ComputeRow(Y);
    }

    // The rows kept, one per Y; nullptr for rectangles and very tall shapes.
    [[nodiscard]] const TRowSpans* StoredRows() const { return FRows.empty() ? nullptr : FRows.data(); }

    static constexpr int64_t MaxStoredRows = 4096;

  private:
    [[nodiscard]] TRowSpans ComputeRow(int64_t Y) const;

    TShapeKey FKey;
    std::vector<TRowSpans> FRows; // empty for rectangles and very tall shapes
};

// How a shape is painted: the outline in Pen and the interior in Brush, either may be off. With the
// outline off the brush covers the whole shape. Colours are RGB.
struct TShapePaint {
    bool Outline = true;
    TColor Pen = clBlack;
    bool Fill = true;
    TColor Brush = clWhite;
};

// The one span filler. Every shape, fill and frame edge ends here: a half-open span [X0, X1) of row Y,
// clipped to the surface, in a colour already turned into the surface's code (once per shape, not once
// per span: on an indexed surface that is a palette search).
class TSpanFiller {
  public:
    explicit TSpanFiller(TBitmap& Surface);
    [[nodiscard]] uint32_t Code(TColor RGB) const;
    void Fill(int64_t Y, int64_t X0, int64_t X1, uint32_t Code) const;
    // The same for every row of the half-open box [Left, Right) x [Top, Bottom) that lies on the surface.
    void FillBox(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom, uint32_t Code) const;

  private:
    TBitmap& FSurface;
    uint8_t* FBits;
    size_t FStride;
    int FWidth;
    int FHeight;
    TPixelFormat FFormat;
};

// Paints a shape whose box has its top-left corner at (Left, Top).
void PaintShape(TBitmap& Surface, int64_t Left, int64_t Top, const TShapeSpans& Spans,
                const TShapePaint& Paint);

} // namespace vcl
