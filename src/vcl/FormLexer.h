// SPDX-License-Identifier: MIT
// The tokens of a text form description (used by FormParser only).
//
// A string token already joins its adjacent pieces ('ab'#13'cd'); the parser joins the pieces that
// "+" connects. A binary token is the whole { ... } block, decoded.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

enum class TFormTokenKind : uint8_t { End, Ident, Integer, Float, String, Binary, Symbol };

struct TFormToken {
    TFormTokenKind Kind = TFormTokenKind::End;
    int Line = 1;
    size_t Offset = 0;     // where the token starts, in the text after any byte-order mark
    std::string_view Word; // Ident, Integer, Float: as written (a view of the lexer's text)
    std::string Text;      // String: decoded (empty when the lexer only checks)
    int64_t Integer = 0;
    double Float = 0;
    char Symbol = 0;            // one of = : . , + [ ] ( ) < >
    std::vector<uint8_t> Bytes; // Binary: decoded (empty when the lexer only checks)
};

// A property line of the common shape, read at once (TFormLexer::PassSimpleProperty).
struct TFormSimpleProperty {
    std::string_view Path;                         // as written: "Font.Name"
    TFormTokenKind Kind = TFormTokenKind::Integer; // of the value: Integer, Ident or String
    std::string_view Word; // Ident: the value as written (dots kept); String: the text between the quotes
    int64_t Integer = 0;
};

// What a lexer does with string and binary values: decodes them into the token, or only checks them
// (the whole text's syntax check keeps no values, and allocates nothing for them).
enum class TFormLexing : uint8_t { Decode, CheckOnly };

class TFormLexer {
  public:
    // A UTF-8 byte-order mark at the start is skipped. Bytes from 128 up inside quotes are UTF-8 when
    // the whole text is valid UTF-8 (always so for what the writer produces), else each is a character
    // of the Western code page (Windows-1252); either way the string token holds UTF-8.
    explicit TFormLexer(std::string_view Text, TFormLexing Lexing = TFormLexing::Decode);
    // Resumes lexing the same Text at a token that an earlier lexer of it reported (its Offset and
    // Line), with that lexer's reading of raw bytes.
    TFormLexer(std::string_view Text, size_t Offset, int Line, bool RawBytesAreUtf8);

    // Whether string and binary values are decoded into the token.
    void SetLexing(TFormLexing Lexing) { FDecode = Lexing == TFormLexing::Decode; }

    [[nodiscard]] bool RawBytesAreUtf8() const { return FRawBytesAreUtf8; }

    [[nodiscard]] const TFormToken& Token() const { return FToken; }
    // The current token, moved out, and the lexer advanced past it.
    TFormToken Take();
    // The current token's Word, and the lexer advanced past it.
    std::string_view TakeWord();
    // The current token's Text (Bytes) into Out, and the lexer advanced past it; Out's own buffer
    // serves the next token, so a reader that uses one Out for many values allocates once.
    void TakeText(std::string& Out);
    void TakeBytes(std::vector<uint8_t>& Out);
    void Advance();
    // Most property lines of a form are a name, '=' and a plain value on one line, read here at once
    // instead of token by token. When the current token is the name of such a line (the name with
    // any dotted parts, '=', then a plain integer, a name with any dotted parts, or one quoted piece
    // without a doubled quote, of ASCII or of a UTF-8 text; then the line's end, and no '+' or '.'
    // going on with the value on the next line), reads the line into Out, passes it (the current
    // token is then the next line's first) and returns true. Otherwise returns false and changes
    // nothing: the line is read token by token, which reports any error in it.
    bool PassSimpleProperty(TFormSimpleProperty& Out);
    // Where the token before the current one ends (the current one's Offset when it is the first).
    [[nodiscard]] size_t PreviousEnd() const { return FPreviousEnd; }

  private:
    [[nodiscard]] bool AtEnd() const { return FPos >= FText.size(); }
    [[nodiscard]] char Peek(size_t Ahead = 0) const {
        return FPos + Ahead < FText.size() ? FText[FPos + Ahead] : '\0';
    }
    void SkipBlanks();
    // The token at FPos, blanks passed already.
    void LexToken();
    void ReadIdent();
    void ReadNumber();
    bool ReadPlainInteger();
    void ReadHexNumber(bool Negative);
    void ReadString();
    void ReadQuoted(std::string& Out);
    void SkipQuoted();
    // "#nnn" or "#$hh": the code, not yet checked for surrogates.
    uint32_t ReadCharCode();
    void ReadBinary();

    std::string_view FText;
    size_t FPos = 0;
    size_t FPreviousEnd = 0;
    int FLine = 1;
    bool FRawBytesAreUtf8 = true;
    bool FDecode = true;
    TFormToken FToken;
};

// "end of text", "'Width'", "'='", "a string" ...: the token as an error message shows it.
[[nodiscard]] std::string DescribeFormToken(const TFormToken& Token);

// Keywords are ASCII: Word is Keyword written in any case (compared without building strings, as
// every token of a text meets them).
// Inline: the parser asks it several times for every token.
[[nodiscard]] inline bool SameKeyword(std::string_view Word, std::string_view Keyword) {
    if (Word.size() != Keyword.size()) return false;
    for (size_t I = 0; I < Word.size(); ++I)
        if ((Word[I] | 0x20) != (Keyword[I] | 0x20)) return false;
    return true;
}
// The keywords a value cannot be: the parser takes them for what comes after the property ("object",
// "inherited", "inline", "end", "item").
[[nodiscard]] inline bool IsValueKeyword(std::string_view Word) {
    // Every such keyword starts with one of these, so most names are passed at once.
    const char First = Word.empty() ? '\0' : char(Word[0] | 0x20);
    if (First != 'o' && First != 'i' && First != 'e') return false;
    for (const std::string_view Keyword : {"object", "inherited", "inline", "end", "item"})
        if (SameKeyword(Word, Keyword)) return true;
    return false;
}

// Appends the UTF-8 encoding of a Unicode code point (0 .. 0x10FFFF, no surrogates).
void AppendUtf8(std::string& Out, uint32_t CodePoint);

// The character a byte stands for in the Western code page (Windows-1252); the five bytes it leaves
// undefined keep their own value, as the classic conversion does.
[[nodiscard]] uint32_t Windows1252ToUnicode(unsigned char Byte);

} // namespace vcl
