// SPDX-License-Identifier: MIT
// Text drawn by a font as art, one string per row, '#' lit and '.' dark: a glyph's shape reads in the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "qxLEDFont.h"

namespace fonttest {

inline std::vector<std::string> Picture(const TqxLEDFont& Font, const std::string& Text) {
    const int Width = int(Font.TextWidth(Text)), Height = Font.Height();
    std::vector<int32_t> States(size_t(Width) * size_t(Height), 0);
    EXPECT_EQ(Font.Render({States.data(), Width, Height}, 0, 0, Text, 1), Width);
    std::vector<std::string> Rows{size_t(Height)};
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Rows[size_t(Y)] += States[size_t(Y) * size_t(Width) + size_t(X)] ? '#' : '.';
    return Rows;
}

} // namespace fonttest
