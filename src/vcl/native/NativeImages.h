// SPDX-License-Identifier: MIT
// Compressed picture files (PNG, JPEG, GIF ...) through the windowing side's image readers, declared
// without Qt (implemented in ImageDecoding.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vcl::native {

struct TDecodedImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Bgr; // rows top first, 3 bytes a pixel (B, G, R), no padding
};

// The first frame of an image file, its transparent parts over Background (0x00BBGGRR); nullopt
// when no reader takes the bytes or the image is larger than MaxPixels.
std::optional<TDecodedImage> DecodeImage(std::span<const uint8_t> File, uint32_t Background,
                                         int64_t MaxPixels);

} // namespace vcl::native
