// SPDX-License-Identifier: MIT
#include "vcl/BmpFileReader.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <vector>

#include "vcl/Bitmap.h"
#include "vcl/BmpCodec.h"
#include "vcl/Graphic.h"
#include "vcl/RegularFile.h"

namespace vcl {

namespace {

// Enough for every header, mask and colour table the reader accepts (14 + 124 + 16 + 256 x 4 bytes);
// a file whose tables lie further in goes to the general reader.
constexpr size_t HeadBytes = 4096;

// Fills Parts (at most IOV_MAX) in order from the file's bytes at Offset; false when the file ends
// first or cannot be read.
bool ReadScattered(int Handle, uint64_t Offset, std::vector<iovec>& Parts) {
    size_t First = 0;
    while (First < Parts.size()) {
        const ssize_t Got = ::preadv(Handle, &Parts[First], int(Parts.size() - First), off_t(Offset));
        if (Got < 0 && errno == EINTR) continue;
        if (Got <= 0) return false;
        Offset += uint64_t(Got);
        // Step past the parts the read filled, and into the one it filled in part.
        auto Left = size_t(Got);
        while (First < Parts.size() && Left >= Parts[First].iov_len) Left -= Parts[First++].iov_len;
        if (Left > 0) {
            Parts[First].iov_base = static_cast<uint8_t*>(Parts[First].iov_base) + Left;
            Parts[First].iov_len -= Left;
        }
    }
    return true;
}

} // namespace

bool ReadBmpFileDirect(const std::string& FileName, TBitmap& Target) {
    // Not a regular file (a FIFO would block a plain open): the general reader says what it is.
    const TRegularFile File(FileName);
    if (!File.IsOpen()) return false;
    const int Handle = File.Handle();
    const uint64_t FileSize = File.Size();
    if (FileSize == 0 || FileSize > MaxGraphicFileBytes) return false;

    std::vector<uint8_t> Head(size_t(std::min<uint64_t>(FileSize, HeadBytes)));
    if (::pread(Handle, Head.data(), Head.size(), 0) != ssize_t(Head.size())) return false;
    TBmpLayout Layout;
    try {
        Layout = ReadBmpFileLayout(Head, FileSize);
    } catch (const Exception&) {
        return false; // the general reader says what is wrong
    }
    if (Layout.Rows != TBmpRows::Copy) return false;

    ResetForBmpPixels(Layout, Target); // every byte of every row is read below
    // The padding between file rows lands in a scrap buffer; the last row's padding is not read, as it
    // may be missing. The rows go in batches of what one read takes, so memory stays fixed however
    // many rows the picture has.
    uint8_t Padding[4];
    const size_t PaddingBytes = size_t(Layout.SourceStride - Layout.RowBytes);
    std::vector<iovec> Parts;
    Parts.reserve(IOV_MAX);
    uint64_t Offset = Layout.PixelOffset; // of the batch's first part
    for (int FileRow = 0; FileRow < Layout.Height; ++FileRow) {
        if (FileRow > 0 && PaddingBytes > 0) Parts.push_back({Padding, PaddingBytes});
        const int Row = Layout.TopDown ? FileRow : Layout.Height - 1 - FileRow;
        Parts.push_back({Target.ScanLine(Row), size_t(Layout.RowBytes)});
        if (Parts.size() + 2 > size_t(IOV_MAX) || FileRow == Layout.Height - 1) {
            if (!ReadScattered(Handle, Offset, Parts)) return false;
            Offset = Layout.PixelOffset + uint64_t(FileRow) * Layout.SourceStride + Layout.RowBytes;
            Parts.clear();
        }
    }
    return true;
}

} // namespace vcl
