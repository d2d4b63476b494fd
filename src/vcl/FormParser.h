// SPDX-License-Identifier: MIT
// Text form descriptions, first stage: the lexer and parser. The syntax of the entire text is checked
// here, before the reader creates or changes anything; the result is the tree of objects, each with
// the place of its property lines, which the reader then parses one property at a time.
//
//   object Name: TClass [N]      (or "object TClass" for an unnamed object; "inherited" and "inline"
//     Prop = value                headers are parsed too, the reader refuses them; the optional
//                                 order index [N] is kept)
//     Sub.Prop = value            dotted paths descend into sub-objects
//     object Child: TClass ... end
//   end
//
// Values: integers (-12, $1F), floats (1.5, 2e-3, with the classic suffixes 1.5s 2.5c 45000d), strings
// ('it''s' #13#10 'x', pieces joined by
// "+" across lines; #nnn is a Unicode code point stored as UTF-8, a surrogate pair #55357#56832 one
// character; see TFormLexer for raw bytes), identifiers (also dotted: Module1.Table1), sets [a, b],
// lists ( v1 v2 ), collections < item Prop = v end ... > and binary data { 0A1B ... }.
// Keywords are case-insensitive. Every error is a vcl::Exception "Form description, line N: ...".
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vcl {

// Limits that keep hostile text from exhausting the stack or memory.
// Objects inside objects, and separately collections and lists inside each other.
constexpr int MaxFormNesting = 64;
constexpr size_t MaxFormBinarySize = size_t(64) << 20; // bytes in one { hex } value
// Distinct members of one set: no set type has more (a set is at most 64 bits).
constexpr size_t MaxFormSetMembers = 64;

// Where the property lines of an object or a collection item are in the text. The tree keeps only
// this; the reader parses the lines again from here, one at a time, so reading a form costs the memory
// of one property value beside the components it creates, not a tree of every value in the file.
struct TFormPropertyBlock {
    size_t Offset = 0; // of the first property's name, in the text after any byte-order mark
    int Line = 0;
    size_t Count = 0;
    int Depth = 0; // collections and lists around the block
    bool RawBytesAreUtf8 = true;
};

struct TFormItem {
    int Line = 0;
    TFormPropertyBlock Properties;
};

struct TFormValue {
    enum class TKind : uint8_t { Integer, Float, String, Ident, Set, List, Collection, Binary };
    TKind Kind = TKind::Integer;
    int64_t Integer = 0;
    double Float = 0;
    std::string Text;               // String: the text; Ident: the identifier as written (dots kept)
    std::vector<std::string> Names; // Set members as first written, each once (ignoring case)
    std::vector<TFormItem> Items;   // Collection items
    std::vector<uint8_t> Bytes;     // Binary data
    // List: its string elements, in order (a string list's Strings); other elements are checked but
    // not kept, and ListHasOthers tells that there were some.
    std::vector<std::string> Strings;
    bool ListHasOthers = false;
};

struct TFormProperty {
    int Line = 0;
    bool HasValue = true; // false: the value was passed over (see ReadFormProperties), Value is empty
    size_t Offset = 0;    // where its name starts and its value ends, in the text after any byte-order mark
    size_t End = 0;
    std::string Path; // "Width", "Font.Name"
    TFormValue Value;
};

enum class TFormHeader : uint8_t { Object, Inherited, Inline };

struct TFormObject {
    TFormHeader Header = TFormHeader::Object;
    int Line = 0;
    size_t Offset = 0; // where its header starts and its "end" ends, in the text after any byte-order mark
    size_t End = 0;
    std::string Name; // empty for "object TClass"
    std::string ClassName;
    int OrderIndex = -1; // "[N]" after the class name; -1 when none is given
    TFormPropertyBlock Properties;
    std::vector<TFormObject> Children;
};

// Checks the syntax of a complete form description (exactly one root object and nothing after it)
// and returns its objects.
[[nodiscard]] TFormObject ParseFormText(std::string_view Text);

// A callable handed down for the length of one call, without copying it: std::function would
// allocate for every lambda that captures more than two references, once per object of a form.
template <class Signature> class TFormCallback;
template <class Result, class... Args> class TFormCallback<Result(Args...)> {
  public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TFormCallback>>>
    // NOLINTNEXTLINE(google-explicit-constructor): passed as a lambda or a function, like std::function
    TFormCallback(F&& Callable) {
        if constexpr (std::is_function_v<std::remove_reference_t<F>> ||
                      std::is_pointer_v<std::remove_reference_t<F>>) {
            FFunction = Callable;
        } else {
            FObject = const_cast<void*>(static_cast<const void*>(std::addressof(Callable)));
            FCall = [](void* Object, Args... A) -> Result {
                return (*static_cast<std::remove_reference_t<F>*>(Object))(std::forward<Args>(A)...);
            };
        }
    }
    Result operator()(Args... A) const {
        return FFunction ? FFunction(std::forward<Args>(A)...) : FCall(FObject, std::forward<Args>(A)...);
    }

  private:
    Result (*FFunction)(Args...) = nullptr;
    void* FObject = nullptr;
    Result (*FCall)(void*, Args...) = nullptr;
};

using TFormPropertyWanted = TFormCallback<bool(std::string_view Path)>;
using TFormPropertyVisitor = TFormCallback<void(const TFormProperty&)>;

// Parses the property lines of Block, from the Text that ParseFormText checked, handing each to Each
// in the order written. Only one property value exists at a time: the one Each is given, valid until
// Each returns.
void ReadFormProperties(std::string_view Text, const TFormPropertyBlock& Block, TFormPropertyVisitor Each);
// The same, but Wanted is asked about each property's path first: the value of a property it does
// not want is only scanned to its end (nothing decoded or kept), and Each gets it with HasValue
// false. What is only kept as text is read so, whatever its size.
void ReadFormProperties(std::string_view Text, const TFormPropertyBlock& Block, TFormPropertyWanted Wanted,
                        TFormPropertyVisitor Each);

// Raises the reader's error: Exception "Form description, line <Line>: <What>".
[[noreturn]] void RaiseFormError(int Line, const std::string& What);

// "an integer", "a string", "identifier 'X'" ... for "expected ..., found ..." messages.
[[nodiscard]] std::string DescribeFormValue(const TFormValue& Value);

} // namespace vcl
