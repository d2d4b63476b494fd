// SPDX-License-Identifier: MIT
// The image path for 1 x 1 LEDs writes into the window surface directly, and the painters draw only
// the LEDs that reach the surface: both must leave exactly the pixels of drawing everything.
#include <gtest/gtest.h>

#include <climits>

#include "ImageCompare.h"
#include "LEDArrayFixture.h"
#include "vcl/Canvas.h"

using namespace vcl;
using imagetest::BytesEqual;
using imagetest::ImagesEqual;

namespace {

void Copy(const TBitmap& From, TBitmap& To) { To.Assign(&From); }

struct FastCase {
    const char* Name;
    int Columns, Rows;
    int Width, Height; // client size; 0 = the natural size
    int Border;
    bool UsePalette;
};

void PrintTo(const FastCase& C, std::ostream* Os) {
    *Os << C.Name << ": " << C.Columns << " x " << C.Rows << (C.UsePalette ? ", palette" : "");
}

// States that probe the colour rule: high bits set, -1, palette indices far outside the palette.
int StateFor(int I, int J, bool UsePalette) {
    static const int Odd[] = {-1, INT_MIN, INT_MAX, 3, 4, 0x7F000000, int(0x80000012), -7};
    const int K = I * 7 + J * 13;
    if (K % 5 == 0) return Odd[(K / 5) % 8];
    return UsePalette ? K % 3 : int(uint32_t(K) * 2654435761u);
}

class FastPath : public testing::TestWithParam<FastCase> {};

} // namespace

TEST_P(FastPath, GivesThePixelsOfTheBitmapTransfer) {
    const FastCase& C = GetParam();
    LEDArrayOnForm F;
    TqxLEDArray& L = *F.LED;
    L.SetLEDWidth(1);
    L.SetLEDHeight(1);
    L.SetSpacing(0);
    L.SetBorderWidth(C.Border);
    L.SetNumColumns(C.Columns);
    L.SetNumRows(C.Rows);
    if (C.Width) {
        L.SetAutoSize(false);
        L.SetBounds(0, 0, C.Width, C.Height);
    }
    if (C.UsePalette) {
        L.SetUsePalette(true);
        for (TColor Entry : {clRed, clBtnShadow, TColor(0x00123456)}) L.Palette()->Add()->SetValue(Entry);
        L.SetDisabledColor(clBtnFace); // a system colour: out-of-range states take its RGB
    }
    F.Paint();
    L.BeginUpdate();
    for (int J = 0; J < C.Rows; ++J) {
        const std::span<int32_t> Row = L.StateRow(J);
        for (int I = 0; I < C.Columns; ++I) Row[size_t(I)] = StateFor(I, J, C.UsePalette);
    }
    L.EndUpdate();
    TBitmap Expected;
    Copy(F.Surface(), Expected);
    L.Update();

    // Expected: the colours saved into a 24-bit bitmap and copied onto the surface with BitBlt, or,
    // for a grid wider than a bitmap may be, each visible LED's GetColor set as a pixel.
    if (C.Columns <= MaxBitmapDimension) {
        TBitmap Image;
        L.SaveToBitmap(&Image);
        BitBlt(&Expected, L.Margin(), L.Margin(), C.Columns, C.Rows, &Image, 0, 0, SRCCOPY);
    } else {
        for (int Y = 0; Y < Expected.Height(); ++Y)
            for (int X = 0; X < Expected.Width(); ++X)
                if (L.ValidIndices(X - L.Margin(), Y - L.Margin()))
                    Expected.SetPixelRGB(X, Y, L.GetColor(X - L.Margin(), Y - L.Margin()) & 0xFFFFFF);
    }
    EXPECT_TRUE(BytesEqual(Expected, F.Surface(), std::string("fast-path-") + C.Name));
}

INSTANTIATE_TEST_SUITE_P(LEDArray, FastPath,
                         testing::Values(FastCase{"demo_rgb", 250, 150, 0, 0, 18, false},
                                         FastCase{"demo_palette", 250, 150, 0, 0, 18, true},
                                         FastCase{"single", 1, 1, 0, 0, 3, false},
                                         FastCase{"odd_tails", 37, 5, 0, 0, 2, true},
                                         FastCase{"odd_tails_rgb", 23, 3, 0, 0, 2, false},
                                         // Grids larger than their window, cut on the right and bottom, or (a
                                         // negative border) on the left and top as well.
                                         FastCase{"cut_right", 300, 40, 120, 30, 4, false},
                                         FastCase{"cut_all_sides", 90, 60, 50, 40, -17, true},
                                         FastCase{"wider_than_a_bitmap", 40000, 3, 0, 0, 5, false}),
                         [](const testing::TestParamInfo<FastCase>& Info) {
                             return std::string(Info.param.Name);
                         });

namespace {

struct VisibleCase {
    const char* Name;
    TqxShapeType Shape;
    int LEDWidth, LEDHeight, Spacing, Border;
};

void PrintTo(const VisibleCase& C, std::ostream* Os) {
    *Os << C.Name << ": " << C.LEDWidth << " x " << C.LEDHeight << " LEDs";
}

class VisiblePaint : public testing::TestWithParam<VisibleCase> {};

} // namespace

// A grid much larger than its window: drawing every LED again on top of the paint must change nothing,
// so the paint left out no LED that reaches the window (flat LEDs put their highlight on a neighbour).
TEST_P(VisiblePaint, LeavesThePixelsOfDrawingEveryLED) {
    const VisibleCase& C = GetParam();
    LEDArrayOnForm F;
    TqxLEDArray& L = *F.LED;
    L.SetAutoSize(false);
    L.SetBounds(0, 0, 157, 100);
    L.SetShape(C.Shape);
    L.SetLEDWidth(C.LEDWidth);
    L.SetLEDHeight(C.LEDHeight);
    L.SetSpacing(C.Spacing);
    L.SetBorderWidth(C.Border);
    L.SetNumColumns(60);
    L.SetNumRows(70);
    L.BeginUpdate();
    for (int J = 0; J < 70; ++J)
        for (int I = 0; I < 60; ++I)
            L.SetState(I, J, int(uint32_t(I * 31 + J * 17) * 2654435761u) & 0xFFFFFF);
    L.EndUpdate();
    F.Paint();
    TBitmap Painted;
    Copy(F.Surface(), Painted);
    for (int I = 0; I < 60; ++I)
        for (int J = 0; J < 70; ++J) (L.*L.ShapePainter())(I, J);
    EXPECT_TRUE(BytesEqual(F.Surface(), Painted, std::string("visible-paint-") + C.Name));
}

INSTANTIATE_TEST_SUITE_P(LEDArray, VisiblePaint,
                         testing::Values(VisibleCase{"ellipse", stEllipse, 9, 9, 1, -23},
                                         VisibleCase{"rectangle", stRectangle, 15, 15, 2, 4},
                                         VisibleCase{"round_rect", stRoundRect, 11, 7, 0, -5},
                                         // Highlight one row above the LED, or two rows below it.
                                         VisibleCase{"flat_round_rect", stRoundRect, 12, 2, 0, -3},
                                         VisibleCase{"flat_rectangle", stRectangle, 8, 1, 2, -3},
                                         VisibleCase{"one_pixel_spaced", stRectangle, 1, 1, 1, -30}),
                         [](const testing::TestParamInfo<VisibleCase>& Info) {
                             return std::string(Info.param.Name);
                         });
