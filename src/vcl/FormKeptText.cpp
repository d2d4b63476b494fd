// SPDX-License-Identifier: MIT
#include "vcl/FormKeptText.h"

#include <algorithm>

#include "vcl/FormLexer.h"

namespace vcl {

std::string KeepFormText(std::string_view Text, size_t Offset, size_t End, bool RawBytesAreUtf8) {
    End = std::min(End, Text.size());
    Offset = std::min(Offset, End);
    // The indent of the first line is the column of the piece's first token; later lines lose as much.
    size_t LineStart = Offset;
    while (LineStart > 0 && Text[LineStart - 1] != '\n' && Text[LineStart - 1] != '\r') --LineStart;
    const size_t Indent = Offset - LineStart;
    std::string Piece;
    Piece.reserve(End - Offset);
    size_t Skip = 0; // blanks still to drop at the start of a later line
    for (size_t I = Offset; I < End; ++I) {
        const char C = Text[I];
        if (C == '\r' || C == '\n') {
            if (C == '\r' && I + 1 < End && Text[I + 1] == '\n') ++I;
            Piece += '\n';
            Skip = Indent;
            continue;
        }
        if (Skip > 0 && (C == ' ' || C == '\t')) {
            --Skip;
            continue;
        }
        Skip = 0;
        const auto Byte = static_cast<unsigned char>(C);
        if (Byte >= 0x80 && !RawBytesAreUtf8)
            AppendUtf8(Piece, Windows1252ToUnicode(Byte));
        else
            Piece += C;
    }
    return Piece;
}

std::vector<std::string_view> KeptFormTextLines(std::string_view Piece) {
    std::vector<std::string_view> Lines;
    for (size_t Start = 0;;) {
        const size_t Break = Piece.find('\n', Start);
        Lines.push_back(Piece.substr(Start, Break == std::string_view::npos ? Break : Break - Start));
        if (Break == std::string_view::npos) return Lines;
        Start = Break + 1;
    }
}

} // namespace vcl
