// Fuzz target for the picture readers: every input goes to the BMP reader and to the icon reader.
//
// Rejections (vcl::Exception) are the expected answer to most inputs. Anything else is a finding: a
// sanitizer report, another exception, or a broken invariant checked here: a picture that loads is
// written as a 24-bit file and read back, and must come back with the same colours.
//
// A run-length coded file of a few bytes may declare a picture of up to 256 MiB, which the reader
// accepts and fills; under the sanitizers that takes seconds per input and starves the search. Such
// files are checked up to their layout and not decoded; their decoding differs from a small
// picture's only in the number of rows.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "vcl/Bitmap.h"
#include "vcl/BmpCodec.h"
#include "vcl/Icon.h"
#include "vcl/SysUtils.h"

namespace {

// Re-encoding costs time in proportion to the picture; RLE files can declare large pictures in few
// bytes, so only the smaller ones take the round trip.
constexpr int64_t MaxRoundTripPixels = 1 << 16;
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
        return false; // the reader rejects it again below, cheaply
    }
}

void CheckRoundTrip(const vcl::TBitmap& Loaded) {
    if (Loaded.Empty() || int64_t(Loaded.Width()) * Loaded.Height() > MaxRoundTripPixels) return;
    vcl::TBitmap Again;
    Again.LoadFromBytes(Loaded.SaveToBytes());
    if (Again.Width() != Loaded.Width() || Again.Height() != Loaded.Height() ||
        Again.PixelFormat() != vcl::pf24bit)
        std::abort();
    for (int Y = 0; Y < Loaded.Height(); ++Y)
        for (int X = 0; X < Loaded.Width(); ++X)
            if (Again.PixelRGB(X, Y) != Loaded.PixelRGB(X, Y)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::vector<uint8_t> Bytes(Data, Data + Size);
    if (DeclaresHugePicture(Bytes)) return 0;
    try {
        vcl::TBitmap Bitmap;
        Bitmap.LoadFromBytes(Bytes);
        CheckRoundTrip(Bitmap);
    } catch (const vcl::Exception&) {
    }
    try {
        vcl::TIcon Icon;
        Icon.LoadFromBytes(Bytes);
        if (!Icon.Empty() && Icon.Image().PixelFormat() != vcl::pf32bit) std::abort();
    } catch (const vcl::Exception&) {
    }
    return 0;
}
