// SPDX-License-Identifier: MIT
// StateRow: bulk writes inside an update bracket; and the bracketed SetState after the grid changes.
#include <gtest/gtest.h>

#include "LEDArrayFixture.h"
#include "Printers.h"
#include "vcl/SysUtils.h"

using namespace vcl;

TEST(LEDArrayStateRow, RefusedOutsideABracketAndForRowsOutsideTheGrid) {
    LEDArrayOnForm F;
    F.LED->SetNumColumns(5);
    F.LED->SetNumRows(3);
    auto Message = [&](int J) -> std::string {
        try {
            (void)F.LED->StateRow(J);
        } catch (const Exception& E) {
            return E.what();
        }
        return "no exception";
    };
    EXPECT_EQ(Message(0), "TqxLEDArray: StateRow outside an update bracket");
    EXPECT_EQ(Message(-1), "TqxLEDArray: StateRow outside an update bracket");
    F.LED->BeginUpdate();
    for (int J : {-1, 3, INT_MIN, INT_MAX}) EXPECT_EQ(Message(J), "TqxLEDArray: Invalid indices") << J;
    EXPECT_EQ(Message(2), "no exception");
}

TEST(LEDArrayStateRow, WritesTheRowAndEndUpdateRepaints) {
    LEDArrayOnForm F;
    F.LED->SetNumColumns(5);
    F.LED->SetNumRows(3);
    F.Paint();
    F.LED->BeginUpdate();
    const std::span<int32_t> Row = F.LED->StateRow(1);
    ASSERT_EQ(Row.size(), 5u);
    for (size_t I = 0; I < Row.size(); ++I) Row[I] = int32_t(100 + I);
    EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::None);
    F.LED->EndUpdate();
    EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::Paint);
    for (int I = 0; I < 5; ++I) {
        EXPECT_EQ(F.LED->GetState(I, 1), 100 + I);
        EXPECT_EQ(F.LED->GetState(I, 0), 0);
        EXPECT_EQ(F.LED->GetState(I, 2), 0);
    }
}

// A held row is invalid once the grid changes; new rows and the bracketed SetState follow the new grid
// (under AddressSanitizer nothing touches the released rows).
TEST(LEDArrayStateRow, RowsAndBracketedWritesFollowTheGridThroughEveryChange) {
    LEDArrayOnForm F;
    TqxLEDArray& L = *F.LED;
    L.BeginUpdate();
    (void)L.StateRow(3);
    struct Change {
        const char* Name;
        std::function<void()> Apply;
    };
    const Change Changes[] = {{"more columns", [&] { L.SetNumColumns(40); }},
                              {"more rows", [&] { L.SetNumRows(33); }},
                              {"scroll", [&] { L.Scroll(3, 5); }},
                              {"fewer columns", [&] { L.SetNumColumns(2); }},
                              {"fewer rows", [&] { L.SetNumRows(1); }}};
    for (const Change& C : Changes) {
        C.Apply();
        L.BeginUpdate(); // EndUpdate-free setters keep the bracket; reopen anyway
        const int LastI = L.NumColumns() - 1, LastJ = L.NumRows() - 1;
        const std::span<int32_t> Row = L.StateRow(LastJ);
        ASSERT_EQ(Row.size(), size_t(L.NumColumns())) << C.Name;
        Row[size_t(LastI)] = 7;
        EXPECT_EQ(L.GetState(LastI, LastJ), 7) << C.Name;
        L.SetState(LastI, LastJ, 9); // the last LED of the new grid
        EXPECT_EQ(L.GetState(LastI, LastJ), 9) << C.Name;
        const std::vector<int> Before = F.States();
        L.SetState(LastI + 1, LastJ, 5); // just outside: dropped, no LED of the grid changes
        L.SetState(0, LastJ + 1, 5);
        EXPECT_EQ(F.States(), Before) << C.Name;
    }
    L.EndUpdate();
}
