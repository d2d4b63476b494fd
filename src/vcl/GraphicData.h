// SPDX-License-Identifier: MIT
// The binary layouts of graphics inside form files: what the "Data" properties hold.
//
//   TBitmap   4-byte little-endian length, then a BMP file of exactly that length (what SaveToBytes
//             writes). Length 0 stands for an empty bitmap.
//   TIcon     the .ico file itself, filling the rest of the data (no length of its own; the data ends
//             where the property's data ends). No bytes stand for an empty icon.
//   TPngImage, TJPEGImage, TGIFImage ... (EncodedImage.h) the image file, with or without a 4-byte
//             length before it; kept as read.
//   TPicture  1-byte length and the class name of the held graphic ("TBitmap", "TIcon"), then that
//             class's data as above. A name of length 0 (the single byte 00) means no graphic.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vcl {

class TGraphic;

// The class-specific data of a bitmap, icon or encoded image (other graphic classes raise Exception).
std::vector<uint8_t> WriteGraphicData(const TGraphic& Graphic);
// Loads Graphic from its class-specific data; on failure raises Exception and Graphic keeps its content.
void ReadGraphicData(TGraphic& Graphic, std::span<const uint8_t> Data);

// A new empty graphic of a class that pictures can hold, by name (case-insensitive); nullptr if unknown.
std::unique_ptr<TGraphic> CreateGraphic(const std::string& ClassName);

} // namespace vcl
