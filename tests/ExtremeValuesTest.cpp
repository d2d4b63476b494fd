// SPDX-License-Identifier: MIT
// Every integer property of the LED array at the ends of its range, grids at and just past the LED
// limit, and bounds at the ends of the int range: each setting is applied to an array on a form
// (window and Qt widget included), then painted with every shape, clicked at extreme points and saved.
// The sanitizer build turns any overflow on the way into a failure; the natural size must come out
// as the 64-bit sum clamped to 0 .. INT_MAX.
#include <array>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "LEDArrayFixture.h"
#include "Printers.h"
#include "vcl/Bitmap.h"
#include "vcl/ScopeGuard.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

struct TExtremeCase {
    std::string Name;
    std::function<void(TqxLEDArray&)> Apply;
    int ExpectedWidth;  // the control's width afterwards
    int ExpectedHeight; // and height
    const char* Raises = nullptr;
};

std::string PrintCase(const testing::TestParamInfo<TExtremeCase>& Info) { return Info.param.Name; }

void PrintTo(const TExtremeCase& C, std::ostream* Os) {
    *Os << C.Name << ": " << C.ExpectedWidth << " x " << C.ExpectedHeight;
    if (C.Raises) *Os << ", raises";
}

constexpr int Default = 46; // 4 x 4 LEDs of 8, spacing 2, margin 4

// The five values every integer property is tried with, named for the test rows.
const std::pair<const char*, int> Values[] = {
    {"IntMin", INT_MIN}, {"MinusOne", -1}, {"Zero", 0}, {"One", 1}, {"IntMax", INT_MAX}};

// Rows for one property: the setter and the expected width and height for each of the five values.
void AddProperty(std::vector<TExtremeCase>& Rows, const std::string& Property,
                 void (TqxLEDArray::*Setter)(int), const std::array<std::pair<int, int>, 5>& Sizes,
                 const char* RaisesAtMax = nullptr) {
    for (size_t K = 0; K < 5; ++K) {
        const int Value = Values[K].second;
        Rows.push_back({Property + Values[K].first, [=](TqxLEDArray& L) { (L.*Setter)(Value); },
                        Sizes[K].first, Sizes[K].second, K == 4 ? RaisesAtMax : nullptr});
    }
}

std::vector<TExtremeCase> ExtremeCases() {
    std::vector<TExtremeCase> Rows;
    const std::pair<int, int> Same{Default, Default}, Huge{INT_MAX, INT_MAX}, None{0, 0};
    AddProperty(Rows, "BorderWidth", &TqxLEDArray::SetBorderWidth,
                {None, {38, 38}, {40, 40}, {42, 42}, Huge});
    AddProperty(Rows, "BevelWidth", &TqxLEDArray::SetBevelWidth, {Same, Same, Same, Same, Huge});
    AddProperty(Rows, "LEDWidth", &TqxLEDArray::SetLEDWidth,
                {{{0, Default}, {10, Default}, {14, Default}, {18, Default}, {INT_MAX, Default}}});
    AddProperty(Rows, "LEDHeight", &TqxLEDArray::SetLEDHeight,
                {{{Default, 0}, {Default, 10}, {Default, 14}, {Default, 18}, {Default, INT_MAX}}});
    AddProperty(Rows, "NumColumns", &TqxLEDArray::SetNumColumns, {Same, Same, Same, {16, Default}, Same},
                "TqxLEDArray: Too many LEDs");
    AddProperty(Rows, "NumRows", &TqxLEDArray::SetNumRows, {Same, Same, Same, {Default, 16}, Same},
                "TqxLEDArray: Too many LEDs");
    AddProperty(Rows, "Spacing", &TqxLEDArray::SetSpacing, {Same, Same, {40, 40}, {43, 43}, Huge});

    // Grids at and just past the LED limit, of one-pixel LEDs (the image path).
    const int CapColumns = int(TqxLEDArray::MaxLEDCount / 4);
    const auto OnePixelLEDs = [](TqxLEDArray& L) {
        L.SetLEDWidth(1);
        L.SetLEDHeight(1);
        L.SetSpacing(0);
    };
    Rows.push_back({"GridAtTheLimit",
                    [=](TqxLEDArray& L) {
                        OnePixelLEDs(L);
                        L.SetNumColumns(CapColumns);
                    },
                    CapColumns + 8, 12});
    Rows.push_back({"GridJustPastTheLimit",
                    [=](TqxLEDArray& L) {
                        OnePixelLEDs(L);
                        L.SetNumColumns(CapColumns + 1);
                    },
                    12, 12, "TqxLEDArray: Too many LEDs"});

    // Negative LED sizes and a border of INT_MIN together: far below zero, the size stays 0.
    Rows.push_back({"EverythingAtIntMin",
                    [](TqxLEDArray& L) {
                        L.SetBorderWidth(INT_MIN);
                        L.SetLEDWidth(INT_MIN);
                        L.SetLEDHeight(INT_MIN);
                    },
                    0, 0});
    // Everything at INT_MAX: every sum leaves the int range many times over.
    Rows.push_back({"EverythingAtIntMax",
                    [](TqxLEDArray& L) {
                        L.SetBorderWidth(INT_MAX);
                        L.SetBevelWidth(INT_MAX);
                        L.SetLEDWidth(INT_MAX);
                        L.SetLEDHeight(INT_MAX);
                        L.SetSpacing(INT_MAX);
                    },
                    INT_MAX, INT_MAX});

    // Bounds at the ends of the int range, with auto-size off.
    const auto Bounds = [](int Left, int Top, int Width, int Height) {
        return [=](TqxLEDArray& L) {
            L.SetAutoSize(false);
            L.SetBounds(Left, Top, Width, Height);
        };
    };
    Rows.push_back({"BoundsAllIntMax", Bounds(INT_MAX, INT_MAX, INT_MAX, INT_MAX), INT_MAX, INT_MAX});
    Rows.push_back({"BoundsFromIntMin", Bounds(INT_MIN, INT_MIN, INT_MAX, INT_MAX), INT_MAX, INT_MAX});
    Rows.push_back({"BoundsNegativeSize", Bounds(INT_MAX, INT_MIN, INT_MIN, -1), INT_MIN, -1});
    return Rows;
}

class ExtremeValues : public testing::TestWithParam<TExtremeCase> {};

TEST_P(ExtremeValues, PaintClickAndSaveStayDefined) {
    const TExtremeCase& C = GetParam();
    // Geometry is computed from the whole unclipped control and only the spans are clipped, so a
    // surface of 64 x 64 runs every sum a full 8192 x 8192 one does, without painting 64 million
    // pixels per shape (the full-size surface has its own test).
    SetWindowSurfaceLimit(64);
    const auto Restore = ScopeExit([] { SetWindowSurfaceLimit(MaxWindowSurfaceDimension); });
    LEDArrayOnForm F;
    F.Paint();
    if (C.Raises) {
        std::string Message;
        try {
            C.Apply(*F.LED);
        } catch (const Exception& E) {
            Message = E.Message();
        }
        EXPECT_EQ(Message, C.Raises);
    } else {
        C.Apply(*F.LED);
    }
    EXPECT_EQ(F.LED->Width(), C.ExpectedWidth);
    EXPECT_EQ(F.LED->Height(), C.ExpectedHeight);
    // The bounds rectangle saturates: a size that fits an int keeps its corner in the int range.
    const TRect Bounds = F.LED->BoundsRect();
    if (C.ExpectedWidth >= 0) {
        EXPECT_GE(Bounds.Right, Bounds.Left);
    }
    if (C.ExpectedHeight >= 0) {
        EXPECT_GE(Bounds.Bottom, Bounds.Top);
    }

    // How many clicks land depends on the row; every one must name an LED of the grid.
    F.LED->SetOnClick(
        [&](TObject*, int I, int J) { EXPECT_TRUE(F.LED->ValidIndices(I, J)) << I << ", " << J; });
    // One-pixel LEDs are drawn as one image whatever the shape: one round of painting is enough.
    const bool ImagePath = F.LED->LEDWidth() == 1 && F.LED->LEDHeight() == 1 && F.LED->Spacing() == 0;
    const std::vector<TqxShapeType> Shapes =
        ImagePath ? std::vector{stRectangle} : std::vector{stEllipse, stRectangle, stRoundRect};
    for (const TqxShapeType Shape : Shapes) {
        F.LED->SetShape(Shape);
        F.LED->Update();
        F.LED->SetState(0, 0, 0xFF); // drawn at once
        for (const int P : {INT_MIN, -1, 0, 4, 12, F.LED->Margin(), INT_MAX})
            F.LED->DispatchMouseUp(mbLeft, 0, P, P);
    }

    TBitmap Saved;
    F.LED->SaveToBitmap(&Saved);
    EXPECT_EQ(Saved.Width(), F.LED->NumColumns());
    EXPECT_EQ(Saved.Height(), F.LED->NumRows());
    EXPECT_EQ(Saved.PixelRGB(0, 0), RGB(0xFF, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Rows, ExtremeValues, testing::ValuesIn(ExtremeCases()), PrintCase);

// Rectangle arithmetic saturates at the int range instead of wrapping.
TEST(Limits, RectanglesSaturate) {
    EXPECT_EQ(Bounds(INT_MAX, INT_MIN, 10, -10), (TRect{INT_MAX, INT_MIN, INT_MAX, INT_MIN}));
    EXPECT_EQ(Bounds(-5, 7, INT_MAX, INT_MAX), (TRect{-5, 7, INT_MAX - 5, INT_MAX}));
    EXPECT_EQ((TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}).Width(), INT_MAX);
    EXPECT_EQ((TRect{INT_MAX, INT_MAX, INT_MIN, INT_MIN}).Height(), INT_MIN);
    EXPECT_EQ((TRect{INT_MIN + 1, 0, INT_MAX - 1, 0}).Inflated(5), (TRect{INT_MIN, -5, INT_MAX, 5}));
    EXPECT_EQ((TRect{0, 0, 1, 1}).Inflated(INT_MIN), (TRect{INT_MAX, INT_MAX, INT_MIN + 1, INT_MIN + 1}));
}

// The limits agree: a grid longer than any screen is saved, written to a file, read back by our own
// reader and loaded into another array unchanged.
TEST(Limits, AWideGridSurvivesSaveWriteReadAndLoad) {
    LEDArrayOnForm From, To; // state changes repaint, which needs a window
    TqxLEDArray &Source = *From.LED, &Target = *To.LED;
    for (TqxLEDArray* L : {&Source, &Target}) {
        L->SetNumRows(1);
        L->SetNumColumns(40000);
    }
    Source.BeginUpdate();
    for (int I = 0; I < 40000; ++I) Source.SetState(I, 0, I * 419);
    Source.EndUpdate();
    TBitmap Saved, Read;
    Source.SaveToBitmap(&Saved);
    Read.LoadFromBytes(Saved.SaveToBytes());
    Target.LoadFromBitmap(&Read);
    for (int I = 0; I < 40000; ++I) ASSERT_EQ(Target.GetState(I, 0), I * 419) << I;
}

} // namespace
