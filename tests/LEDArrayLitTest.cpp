// SPDX-License-Identifier: MIT
// The lit style (lamps blended from cached sprites) and the brightness dimmer in both styles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ImageCompare.h"
#include "LEDArrayFixture.h"
#include "qxLEDLitSprites.h"
#include "vcl/Canvas.h"
#include "vcl/Streaming.h"

using namespace vcl;
using imagetest::ImagesEqual;
using imagetest::ReadColors;

namespace {

// Copies the window surface into a new bitmap, so a later paint can be compared with this moment.
std::unique_ptr<TBitmap> Snapshot(LEDArrayOnForm& F) {
    auto Copy = std::make_unique<TBitmap>();
    Copy->Assign(&F.Surface());
    return Copy;
}

// A lamp case is a shape, an LED size of W x H and a spacing, which also sets how far the glow may
// reach.
struct LampCase {
    const char* Name;
    TqxShapeType Shape;
    int W, H, Spacing;
};

void PrintTo(const LampCase& C, std::ostream* Os) { *Os << C.Name; }

// The cases mix square and non-square lamps, even and odd spacings, and a 2 x 2 lamp. Half an odd
// spacing rounds down, so a spacing of 5 gives a reach of 2 and leaves one gap pixel in no box.
const LampCase LampCases[] = {
    {"ellipse 15x15 spacing 4", stEllipse, 15, 15, 4},     {"ellipse 9x13 spacing 5", stEllipse, 9, 13, 5},
    {"rectangle 15x15 spacing 2", stRectangle, 15, 15, 2}, {"rectangle 8x8 spacing 6", stRectangle, 8, 8, 6},
    {"round 15x15 spacing 4", stRoundRect, 15, 15, 4},     {"round 16x10 spacing 3", stRoundRect, 16, 10, 3},
    {"ellipse 2x2 spacing 2", stEllipse, 2, 2, 2},
};

// A lit 3 x 2 array on black without a bevel, every LED in Color, painted.
void SetUpLit(LEDArrayOnForm& F, const LampCase& C, TColor Color) {
    TqxLEDArray& L = *F.LED;
    L.SetLEDStyle(lsLit);
    L.SetShape(C.Shape);
    L.SetLEDWidth(C.W);
    L.SetLEDHeight(C.H);
    L.SetSpacing(C.Spacing);
    L.SetNumColumns(3);
    L.SetNumRows(2);
    // Without a bevel, the margin is the border of 3 alone, which is the Margin that LampBox
    // assumes.
    L.SetBevelType(btNone);
    L.SetBackgroundColor(clBlack);
    // The first paint runs before the states are set, so the colours are drawn by the Update that
    // follows SetAllStates.
    F.Paint();
    F.SetAllStates(Color);
    L.Update();
}

// The lamp's box of LED (I, J): the LED's rectangle grown by half the spacing.
TRect LampBox(const LampCase& C, int I, int J) {
    // Worked example for 15 x 15 with spacing 4: Reach is 2 and the pitch is 19. LED (1, 0) gets
    // the box from x = 3 + 19 - 2 = 20 to 20 + 15 + 4 = 39, and from y = 1 to 20. Neighbouring
    // boxes touch but never overlap.
    const int Reach = C.Spacing / 2, Margin = 3;
    const int X = Margin + I * (C.W + C.Spacing) - Reach, Y = Margin + J * (C.H + C.Spacing) - Reach;
    return Rect(X, Y, X + C.W + 2 * Reach, Y + C.H + 2 * Reach);
}

// Each channel of Outer at most that of Inner.
bool NotBrighter(TColor Outer, TColor Inner) {
    // The check is channel by channel, so a lamp pixel that drifts in hue fails as soon as any one
    // channel grows.
    return GetRValue(Outer) <= GetRValue(Inner) && GetGValue(Outer) <= GetGValue(Inner) &&
           GetBValue(Outer) <= GetBValue(Inner);
}

class LitLamp : public testing::TestWithParam<LampCase> {};

} // namespace

// The test reads lamp (0, 0)'s box and requires all six lamps to match it pixel for pixel. It then
// checks mirror symmetry and brightness fall-off on that one lamp.
TEST_P(LitLamp, IsSymmetricAlikeForEveryLEDAndFallsOffFromItsCentre) {
    const LampCase& C = GetParam();
    LEDArrayOnForm F;
    SetUpLit(F, C, RGB(200, 120, 40));
    const TRect Box = LampBox(C, 0, 0);
    const std::vector<TColor> First = ReadColors(F.Surface(), Box);
    for (int J = 0; J < 2; ++J)
        for (int I = 0; I < 3; ++I)
            EXPECT_EQ(ReadColors(F.Surface(), LampBox(C, I, J)), First) << I << "," << J;

    const int BW = Box.Width(), BH = Box.Height();
    // ReadColors returns the box row by row, BW colours per row.
    auto At = [&](int X, int Y) { return First[size_t(Y) * size_t(BW) + size_t(X)]; };
    // For the 19-pixel box, column 0 must equal column 18 and row 0 must equal row 18, and so on
    // inwards.
    for (int Y = 0; Y < BH; ++Y)
        for (int X = 0; X < BW; ++X) {
            ASSERT_EQ(At(X, Y), At(BW - 1 - X, Y)) << "left-right at " << X << "," << Y;
            ASSERT_EQ(At(X, Y), At(X, BH - 1 - Y)) << "top-bottom at " << X << "," << Y;
        }
    // From the centre outwards along the middle row, the middle column and (square lamps) the diagonal.
    for (int X = (BW - 1) / 2; X > 0; --X)
        EXPECT_TRUE(NotBrighter(At(X - 1, BH / 2), At(X, BH / 2))) << "row, x = " << X - 1;
    // Each walk starts at the middle index (for 19 pixels, (19 - 1) / 2 = 9) and steps outwards to
    // 0. No step may raise any channel.
    for (int Y = (BH - 1) / 2; Y > 0; --Y)
        EXPECT_TRUE(NotBrighter(At(BW / 2, Y - 1), At(BW / 2, Y))) << "column, y = " << Y - 1;
    // The diagonal walk runs only for square boxes. The 9 x 13 case with spacing 5 has a 13 x 17
    // box and skips it.
    if (BW == BH) {
        for (int K = (BW - 1) / 2; K > 0; --K)
            EXPECT_TRUE(NotBrighter(At(K - 1, K - 1), At(K, K))) << "diagonal " << K - 1;
    }
    // A bright centre, and a glow just outside the LED wherever the gap leaves room for one.
    EXPECT_NE(At(BW / 2, BH / 2), RGB(200, 120, 40));
    // A spacing of 2 or more gives a reach of at least 1. Box column Spacing / 2 - 1 on the middle
    // row then lies in the gap left of the LED (column 1 for spacing 4), and the glow must lift it
    // above the black background.
    if (C.Spacing >= 2) {
        EXPECT_NE(At(C.Spacing / 2 - 1, BH / 2), clBlack) << "no glow";
    }
}

// One lamp changes after the paint and is drawn at once. The boxes to its right and below must
// keep their pixels. A full Invalidate/Update repaint must then give the same image, and so must
// an empty Begin/EndUpdate bracket, which repaints every LED over the blended lamps already there.
TEST_P(LitLamp, NeverTouchesANeighbourWhenDrawnAloneAndMatchesAFullRepaint) {
    const LampCase& C = GetParam();
    LEDArrayOnForm F;
    SetUpLit(F, C, clLime);
    // These boxes are captured before the change and serve as the reference.
    const std::vector<TColor> Neighbour = ReadColors(F.Surface(), LampBox(C, 1, 0));
    const std::vector<TColor> Below = ReadColors(F.Surface(), LampBox(C, 0, 1));
    F.LED->SetState(0, 0, clRed); // drawn at once, over the lime lamp
    EXPECT_EQ(ReadColors(F.Surface(), LampBox(C, 1, 0)), Neighbour);
    EXPECT_EQ(ReadColors(F.Surface(), LampBox(C, 0, 1)), Below);
    const auto Alone = Snapshot(F);
    F.LED->Invalidate();
    F.LED->Update();
    EXPECT_TRUE(ImagesEqual(*Snapshot(F), *Alone, "lit-alone"));
    // An LED repaint paints over what is there: lamps are blended, yet nothing builds up.
    F.LED->BeginUpdate();
    F.LED->EndUpdate();
    F.LED->Update();
    EXPECT_TRUE(ImagesEqual(*Snapshot(F), *Alone, "lit-again"));
}

// Test names may contain only letters, digits and underscores, so every other character becomes
// '_': "ellipse 15x15 spacing 4" becomes "ellipse_15x15_spacing_4".
INSTANTIATE_TEST_SUITE_P(Shapes, LitLamp, testing::ValuesIn(LampCases),
                         [](const testing::TestParamInfo<LampCase>& Info) {
                             std::string Name = Info.param.Name;
                             std::replace_if(
                                 Name.begin(), Name.end(), [](char Ch) { return !std::isalnum(Ch); }, '_');
                             return Name;
                         });

// The check is the same as the alone-versus-repaint check above, but over a 3 x 3 three-colour
// background picture instead of a plain colour. The lamp drawn alone must blend with the picture
// exactly as the full repaint does.
TEST(LitStyle, ALampDrawnAloneOverAPictureMatchesAFullRepaint) {
    LEDArrayOnForm F;
    TqxLEDArray& L = *F.LED;
    L.SetLEDStyle(lsLit);
    L.SetShape(stEllipse);
    L.SetLEDWidth(11);
    L.SetLEDHeight(11);
    L.SetSpacing(5);
    const std::vector<std::string> Art{"ab.", "b.a", ".ab"};
    const auto Picture = imagetest::MakeBitmap(Art, {{'a', clNavy}, {'b', clMaroon}, {'.', clTeal}}, pf24bit);
    L.SetBackgroundBitmap(Picture.get());
    F.Paint();
    F.SetAllStates(clYellow);
    L.Update();
    // LED (2, 1) changes after the paint and is drawn at once over its yellow lamp.
    L.SetState(2, 1, clAqua);
    const auto Alone = Snapshot(F);
    L.Invalidate();
    L.Update();
    EXPECT_TRUE(ImagesEqual(*Snapshot(F), *Alone, "lit-picture"));
}

// Both arrays share every setting, and only the second is lit. A spacing of 20 would let the glow
// pass a border of 0, so each 2-pixel strip along the four edges, the bevel's width, must match
// the classic array. W also serves as the height because the default 4 x 4 grid of 8 x 8 LEDs is
// square.
TEST(LitStyle, TheGlowStaysInsideTheBevel) {
    LEDArrayOnForm Classic, Lit;
    for (LEDArrayOnForm* F : {&Classic, &Lit}) {
        F->LED->SetSpacing(20); // a glow of 10 pixels, where the border is 0
        F->LED->SetBorderWidth(0);
        F->LED->SetBevelWidth(2);
        F->LED->SetBackgroundColor(clBlack);
    }
    Lit.LED->SetLEDStyle(lsLit);
    for (LEDArrayOnForm* F : {&Classic, &Lit}) {
        F->Paint();
        F->SetAllStates(clWhite);
        F->LED->Update();
    }
    const int W = Lit.LED->Width();
    for (const TRect Ring : {Rect(0, 0, W, 2), Rect(0, 0, 2, W), Rect(W - 2, 0, W, W), Rect(0, W - 2, W, W)})
        EXPECT_EQ(ReadColors(Lit.Surface(), Ring), ReadColors(Classic.Surface(), Ring));
}

// Two cases are checked: an LED one pixel above MaxLitSide, and 1 x 1 LEDs without spacing. In
// both, the lit array must produce exactly the classic pixels, through the paint cycle and through
// the single LED drawn afterwards.
TEST(LitStyle, LargeLEDsAndTheOnePixelFastPathAreDrawnClassic) {
    struct Case {
        int Size, Spacing;
    };
    for (const Case C : {Case{TqxLEDArray::MaxLitSide + 1, 2}, Case{1, 0}}) {
        SCOPED_TRACE(C.Size);
        LEDArrayOnForm Classic, Lit;
        Lit.LED->SetLEDStyle(lsLit);
        for (LEDArrayOnForm* F : {&Classic, &Lit}) {
            F->LED->SetLEDWidth(C.Size);
            F->LED->SetLEDHeight(C.Size);
            F->LED->SetSpacing(C.Spacing);
            F->LED->SetNumColumns(2);
            F->Paint();
            F->SetAllStates(clRed);
            F->LED->Update();
            F->LED->SetState(1, 1, clBlue); // drawn at once, by the LED painter rather than a paint cycle
        }
        EXPECT_TRUE(ImagesEqual(*Snapshot(Classic), *Snapshot(Lit), "lit-classic-" + std::to_string(C.Size)));
    }
}

// Both arrays are identical except that Dark has a brightness of 0 and Bright keeps the default.
TEST(LitStyle, BrightnessZeroShowsTheUnlitDisplayAndDisabledLEDsAreUnlit) {
    const LampCase C{"", stEllipse, 15, 15, 4};
    LEDArrayOnForm Dark, Bright;
    Dark.LED->SetBrightness(0);
    SetUpLit(Dark, C, RGB(200, 120, 40));
    SetUpLit(Bright, C, RGB(200, 120, 40));
    const TRect Box = LampBox(C, 0, 0);
    const int CX = Box.Left + Box.Width() / 2, CY = Box.Top + Box.Height() / 2;
    // No glow: the gap keeps the background. The lamp is a dark tint: 0.18 of its colour and a little grey.
    EXPECT_EQ(Dark.Pixel(Box.Left, CY), clBlack);
    EXPECT_NE(Bright.Pixel(Box.Left + 1, CY), clBlack);
    const TColor Tint = Dark.Pixel(CX, CY);
    EXPECT_NE(Tint, clBlack);
    // The bounds work out as 200 * 18 / 100 + 14 = 50 for red and 120 * 18 / 100 + 14 = 35 for
    // green. Since the colour's red of 200 exceeds its blue of 40, the tint must keep red above
    // blue.
    EXPECT_LE(GetRValue(Tint), 200 * 18 / 100 + 14);
    EXPECT_LE(GetGValue(Tint), 120 * 18 / 100 + 14);
    EXPECT_GT(GetRValue(Tint), GetBValue(Tint)) << "a tint of its own colour";
    EXPECT_TRUE(NotBrighter(Tint, Bright.Pixel(CX, CY)));

    // A state outside the palette shows DisabledColor as an unlit lamp, whatever the brightness.
    LEDArrayOnForm Palette;
    // This palette has one entry, so state 7 is disabled. Its DisabledColor equals the colour Dark
    // used, and at the default brightness its lamp box must equal Dark's unlit lamp (1, 0).
    Palette.LED->SetUsePalette(true);
    Palette.LED->Palette()->Add()->SetValue(clLime);
    Palette.LED->SetDisabledColor(RGB(200, 120, 40));
    SetUpLit(Palette, C, 0);
    Palette.LED->SetState(1, 0, 7); // disabled
    EXPECT_EQ(ReadColors(Palette.Surface(), LampBox(C, 1, 0)), ReadColors(Dark.Surface(), LampBox(C, 1, 0)));
}

// At the defaults, neither name appears in the text. Once set, each is written as its own indented
// line, reading it back restores both, and writing again gives identical text.
TEST(LitStyle, StyleAndBrightnessAreStreamedOnlyWhenNotAtTheirDefaults) {
    LEDArrayOnForm Written, Read; // Brightness asks for an LED repaint, which needs a window
    const std::string Defaults = WriteComponentText(*Written.LED);
    EXPECT_EQ(Defaults.find("LEDStyle"), std::string::npos) << Defaults;
    EXPECT_EQ(Defaults.find("Brightness"), std::string::npos) << Defaults;
    Written.LED->SetLEDStyle(lsLit);
    Written.LED->SetBrightness(90);
    const std::string Text = WriteComponentText(*Written.LED);
    EXPECT_NE(Text.find("  Brightness = 90\n"), std::string::npos) << Text;
    EXPECT_NE(Text.find("  LEDStyle = lsLit\n"), std::string::npos) << Text;
    ReadComponentText(Text, *Read.LED);
    EXPECT_EQ(Read.LED->LEDStyle(), lsLit);
    EXPECT_EQ(Read.LED->Brightness(), 90);
    EXPECT_EQ(WriteComponentText(*Read.LED), Text);
}

// ---------------------------------------------------------------------------------------------------
// Brightness in the classic style and the fast path

TEST(Brightness, ScalesClassicLEDColoursButNotOutlinesHighlightsOrSavedColours) {
    // Using the default spacing of 2 and margin of 4, LED 0 spans pixels 4 to 12 and LED 1 starts
    // at 4 + 9 + 2 = 15. An offset of 5 lands inside each body, (4, 4) is the outline corner and
    // (6, 6) the highlight.
    LEDArrayOnForm F;
    TqxLEDArray& L = *F.LED;
    L.SetLEDWidth(9);
    L.SetLEDHeight(9);
    L.SetNumColumns(2);
    L.SetNumRows(1);
    L.SetBrightness(128);
    F.Paint();
    L.BeginUpdate();
    L.SetState(0, 0, RGB(255, 100, 3));
    // Without a palette, a state equal to DisabledColor is drawn undimmed, so its pixel is
    // expected to read clBtnFace's RGB.
    L.SetState(1, 0, L.DisabledColor());
    L.EndUpdate();
    L.Update();
    // (c * 128 + 127) / 255: 128, 50, 2.
    EXPECT_EQ(F.Pixel(4 + 5, 4 + 5), RGB(128, 50, 2));
    EXPECT_EQ(F.Pixel(4, 4), clBlack) << "outline";
    EXPECT_EQ(F.Pixel(4 + 2, 4 + 2), clWhite) << "highlight";
    EXPECT_EQ(F.Pixel(15 + 5, 4 + 5), ColorToRGB(clBtnFace)) << "a disabled LED is not light";
    // Both the saved bitmap and GetColor report the undimmed state colour.
    TBitmap Saved;
    L.SaveToBitmap(&Saved);
    EXPECT_EQ(Saved.Canvas().Pixels(0, 0), RGB(255, 100, 3));
    EXPECT_EQ(L.GetColor(0, 0), RGB(255, 100, 3));
}

// LEDs of 1 x 1 without spacing take the fast path. At a brightness of 51, (c * 51 + 127) / 255
// turns (255, 100, 3) into (51, 20, 1) and (10, 20, 30) into (2, 4, 6). LED (0, 0) sits at pixel
// (4, 4) and LED (1, 1) at (5, 5).
TEST(Brightness, TheFastPathDimsPaletteAndRGBStatesAlike) {
    for (const bool UsePalette : {false, true}) {
        SCOPED_TRACE(UsePalette ? "palette" : "RGB");
        LEDArrayOnForm F;
        TqxLEDArray& L = *F.LED;
        L.SetLEDWidth(1);
        L.SetLEDHeight(1);
        L.SetSpacing(0);
        L.SetUsePalette(UsePalette);
        // The entry is added in both runs but is used only when UsePalette is on.
        L.Palette()->Add()->SetValue(RGB(255, 100, 3));
        L.SetBrightness(51);
        F.Paint();
        F.SetAllStates(UsePalette ? 0 : RGB(255, 100, 3));
        // Index 9 is outside the one-entry palette, so that LED shows the disabled colour, which
        // is not dimmed.
        L.SetState(1, 1, UsePalette ? 9 : RGB(10, 20, 30)); // the disabled colour with the palette
        L.Update();
        EXPECT_EQ(F.Pixel(4, 4), RGB(51, 20, 1));
        EXPECT_EQ(F.Pixel(5, 5), UsePalette ? ColorToRGB(clBtnFace) : RGB(2, 4, 6));
    }
}

// ---------------------------------------------------------------------------------------------------
// The sprites

TEST(LitSprites, TheCacheStaysBoundedAndFollowsTheGeometry) {
    // A 15 x 15 ellipse gives a 17 x 17 sprite.
    TqxLitSprites Sprites;
    Sprites.SetGeometry({stEllipse, 15, 15, 1, 255});
    const TqxSprite* Red = Sprites.Sprite(clRed, false);
    ASSERT_NE(Red, nullptr);
    EXPECT_EQ(Red->Width, 17);
    EXPECT_EQ(Red->Height, 17);
    const std::vector<uint32_t> RedPixels = Red->Pixels;
    int Refused = 0;
    // Each pass asks for a new colour, K * 97 + 1, alternating the flag, until ten requests have
    // been refused. The count and byte bounds must hold after every request.
    for (int K = 0; K < int(TqxLitSprites::MaxSprites) + 10 && Refused < 10; ++K) {
        Refused += Sprites.Sprite(TColor(K * 97 + 1), K % 2 == 0) ? 0 : 1;
        ASSERT_LE(Sprites.Count(), TqxLitSprites::MaxSprites);
        ASSERT_LE(Sprites.Bytes(), TqxLitSprites::MaxBytes);
    }
    EXPECT_EQ(Refused, 10) << "a full cache takes no more";
    ASSERT_NE(Sprites.Sprite(clRed, false), nullptr) << "what it holds stays";
    EXPECT_EQ(Sprites.Sprite(clRed, false)->Pixels, RedPixels);
    // Changing the geometry's last field from 255 to 100 empties the cache, and the red sprite
    // built afterwards has different pixels.
    Sprites.SetGeometry({stEllipse, 15, 15, 1, 100});
    EXPECT_EQ(Sprites.Count(), 0u);
    EXPECT_NE(Sprites.Sprite(clRed, false)->Pixels, RedPixels);
    // Large sprites: the byte bound decides.
    Sprites.SetGeometry({stRectangle, TqxLEDArray::MaxLitSide, TqxLEDArray::MaxLitSide, 128, 255});
    for (int K = 0; K < 100; ++K) (void)Sprites.Sprite(TColor(K), false);
    EXPECT_LE(Sprites.Bytes(), TqxLitSprites::MaxBytes);
}

TEST(LitSprites, CachedUncachedAndComposedLampsAgreeOnEverySurface) {
    const TColor Under = RGB(77, 10, 250), Colour = RGB(30, 200, 90);
    const TRect Clip = Rect(2, 1, 40, 40);
    std::vector<std::vector<TColor>> Results;
    // Blended over the surface, and composed in advance over its colour; each cached, and uncached
    // with every way this processor has of computing lamps straight from the template (19 pixels wide:
    // whole steps and a rest).
    std::vector<TqxLitSprites::TLampRows> Ways = {nullptr};
    // Ways starts with nullptr, the set's default lamp rows, and then adds each variant this
    // processor supports.
    for (const TqxLampRowsVariant& Variant : SupportedLampRows()) Ways.push_back(Variant.Rows);
    // Each background value builds one sprite set left free to cache, plus one set per way that is
    // filled until it refuses. Colour then cannot be cached in the filled sets and is computed
    // uncached, as the ASSERT_EQ confirms.
    for (const int64_t Background : {int64_t(-1), int64_t(ColorToBGR(Under))}) {
        const TqxLitGeometry Geometry{stRoundRect, 13, 9, 3, 200, Background};
        std::vector<std::unique_ptr<TqxLitSprites>> All;
        All.push_back(std::make_unique<TqxLitSprites>());
        All.back()->SetGeometry(Geometry);
        for (const TqxLitSprites::TLampRows Way : Ways) {
            auto& Full = *All.emplace_back(std::make_unique<TqxLitSprites>());
            Full.UseLampRows(Way);
            Full.SetGeometry(Geometry);
            for (int K = 0; Full.Sprite(TColor(K + 1), false); ++K) {
            }
            ASSERT_EQ(Full.Sprite(Colour, false), nullptr);
        }
        for (const auto& Sprites : All)
            for (const TPixelFormat Format : {pf32bit, pf24bit}) {
                auto Surface = imagetest::FilledBitmap(36, 26, Under, Format);
                // The three lamps are placed so that each is cut by different edges of the surface
                // and the clip.
                Sprites->Blend(*Surface, -2, 3, Colour, false,
                               Clip); // cut by the surface's left edge and the clip
                Sprites->Blend(*Surface, 19, 14, Colour, false, Clip); // cut by the right and bottom edges
                Sprites->Blend(*Surface, 19, -6, Colour, true, Clip);  // unlit, cut by the top
                Results.push_back(ReadColors(*Surface, Rect(0, 0, 36, 26)));
            }
    }
    // There are 2 backgrounds times (1 + Ways.size()) sets times 2 formats results, and every one
    // must equal the first.
    for (size_t K = 1; K < Results.size(); ++K) EXPECT_EQ(Results[K], Results[0]) << "way " << K;
    // Column 1 lies left of the clip, which starts at x = 2, so it keeps the under colour. Pixel
    // (4, 7) lies inside the first lamp, which is placed at (-2, 3).
    EXPECT_EQ(Results[0][size_t(5 * 36 + 1)], Under) << "left of the clip";
    EXPECT_NE(Results[0][size_t(7 * 36 + 4)], Under) << "inside the lamp";
}
