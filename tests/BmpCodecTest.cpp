// SPDX-License-Identifier: MIT
// The BMP reader and writer: the public corpus against its reference renderings, one tiny hostile
// file per rejection reason, RLE and bit-field decoding in detail, and the 24-bit writer.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "ImageCompare.h"
#include "Printers.h"
#include "vcl/BmpCodec.h"
#include "vcl/ByteWriter.h"
#include "vcl/Canvas.h"
#include "vcl/Graphic.h"
#include "vcl/SysUtils.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------------------
// Building tiny files

void Poke16(std::vector<uint8_t>& Bytes, size_t Offset, uint32_t Value) {
    Bytes.at(Offset) = uint8_t(Value);
    Bytes.at(Offset + 1) = uint8_t(Value >> 8);
}

void Poke32(std::vector<uint8_t>& Bytes, size_t Offset, uint32_t Value) {
    Poke16(Bytes, Offset, Value & 0xFFFF);
    Poke16(Bytes, Offset + 2, Value >> 16);
}

// Colour-table entries B, G, R, 0 from 0x00RRGGBB values.
std::vector<uint8_t> TableOf(std::initializer_list<uint32_t> RGBs) {
    std::vector<uint8_t> Table;
    for (uint32_t C : RGBs) AppendLE32(Table, C & 0xFFFFFF);
    return Table;
}

std::vector<uint8_t> MasksOf(std::initializer_list<uint32_t> Masks) {
    std::vector<uint8_t> Table;
    for (uint32_t M : Masks) AppendLE32(Table, M);
    return Table;
}

// A BMP file with a Windows info header (40 bytes or longer, padded with zeros), built field by field.
struct TTinyBmp {
    int32_t Width = 2;
    int32_t Height = 2;
    uint16_t BitCount = 24;
    uint32_t Compression = 0;
    uint32_t HeaderSize = 40;
    uint32_t ColoursUsed = 0;
    std::vector<uint8_t> Table;  // what lies between the info header and the pixels (masks, palette)
    std::vector<uint8_t> Pixels; // empty: zero rows of the right size

    [[nodiscard]] std::vector<uint8_t> Build() const {
        std::vector<uint8_t> Rows = Pixels;
        if (Rows.empty())
            Rows.resize(size_t((int64_t(Width) * BitCount + 31) / 32 * 4 * std::abs(int64_t(Height))));
        const uint32_t Offset = 14 + HeaderSize + uint32_t(Table.size());
        std::vector<uint8_t> Bytes(Offset);
        Bytes[0] = 'B';
        Bytes[1] = 'M';
        Poke32(Bytes, 2, Offset + uint32_t(Rows.size()));
        Poke32(Bytes, 10, Offset);
        Poke32(Bytes, 14, HeaderSize);
        Poke32(Bytes, 18, uint32_t(Width));
        Poke32(Bytes, 22, uint32_t(Height));
        Poke16(Bytes, 26, 1);
        Poke16(Bytes, 28, BitCount);
        Poke32(Bytes, 30, Compression);
        Poke32(Bytes, 46, ColoursUsed);
        std::copy(Table.begin(), Table.end(), Bytes.begin() + 14 + HeaderSize);
        Bytes.insert(Bytes.end(), Rows.begin(), Rows.end());
        return Bytes;
    }
};

// A 3 x 1 bitmap that a failed load must leave exactly as it is.
void FillSentinel(TBitmap& Bitmap) {
    Bitmap.Reset(3, 1, pf24bit, {});
    Bitmap.SetPixelRGB(0, 0, clRed);
    Bitmap.SetPixelRGB(1, 0, clLime);
    Bitmap.SetPixelRGB(2, 0, clBlue);
}

testing::AssertionResult IsSentinel(const TBitmap& Bitmap) {
    if (Bitmap.Width() != 3 || Bitmap.Height() != 1 || Bitmap.PixelFormat() != pf24bit)
        return testing::AssertionFailure() << "the bitmap changed size or format";
    if (Bitmap.PixelRGB(0, 0) != clRed || Bitmap.PixelRGB(1, 0) != clLime || Bitmap.PixelRGB(2, 0) != clBlue)
        return testing::AssertionFailure() << "the bitmap's pixels changed";
    return testing::AssertionSuccess();
}

// The message of the Exception that loading raises; fails the test when none is raised.
std::string RejectionOf(const std::vector<uint8_t>& Bytes, TBitmap& Target) {
    try {
        Target.LoadFromBytes(Bytes);
    } catch (const Exception& E) {
        return E.Message();
    }
    ADD_FAILURE() << "the file loaded";
    return {};
}

// Palette indices of one row of an indexed bitmap.
std::vector<int> IndicesOf(const TBitmap& Bitmap, int Row) {
    std::vector<int> Indices;
    const uint8_t* Line = Bitmap.ScanLine(Row);
    for (int X = 0; X < Bitmap.Width(); ++X)
        Indices.push_back(Bitmap.PixelFormat() == pf8bit ? Line[X]
                                                         : (X % 2 ? Line[X / 2] & 15 : Line[X / 2] >> 4));
    return Indices;
}

// ---------------------------------------------------------------------------------------------------
// The corpus

enum class TOutcome { Loads, Rejects };

struct TCorpusCase {
    std::string File; // relative to the corpus folder
    TOutcome Outcome = TOutcome::Loads;
    std::string Reference; // PNG that the loaded pixels must match; empty: no reference
    int Tolerance = 0;     // per channel
};

// Channels narrower than 8 bits are widened by bit replication (5-5-5, 5-6-5 in the bitmap) or by
// rounded scaling (other masks); the reference renderings round some levels the other way, which the
// corpus allows ("a few units"). Measured: never more than 1.
constexpr int NarrowChannelTolerance = 1;

// Questionable files we do not read, each for a reason its message names.
const std::set<std::string> RejectedQuestionable = {
    "q/pal1huffmsb.bmp",     // OS/2 Huffman 1D coding
    "q/pal2.bmp",            // 2 bits per pixel (Windows CE only)
    "q/pal2color.bmp",       //
    "q/pal8oversizepal.bmp", // a colour table of 300 entries for 8-bit indices
    "q/rgb24jpeg.bmp",       // embedded JPEG
    "q/rgb24png.bmp",        // embedded PNG
    "q/rgb24rle24.bmp",      // OS/2 RLE24 coding
    "q/rgba64.bmp",          // 64 bits per pixel
};

// Questionable files we read, with the rendering that shows what we make of them. Pixels skipped by
// RLE data take palette index 0 (the "-0" renderings). Checked only for loading: files that carry
// alpha (we keep colour without alpha, which their renderings do not show), rgb16faketrns (its
// rendering treats the unused top bit as transparency; we ignore that bit) and rgb24prof2 (its
// rendering applies the embedded colour profile; we apply none).
const std::map<std::string, std::string> QuestionableReferences = {
    {"q/pal1p1.bmp", "ref/pal1p1.png"},
    {"q/pal4rlecut.bmp", "ref/pal4rlecut-0.png"},
    {"q/pal4rletrns.bmp", "ref/pal4rletrns-0.png"},
    {"q/pal8offs.bmp", "ref/pal8.png"},
    {"q/pal8os2-hs.bmp", "ref/pal8.png"},
    {"q/pal8os2-sz.bmp", "ref/pal8.png"},
    {"q/pal8os2sp.bmp", "ref/pal8.png"},
    {"q/pal8os2v2-16.bmp", "ref/pal8.png"},
    {"q/pal8os2v2-40sz.bmp", "ref/pal8.png"},
    {"q/pal8os2v2-sz.bmp", "ref/pal8.png"},
    {"q/pal8os2v2.bmp", "ref/pal8.png"},
    {"q/pal8rlecut.bmp", "ref/pal8rlecut-0.png"},
    {"q/pal8rletrns.bmp", "ref/pal8rletrns-0.png"},
    {"q/rgb16-231.bmp", "ref/rgb16-231.png"},
    {"q/rgb16-3103.bmp", "ref/rgb16-3103.png"},
    {"q/rgb24largepal.bmp", "ref/rgb24.png"},
    {"q/rgb24lprof.bmp", "ref/rgb24.png"},
    {"q/rgb24prof.bmp", "ref/rgb24.png"},
    {"q/rgb32-7187.bmp", "ref/rgb32-7187.png"},
    {"q/rgb32-xbgr.bmp", "ref/rgb24.png"},
    {"q/rgb32fakealpha.bmp", "ref/rgb24.png"},
    {"q/rgb32h52.bmp", "ref/rgb24.png"},
};

// Bad files that still hold a valid picture, which we load rather than reject:
const std::set<std::string> LoadedBad = {
    "b/badbitssize.bmp",  // wrong image-size field: we measure rows ourselves and ignore it
    "b/baddens1.bmp",     // absurd resolution fields: they do not affect pixels
    "b/baddens2.bmp",     //
    "b/badfilesize.bmp",  // wrong file-size field: ignored, the data's real length counts
    "b/pal8badindex.bmp", // indices past the colour table: they read as black
    "b/badrle.bmp",       // RLE runs past the row end or the last row: clipped, as the format's
    "b/badrlebis.bmp",    //   classic reader does; every pixel still gets a value
    "b/badrleter.bmp",    //
    "b/badrle4.bmp",      //
    "b/badrle4bis.bmp",   //
    "b/badrle4ter.bmp",   //
};

std::vector<TCorpusCase> GoodCases() {
    std::vector<TCorpusCase> Cases;
    std::ifstream Table(fs::path(BMPSUITE_DIR) / "g-reference.tsv");
    std::string Line;
    std::getline(Table, Line); // column titles
    while (std::getline(Table, Line)) {
        std::istringstream Fields(Line);
        TCorpusCase Case;
        Fields >> Case.File >> Case.Reference;
        if (Case.File.rfind("g/rgb16", 0) == 0) Case.Tolerance = NarrowChannelTolerance;
        Cases.push_back(Case);
    }
    return Cases;
}

std::vector<std::string> FilesIn(const fs::path& Folder, const std::string& Prefix) {
    std::vector<std::string> Names;
    if (!fs::is_directory(Folder)) return Names;
    for (const auto& Entry : fs::directory_iterator(Folder))
        Names.push_back(Prefix + Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

std::vector<TCorpusCase> AllCorpusCases() {
    std::vector<TCorpusCase> Cases = GoodCases();
    for (const std::string& File : FilesIn(fs::path(BMPSUITE_DIR) / "q", "q/")) {
        TCorpusCase Case{File, RejectedQuestionable.count(File) ? TOutcome::Rejects : TOutcome::Loads, "", 0};
        if (auto It = QuestionableReferences.find(File); It != QuestionableReferences.end()) {
            Case.Reference = It->second;
            // 16-bit pixels, and 7-bit channels in a 32-bit pixel
            if (File.find("rgb16") != std::string::npos || File == "q/rgb32-7187.bmp")
                Case.Tolerance = NarrowChannelTolerance;
        }
        Cases.push_back(Case);
    }
    for (const std::string& File : FilesIn(fs::path(BMPSUITE_DIR) / "b", "b/"))
        Cases.push_back({File, LoadedBad.count(File) ? TOutcome::Loads : TOutcome::Rejects, "", 0});
    return Cases;
}

void PrintTo(const TCorpusCase& Case, std::ostream* Os) {
    *Os << Case.File << (Case.Outcome == TOutcome::Rejects ? " is rejected" : " loads");
    if (!Case.Reference.empty()) *Os << " like " << Case.Reference;
}

// A file's path as a test name: every character other than a letter or a digit becomes '_'.
std::string FileRowName(std::string Name) {
    for (char& C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
    return Name;
}

std::string CaseName(const testing::TestParamInfo<TCorpusCase>& Info) { return FileRowName(Info.param.File); }

testing::AssertionResult MatchesReference(const TBitmap& Bitmap, const std::string& Reference,
                                          int Tolerance) {
    const QImage Image = QImage(QString::fromStdString((fs::path(BMPSUITE_DIR) / Reference).string()))
                             .convertToFormat(QImage::Format_ARGB32);
    if (Image.isNull()) return testing::AssertionFailure() << "cannot read " << Reference;
    if (Image.width() != Bitmap.Width() || Image.height() != Bitmap.Height())
        return testing::AssertionFailure() << "size " << Bitmap.Width() << " x " << Bitmap.Height()
                                           << ", expected " << Image.width() << " x " << Image.height();
    int Differing = 0, WorstOfAll = 0;
    std::string First;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb E = Image.pixel(X, Y);
            const TColor A = Bitmap.PixelRGB(X, Y);
            const int Worst = std::max({std::abs(qRed(E) - GetRValue(A)), std::abs(qGreen(E) - GetGValue(A)),
                                        std::abs(qBlue(E) - GetBValue(A))});
            WorstOfAll = std::max(WorstOfAll, Worst);
            if (Worst <= Tolerance) continue;
            if (Differing++ == 0)
                First = "(" + std::to_string(X) + ", " + std::to_string(Y) + "): expected " +
                        imagetest::ColorText(RGB(qRed(E), qGreen(E), qBlue(E))) + ", got " +
                        imagetest::ColorText(A);
        }
    if (Differing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Differing << " pixels differ from " << Reference << " by up to "
                                       << WorstOfAll << " per channel; first at " << First;
}

class BmpCorpus : public testing::TestWithParam<TCorpusCase> {};

// Each file is read from its bytes and from the file (which reads common files straight into the
// rows): both must give the same bitmap, or the same message.
TEST_P(BmpCorpus, LoadsOrRejectsAsExpected) {
    const TCorpusCase& Case = GetParam();
    const std::string Path = (fs::path(BMPSUITE_DIR) / Case.File).string();
    const std::vector<uint8_t> Bytes = ReadFileBytes(Path);
    TBitmap Bitmap, FromFile;
    FillSentinel(Bitmap);
    FillSentinel(FromFile);
    if (Case.Outcome == TOutcome::Rejects) {
        const std::string Message = RejectionOf(Bytes, Bitmap);
        EXPECT_EQ(Message.rfind("Bitmap file: ", 0), 0u) << Message;
        EXPECT_GT(Message.size(), std::string("Bitmap file: ").size());
        EXPECT_TRUE(IsSentinel(Bitmap));
        try {
            FromFile.LoadFromFile(Path);
            ADD_FAILURE() << "the file loaded";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), Message);
        }
        EXPECT_TRUE(IsSentinel(FromFile));
        return;
    }
    ASSERT_NO_THROW(Bitmap.LoadFromBytes(Bytes));
    EXPECT_FALSE(Bitmap.Empty());
    if (!Case.Reference.empty()) {
        EXPECT_TRUE(MatchesReference(Bitmap, Case.Reference, Case.Tolerance));
    }
    ASSERT_NO_THROW(FromFile.LoadFromFile(Path));
    EXPECT_TRUE(imagetest::BytesEqual(Bitmap, FromFile, FileRowName(Case.File)));
}

INSTANTIATE_TEST_SUITE_P(Suite, BmpCorpus, testing::ValuesIn(AllCorpusCases()), CaseName);

// Files that once crashed or misbehaved: each must load or be rejected, never more.
class BmpRegressions : public testing::TestWithParam<std::string> {};

TEST_P(BmpRegressions, LoadOrRaise) {
    const std::vector<uint8_t> Bytes =
        ReadFileBytes((fs::path(TEST_DATA_DIR) / "regressions" / GetParam()).string());
    TBitmap Bitmap;
    try {
        Bitmap.LoadFromBytes(Bytes);
    } catch (const Exception& E) {
        EXPECT_FALSE(E.Message().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BmpRegressions,
                         testing::ValuesIn(FilesIn(fs::path(TEST_DATA_DIR) / "regressions", "")),
                         [](const testing::TestParamInfo<std::string>& Info) {
                             return FileRowName(Info.param);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BmpRegressions);

struct TFormatCase {
    const char* File;
    TPixelFormat Format;
};

void PrintTo(const TFormatCase& Case, std::ostream* Os) {
    *Os << Case.File << " as ";
    PrintTo(Case.Format, Os);
}

class BmpFormats : public testing::TestWithParam<TFormatCase> {};

TEST_P(BmpFormats, KeepTheFilesNaturalFormat) {
    const auto& [File, Format] = GetParam();
    TBitmap Bitmap;
    Bitmap.LoadFromFile((fs::path(BMPSUITE_DIR) / File).string());
    EXPECT_EQ(Bitmap.PixelFormat(), Format) << File;
    if (Format <= pf8bit) {
        EXPECT_EQ(Bitmap.Palette().size(), size_t(1) << BitsPerPixel(Format)) << File;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BmpFormats,
    testing::Values(TFormatCase{"g/pal1.bmp", pf1bit}, TFormatCase{"g/pal4.bmp", pf4bit},
                    TFormatCase{"g/pal4rle.bmp", pf4bit}, TFormatCase{"g/pal8.bmp", pf8bit},
                    TFormatCase{"g/pal8rle.bmp", pf8bit}, TFormatCase{"g/rgb16.bmp", pf15bit},
                    TFormatCase{"g/rgb16bfdef.bmp", pf15bit}, TFormatCase{"g/rgb16-565.bmp", pf16bit},
                    TFormatCase{"q/rgb16-231.bmp", pf32bit}, TFormatCase{"g/rgb24.bmp", pf24bit},
                    TFormatCase{"g/rgb32.bmp", pf32bit}, TFormatCase{"g/rgb32bf.bmp", pf32bit}),
    [](const testing::TestParamInfo<TFormatCase>& Info) { return FileRowName(Info.param.File); });

// ---------------------------------------------------------------------------------------------------
// One tiny hostile file per rejection reason

struct THostileCase {
    std::string Name;
    std::function<std::vector<uint8_t>()> Make;
    std::string Message;
};

void PrintTo(const THostileCase& Case, std::ostream* Os) { *Os << Case.Name; }

std::vector<uint8_t> Spoiled(TTinyBmp Bmp, const std::function<void(std::vector<uint8_t>&)>& Spoil) {
    std::vector<uint8_t> Bytes = Bmp.Build();
    Spoil(Bytes);
    return Bytes;
}

TTinyBmp Indexed8() {
    TTinyBmp B;
    B.BitCount = 8;
    B.ColoursUsed = 2;
    B.Table = TableOf({0x000000, 0xFFFFFF});
    return B;
}

TTinyBmp BitFields16(std::initializer_list<uint32_t> Masks) {
    TTinyBmp B;
    B.BitCount = 16;
    B.Compression = 3;
    B.Table = MasksOf(Masks);
    return B;
}

std::vector<THostileCase> HostileCases() {
    const TTinyBmp Rgb24; // 2 x 2, 54-byte headers, 16 bytes of pixels: 70 bytes
    auto Field32 = [](TTinyBmp B, size_t Offset, uint32_t Value) {
        return [=] { return Spoiled(B, [&](std::vector<uint8_t>& Bytes) { Poke32(Bytes, Offset, Value); }); };
    };
    auto With = [](TTinyBmp B, const std::function<void(TTinyBmp&)>& Change) {
        return [=] {
            TTinyBmp Copy = B;
            Change(Copy);
            return Copy.Build();
        };
    };
    const std::string P = "Bitmap file: ";
    return {
        {"TooShort", [] { return std::vector<uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}; },
         P + "10 bytes are too short for a bitmap header"},
        {"NoSignature", Field32(Rgb24, 0, 0x4D42 ^ 0x0101), P + "the 'BM' signature is missing"},
        {"UnknownHeaderSize", Field32(Rgb24, 14, 41), P + "unsupported info header size 41"},
        {"HeaderCutOff", Field32(Rgb24, 14, 124),
         P + "the 124-byte info header is cut off (70 bytes of data)"},
        {"TwoPlanes", [=] { return Spoiled(Rgb24, [](auto& B) { Poke16(B, 26, 2); }); },
         P + "plane count 2 (must be 1)"},
        {"TwoBitsPerPixel", With(Rgb24, [](TTinyBmp& B) { B.BitCount = 2; }), P + "unsupported bit count 2"},
        {"ZeroWidth", Field32(Rgb24, 18, 0), P + "invalid width 0"},
        {"NegativeWidth", Field32(Rgb24, 18, uint32_t(-5)), P + "invalid width -5"},
        {"ZeroHeight", Field32(Rgb24, 22, 0), P + "invalid height 0"},
        {"MostNegativeHeight", Field32(Rgb24, 22, 0x80000000u), P + "invalid height -2147483648"},
        {"TooManyPixels", Field32(Rgb24, 22, 0x7FFFFFFF),
         P + "2 x 2147483647 pixels exceed the limit of 67108864 pixels"},
        {"TinyRunLengthFileDeclaringAHugePicture",
         [=] {
             TTinyBmp B = Indexed8();
             B.Compression = 1; // RLE: a legitimate file of this size may be tiny
             B.Pixels = {0, 1};
             return Spoiled(B, [](auto& Bytes) {
                 Poke32(Bytes, 18, 16384);
                 Poke32(Bytes, 22, 16385);
             });
         },
         P + "16384 x 16385 pixels exceed the limit of 67108864 pixels"},
        {"Jpeg", Field32(Rgb24, 30, 4), P + "JPEG-compressed bitmaps are not supported"},
        {"Png", Field32(Rgb24, 30, 5), P + "PNG-compressed bitmaps are not supported"},
        {"UnknownCompression", Field32(Rgb24, 30, 7), P + "unknown compression 7"},
        {"Rle8At24Bits", Field32(Rgb24, 30, 1), P + "RLE8 compression needs 8 bits per pixel, not 24"},
        {"Rle4At8Bits", Field32(Indexed8(), 30, 2), P + "RLE4 compression needs 4 bits per pixel, not 8"},
        {"RleTopDown", With(Indexed8(), [](TTinyBmp& B) { B.Compression = 1, B.Height = -2; }),
         P + "a run-length compressed bitmap cannot be top-down (negative height)"},
        {"BitFieldsAt8Bits", Field32(Indexed8(), 30, 3),
         P + "bit-field compression needs 16 or 32 bits per pixel, not 8"},
        {"Os2Huffman",
         With(Indexed8(), [](TTinyBmp& B) { B.HeaderSize = 64, B.BitCount = 1, B.Compression = 3; }),
         P + "OS/2 Huffman 1D compression is not supported"},
        {"ZeroMask", With(BitFields16({0x7C00, 0, 0x1F}), [](TTinyBmp&) {}),
         P + "the green bit mask is zero"},
        {"GappedMask", With(BitFields16({0x7A00, 0x3E0, 0x1F}), [](TTinyBmp&) {}),
         P + "the red bit mask 0x7A00 is not contiguous"},
        {"WideMask", With(BitFields16({0x1FC00, 0x3E0, 0x1F}), [](TTinyBmp&) {}),
         P + "the red bit mask 0x1FC00 lies outside the 16-bit pixel"},
        {"OverlappingMasks", With(BitFields16({0x7C00, 0x3F0, 0x1F}), [](TTinyBmp&) {}),
         P + "the bit masks 0x7C00, 0x3F0, 0x1F overlap"},
        {"MasksCutOff",
         [] {
             auto Bytes = BitFields16({0x7C00, 0x3E0, 0x1F}).Build();
             Bytes.resize(60);
             return Bytes;
         },
         P + "the bit masks after the info header are cut off"},
        {"HugeColourTable", Field32(Indexed8(), 46, 257),
         P + "a colour table of 257 entries (at most 256 allowed)"},
        {"PixelsInsideHeaders", Field32(Rgb24, 10, 20),
         P + "pixel data offset 20 lies inside the headers (which end at 54)"},
        {"PixelsPastTheEnd", Field32(Rgb24, 10, 9999),
         P + "pixel data offset 9999 lies beyond the end of the file (70 bytes)"},
        {"RowsCutOff",
         [=] {
             auto Bytes = Rgb24.Build();
             Bytes.resize(Bytes.size() - 3); // the last row's padding (2 bytes) may go, not its pixels
             return Bytes;
         },
         P + "pixel data needs 14 bytes at offset 54 but only 13 remain"},
    };
}

class BmpHostile : public testing::TestWithParam<THostileCase> {};

TEST_P(BmpHostile, RaisesWithMessageAndKeepsTheBitmap) {
    TBitmap Bitmap;
    FillSentinel(Bitmap);
    EXPECT_EQ(RejectionOf(GetParam().Make(), Bitmap), GetParam().Message);
    EXPECT_TRUE(IsSentinel(Bitmap));
}

INSTANTIATE_TEST_SUITE_P(Files, BmpHostile, testing::ValuesIn(HostileCases()),
                         [](const testing::TestParamInfo<THostileCase>& Info) { return Info.param.Name; });

TEST(BmpReader, LastRowMayLackItsPadding) {
    auto Bytes = TTinyBmp().Build();
    Bytes.resize(Bytes.size() - 2);
    TBitmap Bitmap;
    EXPECT_NO_THROW(Bitmap.LoadFromBytes(Bytes));
    EXPECT_EQ(Bitmap.Width(), 2);
}

TEST(BmpReader, FilesGiveWhatTheirBytesGive) {
    // Reading a file puts its rows straight into the scan lines, many rows per read: pictures taller
    // than one read takes, rows with padding (filled with junk here, which must not reach the bitmap),
    // top-down rows, and a last row without its padding.
    struct TCase {
        int Width, Height;
        uint16_t BitCount;
        int CutBytes;
    };
    const fs::path Path = fs::temp_directory_path() / "ledarray-bmp-file-test.bmp";
    for (const TCase& Case : {TCase{3, 2500, 24, 0}, TCase{4, -2500, 24, 0}, TCase{3, -7, 24, 3},
                              TCase{13, 1100, 8, 3}, TCase{9, 5, 1, 0}, TCase{1, 1, 24, 1}}) {
        TTinyBmp Tiny;
        Tiny.Width = Case.Width;
        Tiny.Height = Case.Height;
        Tiny.BitCount = Case.BitCount;
        if (Case.BitCount <= 8) Tiny.Table = TableOf({0x000000, 0xFFFFFF});
        Tiny.Pixels.resize(size_t((Case.Width * Case.BitCount + 31) / 32 * 4 * std::abs(Case.Height)));
        for (size_t K = 0; K < Tiny.Pixels.size(); ++K) Tiny.Pixels[K] = uint8_t(K * 37 + K / 7);
        std::vector<uint8_t> Bytes = Tiny.Build();
        Bytes.resize(Bytes.size() - size_t(Case.CutBytes));
        std::ofstream(Path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
        TBitmap FromBytes, FromFile;
        FromBytes.LoadFromBytes(Bytes);
        FromFile.LoadFromFile(Path.string());
        EXPECT_TRUE(imagetest::BytesEqual(FromBytes, FromFile,
                                          "bmp-file-" + std::to_string(Case.Width) + "x" +
                                              std::to_string(Case.Height)));
    }
    fs::remove(Path);
}

TEST(BmpReader, HugeDeclaredSizeIsRefusedByTheLayoutCheck) {
    // The layout check runs before anything is allocated; decoding this file would need 3 GiB.
    TTinyBmp B;
    B.Width = 32768;
    B.Height = 32768;
    B.Pixels = {0, 0, 0, 0};
    const auto Bytes = B.Build();
    TDibPlacement Placement;
    Placement.InfoOffset = 14;
    Placement.PixelOffset = 54;
    try {
        (void)ReadBmpLayout(Bytes, Placement, "Bitmap file");
        FAIL() << "accepted";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Bitmap file: 32768 x 32768 pixels exceed the limit of 67108864 pixels");
    }
}

// ---------------------------------------------------------------------------------------------------
// Decoding details

TEST(BmpReader, Rle8RunsAreClippedAndSkippedPixelsAreIndexZero) {
    TTinyBmp B = Indexed8();
    B.Width = 4;
    B.Height = 3;
    B.Compression = 1;
    B.Pixels = {
        6, 5,             // bottom row: a run of 6 in a row of 4 is clipped
        0, 0,             // end of line
        0, 3, 7, 8, 9, 0, // absolute run of 3, padded to an even length
        0, 2, 0, 1,       // delta: one row up, same column (3): the rest of row 1 stays 0
        2, 4,             // two pixels from column 3 of the top row: only one fits
        0, 1,             // end of bitmap
    };
    TBitmap Bitmap;
    Bitmap.LoadFromBytes(B.Build());
    ASSERT_EQ(Bitmap.PixelFormat(), pf8bit);
    EXPECT_EQ(IndicesOf(Bitmap, 2), (std::vector<int>{5, 5, 5, 5}));
    EXPECT_EQ(IndicesOf(Bitmap, 1), (std::vector<int>{7, 8, 9, 0}));
    EXPECT_EQ(IndicesOf(Bitmap, 0), (std::vector<int>{0, 0, 0, 4}));
}

TEST(BmpReader, Rle4AlternatesNibblesAndStopsAtTheEndOfData) {
    TTinyBmp B;
    B.Width = 5;
    B.Height = 2;
    B.BitCount = 4;
    B.Compression = 2;
    B.Pixels = {
        5, 0x12,             // 1 2 1 2 1
        0, 0,                // end of line
        0, 3,    0x34, 0x50, // absolute run of 3: 3 4 5
        // the data ends without an end-of-bitmap mark
    };
    TBitmap Bitmap;
    Bitmap.LoadFromBytes(B.Build());
    ASSERT_EQ(Bitmap.PixelFormat(), pf4bit);
    EXPECT_EQ(IndicesOf(Bitmap, 1), (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_EQ(IndicesOf(Bitmap, 0), (std::vector<int>{3, 4, 5, 0, 0}));
}

TEST(BmpReader, RleDeltaPastTheLastRowEndsThePicture) {
    TTinyBmp B = Indexed8();
    B.Width = 2;
    B.Height = 2;
    B.Compression = 1;
    B.Pixels = {0, 2, 255, 255, 2, 9, 0, 1};
    TBitmap Bitmap;
    Bitmap.LoadFromBytes(B.Build());
    EXPECT_EQ(IndicesOf(Bitmap, 0), (std::vector<int>{0, 0}));
    EXPECT_EQ(IndicesOf(Bitmap, 1), (std::vector<int>{0, 0}));
}

TEST(BmpReader, IndicesPastTheColourTableAreBlack) {
    TTinyBmp B;
    B.Width = 2;
    B.Height = 1;
    B.BitCount = 1;
    B.ColoursUsed = 1;
    B.Table = TableOf({0x3366CC});
    B.Pixels = {0x40, 0, 0, 0}; // pixel 0 -> index 0, pixel 1 -> index 1
    TBitmap Bitmap;
    Bitmap.LoadFromBytes(B.Build());
    EXPECT_EQ(Bitmap.PixelRGB(0, 0), RGB(0x33, 0x66, 0xCC));
    EXPECT_EQ(Bitmap.PixelRGB(1, 0), clBlack);
}

TEST(BmpReader, BitFieldsWidenEachChannelToEightBits) {
    // 4-4-4 in a 16-bit word and 10-10-10 with alpha in a 32-bit word: both become B, G, R, 0xFF.
    TTinyBmp B16 = BitFields16({0x0F00, 0x00F0, 0x000F});
    B16.Width = 1;
    B16.Height = 1;
    B16.Pixels = {0x8F, 0x03, 0, 0}; // R 3, G 8, B 15
    TBitmap Bitmap;
    Bitmap.LoadFromBytes(B16.Build());
    ASSERT_EQ(Bitmap.PixelFormat(), pf32bit);
    EXPECT_EQ(Bitmap.PixelRGB(0, 0), RGB(51, 136, 255));
    EXPECT_EQ(Bitmap.ScanLine(0)[3], 0xFF);

    TTinyBmp B32;
    B32.Width = 1;
    B32.Height = 1;
    B32.BitCount = 32;
    B32.Compression = 6; // with an alpha mask
    B32.Table = MasksOf({0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000});
    B32.Pixels = {0xFF, 0x03, 0x28, 0x40}; // alpha 1, R 2 (-> 0), G 0x200 (-> 0x80), B 0x3FF
    Bitmap.LoadFromBytes(B32.Build());
    EXPECT_EQ(Bitmap.PixelRGB(0, 0), RGB(0, 0x80, 0xFF));
    EXPECT_EQ(Bitmap.ScanLine(0)[3], 0xFF);
}

TEST(BmpReader, TopDownRowsAreNotFlipped) {
    TTinyBmp B;
    B.Width = 1;
    B.Height = -2;
    B.Pixels = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0}; // first row red, second blue
    TBitmap Bitmap;
    Bitmap.LoadFromBytes(B.Build());
    EXPECT_EQ(Bitmap.PixelRGB(0, 0), clRed);
    EXPECT_EQ(Bitmap.PixelRGB(0, 1), clBlue);
}

// A picture of the bitmap's own size and format is read into the memory it already has; a file of
// that size that is cut off is still rejected before any pixel changes, and another size or format
// (and a lent bitmap) gets memory of its own.
TEST(BmpReader, ReloadsAPictureOfTheSameSizeIntoTheSameMemory) {
    TBitmap Bitmap;
    FillSentinel(Bitmap); // 3 x 1, 24 bits
    const uint8_t* Memory = Bitmap.Bits();
    TTinyBmp Grey;
    Grey.Width = 3;
    Grey.Height = 1;
    Grey.Pixels.assign(12, 0x80);
    Bitmap.LoadFromBytes(Grey.Build());
    EXPECT_EQ(Bitmap.Bits(), Memory);
    EXPECT_EQ(Bitmap.PixelRGB(2, 0), RGB(0x80, 0x80, 0x80));

    FillSentinel(Bitmap);
    std::vector<uint8_t> Cut = Grey.Build();
    Cut.resize(Cut.size() - 4); // the row's padding too, and one pixel byte
    EXPECT_THROW(Bitmap.LoadFromBytes(Cut), Exception);
    EXPECT_TRUE(IsSentinel(Bitmap));

    TTinyBmp Wider = Grey;
    Wider.Width = 4;
    Bitmap.LoadFromBytes(Wider.Build());
    EXPECT_EQ(Bitmap.Width(), 4);
    EXPECT_EQ(Bitmap.PixelRGB(3, 0), RGB(0x80, 0x80, 0x80));

    std::vector<uint32_t> Foreign(3, 0x12345678u);
    Bitmap.LendPixels(reinterpret_cast<uint8_t*>(Foreign.data()), 3, 1, 12);
    Bitmap.LoadFromBytes(Grey.Build());
    EXPECT_FALSE(Bitmap.Lent());
    EXPECT_NE(Bitmap.Bits(), reinterpret_cast<uint8_t*>(Foreign.data()));
    EXPECT_EQ(Bitmap.PixelRGB(0, 0), RGB(0x80, 0x80, 0x80));
    EXPECT_EQ(Foreign, std::vector<uint32_t>(3, 0x12345678u));
}

TEST(BmpReader, NoBytesGiveAnEmptyBitmap) {
    TBitmap Bitmap;
    FillSentinel(Bitmap);
    Bitmap.LoadFromBytes({});
    EXPECT_TRUE(Bitmap.Empty());
    EXPECT_TRUE(Bitmap.SaveToBytes().empty());
}

// ---------------------------------------------------------------------------------------------------
// Writing

TEST(BmpWriter, Writes24BitFileWithA54ByteHeaderAndReadsItBack) {
    const auto Original = imagetest::MakeBitmap(
        {"RGB", "KWY"},
        {{'R', clRed}, {'G', clLime}, {'B', clBlue}, {'K', clBlack}, {'W', clWhite}, {'Y', clYellow}},
        pf24bit);
    const std::vector<uint8_t> Bytes = Original->SaveToBytes();
    // 3 pixels of 3 bytes make a 12-byte row with 3 bytes of padding.
    const std::vector<uint8_t> Header = {'B', 'M', 78, 0, 0,  0, 0, 0, 0, 0, 54, 0, 0, 0, // file header
                                         40,  0,   0,  0, 3,  0, 0, 0, 2, 0, 0,  0, 1, 0, 24, 0,
                                         0,   0,   0,  0, 24, 0, 0, 0, // info header
                                         0,   0,   0,  0, 0,  0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0};
    ASSERT_EQ(Bytes.size(), 78u);
    EXPECT_EQ(std::vector<uint8_t>(Bytes.begin(), Bytes.begin() + 54), Header);
    // Bottom-up: the first stored row is the bottom one (black, white, yellow), then padding.
    EXPECT_EQ(std::vector<uint8_t>(Bytes.begin() + 54, Bytes.begin() + 66),
              (std::vector<uint8_t>{0, 0, 0, 255, 255, 255, 0, 255, 255, 0, 0, 0}));

    TBitmap Loaded;
    Loaded.LoadFromBytes(Bytes);
    EXPECT_TRUE(imagetest::ImagesEqual(*Original, Loaded, "bmp-round-trip"));
}

TEST(BmpWriter, ConvertsOtherFormatsOnACopy) {
    TBitmap Source;
    Source.LoadFromFile((fs::path(BMPSUITE_DIR) / "g/pal4.bmp").string());
    const std::vector<TColor> Palette = Source.Palette();
    const std::vector<uint8_t> Bytes = Source.SaveToBytes();
    EXPECT_EQ(Source.PixelFormat(), pf4bit);
    EXPECT_EQ(Source.Palette(), Palette);

    TBitmap Loaded;
    Loaded.LoadFromBytes(Bytes);
    EXPECT_EQ(Loaded.PixelFormat(), pf24bit);
    EXPECT_TRUE(MatchesReference(Loaded, "ref/pal4.png", 0));
}

// A bitmap loaded from bytes (a form's Glyph.Data) is written back in its own format while its
// picture is unchanged; any change, also through a scan line, writes the picture anew.
TEST(BmpWriter, GivesTheLoadedFileBackWhileThePictureIsUnchanged) {
    for (const char* Name : {"g/pal1.bmp", "g/pal4.bmp", "g/pal8.bmp", "g/rgb16.bmp", "g/rgb32.bmp"}) {
        const std::vector<uint8_t> File = ReadFileBytes((fs::path(BMPSUITE_DIR) / Name).string());
        TBitmap Bitmap;
        Bitmap.LoadFromBytes(File);
        EXPECT_TRUE(Bitmap.SaveToBytes() == File) << Name;
        const std::unique_ptr<TGraphic> Copy = Bitmap.Clone();
        EXPECT_TRUE(Copy->SaveToBytes() == File) << Name;

        const TColor Old = Bitmap.PixelRGB(0, 0);
        Bitmap.SetPixelRGB(0, 0, Old == clBlack ? clWhite : clBlack);
        const std::vector<uint8_t> Changed = Bitmap.SaveToBytes();
        EXPECT_FALSE(Changed == File) << Name;
        TBitmap Again;
        Again.LoadFromBytes(Changed);
        EXPECT_EQ(Again.PixelRGB(0, 0), Bitmap.PixelRGB(0, 0)) << Name;

        TBitmap Scanned;
        Scanned.LoadFromBytes(File);
        Scanned.ScanLine(0)[0] ^= 0xFF;
        EXPECT_FALSE(Scanned.SaveToBytes() == File) << Name;
    }
}

// The bitmap keeps no copy of a file that the writer itself gives back, so the files that differ from
// the writer's output in any byte (headers, row padding, trailing bytes, format) must still come back as
// they were, and a writer-shaped file too, while the picture is unchanged; a change is written anew.
TEST(BmpWriter, GivesEveryKindOfLoadedFileBackByteForByte) {
    const auto Picture = imagetest::MakeBitmap(
        {"RGB", "KWY"},
        {{'R', clRed}, {'G', clLime}, {'B', clBlue}, {'K', clBlack}, {'W', clWhite}, {'Y', clYellow}},
        pf24bit);
    const std::vector<uint8_t> Written = Picture->SaveToBytes(); // 3 pixels: 3 bytes of row padding
    auto Changed = [&](const std::function<void(std::vector<uint8_t>&)>& Change) {
        std::vector<uint8_t> File = Written;
        Change(File);
        return File;
    };
    std::vector<std::pair<std::string, std::vector<uint8_t>>> All = {
        {"as the writer writes it", Written},
        {"padding not zero", Changed([](auto& F) { F.at(54 + 9) = 0xAB; })},
        {"last row's padding not zero", Changed([](auto& F) { F.back() = 1; })},
        {"a byte after the rows", Changed([](auto& F) {
             F.push_back(0);
             Poke32(F, 2, uint32_t(F.size()));
         })},
        {"a resolution", Changed([](auto& F) { Poke32(F, 38, 2835); })},
        {"a reserved field", Changed([](auto& F) { Poke16(F, 6, 1); })},
        {"file size field", Changed([](auto& F) { Poke32(F, 2, 0); })},
        {"image size field", Changed([](auto& F) { Poke32(F, 34, 0); })},
    };
    for (const char* Name :
         {"g/rgb24.bmp", "g/rgb24pal.bmp", "g/pal8rle.bmp", "g/pal4rle.bmp", "g/pal8v5.bmp", "g/pal8os2.bmp",
          "g/pal8topdown.bmp", "g/rgb16-565.bmp", "g/rgb32bf.bmp"})
        All.emplace_back(Name, ReadFileBytes((fs::path(BMPSUITE_DIR) / Name).string()));
    for (const auto& [Name, File] : All) {
        TBitmap Bitmap;
        Bitmap.LoadFromBytes(File);
        EXPECT_TRUE(Bitmap.SaveToBytes() == File) << Name;
        EXPECT_TRUE(Bitmap.Clone()->SaveToBytes() == File) << Name;
        Bitmap.ScanLine(0)[0] ^= 0xFF;
        EXPECT_FALSE(Bitmap.SaveToBytes() == File) << Name;
    }
}

TEST(BmpWriter, RewritesTheDemoPicturesByteForByte) {
    // Written by a writer with our own conventions (resolution 0), so our output must equal them.
    for (const char* Name : {"gradient-89x216.bmp", "marble-92x91.bmp"}) {
        const std::vector<uint8_t> File = ReadFileBytes((fs::path(ASSETS_DIR) / Name).string());
        TBitmap Bitmap;
        Bitmap.LoadFromBytes(File);
        EXPECT_TRUE(Bitmap.SaveToBytes() == File) << Name;
    }
}

TEST(BmpWriter, EmptyBitmapCannotBeEncoded) {
    TBitmap Empty;
    EXPECT_THROW((void)EncodeBmp(Empty), Exception);
}

} // namespace
