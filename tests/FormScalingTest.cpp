// SPDX-License-Identifier: MIT
// The platform's scaling rule while a form is read on a screen of another density: the form font's
// pixel height follows the density, and every stored coordinate scales by the font's text line
// height on this screen over the stored one; auto-sized arrays only move; LED sizes never scale.
// Text heights are those of DejaVu Sans, the face the classic "MS Sans Serif" maps to.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Printers.h"
#include "ScreenDensity.h"
#include "qxLEDArray1_3.h"
#include "vcl/Forms.h"
#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"
#include "vcl/qt/ScreenScaling.h"

using namespace vcl;

namespace {

// An auto-sized array (the default 4 x 4, natural size 46 x 46) and a fixed-size one.
const char* const SmallForm = R"(object Form1: TForm
  Left = 30
  Top = 40
  ClientHeight = 120
  ClientWidth = 200
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  PixelsPerInch = 96
  TextHeight = 13
  object Auto: TqxLEDArray
    Left = 8
    Top = 16
    Width = 46
    Height = 46
  end
  object Fixed: TqxLEDArray
    Left = 64
    Top = 16
    Width = 100
    Height = 60
    AutoSize = False
  end
end
)";

struct TLoadedForm {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TqxLEDArray* Auto = nullptr;
    TqxLEDArray* Fixed = nullptr;

    explicit TLoadedForm(int Density) {
        Register();
        const PretendScreenDensity Screen(Density);
        ReadComponentText(SmallForm, *Form);
        Auto = static_cast<TqxLEDArray*>(Form->FindComponent("Auto"));
        Fixed = static_cast<TqxLEDArray*>(Form->FindComponent("Fixed"));
    }
};

TEST(FormScaling, SmallFormHasExactBoundsAt96_120And192Dpi) {
    const struct {
        int Density, FontHeight, TextHeight;
        TRect Form, Auto, Fixed;
    } Cases[] = {
        {96, -11, 13, Bounds(30, 40, 200, 120), Bounds(8, 16, 46, 46), Bounds(64, 16, 100, 60)},
        // 17/13: 8 -> 10.46, 16 -> 20.92, 64 -> 83.69, 100 -> 130.77, 60 -> 78.46, 200 -> 261.54
        {120, -14, 17, Bounds(30, 40, 262, 157), Bounds(10, 21, 46, 46), Bounds(84, 21, 131, 78)},
        {192, -22, 26, Bounds(30, 40, 400, 240), Bounds(16, 32, 46, 46), Bounds(128, 32, 200, 120)},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Density) + " dpi");
        const TLoadedForm F(C.Density);
        EXPECT_EQ(F.Form->Font().Height(), C.FontHeight);
        EXPECT_EQ(F.Form->TextHeight(), C.TextHeight);
        EXPECT_EQ(F.Form->PixelsPerInch(), C.Density);
        EXPECT_EQ(F.Form->BoundsRect(), C.Form) << "the window keeps its place; the client area scales";
        EXPECT_EQ(F.Auto->BoundsRect(), C.Auto);
        EXPECT_EQ(F.Fixed->BoundsRect(), C.Fixed);
        EXPECT_EQ(std::pair(F.Fixed->LEDWidth(), F.Fixed->LEDHeight()), std::pair(8, 8))
            << "LEDs never scale";
        for (const TControl* Control :
             {static_cast<const TControl*>(F.Form.get()), static_cast<const TControl*>(F.Auto),
              static_cast<const TControl*>(F.Fixed)})
            EXPECT_EQ(Control->ScalingFlags(), 0) << Control->Name() << " keeps scaling flags after loading";
    }
}

// Unusual densities (scale factors 0.5 to 3): every length stays positive and follows MulDiv by the
// measured text heights; a density whose font keeps its height (100 dpi) scales nothing.
TEST(FormScaling, UnusualDensitiesKeepEveryLengthPositive) {
    const struct {
        int Density, FontHeight, TextHeight;
    } Cases[] = {{48, -6, 7}, {72, -8, 10}, {100, -11, 13}, {144, -17, 20}, {288, -33, 39}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Density) + " dpi");
        const TLoadedForm F(C.Density);
        EXPECT_EQ(F.Form->Font().Height(), C.FontHeight);
        ASSERT_EQ(F.Form->TextHeight(), C.TextHeight);
        const auto Scaled = [&](int V) { return MulDiv(V, C.TextHeight, 13); };
        EXPECT_EQ(F.Form->BoundsRect(), Bounds(30, 40, Scaled(200), Scaled(120)));
        EXPECT_EQ(F.Auto->BoundsRect(), Bounds(Scaled(8), Scaled(16), 46, 46));
        EXPECT_EQ(F.Fixed->BoundsRect(), Bounds(Scaled(64), Scaled(16), Scaled(100), Scaled(60)));
        for (const TControl* Control :
             {static_cast<const TControl*>(F.Form.get()), static_cast<const TControl*>(F.Auto),
              static_cast<const TControl*>(F.Fixed)})
            EXPECT_TRUE(Control->Width() > 0 && Control->Height() > 0 && Control->Left() >= 0 &&
                        Control->Top() >= 0);
    }
}

TEST(FormScaling, ScaleFactorsFromTheEnvironmentAreNumbersOrOne) {
    const struct {
        const char* Text;
        double Factor;
    } Cases[] = {{"1.25", 1.25}, {"2", 2.0},     {"0.5", 0.5}, {"", 1.0},    {"0", 1.0},
                 {"-2", 1.0},    {"abc", 1.0},   {"2x", 1.0},  {"nan", 1.0}, {"inf", 1.0},
                 {"1;2", 1.0},   {" 1.5 ", 1.5}, {"1,5", 1.0}};
    for (const auto& C : Cases) EXPECT_EQ(qt::ParseScaleFactor(C.Text), C.Factor) << "'" << C.Text << "'";
    EXPECT_EQ(qt::ScreenDensity(nullptr), 96) << "no screen: the classic density";
}

// A form that names its design density is scaled from it once: written back, it describes this
// screen, so reading the written text again moves nothing.
TEST(FormScaling, DesignTimeDensityScalesOnceAndWritesBackAFixedPoint) {
    std::string Text = SmallForm;
    Text.replace(Text.find("  PixelsPerInch = 96\n"), 0, "  DesignTimePPI = 120\n");
    const PretendScreenDensity Screen(96);
    Register();
    TForm First(nullptr);
    ReadComponentText(Text, First);
    EXPECT_LT(First.ClientWidth(), 200); // made at 120 dpi, shown at 96: smaller
    const std::string Written = WriteComponentText(First);
    TForm Second(nullptr);
    ReadComponentText(Written, Second);
    EXPECT_EQ(Second.ClientWidth(), First.ClientWidth());
    EXPECT_EQ(Second.ClientHeight(), First.ClientHeight());
    EXPECT_EQ(WriteComponentText(Second), Written);
}

} // namespace
