// SPDX-License-Identifier: MIT
// Saving LED colours to 24-bit bitmaps and loading states from bitmaps.
#include <gtest/gtest.h>

#include "LEDArrayFixture.h"
#include "Printers.h"
#include "vcl/SysUtils.h"

using namespace vcl;

// The six states are set inside one Begin/EndUpdate bracket after the first paint, so the only
// pending request left is the one EndUpdate makes. SaveToBitmap then writes each LED as three
// bytes in blue, green, red order: state 0x0000FF (red in the $00BBGGRR layout) becomes 00 00 FF,
// and 0xFF0000 (blue) becomes FF 00 00.
TEST(LEDArrayBitmap, SaveWritesBlueGreenRedPerLEDRowByRow) {
    LEDArrayOnForm F;
    F.LED->SetNumColumns(3);
    F.LED->SetNumRows(2);
    F.Paint();
    const int States[2][3] = {{0x0000FF, 0x00FF00, 0xFF0000}, {0, 0x808080, 0xFFFFFF}};
    F.LED->BeginUpdate();
    for (int J = 0; J < 2; ++J)
        for (int I = 0; I < 3; ++I) F.LED->SetState(I, J, States[J][I]);
    F.LED->EndUpdate();
    TBitmap Bitmap;
    F.LED->SaveToBitmap(&Bitmap);
    ASSERT_EQ(Bitmap.Width(), 3);
    ASSERT_EQ(Bitmap.Height(), 2);
    EXPECT_EQ(Bitmap.PixelFormat(), pf24bit);
    const uint8_t Row0[] = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00};
    const uint8_t Row1[] = {0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0xFF, 0xFF, 0xFF};
    // Only the first nine bytes of each row are compared, three pixels of three bytes, so any
    // bytes after them in the row are not checked.
    EXPECT_EQ(0, memcmp(Bitmap.ScanLine(0), Row0, 9));
    EXPECT_EQ(0, memcmp(Bitmap.ScanLine(1), Row1, 9));
    EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::Paint); // from EndUpdate only; saving asks nothing
}

// States 0 and 1 index the two palette entries, clBtnFace and clRed. State 7 lies outside the
// palette and takes DisabledColor. System colours are saved as their RGB values.
TEST(LEDArrayBitmap, SaveResolvesPaletteEntriesToRGB) {
    LEDArrayOnForm F;
    F.LED->SetUsePalette(true);
    F.LED->Palette()->Add()->SetValue(clBtnFace);
    F.LED->Palette()->Add()->SetValue(clRed);
    F.LED->SetNumColumns(3);
    F.LED->SetNumRows(1);
    F.LED->SetDisabledColor(clBtnShadow);
    F.LED->BeginUpdate();
    F.LED->SetState(0, 0, 0);
    F.LED->SetState(1, 0, 1);
    F.LED->SetState(2, 0, 7);
    F.LED->EndUpdate();
    TBitmap Bitmap;
    F.LED->SaveToBitmap(&Bitmap);
    Bitmap.SetPixelFormat(pf32bit);
    EXPECT_EQ(Bitmap.PixelRGB(0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(Bitmap.PixelRGB(1, 0), clRed);
    EXPECT_EQ(Bitmap.PixelRGB(2, 0), ColorToRGB(clBtnShadow));
}

// Each state gets its own high byte (0x11000000 times the column) and low bits J * 0x10203 + I.
// For example, LED (2, 1) holds 0x22000000 | 0x010205. The bitmap keeps only three bytes per LED,
// so the reloaded state is the original masked with 0xFFFFFF.
TEST(LEDArrayBitmap, SaveThenLoadRestoresTheLow24Bits) {
    LEDArrayOnForm F;
    F.LED->BeginUpdate();
    for (int J = 0; J < 4; ++J)
        for (int I = 0; I < 4; ++I) F.LED->SetState(I, J, int(0x11000000u * uint32_t(I)) | (J * 0x10203 + I));
    F.LED->EndUpdate();
    TBitmap Bitmap;
    F.LED->SaveToBitmap(&Bitmap);
    LEDArrayOnForm Copy;
    Copy.LED->LoadFromBitmap(&Bitmap);
    for (int J = 0; J < 4; ++J)
        for (int I = 0; I < 4; ++I) EXPECT_EQ(Copy.LED->GetState(I, J), (F.LED->GetState(I, J) & 0xFFFFFF));
}

// In the first case a 32 x 32 bitmap meets a 16 x 8 grid, so only the grid's part of the bitmap is
// read. In the second an 8 x 4 bitmap meets a 32 x 32 grid, so only the top-left 8 x 4 LEDs change
// and the rest keep the -7 written first. In neither case does the grid take the bitmap's size.
TEST(LEDArrayBitmap, LoadTakesTheTopLeftBlockAndLeavesTheRest) {
    struct Case {
        int BitmapW, BitmapH, Columns, Rows;
    };
    for (const Case C : {Case{32, 32, 16, 8}, Case{8, 4, 32, 32}}) {
        SCOPED_TRACE(std::to_string(C.BitmapW) + "x" + std::to_string(C.BitmapH));
        LEDArrayOnForm F;
        F.LED->SetNumColumns(C.Columns);
        F.LED->SetNumRows(C.Rows);
        F.LED->BeginUpdate();
        for (int J = 0; J < C.Rows; ++J)
            for (int I = 0; I < C.Columns; ++I) F.LED->SetState(I, J, -7);
        F.LED->EndUpdate();
        // Update runs the pending paint, so the request checked after loading comes from
        // LoadFromBitmap alone.
        F.LED->Update();
        TBitmap Bitmap;
        Bitmap.SetPixelFormat(pf24bit);
        Bitmap.SetSize(C.BitmapW, C.BitmapH);
        // Pixel (X, Y) holds RGB(X, Y, 200), so each loaded state names its own position: LED (5,
        // 3) must read RGB(5, 3, 200).
        for (int Y = 0; Y < C.BitmapH; ++Y)
            for (int X = 0; X < C.BitmapW; ++X) Bitmap.SetPixelRGB(X, Y, RGB(X, Y, 200));
        F.LED->LoadFromBitmap(&Bitmap);
        EXPECT_EQ(F.LED->PendingPaint(), TPaintRequest::Paint);
        EXPECT_EQ(F.LED->NumColumns(), C.Columns);
        for (int J = 0; J < C.Rows; ++J)
            for (int I = 0; I < C.Columns; ++I) {
                const bool Inside = I < C.BitmapW && J < C.BitmapH;
                ASSERT_EQ(F.LED->GetState(I, J), Inside ? RGB(I, J, 200) : -7) << I << "," << J;
            }
    }
}

// The pixels are indices into the bitmap's own three-entry palette. Pixel 0 holds index 2 and must
// load as RGB(1, 2, 3), and pixel 2 holds index 0 and loads as clRed.
TEST(LEDArrayBitmap, LoadConvertsAnIndexedBitmapInPlace) {
    TBitmap Bitmap;
    Bitmap.SetPixelFormat(pf8bit);
    Bitmap.SetPalette({clRed, clLime, RGB(1, 2, 3)});
    Bitmap.SetSize(3, 1);
    Bitmap.ScanLine(0)[0] = 2;
    Bitmap.ScanLine(0)[1] = 1;
    Bitmap.ScanLine(0)[2] = 0;
    LEDArrayOnForm F;
    F.LED->LoadFromBitmap(&Bitmap);
    EXPECT_EQ(Bitmap.PixelFormat(), pf24bit); // the caller sees the conversion
    EXPECT_EQ(F.LED->GetState(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(F.LED->GetState(1, 0), clLime);
    EXPECT_EQ(F.LED->GetState(2, 0), clRed);
}

TEST(LEDArrayBitmap, FailuresChangeNothing) {
    LEDArrayOnForm F;
    try {
        F.LED->SaveToBitmap(nullptr);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "Invalid bitmap");
    }
    EXPECT_THROW(F.LED->LoadFromBitmap(nullptr), Exception);

    // With UsePalette on, LoadFromBitmap refuses the bitmap.
    F.LED->SetUsePalette(true);
    F.LED->Update();
    TBitmap Bitmap;
    Bitmap.SetPixelFormat(pf8bit);
    Bitmap.SetSize(2, 2);
    try {
        F.LED->LoadFromBitmap(&Bitmap);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "LoadFromBitmap can only be used with LED arrays not using a Palette\r\n"
                               "Set UsePalette to false!");
    }
    // The refused bitmap keeps pf8bit, so the refusal happens before the in-place 24-bit
    // conversion the previous test shows, and state (0, 0) keeps its value of 0.
    EXPECT_EQ(Bitmap.PixelFormat(), pf8bit);
    EXPECT_EQ(F.LED->GetState(0, 0), 0);
}
