// SPDX-License-Identifier: MIT
#include "vcl/FormLexer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

#include "vcl/FormParser.h"
#include "vcl/Utf8.h"

namespace vcl {

namespace {

// What each byte can be, from one table: every byte of a form meets these tests.
enum : uint8_t { IdentStartChar = 1, DigitChar = 2, SymbolChar = 4, BlankChar = 8 };
// Built at compile time, with at most one class bit for each byte. Bytes 0x80 and above, and
// characters such as '-', '$', '#', quote and '{', get no class. LexToken handles those separately
// or reports them as unexpected.
constexpr auto CharClasses = [] {
    std::array<uint8_t, 256> Classes{};
    for (int C = 'A'; C <= 'Z'; ++C) Classes[size_t(C)] = IdentStartChar;
    for (int C = 'a'; C <= 'z'; ++C) Classes[size_t(C)] = IdentStartChar;
    Classes['_'] = IdentStartChar;
    for (int C = '0'; C <= '9'; ++C) Classes[size_t(C)] = DigitChar;
    for (const char C : std::string_view("=:.,+[]()<>"))
        Classes[size_t(static_cast<unsigned char>(C))] = SymbolChar;
    for (const char C : std::string_view(" \t\r\n\v\f"))
        Classes[size_t(static_cast<unsigned char>(C))] = BlankChar;
    return Classes;
}();
// The cast to unsigned char makes bytes 0x80 and above index 128 to 255 instead of a negative
// index.
uint8_t ClassOf(char C) { return CharClasses[static_cast<unsigned char>(C)]; }

bool IsIdentStart(char C) { return ClassOf(C) & IdentStartChar; }
bool IsDigit(char C) { return ClassOf(C) & DigitChar; }
bool IsIdentChar(char C) { return ClassOf(C) & (IdentStartChar | DigitChar); }
bool IsSymbolChar(char C) { return ClassOf(C) & SymbolChar; }
bool IsBlank(char C) { return ClassOf(C) & BlankChar; }
bool IsLineEnd(char C) { return C == '\n' || C == '\r'; }

// The end of a name's dotted parts written without blanks ("Font.Name"), from P just after its first
// part; nullptr when a dot is not followed by a part.
const char* DottedNameEnd(const char* P, const char* End) {
    // For "Font.Name = ..." with P at the dot, it passes ".Name" and stops at the blank. For
    // "Font. Name", or a dot at the end of the text, it gives nullptr.
    while (P < End && *P == '.') {
        if (P + 1 >= End || !IsIdentStart(P[1])) return nullptr;
        P += 2;
        while (P < End && IsIdentChar(*P)) ++P;
    }
    return P;
}

// Spaces and tabs passed from P (a property line's blanks are nearly always these).
const char* SkipSpaces(const char* P, const char* End) {
    while (P < End && (*P == ' ' || *P == '\t')) ++P;
    return P;
}

// The common number: an optional '-', a few decimal digits, and after them nothing that makes it
// another kind (a fraction, an exponent, a suffix) or an error (a letter). Returns where it ends, with
// its value in Value, or nullptr when the number at P is not so.
// Inlined where it is used: both ways meet every number of a form.
[[gnu::always_inline]] inline const char* PlainIntegerEnd(const char* P, const char* End, int64_t& Value) {
    // For "-42," it reads 42, stops at the comma and sets Value to -42. For "42s" or "1.5" it
    // returns nullptr, because the letter or the dot left after the digits means another kind of
    // number.
    const bool Negative = P < End && *P == '-';
    if (Negative) ++P;
    const char* const Digits = P;
    uint64_t Magnitude = 0;
    // Eighteen digits cannot overflow; a longer number takes the general way.
    for (; P < End && P - Digits < 18 && IsDigit(*P); ++P) Magnitude = Magnitude * 10 + uint64_t(*P - '0');
    if (P == Digits || (P < End && (IsIdentChar(*P) || *P == '.'))) return nullptr;
    Value = Negative ? -int64_t(Magnitude) : int64_t(Magnitude);
    return P;
}

// -1 marks a character that is not a hexadecimal digit; callers test for a negative value.
int HexValue(char C) {
    if (IsDigit(C)) return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

std::string DescribeChar(char C) {
    // Printable ASCII is quoted. Anything else is shown by its byte number, e.g. a tab gives
    // "character #9".
    if (C > ' ' && C < 0x7F) return std::string("'") + C + "'";
    return "character #" + std::to_string(unsigned(static_cast<unsigned char>(C)));
}

constexpr uint32_t MaxCodePoint = 0x10FFFF;

bool IsHighSurrogate(uint32_t Code) { return Code >= 0xD800 && Code <= 0xDBFF; }
bool IsLowSurrogate(uint32_t Code) { return Code >= 0xDC00 && Code <= 0xDFFF; }

// Empty text counts as valid. A zero length from Utf8SequenceLength at any non-ASCII byte makes
// the whole text invalid.
bool IsValidUtf8(std::string_view Text) {
    for (size_t I = 0; I < Text.size();) {
        // Eight ASCII bytes at a time: form text is nearly all ASCII.
        if (uint64_t Word; I + 8 <= Text.size()) {
            // memcpy reads eight bytes whatever their alignment. The mask tests the top bit of
            // every byte, so byte order does not matter.
            std::memcpy(&Word, Text.data() + I, 8);
            if ((Word & 0x8080808080808080ull) == 0) {
                I += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(Text[I]) < 0x80) {
            ++I;
            continue;
        }
        const size_t Length = Utf8SequenceLength(Text, I);
        if (Length == 0) return false;
        I += Length;
    }
    return true;
}

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

// Only bytes 0x80 to 0x9F go through the table; every other byte value is its own code point.
uint32_t Windows1252ToUnicode(unsigned char Byte) {
    static const uint16_t High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return Byte >= 0x80 && Byte < 0xA0 ? High[Byte - 0x80] : Byte;
}

TFormLexer::TFormLexer(std::string_view Text, TFormLexing Lexing)
    : FText(Text), FDecode(Lexing == TFormLexing::Decode) {
    // The mark is dropped before the UTF-8 test, so offsets and tokens refer to the text after it.
    // The UTF-8 test is made once for the whole text. When it fails, each byte 0x80 and above
    // inside a string is taken as one Windows-1252 character.
    if (FText.starts_with(Utf8ByteOrderMark)) FText.remove_prefix(Utf8ByteOrderMark.size());
    FRawBytesAreUtf8 = IsValidUtf8(FText);
    // Reads the first token at once, so the current token is ready as soon as the lexer is made.
    Advance();
}

TFormLexer::TFormLexer(std::string_view Text, size_t Offset, int Line, bool RawBytesAreUtf8)
    : FText(Text), FLine(Line), FRawBytesAreUtf8(RawBytesAreUtf8) {
    if (FText.starts_with(Utf8ByteOrderMark)) FText.remove_prefix(Utf8ByteOrderMark.size());
    // Resumes at Offset in the text after any mark, clamped to its end. It keeps the caller's line
    // and encoding decision instead of testing the text again.
    FPos = std::min(Offset, FText.size());
    Advance();
}

// Callers pass at most 0x10FFFF: ReadCharCode checks this, and the Windows-1252 table gives codes
// below 0x10000. For example, 0xE9 gives the bytes 0xC3 0xA9.
void AppendUtf8(std::string& Out, uint32_t CodePoint) {
    if (CodePoint < 0x80) {
        Out += char(CodePoint);
    } else if (CodePoint < 0x800) {
        Out += char(0xC0 | (CodePoint >> 6));
        Out += char(0x80 | (CodePoint & 0x3F));
    } else if (CodePoint < 0x10000) {
        Out += char(0xE0 | (CodePoint >> 12));
        Out += char(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += char(0x80 | (CodePoint & 0x3F));
    } else {
        Out += char(0xF0 | (CodePoint >> 18));
        Out += char(0x80 | ((CodePoint >> 12) & 0x3F));
        Out += char(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += char(0x80 | (CodePoint & 0x3F));
    }
}

// Used in error messages; string and binary tokens are named by kind only, not by content.
std::string DescribeFormToken(const TFormToken& Token) {
    switch (Token.Kind) {
    case TFormTokenKind::End:
        return "end of text";
    case TFormTokenKind::Ident:
        return std::string("'").append(Token.Word).append("'");
    case TFormTokenKind::Integer:
    case TFormTokenKind::Float:
        return std::string("number ").append(Token.Word);
    case TFormTokenKind::String:
        return "a string";
    case TFormTokenKind::Binary:
        return "binary data";
    case TFormTokenKind::Symbol:
        return std::string("'") + Token.Symbol + "'";
    }
    return "?";
}

TFormToken TFormLexer::Take() {
    // The token is moved out before Advance fills FToken again.
    TFormToken Result = std::move(FToken);
    Advance();
    return Result;
}

std::string_view TFormLexer::TakeWord() {
    // Word always views FText, never a buffer of the token, so it stays valid after Advance for as
    // long as the text does.
    const std::string_view Word = FToken.Word;
    Advance();
    return Word;
}

void TFormLexer::TakeText(std::string& Out) {
    // The swap gives the caller's old buffer to the token. LexToken only clears it, so its
    // capacity is used for the next string.
    Out.swap(FToken.Text);
    Advance();
}

void TFormLexer::TakeBytes(std::vector<uint8_t>& Out) {
    Out.swap(FToken.Bytes);
    Advance();
}

void TFormLexer::SkipBlanks() {
    const size_t Size = FText.size();
    const char* const Data = FText.data();
    size_t Pos = FPos;
    int Line = FLine;
    while (Pos < Size) {
        const char C = Data[Pos];
        if (C == ' ') {
            ++Pos;
            // Indents are runs of spaces: passed eight at a time.
            if constexpr (std::endian::native == std::endian::little) {
                constexpr uint64_t Spaces = 0x2020202020202020ull;
                // On little-endian machines a run of spaces is passed eight bytes at a time; other
                // machines take them one at a time.
                while (Pos + 8 <= Size) {
                    uint64_t Word;
                    std::memcpy(&Word, Data + Pos, 8);
                    if (const uint64_t Other = Word ^ Spaces; Other != 0) {
                        // The lowest set bit of the XOR lies in the first byte that is not a
                        // space. For "   X" followed by four more bytes, that is byte 3, so Pos
                        // moves 3.
                        Pos += size_t(std::countr_zero(Other)) / 8;
                        break;
                    }
                    Pos += 8;
                }
            }
            continue;
        }
        if (!IsBlank(C)) break;
        // A line ends with LF, CR LF or a lone CR.
        if (C == '\n' || (C == '\r' && (Pos + 1 >= Size || Data[Pos + 1] != '\n'))) ++Line;
        ++Pos;
    }
    FPos = Pos;
    FLine = Line;
}

void TFormLexer::Advance() {
    // Records where the previous token ended, before the blanks after it are passed.
    FPreviousEnd = FPos;
    SkipBlanks();
    LexToken();
}

void TFormLexer::LexToken() {
    // Reset field by field: the buffers of strings and binary data are used again.
    FToken.Kind = TFormTokenKind::End;
    FToken.Word = {};
    FToken.Text.clear();
    FToken.Integer = 0;
    FToken.Float = 0;
    FToken.Symbol = 0;
    FToken.Bytes.clear();
    FToken.Line = FLine;
    FToken.Offset = FPos;
    if (AtEnd()) return;
    const char C = Peek();
    if (IsIdentStart(C)) {
        ReadIdent();
    } else if (IsDigit(C) || C == '$' || (C == '-' && (IsDigit(Peek(1)) || Peek(1) == '$'))) {
        ReadNumber();
    } else if (C == '\'' || C == '#') {
        ReadString();
    } else if (C == '{') {
        ReadBinary();
    } else if (IsSymbolChar(C)) {
        FToken.Kind = TFormTokenKind::Symbol;
        FToken.Symbol = C;
        ++FPos;
    } else {
        RaiseFormError(FLine, "unexpected " + DescribeChar(C));
    }
}

// A fast way for a whole line such as "Font.Name = 'Arial'". The value must be a plain integer, a
// name that is not a value keyword, or one quoted string without doubled quotes or joined pieces,
// followed only by spaces and a line end. Any false return leaves the position, line and token as
// they were, so the general way reads the same line again.
bool TFormLexer::PassSimpleProperty(TFormSimpleProperty& Out) {
    if (FToken.Kind != TFormTokenKind::Ident) return false;
    const char* const Data = FText.data();
    const char* const End = Data + FText.size();
    const char* const NameEnd = DottedNameEnd(Data + FPos, End);
    if (!NameEnd) return false;
    const char* P = SkipSpaces(NameEnd, End);
    if (P >= End || *P != '=') return false;
    P = SkipSpaces(P + 1, End);
    if (P >= End) return false;
    const char* const ValueStart = P;
    if (IsDigit(*P) || (*P == '-' && P + 1 < End && IsDigit(P[1]))) {
        // As ReadPlainInteger reads it: what it leaves to the general way is left to it here too.
        P = PlainIntegerEnd(P, End, Out.Integer);
        if (!P) return false;
        Out.Kind = TFormTokenKind::Integer;
        Out.Word = std::string_view(ValueStart, size_t(P - ValueStart));
    } else if (IsIdentStart(*P)) {
        ++P;
        while (P < End && IsIdentChar(*P)) ++P;
        if (IsValueKeyword(std::string_view(ValueStart, size_t(P - ValueStart)))) return false;
        P = DottedNameEnd(P, End);
        if (!P) return false;
        Out.Kind = TFormTokenKind::Ident;
        Out.Word = std::string_view(ValueStart, size_t(P - ValueStart));
    } else if (*P == '\'') {
        ++P;
        // The string must close on its own line. Bytes 0x80 and above pass only when the raw bytes
        // are UTF-8, so Word is exactly what ReadQuoted would decode.
        while (P < End && *P != '\'' && !IsLineEnd(*P) &&
               (FRawBytesAreUtf8 || static_cast<unsigned char>(*P) < 0x80))
            ++P;
        if (P >= End || *P != '\'') return false;
        ++P;
        // A doubled quote, or a piece joined without blanks.
        if (P < End && (*P == '\'' || *P == '#')) return false;
        Out.Kind = TFormTokenKind::String;
        // Word excludes both quotes: for 'Arial', seven characters give the five of Arial.
        Out.Word = std::string_view(ValueStart + 1, size_t(P - ValueStart - 2));
    } else {
        return false;
    }
    const size_t ValueEnd = size_t(P - Data);
    P = SkipSpaces(P, End);
    // A last line with no line break after it also takes the general way.
    if (P >= End || !IsLineEnd(*P)) return false;
    // The next line's first token must not go on with the value.
    const size_t NamePos = FPos;
    const int NameLine = FLine;
    FPos = size_t(P - Data);
    SkipBlanks();
    // A '+' would join another string to the value, and a '.' would go on with a name, so the
    // position and line go back to the name.
    if (FPos < FText.size() && (Data[FPos] == '+' || Data[FPos] == '.')) {
        FPos = NamePos;
        FLine = NameLine;
        return false;
    }
    // The path runs from the name token's offset to NameEnd, e.g. "Font.Name".
    Out.Path = std::string_view(Data + FToken.Offset, size_t(NameEnd - Data) - FToken.Offset);
    // The end of the value, as Advance would record it. The blanks are already passed, so only
    // LexToken is needed.
    FPreviousEnd = ValueEnd;
    LexToken();
    return true;
}

void TFormLexer::ReadIdent() {
    const size_t Start = FPos;
    const size_t Size = FText.size();
    const char* const Data = FText.data();
    size_t Pos = Start + 1; // the first character is known to start a name
    while (Pos < Size && IsIdentChar(Data[Pos])) ++Pos;
    FPos = Pos;
    FToken.Kind = TFormTokenKind::Ident;
    FToken.Word = FText.substr(Start, Pos - Start);
}

// The common number: a few decimal digits, and after them nothing that makes it another kind (a
// fraction, an exponent, a suffix) or an error (a letter). False when the number is not so.
bool TFormLexer::ReadPlainInteger() {
    const char* const Start = FText.data() + FPos;
    const char* const End = PlainIntegerEnd(Start, FText.data() + FText.size(), FToken.Integer);
    if (!End) return false;
    FToken.Kind = TFormTokenKind::Integer;
    FToken.Word = std::string_view(Start, size_t(End - Start));
    FPos += FToken.Word.size();
    return true;
}

// The general way. "1.5e3" becomes a Float. "12.3c" becomes a Float whose Word keeps the suffix,
// while its value is parsed only up to NumberEnd. "45000d" becomes a Float 45000 as well.
void TFormLexer::ReadNumber() {
    if (ReadPlainInteger()) return;
    const size_t Start = FPos;
    const bool Negative = Peek() == '-';
    if (Negative) ++FPos;
    if (Peek() == '$') return ReadHexNumber(Negative);
    bool IsFloat = false;
    while (IsDigit(Peek())) ++FPos;
    // A dot with no digit after it is not a fraction: "1." gives the integer 1 and then a '.'
    // symbol.
    if (Peek() == '.' && IsDigit(Peek(1))) {
        IsFloat = true;
        ++FPos;
        while (IsDigit(Peek())) ++FPos;
    }
    if ((Peek() == 'e' || Peek() == 'E') &&
        (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
        IsFloat = true;
        FPos += 2;
        while (IsDigit(Peek())) ++FPos;
    }
    // The classic writer marks single, currency and date values by a suffix: 1.5s, 12.3c, 45000d.
    const size_t NumberEnd = FPos;
    if (const char S = Peek();
        (S == 's' || S == 'S' || S == 'c' || S == 'C' || S == 'd' || S == 'D') && !IsIdentChar(Peek(1))) {
        IsFloat = true;
        ++FPos;
    }
    if (IsIdentChar(Peek())) RaiseFormError(FLine, "unexpected " + DescribeChar(Peek()) + " after a number");
    FToken.Word = FText.substr(Start, FPos - Start);
    const char* First = FText.data() + Start;
    const char* Last = FText.data() + NumberEnd;
    if (IsFloat) {
        FToken.Kind = TFormTokenKind::Float;
        // The parse starts at Start, so a leading '-' is included. A value beyond the type's
        // range, such as a nineteen-digit-plus integer too large for int64_t, is reported as out
        // of range.
        const auto [Ptr, Err] = std::from_chars(First, Last, FToken.Float);
        if (Err != std::errc() || Ptr != Last)
            RaiseFormError(FLine, "number " + std::string(FToken.Word) + " is out of range");
    } else {
        FToken.Kind = TFormTokenKind::Integer;
        const auto [Ptr, Err] = std::from_chars(First, Last, FToken.Integer);
        if (Err != std::errc() || Ptr != Last)
            RaiseFormError(FLine, "number " + std::string(FToken.Word) + " is out of range");
    }
}

// "$FF" gives 255 and "-$10" gives -16.
void TFormLexer::ReadHexNumber(bool Negative) {
    const size_t Start = FPos - (Negative ? 1 : 0);
    ++FPos; // '$'
    uint64_t Value = 0;
    int Digits = 0;
    for (int D; (D = HexValue(Peek())) >= 0; ++FPos, ++Digits) {
        // Checked before each shift. A value of at most int64 max shifted right by 4 keeps (Value
        // << 4) | D at or below int64 max, so the negation below cannot overflow.
        if (Value > (uint64_t(std::numeric_limits<int64_t>::max()) >> 4))
            RaiseFormError(FLine, "hexadecimal number is out of range");
        Value = (Value << 4) | uint64_t(D);
    }
    if (Digits == 0) RaiseFormError(FLine, "expected hexadecimal digits after '$'");
    if (IsIdentChar(Peek())) RaiseFormError(FLine, "unexpected " + DescribeChar(Peek()) + " after a number");
    FToken.Kind = TFormTokenKind::Integer;
    FToken.Integer = Negative ? -int64_t(Value) : int64_t(Value);
    FToken.Word = FText.substr(Start, FPos - Start);
}

// Quoted pieces and character codes written without blanks make one token: 'a'#13#10'b' is a
// single string. The first other character ends it.
void TFormLexer::ReadString() {
    FToken.Kind = TFormTokenKind::String;
    for (;;) {
        if (Peek() == '\'') {
            ReadQuoted(FToken.Text);
        } else if (Peek() == '#') {
            uint32_t Code = ReadCharCode();
            // A character outside the basic plane comes as the two codes of its UTF-16 surrogate pair.
            if (IsHighSurrogate(Code) && Peek() == '#') {
                const size_t Second = FPos;
                const uint32_t Low = ReadCharCode();
                if (!IsLowSurrogate(Low))
                    FPos = Second; // reported below as a lone surrogate
                else
                    Code = 0x10000 + ((Code - 0xD800) << 10) + (Low - 0xDC00);
            }
            // A high code followed by one that is not low was rewound above, so the high code is
            // reported here alone.
            if (Code >= 0xD800 && Code <= 0xDFFF)
                RaiseFormError(FLine, "character code " + std::to_string(Code) + " is a lone surrogate");
            // Without decoding, codes are still checked but nothing is stored.
            if (FDecode) AppendUtf8(FToken.Text, Code);
        } else {
            return;
        }
    }
}

void TFormLexer::ReadQuoted(std::string& Out) {
    ++FPos; // opening quote
    if (!FDecode) return SkipQuoted();
    const char* const Data = FText.data();
    const size_t Size = FText.size();
    for (;;) {
        // A run of characters that stand for themselves, copied at once.
        size_t Stop = FPos;
        // Stops at a quote, a line end, or, when the raw bytes are not UTF-8, a byte 0x80 and
        // above that needs converting. This keeps Text always UTF-8.
        while (Stop < Size && Data[Stop] != '\'' && Data[Stop] != '\n' && Data[Stop] != '\r' &&
               (FRawBytesAreUtf8 || static_cast<unsigned char>(Data[Stop]) < 0x80))
            ++Stop;
        Out.append(Data + FPos, Stop - FPos);
        FPos = Stop;
        if (AtEnd() || Peek() == '\n' || Peek() == '\r')
            RaiseFormError(FLine, "unterminated string: a quote is missing before the end of the line");
        if (Peek() == '\'') {
            if (Peek(1) != '\'') break;
            // Passes the first quote of a pair; the second is appended below as the character
            // itself.
            ++FPos; // a doubled quote stands for one
        }
        const auto C = static_cast<unsigned char>(Peek());
        if (C < 0x80 || FRawBytesAreUtf8)
            Out += char(C);
        else
            AppendUtf8(Out, Windows1252ToUnicode(C));
        ++FPos;
    }
    ++FPos; // closing quote
}

// The end of a quoted piece: only quotes and line ends matter.
void TFormLexer::SkipQuoted() {
    const char* const Data = FText.data();
    const size_t Size = FText.size();
    for (size_t Pos = FPos;; ++Pos) {
        if (Pos < Size && Data[Pos] != '\'' && Data[Pos] != '\n' && Data[Pos] != '\r') continue;
        if (Pos == Size || Data[Pos] != '\'') {
            // The position is left at the line end or text end that cut the string off.
            FPos = Pos;
            RaiseFormError(FLine, "unterminated string: a quote is missing before the end of the line");
        }
        // A doubled quote stands for one.
        if (Pos + 1 < Size && Data[Pos + 1] == '\'') {
            ++Pos;
            continue;
        }
        FPos = Pos + 1;
        return;
    }
}

uint32_t TFormLexer::ReadCharCode() {
    ++FPos; // '#'
    const bool Hex = Peek() == '$';
    if (Hex) ++FPos;
    uint32_t Code = 0;
    int Digits = 0;
    for (;; ++FPos, ++Digits) {
        const int D = Hex ? HexValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
        if (D < 0) break;
        Code = Code * (Hex ? 16 : 10) + uint32_t(D);
        // Checked after each digit, so the value stays at most 0x10FFFF times 16 plus 15, well
        // within uint32_t. For example "#1114112" is reported.
        if (Code > MaxCodePoint) RaiseFormError(FLine, "character code is out of range");
    }
    if (Digits == 0) RaiseFormError(FLine, "expected a character code after '#'");
    return Code;
}

// Hexadecimal digit pairs, with blanks allowed anywhere, even between the two digits of one byte,
// since High is kept across them. Lines are counted as SkipBlanks counts them.
void TFormLexer::ReadBinary() {
    const int StartLine = FLine;
    ++FPos; // '{'
    FToken.Kind = TFormTokenKind::Binary;
    int High = -1;
    size_t Size = 0;
    for (;;) {
        if (AtEnd()) RaiseFormError(StartLine, "unterminated binary value: '}' is missing");
        const char C = Peek();
        ++FPos;
        if (C == '}') break;
        if (IsBlank(C)) {
            if (C == '\n' || (C == '\r' && Peek() != '\n')) ++FLine;
            continue;
        }
        const int D = HexValue(C);
        if (D < 0) RaiseFormError(FLine, "invalid " + DescribeChar(C) + " in binary value");
        if (High < 0) {
            High = D;
            continue;
        }
        // Size counts bytes even when they are not stored, so the limit holds when lexing without
        // decoding too.
        if (Size >= MaxFormBinarySize)
            RaiseFormError(StartLine,
                           "binary value is larger than " + std::to_string(MaxFormBinarySize >> 20) + " MiB");
        if (FDecode) FToken.Bytes.push_back(uint8_t((High << 4) | D));
        ++Size;
        High = -1;
    }
    // A digit left over means an odd count. Like an unterminated value or the size limit, it is
    // reported at the line where '{' stood.
    if (High >= 0) RaiseFormError(StartLine, "odd number of hexadecimal digits in binary value");
}

} // namespace vcl
