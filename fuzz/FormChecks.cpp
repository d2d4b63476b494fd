// SPDX-License-Identifier: MIT
// The form-description reader's fuzz check (see FuzzChecks.h). The writer may refuse a state it has
// no text for, such as a component renamed to 'a b' through a Name line.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FormTestClasses.h"
#include "FuzzChecks.h"
#include "vcl/FormLexer.h"
#include "vcl/FormParser.h"
#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"

namespace fuzzcheck {

namespace {

void CheckRoundTrip(const formtest::TTestForm& Form) {
    std::string First;
    try {
        First = vcl::WriteComponentText(Form);
    } catch (const vcl::Exception&) {
        return;
    }
    formtest::TTestForm Again(nullptr);
    try {
        vcl::ReadComponentText(First, Again);
    } catch (const vcl::Exception&) {
        Finding("the writer's own text does not read");
    }
    if (vcl::WriteComponentText(Again) != First) Finding("the writer's text reads back as another form");
}

// Passing over a value (what lenient reading does with text it only keeps) ends where reading it
// ends, on every property of the text.
void CheckPassedOverValues(const std::string& Text, const vcl::TFormObject& Node) {
    std::vector<vcl::TFormProperty> Read, PassedOver;
    const auto Span = [](const vcl::TFormProperty& P) {
        vcl::TFormProperty Copy;
        Copy.Line = P.Line;
        Copy.Offset = P.Offset;
        Copy.End = P.End;
        Copy.Path = P.Path;
        return Copy;
    };
    vcl::ReadFormProperties(Text, Node.Properties,
                            [&](const vcl::TFormProperty& P) { Read.push_back(Span(P)); });
    bool Alternate = false;
    vcl::ReadFormProperties(
        Text, Node.Properties, [&](std::string_view) { return Alternate = !Alternate; },
        [&](const vcl::TFormProperty& P) { PassedOver.push_back(Span(P)); });
    if (Read.size() != PassedOver.size()) Finding("passing over values reads another number of properties");
    for (size_t I = 0; I < Read.size(); ++I)
        if (Read[I].Offset != PassedOver[I].Offset || Read[I].End != PassedOver[I].End ||
            Read[I].Line != PassedOver[I].Line || Read[I].Path != PassedOver[I].Path)
            Finding("a value passed over ends elsewhere than when it is read");
    for (const vcl::TFormObject& Child : Node.Children) CheckPassedOverValues(Text, Child);
}

// A name with its dotted parts, read token by token from Lexer's current token.
std::string DottedName(vcl::TFormLexer& Lexer) {
    std::string Name(Lexer.TakeWord());
    while (Lexer.Token().Kind == vcl::TFormTokenKind::Symbol && Lexer.Token().Symbol == '.') {
        Lexer.Advance();
        if (Lexer.Token().Kind != vcl::TFormTokenKind::Ident) return Name + ".";
        Name.append(".").append(Lexer.TakeWord());
    }
    return Name;
}

// A property line read at once (TFormLexer::PassSimpleProperty) reads as the same tokens read one
// by one: the same path and value, ending at the same place, with the same token and line after it.
void CheckLinesReadAtOnce(const std::string& Text, const vcl::TFormObject& Node) {
    std::vector<vcl::TFormProperty> Lines;
    vcl::ReadFormProperties(Text, Node.Properties, [&](const vcl::TFormProperty& P) {
        vcl::TFormProperty Place;
        Place.Line = P.Line;
        Place.Offset = P.Offset;
        Lines.push_back(Place);
    });
    const bool Utf8 = Node.Properties.RawBytesAreUtf8;
    for (const vcl::TFormProperty& Line : Lines) {
        vcl::TFormLexer AtOnce(Text, Line.Offset, Line.Line, Utf8);
        vcl::TFormSimpleProperty Simple;
        if (!AtOnce.PassSimpleProperty(Simple)) continue;
        vcl::TFormLexer ByToken(Text, Line.Offset, Line.Line, Utf8);
        const std::string Path = DottedName(ByToken);
        if (ByToken.Token().Kind != vcl::TFormTokenKind::Symbol || ByToken.Token().Symbol != '=')
            Finding("a line read at once has no '=' when read token by token");
        ByToken.Advance();
        const vcl::TFormToken Value = ByToken.Token();
        bool Same = Path == Simple.Path && Value.Kind == Simple.Kind;
        if (Value.Kind == vcl::TFormTokenKind::Ident) {
            Same = Same && DottedName(ByToken) == Simple.Word;
        } else {
            ByToken.Advance();
            if (Value.Kind == vcl::TFormTokenKind::Integer) Same = Same && Value.Integer == Simple.Integer;
            if (Value.Kind == vcl::TFormTokenKind::String) Same = Same && Value.Text == Simple.Word;
        }
        if (!Same) Finding("a line read at once reads another path or value than token by token");
        if (AtOnce.PreviousEnd() != ByToken.PreviousEnd() ||
            AtOnce.Token().Offset != ByToken.Token().Offset || AtOnce.Token().Line != ByToken.Token().Line ||
            AtOnce.Token().Kind != ByToken.Token().Kind)
            Finding("a line read at once ends elsewhere than token by token");
    }
    for (const vcl::TFormObject& Child : Node.Children) CheckLinesReadAtOnce(Text, Child);
}

vcl::TFormReadOptions LenientOptions() {
    vcl::TFormReadOptions Options;
    Options.Lenient = true;
    Options.AnyRootClass = true;
    Options.LeaveUnknownHandlersEmpty = true;
    return Options;
}

// Lenient reading: every object is counted once, and the written text, placeholders and kept text
// included, reads back leniently to the same text. Returns whether the text read. Strict is the
// text of the same input read strictly, when that succeeded: lenient reading must then write it too.
bool CheckLenient(const std::string& Text, const std::string* Strict) {
    formtest::TTestForm Form(nullptr);
    vcl::TFormReadReport Report;
    try {
        Report = vcl::ReadComponentText(Text, Form, LenientOptions());
    } catch (const vcl::Exception&) {
        if (Strict) Finding("a text that reads strictly does not read leniently");
        return false;
    }
    const vcl::TFormInventory& I = Report.Inventory;
    if (I.Objects != I.Shown + I.Placeholders) Finding("the inventory does not count every object once");
    std::string First;
    try {
        First = vcl::WriteComponentText(Form);
    } catch (const vcl::Exception&) {
        return true;
    }
    if (Strict && First != *Strict) Finding("lenient reading of a strict form writes another text");
    formtest::TTestForm Again(nullptr);
    try {
        (void)vcl::ReadComponentText(First, Again, LenientOptions());
    } catch (const vcl::Exception&) {
        Finding("the writer's own text does not read leniently");
    }
    if (vcl::WriteComponentText(Again) != First) Finding("the lenient round trip is no fixed point");
    return true;
}

} // namespace

bool CheckFormInput(const uint8_t* Data, size_t Size) {
    static const bool Registered = (formtest::RegisterFormTestClasses(), true);
    (void)Registered;
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    {
        vcl::TFormObject Tree;
        bool Parsed = false;
        try {
            Tree = vcl::ParseFormText(Text);
            Parsed = true;
        } catch (const vcl::Exception&) {
            // Not a form description: the readers below refuse it too.
        }
        // Reading the properties of a checked text raises nothing: any exception here is a finding.
        if (Parsed) {
            CheckPassedOverValues(Text, Tree);
            CheckLinesReadAtOnce(Text, Tree);
        }
    }
    std::string StrictText;
    bool Strict = false;
    {
        formtest::TTestForm Form(nullptr);
        try {
            vcl::ReadComponentText(Text, Form);
            Strict = true;
        } catch (const vcl::Exception&) {
        }
        if (Strict) {
            CheckRoundTrip(Form);
            try {
                StrictText = vcl::WriteComponentText(Form);
            } catch (const vcl::Exception&) {
                Strict = false; // nothing to compare with
            }
        }
    }
    return CheckLenient(Text, Strict ? &StrictText : nullptr) || Strict;
}

} // namespace fuzzcheck
