// SPDX-License-Identifier: MIT
// TBitmap: storage, resizing, pixel formats and pixel access. Reading and writing BMP files lives in
// BitmapFiles.cpp.
#include "vcl/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "vcl/Canvas.h"
#include "vcl/PixelCodec.h"
#include "vcl/PixelCopy.h"
#include "vcl/SysUtils.h"

namespace vcl {

using pixels::CodeToRGB;
using pixels::FillCodes;
using pixels::IsIndexed;
using pixels::LoadCode;
using pixels::RGBToCode;
using pixels::RowBytes;
using pixels::StoreCode;

// pf15bit and pf16bit both take 16 bits, pfDevice takes 32 like pf32bit, and pfCustom gives 0,
// which CheckFormat treats as invalid.
int BitsPerPixel(TPixelFormat Format) {
    switch (Format) {
    case pf1bit:
        return 1;
    case pf4bit:
        return 4;
    case pf8bit:
        return 8;
    case pf15bit:
    case pf16bit:
        return 16;
    case pf24bit:
        return 24;
    case pf32bit:
    case pfDevice:
        return 32;
    case pfCustom:
        break;
    }
    return 0;
}

namespace {

void CheckFormat(TPixelFormat Format) {
    if (BitsPerPixel(Format) == 0) throw Exception("Invalid pixel format");
}

// Raises before anything is allocated, so a refused size leaves the bitmap as it was.
void CheckSize(int Width, int Height, TPixelFormat Format) {
    // The product is taken in 64 bits, so a size such as 65536 x 65536 cannot overflow int before
    // it is compared.
    if (int64_t(Width) * Height > MaxBitmapPixels)
        throw Exception("Bitmap size " + std::to_string(Width) + " x " + std::to_string(Height) +
                        " exceeds the limit of " + std::to_string(MaxBitmapPixels) + " pixels");
    // Follows from the pixel limit; kept as the guard of the allocation itself.
    if (RowBytes(Width, Format) * uint64_t(Height) > MaxBitmapBytes) throw Exception("Bitmap too large");
}

void CheckPalette(const std::vector<TColor>& Palette) {
    if (Palette.size() > 256) throw Exception("A palette holds at most 256 colours");
}

std::vector<TColor> RGBPalette(std::vector<TColor> Palette) {
    // Each entry becomes a plain RGB value, with the byte above the low 24 bits masked off.
    for (TColor& C : Palette) C = ColorToRGB(C) & 0xFFFFFF;
    return Palette;
}

// The colours of a bitmap when they fit into Capacity entries (first appearance order); else empty.
std::vector<TColor> DistinctColours(const TBitmap& Bitmap, size_t Capacity) {
    std::vector<TColor> Found;
    // The map serves only as a set of the colours seen so far.
    std::unordered_map<TColor, bool> Seen;
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X) {
            const TColor C = Bitmap.PixelRGB(X, Y);
            if (!Seen.emplace(C, true).second) continue;
            // One more distinct colour than fits makes the result empty. For pf1bit, for example,
            // the capacity is 2, so a third colour returns {}.
            if (Found.size() == Capacity) return {};
            Found.push_back(C);
        }
    return Found;
}

bool Inside(const TBitmap& Bitmap, int X, int Y) {
    return X >= 0 && Y >= 0 && X < Bitmap.Width() && Y < Bitmap.Height();
}

// Copies the first Count pixels of a row; whole bytes where the format allows.
void CopyPixels(const uint8_t* From, uint8_t* To, int Count, TPixelFormat Format) {
    if (Count <= 0) return; // a zero-width bitmap has no buffer to copy from
    // Byte-aligned formats are copied whole; the 1-bit and 4-bit formats go pixel by pixel. For
    // example, 3 pixels in pf24bit are 9 bytes.
    if (BitsPerPixel(Format) % 8 == 0) {
        std::memcpy(To, From, size_t(Count) * size_t(BitsPerPixel(Format) / 8));
        return;
    }
    for (int X = 0; X < Count; ++X) StoreCode(To, X, Format, LoadCode(From, X, Format));
}

} // namespace

namespace {
// -1 means no poison byte is set.
int Poison = -1;
} // namespace

// A negative Byte turns poisoning off; any other value keeps only its low byte, so 0x1AB becomes
// 0xAB.
void SetPixelMemoryPoison(int Byte) { Poison = Byte < 0 ? -1 : Byte & 0xFF; }
int PixelMemoryPoison() { return Poison; }

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int Value) { SetSize(Value, FHeight); }
void TBitmap::SetHeight(int Value) { SetSize(FWidth, Value); }

void TBitmap::SetSize(int NewWidth, int NewHeight) {
    // Negative sizes are clamped to 0 before any comparison or check.
    NewWidth = std::max(NewWidth, 0);
    NewHeight = std::max(NewHeight, 0);
    if (NewWidth == FWidth && NewHeight == FHeight) return;
    CheckSize(NewWidth, NewHeight, FPixelFormat);

    const int NewStride = int(RowBytes(NewWidth, FPixelFormat));
    TPixelMemory NewData(size_t(NewStride) * size_t(NewHeight), 0);
    const uint32_t White = RGBToCode(clWhite, FPixelFormat, FPalette);
    const int KeepWidth = std::min(FWidth, NewWidth);
    // The overlap of the old and new sizes is kept and everything else turns white. For example,
    // from 4 x 3 to 6 x 2, rows 0 and 1 keep 4 pixels with columns 4 and 5 white, and row 2 is
    // dropped.
    const int KeepHeight = std::min(FHeight, NewHeight);
    for (int Y = 0; Y < NewHeight; ++Y) {
        uint8_t* Row = NewData.data() + size_t(Y) * size_t(NewStride);
        // Rows below the old height have nothing to keep, so they are filled white from column 0.
        const int FirstNew = Y < KeepHeight ? KeepWidth : 0;
        if (Y < KeepHeight) CopyPixels(Bits() + size_t(Y) * size_t(FStride), Row, KeepWidth, FPixelFormat);
        FillCodes(Row, FirstNew, NewWidth, FPixelFormat, White);
    }
    FWidth = NewWidth;
    FHeight = NewHeight;
    FStride = NewStride;
    FData = std::move(NewData);
    // Resizing moves the pixels into a buffer of the bitmap's own, which ends any loan.
    FLent = nullptr;
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
    CheckFormat(Value);
    if (Value == FPixelFormat) return;
    CheckSize(FWidth, FHeight, Value);
    if (BitsPerPixel(Value) == 32 && BitsPerPixel(FPixelFormat) == 32) {
        FPixelFormat = Value; // pf32bit and pfDevice share one layout
        return;
    }

    std::vector<TColor> NewPalette;
    if (IsIndexed(Value)) {
        // The capacity is 2, 16 or 256 entries for pf1bit, pf4bit and pf8bit.
        const size_t Capacity = size_t(1) << BitsPerPixel(Value);
        // Keep the colours exactly when they fit; otherwise map to the nearest of a fixed palette.
        if (IsIndexed(FPixelFormat) && FPalette.size() <= Capacity)
            NewPalette = FPalette;
        else
            NewPalette = DistinctColours(*this, Capacity);
        if (NewPalette.empty()) NewPalette = pixels::FixedPalette(Value);
    }

    const int NewStride = int(RowBytes(FWidth, Value));
    TPixelMemory NewData(size_t(NewStride) * size_t(FHeight), 0);
    pixels::TPaletteMatcher Matcher(NewPalette, Value);
    for (int Y = 0; Y < FHeight; ++Y) {
        const uint8_t* OldRow = Bits() + size_t(Y) * size_t(FStride);
        uint8_t* Row = NewData.data() + size_t(Y) * size_t(NewStride);
        for (int X = 0; X < FWidth; ++X) {
            const TColor C = CodeToRGB(LoadCode(OldRow, X, FPixelFormat), FPixelFormat, FPalette);
            // An indexed target takes the nearest palette entry; a direct format encodes the
            // colour itself.
            StoreCode(Row, X, Value, IsIndexed(Value) ? Matcher.Nearest(C) : RGBToCode(C, Value, NewPalette));
        }
    }
    FPixelFormat = Value;
    FStride = NewStride;
    FData = std::move(NewData);
    FLent = nullptr;
    // When the target is not indexed, FPalette is left as it was.
    if (IsIndexed(Value)) FPalette = std::move(NewPalette);
}

void TBitmap::LendPixels(uint8_t* Pixels, int NewWidth, int NewHeight, int Stride) {
    // The stride must be a multiple of 4 and hold 4 bytes per pixel; width 10, for example, needs
    // a stride of at least 40.
    if (!Pixels || NewWidth < 0 || NewHeight < 0 || Stride % 4 != 0 || Stride < int64_t(NewWidth) * 4)
        throw Exception("Invalid pixels to lend");
    CheckSize(NewWidth, NewHeight, pf32bit);
    // Swapping with an empty buffer releases the old storage instead of only emptying it.
    TPixelMemory().swap(FData); // freed, not just cleared
    FPalette.clear();
    FPixelFormat = pf32bit;
    FWidth = NewWidth;
    FHeight = NewHeight;
    FStride = Stride;
    FLent = Pixels;
}

void TBitmap::EndLoan() {
    if (!FLent) return;
    FLent = nullptr;
    // After a loan ends the bitmap is 0 x 0, and its format stays pf32bit.
    FWidth = FHeight = FStride = 0;
}

uint8_t* TBitmap::ScanLine(int Row) {
    // The non-const overload goes through the const one, so both share the row range check.
    return const_cast<uint8_t*>(static_cast<const TBitmap*>(this)->ScanLine(Row));
}

const uint8_t* TBitmap::ScanLine(int Row) const {
    if (Row < 0 || Row >= FHeight) throw Exception("Scan line index out of range");
    return Bits() + size_t(Row) * size_t(FStride);
}

void TBitmap::SetPalette(std::vector<TColor> Value) {
    CheckPalette(Value);
    FPalette = RGBPalette(std::move(Value));
}

TCanvas& TBitmap::Canvas() {
    if (!FCanvas) {
        FCanvas = std::make_unique<TCanvas>();
        FCanvas->SetHandle(this);
    }
    return *FCanvas;
}

void TBitmap::Assign(const TBitmap* Source) {
    if (Source == this) return;
    if (!Source) {
        // A null source empties the bitmap to 0 x 0, keeping its format and, for indexed formats,
        // its palette.
        Reset(0, 0, FPixelFormat, IsIndexed(FPixelFormat) ? FPalette : std::vector<TColor>{});
        return;
    }
    if (Source->Lent()) { // a copy of its own, rows packed
        Reshape(Source->FWidth, Source->FHeight, Source->FPixelFormat, Source->FPalette, false);
        // Reshape gives packed rows, so each row is copied on its own: the lent stride may be
        // wider than FStride.
        for (int Y = 0; Y < FHeight; ++Y) std::memcpy(ScanLine(Y), Source->ScanLine(Y), size_t(FStride));
        return;
    }
    FWidth = Source->FWidth;
    FHeight = Source->FHeight;
    FStride = Source->FStride;
    FPixelFormat = Source->FPixelFormat;
    FData = Source->FData;
    FLent = nullptr;
    FPalette = Source->FPalette;
    FLoadedFile = Source->FLoadedFile;
}

void TBitmap::Assign(const TPersistent* Source) {
    if (!Source) return Assign(static_cast<const TBitmap*>(nullptr));
    if (const auto* Bitmap = dynamic_cast<const TBitmap*>(Source)) return Assign(Bitmap);
    TPersistent::Assign(Source);
}

TColor TBitmap::PixelRGB(int X, int Y) const {
    // -1 marks a point outside the bitmap.
    if (!Inside(*this, X, Y)) return -1;
    const uint8_t* Row = Bits() + size_t(Y) * size_t(FStride);
    return CodeToRGB(LoadCode(Row, X, FPixelFormat), FPixelFormat, FPalette);
}

void TBitmap::SetPixelRGB(int X, int Y, TColor RGB) {
    // Writes outside the bitmap are ignored.
    if (!Inside(*this, X, Y)) return;
    uint8_t* Row = Bits() + size_t(Y) * size_t(FStride);
    StoreCode(Row, X, FPixelFormat, RGBToCode(RGB, FPixelFormat, FPalette));
}

void TBitmap::Draw(TCanvas& Canvas, int X, int Y) const {
    CopyBlock(*Canvas.RequiredHandle(), X, Y, FWidth, FHeight, *this, 0, 0);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto Copy = std::make_unique<TBitmap>();
    Copy->Assign(this);
    return Copy;
}

void TBitmap::Reset(int NewWidth, int NewHeight, TPixelFormat Format, std::vector<TColor> NewPalette) {
    // Reset fills every pixel white; ResetForWriting leaves the pixel bytes for its caller to
    // write.
    Reshape(NewWidth, NewHeight, Format, std::move(NewPalette), true);
}

void TBitmap::ResetForWriting(int NewWidth, int NewHeight, TPixelFormat Format,
                              std::vector<TColor> NewPalette) {
    Reshape(NewWidth, NewHeight, Format, std::move(NewPalette), false);
}

void TBitmap::Reshape(int NewWidth, int NewHeight, TPixelFormat Format, std::vector<TColor> NewPalette,
                      bool Fill) {
    NewWidth = std::max(NewWidth, 0);
    NewHeight = std::max(NewHeight, 0);
    CheckFormat(Format);
    CheckSize(NewWidth, NewHeight, Format);
    CheckPalette(NewPalette);
    NewPalette = RGBPalette(std::move(NewPalette));
    // An indexed format given no palette gets the fixed palette for that format.
    if (IsIndexed(Format) && NewPalette.empty()) NewPalette = pixels::FixedPalette(Format);

    FStride = int(RowBytes(NewWidth, Format));
    FLent = nullptr;
    // Not cleared: every pixel is written below, or by the caller of ResetForWriting.
    FData.clear();
    FData.resize(size_t(FStride) * size_t(NewHeight));
    FWidth = NewWidth;
    FHeight = NewHeight;
    FPixelFormat = Format;
    FPalette = std::move(NewPalette);
    // The bytes after the last whole pixel byte: the padding, and a last byte only partly used.
    const size_t WholeBytes = size_t(NewWidth) * size_t(BitsPerPixel(Format)) / 8;
    const uint32_t White = RGBToCode(clWhite, Format, FPalette);
    const size_t PaddingBytes = size_t(FStride) - WholeBytes;
    // When rows have no padding and no fill is wanted, every byte is left to the caller.
    if (PaddingBytes == 0 && !Fill) return; // rows without padding: nothing to clear
    for (int Y = 0; Y < FHeight; ++Y) {
        uint8_t* Row = FData.data() + size_t(Y) * size_t(FStride);
        // Cleared, so that equal pictures are equal bytes.
        if (PaddingBytes > 0) std::memset(Row + WholeBytes, 0, PaddingBytes);
        // The fill comes after the memset, so the partly used byte ends up holding its pixel
        // again.
        if (Fill) FillCodes(Row, 0, FWidth, Format, White);
    }
}

} // namespace vcl
