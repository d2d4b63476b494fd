// SPDX-License-Identifier: MIT
// TCanvas, Frame3D and BitBlt: corner ownership, pixel access, copies and stretches with clipping,
// binding on demand, and drawing on every pixel format.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>

#include "ImageCompare.h"
#include "Printers.h"
#include "vcl/Graphics.h"
#include "vcl/SysUtils.h"

using namespace vcl;
using imagetest::FilledBitmap;
using imagetest::ImagesEqual;
using imagetest::MakeBitmap;

namespace {

constexpr TColor Sentinel = 0x385522;
constexpr TColor TopColor = clWhite;
constexpr TColor BottomColor = clNavy;
const std::map<char, TColor> FrameLegend = {{'.', Sentinel}, {'T', TopColor}, {'B', BottomColor}};

// A source whose every pixel has its own colour, so a copy shows exactly where each pixel came from.
std::unique_ptr<TBitmap> CoordinateBitmap(int W, int H, TPixelFormat Format = pf32bit) {
    auto Bitmap = FilledBitmap(W, H, clBlack, Format);
    const auto& Palette = Bitmap->Palette();
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            Bitmap->SetPixelRGB(X, Y,
                                Palette.empty() ? RGB(X * 7 + 1, Y * 9 + 2, 200)
                                                : Palette[(X * 5 + Y * 3) % Palette.size()]);
    return Bitmap;
}

} // namespace

// --- Frame3D ------------------------------------------------------------------------------------------

struct TFrameCase {
    const char* Name;
    TRect Rect;
    int Width;
    std::vector<std::string> Expected;
    TRect After;
};

TEST(CanvasTest, Frame3DOwnsCornersAndShrinksTheRect) {
    const TFrameCase Cases[] = {
        {"one ring",
         {1, 1, 6, 5},
         1,
         {".......", ".TTTTB.", ".T...B.", ".T...B.", ".BBBBB.", "......."},
         {2, 2, 5, 4}},
        {"two rings",
         {0, 0, 6, 6},
         2,
         {"TTTTTB", "TTTTBB", "TT..BB", "TT..BB", "TBBBBB", "BBBBBB"},
         {2, 2, 4, 4}},
        {"one pixel wide: bottom wins", {1, 0, 2, 3}, 1, {".B.", ".B.", ".B."}, {2, 1, 1, 2}},
        {"narrower than two rings: bottom wins between the edges",
         {0, 0, 3, 6},
         2,
         {"TTB", "TBB", "TBB", "TBB", "TBB", "BBB"},
         {2, 2, 1, 4}},
        {"one pixel high: bottom wins", {0, 1, 3, 2}, 1, {"...", "BBB", "..."}, {1, 2, 2, 1}},
        {"more rings than room", {0, 0, 4, 4}, 5, {"TTTB", "TTBB", "TBBB", "BBBB"}, {5, 5, -1, -1}},
        {"width zero draws nothing", {0, 0, 3, 3}, 0, {"...", "...", "..."}, {0, 0, 3, 3}},
        {"partly outside", {-1, -1, 3, 3}, 1, {"..B", "..B", "BBB"}, {0, 0, 2, 2}},
        {"past the bottom right", {1, 1, 6, 5}, 1, {"....", ".TTT", ".T..", ".T.."}, {2, 2, 5, 4}},
    };
    for (const TFrameCase& Case : Cases) {
        auto Image = FilledBitmap(int(Case.Expected[0].size()), int(Case.Expected.size()), Sentinel);
        TRect Rect = Case.Rect;
        Frame3D(Image->Canvas(), Rect, TopColor, BottomColor, Case.Width);
        EXPECT_TRUE(ImagesEqual(*MakeBitmap(Case.Expected, FrameLegend), *Image, Case.Name));
        EXPECT_EQ(Rect, Case.After) << Case.Name;
    }
}

TEST(CanvasTest, Frame3DResolvesSystemColours) {
    auto Image = FilledBitmap(3, 3, Sentinel);
    TRect Rect{0, 0, 3, 3};
    Frame3D(Image->Canvas(), Rect, clBtnHighlight, clBtnShadow, 1);
    EXPECT_EQ(Image->PixelRGB(0, 0), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Image->PixelRGB(2, 2), ColorToRGB(clBtnShadow));
}

// --- Pixels, colours, degenerate boxes -----------------------------------------------------------------

TEST(CanvasTest, PixelsOutsideReadMinusOneAndIgnoreWrites) {
    auto Image = FilledBitmap(4, 3, Sentinel);
    const auto Before = FilledBitmap(4, 3, Sentinel);
    const TPoint Outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {INT_MIN, INT_MIN}, {INT_MAX, 1}};
    for (const TPoint P : Outside) {
        EXPECT_EQ(Image->Canvas().Pixels(P.X, P.Y), -1) << P.X << "," << P.Y;
        Image->Canvas().SetPixels(P.X, P.Y, clRed);
    }
    EXPECT_TRUE(ImagesEqual(*Before, *Image, "pixels-outside"));
}

TEST(CanvasTest, SetPixelsStoresResolvedColourIgnoringPenAndBrush) {
    auto Image = FilledBitmap(2, 1, Sentinel);
    TCanvas& Canvas = Image->Canvas();
    Canvas.Pen().SetColor(clRed);
    Canvas.Brush().SetColor(clLime);
    Canvas.SetPixels(1, 0, clBtnFace);
    EXPECT_EQ(Canvas.Pixels(1, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(Canvas.Pixels(0, 0), Sentinel);
}

TEST(CanvasTest, PenAndBrushSystemColoursAreResolved) {
    auto Image = FilledBitmap(5, 5, Sentinel);
    TCanvas& Canvas = Image->Canvas();
    Canvas.Pen().SetColor(clBtnShadow);
    Canvas.Brush().SetColor(clBtnFace);
    Canvas.Rectangle(0, 0, 5, 5);
    EXPECT_EQ(Canvas.Pixels(0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Canvas.Pixels(2, 2), ColorToRGB(clBtnFace));
}

TEST(CanvasTest, EmptyOrInvertedBoxesDrawNothing) {
    const TRect Boxes[] = {{2, 2, 2, 5}, {2, 2, 5, 2}, {4, 1, 1, 4}, {1, 4, 4, 1}, {INT_MAX, 0, INT_MIN, 5}};
    for (const TRect& B : Boxes) {
        auto Image = FilledBitmap(6, 6, Sentinel);
        TCanvas& Canvas = Image->Canvas();
        Canvas.FillRect(B);
        Canvas.Rectangle(B);
        Canvas.Ellipse(B.Left, B.Top, B.Right, B.Bottom);
        Canvas.RoundRect(B.Left, B.Top, B.Right, B.Bottom, 3, 3);
        EXPECT_TRUE(ImagesEqual(*FilledBitmap(6, 6, Sentinel), *Image, "empty-box"));
    }
}

TEST(CanvasTest, FillRectUsesBrushOnlyAndClearBrushFillsNothing) {
    auto Image = FilledBitmap(4, 3, Sentinel);
    TCanvas& Canvas = Image->Canvas();
    Canvas.Pen().SetColor(clRed);
    Canvas.Brush().SetColor(clLime);
    Canvas.FillRect({1, 0, 3, 2});
    EXPECT_TRUE(ImagesEqual(*MakeBitmap({".##.", ".##.", "...."}, {{'.', Sentinel}, {'#', clLime}}), *Image,
                            "fillrect"));
    Canvas.Brush().SetStyle(bsClear);
    Canvas.FillRect({0, 0, 4, 3});
    EXPECT_EQ(Canvas.Pixels(0, 0), Sentinel);
}

TEST(CanvasTest, RoundRectCornerClampsToEllipseAndNoCornerIsARectangle) {
    struct TCase {
        int CornerW, CornerH;
        std::function<void(TCanvas&)> Same;
    };
    const TCase Cases[] = {
        {11, 9, [](TCanvas& C) { C.Ellipse(1, 1, 12, 10); }},
        {500, 500, [](TCanvas& C) { C.Ellipse(1, 1, 12, 10); }},
        {0, 0, [](TCanvas& C) { C.Rectangle(1, 1, 12, 10); }},
        {5, -3, [](TCanvas& C) { C.Rectangle(1, 1, 12, 10); }},
    };
    for (const TCase& Case : Cases) {
        auto Actual = FilledBitmap(13, 11, Sentinel);
        auto Expected = FilledBitmap(13, 11, Sentinel);
        Actual->Canvas().RoundRect(1, 1, 12, 10, Case.CornerW, Case.CornerH);
        Case.Same(Expected->Canvas());
        EXPECT_TRUE(ImagesEqual(*Expected, *Actual, "roundrect-corner-" + std::to_string(Case.CornerW)));
    }
}

// The span cache holds one size; switching sizes and back must never reuse the wrong spans.
TEST(CanvasTest, SpanCacheFollowsChangingSizes) {
    auto Mixed = FilledBitmap(60, 20, Sentinel);
    auto Fresh = FilledBitmap(60, 20, Sentinel);
    TCanvas& Canvas = Mixed->Canvas();
    Canvas.Ellipse(0, 0, 15, 15);
    Canvas.RoundRect(16, 0, 25, 9, 4, 4);
    Canvas.Ellipse(26, 0, 35, 9);
    Canvas.Rectangle(36, 0, 45, 15);
    Canvas.Ellipse(45, 0, 60, 15);
    Canvas.RoundRect(16, 10, 25, 19, 5, 4);
    const std::vector<std::function<void(TCanvas&)>> Separately = {
        [](TCanvas& C) { C.Ellipse(0, 0, 15, 15); },  [](TCanvas& C) { C.RoundRect(16, 0, 25, 9, 4, 4); },
        [](TCanvas& C) { C.Ellipse(26, 0, 35, 9); },  [](TCanvas& C) { C.Rectangle(36, 0, 45, 15); },
        [](TCanvas& C) { C.Ellipse(45, 0, 60, 15); }, [](TCanvas& C) { C.RoundRect(16, 10, 25, 19, 5, 4); },
    };
    for (const auto& Draw : Separately) {
        TCanvas Own;
        Own.SetHandle(Fresh.get());
        Draw(Own);
    }
    EXPECT_TRUE(ImagesEqual(*Fresh, *Mixed, "span-cache"));
}

// --- Binding on demand ---------------------------------------------------------------------------------

TEST(CanvasTest, UnboundCanvasRefusesToDraw) {
    TCanvas Canvas;
    try {
        Canvas.FillRect({0, 0, 1, 1});
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Canvas does not allow drawing");
    }
    EXPECT_THROW(Canvas.Pixels(0, 0), Exception);
    EXPECT_THROW(Canvas.Ellipse(0, 0, 3, 3), Exception);
}

namespace {
class TBindingCanvas : public TCanvas {
  public:
    explicit TBindingCanvas(TBitmap* Surface) : FSurface(Surface) {}
    int Calls = 0;

  protected:
    void CreateHandle() override {
        ++Calls;
        SetHandle(FSurface);
    }

  private:
    TBitmap* FSurface;
};
} // namespace

TEST(CanvasTest, CreateHandleBindsOnFirstUse) {
    auto Surface = FilledBitmap(3, 3, Sentinel);
    TBindingCanvas Canvas(Surface.get());
    EXPECT_EQ(Canvas.Handle(), nullptr);
    Canvas.SetPixels(1, 1, clRed);
    Canvas.SetPixels(2, 1, clRed);
    EXPECT_EQ(Canvas.Calls, 1);
    EXPECT_EQ(Surface->PixelRGB(1, 1), clRed);
}

// --- CopyRect ------------------------------------------------------------------------------------------

TEST(CanvasTest, CopyRectStretchesWithTheIntegerNearestNeighbourMapping) {
    auto Source = CoordinateBitmap(10, 10);
    auto Dest = FilledBitmap(40, 20, Sentinel);
    Dest->Canvas().CopyRect({0, 0, 40, 20}, Source->Canvas(), {0, 0, 10, 10});
    // Spot checks worked by hand: dst x 3 -> (7*10) div 80 = 0, x 4 -> 90 div 80 = 1, x 39 -> 790 div 80 = 9;
    // dst y 1 -> 30 div 40 = 0, y 2 -> 50 div 40 = 1, y 19 -> 390 div 40 = 9.
    EXPECT_EQ(Dest->PixelRGB(3, 1), Source->PixelRGB(0, 0));
    EXPECT_EQ(Dest->PixelRGB(4, 2), Source->PixelRGB(1, 1));
    EXPECT_EQ(Dest->PixelRGB(39, 19), Source->PixelRGB(9, 9));
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 40; ++X)
            ASSERT_EQ(Dest->PixelRGB(X, Y), Source->PixelRGB((2 * X + 1) * 10 / 80, (2 * Y + 1) * 10 / 40))
                << X << "," << Y;
}

struct TStretchCase {
    const char* Name;
    TRect Dest, Source;
};

// Every visible destination pixel of the box takes its mapped source pixel when that lies on the source
// surface; everything else keeps the sentinel.
TEST(CanvasTest, CopyRectClipsBothEnds) {
    const TStretchCase Cases[] = {
        {"shrink", {1, 1, 4, 5}, {0, 0, 10, 10}},
        {"source partly outside", {0, 0, 12, 12}, {-3, -2, 9, 10}},
        {"source far outside", {0, 0, 5, 5}, {20, 20, 30, 30}},
        {"dest partly outside", {-7, -3, 9, 5}, {2, 1, 8, 9}},
        {"both partly outside", {-4, 6, 14, 20}, {5, -6, 14, 4}},
        {"same size", {-2, 3, 6, 11}, {4, -1, 12, 7}},
        {"huge box", {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2}, {0, 0, 10, 10}},
    };
    auto Source = CoordinateBitmap(10, 10);
    for (const TStretchCase& Case : Cases) {
        auto Dest = FilledBitmap(12, 12, Sentinel);
        Dest->Canvas().CopyRect(Case.Dest, Source->Canvas(), Case.Source);
        auto Expected = FilledBitmap(12, 12, Sentinel);
        const int64_t DW = int64_t(Case.Dest.Right) - Case.Dest.Left,
                      DH = int64_t(Case.Dest.Bottom) - Case.Dest.Top;
        const int64_t SW = Case.Source.Width(), SH = Case.Source.Height();
        for (int Y = 0; Y < 12; ++Y)
            for (int X = 0; X < 12; ++X) {
                const int64_t I = X - int64_t(Case.Dest.Left), J = Y - int64_t(Case.Dest.Top);
                if (I < 0 || J < 0 || I >= DW || J >= DH) continue;
                const int64_t SX = Case.Source.Left + int64_t((__int128(2 * I + 1) * SW) / (2 * DW));
                const int64_t SY = Case.Source.Top + int64_t((__int128(2 * J + 1) * SH) / (2 * DH));
                if (SX >= 0 && SY >= 0 && SX < 10 && SY < 10)
                    Expected->SetPixelRGB(X, Y, Source->PixelRGB(int(SX), int(SY)));
            }
        EXPECT_TRUE(ImagesEqual(*Expected, *Dest, Case.Name));
    }
}

TEST(CanvasTest, CopyRectWithinOneSurfaceReadsBeforeWriting) {
    auto Image = CoordinateBitmap(12, 12);
    auto Original = CoordinateBitmap(12, 12);
    Image->Canvas().CopyRect({2, 1, 12, 11}, Image->Canvas(), {0, 0, 5, 5}); // enlarge onto itself
    auto Expected = CoordinateBitmap(12, 12);
    Expected->Canvas().CopyRect({2, 1, 12, 11}, Original->Canvas(), {0, 0, 5, 5});
    EXPECT_TRUE(ImagesEqual(*Expected, *Image, "copyrect-self"));
}

// --- BitBlt --------------------------------------------------------------------------------------------

struct TBlitCase {
    const char* Name;
    int X, Y, W, H, XSrc, YSrc;
};

TEST(CanvasTest, BitBltClipsAtBothEnds) {
    const TBlitCase Cases[] = {
        {"inside", 1, 2, 4, 3, 2, 1},
        {"dest negative", -2, -1, 5, 5, 0, 0},
        {"source negative", 0, 0, 6, 6, -3, -2},
        {"past both edges", 5, 4, 10, 10, 6, 7},
        {"whole int range", 0, 0, INT_MAX, INT_MAX, 0, 0},
        {"far away", INT_MIN, 3, 10, 10, 0, 0},
        {"zero size", 1, 1, 0, 5, 0, 0},
        {"negative size", 1, 1, -4, 5, 0, 0},
    };
    auto Source = CoordinateBitmap(9, 8);
    for (const TBlitCase& C : Cases) {
        auto Dest = FilledBitmap(8, 7, Sentinel);
        auto Expected = FilledBitmap(8, 7, Sentinel);
        EXPECT_TRUE(BitBlt(Dest.get(), C.X, C.Y, C.W, C.H, Source.get(), C.XSrc, C.YSrc, SRCCOPY)) << C.Name;
        for (int Y = 0; Y < 7; ++Y)
            for (int X = 0; X < 8; ++X) {
                const int64_t I = int64_t(X) - C.X, J = int64_t(Y) - C.Y;
                const int64_t SX = C.XSrc + I, SY = C.YSrc + J;
                if (I < 0 || J < 0 || I >= C.W || J >= C.H || SX < 0 || SY < 0 || SX >= 9 || SY >= 8)
                    continue;
                Expected->SetPixelRGB(X, Y, Source->PixelRGB(int(SX), int(SY)));
            }
        EXPECT_TRUE(ImagesEqual(*Expected, *Dest, C.Name));
    }
}

TEST(CanvasTest, BitBltRefusesOtherOperationsAndMissingSurfaces) {
    auto Source = CoordinateBitmap(3, 3);
    auto Dest = FilledBitmap(3, 3, Sentinel);
    EXPECT_FALSE(BitBlt(Dest.get(), 0, 0, 3, 3, Source.get(), 0, 0, 0x00EE0086)); // SRCPAINT
    EXPECT_FALSE(BitBlt(nullptr, 0, 0, 3, 3, Source.get(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(Dest.get(), 0, 0, 3, 3, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(ImagesEqual(*FilledBitmap(3, 3, Sentinel), *Dest, "bitblt-refused"));
}

// Any pair of formats: the colours arrive unchanged when the target can hold them.
TEST(CanvasTest, BitBltConvertsBetweenFormats) {
    const TPixelFormat Formats[] = {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfDevice};
    // Colours every format stores exactly (pf1bit only black and white).
    const std::vector<std::string> Picture = {"KWRYB", "WKGKW", "RKWYR"};
    const std::map<char, TColor> Colours = {{'K', clBlack},  {'W', clWhite}, {'R', clRed},
                                            {'Y', clYellow}, {'B', clBlue},  {'G', clLime}};
    const std::map<char, TColor> Mono = {{'K', clBlack}, {'W', clWhite}, {'R', clBlack},
                                         {'Y', clWhite}, {'B', clBlack}, {'G', clWhite}};
    for (const TPixelFormat From : Formats)
        for (const TPixelFormat To : Formats) {
            const auto& Legend = (From == pf1bit || To == pf1bit) ? Mono : Colours;
            auto Source = MakeBitmap(Picture, Legend, From);
            auto Dest = FilledBitmap(5, 3, clBlack, To);
            ASSERT_TRUE(BitBlt(Dest.get(), 0, 0, 5, 3, Source.get(), 0, 0, SRCCOPY));
            EXPECT_TRUE(ImagesEqual(*MakeBitmap(Picture, Legend, To), *Dest,
                                    "bitblt-" + std::to_string(From) + "-to-" + std::to_string(To)));
        }
}

TEST(CanvasTest, BitBltWithinOneSurfaceHandlesOverlap) {
    for (const TPixelFormat Format : {pf4bit, pf24bit, pf32bit})
        for (const TPoint Shift : {TPoint{2, 1}, TPoint{-2, -1}, TPoint{1, -2}, TPoint{-1, 2}}) {
            auto Image = CoordinateBitmap(9, 9, Format);
            auto Original = CoordinateBitmap(9, 9, Format);
            auto Expected = CoordinateBitmap(9, 9, Format);
            BitBlt(Image.get(), 2 + Shift.X, 2 + Shift.Y, 5, 5, Image.get(), 2, 2, SRCCOPY);
            BitBlt(Expected.get(), 2 + Shift.X, 2 + Shift.Y, 5, 5, Original.get(), 2, 2, SRCCOPY);
            EXPECT_TRUE(ImagesEqual(*Expected, *Image, "bitblt-self-" + std::to_string(Format)));
        }
}

TEST(CanvasTest, DrawPlacesAGraphicUnscaledAndClipped) {
    auto Picture = MakeBitmap({"RG", "BY", "GR"},
                              {{'R', clRed}, {'G', clLime}, {'B', clBlue}, {'Y', clYellow}}, pf24bit);
    auto Image = FilledBitmap(3, 3, Sentinel);
    Image->Canvas().Draw(-1, 1, *Picture);
    EXPECT_TRUE(
        ImagesEqual(*MakeBitmap({"...", "G..", "Y.."}, {{'.', Sentinel}, {'G', clLime}, {'Y', clYellow}}),
                    *Image, "draw"));
}

// --- Every pixel format ---------------------------------------------------------------------------------

// The same drawing on every format gives the same colours (all chosen so each format holds them exactly).
TEST(CanvasTest, DrawingWorksOnEveryPixelFormat) {
    auto DrawScene = [](TCanvas& C) {
        C.Pen().SetColor(clRed);
        C.Brush().SetColor(clYellow);
        C.Ellipse(-2, 1, 9, 12);
        C.RoundRect(6, -3, 17, 8, 6, 6);
        C.Brush().SetColor(clBlue);
        C.FillRect({3, 9, 14, 11});
        C.Rectangle(10, 7, 15, 13);
        C.SetPixels(0, 0, clWhite);
        TRect Frame{12, 0, 16, 4};
        Frame3D(C, Frame, clWhite, clBlack, 1);
    };
    auto Reference = FilledBitmap(15, 13, clLime);
    DrawScene(Reference->Canvas());
    for (const TPixelFormat Format : {pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pfDevice}) {
        auto Image = FilledBitmap(15, 13, clLime, Format);
        DrawScene(Image->Canvas());
        Image->SetPixelFormat(pf32bit);
        EXPECT_TRUE(ImagesEqual(*Reference, *Image, "scene-format-" + std::to_string(Format)));
    }
}
