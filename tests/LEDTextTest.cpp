// SPDX-License-Identifier: MIT
// DrawText on the array: clipping at every edge against a per-pixel reference, unlit LEDs kept, the
// repaint it makes inside and outside an update bracket, and hostile text.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "LEDArrayModelFixture.h"
#include "Printers.h"
#include "qxLEDFont.h"

using namespace model_test;
using vcl::NextCodePoint;

namespace {

constexpr int Background = 77, Ink = 5;

// What DrawText should leave: the background, with every lit pixel of every glyph (looked up one
// pixel at a time) that lands inside the grid set to Ink.
std::vector<int> Reference(int Columns, int Rows, int I, int J, const std::string& Text,
                           const TqxLEDFont& Font) {
    std::vector<int> States(size_t(Columns) * size_t(Rows), Background);
    int64_t X = I;
    for (size_t Pos = 0; Pos < Text.size();) {
        if (Pos > 0) X += 1;
        const TqxGlyph& Glyph = Font.GlyphFor(NextCodePoint(Text, Pos));
        if (X >= Columns || X + Glyph.Width <= 0) { // wholly outside: nothing to look up
            X += Glyph.Width;
            continue;
        }
        for (int GY = 0; GY < Font.Height(); ++GY)
            for (int GX = 0; GX < Glyph.Width; ++GX) {
                const int64_t C = X + GX, R = int64_t(J) + GY;
                if (Glyph.Lit(GX, GY) && C >= 0 && C < Columns && R >= 0 && R < Rows)
                    States[size_t(C) + size_t(R) * size_t(Columns)] = Ink;
            }
        X += Glyph.Width;
    }
    return States;
}

struct TextOnArray : testing::Test {
    LEDArrayOnForm A;
    void SetUp() override {
        A.LED->SetNumColumns(13);
        A.LED->SetNumRows(9);
        A.SetStates(std::vector<int>(13 * 9, Background));
    }
};

TEST_F(TextOnArray, ClipsAtEveryEdgeAndLeavesUnlitLEDs) {
    const struct {
        int I, J;
    } Places[] = {{0, 0},  {1, 1},  {-3, 0}, {-11, 2}, {-12, 0}, {9, 0}, {12, 1},  {13, 0},
                  {0, -4}, {2, -6}, {0, -7}, {0, 5},   {3, 8},   {3, 9}, {-2, -2}, {10, 6}};
    const TqxLEDFont* Fonts[] = {nullptr, &TqxLEDFont::Font3x5()};
    for (const TqxLEDFont* Font : Fonts)
        for (const auto& P : Places) {
            SetUp();
            const std::string Text = "W\xC3\xA9!";
            const int Width = A.LED->DrawText(P.I, P.J, Text, Ink, Font);
            const TqxLEDFont& F = Font ? *Font : TqxLEDFont::Font5x7();
            EXPECT_EQ(Width, F.TextWidth(Text));
            EXPECT_EQ(A.States(), Reference(13, 9, P.I, P.J, Text, F))
                << F.Name() << " at " << P.I << ", " << P.J;
        }
}

TEST_F(TextOnArray, ExtremeOriginsAndHostileTextStayInsideTheGrid) {
    const std::string Hostile =
        std::string("\x01\t\n\x7F\xC2\x85", 6) + "\xFF\xFE\xC3" + std::string(1, '\0');
    const std::string Megabyte(1 << 20, 'M');
    const struct {
        int I, J;
        const std::string& Text;
    } Cases[] = {{INT_MIN, INT_MIN, Hostile}, {INT_MAX, INT_MAX, Hostile}, {INT_MAX - 2, 0, Megabyte},
                 {INT_MIN, 0, Megabyte},      {-6'000'000, 1, Megabyte},   {0, 1, Hostile}};
    for (const auto& C : Cases) {
        SetUp();
        const int Width = A.LED->DrawText(C.I, C.J, C.Text, Ink);
        EXPECT_EQ(Width, TqxLEDArray::TextWidth(C.Text));
        EXPECT_EQ(A.States(), Reference(13, 9, C.I, C.J, C.Text, TqxLEDFont::Font5x7()));
    }
    EXPECT_EQ(TqxLEDArray::TextWidth(Megabyte), (1 << 20) * 6 - 1);
    EXPECT_EQ(TqxLEDArray::TextWidth(""), 0);
    EXPECT_EQ(A.LED->DrawText(0, 0, "", Ink), 0);
}

TEST(LEDTextRepaint, OneLEDRepaintOutsideABracketNoneInside) {
    auto Log = std::make_shared<TRequestLog>();
    LEDArrayOnForm F(std::in_place_type<TCountedLEDArray>, Log);
    TqxLEDArray* LED = F.LED;
    LED->SetNumColumns(40);
    LED->SetNumRows(8);
    F.Paint();

    Log->Requests = 0;
    LED->DrawText(0, 0, "Hello", Ink);
    EXPECT_EQ(Log->Requests, 1);
    EXPECT_EQ(LED->PendingPaint(), vcl::TPaintRequest::Paint); // an LED repaint, no erasing

    LED->Update();
    Log->Requests = 0;
    LED->BeginUpdate();
    LED->DrawText(0, 0, "World", Ink);
    EXPECT_EQ(Log->Requests, 0);
    EXPECT_EQ(LED->GetState(0, 0), Ink); // stored at once, drawn at EndUpdate
    LED->EndUpdate();
    EXPECT_EQ(Log->Requests, 1);
}

} // namespace
