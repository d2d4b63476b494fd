// SPDX-License-Identifier: MIT
// The picture readers' fuzz checks (see FuzzChecks.h).
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FuzzChecks.h"
#include "vcl/Bitmap.h"
#include "vcl/BmpCodec.h"
#include "vcl/Icon.h"
#include "vcl/SysUtils.h"

namespace fuzzcheck {

namespace {

// Re-encoding costs time in proportion to the picture; RLE files can declare large pictures in few
// bytes, so only the smaller ones take the round trip.
constexpr int64_t MaxRoundTripPixels = 1 << 16;
// A run-length file of a few bytes may declare a picture up to the pixel limit, which the reader
// accepts and fills in time proportional to it; under the sanitizers that takes a second per input and
// starves the search. Such files are checked up to their layout; their decoding differs from a small
// picture's only in the number of rows.
constexpr int64_t MaxDecodedPixels = 1 << 22;

bool DeclaresHugePicture(const std::vector<uint8_t>& Bytes) {
    if (Bytes.size() < 18 || Bytes[0] != 'B' || Bytes[1] != 'M') return false;
    vcl::TDibPlacement Placement;
    Placement.InfoOffset = 14;
    Placement.PixelOffset =
        uint32_t(Bytes[10] | Bytes[11] << 8 | Bytes[12] << 16 | uint32_t(Bytes[13]) << 24);
    try {
        const vcl::TBmpLayout Layout = vcl::ReadBmpLayout(Bytes, Placement, "Bitmap file");
        return int64_t(Layout.Width) * Layout.Height > MaxDecodedPixels;
    } catch (const vcl::Exception&) {
        return false; // the reader rejects it again, cheaply
    }
}

void CheckReadBack(const vcl::TBitmap& Loaded, const std::vector<uint8_t>& Written,
                   vcl::TPixelFormat Format) {
    vcl::TBitmap Again;
    Again.LoadFromBytes(Written);
    if (Again.Width() != Loaded.Width() || Again.Height() != Loaded.Height() || Again.PixelFormat() != Format)
        Finding("a written bitmap reads back with another size or format");
    for (int Y = 0; Y < Loaded.Height(); ++Y)
        for (int X = 0; X < Loaded.Width(); ++X)
            if (Again.PixelRGB(X, Y) != Loaded.PixelRGB(X, Y))
                Finding("a written bitmap reads back with other colours");
}

// Unchanged, a loaded bitmap is written as the file it was read from, so it reads back in its own
// format; the encoder writes every picture as 24 bits a pixel.
void CheckRoundTrip(const vcl::TBitmap& Loaded) {
    if (Loaded.Empty() || int64_t(Loaded.Width()) * Loaded.Height() > MaxRoundTripPixels) return;
    CheckReadBack(Loaded, Loaded.SaveToBytes(), Loaded.PixelFormat());
    CheckReadBack(Loaded, vcl::EncodeBmp(Loaded), vcl::pf24bit);
}

} // namespace

bool CheckBitmapInput(const uint8_t* Data, size_t Size) {
    const std::vector<uint8_t> Bytes(Data, Data + Size);
    if (DeclaresHugePicture(Bytes)) return true;
    try {
        vcl::TBitmap Bitmap;
        Bitmap.LoadFromBytes(Bytes);
        CheckRoundTrip(Bitmap);
        return true;
    } catch (const vcl::Exception&) {
        return false;
    }
}

bool CheckIconInput(const uint8_t* Data, size_t Size) {
    try {
        vcl::TIcon Icon;
        Icon.LoadFromBytes(std::vector<uint8_t>(Data, Data + Size));
        if (!Icon.Empty() && Icon.Image().PixelFormat() != vcl::pf32bit)
            Finding("an icon image is not 32-bit");
        return true;
    } catch (const vcl::Exception&) {
        return false;
    }
}

} // namespace fuzzcheck
