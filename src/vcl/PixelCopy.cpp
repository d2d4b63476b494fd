// SPDX-License-Identifier: MIT
#include "vcl/PixelCopy.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "vcl/Bitmap.h"
#include "vcl/ByteReader.h"
#include "vcl/PixelCodec.h"

namespace vcl {

namespace {

using pixels::LoadCode;
using pixels::StoreCode;

bool IsDirectBGR(TPixelFormat Format) { return Format == pf24bit || Format == pf32bit || Format == pfDevice; }

// Turns the stored codes of one surface into those of another. Where both store the same code for a
// colour (equal formats with equal palettes, or any two of the 24/32-bit formats) the code passes
// through untouched, so a copy never alters a pixel it need not convert.
class TCodeConverter {
  public:
    TCodeConverter(const TBitmap& Source, const TBitmap& Dest)
        : FSource(Source), FDest(Dest), FMatcher(Dest.Palette(), Dest.PixelFormat()) {
        const TPixelFormat S = Source.PixelFormat(), D = Dest.PixelFormat();
        FIdentity = (IsDirectBGR(S) && IsDirectBGR(D)) ||
                    (S == D && (!pixels::IsIndexed(S) || Source.Palette() == Dest.Palette()));
        FRawBytes = FIdentity && BitsPerPixel(S) == BitsPerPixel(D) && BitsPerPixel(S) % 8 == 0;
    }

    // Whole bytes can be copied as they are.
    [[nodiscard]] bool RawBytes() const { return FRawBytes; }

    uint32_t Convert(uint32_t Code) {
        if (FIdentity) return Code;
        const TColor C = pixels::CodeToRGB(Code, FSource.PixelFormat(), FSource.Palette());
        if (pixels::IsIndexed(FDest.PixelFormat())) return FMatcher.Nearest(C);
        return pixels::RGBToCode(C, FDest.PixelFormat(), FDest.Palette());
    }

  private:
    const TBitmap& FSource;
    const TBitmap& FDest;
    pixels::TPaletteMatcher FMatcher;
    bool FIdentity = false;
    bool FRawBytes = false;
};

// Copies Count pixels from pixel SrcX of SrcRow to pixel DstX of DstRow (different surfaces).
void CopyRowPixels(uint8_t* DstRow, int64_t DstX, const uint8_t* SrcRow, int64_t SrcX, int64_t Count,
                   TPixelFormat DstFormat, TPixelFormat SrcFormat, TCodeConverter& Converter) {
    if (Converter.RawBytes()) {
        const size_t Bytes = size_t(BitsPerPixel(SrcFormat) / 8);
        std::memmove(DstRow + DstX * Bytes, SrcRow + SrcX * Bytes, size_t(Count) * Bytes);
        return;
    }
    if (SrcFormat == pf24bit && (DstFormat == pf32bit || DstFormat == pfDevice)) {
        const uint8_t* S = SrcRow + 3 * SrcX;
        uint8_t* D = DstRow + 4 * DstX;
        // One 4-byte load and one store per pixel: the image path of contour plots runs through here
        // every frame. The load reaches one byte past the pixel, so the last pixel of the run, whose
        // next byte may lie past the row, is read byte by byte.
        int64_t I = 0;
        for (; I + 1 < Count; ++I, S += 3, D += 4) {
            uint32_t Pixel;
            std::memcpy(&Pixel, S, 4);
            Pixel = (Pixel & 0x00FFFFFFu) | 0xFF000000u; // little-endian: bytes B, G, R, then X
            std::memcpy(D, &Pixel, 4);
        }
        if (I < Count) {
            const uint32_t Pixel = 0xFF000000u | LoadLE24(S);
            std::memcpy(D, &Pixel, 4);
        }
        return;
    }
    if ((SrcFormat == pf32bit || SrcFormat == pfDevice) && DstFormat == pf24bit) {
        const uint8_t* S = SrcRow + 4 * SrcX;
        uint8_t* D = DstRow + 3 * DstX;
        for (int64_t I = 0; I < Count; ++I, S += 4, D += 3) std::memcpy(D, S, 3);
        return;
    }
    for (int64_t I = 0; I < Count; ++I)
        StoreCode(DstRow, int(DstX + I), DstFormat,
                  Converter.Convert(LoadCode(SrcRow, int(SrcX + I), SrcFormat)));
}

// Within one surface the codes need no conversion; only the order matters when source and
// destination overlap, so that no pixel is overwritten before it has been read.
void CopyRowPixelsSameSurface(uint8_t* DstRow, int64_t DstX, const uint8_t* SrcRow, int64_t SrcX,
                              int64_t Count, TPixelFormat Format) {
    if (BitsPerPixel(Format) % 8 == 0) {
        const size_t Bytes = size_t(BitsPerPixel(Format) / 8);
        std::memmove(DstRow + DstX * Bytes, SrcRow + SrcX * Bytes, size_t(Count) * Bytes);
        return;
    }
    if (DstX > SrcX) {
        for (int64_t I = Count - 1; I >= 0; --I)
            StoreCode(DstRow, int(DstX + I), Format, LoadCode(SrcRow, int(SrcX + I), Format));
    } else {
        for (int64_t I = 0; I < Count; ++I)
            StoreCode(DstRow, int(DstX + I), Format, LoadCode(SrcRow, int(SrcX + I), Format));
    }
}

// The part [First, End) of 0 .. Size-1 that keeps Start + i on a surface of DestLength and
// SourceStart + i on one of SourceLength.
struct TRange {
    int64_t First = 0;
    int64_t End = 0;
};
TRange ClipRange(int64_t Size, int64_t Start, int64_t DestLength, int64_t SourceStart, int64_t SourceLength) {
    return {std::max<int64_t>({0, -Start, -SourceStart}),
            std::min<int64_t>({Size, DestLength - Start, SourceLength - SourceStart})};
}

// Source coordinate of box-relative destination coordinate I: ((2I+1) * SourceSize) div (2 * DestSize).
int64_t StretchMap(int64_t I, int64_t DestSize, int64_t SourceSize) {
    using UInt128 = unsigned __int128;
    return int64_t((UInt128(2 * I + 1) * UInt128(SourceSize)) / UInt128(2 * DestSize));
}

} // namespace

void CopyBlock(TBitmap& Dest, int64_t X, int64_t Y, int64_t W, int64_t H, const TBitmap& Source, int64_t XSrc,
               int64_t YSrc) {
    const TRange Cols = ClipRange(W, X, Dest.Width(), XSrc, Source.Width());
    const TRange Rows = ClipRange(H, Y, Dest.Height(), YSrc, Source.Height());
    if (Cols.End <= Cols.First || Rows.End <= Rows.First) return;
    const int64_t Count = Cols.End - Cols.First;

    if (&Dest == &Source) {
        // Walk rows away from the overlap: bottom-up when moving down.
        const bool BottomUp = Y > YSrc;
        for (int64_t N = 0; N < Rows.End - Rows.First; ++N) {
            const int64_t R = BottomUp ? Rows.End - 1 - N : Rows.First + N;
            CopyRowPixelsSameSurface(Dest.ScanLine(int(Y + R)), X + Cols.First,
                                     Source.ScanLine(int(YSrc + R)), XSrc + Cols.First, Count,
                                     Dest.PixelFormat());
        }
        return;
    }
    TCodeConverter Converter(Source, Dest);
    for (int64_t R = Rows.First; R < Rows.End; ++R)
        CopyRowPixels(Dest.ScanLine(int(Y + R)), X + Cols.First, Source.ScanLine(int(YSrc + R)),
                      XSrc + Cols.First, Count, Dest.PixelFormat(), Source.PixelFormat(), Converter);
}

void StretchBlock(TBitmap& Dest, const TBlockBox& DestBox, const TBitmap& Source,
                  const TBlockBox& SourceBox) {
    if (DestBox.Width <= 0 || DestBox.Height <= 0 || SourceBox.Width <= 0 || SourceBox.Height <= 0) return;
    if (&Dest == &Source) {
        // Reading and writing one surface in stretched order would read pixels already written.
        TBitmap Copy;
        Copy.Assign(&Source);
        StretchBlock(Dest, DestBox, Copy, SourceBox);
        return;
    }
    const int64_t FirstCol = std::max<int64_t>(0, -DestBox.Left);
    const int64_t EndCol = std::min<int64_t>(DestBox.Width, Dest.Width() - DestBox.Left);
    const int64_t FirstRow = std::max<int64_t>(0, -DestBox.Top);
    const int64_t EndRow = std::min<int64_t>(DestBox.Height, Dest.Height() - DestBox.Top);
    if (EndCol <= FirstCol || EndRow <= FirstRow) return;

    // Source column per visible destination column (-1: off the source surface). At most one
    // surface width of entries, whatever the boxes' sizes.
    std::vector<int> SourceCol(size_t(EndCol - FirstCol));
    for (int64_t I = FirstCol; I < EndCol; ++I) {
        const int64_t SX = SourceBox.Left + StretchMap(I, DestBox.Width, SourceBox.Width);
        SourceCol[size_t(I - FirstCol)] = SX >= 0 && SX < Source.Width() ? int(SX) : -1;
    }
    TCodeConverter Converter(Source, Dest);
    const bool Both32 = BitsPerPixel(Source.PixelFormat()) == 32 && BitsPerPixel(Dest.PixelFormat()) == 32;
    for (int64_t R = FirstRow; R < EndRow; ++R) {
        const int64_t SY = SourceBox.Top + StretchMap(R, DestBox.Height, SourceBox.Height);
        if (SY < 0 || SY >= Source.Height()) continue;
        const uint8_t* SrcRow = Source.ScanLine(int(SY));
        uint8_t* DstRow = Dest.ScanLine(int(DestBox.Top + R));
        for (int64_t I = FirstCol; I < EndCol; ++I) {
            const int SX = SourceCol[size_t(I - FirstCol)];
            if (SX < 0) continue;
            const int DX = int(DestBox.Left + I);
            if (Both32)
                std::memcpy(DstRow + 4 * size_t(DX), SrcRow + 4 * size_t(SX), 4);
            else
                StoreCode(DstRow, DX, Dest.PixelFormat(),
                          Converter.Convert(LoadCode(SrcRow, SX, Source.PixelFormat())));
        }
    }
}

} // namespace vcl
