// SPDX-License-Identifier: MIT
#include "vcl/FormParser.h"

#include <algorithm>
#include <limits>

#include "vcl/FormLexer.h"
#include "vcl/SysUtils.h"

namespace vcl {

namespace {

// Checking the whole text keeps no values; reading a property block keeps the value of the property
// at hand, its collection items as blocks of their own.
class TFormParser {
  public:
    explicit TFormParser(std::string_view Text) : FLexer(Text, TFormLexing::CheckOnly) {}
    TFormParser(std::string_view Text, const TFormPropertyBlock& Block)
        : FLexer(Text, Block.Offset, Block.Line, Block.RawBytesAreUtf8) {}

    void ReadBlock(const TFormPropertyBlock& Block, const TFormPropertyWanted* Wanted,
                   const TFormPropertyVisitor& Each) {
        for (size_t K = 0; K < Block.Count; ++K) {
            if (!IsPropertyName()) Expected("a property name");
            Each(ReadProperty(Block.Depth, Wanted));
        }
    }

    TFormObject ParseRoot() {
        TFormObject Root = ParseObject(1);
        if (Token().Kind != TFormTokenKind::End)
            RaiseFormError(Token().Line,
                           "unexpected " + DescribeFormToken(Token()) + " after the root object's 'end'");
        return Root;
    }

  private:
    [[nodiscard]] const TFormToken& Token() const { return FLexer.Token(); }

    [[nodiscard]] bool IsKeyword(std::string_view Keyword) const {
        return Token().Kind == TFormTokenKind::Ident && SameKeyword(Token().Word, Keyword);
    }

    [[nodiscard]] bool IsObjectHeader() const {
        return IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline");
    }
    [[nodiscard]] bool IsPropertyName() const {
        return Token().Kind == TFormTokenKind::Ident && !IsObjectHeader() && !IsKeyword("end");
    }
    [[nodiscard]] bool IsSymbol(char Symbol) const {
        return Token().Kind == TFormTokenKind::Symbol && Token().Symbol == Symbol;
    }

    [[noreturn]] void Expected(const std::string& What) const {
        RaiseFormError(Token().Line, "expected " + What + " but found " + DescribeFormToken(Token()));
    }

    std::string TakeIdent(const char* What) { return std::string(TakeIdentWord(What)); }
    std::string_view TakeIdentWord(const char* What) {
        if (Token().Kind != TFormTokenKind::Ident) Expected(What);
        return FLexer.TakeWord();
    }

    // The part of a dotted name after its '.' (the current token). It must stand on the dot's line: a
    // name left unfinished at a line's end would otherwise take the next line's first word as its own.
    std::string_view TakeNamePart(std::string_view Before) {
        const int Line = Token().Line;
        FLexer.Advance();
        if (Token().Kind != TFormTokenKind::Ident || Token().Line != Line)
            RaiseFormError(Line, "a name is missing after '" + std::string(Before) + ".'");
        return FLexer.TakeWord();
    }

    // A dotted name at the current token, its parts joined by '.': usually the text as written, seen
    // in place; when blanks stand around a dot, joined in a buffer that the next name reuses. What
    // names the first part for the error message.
    std::string_view TakeDottedName(const char* What) {
        const std::string_view First = TakeIdentWord(What);
        if (!IsSymbol('.')) return First;
        const char* const Start = First.data();
        std::string_view Name = First;
        bool InPlace = true;
        FName.assign(First);
        while (IsSymbol('.')) {
            const std::string_view Part = TakeNamePart(InPlace ? Name : std::string_view(FName));
            FName += '.';
            FName += Part;
            InPlace = InPlace && Part.data() == Name.data() + Name.size() + 1;
            if (InPlace) Name = std::string_view(Start, size_t(Part.data() + Part.size() - Start));
        }
        return InPlace ? Name : std::string_view(FName);
    }

    void TakeSymbol(char Symbol, const std::string& What) {
        if (!IsSymbol(Symbol)) Expected(What);
        FLexer.Advance();
    }

    static void CheckDepth(int Depth, int Line) {
        if (Depth > MaxFormNesting)
            RaiseFormError(Line, "nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
    }

    TFormObject ParseObject(int Depth) {
        TFormObject Object;
        Object.Line = Token().Line;
        Object.Offset = Token().Offset;
        CheckDepth(Depth, Object.Line);
        if (IsKeyword("object"))
            Object.Header = TFormHeader::Object;
        else if (IsKeyword("inherited"))
            Object.Header = TFormHeader::Inherited;
        else if (IsKeyword("inline"))
            Object.Header = TFormHeader::Inline;
        else
            Expected("'object'");
        FLexer.Advance();
        ParseObjectHeader(Object);
        Object.Properties = ParsePropertyBlock(0);
        while (IsObjectHeader()) Object.Children.push_back(ParseObject(Depth + 1));
        if (Token().Kind == TFormTokenKind::End)
            RaiseFormError(Token().Line, "'end' expected for object " + Label(Object) + " (line " +
                                             std::to_string(Object.Line) + ") but the text ends");
        if (!IsKeyword("end"))
            Expected(Object.Children.empty() ? "a property, 'object' or 'end'" : "'object' or 'end'");
        FLexer.Advance();
        Object.End = FLexer.PreviousEnd();
        return Object;
    }

    void ParseObjectHeader(TFormObject& Object) {
        std::string First = TakeIdent("a component name or class name");
        if (!IsSymbol(':')) {
            Object.ClassName = std::move(First);
            if (IsSymbol('[')) Object.OrderIndex = ParseOrderIndex();
            return;
        }
        FLexer.Advance();
        Object.Name = std::move(First);
        Object.ClassName = TakeIdent("a class name after ':'");
        if (IsSymbol('[')) Object.OrderIndex = ParseOrderIndex();
    }

    // "[N]" after the class name: the object's place among the children an ancestor form declares.
    int ParseOrderIndex() {
        FLexer.Advance(); // '['
        if (Token().Kind != TFormTokenKind::Integer) Expected("an order index after '['");
        const TFormToken Index = FLexer.Take();
        if (Index.Integer < 0 || Index.Integer > std::numeric_limits<int32_t>::max())
            RaiseFormError(Index.Line, "order index " + std::string(Index.Word) + " is out of range");
        TakeSymbol(']', "']' after the order index");
        return int(Index.Integer);
    }

    static std::string Label(const TFormObject& Object) {
        return Object.Name.empty() ? Object.ClassName : Object.Name + ": " + Object.ClassName;
    }

    // Checks the property lines at the current token and returns where they are.
    TFormPropertyBlock ParsePropertyBlock(int Depth) {
        TFormPropertyBlock Block{Token().Offset, Token().Line, 0, Depth, FLexer.RawBytesAreUtf8()};
        for (; IsPropertyName(); ++Block.Count) CheckProperty(Depth);
        return Block;
    }

    // One property line checked, nothing kept: the whole text's check meets every line of the form.
    void CheckProperty(int Depth) {
        if (FLexer.PassSimpleProperty(FSimple)) return;
        const std::string_view Path = TakeDottedName("a property name");
        if (!IsSymbol('=')) Expected("'=' after '" + std::string(Path) + "'");
        FLexer.Advance();
        CheckValue(Depth);
    }

    // The property at the current token, read into FProperty (its buffers serve every property of
    // the block). Depth counts the collections and lists around the value (objects are counted
    // apart). Wanted, when given, is asked first: a value it does not want is checked as the whole
    // text's check does, without keeping anything (its first token is lexed so too).
    const TFormProperty& ReadProperty(int Depth, const TFormPropertyWanted* Wanted) {
        TFormProperty& Property = FProperty;
        Property.Line = Token().Line;
        Property.Offset = Token().Offset;
        Property.HasValue = true;
        if (FLexer.PassSimpleProperty(FSimple)) {
            Property.Path.assign(FSimple.Path);
            ClearValue(Property.Value);
            if (Wanted && !(*Wanted)(Property.Path))
                Property.HasValue = false;
            else
                TakeSimpleValue(Property.Value);
            Property.End = FLexer.PreviousEnd();
            return Property;
        }
        const std::string_view Path = TakeDottedName("a property name");
        Property.Path.assign(Path);
        if (!IsSymbol('=')) Expected("'=' after '" + std::string(Path) + "'");
        ClearValue(Property.Value);
        if (Wanted && !(*Wanted)(Property.Path)) {
            Property.HasValue = false;
            FLexer.SetLexing(TFormLexing::CheckOnly);
            const auto Restore = [&] { FLexer.SetLexing(TFormLexing::Decode); };
            try {
                FLexer.Advance();
                CheckValue(Depth);
            } catch (...) {
                Restore();
                throw;
            }
            // The token after a value is a name or a keyword, lexed the same either way.
            Restore();
        } else {
            FLexer.Advance();
            ReadValue(Property.Value, Depth);
        }
        Property.End = FLexer.PreviousEnd();
        return Property;
    }

    // The value of the line PassSimpleProperty read, as ReadValue reads it.
    void TakeSimpleValue(TFormValue& Value) const {
        switch (FSimple.Kind) {
        case TFormTokenKind::Integer:
            Value.Kind = TFormValue::TKind::Integer;
            Value.Integer = FSimple.Integer;
            return;
        case TFormTokenKind::Ident:
            Value.Kind = TFormValue::TKind::Ident;
            Value.Text.assign(FSimple.Word);
            return;
        default:
            Value.Kind = TFormValue::TKind::String;
            Value.Text.assign(FSimple.Word);
            return;
        }
    }

    // Empty again, keeping the buffers.
    static void ClearValue(TFormValue& Value) {
        Value.Kind = TFormValue::TKind::Integer;
        Value.Integer = 0;
        Value.Float = 0;
        Value.Text.clear();
        Value.Names.clear();
        Value.Items.clear();
        Value.Bytes.clear();
        Value.Strings.clear();
        Value.ListHasOthers = false;
    }

    // Whether the current token cannot start a value: a keyword or the end of the text.
    [[nodiscard]] bool AtMissingValue() const {
        return Token().Kind == TFormTokenKind::Ident && IsValueKeyword(Token().Word);
    }

    // The value at the current token checked and passed, as ReadValue would read it, keeping nothing.
    void CheckValue(int Depth) {
        switch (Token().Kind) {
        case TFormTokenKind::Integer:
        case TFormTokenKind::Float:
        case TFormTokenKind::Binary:
            FLexer.Advance();
            return;
        case TFormTokenKind::String:
            FLexer.Advance();
            CheckJoinedString();
            return;
        case TFormTokenKind::Ident:
            if (AtMissingValue()) break;
            (void)TakeDottedName("a value");
            return;
        case TFormTokenKind::Symbol:
            if (IsSymbol('[')) return CheckSet();
            if (IsSymbol('(')) return CheckList(Depth + 1);
            if (IsSymbol('<')) return CheckCollection(Depth + 1, nullptr);
            break;
        case TFormTokenKind::End:
            break;
        }
        Expected("a value");
    }

    // The pieces after a string's first one, joined by "+".
    void CheckJoinedString() {
        while (IsSymbol('+')) {
            FLexer.Advance();
            if (Token().Kind != TFormTokenKind::String) Expected("a string after '+'");
            FLexer.Advance();
        }
    }

    void ReadValue(TFormValue& Value, int Depth) {
        switch (Token().Kind) {
        case TFormTokenKind::Integer:
            Value.Kind = TFormValue::TKind::Integer;
            Value.Integer = Token().Integer;
            FLexer.Advance();
            return;
        case TFormTokenKind::Float:
            Value.Kind = TFormValue::TKind::Float;
            Value.Float = Token().Float;
            FLexer.Advance();
            return;
        case TFormTokenKind::String:
            Value.Kind = TFormValue::TKind::String;
            ReadJoinedString(Value.Text);
            return;
        case TFormTokenKind::Ident:
            if (AtMissingValue()) break;
            Value.Kind = TFormValue::TKind::Ident;
            // "DataModule1.Table1": a component of another form or module.
            Value.Text.assign(TakeDottedName("a value"));
            return;
        case TFormTokenKind::Binary:
            Value.Kind = TFormValue::TKind::Binary;
            FLexer.TakeBytes(Value.Bytes);
            return;
        case TFormTokenKind::Symbol:
            if (IsSymbol('[')) return ReadSet(Value);
            if (IsSymbol('(')) return ReadList(Value, Depth + 1);
            if (IsSymbol('<')) {
                Value.Kind = TFormValue::TKind::Collection;
                return CheckCollection(Depth + 1, &Value.Items);
            }
            break;
        case TFormTokenKind::End:
            break;
        }
        Expected("a value");
    }

    void ReadJoinedString(std::string& Text) {
        FLexer.TakeText(Text);
        while (IsSymbol('+')) {
            FLexer.Advance();
            if (Token().Kind != TFormTokenKind::String) Expected("a string after '+'");
            Text += Token().Text;
            FLexer.Advance();
        }
    }

    // "[a, b]": the members checked (a repeated member adds nothing, more distinct members than any
    // set type has cannot be right) and, when Names is given, kept.
    void CheckSet() { ParseSet(nullptr); }
    void ReadSet(TFormValue& Value) {
        Value.Kind = TFormValue::TKind::Set;
        ParseSet(&Value.Names);
    }
    void ParseSet(std::vector<std::string>* Names) {
        FLexer.Advance(); // '['
        if (IsSymbol(']')) {
            FLexer.Advance();
            return;
        }
        FSetMembers.clear();
        for (;;) {
            const int Line = Token().Line;
            const std::string_view Member = TakeIdentWord("a set member");
            if (std::none_of(FSetMembers.begin(), FSetMembers.end(),
                             [&](std::string_view Name) { return SameKeyword(Name, Member); })) {
                if (FSetMembers.size() == MaxFormSetMembers)
                    RaiseFormError(Line,
                                   "a set of more than " + std::to_string(MaxFormSetMembers) + " members");
                FSetMembers.push_back(Member);
                if (Names) Names->emplace_back(Member);
            }
            if (!IsSymbol(',')) break;
            FLexer.Advance();
        }
        TakeSymbol(']', "',' or ']' in a set");
    }

    void CheckList(int Depth) {
        CheckDepth(Depth, Token().Line);
        FLexer.Advance(); // '('
        while (!IsSymbol(')')) {
            if (Token().Kind == TFormTokenKind::End) Expected("')' closing the list");
            CheckValue(Depth);
        }
        FLexer.Advance();
    }

    // A list's string elements are kept (a string list's Strings); other elements are checked only.
    void ReadList(TFormValue& Value, int Depth) {
        CheckDepth(Depth, Token().Line);
        Value.Kind = TFormValue::TKind::List;
        FLexer.Advance(); // '('
        while (!IsSymbol(')')) {
            if (Token().Kind == TFormTokenKind::End) Expected("')' closing the list");
            if (Token().Kind == TFormTokenKind::String) {
                ReadJoinedString(Value.Strings.emplace_back());
            } else {
                Value.ListHasOthers = true;
                CheckValue(Depth);
            }
        }
        FLexer.Advance();
    }

    // "< item ... end ... >": each item's property lines checked, and kept as blocks in Items when
    // it is given.
    void CheckCollection(int Depth, std::vector<TFormItem>* Items) {
        CheckDepth(Depth, Token().Line);
        FLexer.Advance(); // '<'
        while (!IsSymbol('>')) {
            if (!IsKeyword("item")) Expected("'item' or '>'");
            TFormItem Item;
            Item.Line = Token().Line;
            FLexer.Advance();
            Item.Properties = ParsePropertyBlock(Depth);
            if (!IsKeyword("end")) Expected("a property or 'end' of the item");
            FLexer.Advance();
            if (Items) Items->push_back(Item);
        }
        FLexer.Advance();
    }

    TFormLexer FLexer;
    std::string FName;                         // TakeDottedName's buffer
    TFormProperty FProperty;                   // ReadProperty's result, its buffers used again
    TFormSimpleProperty FSimple;               // a line read at once
    std::vector<std::string_view> FSetMembers; // the set being checked
};

} // namespace

TFormObject ParseFormText(std::string_view Text) { return TFormParser(Text).ParseRoot(); }

void ReadFormProperties(std::string_view Text, const TFormPropertyBlock& Block, TFormPropertyVisitor Each) {
    if (Block.Count == 0) return;
    TFormParser(Text, Block).ReadBlock(Block, nullptr, Each);
}

void ReadFormProperties(std::string_view Text, const TFormPropertyBlock& Block, TFormPropertyWanted Wanted,
                        TFormPropertyVisitor Each) {
    if (Block.Count == 0) return;
    TFormParser(Text, Block).ReadBlock(Block, &Wanted, Each);
}

void RaiseFormError(int Line, const std::string& What) {
    throw Exception("Form description, line " + std::to_string(Line) + ": " + What);
}

std::string DescribeFormValue(const TFormValue& Value) {
    switch (Value.Kind) {
    case TFormValue::TKind::Integer:
        return "an integer";
    case TFormValue::TKind::Float:
        return "a float";
    case TFormValue::TKind::String:
        return "a string";
    case TFormValue::TKind::Ident:
        return "identifier '" + Value.Text + "'";
    case TFormValue::TKind::Set:
        return "a set";
    case TFormValue::TKind::List:
        return "a list";
    case TFormValue::TKind::Collection:
        return "a collection";
    case TFormValue::TKind::Binary:
        return "binary data";
    }
    return "a value";
}

} // namespace vcl
