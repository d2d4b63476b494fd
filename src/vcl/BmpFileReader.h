// SPDX-License-Identifier: MIT
// Reading a BMP file straight into a bitmap's rows, for the common files whose rows are the scan lines
// as they stand (indexed, 5-5-5, 5-6-5 and 24-bit, uncompressed).
//
// Such a file needs no buffer of its own: the headers are read and checked first, then one scattered
// read (readv) puts every file row into its scan line, bottom-up or top-down, and drops the row
// padding. The bytes cross memory once instead of three times (kernel to buffer, buffer cleared
// beforehand, buffer to rows). Everything else, and every file that is not what its headers promise
// (cut off, or changed while being read), is left to the general reader, which gives the usual
// messages; a file is never mapped into memory, so one that shrinks meanwhile cannot fault.
#pragma once

#include <string>

namespace vcl {

class TBitmap;

// Loads FileName into Target (a fresh bitmap) and returns true, or returns false with Target in an
// unspecified state when the file needs the general reader. Raises nothing for bad files.
bool ReadBmpFileDirect(const std::string& FileName, TBitmap& Target);

} // namespace vcl
