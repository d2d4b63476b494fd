// SPDX-License-Identifier: MIT
#include "ImageCompare.h"

#include <QColor>
#include <QImage>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "Printers.h"
#include "vcl/PixelCodec.h"

namespace imagetest {

using namespace vcl;

namespace {

// Builds an opaque Qt colour from the red, green and blue parts of C.
QRgb ToQRgb(TColor C) { return qRgb(GetRValue(C), GetGValue(C), GetBValue(C)); }

// Reads every pixel through PixelRGB, so any pixel format produces the same RGB32 image.
QImage ToQImage(const TBitmap& Bitmap) {
    QImage Image(Bitmap.Width(), Bitmap.Height(), QImage::Format_RGB32);
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X) Image.setPixel(X, Y, ToQRgb(Bitmap.PixelRGB(X, Y)));
    return Image;
}

// Reads Actual at Expected's coordinates. ImagesEqual calls this only after the sizes have
// matched.
QImage DiffImage(const TBitmap& Expected, const TBitmap& Actual) {
    QImage Image(Expected.Width(), Expected.Height(), QImage::Format_RGB32);
    for (int Y = 0; Y < Expected.Height(); ++Y)
        for (int X = 0; X < Expected.Width(); ++X) {
            const TColor E = Expected.PixelRGB(X, Y);
            if (E != Actual.PixelRGB(X, Y)) {
                Image.setPixel(X, Y, qRgb(255, 0, 0));
                continue;
            }
            // Faded towards white so the red differences stand out.
            Image.setPixel(X, Y,
                           qRgb(191 + GetRValue(E) / 4, 191 + GetGValue(E) / 4, 191 + GetBValue(E) / 4));
        }
    return Image;
}

std::string DiffFolder() {
    const char* Dir = std::getenv("LEDARRAY_IMAGE_DIFF_DIR");
    // An empty variable counts as unset.
    return Dir && *Dir ? Dir : "/tmp/ledarray-image-diffs";
}

std::string SafeFileName(const std::string& Name) {
    std::string Result = Name;
    for (char& C : Result)
        if (!std::isalnum(static_cast<unsigned char>(C)) && C != '-' && C != '_' && C != '.') C = '_';
    return Result.empty() ? "image" : Result;
}

// Returns where the images went, or why they could not be written.
std::string WriteDiffImages(const TBitmap& Expected, const TBitmap& Actual, const std::string& Name) {
    // Passing an error_code keeps create_directories from throwing. A missing folder shows up
    // instead as a failed save.
    std::error_code Error;
    const std::filesystem::path Folder = DiffFolder();
    std::filesystem::create_directories(Folder, Error);
    const std::string Base = (Folder / SafeFileName(Name)).string();
    // The saves short-circuit: after the first failure, the remaining files are not written.
    const bool Saved = ToQImage(Expected).save(QString::fromStdString(Base + "-expected.png")) &&
                       ToQImage(Actual).save(QString::fromStdString(Base + "-actual.png")) &&
                       DiffImage(Expected, Actual).save(QString::fromStdString(Base + "-diff.png"));
    return Saved ? "images in " + Base + "-{expected,actual,diff}.png" : "could not write images to " + Base;
}

} // namespace

// -1 prints as "-1" and named colours print by their identifier. Any other colour prints as '$'
// and eight hex digits; 0x00FF8000 becomes "$00FF8000".
std::string ColorText(TColor Color) {
    if (Color == -1) return "-1";
    if (auto Ident = ColorToIdent(Color)) return *Ident;
    char Text[16];
    std::snprintf(Text, sizeof Text, "$%08X", static_cast<unsigned>(Color));
    return Text;
}

// Checks size, then pixel format, then every pixel's RGB. It counts all differing pixels, reports
// the first in row-major order, and writes diff images only on a pixel mismatch.
testing::AssertionResult ImagesEqual(const TBitmap& Expected, const TBitmap& Actual,
                                     const std::string& Name) {
    if (Expected.Width() != Actual.Width() || Expected.Height() != Actual.Height())
        return testing::AssertionFailure()
               << Name << ": size differs: expected " << Expected.Width() << " x " << Expected.Height()
               << ", actual " << Actual.Width() << " x " << Actual.Height();
    if (Expected.PixelFormat() != Actual.PixelFormat())
        return testing::AssertionFailure() << Name << ": pixel format differs: expected "
                                           << testing::PrintToString(Expected.PixelFormat()) << ", actual "
                                           << testing::PrintToString(Actual.PixelFormat());
    int64_t Count = 0;
    int FirstX = -1, FirstY = -1;
    for (int Y = 0; Y < Expected.Height(); ++Y)
        for (int X = 0; X < Expected.Width(); ++X) {
            if (Expected.PixelRGB(X, Y) == Actual.PixelRGB(X, Y)) continue;
            if (Count++ == 0) {
                FirstX = X;
                FirstY = Y;
            }
        }
    if (Count == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << Name << ": " << Count << " pixel(s) differ; first at (" << FirstX << ", " << FirstY
           << "): expected " << ColorText(Expected.PixelRGB(FirstX, FirstY)) << ", actual "
           << ColorText(Actual.PixelRGB(FirstX, FirstY)) << "; " << WriteDiffImages(Expected, Actual, Name);
}

// Stricter than ImagesEqual: it also requires equal palettes and equal raw bytes. Equal colours
// can still differ in palette indices or row padding.
testing::AssertionResult BytesEqual(const TBitmap& Expected, const TBitmap& Actual, const std::string& Name) {
    if (auto Colours = ImagesEqual(Expected, Actual, Name); !Colours) return Colours;
    if (Expected.Palette() != Actual.Palette())
        return testing::AssertionFailure() << Name << ": colours agree but the palettes differ";
    // Treats Bits() as one block of BytesPerScanLine * Height bytes, padding included. Passing
    // ImagesEqual ensures both bitmaps share size and format.
    const size_t Size = size_t(Expected.BytesPerScanLine()) * size_t(Expected.Height());
    for (size_t K = 0; K < Size; ++K)
        if (Expected.Bits()[K] != Actual.Bits()[K])
            return testing::AssertionFailure() << Name << ": colours agree but byte " << K << " differs";
    return testing::AssertionSuccess();
}

std::unique_ptr<TBitmap> FromQImage(const QImage& Source) {
    // Converting first means any QImage format arrives as 4 bytes per pixel.
    const QImage Image = Source.convertToFormat(QImage::Format_RGB32);
    auto Bitmap = std::make_unique<TBitmap>();
    Bitmap->SetPixelFormat(pf32bit);
    Bitmap->SetSize(Image.width(), Image.height());
    for (int Y = 0; Y < Image.height(); ++Y)
        std::memcpy(Bitmap->ScanLine(Y), Image.constScanLine(Y), size_t(Image.width()) * 4);
    return Bitmap;
}

// Area is half-open: Right and Bottom are excluded. Colours are listed row by row.
std::vector<TColor> ReadColors(const TBitmap& Bitmap, const TRect& Area) {
    std::vector<TColor> Colors;
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        for (int X = Area.Left; X < Area.Right; ++X) Colors.push_back(Bitmap.PixelRGB(X, Y));
    return Colors;
}

// The first row sets the width and each character is looked up in Legend. A ragged row or an
// unmapped character throws invalid_argument. Pixels set before the throw are discarded with the
// bitmap.
std::unique_ptr<TBitmap> MakeBitmap(const std::vector<std::string>& Rows,
                                    const std::map<char, TColor>& Legend, TPixelFormat Format) {
    auto Bitmap = std::make_unique<TBitmap>();
    Bitmap->SetPixelFormat(Format);
    Bitmap->SetSize(Rows.empty() ? 0 : int(Rows[0].size()), int(Rows.size()));
    for (int Y = 0; Y < int(Rows.size()); ++Y) {
        if (Rows[Y].size() != Rows[0].size())
            throw std::invalid_argument("MakeBitmap: rows differ in length");
        for (int X = 0; X < int(Rows[Y].size()); ++X) {
            const auto It = Legend.find(Rows[Y][X]);
            if (It == Legend.end())
                throw std::invalid_argument(std::string("MakeBitmap: no colour for '") + Rows[Y][X] + "'");
            Bitmap->SetPixelRGB(X, Y, ColorToRGB(It->second));
        }
    }
    return Bitmap;
}

// Fills the half-open span [X0, X1) on row Y, clipped to the bitmap. For example, X0 = -3 and X1 =
// 10 on a width of 4 fill 0 to 4. Rows outside the bitmap and empty spans do nothing.
void FillSpanRGB(TBitmap& Bitmap, int Y, int X0, int X1, TColor RGB) {
    X0 = std::max(X0, 0);
    X1 = std::min(X1, Bitmap.Width());
    if (Y < 0 || Y >= Bitmap.Height() || X1 <= X0) return;
    const TPixelFormat Format = Bitmap.PixelFormat();
    // RGB is converted to a pixel code once, for this format and palette, and that code is written
    // across the whole span.
    pixels::FillCodes(Bitmap.ScanLine(Y), X0, X1, Format, pixels::RGBToCode(RGB, Format, Bitmap.Palette()));
}

// Fills row by row through FillSpanRGB, so a zero or negative height leaves the bitmap unfilled.
std::unique_ptr<TBitmap> FilledBitmap(int Width, int Height, TColor Color, TPixelFormat Format) {
    auto Bitmap = std::make_unique<TBitmap>();
    Bitmap->SetPixelFormat(Format);
    Bitmap->SetSize(Width, Height);
    for (int Y = 0; Y < Height; ++Y) FillSpanRGB(*Bitmap, Y, 0, Width, ColorToRGB(Color));
    return Bitmap;
}

} // namespace imagetest
