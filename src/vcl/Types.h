// SPDX-License-Identifier: MIT
// Geometry value types shared by the whole platform layer.
//
// Rectangles are half-open: (Left, Top) is the first pixel inside, (Right, Bottom) the first pixel
// outside, exactly as the classic drawing functions treat them.
//
// Arithmetic on coordinates saturates at the int range instead of overflowing: a control may be
// given any int position and size, and a rectangle built from them keeps its corners in range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vcl {

// Value clamped to the int range: where 64-bit geometry meets an int coordinate.
[[nodiscard]] constexpr int SaturatedInt(int64_t Value) {
    return int(std::clamp<int64_t>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    [[nodiscard]] int Width() const { return SaturatedInt(int64_t(Right) - Left); }
    [[nodiscard]] int Height() const { return SaturatedInt(int64_t(Bottom) - Top); }
    [[nodiscard]] bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    [[nodiscard]] bool Contains(int X, int Y) const {
        return X >= Left && X < Right && Y >= Top && Y < Bottom;
    }
    [[nodiscard]] TRect Intersected(const TRect& O) const {
        return {std::max(Left, O.Left), std::max(Top, O.Top), std::min(Right, O.Right),
                std::min(Bottom, O.Bottom)};
    }
    [[nodiscard]] TRect Inflated(int D) const {
        return {SaturatedInt(int64_t(Left) - D), SaturatedInt(int64_t(Top) - D),
                SaturatedInt(int64_t(Right) + D), SaturatedInt(int64_t(Bottom) + D)};
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int Left, int Top, int Right, int Bottom) { return {Left, Top, Right, Bottom}; }
inline TRect Bounds(int Left, int Top, int Width, int Height) {
    return {Left, Top, SaturatedInt(int64_t(Left) + Width), SaturatedInt(int64_t(Top) + Height)};
}

} // namespace vcl
