// SPDX-License-Identifier: MIT
// WriteComponentText: a component tree as canonical form text (see Streaming.h for the format).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "vcl/Classes.h"
#include "vcl/Color.h"
#include "vcl/FormAncestors.h"
#include "vcl/FormKeptText.h"
#include "vcl/FormLexer.h"
#include "vcl/FormParser.h"
#include "vcl/ScopeGuard.h"
#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"
#include "vcl/Utf8.h"

namespace vcl {

namespace {

constexpr size_t BinaryBytesPerLine = 32;
constexpr size_t StringPieceBytes = 64;
// A piece may run a few bytes long to finish a UTF-8 sequence; a run of stray continuation bytes
// is cut anyway.
constexpr size_t StringPieceSlack = 4;

[[noreturn]] void CannotWrite(const std::string& Path, const std::string& Why) {
    throw Exception("Cannot write " + Path + ": " + Why);
}

std::string Identifier(const std::string& Name, const std::string& Path, const char* What) {
    if (!IsValidIdent(Name)) CannotWrite(Path, std::string(What) + " '" + Name + "' is not an identifier");
    return Name;
}

// The string as quoted pieces: printable characters and UTF-8 sequences inside quotes, control
// characters as #nn between them. A byte that is no part of a valid UTF-8 sequence is written as the
// code of its Western (Windows-1252) character, so the text stays valid UTF-8 and reads back as that
// character, as the reader takes such bytes in a file that is not UTF-8.
std::vector<std::string> QuotedPieces(const std::string& S) {
    if (S.empty()) return {"''"};
    std::vector<std::string> Pieces;
    std::string Piece;
    size_t Count = 0;
    bool Quoted = false;
    auto CloseQuote = [&] {
        if (Quoted) Piece += '\'';
        Quoted = false;
    };
    size_t SequenceLeft = 0; // bytes still to copy of a valid UTF-8 sequence
    for (size_t I = 0; I < S.size(); ++I) {
        const char Ch = S[I];
        const auto C = static_cast<unsigned char>(Ch);
        if (SequenceLeft == 0 && C >= 0x80) SequenceLeft = Utf8SequenceLength(S, I);
        const bool Stray = C >= 0x80 && SequenceLeft == 0;
        if (SequenceLeft > 0) --SequenceLeft;
        if (Count >= StringPieceBytes &&
            (!IsUtf8Continuation(C) || Count >= StringPieceBytes + StringPieceSlack)) {
            CloseQuote();
            Pieces.push_back(std::move(Piece));
            Piece.clear();
            Count = 0;
        }
        if (C < 0x20 || C == 0x7F || Stray) {
            CloseQuote();
            Piece += '#' + std::to_string(Stray ? Windows1252ToUnicode(C) : C);
        } else {
            if (!Quoted) Piece += '\'';
            Quoted = true;
            Piece += Ch;
            if (Ch == '\'') Piece += '\'';
        }
        ++Count;
    }
    CloseQuote();
    Pieces.push_back(std::move(Piece));
    return Pieces;
}

std::string FormatFloat(double V, const std::string& Path) {
    if (!std::isfinite(V)) CannotWrite(Path, "the value is not a finite number");
    char Buffer[64];
    const auto [End, Err] = std::to_chars(Buffer, Buffer + sizeof Buffer, V);
    std::string Text(Buffer, Err == std::errc() ? End : Buffer);
    // Keep it a float token, so that the text shows the kind of the value.
    if (Text.find_first_of(".e") == std::string::npos) Text += ".0";
    return Text;
}

const TTypeInfo& TypeOf(const TPropInfo& P, const std::string& Path) {
    if (!P.Type) CannotWrite(Path, "the property has no type information");
    return *P.Type;
}

std::string FormatSet(const TPropInfo& P, int64_t Value, const std::string& Path) {
    const TTypeInfo& Type = TypeOf(P, Path);
    const auto Mask = uint64_t(Value);
    if (Type.Names.size() < 64 && (Mask >> Type.Names.size()) != 0)
        CannotWrite(Path, "the set holds members outside " + Type.Name);
    std::string Text = "[";
    for (size_t I = 0; I < Type.Names.size() && I < 64; ++I) {
        if (!(Mask & (uint64_t(1) << I))) continue;
        if (Text.size() > 1) Text += ", ";
        Text += Type.Names[I];
    }
    return Text + "]";
}

std::string FormatOrdinal(const TPropInfo& P, int64_t Value, const std::string& Path) {
    switch (P.Kind) {
    case TPropKind::Boolean:
        return Value ? "True" : "False";
    case TPropKind::Enumeration: {
        const TTypeInfo& Type = TypeOf(P, Path);
        if (Value < 0 || uint64_t(Value) >= Type.Names.size())
            CannotWrite(Path, std::to_string(Value) + " is not a value of " + Type.Name);
        return Type.Names[size_t(Value)];
    }
    case TPropKind::Set:
        return FormatSet(P, Value, Path);
    case TPropKind::Color:
        return ColorToIdent(TColor(Value)).value_or(std::to_string(TColor(Value)));
    default:
        return std::to_string(Value);
    }
}

std::string HexLine(const std::vector<uint8_t>& Bytes, size_t Offset) {
    static const char Digits[] = "0123456789ABCDEF";
    std::string Line;
    for (size_t I = Offset; I < Bytes.size() && I < Offset + BinaryBytesPerLine; ++I) {
        Line += Digits[Bytes[I] >> 4];
        Line += Digits[Bytes[I] & 15];
    }
    return Line;
}

// Lines written at Level, as they would be at no indent.
std::string WithoutIndent(std::string_view Text, int Level) {
    std::string Out;
    Out.reserve(Text.size());
    const size_t Indent = size_t(Level) * 2;
    for (size_t Start = 0; Start < Text.size();) {
        const size_t Break = std::min(Text.find('\n', Start), Text.size() - 1);
        const std::string_view Line = Text.substr(Start, Break + 1 - Start);
        Out += Line.substr(std::min(Indent, Line.find_first_not_of(' ')));
        Start = Break + 1;
    }
    return Out;
}

std::string WithIndent(std::string_view Text, int Level) {
    std::string Out;
    for (size_t Start = 0; Start < Text.size();) {
        const size_t Break = std::min(Text.find('\n', Start), Text.size() - 1);
        Out.append(size_t(Level) * 2, ' ');
        Out += Text.substr(Start, Break + 1 - Start);
        Start = Break + 1;
    }
    return Out;
}

// The pieces of Own that the ancestor's pieces do not hold (each of those matches one piece once).
std::vector<const std::string*> PiecesBeyond(const std::vector<std::string>& Own,
                                             const std::vector<std::string>& Ancestor) {
    std::unordered_map<std::string_view, size_t> Left;
    for (const std::string& Piece : Ancestor) ++Left[Piece];
    std::vector<const std::string*> Beyond;
    for (const std::string& Piece : Own) {
        const auto It = Left.find(Piece);
        if (It != Left.end() && It->second > 0)
            --It->second;
        else
            Beyond.push_back(&Piece);
    }
    return Beyond;
}

class TFormWriter {
  public:
    std::string Write(const TComponent& Root) {
        FRoot = &Root;
        WriteComponent(Root, Root, 0);
        return std::move(FOut);
    }

    TFormAncestorState Capture(const TComponent& Component, const TComponent& Root) {
        FRoot = &Root;
        FComponent = &Component;
        TFormAncestorState State;
        FCapture = &State.Properties;
        const std::string Label = Component.Name().empty() ? Component.ClassName() : Component.Name();
        WriteProperties(const_cast<TComponent&>(Component), Component.ClassInfo(), {Label, "", 0, 0, 0},
                        true);
        if (const TFormKeptText* Kept = Component.KeptFormText()) {
            State.KeptProperties = Kept->Properties();
            State.KeptObjects = Kept->Objects();
        }
        State.OrderIndex = Component.FormOrderIndex();
        return State;
    }

  private:
    void Line(int Level, const std::string& Text) {
        FOut.append(size_t(Level) * 2, ' ');
        FOut += Text;
        FOut += '\n';
    }

    // The reader's nesting limit applies to objects inside objects, and apart from that to
    // collections inside collection items.
    static void CheckDepth(int Depth, const std::string& Path) {
        if (Depth > MaxFormNesting)
            CannotWrite(Path, "nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
    }

    // A component an ancestor form made is written as "inherited" with only what differs from the
    // state the ancestor gave it, and not at all when nothing does and the form's own text did not
    // name it either.
    void WriteComponent(const TComponent& C, const TComponent& Root, int Level) {
        const std::string Label = C.Name().empty() ? C.ClassName() : C.Name();
        CheckDepth(Level + 1, Label);
        const TFormKeptText* Kept = C.KeptFormText();
        const TFormAncestorState* Ancestor = Kept ? Kept->Ancestor.get() : nullptr;
        const std::string Name = C.Name().empty() ? "" : Identifier(C.Name(), Label, "the name") + ": ";
        const bool OrderWritten =
            C.FormOrderIndex() >= 0 && (!Ancestor || C.FormOrderIndex() != Ancestor->OrderIndex);
        const std::string Order = OrderWritten ? " [" + std::to_string(C.FormOrderIndex()) + "]" : "";
        static const char* const Keywords[] = {"object ", "inherited ", "inline "};
        const uint8_t Header = C.FormHeader() <= 2 ? C.FormHeader() : 0;
        // An inline frame has its frame's file for an ancestor, and stays inline.
        const char* Keyword =
            Ancestor && Header != uint8_t(TFormHeader::Inline) ? "inherited " : Keywords[Header];
        const size_t Start = FOut.size();
        Line(Level, Keyword + Name + Identifier(C.ClassName(), Label, "the class name") + Order);
        const size_t Body = FOut.size();
        // The tables' object getters are non-const; writing only reads through them.
        auto& Instance = const_cast<TComponent&>(C);
        const TComponent* Outer = FComponent;
        FComponent = &C;
        FAncestor = Ancestor;
        FUnsettled = false;
        {
            const auto Reset = ScopeExit([&] { FAncestor = nullptr; });
            WriteProperties(Instance, C.ClassInfo(), {Label, "", Level + 1, 0, 0}, true);
        }
        // Only differences that loading the ancestor alone gives as well: the component is unchanged.
        if (Ancestor && !FUnsettled) FOut.resize(Body);
        if (Kept && Kept->PropertyCount() > 0) WriteKeptPieces(Kept->Properties(), Ancestor, true, Level + 1);
        // A component that owns components (an inline frame) names them in its own scope: they are
        // its children, and references among them are by plain name.
        const TComponent& Scope = &C != &Root && C.ComponentCount() > 0 ? C : Root;
        const TComponent* OuterRoot = FRoot;
        FRoot = &Scope;
        C.GetChildren(
            [&](TComponent* Child) {
                if (Child) WriteComponent(*Child, Scope, Level + 1);
            },
            &Scope);
        FRoot = OuterRoot;
        if (Kept && Kept->ObjectCount() > 0) WriteKeptPieces(Kept->Objects(), Ancestor, false, Level + 1);
        FComponent = Outer;
        if (Ancestor && &C != &Root && FOut.size() == Body && !OrderWritten && !Kept->NamedInOwnText) {
            FOut.resize(Start);
            return;
        }
        Line(Level, "end");
    }

    // The kept pieces that are the component's own: those its ancestor did not keep as well.
    void WriteKeptPieces(const std::vector<std::string>& Pieces, const TFormAncestorState* Ancestor,
                         bool Properties, int Level) {
        if (!Ancestor) {
            for (const std::string& Piece : Pieces) WriteKept(Piece, Level);
            return;
        }
        for (const std::string* Piece :
             PiecesBeyond(Pieces, Properties ? Ancestor->KeptProperties : Ancestor->KeptObjects))
            WriteKept(*Piece, Level);
    }

    // A component of the form by its name; one of another form or module as "Owner.Name".
    std::string ReferenceName(const TComponent& Target, const std::string& Path) const {
        // The root is "Owner", as classic form files name it, unless a component has that name.
        if (&Target == FRoot && !FRoot->FindComponent("Owner")) return "Owner";
        const std::string Name = Identifier(Target.Name(), Path, "the referenced name");
        const TComponent* Owner = Target.Owner();
        if (&Target == FRoot || Owner == FRoot || !Owner) return Name;
        return Identifier(Owner->Name(), Path, "the referenced component's owner") + "." + Name;
    }

    // A reference to another form's component that was read but never resolved: its dotted name.
    std::string ExternalReference(const std::string& Path) const {
        if (!FComponent) return {};
        const std::string& Label = FComponent->Name().empty() ? FComponent->ClassName() : FComponent->Name();
        if (Path.size() <= Label.size()) return {};
        const std::string Name = FComponent->ExternalReference(Path.substr(Label.size() + 1));
        for (size_t Start = 0; !Name.empty();) {
            const size_t Dot = Name.find('.', Start);
            (void)Identifier(Name.substr(Start, Dot == std::string::npos ? Dot : Dot - Start), Path,
                             "the referenced name");
            if (Dot == std::string::npos) break;
            Start = Dot + 1;
        }
        return Name;
    }

    // Where an object's properties go: message label, dotted prefix, indent, collection depth, and how
    // many sub-objects deep (a guard against tables whose objects lead back to themselves).
    struct TPlace {
        std::string Label;
        std::string Prefix;
        int Level;
        int Depth;
        int SubObjects;
    };

    void WriteProperties(TPersistent& Instance, const TClassInfo& Info, const TPlace& Place,
                         bool IsComponent) {
        for (const TPropInfo* P : Info.AllProperties()) {
            // A component's name is written in its object header.
            if (IsComponent && SameText(P->Name, "Name")) continue;
            WriteProperty(Instance, *P, Place);
        }
        for (const TPropInfo* P : Info.AllDefinedProperties()) WriteProperty(Instance, *P, Place);
    }

    static bool IsSubObject(TPersistent& Instance, const TPropInfo& P) {
        if (P.Kind != TPropKind::Object || !P.GetObject) return false;
        return !dynamic_cast<const TCollection*>(P.GetObject(Instance));
    }

    // With an ancestor's state (or capturing one) each value is compared as the text it is written
    // as, its default included: a value the descendant set back to the default is written too.
    // Sub-objects are compared property by property, collections whole.
    void WriteProperty(TPersistent& Instance, const TPropInfo& P, const TPlace& Place) {
        if ((!FAncestor && !FCapture) || FInValue || IsSubObject(Instance, P))
            return WriteValue(Instance, P, Place);
        const std::string Name = Place.Prefix + P.Name;
        const size_t Start = FOut.size();
        {
            FInValue = FAllValues = true;
            const auto Reset = ScopeExit([&] { FInValue = FAllValues = false; });
            WriteValue(Instance, P, Place);
        }
        std::string Text = WithoutIndent(std::string_view(FOut).substr(Start), Place.Level);
        FOut.resize(Start);
        if (FCapture) {
            FCapture->insert_or_assign(Name, std::move(Text));
            return;
        }
        const auto It = FAncestor->Properties.find(Name);
        if (It != FAncestor->Properties.end() && It->second == Text) return;
        const auto Settled = FAncestor->Settled.find(Name);
        if (Settled == FAncestor->Settled.end() || Settled->second != Text) FUnsettled = true;
        {
            FInValue = true;
            const auto Reset = ScopeExit([&] { FInValue = false; });
            WriteValue(Instance, P, Place);
        }
        if (FOut.size() == Start && It != FAncestor->Properties.end()) FOut += WithIndent(Text, Place.Level);
    }

    void WriteValue(TPersistent& Instance, const TPropInfo& P, const TPlace& Place) {
        if (P.Stored && !P.Stored(Instance)) return;
        const std::string Name = Place.Prefix + Identifier(P.Name, Place.Label, "the property name");
        const std::string Path = Place.Label + "." + Name;
        switch (P.Kind) {
        case TPropKind::Integer:
        case TPropKind::Boolean:
        case TPropKind::Enumeration:
        case TPropKind::Set:
        case TPropKind::Color: {
            if (!P.GetOrd) CannotWrite(Path, "the property has no getter");
            const int64_t V = P.GetOrd(Instance);
            if (FAllValues || !P.Default || V != *P.Default)
                Line(Place.Level, Name + " = " + FormatOrdinal(P, V, Path));
            return;
        }
        case TPropKind::Float: {
            if (!P.GetFloat) CannotWrite(Path, "the property has no getter");
            const double V = P.GetFloat(Instance);
            if (FAllValues || !P.Default || V != double(*P.Default))
                Line(Place.Level, Name + " = " + FormatFloat(V, Path));
            return;
        }
        case TPropKind::String: {
            if (!P.GetString) CannotWrite(Path, "the property has no getter");
            const std::string V = P.GetString(Instance);
            if (FAllValues || !P.DefaultString || V != *P.DefaultString) WriteString(Name, V, Place.Level);
            return;
        }
        case TPropKind::Object:
            return WriteObject(Instance, P, Name, Place);
        case TPropKind::Component: {
            const TComponent* Target = P.GetComponent ? P.GetComponent(Instance) : nullptr;
            if (Target)
                Line(Place.Level, Name + " = " + ReferenceName(*Target, Path));
            else if (const std::string External = ExternalReference(Path); !External.empty())
                Line(Place.Level, Name + " = " + External);
            return;
        }
        case TPropKind::Event: {
            const std::string Handler = P.GetHandlerName ? P.GetHandlerName(Instance) : std::string();
            if (!Handler.empty())
                Line(Place.Level, Name + " = " + Identifier(Handler, Path, "the handler name"));
            return;
        }
        case TPropKind::Strings: {
            if (!P.GetStrings) CannotWrite(Path, "the property has no getter");
            const std::vector<std::string> Lines = P.GetStrings(Instance);
            if (!Lines.empty()) WriteStrings(Name, Lines, Place.Level);
            return;
        }
        case TPropKind::Binary: {
            if (!P.GetBinary) CannotWrite(Path, "the property has no getter");
            const std::vector<uint8_t> Bytes = P.GetBinary(Instance);
            if (!Bytes.empty()) WriteBinary(Name, Bytes, Place.Level, Path);
            return;
        }
        }
    }

    void WriteObject(TPersistent& Instance, const TPropInfo& P, const std::string& Name,
                     const TPlace& Place) {
        TPersistent* Sub = P.GetObject ? P.GetObject(Instance) : nullptr;
        if (!Sub) return;
        if (Place.SubObjects >= MaxFormNesting)
            CannotWrite(Place.Label + "." + Name, "sub-objects nested too deeply");
        if (const auto* Collection = dynamic_cast<const TCollection*>(Sub))
            return WriteCollection(*Collection, Name, Place);
        WriteProperties(*Sub, Sub->ClassInfo(),
                        {Place.Label, Name + ".", Place.Level, Place.Depth, Place.SubObjects + 1}, false);
    }

    void WriteCollection(const TCollection& Collection, const std::string& Name, const TPlace& Place) {
        const std::string Path = Place.Label + "." + Name;
        CheckDepth(Place.Depth + 1, Path);
        if (Collection.Count() == 0) {
            Line(Place.Level, Name + " = <>");
            return;
        }
        Line(Place.Level, Name + " = <");
        for (int I = 0; I < Collection.Count(); ++I) {
            Line(Place.Level + 1, "item");
            const TPlace ItemPlace{Path + "[" + std::to_string(I) + "]", "", Place.Level + 2, Place.Depth + 1,
                                   Place.SubObjects + 1};
            WriteProperties(*Collection.GetItem(I), Collection.ItemClassInfo(), ItemPlace, false);
            Line(Place.Level + 1, I + 1 < Collection.Count() ? "end" : "end>");
        }
    }

    // Text a lenient reading kept as it was: given back unchanged, at this place's indent.
    void WriteKept(const std::string& Piece, int Level) {
        for (const std::string_view Text : KeptFormTextLines(Piece)) Line(Level, std::string(Text));
    }

    void WriteString(const std::string& Name, const std::string& Value, int Level) {
        const std::vector<std::string> Pieces = QuotedPieces(Value);
        if (Pieces.size() == 1) {
            Line(Level, Name + " = " + Pieces.front());
            return;
        }
        Line(Level, Name + " =");
        for (size_t I = 0; I < Pieces.size(); ++I)
            Line(Level + 1, Pieces[I] + (I + 1 < Pieces.size() ? " +" : ""));
    }

    // "Name = (", each string on its own line (long ones in pieces joined by "+"), ")" after the last.
    void WriteStrings(const std::string& Name, const std::vector<std::string>& Lines, int Level) {
        Line(Level, Name + " = (");
        for (size_t I = 0; I < Lines.size(); ++I) {
            const std::vector<std::string> Pieces = QuotedPieces(Lines[I]);
            for (size_t K = 0; K < Pieces.size(); ++K) {
                const bool LastPiece = K + 1 == Pieces.size();
                const std::string Tail = !LastPiece ? " +" : I + 1 == Lines.size() ? ")" : "";
                Line(Level + 1, Pieces[K] + Tail);
            }
        }
    }

    void WriteBinary(const std::string& Name, const std::vector<uint8_t>& Bytes, int Level,
                     const std::string& Path) {
        if (Bytes.size() > MaxFormBinarySize)
            CannotWrite(Path, "binary data larger than " + std::to_string(MaxFormBinarySize >> 20) + " MiB");
        Line(Level, Name + " = {");
        for (size_t Offset = 0; Offset < Bytes.size(); Offset += BinaryBytesPerLine)
            Line(Level + 1,
                 HexLine(Bytes, Offset) + (Offset + BinaryBytesPerLine >= Bytes.size() ? "}" : ""));
    }

    std::string FOut;
    const TComponent* FRoot = nullptr;
    const TComponent* FComponent = nullptr;        // the component whose properties are being written
    const TFormAncestorState* FAncestor = nullptr; // what its ancestor gave it, when one did
    std::unordered_map<std::string, std::string>* FCapture = nullptr; // capturing a state instead
    bool FUnsettled = false; // a value differs from the ancestor's otherwise than loading settles it
    bool FInValue = false;   // inside one compared value (a collection's items are part of it)
    bool FAllValues = false; // write values equal to their defaults too
};

} // namespace

std::string WriteComponentText(const TComponent& Root) { return TFormWriter().Write(Root); }

TFormAncestorState CaptureFormAncestorState(const TComponent& Component, const TComponent& Root) {
    return TFormWriter().Capture(Component, Root);
}

} // namespace vcl
