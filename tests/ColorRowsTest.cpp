// SPDX-License-Identifier: MIT
// Every vectorised variant of the colour-row conversions this CPU runs gives the portable loop's pixels,
// for every row length around the vector widths and every kind of state.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "vcl/ColorRows.h"

using namespace vcl;

TEST(ColorRows, EveryVariantMatchesThePixelRuleAtEveryLength) {
    const int32_t Probes[] = {0,        0x0000FF, 0x00FF00, 0xFF0000, 0x123456,
                              0xFFFFFF, -1,       INT_MIN,  INT_MAX,  int32_t(0x8000000F),
                              1,        2,        3,        4,        -2};
    std::vector<int32_t> States;
    for (int K = 0; K < 70; ++K) States.push_back(Probes[(K * 7) % 15]);
    // Tables around the permute's limits (8 and 16 entries) and a large one, the last entry taking
    // every index out of range.
    for (const uint32_t Entries : {1u, 4u, 8u, 9u, 16u, 17u, 300u}) {
        std::vector<uint32_t> Table;
        for (uint32_t K = 0; K < Entries; ++K) Table.push_back(0xFF000000u | (K * 0x0A0B0Cu));
        const uint32_t Last = Entries - 1;
        std::vector<int32_t> Indices = States;
        for (size_t K = 0; K < Indices.size(); K += 3) Indices[K] = int32_t((K * 5) % (Entries + 3));
        for (const TColorRowsVariant& V : SupportedColorRowsVariants())
            for (size_t Count = 0; Count <= States.size(); ++Count) {
                // One sentinel past the end: no variant writes beyond Count.
                std::vector<uint32_t> Colors(Count + 1, 0xDEADBEEF), Looked(Count + 1, 0xDEADBEEF);
                std::vector<uint8_t> Colors24(3 * Count + 1, 0xAB), Pixels24(3 * Count + 1, 0xAB);
                V.Colors(States.data(), Colors.data(), Count);
                V.Indices(Indices.data(), Looked.data(), Count, Table.data(), Last);
                V.ColorsBgr24(States.data(), Colors24.data(), Count);
                V.IndicesBgr24(Indices.data(), Pixels24.data(), Count, Table.data(), Last);
                for (size_t K = 0; K < Count; ++K) {
                    ASSERT_EQ(Colors[K], ColorToPixel32(States[K]))
                        << V.Name << " count " << Count << " at " << K;
                    const uint32_t Index = uint32_t(Indices[K]);
                    ASSERT_EQ(Looked[K], Table[Index < Last ? Index : Last])
                        << V.Name << " table " << Entries << " count " << Count << " at " << K;
                    const uint32_t Swapped = Colors[K], Kept = Looked[K];
                    for (size_t B = 0; B < 3; ++B) {
                        ASSERT_EQ(Colors24[3 * K + B], uint8_t(Swapped >> (8 * B))) << V.Name << " at " << K;
                        ASSERT_EQ(Pixels24[3 * K + B], uint8_t(Kept >> (8 * B))) << V.Name << " at " << K;
                    }
                }
                ASSERT_EQ(Colors[Count], 0xDEADBEEF) << V.Name;
                ASSERT_EQ(Looked[Count], 0xDEADBEEF) << V.Name;
                ASSERT_EQ(Colors24[3 * Count], 0xAB) << V.Name;
                ASSERT_EQ(Pixels24[3 * Count], 0xAB) << V.Name;
            }
    }
    // The chosen variant is one this processor runs, with its widest colour conversion.
    bool Supported = false;
    for (const TColorRowsVariant& V : SupportedColorRowsVariants())
        Supported = Supported || std::string(V.Name) == ChosenColorRowsVariant().Name;
    EXPECT_TRUE(Supported) << ChosenColorRowsVariant().Name;
    EXPECT_EQ(ChosenColorRowsVariant().Colors, SupportedColorRowsVariants().back().Colors);
}
