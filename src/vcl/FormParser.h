// SPDX-License-Identifier: MIT
// Text form descriptions, first stage: the lexer and parser that turn the whole text into a tree of
// objects, properties and values. The syntax of the entire text is checked here, before the reader
// creates or changes anything.
//
//   object Name: TClass [N]      (or "object TClass" for an unnamed object; "inherited" and "inline"
//     Prop = value                headers are parsed too, the reader refuses them; the optional
//                                 order index [N] is kept)
//     Sub.Prop = value            dotted paths descend into sub-objects
//     object Child: TClass ... end
//   end
//
// Values: integers (-12, $1F), floats (1.5, 2e-3), strings ('it''s' #13#10 'x', pieces joined by
// "+" across lines; #nnn is a Unicode code point stored as UTF-8, a surrogate pair #55357#56832 one
// character; see TFormLexer for raw bytes), identifiers (also dotted: Module1.Table1), sets [a, b],
// lists ( v1 v2 ), collections < item Prop = v end ... > and binary data { 0A1B ... }.
// Keywords are case-insensitive. Every error is a vcl::Exception "Form description, line N: ...".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// Limits that keep hostile text from exhausting the stack or memory.
// Objects inside objects, and separately collections and lists inside each other.
constexpr int MaxFormNesting = 64;
constexpr size_t MaxFormBinarySize = size_t(64) << 20; // bytes in one { hex } value

struct TFormProperty;

struct TFormItem {
    int Line = 0;
    std::vector<TFormProperty> Properties;
};

struct TFormValue {
    enum class TKind : uint8_t { Integer, Float, String, Ident, Set, List, Collection, Binary };
    TKind Kind = TKind::Integer;
    int64_t Integer = 0;
    double Float = 0;
    std::string Text;               // String: the text; Ident: the identifier as written (dots kept)
    std::vector<std::string> Names; // Set members as written
    std::vector<TFormValue> List;   // List elements
    std::vector<TFormItem> Items;   // Collection items
    std::vector<uint8_t> Bytes;     // Binary data
};

struct TFormProperty {
    int Line = 0;
    std::string Path; // "Width", "Font.Name"
    TFormValue Value;
};

enum class TFormHeader : uint8_t { Object, Inherited, Inline };

struct TFormObject {
    TFormHeader Header = TFormHeader::Object;
    int Line = 0;
    std::string Name; // empty for "object TClass"
    std::string ClassName;
    int OrderIndex = -1; // "[N]" after the class name; -1 when none is given
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;
};

// Parses a complete form description: exactly one root object and nothing after it.
[[nodiscard]] TFormObject ParseFormText(std::string_view Text);

// Raises the reader's error: Exception "Form description, line <Line>: <What>".
[[noreturn]] void RaiseFormError(int Line, const std::string& What);

// "an integer", "a string", "identifier 'X'" ... for "expected ..., found ..." messages.
[[nodiscard]] std::string DescribeFormValue(const TFormValue& Value);

} // namespace vcl
