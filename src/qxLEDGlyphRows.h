// SPDX-License-Identifier: MIT
// Small glyphs written a row at a time. A glyph of at most 8 x 8 keeps its lit pixels as one 64-bit
// mask (TqxGlyph::Bits), and each of its rows then becomes one masked write of up to eight states: no
// loop over pixels whose length changes from glyph to glyph, which is what keeps text drawing close to
// writing the same LEDs row by row. Where the CPU has AVX-512 (with 256-bit masked stores) or AVX2 the
// vector code is chosen once at run time, so the build needs no -march flag; elsewhere a portable loop
// over the set bits does the same. Every variant writes the same states.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One glyph placed in a state grid: its top-left state and its Bits (bit Row * 8 + Column per lit pixel).
struct TqxGlyphRowsAt {
    int32_t* Origin;
    uint64_t Bits;
};

// One implementation: sets the states under the lit pixels of each of Count placements, rows Pitch
// states apart, Height (1 .. 8) rows each. The placements must lie wholly inside the grid.
struct TqxGlyphRowsVariant {
    const char* Name; // "avx512", "avx2" or "portable"
    void (*Write)(const TqxGlyphRowsAt* Placed, size_t Count, size_t Pitch, int Height, int32_t State);
};

// The variant text drawing uses on this CPU.
const TqxGlyphRowsVariant& ChosenGlyphRowsVariant();
// Every variant this CPU can run, the portable loop first (so tests can hold them to each other).
std::vector<TqxGlyphRowsVariant> SupportedGlyphRowsVariants();
