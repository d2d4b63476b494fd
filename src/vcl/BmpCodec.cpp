// SPDX-License-Identifier: MIT
// BMP reading and writing. Sections:
//   1. the raw info header as the file states it
//   2. validation into a TBmpLayout (every rejection lives here)
//   3. decoding rows: uncompressed, bit fields, RLE
//   4. the whole file, and writing
#include "vcl/BmpCodec.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "vcl/ByteReader.h"
#include "vcl/ByteWriter.h"
#include "vcl/PixelCodec.h"
#include "vcl/SysUtils.h"

namespace vcl {

namespace {

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr uint32_t BI_JPEG = 4;
constexpr uint32_t BI_PNG = 5;
constexpr uint32_t BI_ALPHABITFIELDS = 6;

constexpr uint64_t FileHeaderSize = 14;

std::string Hex(uint32_t Value) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "0x%X", Value);
    return Text;
}

std::string Num(int64_t Value) { return std::to_string(Value); }

// ---------------------------------------------------------------------------------------------------
// 1. The raw info header

struct TRawInfo {
    uint32_t HeaderSize = 0;
    int64_t Width = 0;
    int64_t Height = 0;
    uint32_t Planes = 0;
    uint32_t BitCount = 0;
    uint32_t Compression = BI_RGB;
    uint32_t ColoursUsed = 0;
    uint32_t Masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha when the header holds them
    bool MasksInHeader = false;
};

bool IsOs2v2(uint32_t HeaderSize) { return HeaderSize == 16 || HeaderSize == 64; }

bool KnownHeaderSize(uint32_t Size) {
    for (uint32_t Known : {12u, 16u, 40u, 52u, 56u, 64u, 108u, 124u})
        if (Size == Known) return true;
    return false;
}

TRawInfo ReadRawInfo(std::span<const uint8_t> Bytes, uint64_t InfoOffset, const std::string& Where) {
    TByteReader R(Bytes, Where, InfoOffset);
    if (!R.CanRead(4) || InfoOffset > Bytes.size())
        throw Exception(Where + ": the data ends before the info header (" + Num(int64_t(Bytes.size())) +
                        " bytes)");
    TRawInfo Info;
    Info.HeaderSize = R.U32();
    if (!KnownHeaderSize(Info.HeaderSize))
        throw Exception(Where + ": unsupported info header size " + Num(Info.HeaderSize));
    if (!R.CanRead(Info.HeaderSize - 4))
        throw Exception(Where + ": the " + Num(Info.HeaderSize) + "-byte info header is cut off (" +
                        Num(int64_t(Bytes.size())) + " bytes of data)");
    if (Info.HeaderSize == 12) {
        // OS/2 1.x: unsigned 16-bit sizes, always bottom-up.
        Info.Width = R.U16();
        Info.Height = R.U16();
        Info.Planes = R.U16();
        Info.BitCount = R.U16();
        return Info;
    }
    Info.Width = R.I32();
    Info.Height = R.I32();
    Info.Planes = R.U16();
    Info.BitCount = R.U16();
    if (Info.HeaderSize == 16) return Info; // OS/2 2.x may stop here; the rest counts as zero
    Info.Compression = R.U32();
    R.Skip(12); // image size (not trusted: the rows are measured), resolution
    Info.ColoursUsed = R.U32();
    R.Skip(4); // important colours
    if (Info.HeaderSize >= 52 && !IsOs2v2(Info.HeaderSize)) {
        Info.MasksInHeader = true;
        for (int I = 0; I < 3; ++I) Info.Masks[I] = R.U32();
        if (Info.HeaderSize >= 56) Info.Masks[3] = R.U32();
    }
    return Info;
}

// ---------------------------------------------------------------------------------------------------
// 2. Validation

TBmpChannel CheckedChannel(uint32_t Mask, const char* Name, int BitCount, const std::string& Where) {
    if (Mask == 0) throw Exception(Where + ": the " + Name + " bit mask is zero");
    if (BitCount == 16 && Mask > 0xFFFF)
        throw Exception(Where + ": the " + Name + " bit mask " + Hex(Mask) +
                        " lies outside the 16-bit pixel");
    TBmpChannel C;
    C.Mask = Mask;
    C.Shift = std::countr_zero(Mask);
    C.Bits = std::popcount(Mask);
    const uint64_t Shifted = Mask >> C.Shift;
    if ((Shifted & (Shifted + 1)) != 0)
        throw Exception(Where + ": the " + Name + " bit mask " + Hex(Mask) + " is not contiguous");
    return C;
}

bool SameMasks(const TBmpLayout& L, uint32_t R, uint32_t G, uint32_t B) {
    return L.Red.Mask == R && L.Green.Mask == G && L.Blue.Mask == B;
}

// Picks the rows decoder and the bitmap format for direct-colour pixels from their masks.
void ChooseDirectColour(TBmpLayout& L, const uint32_t Masks[3], const std::string& Where) {
    L.Red = CheckedChannel(Masks[0], "red", L.BitCount, Where);
    L.Green = CheckedChannel(Masks[1], "green", L.BitCount, Where);
    L.Blue = CheckedChannel(Masks[2], "blue", L.BitCount, Where);
    if ((Masks[0] & Masks[1]) | (Masks[0] & Masks[2]) | (Masks[1] & Masks[2]))
        throw Exception(Where + ": the bit masks " + Hex(Masks[0]) + ", " + Hex(Masks[1]) + ", " +
                        Hex(Masks[2]) + " overlap");
    L.Format = pf32bit;
    if (L.BitCount == 32) {
        L.Rows = SameMasks(L, 0xFF0000, 0xFF00, 0xFF) ? TBmpRows::Rgb32 : TBmpRows::Masks32;
    } else if (SameMasks(L, 0x7C00, 0x03E0, 0x001F)) {
        L.Rows = TBmpRows::Copy;
        L.Format = pf15bit;
    } else if (SameMasks(L, 0xF800, 0x07E0, 0x001F)) {
        L.Rows = TBmpRows::Copy;
        L.Format = pf16bit;
    } else {
        L.Rows = TBmpRows::Masks16;
    }
}

// Checks compression against bit count and header, sets Rows and Format, and returns the number of
// mask bytes that follow the info header (bit fields after a 40-byte header).
uint64_t CheckCompression(TBmpLayout& L, const TRawInfo& Info, bool IconImage, std::span<const uint8_t> Bytes,
                          uint64_t MasksOffset, const std::string& Where) {
    const uint32_t C = Info.Compression;
    const std::string Bits = Num(L.BitCount);
    if (IsOs2v2(Info.HeaderSize) && C == 3)
        throw Exception(Where + ": OS/2 Huffman 1D compression is not supported");
    if (IsOs2v2(Info.HeaderSize) && C == 4)
        throw Exception(Where + ": OS/2 RLE24 compression is not supported");
    if (C == BI_JPEG) throw Exception(Where + ": JPEG-compressed bitmaps are not supported");
    if (C == BI_PNG) throw Exception(Where + ": PNG-compressed bitmaps are not supported");
    if (C > BI_ALPHABITFIELDS) throw Exception(Where + ": unknown compression " + Num(C));
    if ((C == BI_RLE8 || C == BI_RLE4) && IconImage)
        throw Exception(Where + ": run-length compression is not allowed in an icon image");
    if ((C == BI_RLE8 || C == BI_RLE4) && L.TopDown)
        throw Exception(Where + ": a run-length compressed bitmap cannot be top-down (negative height)");
    if (C == BI_RLE8 && L.BitCount != 8)
        throw Exception(Where + ": RLE8 compression needs 8 bits per pixel, not " + Bits);
    if (C == BI_RLE4 && L.BitCount != 4)
        throw Exception(Where + ": RLE4 compression needs 4 bits per pixel, not " + Bits);
    const bool BitFields = C == BI_BITFIELDS || C == BI_ALPHABITFIELDS;
    if (BitFields && L.BitCount != 16 && L.BitCount != 32)
        throw Exception(Where + ": bit-field compression needs 16 or 32 bits per pixel, not " + Bits);

    L.Format = L.BitCount == 1 ? pf1bit : L.BitCount == 4 ? pf4bit : L.BitCount == 8 ? pf8bit : pf24bit;
    L.Rows = C == BI_RLE8 ? TBmpRows::Rle8 : C == BI_RLE4 ? TBmpRows::Rle4 : TBmpRows::Copy;
    if (L.BitCount < 16 || L.BitCount == 24) return 0;

    uint64_t MaskBytes = 0;
    uint32_t Masks[3];
    if (!BitFields) {
        const uint32_t Default16[3] = {0x7C00, 0x03E0, 0x001F}, Default32[3] = {0xFF0000, 0xFF00, 0xFF};
        std::memcpy(Masks, L.BitCount == 16 ? Default16 : Default32, sizeof Masks);
    } else if (Info.MasksInHeader) {
        std::memcpy(Masks, Info.Masks, sizeof Masks);
    } else {
        MaskBytes = C == BI_ALPHABITFIELDS ? 16 : 12;
        TByteReader R(Bytes, Where, MasksOffset);
        if (MasksOffset > Bytes.size() || !R.CanRead(MaskBytes))
            throw Exception(Where + ": the bit masks after the info header are cut off");
        for (uint32_t& M : Masks) M = R.U32();
    }
    ChooseDirectColour(L, Masks, Where);
    return MaskBytes;
}

void CheckSize(TBmpLayout& L, const TRawInfo& Info, bool IconImage, const std::string& Where) {
    if (Info.Width <= 0) throw Exception(Where + ": invalid width " + Num(Info.Width));
    int64_t Height = Info.Height;
    if (IconImage) {
        // The height counts the colour rows and the mask rows, and icon images are always bottom-up.
        if (Height <= 1)
            throw Exception(Where + ": invalid icon image height " + Num(Height) + " (must be 2 or more)");
        Height /= 2;
    }
    if (Height == 0 || Height == INT32_MIN) throw Exception(Where + ": invalid height " + Num(Height));
    L.TopDown = Height < 0;
    Height = Height < 0 ? -Height : Height;
    // The one size limit, checked here from the header before anything is allocated or read; it also
    // bounds the work of run-length data, which can declare any picture in a few bytes.
    if (int64_t(Info.Width) * Height > MaxBitmapPixels)
        throw Exception(Where + ": " + Num(Info.Width) + " x " + Num(Height) +
                        " pixels exceed the limit of " + Num(MaxBitmapPixels) + " pixels");
    L.Width = int(Info.Width);
    L.Height = int(Height);
}

void CheckDecodedBytes(const TBmpLayout& L, const std::string& Where) {
    const uint64_t Bytes =
        pixels::PaddedRowBytes(uint64_t(L.Width), BitsPerPixel(L.Format)) * uint64_t(L.Height);
    if (Bytes > MaxBitmapBytes)
        throw Exception(Where + ": " + Num(L.Width) + " x " + Num(L.Height) + " pixels need " +
                        Num(int64_t(Bytes)) + " bytes of memory, more than the limit of " +
                        Num(int64_t(MaxBitmapBytes)));
}

// Reads up to Count colour-table entries (Entry bytes each: B, G, R[, reserved]) into the layout.
void ReadPalette(TBmpLayout& L, std::span<const uint8_t> Bytes, uint64_t Offset, uint64_t Count, int Entry,
                 const std::string& Where) {
    TByteReader R(Bytes, Where, Offset);
    Count = std::min<uint64_t>(Count, uint64_t(L.PaletteSize));
    for (uint64_t I = 0; I < Count && R.CanRead(uint64_t(Entry)); ++I) {
        const uint8_t B = R.U8(), G = R.U8(), Red = R.U8();
        if (Entry == 4) R.Skip(1);
        L.Palette[I] = RGB(Red, G, B);
    }
}

// Finds the colour table and the pixel offset, and reads the table of an indexed image.
void PlaceTableAndPixels(TBmpLayout& L, const TRawInfo& Info, std::span<const uint8_t> Bytes,
                         uint64_t DataSize, const TDibPlacement& Placement, uint64_t TableOffset,
                         const std::string& Where) {
    const bool Indexed = L.BitCount <= 8;
    const int Entry = Info.HeaderSize == 12 ? 3 : 4;
    if (Indexed && Info.ColoursUsed > 256)
        throw Exception(Where + ": a colour table of " + Num(Info.ColoursUsed) +
                        " entries (at most 256 allowed)");
    uint64_t Declared = Info.ColoursUsed;
    if (Declared == 0 && Indexed) Declared = uint64_t(1) << L.BitCount;
    L.PaletteSize = Indexed ? 1 << L.BitCount : 0;

    if (Placement.PixelOffset) {
        L.PixelOffset = *Placement.PixelOffset;
        if (L.PixelOffset < TableOffset)
            throw Exception(Where + ": pixel data offset " + Num(int64_t(L.PixelOffset)) +
                            " lies inside the headers (which end at " + Num(int64_t(TableOffset)) + ")");
        // The table ends where the pixels begin, whatever it declares: OS/2 1.x files state no count
        // at all and give fewer than 2^n entries.
        Declared = std::min<uint64_t>(Declared, (L.PixelOffset - TableOffset) / uint64_t(Entry));
    } else {
        if (!Indexed && Info.ColoursUsed > 256)
            throw Exception(Where + ": a colour table of " + Num(Info.ColoursUsed) +
                            " entries (at most 256 allowed)");
        L.PixelOffset = TableOffset + Declared * uint64_t(Entry);
    }
    if (L.PixelOffset > DataSize)
        throw Exception(Where + ": pixel data offset " + Num(int64_t(L.PixelOffset)) +
                        " lies beyond the end of the " + (Placement.PixelOffset ? "file (" : "image data (") +
                        Num(int64_t(DataSize)) + " bytes)");
    if (Indexed) ReadPalette(L, Bytes, TableOffset, Declared, Entry, Where);
}

void CheckPixelRows(TBmpLayout& L, uint64_t DataSize, const std::string& Where) {
    L.SourceStride = pixels::PaddedRowBytes(uint64_t(L.Width), L.BitCount);
    L.RowBytes = (uint64_t(L.Width) * uint64_t(L.BitCount) + 7) / 8;
    if (L.Rows == TBmpRows::Rle8 || L.Rows == TBmpRows::Rle4) return; // decoded up to the end of the data
    // The last row's padding may be missing; its pixels may not.
    const uint64_t Needed = L.SourceStride * uint64_t(L.Height - 1) + L.RowBytes;
    const uint64_t Available = DataSize - L.PixelOffset;
    if (Needed > Available)
        throw Exception(Where + ": pixel data needs " + Num(int64_t(Needed)) + " bytes at offset " +
                        Num(int64_t(L.PixelOffset)) + " but only " + Num(int64_t(Available)) + " remain");
}

// Bytes holds at least the headers and the colour table of data that is DataSize bytes long in all.
TBmpLayout ReadLayout(std::span<const uint8_t> Bytes, uint64_t DataSize, const TDibPlacement& Placement,
                      const std::string& Where) {
    const TRawInfo Info = ReadRawInfo(Bytes, Placement.InfoOffset, Where);
    TBmpLayout L;
    if (Info.Planes != 1) throw Exception(Where + ": plane count " + Num(Info.Planes) + " (must be 1)");
    if (Info.BitCount != 1 && Info.BitCount != 4 && Info.BitCount != 8 && Info.BitCount != 16 &&
        Info.BitCount != 24 && Info.BitCount != 32)
        throw Exception(Where + ": unsupported bit count " + Num(Info.BitCount));
    L.BitCount = int(Info.BitCount);
    CheckSize(L, Info, Placement.IconImage, Where);
    const uint64_t MasksOffset = Placement.InfoOffset + Info.HeaderSize;
    const uint64_t MaskBytes = CheckCompression(L, Info, Placement.IconImage, Bytes, MasksOffset, Where);
    CheckDecodedBytes(L, Where);
    PlaceTableAndPixels(L, Info, Bytes, DataSize, Placement, MasksOffset + MaskBytes, Where);
    CheckPixelRows(L, DataSize, Where);
    return L;
}

} // namespace

TBmpLayout ReadBmpLayout(std::span<const uint8_t> Bytes, const TDibPlacement& Placement,
                         const std::string& Where) {
    return ReadLayout(Bytes, Bytes.size(), Placement, Where);
}

// ---------------------------------------------------------------------------------------------------
// 3. Decoding rows

namespace {

uint8_t ChannelTo8(uint32_t Pixel, const TBmpChannel& C) {
    const uint32_t V = (Pixel & C.Mask) >> C.Shift;
    if (C.Bits >= 8) return uint8_t(V >> (C.Bits - 8));
    const uint32_t Max = (1u << C.Bits) - 1;
    return uint8_t((V * 255 + Max / 2) / Max);
}

void DecodeMaskedRow(std::span<const uint8_t> Source, const TBmpLayout& L, uint8_t* Row) {
    const size_t Step = L.Rows == TBmpRows::Masks16 ? 2 : 4;
    for (int X = 0; X < L.Width; ++X, Row += 4) {
        const uint8_t* P = Source.data() + size_t(X) * Step;
        const uint32_t Pixel = Step == 4 ? LoadLE32(P) : LoadLE16(P);
        Row[0] = ChannelTo8(Pixel, L.Blue);
        Row[1] = ChannelTo8(Pixel, L.Green);
        Row[2] = ChannelTo8(Pixel, L.Red);
        Row[3] = 0xFF;
    }
}

void DecodeRow(std::span<const uint8_t> Source, const TBmpLayout& L, uint8_t* Row) {
    switch (L.Rows) {
    case TBmpRows::Copy:
        std::memcpy(Row, Source.data(), Source.size());
        return;
    case TBmpRows::Rgb32:
        for (int X = 0; X < L.Width; ++X) {
            std::memcpy(Row + 4 * size_t(X), Source.data() + 4 * size_t(X), 3);
            Row[4 * size_t(X) + 3] = 0xFF;
        }
        return;
    default:
        DecodeMaskedRow(Source, L, Row);
        return;
    }
}

void DecodeUncompressed(std::span<const uint8_t> Bytes, const TBmpLayout& L, TBitmap& Target,
                        const std::string& Where) {
    TByteReader R(Bytes, Where, L.PixelOffset);
    for (int FileRow = 0; FileRow < L.Height; ++FileRow) {
        if (FileRow > 0) R.Skip(L.SourceStride - L.RowBytes);
        const auto Source = R.Take(L.RowBytes);
        DecodeRow(Source, L, Target.ScanLine(L.TopDown ? FileRow : L.Height - 1 - FileRow));
    }
}

// Writes RLE pixels into the bitmap, ignoring everything outside it, so no run can reach past a row.
class TRleWriter {
  public:
    TRleWriter(TBitmap& Target, bool Nibbles) : FTarget(Target), FNibbles(Nibbles) {}

    [[nodiscard]] bool Finished() const { return FY >= FTarget.Height(); }
    // Past the row end every further pixel of the row is dropped, so a run stops there: each pixel is
    // written at most once and the work stays within the picture's size plus the data's length.
    [[nodiscard]] bool RowFull() const { return FX >= FTarget.Width(); }
    void Put(uint8_t Index) {
        if (FX < FTarget.Width() && !Finished()) {
            uint8_t* Row = FTarget.ScanLine(FTarget.Height() - 1 - FY);
            if (!FNibbles)
                Row[FX] = Index;
            else if (FX % 2 == 0)
                Row[FX / 2] = uint8_t((Row[FX / 2] & 0x0F) | (Index << 4));
            else
                Row[FX / 2] = uint8_t((Row[FX / 2] & 0xF0) | (Index & 0x0F));
        }
        // Columns past the row end are dropped; stopping at Width keeps the counter bounded.
        FX = std::min(FX + 1, FTarget.Width());
    }
    void NextLine() {
        FX = 0;
        ++FY;
    }
    void Move(int DX, int DY) {
        FX = std::min(FX + DX, FTarget.Width());
        FY += DY;
    }

  private:
    TBitmap& FTarget;
    bool FNibbles;
    int FX = 0;
    int FY = 0; // rows counted from the bottom, as the file stores them
};

void DecodeRle(std::span<const uint8_t> Bytes, const TBmpLayout& L, TBitmap& Target,
               const std::string& Where) {
    // Pixels the data never reaches (skipped by a delta, or after data that ends early) are index 0.
    for (int Y = 0; Y < L.Height; ++Y) std::memset(Target.ScanLine(Y), 0, size_t(Target.BytesPerScanLine()));
    const bool Nibbles = L.Rows == TBmpRows::Rle4;
    TByteReader R(Bytes, Where, L.PixelOffset);
    TRleWriter W(Target, Nibbles);
    while (!W.Finished() && R.CanRead(2)) {
        const uint8_t Count = R.U8(), Value = R.U8();
        if (Count > 0) { // an encoded run: one index, or two alternating nibbles
            for (int I = 0; I < Count && !W.RowFull(); ++I)
                W.Put(Nibbles ? (I % 2 == 0 ? Value >> 4 : Value & 0x0F) : Value);
        } else if (Value == 0) {
            W.NextLine();
        } else if (Value == 1) {
            break;
        } else if (Value == 2) {
            if (!R.CanRead(2)) break;
            const int DX = R.U8(), DY = R.U8();
            W.Move(DX, DY);
        } else { // an absolute run of Value indices, padded to a 16-bit boundary
            const uint64_t DataBytes = Nibbles ? (Value + 1u) / 2 : Value;
            const uint64_t Padded = (DataBytes + 1) & ~uint64_t(1);
            const auto Data = R.Take(std::min(Padded, R.Remaining()));
            for (int I = 0; I < Value && !W.RowFull() && uint64_t(Nibbles ? I / 2 : I) < Data.size(); ++I) {
                const uint8_t Byte = Data[size_t(Nibbles ? I / 2 : I)];
                W.Put(Nibbles ? (I % 2 == 0 ? Byte >> 4 : Byte & 0x0F) : Byte);
            }
        }
    }
}

} // namespace

void ResetForBmpPixels(const TBmpLayout& L, TBitmap& Target) {
    Target.ResetForWriting(L.Width, L.Height, L.Format,
                           std::vector<TColor>(L.Palette.begin(), L.Palette.begin() + L.PaletteSize));
}

void DecodeBmpPixels(std::span<const uint8_t> Bytes, const TBmpLayout& L, TBitmap& Target) {
    const std::string Where = "Bitmap data";
    ResetForBmpPixels(L, Target); // every pixel is written below (RLE clears its rows first)
    if (L.Rows == TBmpRows::Rle8 || L.Rows == TBmpRows::Rle4)
        DecodeRle(Bytes, L, Target, Where);
    else
        DecodeUncompressed(Bytes, L, Target, Where);
}

// ---------------------------------------------------------------------------------------------------
// 4. Whole files

TBmpLayout ReadBmpFileLayout(std::span<const uint8_t> Head, uint64_t FileSize) {
    const std::string Where = "Bitmap file";
    if (FileSize < FileHeaderSize + 4)
        throw Exception(Where + ": " + Num(int64_t(FileSize)) + " bytes are too short for a bitmap header");
    TByteReader R(Head, Where, 0);
    if (R.U8() != 'B' || R.U8() != 'M') throw Exception(Where + ": the 'BM' signature is missing");
    R.Skip(8);
    TDibPlacement Placement;
    Placement.InfoOffset = FileHeaderSize;
    Placement.PixelOffset = R.U32();
    return ReadLayout(Head, FileSize, Placement, Where);
}

void DecodeBmp(std::span<const uint8_t> File, TBitmap& Target) {
    DecodeBmpPixels(File, ReadBmpFileLayout(File, File.size()), Target);
}

namespace {

constexpr uint32_t WrittenHeadersSize = 54;

// The file and info headers EncodeBmp writes before the rows of a 24-bit picture.
std::vector<uint8_t> WrittenHeaders(int Width, int Height) {
    const uint64_t ImageBytes = pixels::PaddedRowBytes(uint64_t(Width), 24) * uint64_t(Height);
    std::vector<uint8_t> Out;
    Out.push_back('B');
    Out.push_back('M');
    AppendLE32(Out, uint32_t(WrittenHeadersSize + ImageBytes)); // fits: a bitmap is at most 256 MiB
    AppendLE32(Out, 0);                                         // reserved
    AppendLE32(Out, WrittenHeadersSize);                        // pixel offset
    AppendLE32(Out, 40);
    AppendLE32(Out, uint32_t(Width));
    AppendLE32(Out, uint32_t(Height));
    AppendLE16(Out, 1);  // planes
    AppendLE16(Out, 24); // bits per pixel
    AppendLE32(Out, BI_RGB);
    AppendLE32(Out, uint32_t(ImageBytes));
    for (int I = 0; I < 4; ++I) AppendLE32(Out, 0); // resolution, colours used, important colours
    return Out;
}

} // namespace

std::vector<uint8_t> EncodeBmp(const TBitmap& Source) {
    if (Source.Empty()) throw Exception("Bitmap file: an empty bitmap cannot be written");
    if (Source.PixelFormat() != pf24bit) {
        TBitmap Copy;
        Copy.Assign(&Source);
        Copy.SetPixelFormat(pf24bit);
        return EncodeBmp(Copy);
    }
    const uint64_t Stride = pixels::PaddedRowBytes(uint64_t(Source.Width()), 24);
    std::vector<uint8_t> Out = WrittenHeaders(Source.Width(), Source.Height());
    Out.reserve(size_t(WrittenHeadersSize + Stride * uint64_t(Source.Height())));
    const size_t PixelBytes = size_t(Source.Width()) * 3;
    for (int Y = Source.Height() - 1; Y >= 0; --Y) {
        const uint8_t* Row = Source.ScanLine(Y);
        Out.insert(Out.end(), Row, Row + PixelBytes);
        Out.insert(Out.end(), size_t(Stride) - PixelBytes, 0);
    }
    return Out;
}

bool EncodeBmpGivesBack(std::span<const uint8_t> File, const TBitmap& Decoded) {
    if (Decoded.Empty() || Decoded.PixelFormat() != pf24bit) return false;
    const uint64_t Stride = pixels::PaddedRowBytes(uint64_t(Decoded.Width()), 24);
    if (File.size() != WrittenHeadersSize + Stride * uint64_t(Decoded.Height())) return false;
    const std::vector<uint8_t> Headers = WrittenHeaders(Decoded.Width(), Decoded.Height());
    if (!std::equal(Headers.begin(), Headers.end(), File.begin())) return false;
    // Such a file holds its rows bottom-up right after the headers, as the writer puts them; only
    // the padding after each row's pixels, which the writer zeroes, may still differ.
    const size_t PixelBytes = size_t(Decoded.Width()) * 3;
    for (uint64_t Row = 0; PixelBytes < Stride && Row < uint64_t(Decoded.Height()); ++Row) {
        const auto Padding =
            File.subspan(size_t(WrittenHeadersSize + Row * Stride) + PixelBytes, size_t(Stride) - PixelBytes);
        if (std::any_of(Padding.begin(), Padding.end(), [](uint8_t Byte) { return Byte != 0; })) return false;
    }
    return true;
}

} // namespace vcl
