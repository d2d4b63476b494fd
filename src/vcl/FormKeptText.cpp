// SPDX-License-Identifier: MIT
#include "vcl/FormKeptText.h"

#include <algorithm>

#include "vcl/FormLexer.h"

namespace vcl {

namespace {

bool IsLineBreak(char C) { return C == '\n' || C == '\r'; }

// How far along its line Text[Offset] is: the indent a kept piece's later lines lose.
size_t ColumnOf(std::string_view Text, size_t Offset) {
    size_t LineStart = Offset;
    while (LineStart > 0 && !IsLineBreak(Text[LineStart - 1])) --LineStart;
    return Offset - LineStart;
}

} // namespace

void TFormKeptText::Keep(std::vector<TPiece>& List, const std::shared_ptr<const TFormKeptSource>& Source,
                         size_t Offset, size_t End) {
    End = std::min(End, Source->Text.size());
    Offset = std::min(Offset, End);
    if (!FSource) FSource = Source;
    if (FSource == Source) {
        List.push_back({Offset, End});
        return;
    }
    if (!FOwnSource) MoveToOwnSource();
    AppendToOwnSource(List, KeepFormText(Source->Text, Offset, End, Source->RawBytesAreUtf8));
}

std::vector<std::string> TFormKeptText::Pieces(const std::vector<TPiece>& List) const {
    std::vector<std::string> Out;
    Out.reserve(List.size());
    for (const TPiece& Piece : List)
        Out.push_back(KeepFormText(FSource->Text, Piece.Offset, Piece.End, FSource->RawBytesAreUtf8));
    return Out;
}

void TFormKeptText::MoveToOwnSource() {
    const std::vector<std::string> Properties = Pieces(FProperties);
    const std::vector<std::string> Objects = Pieces(FObjects);
    FOwnSource = std::make_shared<TFormKeptSource>();
    FSource = FOwnSource;
    FProperties.clear();
    FObjects.clear();
    for (const std::string& Piece : Properties) AppendToOwnSource(FProperties, Piece);
    for (const std::string& Piece : Objects) AppendToOwnSource(FObjects, Piece);
}

// A piece taken as the writer takes it is given back the same when it starts a line.
void TFormKeptText::AppendToOwnSource(std::vector<TPiece>& List, std::string_view Piece) {
    std::string& Text = FOwnSource->Text;
    Text += '\n';
    List.push_back({Text.size(), Text.size() + Piece.size()});
    Text += Piece;
}

std::pair<size_t, size_t> AppendKeptPiece(std::string& Kept, std::string_view Text, size_t Offset,
                                          size_t End) {
    End = std::min(End, Text.size());
    Offset = std::min(Offset, End);
    const std::string_view Piece = Text.substr(Offset, End - Offset);
    // The blanks KeepFormText would take from its later lines: at most as many as the column the
    // piece starts at, and as a later line has (so a piece far along a long line copies no more).
    // Most pieces are one line, and take none.
    size_t Indent = 0;
    const size_t Break = std::min(Piece.find('\n'), Piece.find('\r'));
    if (Break != std::string_view::npos) {
        const size_t Column = ColumnOf(Text, Offset);
        for (size_t I = Break; I < Piece.size() && Indent < Column; ++I) {
            if (!IsLineBreak(Piece[I])) continue;
            size_t Blanks = I + 1;
            while (Blanks < Piece.size() && (Piece[Blanks] == ' ' || Piece[Blanks] == '\t')) ++Blanks;
            Indent = std::max(Indent, Blanks - I - 1);
        }
        Indent = std::min(Indent, Column);
    }
    // One resize and the bytes written: a reading appends here for every piece it keeps.
    const size_t At = Kept.size();
    const size_t Start = At + 1 + Indent;
    Kept.resize(Start + Piece.size());
    Kept[At] = '\n';
    std::fill_n(Kept.begin() + std::ptrdiff_t(At + 1), Indent, ' ');
    Piece.copy(Kept.data() + Start, Piece.size());
    return {Start, Kept.size()};
}

std::string KeepFormText(std::string_view Text, size_t Offset, size_t End, bool RawBytesAreUtf8) {
    End = std::min(End, Text.size());
    Offset = std::min(Offset, End);
    // The common piece: one line of UTF-8, kept as it is.
    const std::string_view Whole = Text.substr(Offset, End - Offset);
    if (Whole.find('\n') == std::string_view::npos && Whole.find('\r') == std::string_view::npos &&
        (RawBytesAreUtf8 || std::none_of(Whole.begin(), Whole.end(), [](char C) { return C & 0x80; })))
        return std::string(Whole);
    // The indent of the first line is the column of the piece's first token; later lines lose as much.
    const size_t Indent = ColumnOf(Text, Offset);
    std::string Piece;
    Piece.reserve(End - Offset);
    // A line at a time: its start loses up to Indent blanks (not the first line's), the rest is
    // copied at once.
    for (size_t I = Offset; I < End;) {
        if (I != Offset)
            for (size_t Skip = Indent; Skip > 0 && I < End && (Text[I] == ' ' || Text[I] == '\t'); --Skip)
                ++I;
        size_t Break = I;
        while (Break < End && Text[Break] != '\r' && Text[Break] != '\n') ++Break;
        const std::string_view Line = Text.substr(I, Break - I);
        if (RawBytesAreUtf8)
            Piece.append(Line);
        else
            for (const char C : Line) {
                const auto Byte = static_cast<unsigned char>(C);
                if (Byte >= 0x80)
                    AppendUtf8(Piece, Windows1252ToUnicode(Byte));
                else
                    Piece += C;
            }
        if (Break == End) break;
        Piece += '\n';
        I = Break + (Text[Break] == '\r' && Break + 1 < End && Text[Break + 1] == '\n' ? 2 : 1);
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
