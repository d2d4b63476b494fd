// SPDX-License-Identifier: MIT
// The span rasteriser against a slow per-pixel reference of the same inset rule, plus the invariants
// the rule promises and the fences that keep every write on its surface.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ImageCompare.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Raster.h"

using namespace vcl;
using imagetest::FilledBitmap;
using imagetest::ImagesEqual;

namespace {

// Sentinel marks untouched pixels, and every check treats any pixel that differs from it as
// painted. So Sentinel, PenColor and BrushColor must stay three distinct colours.
constexpr TColor Sentinel = 0x385522;
constexpr TColor PenColor = 0x0000C8;
constexpr TColor BrushColor = 0xC8C800;

enum class TKind { Rectangle, Ellipse, RoundRect };

struct TShape {
    TKind Kind;
    int W, H;
    int CornerW = 0, CornerH = 0;

    // Names is indexed by the enum value, so its order must follow TKind. For example, RoundRect
    // 7x5 with corners 3x2 gives "roundrect-7x5-c3x2".
    std::string Name() const {
        static const char* Names[] = {"rectangle", "ellipse", "roundrect"};
        std::string Result =
            std::string(Names[int(Kind)]) + "-" + std::to_string(W) + "x" + std::to_string(H);
        if (Kind == TKind::RoundRect)
            Result += "-c" + std::to_string(CornerW) + "x" + std::to_string(CornerH);
        return Result;
    }
};

// --- Reference: the inset rule written out plainly, pixel by pixel ------------------------------------

int64_t ReferenceEllipseInset(int64_t W, int64_t H, int64_t Y) {
    // D is twice the signed distance, in pixels, from the row centre to the box centre. When H is
    // odd the middle row has D=0; when H is even the two middle rows have D=-1 and 1. Those rows
    // are never inset.
    const int64_t D = 2 * Y + 1 - H;
    if (D >= -1 && D <= 1) return 0;
    // Scans from the left edge toward the middle and returns the first X whose pixel centre
    // satisfies the ellipse equation, doubled and multiplied by W²H² to stay in integers. For
    // W=H=5, Y=0 (D=-4), X=0 gives 400+400>625 and X=1 gives 100+400<=625, so the inset is 1.
    for (int64_t X = 0; X <= (W - 1) / 2; ++X)
        if ((2 * X + 1 - W) * (2 * X + 1 - W) * H * H + D * D * W * W <= W * W * H * H) return X;
    // When no pixel centre qualifies, only the centre one or two pixels stay covered, so every row
    // keeps at least one pixel.
    return (W - 1) / 2;
}

int64_t ReferenceInset(const TShape& S, int Y) {
    switch (S.Kind) {
    case TKind::Rectangle:
        return 0;
    case TKind::Ellipse:
        return ReferenceEllipseInset(S.W, S.H, Y);
    case TKind::RoundRect: {
        // Corners larger than the box are clamped to it. A zero or negative corner size, as in
        // {0,5} or {5,-1}, gives a plain rectangle.
        const int CW = std::min(S.CornerW, S.W), CH = std::min(S.CornerH, S.H);
        if (CW <= 0 || CH <= 0) return 0;
        // R counts rows from the nearer horizontal edge, so the bottom corners mirror the top
        // ones. Only rows with 2R<CH take a corner inset. For CH=7, rows 0 to 3 from each edge do,
        // and row 3 (D=0) gets inset 0.
        const int R = std::min(Y, S.H - 1 - Y);
        return 2 * R < CH ? ReferenceEllipseInset(CW, CH, R) : 0;
    }
    }
    return 0;
}

enum class TPixelClass { Outside, Outline, Interior };

// Classifies every pixel of the box: covered or not from the insets, outline when a 4-neighbour is not
// covered.
std::vector<std::vector<TPixelClass>> ReferenceClasses(const TShape& S) {
    // Insets are computed once per row; Covered then reads them for each pixel and its four
    // neighbours.
    std::vector<int64_t> Insets(S.H);
    for (int Y = 0; Y < S.H; ++Y) Insets[Y] = ReferenceInset(S, Y);
    // Pixels outside the box count as uncovered. This is what makes covered pixels on the box
    // border outline pixels.
    auto Covered = [&](int X, int Y) {
        return X >= 0 && Y >= 0 && X < S.W && Y < S.H && Insets[Y] <= X && X <= S.W - 1 - Insets[Y];
    };
    std::vector<std::vector<TPixelClass>> Classes(S.H, std::vector<TPixelClass>(S.W, TPixelClass::Outside));
    for (int Y = 0; Y < S.H; ++Y)
        for (int X = 0; X < S.W; ++X) {
            if (!Covered(X, Y)) continue;
            // Only the four direct neighbours are checked, so a covered pixel whose sole gap is
            // diagonal counts as interior.
            const bool Edge =
                !Covered(X - 1, Y) || !Covered(X + 1, Y) || !Covered(X, Y - 1) || !Covered(X, Y + 1);
            Classes[Y][X] = Edge ? TPixelClass::Outline : TPixelClass::Interior;
        }
    return Classes;
}

struct TPaintMode {
    bool Pen = true;
    bool Brush = true;
};

std::unique_ptr<TBitmap> ReferenceImage(const TShape& S, int Margin, TPaintMode Mode) {
    // The Margin ring of sentinel around the box lets a stray write outside the shape show up as a
    // difference.
    auto Image = FilledBitmap(S.W + 2 * Margin, S.H + 2 * Margin, Sentinel);
    const auto Classes = ReferenceClasses(S);
    for (int Y = 0; Y < S.H; ++Y)
        for (int X = 0; X < S.W; ++X) {
            TColor C = Sentinel;
            if (Classes[Y][X] == TPixelClass::Outline)
                C = Mode.Pen ? PenColor : (Mode.Brush ? BrushColor : Sentinel);
            if (Classes[Y][X] == TPixelClass::Interior && Mode.Brush) C = BrushColor;
            Image->SetPixelRGB(X + Margin, Y + Margin, C);
        }
    return Image;
}

void DrawShape(TCanvas& Canvas, const TShape& S, int X, int Y) {
    switch (S.Kind) {
    case TKind::Rectangle:
        // The box is passed as left, top, right, bottom with right and bottom exclusive, hence X+W
        // and Y+H.
        Canvas.Rectangle(X, Y, X + S.W, Y + S.H);
        return;
    case TKind::Ellipse:
        Canvas.Ellipse(X, Y, X + S.W, Y + S.H);
        return;
    case TKind::RoundRect:
        Canvas.RoundRect(X, Y, X + S.W, Y + S.H, S.CornerW, S.CornerH);
        return;
    }
}

// Both colours are always set and only the styles follow Mode. A cleared pen therefore still
// carries PenColor, which must then not appear anywhere.
void SetPaint(TCanvas& Canvas, TPaintMode Mode) {
    Canvas.Pen().SetColor(PenColor);
    Canvas.Pen().SetStyle(Mode.Pen ? psSolid : psClear);
    Canvas.Brush().SetColor(BrushColor);
    Canvas.Brush().SetStyle(Mode.Brush ? bsSolid : bsClear);
}

std::unique_ptr<TBitmap> CanvasImage(const TShape& S, int Margin, TPaintMode Mode) {
    // Uses the same surface size and offset as ReferenceImage, so the two images compare pixel for
    // pixel.
    auto Image = FilledBitmap(S.W + 2 * Margin, S.H + 2 * Margin, Sentinel);
    SetPaint(Image->Canvas(), Mode);
    DrawShape(Image->Canvas(), S, Margin, Margin);
    return Image;
}

// The promises of the rule, checked on the painted box: every row painted, mirror symmetry in both
// axes, and all four sides touched.
testing::AssertionResult HasShapeInvariants(const TBitmap& Image, int Margin, const TShape& S) {
    // Coordinates are relative to the shape's box, not to the surface.
    auto Painted = [&](int X, int Y) { return Image.PixelRGB(X + Margin, Y + Margin) != Sentinel; };
    auto Fail = [&](const std::string& What) {
        return testing::AssertionFailure() << S.Name() << ": " << What;
    };
    bool Left = false, Right = false, Top = false, Bottom = false;
    for (int Y = 0; Y < S.H; ++Y) {
        bool RowPainted = false;
        for (int X = 0; X < S.W; ++X) {
            // Both mirror checks run at every pixel, so the first asymmetric pixel in scan order
            // names the failure.
            if (Painted(X, Y) != Painted(S.W - 1 - X, Y)) return Fail("not mirror-symmetric left to right");
            if (Painted(X, Y) != Painted(X, S.H - 1 - Y)) return Fail("not mirror-symmetric top to bottom");
            RowPainted = RowPainted || Painted(X, Y);
        }
        // The reference inset never exceeds (W-1)/2, so every row holds at least one painted
        // pixel.
        if (!RowPainted) return Fail("row " + std::to_string(Y) + " is empty");
        // Left and Right look only at the outermost columns; Top and Bottom below look only at the
        // first and last rows.
        Left = Left || Painted(0, Y);
        Right = Right || Painted(S.W - 1, Y);
    }
    for (int X = 0; X < S.W; ++X) {
        Top = Top || Painted(X, 0);
        Bottom = Bottom || Painted(X, S.H - 1);
    }
    if (!(Left && Right && Top && Bottom)) return Fail("does not touch all four sides of its box");
    return testing::AssertionSuccess();
}

// Each of the 32x32 sizes adds one rectangle, one ellipse and 11 round rectangles, 13312 shapes in
// all.
std::vector<TShape> AllSmallShapes() {
    std::vector<TShape> Shapes;
    for (int W = 1; W <= 32; ++W)
        for (int H = 1; H <= 32; ++H) {
            Shapes.push_back({TKind::Rectangle, W, H});
            Shapes.push_back({TKind::Ellipse, W, H});
            // The corner pairs cover zero, negative, one pixel, equal to the box, half the box,
            // larger than the box (clamped), and W-1, which is 0 when W is 1.
            const int Corners[][2] = {{0, 5}, {5, -1}, {1, 1},     {2, 2},         {3, 7},        {7, 7},
                                      {7, 3}, {W, H},  {W / 2, H}, {W + 9, H + 3}, {W - 1, H / 3}};
            for (const auto& C : Corners) Shapes.push_back({TKind::RoundRect, W, H, C[0], C[1]});
        }
    return Shapes;
}

} // namespace

TEST(RasterTest, SpansMatchPerPixelReferenceForAllSmallSizes) {
    constexpr int Margin = 2;
    for (const TShape& S : AllSmallShapes()) {
        // An empty TPaintMode means solid pen and solid brush.
        const auto Actual = CanvasImage(S, Margin, {});
        // ASSERT stops at the first mismatch, so only the first failing shape in AllSmallShapes
        // order is reported.
        ASSERT_TRUE(ImagesEqual(*ReferenceImage(S, Margin, {}), *Actual, S.Name()));
        ASSERT_TRUE(HasShapeInvariants(*Actual, Margin, S));
    }
}

TEST(RasterTest, ClearPenFillsWholeShapeAndClearBrushLeavesInterior) {
    // Covers the three modes the previous test leaves out: brush only, pen only, and neither.
    const TPaintMode Modes[] = {{false, true}, {true, false}, {false, false}};
    for (const TPaintMode Mode : Modes)
        for (int W = 1; W <= 12; ++W)
            for (int H = 1; H <= 12; ++H)
                for (const TShape& S : {TShape{TKind::Rectangle, W, H}, TShape{TKind::Ellipse, W, H},
                                        TShape{TKind::RoundRect, W, H, 5, 4}}) {
                    const std::string Name =
                        S.Name() + (Mode.Pen ? "-pen" : "-nopen") + (Mode.Brush ? "-brush" : "-nobrush");
                    ASSERT_TRUE(ImagesEqual(*ReferenceImage(S, 1, Mode), *CanvasImage(S, 1, Mode), Name));
                }
}

TEST(RasterTest, EllipseInsetHandlesBoxesOfAnyIntSize) {
    // Products reach 2^128 here; a 64-bit formula would overflow and a linear search would not finish.
    const int64_t Huge = int64_t(UINT32_MAX);
    // Huge/2 equals (Huge-1)/2, the exact middle row of an odd height, where D is 0 and the inset
    // must be 0.
    EXPECT_EQ(EllipseInset(Huge, Huge, Huge / 2), 0);
    EXPECT_EQ(EllipseInset(Huge, Huge, 0), EllipseInset(Huge, Huge, Huge - 1));
    // The top row of a circle this size is bounded loosely, strictly between a quarter and a half
    // of its width.
    const int64_t TopInset = EllipseInset(Huge, Huge, 0);
    EXPECT_GT(TopInset, Huge / 4);
    EXPECT_LT(TopInset, Huge / 2);
    // Below that, the library inset must match the plain reference for every row of every box up
    // to 40x40.
    for (int64_t W = 1; W <= 40; ++W)
        for (int64_t H = 1; H <= 40; ++H)
            for (int64_t Y = 0; Y < H; ++Y)
                ASSERT_EQ(EllipseInset(W, H, Y), ReferenceEllipseInset(W, H, Y)) << W << "x" << H;
}

TEST(RasterTest, ShapesSpanningTheWholeIntRangeFillTheSurfaceWithBrush) {
    // The 8x8 surface lies deep inside each int-range shape, far from any outline, so only brush
    // colour should appear.
    auto Image = FilledBitmap(8, 8, Sentinel);
    TCanvas& Canvas = Image->Canvas();
    SetPaint(Canvas, {});
    const std::vector<std::function<void()>> Draws = {
        [&] { Canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
        [&] { Canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
        [&] { Canvas.RoundRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX); },
        [&] {
            Canvas.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
        },
    };
    for (const auto& Draw : Draws) {
        // Each draw starts from a surface refilled with sentinel through the brush. BrushColor is
        // then restored while pen colour and styles stay as SetPaint left them.
        Image->Canvas().Brush().SetColor(Sentinel);
        Image->Canvas().FillRect({0, 0, 8, 8});
        Image->Canvas().Brush().SetColor(BrushColor);
        Draw();
        EXPECT_TRUE(ImagesEqual(*FilledBitmap(8, 8, BrushColor), *Image, "int-range-shape"));
    }
}

// Shapes cut by the surface edge look exactly like the same shapes drawn whole on a larger surface.
TEST(RasterTest, ClippedShapesMatchTheUnclippedOnes) {
    // With Margin 40, every box, from -20 up to 30, fits wholly on the large surface: -20+40 is 20
    // and 30+40 is 70, both inside 88.
    constexpr int Size = 8, Margin = 40;
    const TRect Boxes[] = {{-5, -5, 6, 6},   {3, -4, 12, 5},    {-10, 2, 20, 7}, {6, 6, 30, 30},
                           {-3, -3, 11, 11}, {-20, -20, -2, 4}, {7, -9, 8, 17},  {-1, 7, 9, 25}};
    for (const TKind Kind : {TKind::Rectangle, TKind::Ellipse, TKind::RoundRect})
        for (const TRect& Box : Boxes) {
            // The 9x7 corners are used only by RoundRect.
            const TShape S{Kind, Box.Width(), Box.Height(), 9, 7};
            auto Small = FilledBitmap(Size, Size, Sentinel);
            auto Large = FilledBitmap(Size + 2 * Margin, Size + 2 * Margin, Sentinel);
            SetPaint(Small->Canvas(), {});
            SetPaint(Large->Canvas(), {});
            DrawShape(Small->Canvas(), S, Box.Left, Box.Top);
            DrawShape(Large->Canvas(), S, Box.Left + Margin, Box.Top + Margin);
            auto Cropped = FilledBitmap(Size, Size, Sentinel);
            // Crops the window of Large that lines up with Small's surface; any difference is then
            // due to clipping.
            ASSERT_TRUE(BitBlt(Cropped.get(), 0, 0, Size, Size, Large.get(), Margin, Margin, SRCCOPY));
            EXPECT_TRUE(ImagesEqual(*Cropped, *Small,
                                    S.Name() + "-clipped-at-" + std::to_string(Box.Left) + "," +
                                        std::to_string(Box.Top)));
        }
}

// Scan-line padding lies past the surface's right edge inside the buffer; no fill may reach it.
TEST(RasterTest, WritesNeverReachScanLinePadding) {
    // ASSERT_LT requires each listed format to have padding at width 5. For example, pf24bit uses
    // (5*24+7)/8 = 15 bytes of a longer scan line.
    const TPixelFormat Formats[] = {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit};
    for (const TPixelFormat Format : Formats) {
        auto Image = FilledBitmap(5, 6, Sentinel, Format);
        const int UsedBytes = (5 * BitsPerPixel(Format) + 7) / 8;
        ASSERT_LT(UsedBytes, Image->BytesPerScanLine());
        for (int Y = 0; Y < 6; ++Y)
            for (int I = UsedBytes; I < Image->BytesPerScanLine(); ++I) Image->ScanLine(Y)[I] = 0xA5;
        TCanvas& Canvas = Image->Canvas();
        SetPaint(Canvas, {});
        // Every draw below reaches past the surface's right edge at x=5, so each one is clipped on
        // the side where the padding lies.
        Canvas.Rectangle(-3, -3, 9, 4);
        Canvas.Ellipse(2, 1, 12, 9);
        Canvas.RoundRect(-4, 2, 40, 7, 6, 6);
        Canvas.FillRect({3, 0, 100, 6});
        TRect Frame{1, 1, 20, 20};
        Frame3D(Canvas, Frame, clWhite, clBlack, 2);
        for (int Y = 0; Y < 6; ++Y)
            for (int I = UsedBytes; I < Image->BytesPerScanLine(); ++I)
                ASSERT_EQ(Image->ScanLine(Y)[I], 0xA5)
                    << "format " << int(Format) << " row " << Y << " byte " << I;
    }
}

// Shapes taller than TShapeSpans keeps in memory compute each row when drawn; same rule, same pixels.
TEST(RasterTest, TallShapesMatchTheReferenceToo) {
    // Adding 905 rows past MaxStoredRows forces the per-row path. The round rectangle's corner
    // height of H-500 also exceeds that limit.
    const int H = int(TShapeSpans::MaxStoredRows) + 905;
    for (const TShape& S : {TShape{TKind::Ellipse, 21, H}, TShape{TKind::RoundRect, 20, H, 15, H - 500}})
        EXPECT_TRUE(ImagesEqual(*ReferenceImage(S, 1, {}), *CanvasImage(S, 1, {}), S.Name()));
}

// Every start and length of a span on every format, with the pixels around it as sentinels: packed
// formats write partial bytes at both ends and whole bytes in between.
TEST(RasterTest, SpanFillsCoverExactlyTheirPixelsAtEveryOffset) {
    const TPixelFormat Formats[] = {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit};
    // With Width 37, pf1bit spans five bytes with a partial last byte. X1==X0 gives empty spans,
    // which must change nothing.
    constexpr int Width = 37;
    for (const TPixelFormat Format : Formats)
        for (int X0 = 0; X0 <= 18; ++X0)
            for (int X1 = X0; X1 <= Width; ++X1) {
                // Rows 0 and 2 stay black as fences above and below the span row.
                auto Image = FilledBitmap(Width, 3, clBlack, Format);
                Image->Canvas().Brush().SetColor(clWhite);
                Image->Canvas().FillRect({X0, 1, X1, 2});
                for (int Y = 0; Y < 3; ++Y)
                    for (int X = 0; X < Width; ++X) {
                        const bool Inside = Y == 1 && X >= X0 && X < X1;
                        ASSERT_EQ(Image->PixelRGB(X, Y), Inside ? clWhite : clBlack)
                            << "format " << int(Format) << " span [" << X0 << ", " << X1 << ") at " << X
                            << "," << Y;
                    }
            }
}

// The fence of every primitive on every format: drawn into one box, the ring just inside the box is
// painted (wholly for the rectangular ones, on each side for the round ones) and the ring just outside
// still holds the sentinel.
TEST(RasterTest, FencesHoldForEveryPrimitiveOnEveryFormat) {
    // The 10x8 box sits inside the 16x12 surface with at least one pixel free on each side, so
    // Outer (2,1,14,11) stays on the surface.
    const TRect Box{3, 2, 13, 10};
    // The source is exactly the box size, so BitBlt and Draw cover the box exactly; CopyRect
    // scales a 3x3 source region up to it.
    const auto Source = FilledBitmap(10, 8, clYellow);
    struct TPrimitive {
        const char* Name;
        bool Rectangular;
        std::function<void(TCanvas&)> Draw;
    };
    const TPrimitive Primitives[] = {
        {"FillRect", true, [&](TCanvas& C) { C.FillRect(Box); }},
        {"Rectangle", true, [&](TCanvas& C) { C.Rectangle(Box); }},
        {"Ellipse", false, [&](TCanvas& C) { C.Ellipse(Box.Left, Box.Top, Box.Right, Box.Bottom); }},
        {"RoundRect", false,
         [&](TCanvas& C) { C.RoundRect(Box.Left, Box.Top, Box.Right, Box.Bottom, 5, 5); }},
        {"Frame3D", true,
         [&](TCanvas& C) {
             TRect R = Box;
             // The shadow colour is the pen colour, which is set per format below.
             Frame3D(C, R, clWhite, C.Pen().Color(), 2);
         }},
        {"CopyRect", true,
         [&](TCanvas& C) {
             C.CopyRect(Box, Source->Canvas(), {0, 0, 3, 3});
         }},
        {"BitBlt", true,
         [&](TCanvas& C) { BitBlt(C.Handle(), Box.Left, Box.Top, 10, 8, Source.get(), 0, 0, SRCCOPY); }},
        {"Draw", true, [&](TCanvas& C) { C.Draw(Box.Left, Box.Top, *Source); }},
    };
    const TPixelFormat Formats[] = {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfDevice};
    for (const TPixelFormat Format : Formats)
        for (const TPrimitive& P : Primitives) {
            // On pf1bit the sentinel and the paint colours are black and white, so they stay
            // distinct once stored.
            auto Image = FilledBitmap(16, 12, Format == pf1bit ? clBlack : clGray, Format);
            const TColor Fence = Image->PixelRGB(0, 0); // the sentinel as this format stores it
            TCanvas& Canvas = Image->Canvas();
            Canvas.Pen().SetColor(Format == pf1bit ? clWhite : clRed);
            Canvas.Brush().SetColor(clWhite);
            P.Draw(Canvas);
            const std::string Where = std::string(P.Name) + " on format " + std::to_string(Format);
            const TRect Outer = Box.Inflated(1);
            for (int Y = Outer.Top; Y < Outer.Bottom; ++Y)
                for (int X = Outer.Left; X < Outer.Right; ++X) {
                    // Only the one-pixel ring just outside the box is checked here.
                    if (Box.Contains(X, Y)) continue;
                    ASSERT_EQ(Image->PixelRGB(X, Y), Fence) << Where << " outside at " << X << "," << Y;
                }
            auto Painted = [&](int X, int Y) { return Image->PixelRGB(X, Y) != Fence; };
            // Each side counts painted pixels along the innermost row or column of the box.
            int Sides[4] = {0, 0, 0, 0}; // left, top, right, bottom
            for (int Y = Box.Top; Y < Box.Bottom; ++Y) {
                Sides[0] += Painted(Box.Left, Y);
                Sides[2] += Painted(Box.Right - 1, Y);
            }
            for (int X = Box.Left; X < Box.Right; ++X) {
                Sides[1] += Painted(X, Box.Top);
                Sides[3] += Painted(X, Box.Bottom - 1);
            }
            const int Full[4] = {Box.Height(), Box.Width(), Box.Height(), Box.Width()};
            for (int Side = 0; Side < 4; ++Side) {
                // Rectangular primitives must paint the whole inner ring. Round ones need only
                // touch each side, because their corners are inset.
                if (P.Rectangular)
                    EXPECT_EQ(Sides[Side], Full[Side]) << Where << " side " << Side;
                else
                    EXPECT_GT(Sides[Side], 0) << Where << " side " << Side;
            }
        }
}
