// SPDX-License-Identifier: MIT
// TIcon: reading .ico files built here byte by byte, choosing the image, drawing it with its mask or
// alpha, and one hostile file per rejection reason.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>

#include "ImageCompare.h"
#include "Printers.h"
#include "vcl/ByteWriter.h"
#include "vcl/Canvas.h"
#include "vcl/Icon.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

// One bitmap image as an icon stores it: info header (height doubled), colour table, colour rows,
// mask rows; rows bottom-up and padded to 4 bytes, as given by the caller.
struct TIconImage {
    // Pixel count across, written as the info header's width. The default 2 x 2 at 24 bits makes a
    // small image that most tests override.
    int Width = 2;
    // Counts the colour rows only. Build writes twice this value, because an icon's info header
    // counts both the colour rows and the mask rows.
    int Height = 2;
    int BitCount = 24;
    uint32_t Compression = 0;
    std::vector<uint32_t> Table; // 0x00RRGGBB
    std::vector<uint8_t> Rows;   // empty: zeros
    std::vector<uint8_t> Mask;   // empty: zeros (all opaque)

    // Lays out the image in file order: a 40-byte info header, then the colour table, then the
    // colour rows, then the mask rows. The result goes into a directory entry or straight into
    // IcoFile.
    [[nodiscard]] std::vector<uint8_t> Build() const {
        std::vector<uint8_t> Out;
        // The first field is the info header size of 40, then the width, then the height doubled
        // to cover the mask rows.
        for (uint32_t V : {40u, uint32_t(Width), uint32_t(2 * Height)}) AppendLE32(Out, V);
        AppendLE16(Out, 1);
        AppendLE16(Out, uint32_t(BitCount));
        // The fields after the bit count are compression, image size, the two resolutions, used
        // colours and important colours. Only the used-colour count carries the table size; the
        // rest stay zero unless a test sets Compression.
        for (uint32_t V : {Compression, 0u, 0u, 0u, uint32_t(Table.size()), 0u}) AppendLE32(Out, V);
        for (uint32_t C : Table) AppendLE32(Out, C);
        // Both strides round up to whole 32-bit words. For 2 pixels at 4 bits, (8 + 31) / 32 * 4 =
        // 4 bytes per colour row. The 1-bit mask rounds up the same way: (2 + 31) / 32 * 4 = 4.
        const size_t Stride = size_t((Width * BitCount + 31) / 32 * 4),
                     MaskStride = size_t((Width + 31) / 32 * 4);
        // When Rows is empty, every colour row is zero bytes. For a paletted image that selects
        // table index 0.
        const std::vector<uint8_t> Colour =
            Rows.empty() ? std::vector<uint8_t>(Stride * size_t(Height)) : Rows;
        const std::vector<uint8_t> AndMask =
            Mask.empty() ? std::vector<uint8_t>(MaskStride * size_t(Height)) : Mask;
        Out.insert(Out.end(), Colour.begin(), Colour.end());
        Out.insert(Out.end(), AndMask.begin(), AndMask.end());
        return Out;
    }
};

// A .ico file of the given images; the directory states each one's size as Width x Height.
struct TDirectoryEntry {
    int Width;
    int Height;
    int BitCount;
    std::vector<uint8_t> Data;
};

std::vector<uint8_t> IcoFile(const std::vector<TDirectoryEntry>& Entries) {
    std::vector<uint8_t> Out;
    AppendLE16(Out, 0);
    AppendLE16(Out, 1);
    AppendLE16(Out, uint32_t(Entries.size()));
    // The first image starts right after the 6-byte header and one 16-byte entry per image. With
    // one image that is offset 22.
    uint32_t Offset = 6 + 16 * uint32_t(Entries.size());
    for (const TDirectoryEntry& E : Entries) {
        // Width and height are each kept in one byte, so any value of 256 or more wraps. The PNG
        // entries here simply state 0.
        Out.push_back(uint8_t(E.Width));
        Out.push_back(uint8_t(E.Height));
        // The colour count and the reserved byte stay zero.
        Out.insert(Out.end(), {0, 0});
        AppendLE16(Out, 1);
        AppendLE16(Out, uint32_t(E.BitCount));
        // The stated byte size comes from the data actually appended. This keeps every entry's
        // size and offset consistent unless a hostile case patches them.
        AppendLE32(Out, uint32_t(E.Data.size()));
        AppendLE32(Out, Offset);
        Offset += uint32_t(E.Data.size());
    }
    for (const TDirectoryEntry& E : Entries) Out.insert(Out.end(), E.Data.begin(), E.Data.end());
    return Out;
}

std::vector<uint8_t> IcoFile(const TIconImage& Image) {
    return IcoFile({{Image.Width, Image.Height, Image.BitCount, Image.Build()}});
}

// Holds only the PNG signature and the length of the first chunk. That is enough for the loader to
// see a PNG-coded image; it is never decodable.
const std::vector<uint8_t> PngImage = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};

// A 2 x 2 4-bit image: top row blue, red; bottom row red, then a pixel the mask makes transparent.
TIconImage FourBitImage() {
    TIconImage I;
    I.BitCount = 4;
    I.Table = {0xFF0000 /* red as 0x00RRGGBB */, 0x0000FF /* blue */};
    // Each 4-bit row holds two pixels, high nibble first, padded to 4 bytes. Rows run bottom-up,
    // so 0x10 is the top row: index 1 (blue), then index 0 (red).
    I.Rows = {0x01, 0, 0, 0, 0x10, 0, 0, 0}; // bottom row: 0 1, top row: 1 0
    // A set mask bit marks a transparent pixel, taken from the most significant bit first. 0x40 is
    // therefore the second pixel of the bottom row.
    I.Mask = {0x40, 0, 0, 0, 0x00, 0, 0, 0}; // bottom row: second pixel transparent
    return I;
}

// 'b' is blue at half opacity over white. Red and green land at 127 and blue stays at 255.
const std::map<char, TColor> Legend = {
    {'.', clWhite}, {'R', clRed}, {'B', clBlue}, {'b', RGB(127, 127, 255)}};

// Draws onto a white bitmap, so pixels left transparent by the mask or by alpha read back as '.'.
std::unique_ptr<TBitmap> DrawnOnWhite(const TIcon& Icon, int Width, int Height, int X, int Y) {
    auto Target = imagetest::FilledBitmap(Width, Height, clWhite);
    Icon.Draw(Target->Canvas(), X, Y);
    return Target;
}

TEST(Icon, DrawsOnlyThePixelsTheMaskKeeps) {
    TIcon Icon;
    Icon.LoadFromBytes(IcoFile(FourBitImage()));
    EXPECT_EQ(Icon.Width(), 2);
    EXPECT_EQ(Icon.Height(), 2);
    // Drawn at (1, 1), the 2 x 2 icon covers the middle of the 4 x 4 target. The masked
    // bottom-right pixel leaves the white showing.
    const auto Expected = imagetest::MakeBitmap({"....", ".BR.", ".R..", "...."}, Legend);
    EXPECT_TRUE(imagetest::ImagesEqual(*Expected, *DrawnOnWhite(Icon, 4, 4, 1, 1), "icon-4bit-mask"));
}

TEST(Icon, DrawingIsClippedToTheCanvas) {
    TIcon Icon;
    Icon.LoadFromBytes(IcoFile(FourBitImage()));
    const auto Expected = imagetest::MakeBitmap({"..", ".."}, Legend);
    // At (1, 1) on a 2 x 2 target, only the icon's top-left pixel (blue) lands inside. The other
    // three are clipped.
    const auto Corner = imagetest::MakeBitmap({"..", ".B"}, Legend);
    EXPECT_TRUE(imagetest::ImagesEqual(*Corner, *DrawnOnWhite(Icon, 2, 2, 1, 1), "icon-clip-corner"));
    // Positions near INT_MAX and INT_MIN put the icon wholly off the canvas. The drawing must
    // leave the target untouched, with no coordinate arithmetic wrapping back into view.
    EXPECT_TRUE(
        imagetest::ImagesEqual(*Expected, *DrawnOnWhite(Icon, 2, 2, INT_MAX - 1, 0), "icon-clip-far"));
    EXPECT_TRUE(imagetest::ImagesEqual(*Expected, *DrawnOnWhite(Icon, 2, 2, 0, INT_MIN), "icon-clip-above"));
}

TEST(Icon, AlphaChannelBlendsAndOverridesTheMask) {
    TIconImage I;
    I.Width = 3;
    I.Height = 1;
    I.BitCount = 32;
    // Pixels are stored as B, G, R, A. They are opaque red, blue at alpha 128, and green at alpha
    // 0.
    I.Rows = {0, 0, 255, 255, /**/ 255, 0, 0, 128, /**/ 0, 255, 0, 0}; // red, half blue, clear green
    I.Mask = {0xFF, 0, 0, 0};                                          // ignored: the alpha decides
    TIcon Icon;
    Icon.LoadFromBytes(IcoFile(I));
    // Opacity reports the stored alpha of pixel (1, 0) unchanged.
    EXPECT_EQ(Icon.Opacity(1, 0), 128);
    const auto Expected = imagetest::MakeBitmap({"Rb."}, Legend);
    EXPECT_TRUE(imagetest::ImagesEqual(*Expected, *DrawnOnWhite(Icon, 3, 1, 0, 0), "icon-alpha"));
}

TEST(Icon, WithoutAlphaA32BitImageUsesItsMask) {
    TIconImage I;
    I.Width = 2;
    I.Height = 1;
    I.BitCount = 32;
    // Every alpha byte is zero. The loader then falls back to the mask, which hides the second
    // pixel.
    I.Rows = {0, 0, 255, 0, /**/ 255, 0, 0, 0};
    I.Mask = {0x40, 0, 0, 0};
    TIcon Icon;
    Icon.LoadFromBytes(IcoFile(I));
    const auto Expected = imagetest::MakeBitmap({"R."}, Legend);
    EXPECT_TRUE(imagetest::ImagesEqual(*Expected, *DrawnOnWhite(Icon, 2, 1, 0, 0), "icon-32bit-mask"));
}

TEST(Icon, ShowsTheLargestDeepestBitmapImageAndSkipsPng) {
    TIconImage Small = FourBitImage();
    TIconImage Deep;
    Deep.Width = 3;
    Deep.Height = 3;
    Deep.BitCount = 24;
    TIconImage Shallow = Deep;
    Shallow.BitCount = 8;
    Shallow.Table = {0x00FF00};
    TIcon Icon;
    // Choice goes by size first, then depth. Of the 3 x 3 images, the 24-bit one beats the 8-bit
    // one. The PNG entry and the 2 x 2 entries are passed over.
    Icon.LoadFromBytes(IcoFile({{0, 0, 32, PngImage},
                                {2, 2, 4, Small.Build()},
                                {3, 3, 8, Shallow.Build()},
                                {3, 3, 24, Deep.Build()},
                                {2, 2, 32, Small.Build()}}));
    EXPECT_EQ(Icon.Width(), 3);
    // The chosen image is held as pf32bit, even though its source is 24-bit.
    EXPECT_EQ(Icon.Image().PixelFormat(), pf32bit);
    // Deep has no rows, so its pixels are zero bytes and read as black. Shallow's zero bytes would
    // select its only table entry, green.
    EXPECT_EQ(Icon.Image().PixelRGB(0, 0), clBlack); // the 24-bit image, not the green 8-bit one
}

TEST(Icon, KeepsItsFileAndCopies) {
    const std::vector<uint8_t> File = IcoFile(FourBitImage());
    TIcon Icon;
    Icon.LoadFromBytes(File);
    // SaveToBytes returns the loaded file byte for byte, not a re-encoding of the chosen image.
    EXPECT_EQ(Icon.SaveToBytes(), File);

    const auto Copy = Icon.Clone();
    EXPECT_EQ(Copy->SaveToBytes(), File);
    EXPECT_EQ(Copy->Width(), 2);

    // Clearing the original must not affect the clone, which keeps its own width.
    Icon.Assign(nullptr);
    EXPECT_TRUE(Icon.Empty());
    EXPECT_TRUE(Icon.SaveToBytes().empty());
    EXPECT_EQ(Copy->Width(), 2);
}

// ---------------------------------------------------------------------------------------------------
// Hostile files

struct THostileIcon {
    std::string Name;
    std::function<std::vector<uint8_t>()> Make;
    std::string Message;
};

void PrintTo(const THostileIcon& C, std::ostream* Os) { *Os << C.Name; }

// Works on a copy taken by value, so the Good file each lambda captured stays intact for later
// calls.
std::vector<uint8_t> Patched(std::vector<uint8_t> Bytes, size_t Offset, std::initializer_list<uint8_t> New) {
    std::copy(New.begin(), New.end(), Bytes.begin() + std::ptrdiff_t(Offset));
    return Bytes;
}

// Each case patches a few bytes of the valid 86-byte file, so that one check fails. The test then
// expects that check's exact message.
std::vector<THostileIcon> HostileIcons() {
    // 6-byte header, one 16-byte entry (size at 6 + 8, offset at 6 + 12), then the image at 22: info
    // header, 2 colours, rows, mask: 22 + 40 + 8 + 8 + 8 = 86 bytes.
    const std::vector<uint8_t> Good = IcoFile(FourBitImage());
    // The file-level prefix is for header and directory errors. The "image 1" prefix is for errors
    // in the first directory entry's image.
    const std::string P = "Icon file: ", I1 = "Icon file, image 1: ";
    return {
        {"TooShort",
         [] {
             // Four bytes are shorter than the 6-byte header.
             return std::vector<uint8_t>{0, 0, 1, 0};
         },
         P + "4 bytes are too short for an icon header"},
        {"NotAnIcon", [=] { return Patched(Good, 0, {1}); }, P + "not an icon file (header fields 1, 1)"},
        {"Cursor", [=] { return Patched(Good, 2, {2}); }, P + "the file holds cursors, not icons"},
        {"NoImages", [=] { return Patched(Good, 4, {0}); }, P + "the file holds no images"},
        {"DirectoryCutOff", [=] { return Patched(Good, 4, {6}); },
         P + "the directory of 6 images is cut off (86 bytes)"},
        {"ImagePastTheEnd", [=] { return Patched(Good, 6 + 8, {100}); },
         I1 + "its 100 bytes at offset 22 lie outside the image area (22 to 86)"},
        {"ImageOverTheDirectory", [=] { return Patched(Good, 6 + 12, {4}); },
         I1 + "its 64 bytes at offset 4 lie outside the image area (22 to 86)"},
        {"OnlyPng",
         [] {
             // The only image is PNG-coded, so there is no bitmap image to fall back to.
             return IcoFile({{16, 16, 32, PngImage}});
         },
         I1 + "PNG-compressed icon images are not supported"},
        {"MaskCutOff",
         [] {
             TIconImage I = FourBitImage();
             // The mask shrinks to one byte. The image then ends just after the mask's start, at
             // 40 + 8 + 8 = 56 bytes into the image.
             I.Mask = {0};
             return IcoFile({{2, 2, 4, I.Build()}});
         },
         I1 + "the transparency mask (5 bytes at offset 56) is cut off"},
        {"TopDown",
         [=] {
             // Offset 22 + 8 is the info header's height field. Writing -4 there asks for top-down
             // rows, and the message reports the raw field.
             return Patched(Good, 22 + 8, {0xFC, 0xFF, 0xFF, 0xFF});
         },
         I1 + "invalid icon image height -4 (must be 2 or more)"},
        {"RunLengthCoded",
         [] {
             TIconImage I = FourBitImage();
             // Compression 2 is the bitmap format's 4-bit run-length coding.
             I.Compression = 2;
             return IcoFile({{2, 2, 4, I.Build()}});
         },
         I1 + "run-length compression is not allowed in an icon image"},
        {"BadBitCount", [=] { return Patched(Good, 22 + 14, {3}); }, I1 + "unsupported bit count 3"},
        {"HugeImage",
         [=] {
             // 16384 x 16384 (the height field counts colour and mask rows): refused from the header.
             return Patched(Patched(Good, 22 + 4, {0, 0x40, 0, 0}), 22 + 8, {0, 0x80, 0, 0});
         },
         I1 + "16384 x 16384 pixels exceed the limit of 67108864 pixels"},
    };
}

class IconHostile : public testing::TestWithParam<THostileIcon> {};

// Loads a valid file first. A failed load must throw Exception with the exact message and leave
// the earlier file and size in place.
TEST_P(IconHostile, RaisesAndKeepsTheIcon) {
    const std::vector<uint8_t> Good = IcoFile(FourBitImage());
    TIcon Icon;
    Icon.LoadFromBytes(Good);
    try {
        Icon.LoadFromBytes(GetParam().Make());
        // This line is reached only when the hostile file loaded without an exception.
        ADD_FAILURE() << "accepted";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), GetParam().Message);
    }
    EXPECT_EQ(Icon.SaveToBytes(), Good);
    EXPECT_EQ(Icon.Width(), 2);
}

INSTANTIATE_TEST_SUITE_P(Files, IconHostile, testing::ValuesIn(HostileIcons()),
                         [](const testing::TestParamInfo<THostileIcon>& Info) { return Info.param.Name; });

} // namespace
