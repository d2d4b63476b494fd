// SPDX-License-Identifier: MIT
#include "vcl/PixelCodec.h"

#include <algorithm>
#include <cstring>

#include "vcl/ByteReader.h"
#include "vcl/ByteWriter.h"

namespace vcl::pixels {

namespace {

// Channel widths below 8 bits: round to the nearest level when storing, replicate the high bits into
// the low ones when reading, so a stored level reads back and stores again as the same level.
constexpr uint32_t Narrow(uint32_t Value, uint32_t MaxLevel) { return (Value * MaxLevel + 127) / 255; }
// The level is widened from 5 bits to 8. For example, level 31 gives 248 | 7 = 255, and level 16
// gives 128 | 4 = 132. Narrow(132, 31) = (4092 + 127) / 255 = 16, so the level round-trips.
constexpr uint32_t Widen5(uint32_t Level) { return (Level << 3) | (Level >> 2); }
// The level is widened from 6 bits to 8. For example, level 63 gives 252 | 3 = 255.
constexpr uint32_t Widen6(uint32_t Level) { return (Level << 2) | (Level >> 4); }

} // namespace

bool IsIndexed(TPixelFormat Format) { return Format == pf1bit || Format == pf4bit || Format == pf8bit; }

uint64_t RowBytes(int64_t Width, TPixelFormat Format) {
    // A negative width is treated as 0, giving a row of 0 bytes.
    return PaddedRowBytes(uint64_t(Width < 0 ? 0 : Width), BitsPerPixel(Format));
}

// In pf1bit the leftmost pixel is the high bit: X = 10 reads byte 1, shifted right by 5. In pf4bit
// an even X is the high nibble. The 32-bit formats read only B, G and R, so the fourth byte never
// reaches the code.
uint32_t LoadCode(const uint8_t* Row, int X, TPixelFormat Format) {
    switch (Format) {
    case pf1bit:
        return (Row[X >> 3] >> (7 - (X & 7))) & 1;
    case pf4bit:
        return (Row[X >> 1] >> ((X & 1) ? 0 : 4)) & 0xF;
    case pf8bit:
        return Row[X];
    case pf15bit:
    case pf16bit:
        return LoadLE16(Row + 2 * size_t(X));
    case pf24bit:
        return LoadLE24(Row + 3 * size_t(X));
    case pf32bit:
    case pfDevice:
        return LoadLE24(Row + 4 * size_t(X));
    case pfCustom:
        break;
    }
    return 0;
}

// The sub-byte formats rewrite only their own bits and keep the neighbouring pixels in the byte.
// Bits of Code beyond the format's width are dropped.
void StoreCode(uint8_t* Row, int X, TPixelFormat Format, uint32_t Code) {
    switch (Format) {
    case pf1bit: {
        const uint8_t Mask = uint8_t(0x80 >> (X & 7));
        Row[X >> 3] = uint8_t((Row[X >> 3] & ~Mask) | ((Code & 1) ? Mask : 0));
        return;
    }
    case pf4bit: {
        const int Shift = (X & 1) ? 0 : 4;
        Row[X >> 1] = uint8_t((Row[X >> 1] & ~(0xF << Shift)) | ((Code & 0xF) << Shift));
        return;
    }
    case pf8bit:
        Row[X] = uint8_t(Code);
        return;
    case pf15bit:
    case pf16bit:
        StoreLE16(Row + 2 * size_t(X), Code);
        return;
    case pf24bit:
        StoreLE24(Row + 3 * size_t(X), Code);
        return;
    case pf32bit:
    case pfDevice:
        StoreLE32(Row + 4 * size_t(X), Code | 0xFF000000u); // B, G, R, X with X = 0xFF
        return;
    case pfCustom:
        return;
    }
}

TColor CodeToRGB(uint32_t Code, TPixelFormat Format, const std::vector<TColor>& Palette) {
    switch (Format) {
    case pf1bit:
    case pf4bit:
    case pf8bit:
        return Code < Palette.size() ? Palette[Code] : clBlack;
    case pf15bit:
        // In pf15bit the code is x-R-G-B with 5 bits each and red in bits 10 to 14. In pf16bit
        // green gets 6 bits, and red starts at bit 11.
        return RGB(Widen5((Code >> 10) & 31), Widen5((Code >> 5) & 31), Widen5(Code & 31));
    case pf16bit:
        return RGB(Widen5((Code >> 11) & 31), Widen6((Code >> 5) & 63), Widen5(Code & 31));
    case pf24bit:
    case pf32bit:
    case pfDevice:
        return RGB(int(Code >> 16) & 0xFF, int(Code >> 8) & 0xFF, int(Code) & 0xFF);
    case pfCustom:
        break;
    }
    return clBlack;
}

namespace {

// ColorToBGR covers the byte formats, giving a code of 0x00RRGGBB to match the layout that
// LoadCode reads.
uint32_t DirectCode(TColor RGB, TPixelFormat Format) {
    const uint32_t R = GetRValue(RGB), G = GetGValue(RGB), B = GetBValue(RGB);
    switch (Format) {
    case pf15bit:
        return Narrow(R, 31) << 10 | Narrow(G, 31) << 5 | Narrow(B, 31);
    case pf16bit:
        return Narrow(R, 31) << 11 | Narrow(G, 63) << 5 | Narrow(B, 31);
    default:
        return ColorToBGR(RGB);
    }
}

size_t AddressableEntries(const std::vector<TColor>& Palette, TPixelFormat Format) {
    // The search is limited by the format's size. A pf4bit bitmap with a 256-entry palette
    // searches only the first 16 entries, so a match always fits in 4 bits.
    const size_t Capacity = size_t(1) << BitsPerPixel(Format);
    return Palette.size() < Capacity ? Palette.size() : Capacity;
}

// An empty range returns 0. The strict < keeps the first of equally distant entries, and an exact
// match ends the search early.
uint32_t SearchNearest(const std::vector<TColor>& Palette, size_t Count, TColor RGB) {
    uint32_t Best = 0;
    int64_t BestDistance = INT64_MAX;
    for (size_t I = 0; I < Count; ++I) {
        const int DR = GetRValue(Palette[I]) - GetRValue(RGB);
        const int DG = GetGValue(Palette[I]) - GetGValue(RGB);
        const int DB = GetBValue(Palette[I]) - GetBValue(RGB);
        const int64_t Distance = int64_t(DR) * DR + int64_t(DG) * DG + int64_t(DB) * DB;
        if (Distance < BestDistance) {
            BestDistance = Distance;
            Best = uint32_t(I);
            if (Distance == 0) break;
        }
    }
    return Best;
}

} // namespace

TPaletteMatcher::TPaletteMatcher(const std::vector<TColor>& Palette, TPixelFormat Format)
    : FPalette(Palette), FCount(AddressableEntries(Palette, Format)) {}

uint32_t TPaletteMatcher::Nearest(TColor RGB) {
    // The top byte is masked off, so colours that differ only there share one memo entry and one
    // answer.
    RGB &= 0xFFFFFF;
    if (auto It = FMemo.find(RGB); It != FMemo.end()) return It->second;
    // Bounded: a photograph can hold millions of colours, the memo only needs the recent ones.
    if (FMemo.size() >= 65536) FMemo.clear();
    const uint32_t Index = SearchNearest(FPalette, FCount, RGB);
    FMemo.emplace(RGB, Index);
    return Index;
}

void FillCodes(uint8_t* Row, int X0, int X1, TPixelFormat Format, uint32_t Code) {
    if (X1 <= X0) return; // also keeps an empty bitmap's null buffer out of memset
    switch (Format) {
    case pf32bit:
    case pfDevice: {
        const uint32_t Value = Code | 0xFF000000u;
        uint8_t* P = Row + 4 * size_t(X0);
        // memcpy of 4 bytes compiles to one store and keeps the byte buffer free of aliasing questions.
        for (int X = X0; X < X1; ++X, P += 4) std::memcpy(P, &Value, 4);
        return;
    }
    case pf24bit: {
        uint8_t* P = Row + 3 * size_t(X0);
        const uint8_t B = uint8_t(Code), G = uint8_t(Code >> 8), R = uint8_t(Code >> 16);
        // A grey has three equal bytes, so the whole run is one memset.
        if (B == G && G == R) {
            std::memset(P, B, 3 * size_t(X1 - X0));
            return;
        }
        for (int X = X0; X < X1; ++X, P += 3) {
            P[0] = B;
            P[1] = G;
            P[2] = R;
        }
        return;
    }
    case pf8bit:
        std::memset(Row + X0, int(Code & 0xFF), size_t(X1 - X0));
        return;
    case pf1bit:
    case pf4bit: {
        // Partial bytes at both ends pixel by pixel, whole bytes in between at once.
        const int PerByte = 8 / BitsPerPixel(Format);
        int X = X0;
        // For example, pf1bit with X0 = 3 and X1 = 20 (8 pixels per byte): pixels 3 to 7 go one by
        // one, leaving X = 8. WholeEnd is then 8 + 12 / 8 * 8 = 16, so one byte is set at once,
        // and pixels 16 to 19 go one by one.
        for (; X < X1 && X % PerByte != 0; ++X) StoreCode(Row, X, Format, Code);
        const int WholeEnd = X + (X1 - X) / PerByte * PerByte;
        // A pf4bit byte repeats the nibble in both halves; for example, code 5 gives 0x55.
        const uint8_t Pattern = Format == pf1bit ? ((Code & 1) ? 0xFF : 0x00) : uint8_t((Code & 0xF) * 0x11);
        if (WholeEnd > X) std::memset(Row + X / PerByte, Pattern, size_t((WholeEnd - X) / PerByte));
        for (X = std::max(X, WholeEnd); X < X1; ++X) StoreCode(Row, X, Format, Code);
        return;
    }
    default:
        for (int X = X0; X < X1; ++X) StoreCode(Row, X, Format, Code);
        return;
    }
}

uint32_t RGBToCode(TColor RGB, TPixelFormat Format, const std::vector<TColor>& Palette) {
    // Unlike TPaletteMatcher, each call for an indexed format searches the palette again with no
    // memo.
    RGB &= 0xFFFFFF;
    if (IsIndexed(Format)) return SearchNearest(Palette, AddressableEntries(Palette, Format), RGB);
    return DirectCode(RGB, Format);
}

std::vector<TColor> FixedPalette(TPixelFormat Format) {
    // The 8-bit palette is 16 standard colours, 216 cube colours and 24 greys, which makes 256
    // entries.
    static const std::vector<TColor> Standard = {clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                                 clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                                 clBlue,  clFuchsia, clAqua,   clWhite};
    switch (Format) {
    case pf1bit:
        return {clBlack, clWhite};
    case pf4bit:
        return Standard;
    case pf8bit: {
        std::vector<TColor> Result = Standard;
        for (int R = 0; R < 6; ++R)
            for (int G = 0; G < 6; ++G)
                for (int B = 0; B < 6; ++B) Result.push_back(RGB(R * 51, G * 51, B * 51));
        // Greys between the cube's levels, so grey gradients keep their steps.
        for (int I = 1; I <= 24; ++I) Result.push_back(RGB(I * 10 + 3, I * 10 + 3, I * 10 + 3));
        return Result;
    }
    default:
        // Formats that are not indexed have no palette.
        return {};
    }
}

} // namespace vcl::pixels
