// SPDX-License-Identifier: MIT
// The one image comparison for pixel tests.
//
// ImagesEqual compares size, then pixel format, then every pixel's colour. On a difference it names
// the first differing pixel (x, y, expected, actual) and how many differ, and writes
// <Name>-expected.png, <Name>-actual.png and <Name>-diff.png (differing pixels red over a faded copy
// of the expected image) into $LEDARRAY_IMAGE_DIFF_DIR, or /tmp/ledarray-image-diffs when unset.
//
//   EXPECT_TRUE(ImagesEqual(Expected, Actual, "ellipse-15x15"));
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Bitmap.h"

class QImage;

namespace imagetest {

testing::AssertionResult ImagesEqual(const vcl::TBitmap& Expected, const vcl::TBitmap& Actual,
                                     const std::string& Name);

// ImagesEqual, then the same palette and the same bytes, row padding and the fourth byte of 32-bit
// pixels included: for results that must be exact to the byte, not only in colour.
testing::AssertionResult BytesEqual(const vcl::TBitmap& Expected, const vcl::TBitmap& Actual,
                                    const std::string& Name);

// A pf32bit copy of a Qt image (converted to RGB32 first), to compare what Qt shows.
std::unique_ptr<vcl::TBitmap> FromQImage(const QImage& Image);

// The colours of Area, row by row; pixels outside the bitmap read as -1.
std::vector<vcl::TColor> ReadColors(const vcl::TBitmap& Bitmap, const vcl::TRect& Area);

// A bitmap drawn as text, one string per row, one character per pixel, coloured through Legend:
//   MakeBitmap({"..#", ".##"}, {{'.', clWhite}, {'#', clBlack}})
// A character missing from the legend raises std::invalid_argument.
std::unique_ptr<vcl::TBitmap> MakeBitmap(const std::vector<std::string>& Rows,
                                         const std::map<char, vcl::TColor>& Legend,
                                         vcl::TPixelFormat Format = vcl::pf32bit);

// Fills the half-open span [X0, X1) of row Y of Bitmap with one RGB colour, through the pixel codec's
// span filler; the parts outside the bitmap are left out.
void FillSpanRGB(vcl::TBitmap& Bitmap, int Y, int X0, int X1, vcl::TColor RGB);

// A bitmap of the given size and format filled with one colour.
std::unique_ptr<vcl::TBitmap> FilledBitmap(int Width, int Height, vcl::TColor Color,
                                           vcl::TPixelFormat Format = vcl::pf32bit);

// "clRed", or "$00BBGGRR" for colours without a name; "-1" for the outside marker.
std::string ColorText(vcl::TColor Color);

} // namespace imagetest
