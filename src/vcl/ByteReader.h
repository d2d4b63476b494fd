// SPDX-License-Identifier: MIT
// A bounded little-endian reader over a byte span: the only way the file decoders read their input.
//
// Every read checks the remaining length first, so a decoder cannot step outside its input whatever
// the offsets in a hostile file say. Decoders check the lengths they need up front and report what is
// missing in their own words; reading past the end anyway raises Exception naming the place, as a
// backstop rather than the normal error path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "vcl/SysUtils.h"

namespace vcl {

// Little-endian values at P, for the bytes already known to be there (pixel rows, checked fields).
inline uint16_t LoadLE16(const uint8_t* P) { return uint16_t(P[0] | P[1] << 8); }
inline uint32_t LoadLE24(const uint8_t* P) {
    return uint32_t(P[0]) | uint32_t(P[1]) << 8 | uint32_t(P[2]) << 16;
}
inline uint32_t LoadLE32(const uint8_t* P) { return LoadLE24(P) | uint32_t(P[3]) << 24; }

class TByteReader {
  public:
    // Where names the input in error messages ("Bitmap file").
    TByteReader(std::span<const uint8_t> Bytes, std::string Where, uint64_t Offset = 0)
        : FBytes(Bytes), FWhere(std::move(Where)), FPosition(Offset > Bytes.size() ? Bytes.size() : Offset) {}

    [[nodiscard]] uint64_t Position() const { return FPosition; }
    [[nodiscard]] uint64_t Remaining() const { return FBytes.size() - FPosition; }
    [[nodiscard]] bool CanRead(uint64_t Count) const { return Count <= Remaining(); }

    uint8_t U8() {
        Need(1);
        return FBytes[FPosition++];
    }
    uint16_t U16() {
        Need(2);
        const uint16_t V = LoadLE16(FBytes.data() + FPosition);
        FPosition += 2;
        return V;
    }
    uint32_t U32() {
        Need(4);
        const uint32_t V = LoadLE32(FBytes.data() + FPosition);
        FPosition += 4;
        return V;
    }
    int32_t I32() { return int32_t(U32()); }
    void Skip(uint64_t Count) {
        Need(Count);
        FPosition += Count;
    }
    // The next Count bytes as a span (the reader moves past them).
    std::span<const uint8_t> Take(uint64_t Count) {
        Need(Count);
        const auto Piece = FBytes.subspan(size_t(FPosition), size_t(Count));
        FPosition += Count;
        return Piece;
    }

  private:
    void Need(uint64_t Count) const {
        if (!CanRead(Count))
            throw Exception(FWhere + ": unexpected end of data at offset " + std::to_string(FPosition) +
                            " (" + std::to_string(Count) + " bytes needed, " + std::to_string(Remaining()) +
                            " left)");
    }

    std::span<const uint8_t> FBytes;
    std::string FWhere;
    uint64_t FPosition;
};

} // namespace vcl
