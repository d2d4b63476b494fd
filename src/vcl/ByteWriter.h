// SPDX-License-Identifier: MIT
// Little-endian stores and appends to a byte buffer: the writing twin of ByteReader.h, for pixel rows,
// file encoders and tests that build files field by field.
#pragma once

#include <cstdint>
#include <vector>

namespace vcl {

// The low bytes of Value at P, least significant first.
inline void StoreLE16(uint8_t* P, uint32_t Value) {
    P[0] = uint8_t(Value);
    P[1] = uint8_t(Value >> 8);
}
inline void StoreLE24(uint8_t* P, uint32_t Value) {
    StoreLE16(P, Value);
    P[2] = uint8_t(Value >> 16);
}
inline void StoreLE32(uint8_t* P, uint32_t Value) {
    StoreLE24(P, Value);
    P[3] = uint8_t(Value >> 24);
}

inline void AppendLE16(std::vector<uint8_t>& Out, uint32_t Value) {
    Out.push_back(uint8_t(Value));
    Out.push_back(uint8_t(Value >> 8));
}

inline void AppendLE32(std::vector<uint8_t>& Out, uint32_t Value) {
    AppendLE16(Out, Value & 0xFFFF);
    AppendLE16(Out, Value >> 16);
}

} // namespace vcl
