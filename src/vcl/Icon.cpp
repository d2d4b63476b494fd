// SPDX-License-Identifier: MIT
// Reading .ico files: the directory, the choice of image, and the decoding of one bitmap image with
// its mask (the bitmap itself goes through the BMP codec's layout check and row decoders).
#include "vcl/Icon.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "vcl/BmpCodec.h"
#include "vcl/ByteReader.h"
#include "vcl/Canvas.h"
#include "vcl/PixelCodec.h"
#include "vcl/SysUtils.h"

namespace vcl {

namespace {

// The header holds three 16-bit fields (reserved, type, image count), and each image then has a
// 16-byte directory entry.
constexpr uint64_t DirectoryHeaderSize = 6;
constexpr uint64_t DirectoryEntrySize = 16;
constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// One directory entry, with the position of its image already checked against the file by
// ReadDirectory.
struct TIconEntry {
    int Number = 0; // 1-based, as messages name it
    // The width times the height, where a 0 for either stands for 256. For example, 0×0 gives
    // 65536 and 48×48 gives 2304.
    int Area = 0;   // from the directory (0 stands for 256)
    // The bit depth the directory gives; ChooseEntry uses it only to break ties between images of
    // equal area.
    int Bits = 0;
    uint64_t Offset = 0;
    uint64_t Size = 0;
    // Set when the image's bytes begin with the PNG signature, whatever the directory's other
    // fields say.
    bool Png = false;
};

std::string Num(uint64_t V) { return std::to_string(V); }

// Checks the header, then reads every entry and checks that each image lies wholly between the end
// of the directory and the end of the file. Any bad entry raises, even one that would not be
// chosen.
std::vector<TIconEntry> ReadDirectory(std::span<const uint8_t> File) {
    const std::string Where = "Icon file";
    TByteReader R(File, Where);
    if (!R.CanRead(DirectoryHeaderSize))
        throw Exception(Where + ": " + Num(File.size()) + " bytes are too short for an icon header");
    const uint16_t Reserved = R.U16(), Type = R.U16(), Count = R.U16();
    // Type 1 is an icon file and type 2 a cursor file. Any other type, or a non-zero reserved
    // field, raises before the count is used.
    if (Reserved != 0 || (Type != 1 && Type != 2))
        throw Exception(Where + ": not an icon file (header fields " + Num(Reserved) + ", " + Num(Type) +
                        ")");
    if (Type == 2) throw Exception(Where + ": the file holds cursors, not icons");
    if (Count == 0) throw Exception(Where + ": the file holds no images");
    // For example, 3 images put the directory's end at 6 + 48 = 54, so no image may start before
    // byte 54.
    const uint64_t DirectoryEnd = DirectoryHeaderSize + DirectoryEntrySize * Count;
    if (!R.CanRead(DirectoryEntrySize * Count))
        throw Exception(Where + ": the directory of " + Num(Count) + " images is cut off (" +
                        Num(File.size()) + " bytes)");
    std::vector<TIconEntry> Entries;
    for (int I = 1; I <= Count; ++I) {
        TIconEntry E;
        E.Number = I;
        const int W = R.U8(), H = R.U8();
        E.Area = (W == 0 ? 256 : W) * (H == 0 ? 256 : H);
        R.Skip(4); // colour count, reserved, planes
        E.Bits = R.U16();
        E.Size = R.U32();
        E.Offset = R.U32();
        const std::string Image = Where + ", image " + Num(uint64_t(I));
        // The offset and size are widened from 32 bits to 64, so their sum cannot wrap around.
        if (E.Offset < DirectoryEnd || E.Offset + E.Size > File.size())
            throw Exception(Image + ": its " + Num(E.Size) + " bytes at offset " + Num(E.Offset) +
                            " lie outside the image area (" + Num(DirectoryEnd) + " to " + Num(File.size()) +
                            ")");
        // The size check comes first, so the comparison never reads past the image's own bytes.
        E.Png = E.Size >= sizeof PngSignature &&
                std::memcmp(File.data() + E.Offset, PngSignature, sizeof PngSignature) == 0;
        Entries.push_back(E);
    }
    return Entries;
}

// The largest bitmap image, the deepest among equals; PNG images only when there is nothing else.
const TIconEntry& ChooseEntry(const std::vector<TIconEntry>& Entries) {
    const TIconEntry* Best = nullptr;
    for (const TIconEntry& E : Entries) {
        if (E.Png) continue;
        // The strict comparisons keep the earliest of images that are equal in both area and
        // depth.
        if (!Best || E.Area > Best->Area || (E.Area == Best->Area && E.Bits > Best->Bits)) Best = &E;
    }
    // Only reached when every image is PNG. Entries is never empty here, because ReadDirectory
    // refuses a count of 0; the message names the first image.
    if (!Best)
        throw Exception("Icon file, image " + Num(uint64_t(Entries.front().Number)) +
                        ": PNG-compressed icon images are not supported");
    return *Best;
}

// The chosen image's colours and one opacity byte per pixel, filled in by DecodeIcon.
struct TDecodedIcon {
    std::unique_ptr<TBitmap> Image = std::make_unique<TBitmap>();
    std::vector<uint8_t> Opacity;
};

// The alpha bytes of a 32-bit image without bit fields; empty when every one is zero (then the image
// predates alpha channels and its mask decides).
std::vector<uint8_t> ReadAlpha(std::span<const uint8_t> Data, const TBmpLayout& L, const std::string& Where) {
    // For any other layout the empty result sends DecodeIcon on to the AND mask.
    if (L.BitCount != 32 || L.Rows != TBmpRows::Rgb32) return {};
    std::vector<uint8_t> Alpha(size_t(L.Width) * size_t(L.Height));
    bool AnySet = false;
    TByteReader R(Data, Where, L.PixelOffset);
    for (int FileRow = 0; FileRow < L.Height; ++FileRow) {
        // Only the padding between rows is skipped, so the last row needs just its RowBytes and
        // not a full stride.
        if (FileRow > 0) R.Skip(L.SourceStride - L.RowBytes);
        const auto Row = R.Take(L.RowBytes);
        // File row 0 is written to the bottom row of the output, so Alpha ends up top-down like
        // FOpacity.
        uint8_t* Out = Alpha.data() + size_t(L.Height - 1 - FileRow) * size_t(L.Width);
        // The fourth byte of each 4-byte pixel is its alpha.
        for (int X = 0; X < L.Width; ++X) AnySet |= (Out[X] = Row[4 * size_t(X) + 3]) != 0;
    }
    return AnySet ? Alpha : std::vector<uint8_t>{};
}

// The AND mask after the colour rows: a set bit is a transparent pixel.
std::vector<uint8_t> ReadMask(std::span<const uint8_t> Data, const TBmpLayout& L, const std::string& Where) {
    // The mask starts right after the colour rows, one full source stride per row.
    const uint64_t Offset = L.PixelOffset + L.SourceStride * uint64_t(L.Height);
    const uint64_t Stride = pixels::PaddedRowBytes(uint64_t(L.Width), 1);
    const uint64_t RowBytes = (uint64_t(L.Width) + 7) / 8;
    // As with the colour rows, the last mask row needs no padding. For example, a width of 20
    // gives RowBytes (20 + 7) / 8 = 3.
    const uint64_t Needed = Stride * uint64_t(L.Height - 1) + RowBytes;
    // Offset is tested first, so the subtraction cannot wrap below zero.
    if (Offset > Data.size() || Data.size() - Offset < Needed)
        throw Exception(Where + ": the transparency mask (" + Num(Needed) + " bytes at offset " +
                        Num(Offset) + ") is cut off");
    std::vector<uint8_t> Opacity(size_t(L.Width) * size_t(L.Height));
    TByteReader R(Data, Where, Offset);
    for (int FileRow = 0; FileRow < L.Height; ++FileRow) {
        if (FileRow > 0) R.Skip(Stride - RowBytes);
        const auto Row = R.Take(RowBytes);
        uint8_t* Out = Opacity.data() + size_t(L.Height - 1 - FileRow) * size_t(L.Width);
        // The bits are read high bit first. For example, X = 10 reads byte 1 shifted right by 5. A
        // set bit gives opacity 0 and a clear bit gives 255.
        for (int X = 0; X < L.Width; ++X) Out[X] = (Row[size_t(X) / 8] >> (7 - X % 8)) & 1 ? 0 : 255;
    }
    return Opacity;
}

// The opacity is read before the pixels are decoded. A file whose alpha bytes are all zero falls
// back to its mask.
TDecodedIcon DecodeIcon(std::span<const uint8_t> File) {
    const std::vector<TIconEntry> Entries = ReadDirectory(File);
    const TIconEntry& Entry = ChooseEntry(Entries);
    const std::string Where = "Icon file, image " + Num(uint64_t(Entry.Number));
    const auto Data = File.subspan(size_t(Entry.Offset), size_t(Entry.Size));
    TDibPlacement Placement;
    Placement.IconImage = true;
    const TBmpLayout Layout = ReadBmpLayout(Data, Placement, Where);
    TDecodedIcon Icon;
    Icon.Opacity = ReadAlpha(Data, Layout, Where);
    if (Icon.Opacity.empty()) Icon.Opacity = ReadMask(Data, Layout, Where);
    DecodeBmpPixels(Data, Layout, *Icon.Image);
    // The image is set to pf32bit after decoding, whatever the file's bit depth, so Image() always
    // reports pf32bit.
    Icon.Image->SetPixelFormat(pf32bit);
    return Icon;
}

// A rounded mix of the two colours weighted by Alpha. For example, Over 200, Under 100 and Alpha
// 128 give (25600 + 12700 + 127) / 255 = 150.
uint8_t Blend(int Over, int Under, int Alpha) {
    return uint8_t((Over * Alpha + Under * (255 - Alpha) + 127) / 255);
}

} // namespace

TIcon::TIcon() : FImage(std::make_unique<TBitmap>()) {}
TIcon::~TIcon() = default;

const TClassInfo& TIcon::StaticClassInfo() {
    static const TClassInfo Info = [] {
        TClassInfo I;
        I.Name = "TIcon";
        I.Parent = &TPersistent::StaticClassInfo();
        return I;
    }();
    return Info;
}

// Decodes into a local first, so a throwing DecodeIcon leaves the file, image and opacity as they
// were. Empty bytes keep the default local: a fresh empty bitmap with no opacity.
void TIcon::LoadFromBytes(const std::vector<uint8_t>& Bytes) {
    TDecodedIcon Icon;
    if (!Bytes.empty()) Icon = DecodeIcon(Bytes);
    FFile = Bytes;
    FImage = std::move(Icon.Image);
    FOpacity = std::move(Icon.Opacity);
}

// Each pixel is clipped to the destination. Opacity 0 is skipped, 255 is copied, and anything in
// between is blended with what the canvas already holds.
void TIcon::Draw(TCanvas& Canvas, int X, int Y) const {
    TBitmap& Dest = *Canvas.RequiredHandle();
    // Clip in 64 bits: X + Width may not fit an int.
    const int64_t X0 = std::max<int64_t>(0, -int64_t(X)),
                  X1 = std::min<int64_t>(Width(), int64_t(Dest.Width()) - X);
    // For example, X = -5 on a 20-pixel-wide canvas with a 32-pixel icon gives source columns 5 to
    // 24.
    const int64_t Y0 = std::max<int64_t>(0, -int64_t(Y)),
                  Y1 = std::min<int64_t>(Height(), int64_t(Dest.Height()) - Y);
    for (int64_t SY = Y0; SY < Y1; ++SY)
        for (int64_t SX = X0; SX < X1; ++SX) {
            const int Alpha = Opacity(int(SX), int(SY));
            if (Alpha == 0) continue;
            const int DX = int(X + SX), DY = int(Y + SY);
            const TColor Over = FImage->PixelRGB(int(SX), int(SY));
            if (Alpha == 255) {
                Dest.SetPixelRGB(DX, DY, Over);
                continue;
            }
            const TColor Under = Dest.PixelRGB(DX, DY);
            Dest.SetPixelRGB(DX, DY,
                             RGB(Blend(GetRValue(Over), GetRValue(Under), Alpha),
                                 Blend(GetGValue(Over), GetGValue(Under), Alpha),
                                 Blend(GetBValue(Over), GetBValue(Under), Alpha)));
        }
}

std::unique_ptr<TGraphic> TIcon::Clone() const {
    auto Copy = std::make_unique<TIcon>();
    Copy->Assign(this);
    return Copy;
}

// The bitmap copy is made before any member changes. Sources that are not icons go to
// TPersistent::Assign.
void TIcon::Assign(const TPersistent* Source) {
    if (Source == this) return;
    if (!Source) {
        LoadFromBytes({});
        return;
    }
    const auto* Icon = dynamic_cast<const TIcon*>(Source);
    if (!Icon) return TPersistent::Assign(Source);
    auto Image = std::make_unique<TBitmap>();
    Image->Assign(Icon->FImage.get());
    FFile = Icon->FFile;
    FImage = std::move(Image);
    FOpacity = Icon->FOpacity;
}

} // namespace vcl
