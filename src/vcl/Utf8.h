// SPDX-License-Identifier: MIT
// UTF-8 decoding, one decoder for every reader of text: the form lexer and writer and the LED fonts.
// Well-formed means as Unicode defines it: no overlong forms, no surrogates, nothing past U+10FFFF,
// no sequence cut short. Inline, because text drawing decodes every character it does not find in
// its printable-ASCII table.
#pragma once

#include <cstddef>
#include <string_view>

namespace vcl {

// What NextCodePoint returns for bytes that are no well-formed sequence.
constexpr char32_t InvalidCodePoint = 0xFFFFFFFF;

[[nodiscard]] inline bool IsUtf8Continuation(unsigned char C) { return (C & 0xC0) == 0x80; }

// Returns the code point of the sequence at Text[Pos] (Pos < Text.size()) and advances Pos past it.
// An invalid sequence yields InvalidCodePoint and advances past its longest valid-looking prefix (at
// least one byte), so a reader that shows one replacement per call shows one per invalid sequence.
inline char32_t NextCodePoint(std::string_view Text, size_t& Pos) {
    const auto Lead = static_cast<unsigned char>(Text[Pos++]);
    if (Lead < 0x80) return Lead;
    int Length;
    char32_t Code;
    // The lowest and highest second byte each lead allows exclude overlong forms, surrogates and
    // code points above U+10FFFF, so a sequence whose second byte fits can only fail by being cut short.
    unsigned char Low = 0x80, High = 0xBF;
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2, Code = Lead & 0x1F;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3, Code = Lead & 0x0F;
        if (Lead == 0xE0) Low = 0xA0;
        if (Lead == 0xED) High = 0x9F;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4, Code = Lead & 0x07;
        if (Lead == 0xF0) Low = 0x90;
        if (Lead == 0xF4) High = 0x8F;
    } else {
        return InvalidCodePoint; // a stray continuation byte or a lead that never starts a valid sequence
    }
    for (int K = 1; K < Length; ++K) {
        if (Pos >= Text.size()) return InvalidCodePoint;
        const auto C = static_cast<unsigned char>(Text[Pos]);
        if (K == 1 ? (C < Low || C > High) : !IsUtf8Continuation(C)) return InvalidCodePoint;
        Code = (Code << 6) | (C & 0x3F);
        ++Pos;
    }
    return Code;
}

// The length of the well-formed sequence at Text[Pos] (1 for ASCII), or 0 when the bytes there are
// no such sequence.
[[nodiscard]] inline size_t Utf8SequenceLength(std::string_view Text, size_t Pos) {
    size_t Next = Pos;
    return NextCodePoint(Text, Next) == InvalidCodePoint ? 0 : Next - Pos;
}

} // namespace vcl
