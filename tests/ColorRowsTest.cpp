// SPDX-License-Identifier: MIT
// Every vectorised variant of the colour-row conversions this CPU runs gives the portable loop's pixels,
// for every row length around the vector widths and every kind of state.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "vcl/ColorRows.h"

using namespace vcl;

TEST(ColorRows, EveryVariantMatchesThePixelRuleAtEveryLength) {
    const int32_t Probes[] = {0,        0x0000FF, 0x00FF00, 0xFF0000, 0x123456,
                              0xFFFFFF, -1,       INT_MIN,  INT_MAX,  int32_t(0x8000000F),
                              1,        2,        3,        4,        -2};
    std::vector<int32_t> States;
    for (int K = 0; K < 70; ++K) States.push_back(Probes[(K * 7) % 15]);
    const std::vector<uint32_t> Table{0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u,
                                      0xFF808080u}; // last: out of range
    const uint32_t Last = uint32_t(Table.size() - 1);
    EXPECT_EQ(ColorToPixel32(0x00332211), 0xFF112233u);
    EXPECT_EQ(ColorToPixel32(-1), 0xFFFFFFFFu);
    EXPECT_EQ(ColorToPixel32(int32_t(0x8000000F)), 0xFF0F0000u);
    for (const TColorRowsVariant& V : SupportedColorRowsVariants())
        for (size_t Count = 0; Count <= States.size(); ++Count) {
            // One sentinel past the end: no variant writes beyond Count.
            std::vector<uint32_t> Colors(Count + 1, 0xDEADBEEF), Indices(Count + 1, 0xDEADBEEF);
            V.Colors(States.data(), Colors.data(), Count);
            V.Indices(States.data(), Indices.data(), Count, Table.data(), Last);
            for (size_t K = 0; K < Count; ++K) {
                ASSERT_EQ(Colors[K], ColorToPixel32(States[K]))
                    << V.Name << " count " << Count << " at " << K;
                const uint32_t Index = uint32_t(States[K]);
                ASSERT_EQ(Indices[K], Table[Index < Last ? Index : Last]) << V.Name << " count " << Count;
            }
            ASSERT_EQ(Colors[Count], 0xDEADBEEF) << V.Name;
            ASSERT_EQ(Indices[Count], 0xDEADBEEF) << V.Name;
        }
    EXPECT_STREQ(ChosenColorRowsVariant().Name, SupportedColorRowsVariants().back().Name);
}
