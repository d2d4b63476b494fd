// SPDX-License-Identifier: MIT
// Form descriptions as other programs write them: byte-order marks, line ends, code pages, order
// indexes and references to other modules; binding handlers by name without a form subclass.
#include <gtest/gtest.h>
#include <string>

#include "FormFixture.h"
#include "vcl/Streaming.h"

using namespace formtest;

namespace {

// The suite's name for the shared fixture.
class FormPorting : public FormFixture {};

// The caption a one-control form gives, read from the string literal Value as it stands in the file.
std::string CaptionRead(const std::string& Prefix, const std::string& Value) {
    // A fresh form on each call, so no case reads into components left by an earlier one.
    TTestForm Form(nullptr);
    // Prefix goes before "object", so a byte-order mark sits at the very start of the text. Value
    // is spliced in as it stands, so it must carry its own quotes or '#' codes.
    vcl::ReadComponentText(Prefix + "object F: TTestForm\n  object P: TTestControl\n    Caption = " + Value +
                               "\n  end\nend\n",
                           Form);
    return dynamic_cast<TTestControl&>(*Form.FindComponent("P")).Caption();
}

// Each case pairs a literal's bytes with the UTF-8 the reader must produce. A byte-order mark
// changes nothing, and text that is not valid UTF-8 is taken byte by byte as Windows-1252.
TEST_F(FormPorting, StringsReadAsUtf8WhateverTheFileSaysAboutItsEncoding) {
    struct TCase {
        const char* Name;
        std::string Prefix;
        std::string Value;
        std::string Expected;
    };
    const std::string Bom = "\xEF\xBB\xBF";
    // In the surrogate cases, two UTF-16 halves must join into one four-byte UTF-8 character, both
    // as decimal codes and as hex codes between quoted parts. A byte Windows-1252 leaves undefined
    // becomes the two-byte UTF-8 of the same code point, 0x81 giving C2 81.
    const TCase Cases[] = {
        {"ascii", "", "'plain'", "plain"},
        {"byte order mark skipped", Bom, "'plain'", "plain"},
        {"valid UTF-8 kept", "", "'caf\xC3\xA9'", "caf\xC3\xA9"},
        {"UTF-8 after a byte order mark", Bom, "'\xE2\x82\xAC'", "\xE2\x82\xAC"},
        {"invalid UTF-8 is Windows-1252", "", "'caf\xE9 \x80 \x9F'", "caf\xC3\xA9 \xE2\x82\xAC \xC5\xB8"},
        {"code page undefined byte kept", "", "'\x81'", "\xC2\x81"},
        {"surrogate pair is one character", "", "#55357#57032", "\xF0\x9F\x9B\x88"},
        {"surrogate pair in hex", "", "'a'#$D83D#$DEC8'b'",
         "a\xF0\x9F\x9B\x88"
         "b"},
        {"basic plane code", "", "#8364", "\xE2\x82\xAC"},
    };
    // The case name goes into the failure message, so a mismatch says which case broke.
    for (const TCase& C : Cases) EXPECT_EQ(CaptionRead(C.Prefix, C.Value), C.Expected) << C.Name;
}

// A Windows-1252 caption becomes UTF-8 on reading, so the written text is UTF-8. A second read and
// write must then leave that text as it is.
TEST_F(FormPorting, WrittenTextReadsBackUnchangedAfterAWindows1252File) {
    // The literal is split after the escapes so that 'e' is not taken as one more hex digit of the
    // \xDF escape.
    vcl::ReadComponentText("object F: TTestForm\n  Caption = 'Gr\xFC\xDF"
                           "e'\nend\n",
                           Form);
    const std::string Written = vcl::WriteComponentText(Form);
    TTestForm Again(nullptr);
    vcl::ReadComponentText(Written, Again);
    EXPECT_EQ(Again.Caption(), "Gr\xC3\xBC\xC3\x9F"
                               "e");
    // Equality with the first write shows the round trip adds no further conversion.
    EXPECT_EQ(vcl::WriteComponentText(Again), Written);
}

// The writer puts each stray byte out as a '#' code of its Windows-1252 character (E9 as #233, 80
// as #8364) and leaves the valid sequence as it stands.
TEST_F(FormPorting, BytesThatAreNoUtf8AreWrittenAsTheirCharactersCodes) {
    // A caption set in code with a stray byte beside proper UTF-8: the file must stay UTF-8, or
    // reading it would take every string of it as Windows-1252.
    Form.SetCaption("caf\xE9 \xC3\xA9 \x80");
    const std::string Written = vcl::WriteComponentText(Form);
    // The quote closes before each code and reopens after it.
    EXPECT_NE(Written.find("Caption = 'caf'#233' \xC3\xA9 '#8364\n"), std::string::npos) << Written;
    TTestForm Again(nullptr);
    vcl::ReadComponentText(Written, Again);
    EXPECT_EQ(Again.Caption(), "caf\xC3\xA9 \xC3\xA9 \xE2\x82\xAC");
}

// A bracketed index after the class name is stored per component, and -1 stands for none. The
// writer puts an index back only where one was read, always with one blank before the bracket.
TEST_F(FormPorting, OrderIndexesAreKeptAndWrittenBackWhereGiven) {
    vcl::ReadComponentText("object F: TTestForm\n"
                           "  object A: TTestControl [2]\n"
                           "  end\n"
                           "  object B: TTestControl[0]\n"
                           "    object C: TTestControl\n"
                           "    end\n"
                           "  end\n"
                           "  object TTestTimer [1]\n"
                           "  end\n"
                           "end\n",
                           Form);
    EXPECT_EQ(Control("A").FormOrderIndex(), 2);
    EXPECT_EQ(Control("B").FormOrderIndex(), 0);
    EXPECT_EQ(Control("C").FormOrderIndex(), -1);
    const std::string Written = vcl::WriteComponentText(Form);
    EXPECT_NE(Written.find("  object A: TTestControl [2]\n"), std::string::npos) << Written;
    // B was read as "TTestControl[0]" with no blank and is written with one.
    EXPECT_NE(Written.find("  object B: TTestControl [0]\n"), std::string::npos) << Written;
    EXPECT_NE(Written.find("    object C: TTestControl\n"), std::string::npos) << Written;
    // An object without a name keeps its index too.
    EXPECT_NE(Written.find("  object TTestTimer [1]\n"), std::string::npos) << Written;
}

// Both headers carry an index, and the parse must get past it so that the refusal names the
// unsupported kind of object.
TEST_F(FormPorting, InheritedAndInlineHeadersWithOrderIndexesParse) {
    // The reader refuses such objects, with a message about the header and not about the syntax.
    for (const char* Text : {"inherited F: TTestForm [0]\nend\n",
                             "object F: TTestForm\n  inline P: TTestControl[3]\n  end\nend\n"}) {
        try {
            vcl::ReadComponentText(Text, Form);
            ADD_FAILURE() << Text;
        } catch (const vcl::Exception& E) {
            // Only the shared phrase is matched, since the two texts refuse different kinds of
            // object.
            EXPECT_NE(E.Message().find("objects are not supported"), std::string::npos) << E.Message();
        }
    }
}

// A dotted name that starts with the form's own name resolves inside the form, and others go to
// FindGlobalComponent. Whatever is left is set to null, reported with its line and property path,
// and written back as read.
TEST_F(FormPorting, DottedReferencesResolveLocallyGloballyOrAreKeptForTheWriter) {
    const char* Text = "object F: TTestForm\n"
                       "  object A: TTestControl\n"
                       "    Buddy = F.B\n"
                       "  end\n"
                       "  object B: TTestControl\n"
                       "    Buddy = DataModule1.Table1\n"
                       "    Items = <\n"
                       "      item\n"
                       "        Link = Module2.Grid1\n"
                       "      end>\n"
                       "  end\n"
                       "  object C: TTestControl\n"
                       "    Buddy = Shared.Ok\n"
                       "  end\n"
                       "  object D: TTestControl\n"
                       "    Buddy = C\n"
                       "    Buddy = Elsewhere.X\n" // the last value wins, also when it is external
                       "  end\n"
                       "end\n";
    vcl::TComponent Shared(nullptr);
    Shared.SetName("Shared");
    auto* External = new TTestControl(&Shared);
    External->SetName("Ok");
    vcl::TFormReadOptions Options;
    // The callback gets the whole dotted name, and nullptr leaves the reference unresolved.
    Options.FindGlobalComponent = [&](const std::string& Name) -> vcl::TComponent* {
        return Name == "Shared.Ok" ? External : nullptr;
    };
    // The report collects what could not be bound instead of failing the read.
    const vcl::TFormReadReport Report = vcl::ReadComponentText(Text, Form, Options);

    // "F.B" names the form itself, so it resolves locally to B.
    EXPECT_EQ(Control("A").Buddy(), &Control("B"));
    EXPECT_EQ(Control("C").Buddy(), External);
    EXPECT_EQ(Control("B").Buddy(), nullptr);
    EXPECT_EQ(Control("B").Items()->Item(0)->Link(), nullptr);
    // D's second Buddy line overrides the local C, so D ends unresolved.
    EXPECT_EQ(Control("D").Buddy(), nullptr);
    ASSERT_EQ(Report.UnresolvedReferences.size(), 3u);
    EXPECT_EQ(Report.UnresolvedReferences[0].Line, 6);
    EXPECT_EQ(Report.UnresolvedReferences[0].Path, "B.Buddy");
    EXPECT_EQ(Report.UnresolvedReferences[0].Name, "DataModule1.Table1");
    EXPECT_EQ(Report.UnresolvedReferences[1].Line, 9);
    EXPECT_EQ(Report.UnresolvedReferences[1].Path, "B.Items[0].Link");

    // The unresolved names come back on writing; a component of another module with its owner's name.
    const std::string Written = vcl::WriteComponentText(Form);
    EXPECT_NE(Written.find("    Buddy = DataModule1.Table1\n"), std::string::npos) << Written;
    EXPECT_NE(Written.find("        Link = Module2.Grid1\n"), std::string::npos) << Written;
    // A's "F.B" is written back as the bare component name.
    EXPECT_NE(Written.find("    Buddy = B\n"), std::string::npos) << Written;
    // An external component is written as its owner's name, a dot, then its own name.
    EXPECT_NE(Written.find("    Buddy = Shared.Ok\n"), std::string::npos) << Written;
}

// ---------------------------------------------------------------------------------------------------
// Handlers by name

const char* const HandlerForm = "object F: TTestForm\n"
                                "  object P: TTestControl\n"
                                "    OnClick = PanelClick\n"
                                "    OnCellClick = PanelCellClick\n"
                                "  end\n"
                                "end\n";

// Handlers maps names in the text to callables, and the lookup ignores case, so "panelclick" binds
// PanelClick. Each entry holds its own event type, and the table is searched before the form's
// methods.
TEST_F(FormPorting, HandlersBindByNameFromATable) {
    int Clicks = 0, CellI = -1;
    vcl::TFormReadOptions Options;
    Options.Handlers = {
        {"panelclick", vcl::TNotifyEvent([&](vcl::TObject*) { ++Clicks; })},
        {"PanelCellClick", vcl::TClickEvent([&](vcl::TObject*, int I, int) { CellI = I; })},
    };
    const vcl::TFormReadReport Report = vcl::ReadComponentText(HandlerForm, Form, Options);
    EXPECT_TRUE(Report.UnboundHandlers.empty());
    Control("P").OnClick()(&Control("P"));
    Control("P").OnCellClick()(&Control("P"), 4, 1);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(CellI, 4);
    // The table wins over the form's own published methods of the same name.
    Options.Handlers = {{"ButtonClick", vcl::TNotifyEvent([&](vcl::TObject*) { Clicks += 10; })}};
    // Other.Clicks would grow if the form's own method of that name had been bound.
    TTestForm Other(nullptr);
    vcl::ReadComponentText("object F: TTestForm\n  object P: TTestControl\n    OnClick = ButtonClick\n  "
                           "end\nend\n",
                           Other, Options);
    dynamic_cast<TTestControl&>(*Other.FindComponent("P")).OnClick()(nullptr);
    // That is 1 from the first form plus 10 from the table's ButtonClick.
    EXPECT_EQ(Clicks, 11);
    EXPECT_EQ(Other.Clicks, 0);
}

// LeaveUnknownHandlersEmpty covers only names with no handler. A named handler of the wrong type
// still stops the read with the line, path and both type names.
TEST_F(FormPorting, ATableHandlerOfTheWrongTypeIsAnErrorEvenWhenUnboundOnesAreAllowed) {
    vcl::TFormReadOptions Options;
    Options.LeaveUnknownHandlersEmpty = true;
    Options.Handlers = {{"PanelCellClick", vcl::TNotifyEvent([](vcl::TObject*) {})}};
    try {
        vcl::ReadComponentText(HandlerForm, Form, Options);
        ADD_FAILURE() << "no error";
    } catch (const vcl::Exception& E) {
        EXPECT_EQ(E.Message(), "Form description, line 4: P.OnCellClick: handler 'PanelCellClick' is a "
                               "TNotifyEvent, the event takes a TClickEvent");
    }
    // After the failed read, the form holds no components.
    EXPECT_EQ(Form.ComponentCount(), 0);
}

// Names that match nothing leave their events empty and go into the report in reading order, each
// with its line and path.
TEST_F(FormPorting, UnboundHandlersLeaveTheEventEmptyAndAreReported) {
    vcl::TFormReadOptions Options;
    Options.LeaveUnknownHandlersEmpty = true;
    const vcl::TFormReadReport Report = vcl::ReadComponentText(HandlerForm, Form, Options);
    ASSERT_EQ(Report.UnboundHandlers.size(), 2u);
    EXPECT_EQ(Report.UnboundHandlers[0].Line, 3);
    EXPECT_EQ(Report.UnboundHandlers[0].Path, "P.OnClick");
    EXPECT_EQ(Report.UnboundHandlers[0].Name, "PanelClick");
    EXPECT_EQ(Report.UnboundHandlers[1].Name, "PanelCellClick");
    EXPECT_FALSE(Control("P").OnClick());
    EXPECT_FALSE(Control("P").OnCellClick());
    // The names stay for the writer.
    const std::string Written = vcl::WriteComponentText(Form);
    // Both names come back in their order, though no handler was bound.
    EXPECT_NE(Written.find("    OnClick = PanelClick\n    OnCellClick = PanelCellClick\n"), std::string::npos)
        << Written;
}

// By default the root header's class must match the target. AnyRootClass drops that check, and the
// root takes its name from the header.
TEST_F(FormPorting, AnyRootClassReadsAFormOfAnotherClassName) {
    const char* Text = "object MainForm: TMainForm\n  Caption = 'x'\nend\n";
    // TMainForm is not Form's class, so the default read throws.
    EXPECT_THROW(vcl::ReadComponentText(Text, Form), vcl::Exception);
    vcl::TFormReadOptions Options;
    Options.AnyRootClass = true;
    TTestForm Other(nullptr);
    vcl::ReadComponentText(Text, Other, Options);
    EXPECT_EQ(Other.Name(), "MainForm");
    EXPECT_EQ(Other.Caption(), "x");
}

} // namespace
