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
    DrawShape(int(TShapeKind::Rectangle), X1, Y1, X2, Y2, 0, 0);
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    DrawShape(int(TShapeKind::Ellipse), X1, Y1, X2, Y2, 0, 0);
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) {
    DrawShape(int(TShapeKind::RoundRect), X1, Y1, X2, Y2, X3, Y3);
}

void TCanvas::DrawShape(int Kind, int X1, int Y1, int X2, int Y2, int CornerW, int CornerH) {
    HDC Surface = RequiredHandle();
    const int64_t W = Extent(X1, X2), H = Extent(Y1, Y2);
    if (W <= 0 || H <= 0) return;
    const TShapePaint Paint{FPen.Style() != psClear, PixelColor(FPen.Color()), FBrush.Style() != bsClear,
                            PixelColor(FBrush.Color())};
    if (!Paint.Outline && !Paint.Fill) return;

    const TShapeKey Key = MakeShapeKey(TShapeKind(Kind), W, H, CornerW, CornerH);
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

int ClampToInt(int64_t V) {
    return int(std::clamp<int64_t>(V, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// One ring on the outermost pixels of (L, T, R, B). The top colour goes first so that, where a ring
// is only one pixel wide or high and both colours claim a pixel, the bottom colour wins.
void DrawRing(const TSpanFiller& Filler, int64_t L, int64_t T, int64_t R, int64_t B, uint32_t Top,
              uint32_t Bottom) {
    Filler.Fill(T, L, R - 1, Top);           // top row, l .. r-2
    Filler.FillBox(L, T, L + 1, B - 1, Top); // left column, t .. b-2
    Filler.FillBox(R - 1, T, R, B, Bottom);  // right column, t .. b-1
    Filler.Fill(B - 1, L, R, Bottom);        // bottom row, l .. r-1
}

} // namespace

void Frame3D(TCanvas& Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
    if (Width <= 0) return;
    const TSpanFiller Filler(*Canvas.RequiredHandle());
    const uint32_t Top = Filler.Code(PixelColor(TopColor)), Bottom = Filler.Code(PixelColor(BottomColor));
    int64_t L = Rect.Left, T = Rect.Top, R = Rect.Right, B = Rect.Bottom;
    // Rings stop once the box is empty, or once they start right of or below the surface (every
    // further ring lies within the last one), so a huge Width costs no more than the surface allows.
    const int64_t SurfaceWidth = Canvas.RequiredHandle()->Width(),
                  SurfaceHeight = Canvas.RequiredHandle()->Height();
    for (int Ring = 0; Ring < Width && L < R && T < B && L < SurfaceWidth && T < SurfaceHeight;
         ++Ring, ++L, ++T, --R, --B)
        DrawRing(Filler, L, T, R, B, Top, Bottom);
    Rect = {ClampToInt(int64_t(Rect.Left) + Width), ClampToInt(int64_t(Rect.Top) + Width),
            ClampToInt(int64_t(Rect.Right) - Width), ClampToInt(int64_t(Rect.Bottom) - Width)};
}

bool BitBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int XSrc, int YSrc, uint32_t Rop) {
    if (Rop != SRCCOPY || !Dest || !Source) return false;
    if (Width > 0 && Height > 0) CopyBlock(*Dest, X, Y, Width, Height, *Source, XSrc, YSrc);
    return true;
}

} // namespace vcl
