// SPDX-License-Identifier: MIT
// The state grid: resizing, index checks and the update bracket, colours through the palette,
// random fills and wrap-around scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "LEDArrayModelFixture.h"
#include "Printers.h"
#include "qxLEDArray1_3.h"
#include "vcl/Color.h"
#include "vcl/SysUtils.h"

using namespace vcl;
using model_test::ReferenceDraws;
using model_test::TFrozenClock;

namespace {

// A grid of Columns x Rows with every state distinct: 1 + column + 100 * row.
std::vector<int> Numbered(int Columns, int Rows) {
    // The states come out in row-major order, the index of (I, J) being I + J * Columns, so
    // Numbered(2, 2) gives {1, 2, 101, 102}; the row and column of any state can be read off its
    // value.
    std::vector<int> States;
    for (int J = 0; J < Rows; ++J)
        for (int I = 0; I < Columns; ++I) States.push_back(1 + I + 100 * J);
    return States;
}

// Columns are set before rows, and each setter resizes the grid on its own, so the intermediate
// grid has the new column count with the old row count.
void Resize(LEDArrayOnForm& F, int Columns, int Rows) {
    F.LED->SetNumColumns(Columns);
    F.LED->SetNumRows(Rows);
}

// ---------------------------------------------------------------------------------------------------
// Resizing the grid keeps the top-left block

struct ReAllocateCase {
    // Start holds Columns * Rows states and Expected holds NewColumns * NewRows states, both
    // listed row by row like F.States().
    const char* Name;
    int Columns, Rows;
    std::vector<int> Start;
    int NewColumns, NewRows;
    std::vector<int> Expected;
};

TEST(LEDArrayGrid, ResizingKeepsTheTopLeftBlockAndZeroesTheRest) {
    // Worked example for the first case: {1, 2, 3, 4} is the rows [1, 2] and [3, 4]; a third
    // column appends a zero to each row, giving [1, 2, 0] and [3, 4, 0]. Dropping to 1 column
    // keeps only the first of each row, {1, 3}.
    const ReAllocateCase Cases[] = {
        {"2x2 to 3 columns", 2, 2, {1, 2, 3, 4}, 3, 2, {1, 2, 0, 3, 4, 0}},
        {"2x2 to 1 row", 2, 2, {1, 2, 3, 4}, 2, 1, {1, 2}},
        {"2x2 to 3 rows", 2, 2, {1, 2, 3, 4}, 2, 3, {1, 2, 3, 4, 0, 0}},
        {"2x2 to 1 column", 2, 2, {1, 2, 3, 4}, 1, 2, {1, 3}},
        {"2x2 to 1x1", 2, 2, {1, 2, 3, 4}, 1, 1, {1}},
        {"4 to 6 columns", 4, 2, {1, 2, 3, 4, 5, 6, 7, 8}, 6, 2, {1, 2, 3, 4, 0, 0, 5, 6, 7, 8, 0, 0}},
        {"1x1 to 3x2", 1, 1, {9}, 3, 2, {9, 0, 0, 0, 0, 0}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A fresh fixture for each case, so no earlier resize carries over.
        LEDArrayOnForm F;
        Resize(F, C.Columns, C.Rows);
        F.SetStates(C.Start);
        Resize(F, C.NewColumns, C.NewRows);
        EXPECT_EQ(F.LED->NumColumns(), C.NewColumns);
        EXPECT_EQ(F.LED->NumRows(), C.NewRows);
        EXPECT_EQ(F.States(), C.Expected);
    }
}

TEST(LEDArrayGrid, StatesCutOffByShrinkingDoNotComeBack) {
    LEDArrayOnForm F;
    F.SetStates(Numbered(4, 4));
    Resize(F, 2, 2);
    Resize(F, 4, 4);
    // After the shrink, only the 2x2 block 1, 2, 101, 102 survives; growing back to 4x4 fills the
    // new places with zeros rather than the states that were cut off.
    const std::vector<int> Expected = {1, 2, 0, 0, 101, 102, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(F.States(), Expected);
}

TEST(LEDArrayGrid, AGridBeyondTheLimitIsRefusedAndNothingChanges) {
    // Integer division makes (MaxLEDCount / 4 + 1) * 4 exceed MaxLEDCount by between 1 and 4, so
    // with the other dimension at 4 the grid is just one step over the limit.
    const int JustOver = int(TqxLEDArray::MaxLEDCount / 4 + 1); // with the 4 rows or columns there are
    const struct {
        const char* Name;
        // A pointer to member lets one loop drive both SetNumColumns and SetNumRows.
        void (TqxLEDArray::*Set)(int);
        int Value;
    } Cases[] = {
        {"NumColumns just over", &TqxLEDArray::SetNumColumns, JustOver},
        {"NumRows just over", &TqxLEDArray::SetNumRows, JustOver},
        {"NumColumns INT_MAX", &TqxLEDArray::SetNumColumns, INT_MAX},
        {"NumRows INT_MAX", &TqxLEDArray::SetNumRows, INT_MAX},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        LEDArrayOnForm F;
        F.SetStates(Numbered(4, 4));
        // The test expects no pending paint request once F.Paint has run, so None at the end shows
        // the refused setter asked for no repaint.
        TqxLEDArray& LED = F.Paint();
        try {
            (LED.*C.Set)(C.Value);
            // Reached only if the setter returned instead of throwing.
            ADD_FAILURE() << "the grid was accepted";
        } catch (const Exception& E) {
            EXPECT_STREQ(E.what(), "TqxLEDArray: Too many LEDs");
        }
        // The refusal leaves everything as it was: both dimensions, every state and the paint
        // request.
        EXPECT_EQ(LED.NumColumns(), 4);
        EXPECT_EQ(LED.NumRows(), 4);
        EXPECT_EQ(F.States(), Numbered(4, 4));
        EXPECT_EQ(LED.PendingPaint(), TPaintRequest::None);
    }
}

// ---------------------------------------------------------------------------------------------------
// Index checks and the update bracket

const std::pair<int, int> OutsideIndices[] = {
    {-1, 0}, {0, -1}, {4, 0}, {0, 4}, {4, 4}, {-1, 1}, {INT_MIN, 0}, {0, INT_MAX}, {INT_MAX, INT_MIN}};

TEST(LEDArrayGrid, IndicesOutsideTheGridRaiseOutsideABracket) {
    LEDArrayOnForm F;
    F.SetStates(Numbered(4, 4));
    F.Paint();
    // The list holds negatives, one past each edge and INT_MIN/INT_MAX, where I + J * Columns
    // would overflow an int.
    for (auto [I, J] : OutsideIndices) {
        SCOPED_TRACE(std::to_string(I) + "," + std::to_string(J));
        EXPECT_FALSE(F.LED->ValidIndices(I, J));
        // Each pass runs exactly one of the three calls, so each call has to throw on its own to
        // avoid ADD_FAILURE.
        for (int Operation = 0; Operation < 3; ++Operation) {
            try {
                if (Operation == 0) (void)F.LED->GetState(I, J);
                if (Operation == 1) F.LED->SetState(I, J, 77);
                if (Operation == 2) (void)F.LED->GetColor(I, J);
                ADD_FAILURE() << "operation " << Operation << " accepted the indices";
            } catch (const Exception& E) {
                EXPECT_STREQ(E.what(), "TqxLEDArray: Invalid indices");
            }
        }
        // The failed SetState wrote nothing and asked for no repaint.
        EXPECT_EQ(F.States(), Numbered(4, 4));
        EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::None);
    }
}

TEST(LEDArrayGrid, InsideABracketOutsideWritesAreDroppedAndReadsGiveZero) {
    LEDArrayOnForm F;
    F.SetStates(Numbered(4, 4));
    F.LED->BeginUpdate();
    for (auto [I, J] : OutsideIndices) {
        SCOPED_TRACE(std::to_string(I) + "," + std::to_string(J));
        // (4, 0) and (-1, 1) would alias an LED of a neighbouring row if the index were not checked.
        EXPECT_NO_THROW(F.LED->SetState(I, J, 77));
        EXPECT_EQ(F.LED->GetState(I, J), 0);
    }
    F.LED->EndUpdate();
    // Every dropped write of 77 left the numbered grid intact, including the aliasing pairs.
    EXPECT_EQ(F.States(), Numbered(4, 4));
}

TEST(LEDArrayGrid, OneEndUpdateClosesTheBracketHoweverOftenItWasOpened) {
    LEDArrayOnForm F;
    TqxLEDArray& LED = F.Paint();
    LED.BeginUpdate();
    // Opened twice here; the bracket is not counted, as one EndUpdate below closes it.
    LED.BeginUpdate();
    EXPECT_TRUE(LED.Updating());
    LED.SetState(2, 3, 42);
    EXPECT_EQ(LED.GetState(2, 3), 42);
    EXPECT_EQ(LED.PendingPaint(), TPaintRequest::None) << "nothing is asked for inside the bracket";
    LED.EndUpdate();
    EXPECT_FALSE(LED.Updating());
    EXPECT_EQ(LED.PendingPaint(), TPaintRequest::Paint);
    // (4, 0) is outside the 4x4 grid, and with the bracket closed it throws again.
    EXPECT_THROW(LED.SetState(4, 0, 1), Exception) << "the check is back on";
}

TEST(LEDArrayGrid, AStateIsStoredAtColumnPlusRowTimesColumns) {
    LEDArrayOnForm F;
    Resize(F, 5, 3);
    F.Paint();
    for (int J = 0; J < 3; ++J)
        for (int I = 0; I < 5; ++I) F.LED->SetState(I, J, 1 + I + 100 * J); // drawn one by one
    EXPECT_EQ(F.States(), Numbered(5, 3));
    // A negative value is stored and read back unchanged.
    F.LED->SetState(4, 2, -7); // any 32-bit value is a state
    EXPECT_EQ(F.LED->GetState(4, 2), -7);
    F.LED->SetState(4, 2, -7); // the same value again is still accepted (and drawn)
    EXPECT_EQ(F.LED->GetState(4, 2), -7);
}

// ---------------------------------------------------------------------------------------------------
// Colours

TEST(LEDArrayColors, WithoutPaletteTheStateIsTheColour) {
    LEDArrayOnForm F;
    // The fixture's grid is 4x4, so 16 states are given; only the first four are checked.
    F.SetStates({clRed, clBtnFace, -5, 0x00FFFFFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(F.LED->GetColor(0, 0), clRed);
    // Without a palette, system colours such as clBtnFace are returned as stored, not converted by
    // ColorToRGB.
    EXPECT_EQ(F.LED->GetColor(1, 0), clBtnFace) << "no palette: not resolved";
    EXPECT_EQ(F.LED->GetColor(2, 0), -5);
    EXPECT_EQ(F.LED->GetColor(3, 0), 0x00FFFFFF);
}

TEST(LEDArrayColors, WithPaletteStatesSelectEntriesAndOthersShowDisabledColor) {
    // Starts from the default system colours, so the ColorToRGB values computed here match those
    // the control resolves.
    ResetSystemColors();
    LEDArrayOnForm F;
    F.LED->SetUsePalette(true);
    // These become palette entries 0, 1 and 2, so only states 0 to 2 select an entry.
    for (TColor C : {clRed, clBtnShadow, clBtnFace}) F.LED->Palette()->Add()->SetValue(C);
    const struct {
        TColor Disabled;
        int State;
        TColor Expected;
    } Cases[] = {
        {clLime, 0, clRed},
        {clLime, 1, ColorToRGB(clBtnShadow)}, // system colours are resolved
        {clLime, 2, ColorToRGB(clBtnFace)},
        {clLime, 3, clLime}, // one past the last entry
        {clLime, -1, clLime},
        {clLime, INT_MAX, clLime},
        {clLime, INT_MIN, clLime},
        {clBtnFace, 3, ColorToRGB(clBtnFace)}, // the default disabled colour, resolved
        {clBtnHighlight, -1, ColorToRGB(clBtnHighlight)},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE("state " + std::to_string(C.State) + ", disabled " + std::to_string(C.Disabled));
        F.LED->SetDisabledColor(C.Disabled);
        F.LED->BeginUpdate();
        F.LED->SetState(1, 2, C.State);
        F.LED->EndUpdate();
        // For example, state 3 with three entries misses the palette and shows the disabled colour
        // current at that point.
        EXPECT_EQ(F.LED->GetColor(1, 2), C.Expected);
    }
    // An empty palette is valid: every LED shows the disabled colour.
    F.LED->Palette()->Clear();
    F.LED->SetDisabledColor(clBtnShadow);
    EXPECT_EQ(F.LED->GetColor(1, 2), ColorToRGB(clBtnShadow));
    // (0, 0) was never written and still holds 0, yet with no entries even state 0 shows the
    // disabled colour.
    EXPECT_EQ(F.LED->GetColor(0, 0), ColorToRGB(clBtnShadow));
}

TEST(LEDArrayColors, TurningThePaletteOnOrOffZeroesEveryState) {
    LEDArrayOnForm F;
    // One palette entry exists in both passes; switching UsePalette either way clears all 16
    // states.
    F.LED->Palette()->Add()->SetValue(clRed);
    for (bool UsePalette : {true, false}) {
        SCOPED_TRACE(UsePalette);
        F.SetStates(Numbered(4, 4));
        F.LED->SetUsePalette(UsePalette);
        EXPECT_EQ(F.States(), std::vector<int>(16, 0));
    }
}

// ---------------------------------------------------------------------------------------------------
// Random states

class LEDArrayRandom : public ::testing::Test {
  protected:
    // 50 x 40 gives 2000 LEDs, the count the random tests below rely on.
    void SetUp() override { Resize(F, 50, 40); }
    LEDArrayOnForm F;
};

TEST_F(LEDArrayRandom, PaletteStatesCoverEveryEntryAndNothingElse) {
    F.LED->SetUsePalette(true);
    for (TColor C : {clRed, clLime, clBlue}) F.LED->Palette()->Add()->SetValue(C);
    F.LED->Randomize();
    const auto States = F.States();
    for (int Entry = 0; Entry < 3; ++Entry)
        EXPECT_GT(std::count(States.begin(), States.end(), Entry), 500) << "entry " << Entry;
    EXPECT_EQ(std::count_if(States.begin(), States.end(), [](int S) { return S < 0 || S > 2; }), 0);
}

TEST_F(LEDArrayRandom, EmptyPaletteGivesZeroEverywhere) {
    F.LED->SetUsePalette(true);
    // Filling with nines first means the zeros afterwards prove Randomize overwrote every LED.
    F.SetStates(std::vector<int>(2000, 9));
    F.LED->Randomize();
    EXPECT_EQ(F.States(), std::vector<int>(2000, 0));
}

TEST_F(LEDArrayRandom, ColoursStayBelowPureWhite) {
    F.LED->Randomize();
    const auto States = F.States();
    const auto [Low, High] = std::minmax_element(States.begin(), States.end());
    EXPECT_GE(*Low, 0);
    // 0xFFFFFE is the highest value a draw below 0xFFFFFF can give, the range ReferenceDraws uses
    // for the no-palette case.
    EXPECT_LE(*High, 0xFFFFFE);
    EXPECT_GT(*High, 0xF00000) << "the draws spread over the whole colour range";
    // Over 1900 distinct values among 2000 draws from roughly sixteen million.
    EXPECT_GT(std::set<int>(States.begin(), States.end()).size(), 1900u);
}

TEST_F(LEDArrayRandom, ReseedsFromTheClockAtEveryCall) {
    // The frozen clock fixes the time of day that Randomize seeds from, making the draws
    // repeatable.
    TFrozenClock Clock(40'000'123);
    F.LED->Randomize();
    const auto First = F.States();
    // Overwriting the seed means a second Randomize that did not reseed would give a different
    // grid.
    RandSeed = 99; // whatever happened in between, the next call seeds again
    F.LED->Randomize();
    EXPECT_EQ(F.States(), First);
    // In index order, straight from the generator seeded with the time of day.
    EXPECT_EQ(First, ReferenceDraws(40'000'123, 0xFFFFFF, 2000));

    F.LED->SetUsePalette(true);
    for (TColor C : {clRed, clLime, clBlue, clAqua, clFuchsia}) F.LED->Palette()->Add()->SetValue(C);
    F.LED->Randomize();
    // The same seed with a range of 5, one for each palette entry, in index order.
    EXPECT_EQ(F.States(), ReferenceDraws(40'000'123, 5, 2000));
}

TEST_F(LEDArrayRandom, DesignerChangesFillTheGridAtRunTimeTheyDoNot) {
    struct Change {
        const char* Name;
        std::function<void(TqxLEDArray&)> Apply;
        int Range; // the draws' range after the change
    };
    // "palette Add" keeps the 0xFFFFFF range because UsePalette is still off; "UsePalette" draws
    // from 3 because the three entries added below are then in use.
    const Change Changes[] = {
        {"NumColumns", [](TqxLEDArray& L) { L.SetNumColumns(51); }, 0xFFFFFF},
        {"NumRows", [](TqxLEDArray& L) { L.SetNumRows(39); }, 0xFFFFFF},
        {"palette Add", [](TqxLEDArray& L) { L.Palette()->Add(); }, 0xFFFFFF},
        {"UsePalette", [](TqxLEDArray& L) { L.SetUsePalette(true); }, 3},
    };
    TFrozenClock Clock(777);
    for (const auto& C : Changes) {
        SCOPED_TRACE(C.Name);
        for (bool Designing : {true, false}) {
            SCOPED_TRACE(Designing ? "designing" : "running");
            // A fresh grid for each change and mode.
            LEDArrayOnForm G;
            Resize(G, 50, 40);
            for (TColor Color : {clRed, clLime, clBlue}) G.LED->Palette()->Add()->SetValue(Color);
            G.Paint();
            G.LED->SetDesigning(Designing);
            C.Apply(*G.LED);
            const auto States = G.States();
            if (Designing) {
                // States.size() follows the changed grid: 51 x 40 = 2040 or 50 x 39 = 1950 draws.
                EXPECT_EQ(States, ReferenceDraws(777, C.Range, States.size()));
            } else {
                // The grid starts at zero and, at run time, no change fills it.
                EXPECT_EQ(std::count(States.begin(), States.end(), 0), ptrdiff_t(States.size()));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Scrolling

// The rotation written out: the new state at (c, r) is the old one at ((c + DX) mod Columns,
// (r + DY) mod Rows), with a mathematical (never negative) modulo.
std::vector<int> Rotated(const std::vector<int>& Old, int Columns, int Rows, int DX, int DY) {
    // The sum is taken in 64 bits so C + INT_MAX cannot overflow. For A = -1 and N = 4: -1 % 4 is
    // -1, plus 4 is 3, and 3 % 4 is 3.
    auto Mod = [](int64_t A, int64_t N) { return int(((A % N) + N) % N); };
    std::vector<int> New(Old.size());
    for (int R = 0; R < Rows; ++R)
        for (int C = 0; C < Columns; ++C)
            New[size_t(C + R * Columns)] =
                Old[size_t(Mod(int64_t(C) + DX, Columns) + Mod(int64_t(R) + DY, Rows) * Columns)];
    return New;
}

TEST(LEDArrayScroll, RowsAndColumnsRotateTheWayTheExamplesShow) {
    LEDArrayOnForm F;
    Resize(F, 4, 3);
    F.SetStates({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'});
    // Each new column c takes old column c + 1, so the row a b c d becomes b c d a.
    F.LED->Scroll(1, 0); // the picture moves left
    EXPECT_EQ(F.States(), (std::vector<int>{'b', 'c', 'd', 'a', 'f', 'g', 'h', 'e', 'j', 'k', 'l', 'i'}));
    F.LED->Scroll(-1, 0); // and back to the right
    F.LED->Scroll(-1, 0);
    EXPECT_EQ(F.States(), (std::vector<int>{'d', 'a', 'b', 'c', 'h', 'e', 'f', 'g', 'l', 'i', 'j', 'k'}));
    F.LED->Scroll(1, 0);
    // Each new row r takes old row r + 1, wrapping the top row to the bottom.
    F.LED->Scroll(0, 1); // old row 1 on top, old row 0 at the bottom
    EXPECT_EQ(F.States(), (std::vector<int>{'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'a', 'b', 'c', 'd'}));
}

TEST(LEDArrayScroll, AnyAmountMatchesTheReferenceRotation) {
    // The extremes include INT_MIN, whose negation would overflow, and -INT_MAX next to it.
    const std::pair<int, int> Amounts[] = {
        {0, 0},
        {1, 0},
        {-1, 0},
        {5, 0},
        {-5, 0},
        {4, 0},
        {-4, 0},
        {8, 0},
        {-8, 0},
        {3, 0},
        {0, 1},
        {0, -1},
        {0, 3},
        {0, -3},
        {0, 7},
        {2, 1},
        {-3, -2},
        {1001, -1000},
        {-999, 998},
        {INT_MAX, 0},
        {INT_MIN, 0},
        {0, INT_MAX},
        {0, INT_MIN},
        {INT_MAX, INT_MIN},
        {INT_MIN, INT_MAX},
        {-INT_MAX, -INT_MAX},
    };
    // 4 x 6: rows that move in several cycles (shifts 2, 3 and 4), with and without a column shift.
    const std::pair<int, int> Grids[] = {{4, 3}, {7, 5}, {1, 1}, {1, 6}, {6, 1}, {4, 6}};
    for (auto [Columns, Rows] : Grids) {
        for (auto [DX, DY] : Amounts) {
            SCOPED_TRACE(std::to_string(Columns) + "x" + std::to_string(Rows) + " grid, Scroll(" +
                         std::to_string(DX) + ", " + std::to_string(DY) + ")");
            LEDArrayOnForm F;
            Resize(F, Columns, Rows);
            const auto Start = Numbered(Columns, Rows);
            F.SetStates(Start);
            // Painting first clears the request, so the check below shows every scroll, even (0,
            // 0) and whole turns, asks for a repaint.
            F.Paint();
            F.LED->Scroll(DX, DY);
            EXPECT_EQ(F.States(), Rotated(Start, Columns, Rows, DX, DY));
            EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::Paint);
        }
    }
}

TEST(LEDArrayScroll, AFullTurnAndItsNegativeLeaveTheGrid) {
    LEDArrayOnForm F;
    F.SetStates(Numbered(4, 4));
    // The same fixture is reused, so the amounts build on one another; each is a multiple of 4,
    // and 12 is three full turns.
    const std::pair<int, int> Amounts[] = {{4, 0}, {-4, 0}, {0, 4}, {0, -4}, {4, -4}, {12, 0}};
    for (auto [DX, DY] : Amounts) {
        SCOPED_TRACE(std::to_string(DX) + ", " + std::to_string(DY));
        F.LED->Scroll(DX, DY);
        EXPECT_EQ(F.States(), Numbered(4, 4));
    }
}

} // namespace
