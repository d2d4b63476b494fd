// SPDX-License-Identifier: MIT
// TBitmap: a device-independent picture with scan lines, and the drawing surface of windows.
//
// Pixels live in one buffer, rows top-down, each row padded to 4 bytes. Formats and their rows:
//   pf1bit / pf4bit / pf8bit  palette indices (most significant bits first), palette in Palette()
//   pf15bit                   16-bit words x RRRRR GGGGG BBBBB, little-endian
//   pf16bit                   16-bit words RRRRR GGGGGG BBBBB, little-endian
//   pf24bit                   bytes B, G, R
//   pf32bit / pfDevice        bytes B, G, R, X (X is written as 0xFF); the layout of Qt's Format_RGB32
// A new bitmap is empty (0 x 0) with pixel format pfDevice. Resizing keeps the pixels top left and
// fills new ones with white. Setting PixelFormat converts every pixel.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "vcl/Color.h"
#include "vcl/Graphic.h"
#include "vcl/PixelMemory.h"
#include "vcl/Types.h"

namespace vcl {

enum TPixelFormat : uint8_t {
    pfDevice,
    pf1bit,
    pf4bit,
    pf8bit,
    pf15bit,
    pf16bit,
    pf24bit,
    pf32bit,
    pfCustom
};

// Bits per pixel of a format (pfDevice is 32, pfCustom 0).
int BitsPerPixel(TPixelFormat Format);

class TBitmap : public TGraphic {
  public:
    TBitmap();
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    [[nodiscard]] int Width() const override { return FWidth; }
    [[nodiscard]] int Height() const override { return FHeight; }
    [[nodiscard]] bool Empty() const override { return FWidth == 0 || FHeight == 0; }
    // Negative sizes are treated as 0. More than MaxBitmapPixels pixels raise Exception.
    void SetWidth(int Value);
    void SetHeight(int Value);
    void SetSize(int NewWidth, int NewHeight);

    [[nodiscard]] TPixelFormat PixelFormat() const { return FPixelFormat; }
    // Converts the pixels. pfCustom cannot be chosen: Exception "Invalid pixel format".
    void SetPixelFormat(TPixelFormat Value);

    // Row 0 is the top row. A row outside 0 .. Height-1 raises Exception "Scan line index out of range".
    uint8_t* ScanLine(int Row);
    const uint8_t* ScanLine(int Row) const;
    [[nodiscard]] int BytesPerScanLine() const { return FStride; }

    // Colour table of the indexed formats (RGB TColor values; at most 256 entries).
    [[nodiscard]] const std::vector<TColor>& Palette() const { return FPalette; }
    void SetPalette(std::vector<TColor> Value);

    // The canvas that draws on this bitmap (created on first use, owned by the bitmap).
    TCanvas& Canvas();

    // Copies Source's picture; nullptr empties this bitmap.
    void Assign(const TBitmap* Source);
    void Assign(const TPersistent* Source) override;

    // Pixel access in RGB TColor values, used by the canvas; no bounds check (callers clip).
    [[nodiscard]] TColor PixelRGB(int X, int Y) const;
    void SetPixelRGB(int X, int Y, TColor RGB);

    void LoadFromBytes(const std::vector<uint8_t>& Bytes) override;
    // Common uncompressed files go straight into the rows (BmpFileReader.h); the rest as bytes.
    void LoadFromFile(const std::string& FileName) override;
    [[nodiscard]] std::vector<uint8_t> SaveToBytes() const override;
    void Draw(TCanvas& Canvas, int X, int Y) const override;
    [[nodiscard]] std::unique_ptr<TGraphic> Clone() const override;

    // Replaces the whole content at once (used by the BMP reader after it has validated its input).
    void Reset(int NewWidth, int NewHeight, TPixelFormat Format, std::vector<TColor> NewPalette);
    // The same for a caller that writes every pixel at once (decoders, SaveToBitmap): the pixels are
    // left as the memory holds them instead of being filled with white; only each row's padding
    // after its last pixel is cleared.
    void ResetForWriting(int NewWidth, int NewHeight, TPixelFormat Format, std::vector<TColor> NewPalette);

    // Direct access for fast paths (BitBlt, the window presenter).
    [[nodiscard]] uint8_t* Bits() { return FLent ? FLent : FData.data(); }
    [[nodiscard]] const uint8_t* Bits() const { return FLent ? FLent : FData.data(); }

    // Draws on pixels the bitmap does not own, in place: a window that paints straight into the
    // windowing system's buffer lends its surface that buffer's rows for one paint. Width x Height
    // pf32bit pixels, rows Stride bytes apart (at least Width * 4, a multiple of 4); the memory must
    // outlive the loan. The bitmap's own pixels are freed. Any change of size or format, Assign or
    // Reset ends the loan (the bitmap then owns its pixels again); so does EndLoan, which leaves the
    // bitmap empty. Invalid sizes raise Exception and change nothing.
    void LendPixels(uint8_t* Pixels, int NewWidth, int NewHeight, int Stride);
    void EndLoan();
    [[nodiscard]] bool Lent() const { return FLent != nullptr; }

  private:
    int FWidth = 0;
    int FHeight = 0;
    int FStride = 0;
    TPixelFormat FPixelFormat = pfDevice;
    // Re-forms the bitmap for the new size and format; Fill says whether its pixels become white.
    // Takes Fresh's picture over (the canvas stays, bound to this bitmap).
    void TakeOver(TBitmap& Fresh);
    void Reshape(int NewWidth, int NewHeight, TPixelFormat Format, std::vector<TColor> NewPalette, bool Fill);

    TPixelMemory FData;
    uint8_t* FLent = nullptr; // the lent pixels, in place of FData
    std::vector<TColor> FPalette;
    std::unique_ptr<TCanvas> FCanvas;
    // The BMP file the bitmap was loaded from: while the picture is the one it gave, SaveToBytes gives
    // that file back, so a stored bitmap keeps its own pixel format (a 4-bit glyph stays 4-bit, a
    // 32-bit one keeps its alpha). Pixels written through ScanLine or Bits count as any other change.
    // None is kept for a file the writer itself would give back (EncodeBmpGivesBack).
    std::shared_ptr<const std::vector<uint8_t>> FLoadedFile;
    [[nodiscard]] bool ShowsLoadedFile() const;
};

// The one size limit of every bitmap, in memory and read from a file: at most MaxBitmapPixels pixels
// (any shape: a single row may be that long). It keeps a hostile size from exhausting memory, and it
// equals the largest LED grid, so every grid can be saved as a bitmap and read back. No format needs
// more than 4 bytes a pixel (rows included), so a bitmap never holds more than MaxBitmapBytes.
constexpr int64_t MaxBitmapPixels = int64_t(1) << 26;
constexpr uint64_t MaxBitmapBytes = uint64_t(MaxBitmapPixels) * 4;
// The longest side a bitmap can have: a single row or column of MaxBitmapPixels pixels.
constexpr int MaxBitmapDimension = int(MaxBitmapPixels);

} // namespace vcl
