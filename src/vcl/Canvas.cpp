// SPDX-License-Identifier: MIT
// TCanvas, Frame3D and BitBlt: the drawing calls, all reduced to the span rasteriser (Raster.h) and
// the block copies (PixelCopy.h).
//
// Pens are one pixel wide whatever their Width, and every pen style other than psClear draws solid;
// hatched brushes fill solid. Those are the only pens and brushes the controls use. CopyRect knows
// only the copy mode SRCCOPY (the default) and copies nothing in any other, as BitBlt refuses others.
#include "vcl/Canvas.h"

#include <algorithm>
#include <limits>

#include "vcl/Bitmap.h"
#include "vcl/Graphic.h"
#include "vcl/PixelCopy.h"
#include "vcl/Raster.h"
#include "vcl/SysUtils.h"

namespace vcl {

namespace {

TColor PixelColor(TColor C) { return ColorToRGB(C) & 0xFFFFFF; }

int64_t Extent(int From, int To) { return int64_t(To) - int64_t(From); }

} // namespace

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

HDC TCanvas::RequiredHandle() {
    if (!FHandle) CreateHandle();
    if (!FHandle) throw Exception("Canvas does not allow drawing");
    return FHandle;
}

void TCanvas::FillRect(const TRect& R) {
    HDC Surface = RequiredHandle();
    if (FBrush.Style() == bsClear) return;
    const TSpanFiller Filler(*Surface);
    Filler.FillBox(R.Left, R.Top, R.Right, R.Bottom, Filler.Code(PixelColor(FBrush.Color())));
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    DrawShape(TShapeKind::Rectangle, X1, Y1, X2, Y2, 0, 0);
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    DrawShape(TShapeKind::Ellipse, X1, Y1, X2, Y2, 0, 0);
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) {
    DrawShape(TShapeKind::RoundRect, X1, Y1, X2, Y2, X3, Y3);
}

void TCanvas::DrawShape(TShapeKind Kind, int X1, int Y1, int X2, int Y2, int CornerW, int CornerH) {
    HDC Surface = RequiredHandle();
    const int64_t W = Extent(X1, X2), H = Extent(Y1, Y2);
    if (W <= 0 || H <= 0) return;
    const TShapePaint Paint{FPen.Style() != psClear, PixelColor(FPen.Color()), FBrush.Style() != bsClear,
                            PixelColor(FBrush.Color())};
    if (!Paint.Outline && !Paint.Fill) return;

    const TShapeKey Key = MakeShapeKey(Kind, W, H, CornerW, CornerH);
    if (Key.Kind == TShapeKind::Rectangle) {
        // Rectangle rows cost nothing to compute; keep the cache for the shape that needs it.
        PaintShape(*Surface, X1, Y1, TShapeSpans(Key), Paint);
        return;
    }
    if (!FSpanCache || !(FSpanCache->Key() == Key)) FSpanCache = std::make_unique<TShapeSpans>(Key);
    PaintShape(*Surface, X1, Y1, *FSpanCache, Paint);
}

TColor TCanvas::Pixels(int X, int Y) { return RequiredHandle()->PixelRGB(X, Y); }

void TCanvas::SetPixels(int X, int Y, TColor C) { RequiredHandle()->SetPixelRGB(X, Y, PixelColor(C)); }

void TCanvas::CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect) {
    HDC Target = RequiredHandle();
    HDC From = Source.RequiredHandle();
    if (FCopyMode != SRCCOPY) return;
    const TBlockBox DestBox{Dest.Left, Dest.Top, Extent(Dest.Left, Dest.Right),
                            Extent(Dest.Top, Dest.Bottom)};
    const TBlockBox SourceBox{SourceRect.Left, SourceRect.Top, Extent(SourceRect.Left, SourceRect.Right),
                              Extent(SourceRect.Top, SourceRect.Bottom)};
    if (DestBox.Width == SourceBox.Width && DestBox.Height == SourceBox.Height) {
        if (DestBox.Width > 0 && DestBox.Height > 0)
            CopyBlock(*Target, DestBox.Left, DestBox.Top, DestBox.Width, DestBox.Height, *From,
                      SourceBox.Left, SourceBox.Top);
        return;
    }
    StretchBlock(*Target, DestBox, *From, SourceBox);
}

void TCanvas::Draw(int X, int Y, const TGraphic& Graphic) { Graphic.Draw(*this, X, Y); }

namespace {

// One row of Width rings drawn on the outermost pixels of (L, T, R, B), the top colour on each ring's
// top row and left column, the bottom colour on its right column and bottom row, the bottom colour
// winning where both claim a pixel (a ring one pixel wide or high, and each ring's two far corners).
// A pixel belongs to ring min(distance to each edge); the rings are resolved per row, so a frame costs
// a few spans a row whatever its width.
void FrameRow(const TSpanFiller& Filler, int64_t Y, int64_t L, int64_t T, int64_t R, int64_t B, int64_t Width,
              uint32_t Top, uint32_t Bottom) {
    const int64_t FromTop = Y - T, FromBottom = B - 1 - Y;
    const int64_t Ring = std::min(FromTop, FromBottom);
    // From here on right, a pixel is nearer the right edge than the left (or as near): it takes the
    // bottom colour whenever its ring is its distance to the right edge.
    const int64_t RightHalf = (L + R) >> 1;
    if (Ring < Width) { // the row is a horizontal edge of ring Ring; every pixel of it is on some ring
        Filler.Fill(Y, L, R, Top);
        const int64_t BottomFrom = FromBottom == Ring ? std::min(L + Ring, RightHalf) // a bottom edge
                                                      : std::max(R - 1 - Ring, RightHalf);
        Filler.Fill(Y, BottomFrom, R, Bottom);
        return;
    }
    Filler.Fill(Y, L, std::min(L + Width, R), Top); // left columns of every ring
    Filler.Fill(Y, std::max(R - Width, RightHalf), R, Bottom);
}

} // namespace

void Frame3D(TCanvas& Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
    if (Width <= 0) return;
    TBitmap& Surface = *Canvas.RequiredHandle();
    const TSpanFiller Filler(Surface);
    const uint32_t Top = Filler.Code(PixelColor(TopColor)), Bottom = Filler.Code(PixelColor(BottomColor));
    const int64_t L = Rect.Left, T = Rect.Top, R = Rect.Right, B = Rect.Bottom;
    if (L < R) {
        // The rows between the top and the bottom rings are all alike (Width columns on either side):
        // two boxes instead of two spans a row.
        const int64_t EdgeTop = std::min<int64_t>(T + Width, B),
                      EdgeBottom = std::max<int64_t>(B - Width, EdgeTop);
        const int64_t Height = Surface.Height();
        for (int64_t Y = std::max<int64_t>(T, 0); Y < std::min(EdgeTop, Height); ++Y)
            FrameRow(Filler, Y, L, T, R, B, Width, Top, Bottom);
        Filler.FillBox(L, EdgeTop, std::min<int64_t>(L + Width, R), EdgeBottom, Top);
        Filler.FillBox(std::max<int64_t>(R - Width, (L + R) >> 1), EdgeTop, R, EdgeBottom, Bottom);
        for (int64_t Y = std::max<int64_t>(EdgeBottom, 0); Y < std::min(B, Height); ++Y)
            FrameRow(Filler, Y, L, T, R, B, Width, Top, Bottom);
    }
    Rect = {SaturatedInt(int64_t(Rect.Left) + Width), SaturatedInt(int64_t(Rect.Top) + Width),
            SaturatedInt(int64_t(Rect.Right) - Width), SaturatedInt(int64_t(Rect.Bottom) - Width)};
}

bool BitBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int XSrc, int YSrc, uint32_t Rop) {
    if (Rop != SRCCOPY || !Dest || !Source) return false;
    if (Width > 0 && Height > 0) CopyBlock(*Dest, X, Y, Width, Height, *Source, XSrc, YSrc);
    return true;
}

} // namespace vcl
