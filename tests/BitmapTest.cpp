// SPDX-License-Identifier: MIT
// TBitmap: sizes and their limits, scan-line layout of each format, format conversions, copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ImageCompare.h"
#include "Printers.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/SysUtils.h"

using namespace vcl;
using imagetest::FilledBitmap;
using imagetest::ImagesEqual;
using imagetest::MakeBitmap;

namespace {

const TPixelFormat AllFormats[] = {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfDevice};

// The message of the Exception that Action raises ("" when it raises none).
template <typename F> std::string RaisedMessage(F Action) {
    try {
        Action();
    } catch (const Exception& E) {
        return E.Message();
    }
    return "";
}

std::vector<uint8_t> AllBytes(const TBitmap& B) {
    return std::vector<uint8_t>(B.Bits(), B.Bits() + size_t(B.BytesPerScanLine()) * size_t(B.Height()));
}

// A fixed pseudo-random colour per pixel (plain LCG: the test must not depend on anything it tests).
TColor NoiseColor(uint32_t& State) {
    State = State * 1664525u + 1013904223u;
    return TColor(State >> 8) & 0xFFFFFF;
}

} // namespace

TEST(BitmapTest, NewBitmapIsEmptyDeviceFormat) {
    TBitmap B;
    EXPECT_TRUE(B.Empty());
    EXPECT_EQ(B.Width(), 0);
    EXPECT_EQ(B.Height(), 0);
    EXPECT_EQ(B.PixelFormat(), pfDevice);
    EXPECT_EQ(B.Canvas().Handle(), &B);
}

TEST(BitmapTest, ScanLinesArePaddedToFourBytes) {
    struct TCase {
        TPixelFormat Format;
        int Width, Stride;
    };
    const TCase Cases[] = {{pf1bit, 1, 4},   {pf1bit, 33, 8},  {pf4bit, 9, 8},   {pf8bit, 5, 8},
                           {pf15bit, 3, 8},  {pf16bit, 2, 4},  {pf24bit, 5, 16}, {pf24bit, 4, 12},
                           {pf32bit, 3, 12}, {pfDevice, 3, 12}};
    for (const TCase& C : Cases) {
        TBitmap B;
        B.SetPixelFormat(C.Format);
        B.SetSize(C.Width, 2);
        EXPECT_EQ(B.BytesPerScanLine(), C.Stride) << "format " << int(C.Format) << " width " << C.Width;
        EXPECT_EQ(B.ScanLine(1) - B.ScanLine(0), C.Stride);
    }
}

// The byte layout of one pixel in each format, as other code (the BMP writer, the window presenter)
// reads it straight from the scan line.
TEST(BitmapTest, PixelBytesFollowTheDocumentedLayout) {
    struct TCase {
        TPixelFormat Format;
        int X;
        TColor Color;
        std::vector<uint8_t> Bytes; // the start of row 0
    };
    const TCase Cases[] = {
        {pf1bit, 1, clWhite, {0x40}},
        {pf4bit, 1, clWhite, {0x0F}},      // second pixel in the low nibble; white is entry 15
        {pf4bit, 0, clRed, {0x90}},        // red is entry 9 of the 16 standard colours
        {pf15bit, 0, clRed, {0x00, 0x7C}}, // x RRRRR GGGGG BBBBB, little-endian
        {pf16bit, 0, clRed, {0x00, 0xF8}}, // RRRRR GGGGGG BBBBB
        {pf16bit, 0, clLime, {0xE0, 0x07}},
        {pf24bit, 0, RGB(1, 2, 3), {3, 2, 1}},
        {pf32bit, 0, RGB(1, 2, 3), {3, 2, 1, 0xFF}},
        {pfDevice, 1, RGB(1, 2, 3), {0, 0, 0, 0xFF, 3, 2, 1, 0xFF}},
    };
    for (const TCase& C : Cases) {
        auto B = FilledBitmap(2, 1, clBlack, C.Format);
        B->SetPixelRGB(C.X, 0, C.Color);
        const std::vector<uint8_t> Row(B->ScanLine(0), B->ScanLine(0) + C.Bytes.size());
        EXPECT_EQ(Row, C.Bytes) << "format " << int(C.Format);
        EXPECT_EQ(B->PixelRGB(C.X, 0), C.Color) << "format " << int(C.Format);
    }
}

TEST(BitmapTest, ThirtyTwoBitPixelsAlwaysCarryOpaqueXByte) {
    auto Check = [](const TBitmap& B, const char* What) {
        for (int Y = 0; Y < B.Height(); ++Y)
            for (int X = 0; X < B.Width(); ++X) ASSERT_EQ(B.ScanLine(Y)[4 * X + 3], 0xFF) << What;
    };
    TBitmap B;
    B.SetPixelFormat(pf32bit);
    B.SetSize(4, 3);
    Check(B, "new pixels");
    B.SetPixelRGB(1, 1, clRed);
    imagetest::FillSpanRGB(B, 2, 0, 4, clBlue);
    Check(B, "pixel and span writes");
    auto Source = FilledBitmap(4, 3, RGB(9, 8, 7), pf24bit);
    BitBlt(&B, 0, 0, 4, 3, Source.get(), 0, 0, SRCCOPY);
    Check(B, "copy from 24 bits");
    Source->SetPixelFormat(pf32bit);
    Check(*Source, "conversion from 24 bits");
}

// --- Sizes -----------------------------------------------------------------------------------------------

TEST(BitmapTest, ResizingKeepsPixelsTopLeftAndFillsWhite) {
    const std::vector<std::string> Picture = {"KRB", "BKR"};
    const std::map<char, TColor> Legend = {{'K', clBlack}, {'R', clRed}, {'B', clBlue}, {'W', clWhite}};
    const std::map<char, TColor> MonoLegend = {
        {'K', clBlack}, {'R', clBlack}, {'B', clBlack}, {'W', clWhite}};
    for (const TPixelFormat Format : AllFormats) {
        const auto& L = Format == pf1bit ? MonoLegend : Legend;
        auto B = MakeBitmap(Picture, L, Format);
        B->SetSize(5, 3);
        EXPECT_TRUE(ImagesEqual(*MakeBitmap({"KRBWW", "BKRWW", "WWWWW"}, L, Format), *B,
                                "grow-" + std::to_string(Format)));
        B->SetWidth(2);
        B->SetHeight(1);
        EXPECT_TRUE(ImagesEqual(*MakeBitmap({"KR"}, L, Format), *B, "shrink-" + std::to_string(Format)));
        B->SetHeight(2);
        EXPECT_TRUE(
            ImagesEqual(*MakeBitmap({"KR", "WW"}, L, Format), *B, "regrow-" + std::to_string(Format)));
    }
}

TEST(BitmapTest, NegativeSizesBecomeZero) {
    auto B = FilledBitmap(3, 3, clRed);
    B->SetSize(-5, 2);
    EXPECT_EQ(B->Width(), 0);
    EXPECT_EQ(B->Height(), 2);
    EXPECT_TRUE(B->Empty());
    // Growing back from zero width has no old pixels to keep: all new, all white.
    B->SetWidth(2);
    EXPECT_TRUE(ImagesEqual(*FilledBitmap(2, 2, clWhite), *B, "regrow-from-zero-width"));
    B->SetHeight(-1);
    EXPECT_EQ(B->Height(), 0);
}

TEST(BitmapTest, OversizedRequestsRaiseAndChangeNothing) {
    struct TCase {
        const char* Name;
        std::function<void(TBitmap&)> Action;
        const char* MessagePart;
    };
    const TCase Cases[] = {
        {"one row past the pixel limit", [](TBitmap& B) { B.SetSize(8192, int(MaxBitmapPixels / 8192) + 1); },
         "limit of 67108864 pixels"},
        {"a column of INT32_MAX", [](TBitmap& B) { B.SetSize(1, INT32_MAX); }, "limit of 67108864 pixels"},
        {"both sides INT32_MAX", [](TBitmap& B) { B.SetSize(INT32_MAX, INT32_MAX); }, "limit"},
        {"reset too large", [](TBitmap& B) { B.Reset(30000, 30000, pf24bit, {}); }, "limit"},
    };
    for (const TCase& C : Cases) {
        auto B = MakeBitmap({"RB", "BR"}, {{'R', clRed}, {'B', clBlue}});
        const auto Before = AllBytes(*B);
        const std::string Message = RaisedMessage([&] { C.Action(*B); });
        EXPECT_NE(Message.find(C.MessagePart), std::string::npos) << C.Name << ": " << Message;
        EXPECT_EQ(B->Width(), 2) << C.Name;
        EXPECT_EQ(B->Height(), 2) << C.Name;
        EXPECT_EQ(AllBytes(*B), Before) << C.Name;
    }
}

// The limit counts pixels, whatever the shape: a single row longer than any screen is a bitmap too.
TEST(BitmapTest, ALongSingleRowIsWithinTheLimit) {
    TBitmap B;
    B.SetPixelFormat(pf24bit);
    B.SetSize(40000, 1);
    B.SetPixelRGB(39999, 0, clRed);
    EXPECT_EQ(B.Width(), 40000);
    EXPECT_EQ(B.PixelRGB(39999, 0), clRed);
}

TEST(BitmapTest, ScanLineOutsideTheRowsRaises) {
    auto B = FilledBitmap(2, 3, clRed);
    for (const int Row : {-1, 3, INT32_MIN, INT32_MAX})
        EXPECT_EQ(RaisedMessage([&] { (void)B->ScanLine(Row); }), "Scan line index out of range") << Row;
    const TBitmap Empty;
    EXPECT_EQ(RaisedMessage([&] { (void)Empty.ScanLine(0); }), "Scan line index out of range");
}

// --- Pixel formats -----------------------------------------------------------------------------------------

TEST(BitmapTest, CustomFormatIsRefused) {
    auto B = FilledBitmap(2, 2, clRed, pf24bit);
    const auto Before = AllBytes(*B);
    EXPECT_EQ(RaisedMessage([&] { B->SetPixelFormat(pfCustom); }), "Invalid pixel format");
    EXPECT_EQ(RaisedMessage([&] { B->Reset(1, 1, pfCustom, {}); }), "Invalid pixel format");
    EXPECT_EQ(B->PixelFormat(), pf24bit);
    EXPECT_EQ(AllBytes(*B), Before);
}

TEST(BitmapTest, PalettedToTrueColourKeepsEveryEntryExactly) {
    TBitmap B;
    std::vector<TColor> Palette;
    uint32_t Seed = 7;
    for (int I = 0; I < 200; ++I) Palette.push_back(NoiseColor(Seed));
    B.Reset(23, 17, pf8bit, Palette);
    for (int Y = 0; Y < 17; ++Y)
        for (int X = 0; X < 23; ++X) B.ScanLine(Y)[X] = uint8_t((X * 31 + Y * 7) % 200);
    B.SetPixelFormat(pf24bit);
    for (int Y = 0; Y < 17; ++Y)
        for (int X = 0; X < 23; ++X)
            ASSERT_EQ(B.PixelRGB(X, Y), Palette[(X * 31 + Y * 7) % 200]) << X << "," << Y;
    // Back to 8 bits: the 200 colours fit into the palette, so nothing is lost either way.
    auto TrueColour = B.Clone();
    B.SetPixelFormat(pf8bit);
    B.SetPixelFormat(pf24bit);
    EXPECT_TRUE(ImagesEqual(static_cast<TBitmap&>(*TrueColour), B, "8bit-round-trip"));
}

TEST(BitmapTest, TrueColourRoundTripsKeepChannelPrecision) {
    struct TCase {
        TPixelFormat Via;
        int Tolerance; // per channel
    };
    // 5-bit channels are off by at most 4, the 6-bit green by at most 2; 32 bits lose nothing.
    const TCase Cases[] = {{pf15bit, 4}, {pf16bit, 4}, {pf32bit, 0}, {pfDevice, 0}};
    auto Original = FilledBitmap(64, 16, clBlack, pf24bit);
    uint32_t Seed = 11;
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 64; ++X)
            Original->SetPixelRGB(X, Y, Y < 4 ? RGB(X * 4, X * 4, X * 4) : NoiseColor(Seed));
    for (const TCase& C : Cases) {
        TBitmap B;
        B.Assign(Original.get());
        B.SetPixelFormat(C.Via);
        const auto Stored = AllBytes(B);
        B.SetPixelFormat(pf24bit);
        for (int Y = 0; Y < 16; ++Y)
            for (int X = 0; X < 64; ++X) {
                const TColor A = Original->PixelRGB(X, Y), R = B.PixelRGB(X, Y);
                ASSERT_LE(std::abs(GetRValue(A) - GetRValue(R)), C.Tolerance);
                ASSERT_LE(std::abs(GetGValue(A) - GetGValue(R)), C.Via == pf16bit ? 2 : C.Tolerance);
                ASSERT_LE(std::abs(GetBValue(A) - GetBValue(R)), C.Tolerance);
            }
        // Converting the result again stores the same words: the loss happens once.
        B.SetPixelFormat(C.Via);
        EXPECT_EQ(AllBytes(B), Stored) << "format " << int(C.Via);
    }
}

TEST(BitmapTest, ManyColoursMapToTheNearestFixedPaletteEntry) {
    auto Distance = [](TColor A, TColor B) {
        const int DR = GetRValue(A) - GetRValue(B), DG = GetGValue(A) - GetGValue(B),
                  DB = GetBValue(A) - GetBValue(B);
        return DR * DR + DG * DG + DB * DB;
    };
    const std::pair<TPixelFormat, size_t> Cases[] = {{pf8bit, 256}, {pf4bit, 16}, {pf1bit, 2}};
    for (const auto& [Format, PaletteSize] : Cases) {
        auto B = FilledBitmap(40, 40, clBlack, pf24bit);
        uint32_t Seed = 3;
        for (int Y = 0; Y < 40; ++Y)
            for (int X = 0; X < 40; ++X) B->SetPixelRGB(X, Y, NoiseColor(Seed));
        TBitmap Converted;
        Converted.Assign(B.get());
        Converted.SetPixelFormat(Format);
        const std::vector<TColor>& Palette = Converted.Palette();
        ASSERT_EQ(Palette.size(), PaletteSize);
        for (int Y = 0; Y < 40; ++Y)
            for (int X = 0; X < 40; ++X) {
                const TColor A = B->PixelRGB(X, Y), R = Converted.PixelRGB(X, Y);
                ASSERT_NE(std::find(Palette.begin(), Palette.end(), R), Palette.end());
                for (const TColor P : Palette) ASSERT_LE(Distance(A, R), Distance(A, P)) << X << "," << Y;
            }
    }
    // Three greys do not fit into two entries: black and white, each grey to the nearer.
    auto Grey = MakeBitmap({"dlm"},
                           {{'d', RGB(100, 100, 100)}, {'l', RGB(160, 160, 160)}, {'m', RGB(127, 127, 127)}});
    Grey->SetPixelFormat(pf1bit);
    EXPECT_EQ(Grey->Palette(), (std::vector<TColor>{clBlack, clWhite}));
    EXPECT_EQ(Grey->PixelRGB(0, 0), clBlack);
    EXPECT_EQ(Grey->PixelRGB(1, 0), clWhite);
    EXPECT_EQ(Grey->PixelRGB(2, 0), clBlack);
}

TEST(BitmapTest, FewColoursKeepTheirExactValuesInIndexedFormats) {
    auto B = MakeBitmap(
        {"abc", "dab"},
        {{'a', RGB(1, 2, 3)}, {'b', RGB(250, 3, 77)}, {'c', RGB(9, 99, 199)}, {'d', RGB(128, 127, 126)}});
    TBitmap Indexed;
    Indexed.Assign(B.get());
    Indexed.SetPixelFormat(pf4bit);
    EXPECT_EQ(Indexed.Palette().size(), 4u);
    Indexed.SetPixelFormat(pf32bit);
    EXPECT_TRUE(ImagesEqual(*B, Indexed, "few-colours-4bit"));
}

TEST(BitmapTest, PaletteLimitsAndIndicesPastTheEnd) {
    TBitmap B;
    EXPECT_NE(RaisedMessage([&] { B.SetPalette(std::vector<TColor>(257, clRed)); }), "");
    EXPECT_NE(RaisedMessage([&] { B.Reset(2, 2, pf8bit, std::vector<TColor>(300, clRed)); }), "");
    EXPECT_TRUE(B.Empty());
    // Entries are stored as RGB, so a system colour in a palette reads back as its value.
    B.Reset(2, 1, pf8bit, {clRed, clBtnFace});
    B.ScanLine(0)[0] = 1;
    B.ScanLine(0)[1] = 200; // no such entry: reads as black rather than outside the table
    EXPECT_EQ(B.PixelRGB(0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(B.PixelRGB(1, 0), clBlack);
    // An indexed reset without a palette gets the format's fixed one.
    B.Reset(1, 1, pf4bit, {});
    EXPECT_EQ(B.Palette().size(), 16u);
}

// --- Copies ----------------------------------------------------------------------------------------------

TEST(BitmapTest, AssignAndCloneCopyEverythingIndependently) {
    auto Source = MakeBitmap({"ab", "ba", "aa"}, {{'a', clRed}, {'b', RGB(3, 4, 5)}}, pf8bit);
    const std::vector<TColor> Palette = Source->Palette();
    TBitmap Copy;
    Copy.Assign(Source.get());
    auto Cloned = Source->Clone();
    Source->SetPixelRGB(0, 0, clWhite);
    Source->SetSize(1, 1);
    for (const TBitmap* B :
         std::initializer_list<const TBitmap*>{&Copy, static_cast<const TBitmap*>(Cloned.get())}) {
        EXPECT_EQ(B->PixelFormat(), pf8bit);
        EXPECT_EQ(B->Width(), 2);
        EXPECT_EQ(B->Height(), 3);
        EXPECT_EQ(B->Palette(), Palette);
        EXPECT_EQ(B->PixelRGB(0, 0), clRed);
        EXPECT_EQ(B->PixelRGB(1, 0), B->PixelRGB(0, 1));
    }
}

// A bitmap drawing on pixels it does not own (a window painting into the windowing system's buffer):
// drawing lands in the lent rows and nowhere else; a copy owns its pixels; a resize ends the loan
// keeping the picture; bad loans raise and change nothing.
TEST(BitmapTest, LentPixelsAreDrawnInPlaceUntilTheLoanEnds) {
    constexpr int Stride = 8 * 4; // rows wider than the bitmap: the lender's own padding
    std::vector<uint32_t> Foreign(size_t(Stride / 4) * 3, 0x12345678u);
    TBitmap B;
    B.SetSize(5, 5);
    B.LendPixels(reinterpret_cast<uint8_t*>(Foreign.data()), 4, 3, Stride);
    EXPECT_TRUE(B.Lent());
    EXPECT_EQ(B.PixelFormat(), pf32bit);
    EXPECT_EQ(B.Width(), 4);
    EXPECT_EQ(B.BytesPerScanLine(), Stride);
    B.Canvas().Brush().SetColor(RGB(1, 2, 3));
    B.Canvas().FillRect(Rect(-5, 1, 50, 2)); // clipped to the lent 4 x 3
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 8; ++X)
            EXPECT_EQ(Foreign[size_t(Y) * 8 + size_t(X)], Y == 1 && X < 4 ? 0xFF010203u : 0x12345678u)
                << X << "," << Y;

    TBitmap Copy;
    Copy.Assign(&B);
    EXPECT_FALSE(Copy.Lent());
    EXPECT_EQ(Copy.BytesPerScanLine(), 16);
    EXPECT_EQ(Copy.PixelRGB(3, 1), RGB(1, 2, 3));

    B.SetSize(4, 4); // its own pixels again, the picture kept
    EXPECT_FALSE(B.Lent());
    EXPECT_EQ(B.PixelRGB(0, 1), RGB(1, 2, 3));
    EXPECT_EQ(B.PixelRGB(0, 3), clWhite);
    B.SetPixelRGB(0, 1, clBlack);
    EXPECT_EQ(Foreign[8], 0xFF010203u);

    B.LendPixels(reinterpret_cast<uint8_t*>(Foreign.data()), 4, 3, Stride);
    B.EndLoan();
    EXPECT_TRUE(B.Empty());
    EXPECT_FALSE(B.Lent());
    for (const auto& [W, H, RowBytes] : {std::tuple{4, 3, 12}, {4, 3, 18}, {-1, 3, 32}})
        EXPECT_THROW(B.LendPixels(reinterpret_cast<uint8_t*>(Foreign.data()), W, H, RowBytes), Exception);
    EXPECT_THROW(B.LendPixels(nullptr, 1, 1, 4), Exception);
    EXPECT_TRUE(B.Empty());
}

TEST(BitmapTest, AssignNothingEmptiesAndForeignObjectsRaise) {
    auto B = FilledBitmap(3, 3, clRed);
    B->Assign(static_cast<const TBitmap*>(nullptr));
    EXPECT_TRUE(B->Empty());
    EXPECT_EQ(B->Width(), 0);
    EXPECT_EQ(B->Height(), 0);
    auto C = FilledBitmap(3, 3, clRed);
    C->Assign(static_cast<const TPersistent*>(nullptr));
    EXPECT_TRUE(C->Empty());
    const TPersistent Foreign;
    auto D = FilledBitmap(2, 2, clRed);
    EXPECT_NE(RaisedMessage([&] { D->Assign(&Foreign); }), "");
    EXPECT_EQ(D->Width(), 2);
}
