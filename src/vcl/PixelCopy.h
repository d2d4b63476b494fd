// SPDX-License-Identifier: MIT
// Moving pixels between surfaces: the unscaled block copy behind BitBlt and TBitmap::Draw, and the
// nearest-neighbour stretch behind CopyRect. Both clip at both ends (a pixel is copied only when its
// source lies on the source surface and its destination on the destination surface), accept any pair
// of pixel formats, and allow source and destination to be the same surface, overlapping or not.
#pragma once

#include <cstdint>

namespace vcl {

class TBitmap;

// Copies the W x H block at (XSrc, YSrc) of Source to (X, Y) of Dest.
void CopyBlock(TBitmap& Dest, int64_t X, int64_t Y, int64_t W, int64_t H, const TBitmap& Source, int64_t XSrc,
               int64_t YSrc);

// A box given by its top-left corner and size (sizes may exceed the int range of a TRect's width).
struct TBlockBox {
    int64_t Left = 0;
    int64_t Top = 0;
    int64_t Width = 0;
    int64_t Height = 0;
};

// Stretches Source's SourceBox onto Dest's DestBox: destination pixel x (box-relative) takes source
// column ((2x+1) * SourceWidth) div (2 * DestWidth), and the same for rows. Empty boxes copy nothing.
void StretchBlock(TBitmap& Dest, const TBlockBox& DestBox, const TBitmap& Source, const TBlockBox& SourceBox);

} // namespace vcl
