// SPDX-License-Identifier: MIT
// Little-endian appends to a byte buffer: the writing twin of ByteReader.h, for file encoders and for
// tests that build files field by field.
#pragma once

#include <cstdint>
#include <vector>

namespace vcl {

inline void AppendLE16(std::vector<uint8_t>& Out, uint32_t Value) {
    Out.push_back(uint8_t(Value));
    Out.push_back(uint8_t(Value >> 8));
}

inline void AppendLE32(std::vector<uint8_t>& Out, uint32_t Value) {
    AppendLE16(Out, Value & 0xFFFF);
    AppendLE16(Out, Value >> 16);
}

} // namespace vcl
