// SPDX-License-Identifier: MIT
// Rows of colours turned into rows of 32-bit pixels (bytes B, G, R, 0xFF: the window surface's and
// Qt's Format_RGB32 layout) or of 24-bit ones (a bitmap's pf24bit rows), vectorised. SSE2 is the baseline
// every x86-64 CPU has; where the CPU offers AVX2 the wider code is chosen once at run time, so the build
// needs no -march flag. Other architectures take the portable loop. Every variant gives the same pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "vcl/Color.h"

namespace vcl {

// The pixel of a TColor 0x00BBGGRR: its low 24 bits byte-swapped, 0xFF on top. The high byte of the
// colour plays no part (a system colour or -1 keeps its low three bytes).
constexpr uint32_t ColorToPixel32(int32_t Color) { return 0xFF000000u | ColorToBGR(Color); }

// Pixels[k] = ColorToPixel32(Colors[k]) for k < Count.
void ColorsToPixels32(const int32_t* Colors, uint32_t* Pixels, size_t Count);

// Pixels[k] = Table[min(uint32_t(Indices[k]), Last)] for k < Count: every index outside 0 .. Last-1,
// negative ones included, takes the table's last entry. The table holds Last + 1 pixels.
void IndicesToPixels32(const int32_t* Indices, uint32_t* Pixels, size_t Count, const uint32_t* Table,
                       uint32_t Last);

// 24-bit pixels (bytes B, G, R, no padding between them) of colours 0x00BBGGRR: Pixels receives
// 3 * Count bytes.
void ColorsToBgr24(const int32_t* Colors, uint8_t* Pixels, size_t Count);

// 24-bit pixels of indices into a table of 32-bit pixels (bytes B, G, R, x; the fourth is dropped),
// every index outside 0 .. Last-1 taking the last entry, as for IndicesToPixels32.
void IndicesToBgr24(const int32_t* Indices, uint8_t* Pixels, size_t Count, const uint32_t* Table,
                    uint32_t Last);

// One implementation of every conversion above.
struct TColorRowsVariant {
    const char* Name; // "avx2-gather", "avx2", "sse2" or "portable"
    void (*Colors)(const int32_t* Colors, uint32_t* Pixels, size_t Count);
    void (*Indices)(const int32_t* Indices, uint32_t* Pixels, size_t Count, const uint32_t* Table,
                    uint32_t Last);
    void (*ColorsBgr24)(const int32_t* Colors, uint8_t* Pixels, size_t Count);
    void (*IndicesBgr24)(const int32_t* Indices, uint8_t* Pixels, size_t Count, const uint32_t* Table,
                         uint32_t Last);
};

// The variant the functions above use on this CPU: the widest instruction set. Palettes of up to 16
// entries are looked up by a register permute; for larger ones the AVX2 gather is taken only where a
// short measurement at the first use finds it faster than one lookup at a time (it is not on several
// processor families), so the choice follows the processor's measured cost, not its feature flags.
const TColorRowsVariant& ChosenColorRowsVariant();
// Every variant this CPU can run, the portable loop first (so tests can hold them to each other).
std::vector<TColorRowsVariant> SupportedColorRowsVariants();

} // namespace vcl
