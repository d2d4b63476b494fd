// SPDX-License-Identifier: MIT
// BMP files: reading every common variant safely, writing 24-bit files.
//
// Reading happens in two steps. ReadBmpLayout validates every header field into a TBmpLayout and
// raises Exception naming the field, its value and its place on anything it cannot trust; nothing is
// allocated before that. DecodeBmpPixels then trusts that struct alone, reads through a bounded
// TByteReader and writes every pixel of the target.
//
// Accepted: info headers of 12 (OS/2 1.x), 16 and 64 (OS/2 2.x), 40, 52, 56, 108 and 124 bytes;
// 1, 4, 8, 16, 24 and 32 bits per pixel; no compression, RLE8, RLE4 and bit fields (with or without an
// alpha mask); bottom-up rows, or top-down for a negative height (uncompressed only).
// Rejected with a message: other header sizes, bit counts (2, 64) and compressions (JPEG, PNG, the
// OS/2 Huffman and RLE24 codings), planes other than 1, a width <= 0, a height of 0, bit masks that are
// zero, not contiguous, overlapping or wider than the pixel, a colour table of more than 256 entries,
// a pixel offset inside the headers or past the end, and uncompressed pixel rows cut off by the end of
// the file. The file header's size field is ignored (many writers get it wrong; the span is the truth).
//
// Limits: the decoded picture has at most MaxBitmapPixels (2^26) pixels, of any shape, checked in 64
// bits from the header before anything is allocated. A picture then takes at most 256 MiB, and
// decoding costs time in proportion to the picture's pixels plus the file's bytes (run-length data
// writes each pixel at most once, however long its runs claim to be).
//
// Formats kept as the file has them: 1/4/8 bits -> pf1bit/pf4bit/pf8bit with a palette of
// 2, 16 or 256 entries (entries the file does not give are black, so every index has a colour);
// 16 bits 5-5-5 -> pf15bit, 5-6-5 -> pf16bit, other 16-bit masks -> pf32bit; 24 -> pf24bit;
// 32 -> pf32bit as B, G, R, 0xFF (any alpha is dropped).
//
// RLE data is decoded leniently, as the classic reader does: runs that pass the row end are clipped,
// a delta or end-of-line past the last row ends the picture, data that ends early leaves the rest of
// the picture at palette index 0 (as do pixels a delta skips).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "vcl/Bitmap.h"

namespace vcl {

// How pixel rows are turned into scan lines.
enum class TBmpRows : uint8_t {
    Copy,    // the file's row bytes are the scan line (indexed, 5-5-5, 5-6-5, 24 bits)
    Rgb32,   // 32-bit B, G, R, x: copied with x set to 0xFF
    Masks16, // 16-bit words split by bit masks into pf32bit
    Masks32, // 32-bit words split by bit masks into pf32bit
    Rle8,    // run-length coded 8-bit indices
    Rle4,    // run-length coded 4-bit indices
};

// One colour channel of a bit-fields pixel.
struct TBmpChannel {
    uint32_t Mask = 0;
    int Shift = 0;
    int Bits = 0;
};

// Everything the decoder needs, checked.
struct TBmpLayout {
    int Width = 0;  // 1 or more; Width x Height at most MaxBitmapPixels
    int Height = 0; // 1 or more (colour rows only, for icon images)
    bool TopDown = false;
    int BitCount = 0; // 1, 4, 8, 16, 24 or 32
    TBmpRows Rows = TBmpRows::Copy;
    TPixelFormat Format = pf24bit;
    TBmpChannel Red, Green, Blue;      // Masks16 and Masks32
    std::array<TColor, 256> Palette{}; // RGB, black where the file gives no entry
    int PaletteSize = 0;               // entries the bitmap gets: 2, 16 or 256; 0 for direct colour
    uint64_t PixelOffset = 0;          // first pixel byte, from the start of the span
    uint64_t SourceStride = 0;         // bytes per file row (4-byte padded)
    uint64_t RowBytes = 0;             // bytes holding pixels in a file row (uncompressed)
};

// Where a device-independent bitmap sits inside the bytes handed to ReadBmpLayout.
struct TDibPlacement {
    uint64_t InfoOffset = 0;             // start of the info header
    std::optional<uint64_t> PixelOffset; // given by a file header; none: right after the colour table
    bool IconImage = false; // the header's height counts the colour rows and the mask rows (icons);
                            // only uncompressed and bit-field images, bottom-up
};

// Validates the info header, masks and colour table. Where starts every message ("Bitmap file").
TBmpLayout ReadBmpLayout(std::span<const uint8_t> Bytes, const TDibPlacement& Placement,
                         const std::string& Where);

// Gives Target the layout's size, format and palette, its pixels left for the caller to write (every
// one of them, before anyone reads the bitmap).
void ResetForBmpPixels(const TBmpLayout& Layout, TBitmap& Target);

// Replaces Target's content by the decoded pixels of a layout that ReadBmpLayout returned for Bytes.
void DecodeBmpPixels(std::span<const uint8_t> Bytes, const TBmpLayout& Layout, TBitmap& Target);

// The layout of a whole BMP file of FileSize bytes, read from its first bytes (Head must hold the file
// header, the info header, the masks and the colour table; the pixel rows may lie beyond it). Raises
// Exception as DecodeBmp does.
TBmpLayout ReadBmpFileLayout(std::span<const uint8_t> Head, uint64_t FileSize);

// Reads a whole BMP file (14-byte file header, then the bitmap). Raises Exception before Target is
// touched when the file is not acceptable.
void DecodeBmp(std::span<const uint8_t> File, TBitmap& Target);

// Writes a 24-bit file with a 54-byte header (BITMAPINFOHEADER, bottom-up, no colour table, resolution
// fields 0). A bitmap of another format is converted on a copy; Source never changes. An empty bitmap
// raises Exception.
std::vector<uint8_t> EncodeBmp(const TBitmap& Source);

// Whether EncodeBmp of Decoded, the picture DecodeBmp made of File, gives File back byte for byte: a
// 24-bit file with exactly the headers the writer writes for its size, zeroed row padding and nothing
// after the last row.
[[nodiscard]] bool EncodeBmpGivesBack(std::span<const uint8_t> File, const TBitmap& Decoded);

} // namespace vcl
