// SPDX-License-Identifier: MIT
// What a paint cycle puts into the window: background, bevel, LEDs, outlines and highlights.
#include <gtest/gtest.h>

#include "ImageCompare.h"
#include "LEDArrayFixture.h"
#include "Printers.h"
#include "vcl/Canvas.h"
#include "vcl/SysUtils.h"

using namespace vcl;
using imagetest::ColorText;

namespace {

// Colours of a rectangle's ring (outermost pixels) and interior, read from the window surface.
struct LEDPixels {
    TColor Outline;
    TColor Fill;
    bool RingUniform;
};

LEDPixels ReadLED(LEDArrayOnForm& F, const TRect& R, const std::vector<TPoint>& Skip) {
    auto Skipped = [&](int X, int Y) {
        return std::any_of(Skip.begin(), Skip.end(), [&](TPoint P) { return P.X == X && P.Y == Y; });
    };
    LEDPixels P{F.Pixel(R.Left, R.Top), F.Pixel(R.Left + R.Width() / 2, R.Top + R.Height() / 2 + 1), true};
    for (int X = R.Left; X < R.Right; ++X)
        for (int Y : {R.Top, R.Bottom - 1})
            if (F.Pixel(X, Y) != P.Outline) P.RingUniform = false;
    for (int Y = R.Top + 1; Y < R.Bottom - 1; ++Y)
        for (int X = R.Left + 1; X < R.Right - 1; ++X)
            if (!Skipped(X, Y) && F.Pixel(X, Y) != P.Fill) {
                ADD_FAILURE() << "interior pixel (" << X << ", " << Y << ") is " << ColorText(F.Pixel(X, Y));
                return P;
            }
    return P;
}

std::vector<TPoint> WhitePixels(LEDArrayOnForm& F, const TRect& R) {
    std::vector<TPoint> Found;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left; X < R.Right; ++X)
            if (F.Pixel(X, Y) == clWhite) Found.push_back({X, Y});
    return Found;
}

} // namespace

TEST(LEDArrayPaint, DefaultControlFrameLEDsAndHighlights) {
    LEDArrayOnForm F;
    F.Paint();
    F.SetAllStates(clRed);
    F.LED->Update();

    const TColor Shadow = ColorToRGB(clBtnShadow), Light = ColorToRGB(clBtnHighlight);
    const TColor Face = ColorToRGB(clBtnFace);
    ASSERT_EQ(F.LED->Width(), 46);
    for (int I = 0; I < 45; ++I) {
        EXPECT_EQ(F.Pixel(I, 0), Shadow) << "top edge " << I;
        EXPECT_EQ(F.Pixel(0, I), Shadow) << "left edge " << I;
        EXPECT_EQ(F.Pixel(45, I), Light) << "right edge " << I;
        EXPECT_EQ(F.Pixel(I, 45), Light) << "bottom edge " << I;
    }
    EXPECT_EQ(F.Pixel(45, 0), Light); // the corner owned by the bottom colour
    EXPECT_EQ(F.Pixel(0, 45), Light);
    EXPECT_EQ(F.Pixel(1, 1), Face);  // border shows the background
    EXPECT_EQ(F.Pixel(12, 4), Face); // the gap right of LED (0, 0)

    const LEDPixels First = ReadLED(F, Rect(4, 4, 12, 12), {{6, 6}});
    EXPECT_EQ(First.Outline, clBlack);
    EXPECT_TRUE(First.RingUniform);
    EXPECT_EQ(First.Fill, clRed);
    EXPECT_EQ(WhitePixels(F, Rect(4, 4, 12, 12)), (std::vector<TPoint>{{6, 6}}));
    EXPECT_EQ(F.Pixel(14, 4), clBlack); // LED (1, 0) starts at x = 14
    EXPECT_EQ(F.Pixel(13, 4), Face);
    EXPECT_EQ(F.Pixel(34, 34), clBlack); // LED (3, 3)
    EXPECT_EQ(WhitePixels(F, Rect(34, 34, 42, 42)), (std::vector<TPoint>{{36, 36}}));
}

namespace {

struct HighlightCase {
    const char* Name;
    TqxShapeType Shape;
    int W, H;
    std::vector<TPoint> White; // relative to the LED's origin
};

const HighlightCase HighlightCases[] = {
    {"square 9x9", stRectangle, 9, 9, {{2, 2}, {3, 2}}},
    {"square 8x8", stRectangle, 8, 8, {{2, 2}}},
    {"square 6x20: too narrow", stRectangle, 6, 20, {}},
    {"ellipse 15x15", stEllipse, 15, 15, {{5, 5}, {6, 5}}},
    {"ellipse 7x7", stEllipse, 7, 7, {{2, 2}}},
    {"ellipse 7x3: width alone decides", stEllipse, 7, 3, {{2, 1}}},
    {"round 15x15", stRoundRect, 15, 15, {{4, 4}, {5, 4}}},
    {"round 8x8", stRoundRect, 8, 8, {{2, 2}}},
    {"round 24x12", stRoundRect, 24, 12, {{7, 3}, {8, 3}}},
};

} // namespace

TEST(LEDArrayPaint, HighlightPixelsByPainterAndWidth) {
    for (const HighlightCase& C : HighlightCases) {
        SCOPED_TRACE(C.Name);
        LEDArrayOnForm F;
        F.LED->SetShape(C.Shape);
        F.LED->SetLEDWidth(C.W);
        F.LED->SetLEDHeight(C.H);
        F.LED->SetNumColumns(2);
        F.LED->SetNumRows(1);
        F.Paint();
        F.SetAllStates(clRed);
        F.LED->Update();
        const int X = 4 + C.W + 2; // LED (1, 0)
        std::vector<TPoint> Expected;
        for (TPoint P : C.White) Expected.push_back({X + P.X, 4 + P.Y});
        EXPECT_EQ(WhitePixels(F, Rect(X, 4, X + C.W, 4 + C.H)), Expected);

        F.LED->SetShowHighlight(false);
        F.LED->Update();
        // The bevel's highlight edge is white too: look inside the margin only.
        EXPECT_TRUE(WhitePixels(F, Rect(4, 4, F.LED->Width() - 4, F.LED->Height() - 4)).empty());
    }
}

TEST(LEDArrayPaint, SmallLEDsAreOutlinedInTheirFillColour) {
    struct Case {
        int W, H;
        bool OwnColour;
    };
    for (const Case C : {Case{24, 4, true}, Case{4, 30, true}, Case{3, 3, true}, Case{5, 5, false}}) {
        SCOPED_TRACE(std::to_string(C.W) + "x" + std::to_string(C.H));
        LEDArrayOnForm F;
        F.LED->SetLEDWidth(C.W);
        F.LED->SetLEDHeight(C.H);
        F.Paint();
        F.SetAllStates(clLime);
        F.LED->Update();
        EXPECT_EQ(F.Pixel(4, 4), C.OwnColour ? clLime : clBlack);
    }
}

TEST(LEDArrayPaint, DisabledLEDsAreRecognisedByTheStoredValue) {
    // An RGB disabled colour: outlined grey, no highlight.
    LEDArrayOnForm F;
    F.LED->SetUsePalette(true);
    F.LED->SetDisabledColor(clSilver);
    F.Paint();
    F.SetAllStates(5); // no palette entries: every state is out of range
    F.LED->Update();
    EXPECT_EQ(F.Pixel(4, 4), clGray);
    EXPECT_EQ(F.Pixel(7, 7), clSilver);
    EXPECT_TRUE(WhitePixels(F, Rect(4, 4, 12, 12)).empty());

    // The default system colour: filled with its RGB, but that differs from the stored value, so the
    // LED is outlined and highlighted like any other.
    LEDArrayOnForm System;
    System.LED->SetUsePalette(true);
    System.Paint();
    System.SetAllStates(-1);
    System.LED->Update();
    EXPECT_EQ(System.Pixel(4, 4), clBlack);
    EXPECT_EQ(System.Pixel(7, 7), ColorToRGB(clBtnFace));
    EXPECT_EQ(WhitePixels(System, Rect(4, 4, 12, 12)), (std::vector<TPoint>{{6, 6}}));

    // Without palette, a state equal to the stored disabled colour counts as disabled too.
    LEDArrayOnForm Plain;
    Plain.LED->SetDisabledColor(clSilver);
    Plain.Paint();
    Plain.SetAllStates(clSilver);
    Plain.LED->Update();
    EXPECT_EQ(Plain.Pixel(4, 4), clGray);
    EXPECT_TRUE(WhitePixels(Plain, Rect(4, 4, 12, 12)).empty());
}

TEST(LEDArrayPaint, FastPathAndPaintersAgreeOnOnePixelLEDs) {
    auto Contour = [](LEDArrayOnForm& F, int Spacing) {
        F.LED->SetNumColumns(25);
        F.LED->SetNumRows(15);
        F.LED->SetLEDWidth(1);
        F.LED->SetLEDHeight(1);
        F.LED->SetSpacing(Spacing);
        F.LED->SetBorderWidth(18);
        F.Paint();
        F.LED->BeginUpdate();
        for (int J = 0; J < 15; ++J)
            for (int I = 0; I < 25; ++I) F.LED->SetState(I, J, RGB(I * 10, J * 16, 77));
        F.LED->EndUpdate();
        F.LED->Update();
    };
    LEDArrayOnForm Fast, Painted;
    Contour(Fast, 0);
    Contour(Painted, 1);
    for (int J = 0; J < 15; ++J)
        for (int I = 0; I < 25; ++I) {
            ASSERT_EQ(Fast.Pixel(19 + I, 19 + J), RGB(I * 10, J * 16, 77)) << I << "," << J;
            ASSERT_EQ(Painted.Pixel(19 + 2 * I, 19 + 2 * J), RGB(I * 10, J * 16, 77)) << I << "," << J;
            // With spacing, the gap between LEDs shows the background.
            if (I < 24) {
                ASSERT_EQ(Painted.Pixel(20 + 2 * I, 19 + 2 * J), ColorToRGB(clBtnFace));
            }
        }
    EXPECT_EQ(Fast.Pixel(18, 18), ColorToRGB(clBtnFace));
    EXPECT_EQ(Fast.Pixel(0, 0), ColorToRGB(clBtnShadow));

    // SetState never takes the fast path: it sets the single pixel with the painter.
    Fast.LED->SetState(3, 2, clYellow);
    EXPECT_EQ(Fast.Pixel(22, 21), clYellow);
    EXPECT_EQ(Fast.LED->PendingPaint(), TPaintRequest::None);
}

TEST(LEDArrayPaint, LEDRepaintKeepsUncoveredPixelsWhileAFullRepaintErases) {
    LEDArrayOnForm F;
    F.Paint();
    // Scribble on the border and in a gap, then ask for an LED repaint.
    F.LED->Canvas().SetPixels(2, 2, clFuchsia);
    F.LED->Canvas().SetPixels(13, 20, clFuchsia);
    F.LED->Scroll(1, 0);
    EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::Paint);
    F.LED->Update();
    EXPECT_EQ(F.Pixel(2, 2), clFuchsia);
    EXPECT_EQ(F.Pixel(13, 20), clFuchsia);

    F.LED->SetBackgroundColor(clNavy); // full repaint
    EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::PaintErase);
    F.LED->Scroll(1, 0); // merged into the pending erase
    F.LED->Update();
    EXPECT_EQ(F.Pixel(2, 2), clNavy);
    EXPECT_EQ(F.Pixel(13, 20), clNavy);
}

TEST(LEDArrayPaint, SetStateDrawsOneLEDAtOnceAndTheBracketDefersToOneRepaint) {
    LEDArrayOnForm F;
    F.Paint();
    F.LED->SetState(1, 1, clBlue);
    EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::None);
    EXPECT_EQ(F.Pixel(17, 17), clBlue);
    EXPECT_EQ(F.Pixel(7, 7), clBlack); // the others untouched (state 0 is black)

    F.LED->BeginUpdate();
    F.LED->SetState(2, 2, clRed);
    EXPECT_EQ(F.Pixel(27, 27), clBlack); // nothing drawn inside the bracket
    EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::None);
    F.LED->EndUpdate();
    EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::Paint);
    F.LED->Update();
    EXPECT_EQ(F.Pixel(27, 27), clRed);
}

TEST(LEDArrayPaint, NoBevelPutsTheFirstLEDAtTheBorder) {
    LEDArrayOnForm F;
    F.LED->SetBevelType(TqxBevelType(7)); // not a bevel type: ignored like any out-of-range value
    EXPECT_EQ(F.LED->BevelType(), btLowered);
    F.LED->SetBevelType(btNone);
    F.Paint();
    F.SetAllStates(clRed);
    F.LED->Update();
    EXPECT_EQ(F.Pixel(0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(F.Pixel(3, 3), clBlack);
    EXPECT_EQ(F.Pixel(2, 3), ColorToRGB(clBtnFace));
}

TEST(LEDArrayPaint, BackgroundBitmapIsStretchedOverTheClientArea) {
    LEDArrayOnForm F;
    F.LED->SetAutoSize(false);
    F.LED->SetBounds(0, 0, 40, 20);
    F.LED->SetBevelType(btNone);
    F.LED->SetNumColumns(1);
    F.LED->SetNumRows(1);
    F.LED->SetBorderWidth(30); // LEDs out of sight: the background alone shows
    TBitmap Picture;
    Picture.SetPixelFormat(pf24bit);
    Picture.SetSize(10, 10);
    for (int Y = 0; Y < 10; ++Y)
        for (int X = 0; X < 10; ++X) Picture.Canvas().SetPixels(X, Y, RGB(X * 20, Y * 20, 0));
    F.LED->SetBackgroundBitmap(&Picture);
    F.Paint();
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 40; ++X) {
            // Nearest neighbour: destination x maps to source ((2x + 1) * 10) div 80.
            const int SX = ((2 * X + 1) * 10) / 80, SY = ((2 * Y + 1) * 10) / 40;
            ASSERT_EQ(F.Pixel(X, Y), RGB(SX * 20, SY * 20, 0)) << X << "," << Y;
        }
    // The setter copied the picture: the caller's bitmap stays the caller's.
    Picture.SetSize(0, 0);
    EXPECT_EQ(F.LED->BackgroundBitmap()->Width(), 10);

    F.LED->SetBackgroundBitmap(nullptr); // empty again: plain colour
    F.LED->SetBackgroundColor(clTeal);
    F.LED->Update();
    EXPECT_EQ(F.Pixel(20, 10), clTeal);
}

TEST(LEDArrayPaint, DrawingNeedsAParentWindow) {
    // Each operation raises before it changes a state.
    const struct {
        const char* Name;
        void (*Operation)(TqxLEDArray&);
    } Cases[] = {
        {"SetState", [](TqxLEDArray& L) { L.SetState(0, 0, 1); }},
        {"DrawText", [](TqxLEDArray& L) { (void)L.DrawText(0, 0, "X", 1); }},
        {"Scroll", [](TqxLEDArray& L) { L.Scroll(1, 0); }},
    };
    for (const auto& C : Cases) {
        TqxLEDArray Orphan(nullptr);
        Orphan.SetName("Orphan");
        Orphan.BeginUpdate();
        Orphan.SetState(1, 0, 7);                    // one lit LED, so that a scroll would show
        EXPECT_THROW(Orphan.EndUpdate(), Exception); // the bracket closes; the repaint is refused
        try {
            C.Operation(Orphan);
            ADD_FAILURE() << C.Name << ": no exception";
        } catch (const Exception& E) {
            EXPECT_STREQ(E.what(), "Control 'Orphan' has no parent window") << C.Name;
        }
        for (int I = 0; I < Orphan.NumColumns(); ++I)
            EXPECT_EQ(Orphan.GetState(I, 0), I == 1 ? 7 : 0) << C.Name << ", column " << I;
        Orphan.Invalidate(); // a full repaint without a window does nothing
        EXPECT_FALSE(Orphan.HandleAllocated());
    }
}
