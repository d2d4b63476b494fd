// The tokens of a text form description (used by FormParser only).
//
// A string token already joins its adjacent pieces ('ab'#13'cd'); the parser joins the pieces that
// "+" connects. A binary token is the whole { ... } block, decoded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

enum class TFormTokenKind : uint8_t { End, Ident, Integer, Float, String, Binary, Symbol };

struct TFormToken {
    TFormTokenKind Kind = TFormTokenKind::End;
    int Line = 1;
    std::string Text; // Ident: as written; String: decoded; Integer/Float: as written
    int64_t Integer = 0;
    double Float = 0;
    char Symbol = 0; // one of = : . , + [ ] ( ) < >
    std::vector<uint8_t> Bytes;
};

class TFormLexer {
  public:
    explicit TFormLexer(std::string_view Text) : FText(Text) { Advance(); }

    [[nodiscard]] const TFormToken& Token() const { return FToken; }
    // The current token, moved out, and the lexer advanced past it.
    TFormToken Take();
    void Advance();

  private:
    [[nodiscard]] bool AtEnd() const { return FPos >= FText.size(); }
    [[nodiscard]] char Peek(size_t Ahead = 0) const {
        return FPos + Ahead < FText.size() ? FText[FPos + Ahead] : '\0';
    }
    void SkipBlanks();
    void ReadIdent();
    void ReadNumber();
    void ReadHexNumber(bool Negative);
    void ReadString();
    void ReadQuoted(std::string& Out);
    void ReadCharCode(std::string& Out);
    void ReadBinary();

    std::string_view FText;
    size_t FPos = 0;
    int FLine = 1;
    TFormToken FToken;
};

// "end of text", "'Width'", "'='", "a string" ...: the token as an error message shows it.
[[nodiscard]] std::string DescribeFormToken(const TFormToken& Token);

// Appends the UTF-8 encoding of a Unicode code point (0 .. 0x10FFFF, no surrogates).
void AppendUtf8(std::string& Out, uint32_t CodePoint);

} // namespace vcl
