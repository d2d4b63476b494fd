// SPDX-License-Identifier: MIT
// TCanvas with its TPen and TBrush: the drawing surface of controls and bitmaps.
//
// A canvas draws on a device context. Here a device context (HDC) is the pixel surface itself, a
// TBitmap: a window's persistent 32-bit surface, or any bitmap. All shapes follow the integer rules
// of the rasteriser (Raster.h): half-open rectangles, a one-pixel pen on the outermost covered pixels,
// the brush inside. Nothing outside the surface is ever touched.
#pragma once

#include <cstdint>
#include <memory>

#include "vcl/Color.h"
#include "vcl/Types.h"

namespace vcl {

class TBitmap;
class TGraphic;
class TShapeSpans;
enum class TShapeKind : uint8_t; // Raster.h
using HDC = TBitmap*;

constexpr uint32_t SRCCOPY = 0x00CC0020;
using TCopyMode = uint32_t;
constexpr TCopyMode cmSrcCopy = SRCCOPY;

enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TBrushStyle : uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

class TPen {
  public:
    [[nodiscard]] TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    [[nodiscard]] int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value < 1 ? 1 : Value; }
    [[nodiscard]] TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value) { FStyle = Value; }

  private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
};

class TBrush {
  public:
    [[nodiscard]] TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    [[nodiscard]] TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value) { FStyle = Value; }

  private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

class TCanvas {
  public:
    TCanvas();
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The bound device context; nullptr when unbound. Drawing on an unbound canvas first calls
    // CreateHandle (a control's canvas binds itself to its window there); if still unbound it raises
    // Exception "Canvas does not allow drawing".
    [[nodiscard]] HDC Handle() const { return FHandle; }
    void SetHandle(HDC Value) { FHandle = Value; }
    // Binds on demand and returns the device context (never nullptr).
    HDC RequiredHandle();

    TPen& Pen() { return FPen; }
    TBrush& Brush() { return FBrush; }
    [[nodiscard]] TCopyMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }

    void FillRect(const TRect& R);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
    void Ellipse(int X1, int Y1, int X2, int Y2);
    // X3, Y3: full width and height of the corner ellipse.
    void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3);

    // Reading outside the surface gives -1; writing there does nothing. Writing stores ColorToRGB(C).
    TColor Pixels(int X, int Y);
    void SetPixels(int X, int Y, TColor C);

    // Copies Source's rectangle SourceRect into Dest, stretching by nearest neighbour when sizes differ.
    void CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect);
    // Draws a graphic unscaled at (X, Y).
    void Draw(int X, int Y, const TGraphic& Graphic);

  protected:
    virtual void CreateHandle() {}

  private:
    // Draws a shape whose spans are cached per size (all LEDs of a control share one size).
    void DrawShape(TShapeKind Kind, int X1, int Y1, int X2, int Y2, int CornerW, int CornerH);

    HDC FHandle = nullptr;
    TPen FPen;
    TBrush FBrush;
    TCopyMode FCopyMode = cmSrcCopy;
    std::unique_ptr<TShapeSpans> FSpanCache;
};

// Width nested one-pixel rings from the outside inwards: left column and top row in TopColor, right
// column and bottom row in BottomColor (the top-right and bottom-left corner pixels take BottomColor).
// Rect shrinks by Width on every side.
void Frame3D(TCanvas& Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width);

// Copies a Width x Height block from Source at (XSrc, YSrc) to Dest at (X, Y); only SRCCOPY is
// supported. Both ends are clipped to their surfaces. Returns false for an unknown raster operation
// or a missing device context.
bool BitBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int XSrc, int YSrc, uint32_t Rop);

} // namespace vcl
