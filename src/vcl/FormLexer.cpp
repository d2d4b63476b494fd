#include "vcl/FormLexer.h"

#include <charconv>
#include <limits>

#include "vcl/FormParser.h"

namespace vcl {

namespace {

bool IsIdentStart(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsIdentChar(char C) { return IsIdentStart(C) || IsDigit(C); }
bool IsBlank(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f'; }

int HexValue(char C) {
    if (IsDigit(C)) return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

std::string DescribeChar(char C) {
    if (C > ' ' && C < 0x7F) return std::string("'") + C + "'";
    return "character #" + std::to_string(unsigned(static_cast<unsigned char>(C)));
}

constexpr uint32_t MaxCodePoint = 0x10FFFF;

} // namespace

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

std::string DescribeFormToken(const TFormToken& Token) {
    switch (Token.Kind) {
    case TFormTokenKind::End:
        return "end of text";
    case TFormTokenKind::Ident:
        return "'" + Token.Text + "'";
    case TFormTokenKind::Integer:
    case TFormTokenKind::Float:
        return "number " + Token.Text;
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
    TFormToken Result = std::move(FToken);
    Advance();
    return Result;
}

void TFormLexer::SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) {
        if (Peek() == '\n') ++FLine;
        ++FPos;
    }
}

void TFormLexer::Advance() {
    SkipBlanks();
    FToken = TFormToken();
    FToken.Line = FLine;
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
    } else if (C != '\0' && std::string_view("=:.,+[]()<>").find(C) != std::string_view::npos) {
        FToken.Kind = TFormTokenKind::Symbol;
        FToken.Symbol = C;
        ++FPos;
    } else {
        RaiseFormError(FLine, "unexpected " + DescribeChar(C));
    }
}

void TFormLexer::ReadIdent() {
    const size_t Start = FPos;
    while (!AtEnd() && IsIdentChar(Peek())) ++FPos;
    FToken.Kind = TFormTokenKind::Ident;
    FToken.Text = std::string(FText.substr(Start, FPos - Start));
}

void TFormLexer::ReadNumber() {
    const size_t Start = FPos;
    const bool Negative = Peek() == '-';
    if (Negative) ++FPos;
    if (Peek() == '$') return ReadHexNumber(Negative);
    bool IsFloat = false;
    while (IsDigit(Peek())) ++FPos;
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
    if (IsIdentChar(Peek())) RaiseFormError(FLine, "unexpected " + DescribeChar(Peek()) + " after a number");
    FToken.Text = std::string(FText.substr(Start, FPos - Start));
    const char* First = FText.data() + Start;
    const char* Last = FText.data() + FPos;
    if (IsFloat) {
        FToken.Kind = TFormTokenKind::Float;
        const auto [Ptr, Err] = std::from_chars(First, Last, FToken.Float);
        if (Err != std::errc() || Ptr != Last)
            RaiseFormError(FLine, "number " + FToken.Text + " is out of range");
    } else {
        FToken.Kind = TFormTokenKind::Integer;
        const auto [Ptr, Err] = std::from_chars(First, Last, FToken.Integer);
        if (Err != std::errc() || Ptr != Last)
            RaiseFormError(FLine, "number " + FToken.Text + " is out of range");
    }
}

void TFormLexer::ReadHexNumber(bool Negative) {
    const size_t Start = FPos - (Negative ? 1 : 0);
    ++FPos; // '$'
    uint64_t Value = 0;
    int Digits = 0;
    for (int D; (D = HexValue(Peek())) >= 0; ++FPos, ++Digits) {
        if (Value > (uint64_t(std::numeric_limits<int64_t>::max()) >> 4))
            RaiseFormError(FLine, "hexadecimal number is out of range");
        Value = (Value << 4) | uint64_t(D);
    }
    if (Digits == 0) RaiseFormError(FLine, "expected hexadecimal digits after '$'");
    if (IsIdentChar(Peek())) RaiseFormError(FLine, "unexpected " + DescribeChar(Peek()) + " after a number");
    FToken.Kind = TFormTokenKind::Integer;
    FToken.Integer = Negative ? -int64_t(Value) : int64_t(Value);
    FToken.Text = std::string(FText.substr(Start, FPos - Start));
}

void TFormLexer::ReadString() {
    FToken.Kind = TFormTokenKind::String;
    for (;;) {
        if (Peek() == '\'')
            ReadQuoted(FToken.Text);
        else if (Peek() == '#')
            ReadCharCode(FToken.Text);
        else
            return;
    }
}

void TFormLexer::ReadQuoted(std::string& Out) {
    ++FPos; // opening quote
    for (;;) {
        if (AtEnd() || Peek() == '\n' || Peek() == '\r')
            RaiseFormError(FLine, "unterminated string: a quote is missing before the end of the line");
        if (Peek() == '\'') {
            if (Peek(1) != '\'') break;
            ++FPos; // a doubled quote stands for one
        }
        Out += Peek();
        ++FPos;
    }
    ++FPos; // closing quote
}

void TFormLexer::ReadCharCode(std::string& Out) {
    ++FPos; // '#'
    const bool Hex = Peek() == '$';
    if (Hex) ++FPos;
    uint32_t Code = 0;
    int Digits = 0;
    for (;; ++FPos, ++Digits) {
        const int D = Hex ? HexValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
        if (D < 0) break;
        Code = Code * (Hex ? 16 : 10) + uint32_t(D);
        if (Code > MaxCodePoint) RaiseFormError(FLine, "character code is out of range");
    }
    if (Digits == 0) RaiseFormError(FLine, "expected a character code after '#'");
    if (Code >= 0xD800 && Code <= 0xDFFF)
        RaiseFormError(FLine, "character code " + std::to_string(Code) + " is a lone surrogate");
    AppendUtf8(Out, Code);
}

void TFormLexer::ReadBinary() {
    const int StartLine = FLine;
    ++FPos; // '{'
    FToken.Kind = TFormTokenKind::Binary;
    int High = -1;
    for (;;) {
        if (AtEnd()) RaiseFormError(StartLine, "unterminated binary value: '}' is missing");
        const char C = Peek();
        ++FPos;
        if (C == '}') break;
        if (IsBlank(C)) {
            if (C == '\n') ++FLine;
            continue;
        }
        const int D = HexValue(C);
        if (D < 0) RaiseFormError(FLine, "invalid " + DescribeChar(C) + " in binary value");
        if (High < 0) {
            High = D;
            continue;
        }
        if (FToken.Bytes.size() >= MaxFormBinarySize)
            RaiseFormError(StartLine,
                           "binary value is larger than " + std::to_string(MaxFormBinarySize >> 20) + " MiB");
        FToken.Bytes.push_back(uint8_t((High << 4) | D));
        High = -1;
    }
    if (High >= 0) RaiseFormError(StartLine, "odd number of hexadecimal digits in binary value");
}

} // namespace vcl
