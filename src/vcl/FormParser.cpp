// SPDX-License-Identifier: MIT
#include "vcl/FormParser.h"

#include <limits>

#include "vcl/FormLexer.h"
#include "vcl/SysUtils.h"

namespace vcl {

namespace {

// Checking the whole text keeps no values (Keep false); reading a property block keeps the value of
// the property at hand, its collection items as blocks of their own.
class TFormParser {
  public:
    explicit TFormParser(std::string_view Text) : FLexer(Text, TFormLexing::CheckOnly), FKeep(false) {}
    TFormParser(std::string_view Text, const TFormPropertyBlock& Block)
        : FLexer(Text, Block.Offset, Block.Line, Block.RawBytesAreUtf8), FKeep(true) {}

    void ReadBlock(const TFormPropertyBlock& Block, const std::function<bool(std::string_view)>* Wanted,
                   const std::function<void(const TFormProperty&)>& Each) {
        for (size_t K = 0; K < Block.Count; ++K) {
            if (!IsPropertyName()) Expected("a property name");
            Each(ParseProperty(Block.Depth, Wanted));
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
        return Token().Kind == TFormTokenKind::Ident && SameWord(Token().Word, Keyword);
    }

    // Keywords are ASCII: compared without building strings, as every token of the text meets them.
    static bool SameWord(std::string_view A, std::string_view B) {
        if (A.size() != B.size()) return false;
        for (size_t I = 0; I < A.size(); ++I)
            if ((A[I] | 0x20) != (B[I] | 0x20)) return false;
        return true;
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
        for (; IsPropertyName(); ++Block.Count) ParseProperty(Depth);
        return Block;
    }

    // Depth counts the collections and lists around the value (objects are counted apart).
    // Wanted, when given, is asked first: a value it does not want is checked as the whole text's
    // check does, without keeping anything (its first token is lexed so too).
    TFormProperty ParseProperty(int Depth, const std::function<bool(std::string_view)>* Wanted = nullptr) {
        TFormProperty Property;
        Property.Line = Token().Line;
        Property.Offset = Token().Offset;
        const std::string_view Path = TakeDottedName("a property name");
        if (FKeep) Property.Path = Path;
        if (!IsSymbol('=')) Expected("'=' after '" + std::string(Path) + "'");
        if (FKeep && Wanted && !(*Wanted)(Path)) {
            Property.HasValue = false;
            FKeep = false;
            FLexer.SetLexing(TFormLexing::CheckOnly);
            const auto Restore = [&] {
                FKeep = true;
                FLexer.SetLexing(TFormLexing::Decode);
            };
            try {
                FLexer.Advance();
                (void)ParseValue(Depth);
            } catch (...) {
                Restore();
                throw;
            }
            // The token after a value is a name or a keyword, lexed the same either way.
            Restore();
        } else {
            FLexer.Advance();
            Property.Value = ParseValue(Depth);
        }
        Property.End = FLexer.PreviousEnd();
        return Property;
    }

    TFormValue ParseValue(int Depth) {
        TFormValue Value;
        switch (Token().Kind) {
        case TFormTokenKind::Integer:
            Value.Kind = TFormValue::TKind::Integer;
            Value.Integer = Token().Integer;
            FLexer.Advance();
            return Value;
        case TFormTokenKind::Float:
            Value.Kind = TFormValue::TKind::Float;
            Value.Float = Token().Float;
            FLexer.Advance();
            return Value;
        case TFormTokenKind::String:
            Value.Kind = TFormValue::TKind::String;
            Value.Text = ParseJoinedString();
            return Value;
        case TFormTokenKind::Ident:
            if (IsObjectHeader() || IsKeyword("end") || IsKeyword("item")) break; // a value is missing
            Value.Kind = TFormValue::TKind::Ident;
            // "DataModule1.Table1": a component of another form or module.
            if (FKeep)
                Value.Text = TakeDottedName("a value");
            else
                (void)TakeDottedName("a value");
            return Value;
        case TFormTokenKind::Binary:
            Value.Kind = TFormValue::TKind::Binary;
            Value.Bytes = std::move(FLexer.Take().Bytes);
            return Value;
        case TFormTokenKind::Symbol:
            if (IsSymbol('[')) return ParseSet();
            if (IsSymbol('(')) return ParseList(Depth + 1);
            if (IsSymbol('<')) return ParseCollection(Depth + 1);
            break;
        case TFormTokenKind::End:
            break;
        }
        Expected("a value");
    }

    std::string ParseJoinedString() {
        std::string Text = std::move(FLexer.Take().Text);
        while (IsSymbol('+')) {
            FLexer.Advance();
            if (Token().Kind != TFormTokenKind::String) Expected("a string after '+'");
            Text += Token().Text;
            FLexer.Advance();
        }
        return Text;
    }

    TFormValue ParseSet() {
        TFormValue Value;
        Value.Kind = TFormValue::TKind::Set;
        FLexer.Advance(); // '['
        if (IsSymbol(']')) {
            FLexer.Advance();
            return Value;
        }
        for (;;) {
            const int Line = Token().Line;
            AddSetMember(Value.Names, TakeIdent("a set member"), Line);
            if (!IsSymbol(',')) break;
            FLexer.Advance();
        }
        TakeSymbol(']', "',' or ']' in a set");
        return Value;
    }

    // A repeated member adds nothing; more distinct members than any set type has cannot be right.
    static void AddSetMember(std::vector<std::string>& Names, std::string Member, int Line) {
        for (const std::string& Name : Names)
            if (SameText(Name, Member)) return;
        if (Names.size() == MaxFormSetMembers)
            RaiseFormError(Line, "a set of more than " + std::to_string(MaxFormSetMembers) + " members");
        Names.push_back(std::move(Member));
    }

    TFormValue ParseList(int Depth) {
        CheckDepth(Depth, Token().Line);
        TFormValue Value;
        Value.Kind = TFormValue::TKind::List;
        FLexer.Advance(); // '('
        while (!IsSymbol(')')) {
            if (Token().Kind == TFormTokenKind::End) Expected("')' closing the list");
            TFormValue Element = ParseValue(Depth);
            if (Element.Kind != TFormValue::TKind::String)
                Value.ListHasOthers = true;
            else if (FKeep)
                Value.Strings.push_back(std::move(Element.Text));
        }
        FLexer.Advance();
        return Value;
    }

    TFormValue ParseCollection(int Depth) {
        CheckDepth(Depth, Token().Line);
        TFormValue Value;
        Value.Kind = TFormValue::TKind::Collection;
        FLexer.Advance(); // '<'
        while (!IsSymbol('>')) {
            if (!IsKeyword("item")) Expected("'item' or '>'");
            TFormItem Item;
            Item.Line = Token().Line;
            FLexer.Advance();
            Item.Properties = ParsePropertyBlock(Depth);
            if (!IsKeyword("end")) Expected("a property or 'end' of the item");
            FLexer.Advance();
            if (FKeep) Value.Items.push_back(Item);
        }
        FLexer.Advance();
        return Value;
    }

    TFormLexer FLexer;
    bool FKeep;
    std::string FName; // TakeDottedName's buffer
};

} // namespace

TFormObject ParseFormText(std::string_view Text) { return TFormParser(Text).ParseRoot(); }

void ReadFormProperties(std::string_view Text, const TFormPropertyBlock& Block,
                        const std::function<void(const TFormProperty&)>& Each) {
    if (Block.Count == 0) return;
    TFormParser(Text, Block).ReadBlock(Block, nullptr, Each);
}

void ReadFormProperties(std::string_view Text, const TFormPropertyBlock& Block,
                        const std::function<bool(std::string_view Path)>& Wanted,
                        const std::function<void(const TFormProperty&)>& Each) {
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
