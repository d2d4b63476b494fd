// SPDX-License-Identifier: MIT
// The text form-description reader and writer, against the test classes of FormTestClasses.h.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "FormFixture.h"
#include "Printers.h"
#include "vcl/FormParser.h"
#include "vcl/Streaming.h"

using namespace formtest;

namespace {

// What the writer emits for a form that uses every property kind: reading it and writing it again
// must give exactly this text.
const char* const CanonicalForm = R"(object Form1: TTestForm
  Caption = 'It''s a form'
  Color = clWindow
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TTestControl
    Left = 8
    Top = 16
    Width = 200
    Visible = False
    Align = alClient
    Anchors = [akLeft, akRight]
    Color = clRed
    Ratio = 1.25
    Caption = 'Line 1'#13#10'Line 2'
    ShowHint = True
    Hint = 'tip'
    Font.Name = 'Courier New'
    Font.Size = 10
    Items = <
      item
        Value = clBtnFace
        Caption = 'first'
      end
      item
        Value = 1193046
        Link = Button1
      end>
    Glyph.Data = {
      000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
      2021}
    Buddy = Button1
    OnClick = ButtonClick
    OnCellClick = CellClick
    object Button1: TTestControl
      Left = 4
      Top = 4
      Height = -3
      Color = -2147483623
      Caption =
        '0123456789012345678901234567890123456789012345678901234567890123' +
        'tail'
      Items = <>
      OnClick = ButtonClick
    end
  end
  object Timer1: TTestTimer
    Interval = 250
    OnTimer = ButtonClick
    Left = 328
    Top = 8
  end
end
)";

// The suite's name for the shared fixture.
class FormStreaming : public FormFixture {};

// Reads the canonical text into the fixture's form and checks each property kind in turn:
// integers, booleans, enums, sets, colours, floats, strings with character codes, sub-object
// paths, collections, binary data, references and nesting.
TEST_F(FormStreaming, ReadsEveryKindOfValue) {
    vcl::ReadComponentText(CanonicalForm, Form);

    EXPECT_EQ(Form.Name(), "Form1");
    EXPECT_EQ(Form.Caption(), "It's a form");
    EXPECT_EQ(Form.Color(), vcl::clWindow);
    // The count is three, not two: Button1 is nested in Panel1 but is still counted among the
    // form's components. Its parent comes from the nesting, as checked below.
    ASSERT_EQ(Form.ComponentCount(), 3);

    TTestControl& Panel = Control("Panel1");
    TTestControl& Button = Control("Button1");
    EXPECT_EQ(Panel.Left(), 8);
    EXPECT_EQ(Panel.Width(), 200);
    EXPECT_EQ(Panel.Height(), 20); // not stored: keeps its default
    EXPECT_FALSE(Panel.Visible());
    EXPECT_EQ(Panel.Align(), TestAlClient);
    // Anchors is a bit mask with one bit for each member's ordinal.
    EXPECT_EQ(Panel.Anchors(), (1 << TestAkLeft) | (1 << TestAkRight));
    EXPECT_EQ(Panel.Color(), vcl::clRed);
    EXPECT_DOUBLE_EQ(Panel.Ratio(), 1.25);
    // The #13#10 between the two quoted parts adds a carriage return and a line feed.
    EXPECT_EQ(Panel.Caption(), "Line 1\r\nLine 2");
    EXPECT_EQ(Panel.Hint(), "tip");
    EXPECT_EQ(Panel.Font()->Name(), "Courier New");
    EXPECT_EQ(Panel.Font()->Size(), 10);
    ASSERT_EQ(Panel.Items()->Count(), 2); // the constructor's default item was replaced
    EXPECT_EQ(Panel.Items()->Item(0)->Value(), vcl::clBtnFace);
    EXPECT_EQ(Panel.Items()->Item(0)->Caption(), "first");
    // The text stores 1193046, which is 0x123456.
    EXPECT_EQ(Panel.Items()->Item(1)->Value(), 0x123456);
    // Button1 is declared after the items in the text, yet the link still reaches it; the same
    // holds for Buddy below.
    EXPECT_EQ(Panel.Items()->Item(1)->Link(), &Button);
    // The first data line holds 64 hex digits (32 bytes) and the second holds 4 (2 bytes), 34 in
    // all, the last being 0x21.
    ASSERT_EQ(Panel.Glyph()->Data().size(), 34u);
    EXPECT_EQ(Panel.Glyph()->Data()[33], 0x21);
    EXPECT_EQ(Panel.Buddy(), &Button);

    EXPECT_EQ(Button.Height(), -3);
    // Read as a 32-bit value, -2147483623 is 0x80000019, whose low bits are 25; the test expects
    // SystemColor(25).
    EXPECT_EQ(Button.Color(), vcl::SystemColor(25));
    // The two quoted pieces joined by '+' make one string; the first piece is 64 characters long.
    EXPECT_EQ(Button.Caption(), "0123456789012345678901234567890123456789012345678901234567890123tail");
    // Items = <> empties the collection, dropping the constructor's default item as well.
    EXPECT_EQ(Button.Items()->Count(), 0);

    // Parents come from the nesting, through the parent hook.
    EXPECT_EQ(Panel.GetParentComponent(), &Form);
    EXPECT_EQ(Button.GetParentComponent(), &Panel);

    auto* Timer = dynamic_cast<TTestTimer*>(Form.FindComponent("Timer1"));
    ASSERT_NE(Timer, nullptr);
    EXPECT_EQ(Timer->Interval(), 250);
    // The timer's stored Left and Top are read into DesignLeft and DesignTop.
    EXPECT_EQ(Timer->DesignLeft(), 328);
    EXPECT_EQ(Timer->DesignTop(), 8);
}

// OnClick = ButtonClick binds the event to the form's method of that name. Calling the handler
// must reach the form, which records the click count, the sender and, for OnCellClick, both cell
// indexes.
TEST_F(FormStreaming, EventsCallTheFormsMethods) {
    vcl::ReadComponentText(CanonicalForm, Form);
    TTestControl& Panel = Control("Panel1");
    // ASSERT stops the test before an empty handler would be called.
    ASSERT_TRUE(Panel.OnClick());
    Panel.OnClick()(&Panel);
    EXPECT_EQ(Form.Clicks, 1);
    EXPECT_EQ(Form.LastSender, &Panel);
    ASSERT_TRUE(Panel.OnCellClick());
    Panel.OnCellClick()(&Panel, 3, 4);
    EXPECT_EQ(Form.LastCellI, 3);
    EXPECT_EQ(Form.LastCellJ, 4);
    // The handler's name is kept as it was read, so the writer can emit it again.
    EXPECT_EQ(Panel.EventHandlerName("OnCellClick"), "CellClick");
}

// Reading and then writing the canonical text must reproduce it exactly: property order, quoting,
// string splitting, binary lines and indentation all match.
TEST_F(FormStreaming, WritesCanonicalText) {
    vcl::ReadComponentText(CanonicalForm, Form);
    EXPECT_EQ(vcl::WriteComponentText(Form), CanonicalForm);
}

// Only values that differ from their defaults are written. The hint is set, but it is left out
// because ShowHint is off.
TEST_F(FormStreaming, WritesOnlyWhatDiffersFromTheDefaults) {
    Form.SetName("Form1");
    auto* Panel = new TTestControl(&Form);
    Panel->SetName("Panel1");
    // SetParentComponent puts the panel under the form, so the writer nests it inside Form1.
    Panel->SetParentComponent(&Form);
    Panel->SetHint("not stored while ShowHint is off");
    // Left and Top have no default, an item's Value neither, and a collection is always written.
    EXPECT_EQ(vcl::WriteComponentText(Form), R"(object Form1: TTestForm
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TTestControl
    Left = 0
    Top = 0
    Items = <
      item
        Value = clBlack
      end>
  end
end
)");
}

// The loose text uses keywords, class names, property names and enum or set members in any case.
// It has no spaces around '=' or ':', several properties on one line, $10 as hex 16, and a string
// joined with '+' across lines.
TEST_F(FormStreaming, LooseTextReadsAndRoundTripsToAFixedPoint) {
    const char* Loose = R"(OBJECT form1 : ttestform
caption='A'+
   'B'#9'C'
  object P1:TTestControl  left=-5 top=$10 RATIO=3 anchors=[AKRIGHT,akBottom] align=ALTOP
    color=4294967295 caption=#233'x''' font.size=12
    items=<item value=clred link=form1 end item end>
    glyph.data={ 0a 0B
    0c }
    buddy=p1 onclick=buttonclick
  end
  object TTestTimer left=1 top=2 end
end)";
    vcl::ReadComponentText(Loose, Form);
    TTestControl& P = Control("P1");
    // 'A' + 'B' + #9 + 'C' gives AB, a tab, then C.
    EXPECT_EQ(Form.Caption(), "AB\tC");
    EXPECT_EQ(P.Left(), -5);
    EXPECT_EQ(P.Top(), 16);
    EXPECT_EQ(P.Align(), TestAlTop);
    EXPECT_EQ(P.Anchors(), (1 << TestAkRight) | (1 << TestAkBottom));
    // 4294967295 has all 32 bits set and is read as -1.
    EXPECT_EQ(P.Color(), -1);
    // #233 is é, kept as its UTF-8 bytes C3 A9, and the doubled quote inside the string stands for
    // one quote.
    EXPECT_EQ(P.Caption(), "\xC3\xA9x'");
    // link=form1 refers to the root itself.
    EXPECT_EQ(P.Items()->Item(0)->Link(), &Form);
    EXPECT_EQ(P.Glyph()->Data(), (std::vector<uint8_t>{0x0A, 0x0B, 0x0C}));
    // buddy=p1 finds P1 regardless of case, and a control may name itself.
    EXPECT_EQ(P.Buddy(), &P);

    // The first write normalises the loose text. Reading that back and writing again must give the
    // same text: a fixed point.
    const std::string First = vcl::WriteComponentText(Form);
    TTestForm Again(nullptr);
    vcl::ReadComponentText(First, Again);
    EXPECT_EQ(vcl::WriteComponentText(Again), First);
    // RATIO=3 was read into a floating property and is written as 3.0.
    EXPECT_NE(First.find("Ratio = 3.0\n"), std::string::npos) << First;
    // The nameless timer is written with its class only, at the indentation of the root's
    // children.
    EXPECT_NE(First.find("\n  object TTestTimer\n"), std::string::npos) << First;
}

// Worked: 63 'a' plus the two bytes of é make 65 bytes. A split after 64 bytes would fall between
// é's two bytes, so the first piece takes all 65. The rest, 'b' and a line feed written as #10,
// goes on the next line.
TEST_F(FormStreaming, LongStringsSplitOutsideUtf8Sequences) {
    auto* Panel = new TTestControl(&Form);
    Panel->SetName("P");
    Panel->SetParentComponent(&Form);
    const std::string A63(63, 'a');
    Panel->SetCaption(A63 + "\xC3\xA9" + "b\n");
    const std::string Text = vcl::WriteComponentText(Form);
    EXPECT_NE(Text.find("    Caption =\n      '" + A63 + "\xC3\xA9' +\n      'b'#10\n"), std::string::npos)
        << Text;
    TTestForm Again(nullptr);
    vcl::ReadComponentText(Text, Again);
    // Reading the split text back joins the pieces into the original caption.
    EXPECT_EQ(dynamic_cast<TTestControl*>(Again.FindComponent("P"))->Caption(), Panel->Caption());
}

TEST_F(FormStreaming, LoadingMarksLastUntilLoadedAfterReadStateDone) {
    vcl::ReadComponentText(CanonicalForm, Form);
    // Width was set while the panel was still loading. Afterwards no component, the form included,
    // keeps csLoading.
    EXPECT_TRUE(Control("Panel1").WidthSetWhileLoading);
    for (int I = 0; I < Form.ComponentCount(); ++I)
        EXPECT_EQ(Form.Components(I)->ComponentState() & vcl::csLoading, 0) << Form.Components(I)->Name();
    EXPECT_EQ(Form.ComponentState() & vcl::csLoading, 0);
    // References are resolved once every component exists; then ReadStateDone; then Loaded in read
    // order, root first.
    const std::vector<std::string> Expected{"Buddy Panel1 -> Button1", "ReadStateDone",  "Loaded Form1",
                                            "Loaded Panel1",           "Loaded Button1", "Loaded Timer1"};
    EXPECT_EQ(Form.Log, Expected);
}

TEST_F(FormStreaming, CollectionIsRefilledInsideOneUpdate) {
    vcl::ReadComponentText(CanonicalForm, Form);
    // One update from the constructor's default item, one for the whole refill.
    EXPECT_EQ(Control("Panel1").Items()->Updates(), 2);
}

// The second Items value replaces the first. The first item's Ghost link, still waiting to be
// resolved, is dropped with it, so the read ends without an unknown-component error and the one
// item left links to P.
TEST_F(FormStreaming, RefillingACollectionDropsItsItemsPendingReferences) {
    vcl::ReadComponentText(R"(object Form1: TTestForm
  object P: TTestControl
    Items = <item Link = Ghost end>
    Items = <item Link = P end>
  end
end)",
                           Form);
    TTestControl& P = Control("P");
    ASSERT_EQ(P.Items()->Count(), 1);
    EXPECT_EQ(P.Items()->Item(0)->Link(), &P);
}

// A collection value that lenient reading refuses leaves the collection as it was, with the references
// waiting in its items; its text is kept, and the written form reads back to itself.
TEST_F(FormStreaming, ARefusedCollectionLeavesTheOldItemsAndTheirReferences) {
    vcl::TFormReadOptions Lenient;
    Lenient.Lenient = true;
    // The first Items value is applied; the second names a colour the reader does not know.
    const std::string Text = R"(object Form1: TTestForm
  object P: TTestControl
    Items = <item Value = clRed Link = P end>
    Items = <item Value = clNoSuchColour end>
  end
end)";
    (void)vcl::ReadComponentText(Text, Form, Lenient);
    TTestControl& P = Control("P");
    ASSERT_EQ(P.Items()->Count(), 1);
    EXPECT_EQ(P.Items()->Item(0)->Value(), vcl::clRed);
    EXPECT_EQ(P.Items()->Item(0)->Link(), &P);
    const std::string First = vcl::WriteComponentText(Form);
    // The refused value is written back with its original text.
    EXPECT_NE(First.find("clNoSuchColour"), std::string::npos) << First;
    formtest::TTestForm Again(nullptr);
    (void)vcl::ReadComponentText(First, Again, Lenient);
    // A second lenient read of that output writes the same text, so the kept value neither grows
    // nor changes.
    EXPECT_EQ(vcl::WriteComponentText(Again), First);
}

// The reader keeps one pending reference per property and a set's distinct members only, so a text
// repeating them costs no more memory than one of each.
TEST_F(FormStreaming, RepeatedReferencesAndSetMembersCountOnce) {
    // Ghost would be unknown, but Buddy = P replaces it before references are resolved, so no
    // error arises.
    vcl::ReadComponentText("object F: TTestForm\n  object P: TTestControl\n    Buddy = Ghost\n    Buddy = P\n"
                           "    Anchors = [akRight, akright, AKRIGHT, akTop]\n  end\nend\n",
                           Form);
    EXPECT_EQ(Control("P").Buddy(), &Control("P")) << "the later name is the one resolved";
    // akRight in three spellings counts once.
    EXPECT_EQ(Control("P").Anchors(), (1 << TestAkTop) | (1 << TestAkRight));

    std::string Members;
    // Builds m0, m1 ... m64, which is 65 names. None is a member of TTestAnchors, yet the expected
    // error is about the count, so the limit is checked while the list is read, before any name is
    // looked up.
    for (int K = 0; K <= 64; ++K) Members += (K ? ", m" : "m") + std::to_string(K);
    formtest::TTestForm Other(nullptr);
    try {
        vcl::ReadComponentText("object F: TTestForm\n  object P: TTestControl\n    Anchors = [" + Members +
                                   "]\n  end\nend\n",
                               Other);
        ADD_FAILURE() << "a set of 65 members was read";
    } catch (const vcl::Exception& E) {
        EXPECT_EQ(E.Message(), "Form description, line 3: a set of more than 64 members");
    }
    // The failed read leaves no component in the form.
    EXPECT_EQ(Other.ComponentCount(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Errors: one row per kind, with the line and the message.

struct TErrorCase {
    // Becomes the test's name through the generator below, so it must be an identifier that is
    // unique among the rows.
    const char* Name;
    const char* Text;
    // The whole expected message, including the line of the text where the reader stopped.
    const char* Message;
};

// gtest prints a parameter through PrintTo; printing only the row's name keeps failure output
// short.
void PrintTo(const TErrorCase& C, std::ostream* Os) { *Os << C.Name; }

class FormReadErrors : public FormStreaming, public testing::WithParamInterface<TErrorCase> {};

// A read that fails must throw with the row's exact message and leave the form with no components,
// even when the error comes after some components were created.
TEST_P(FormReadErrors, NameTheLineAndLeaveNoComponentBehind) {
    try {
        vcl::ReadComponentText(GetParam().Text, Form);
        ADD_FAILURE() << "no error";
    } catch (const vcl::Exception& E) {
        EXPECT_EQ(E.Message(), GetParam().Message);
    }
    EXPECT_EQ(Form.ComponentCount(), 0);
}

// A form with one control P on line 2 whose line 3 is Line.
#define ON_P(Line) "object F: TTestForm\n  object P: TTestControl\n    " Line "\n  end\nend\n"

const TErrorCase ErrorCases[] = {
    {"Empty", "", "Form description, line 1: expected 'object' but found end of text"},
    {"NotAnObject", "Width = 1", "Form description, line 1: expected 'object' but found 'Width'"},
    {"RootClassMismatch", "object F: TTestControl\nend",
     "Form description, line 1: the root object is a TTestControl, expected a TTestForm"},
    {"Inherited", "inherited F: TTestForm\nend",
     "Form description, line 1: 'inherited' objects are not supported; expected 'object'"},
    {"InlineChild", "object F: TTestForm\n  inline P: TTestControl\n  end\nend",
     "Form description, line 2: 'inline' objects are not supported; expected 'object'"},
    {"UnknownClass", "object F: TTestForm\n  object X: TNope\n  end\nend",
     "Form description, line 2: unknown class 'TNope'"},
    {"ClassNotAComponent", "object F: TTestForm\n  object X: TTestFont\n  end\nend",
     "Form description, line 2: class TTestFont cannot be created by a form description"},
    {"DuplicateName",
     "object F: TTestForm\n  object B1: TTestControl\n    object b1: TTestTimer\n    end\n  end\nend",
     "Form description, line 3: duplicate component name 'b1' (first used on line 2)"},
    {"MissingEnd", "object F: TTestForm\n  object P: TTestControl\n  end\n",
     "Form description, line 4: 'end' expected for object F: TTestForm (line 1) but the text ends"},
    {"TextAfterRoot", "object F: TTestForm\nend\nobject G: TTestForm\nend",
     "Form description, line 3: unexpected 'object' after the root object's 'end'"},
    {"PropertyAfterChild", "object F: TTestForm\n  object P: TTestControl\n  end\n  Caption = 'x'\nend",
     "Form description, line 4: expected 'object' or 'end' but found 'Caption'"},
    {"MissingEquals", ON_P("Width 5"),
     "Form description, line 3: expected '=' after 'Width' but found number 5"},
    {"MissingValue", ON_P("Width ="), "Form description, line 4: expected a value but found 'end'"},
    {"BadCharacter", ON_P("Width = @"), "Form description, line 3: unexpected '@'"},
    {"NumberTooLarge", ON_P("Width = 99999999999999999999"),
     "Form description, line 3: number 99999999999999999999 is out of range"},
    {"UnterminatedString", ON_P("Caption = 'abc"),
     "Form description, line 3: unterminated string: a quote is missing before the end of the line"},
    {"CharCodeTooLarge", ON_P("Caption = #1114112"),
     "Form description, line 3: character code is out of range"},
    {"StringPlusNothing", ON_P("Caption = 'a' +\n    Width = 3"),
     "Form description, line 4: expected a string after '+' but found 'Width'"},
    {"BadHexDigit",
     "object F: TTestForm\n  object P: TTestControl\n    Glyph.Data = {\n      00G1}\n  end\nend",
     "Form description, line 4: invalid 'G' in binary value"},
    {"OddHexDigits", ON_P("Glyph.Data = {ABC}"),
     "Form description, line 3: odd number of hexadecimal digits in binary value"},
    {"UnterminatedBinary", "object F: TTestForm\n  object P: TTestControl\n    Glyph.Data = {0001\n",
     "Form description, line 3: unterminated binary value: '}' is missing"},
    {"UnterminatedCollection", ON_P("Items = < item end"),
     "Form description, line 4: expected 'item' or '>' but found 'end'"},
    {"UnknownProperty", ON_P("Foo = 1"),
     "Form description, line 3: P.Foo: unknown property 'Foo' of TTestControl"},
    {"UnknownRootProperty", "object F: TTestForm\n  Foo = 1\nend",
     "Form description, line 2: F.Foo: unknown property 'Foo' of TTestForm"},
    {"UnknownSubProperty", ON_P("Font.Bar = 1"),
     "Form description, line 3: P.Font.Bar: unknown property 'Font.Bar' of TTestControl"},
    {"PathThroughAScalar", ON_P("Width.X = 1"),
     "Form description, line 3: P.Width.X: unknown property 'Width.X' of TTestControl"},
    {"UnknownItemProperty", ON_P("Items = <item Foo = 1 end>"),
     "Form description, line 3: P.Items[0].Foo: unknown property 'Foo' of TTestItem"},
    {"CrOnlyLineEnds", "object F: TTestForm\r  object P: TTestControl\r    Width = 'x'\r  end\rend",
     "Form description, line 3: P.Width: expected an integer, found a string"},
    {"CrLfLineEnds", "object F: TTestForm\r\n  object P: TTestControl\r\n    Width = 'x'\r\n  end\r\nend",
     "Form description, line 3: P.Width: expected an integer, found a string"},
    {"CrOnlyInsideBinary",
     "object F: TTestForm\r  object P: TTestControl\r    Glyph.Data = {\r      00\r  G1}",
     "Form description, line 5: invalid 'G' in binary value"},
    {"LoneHighSurrogate", ON_P("Caption = #55357'x'"),
     "Form description, line 3: character code 55357 is a lone surrogate"},
    {"HighSurrogateBeforeACharacter", ON_P("Caption = #55357#65"),
     "Form description, line 3: character code 55357 is a lone surrogate"},
    {"LoneLowSurrogate", ON_P("Caption = 'x'#57032"),
     "Form description, line 3: character code 57032 is a lone surrogate"},
    {"OrderIndexNotANumber", "object F: TTestForm\n  object P: TTestControl [x]\n  end\nend",
     "Form description, line 2: expected an order index after '[' but found 'x'"},
    {"OrderIndexUnclosed", "object F: TTestForm\n  object P: TTestControl [1\n  end\nend",
     "Form description, line 3: expected ']' after the order index but found 'end'"},
    {"DottedValueCutOff", ON_P("Buddy = Module1.'x'"),
     "Form description, line 3: a name is missing after 'Module1.'"},
    // A dotted name cut off at the line's end must not take the next line's first word as its own.
    {"DottedValueAtTheLineEnd", ON_P("Buddy = P.\n    Width = 5"),
     "Form description, line 3: a name is missing after 'P.'"},
    {"DottedValueBeforeEnd", ON_P("Buddy = Module1."),
     "Form description, line 3: a name is missing after 'Module1.'"},
    {"DottedPathAtTheLineEnd", ON_P("Font.\n    Name = 'Arial'"),
     "Form description, line 3: a name is missing after 'Font.'"},
    {"UnknownComponentOfTheRoot", ON_P("Buddy = F.Ghost"),
     "Form description, line 3: P.Buddy: unknown component 'F.Ghost'"},
    {"ReferenceOfTheWrongClass", ON_P("Timer = P"),
     "Form description, line 3: P.Timer: P is a TTestControl, expected a TTestTimer"},
    {"WrongKind", ON_P("Width = 'wide'"),
     "Form description, line 3: P.Width: expected an integer, found a string"},
    {"IntegerOutOfRange", ON_P("Width = 3000000000"),
     "Form description, line 3: P.Width: 3000000000 is out of the integer range"},
    {"BooleanNotNamed", ON_P("Visible = 1"),
     "Form description, line 3: P.Visible: expected True or False, found an integer"},
    {"UnknownEnumValue", ON_P("Align = alLeft"),
     "Form description, line 3: P.Align: unknown value 'alLeft' of TTestAlign"},
    {"UnknownSetMember", ON_P("Anchors = [akLeft, akMiddle]"),
     "Form description, line 3: P.Anchors: unknown member 'akMiddle' of TTestAnchors"},
    {"UnknownColour", ON_P("Color = clMauve"), "Form description, line 3: P.Color: unknown colour 'clMauve'"},
    {"ColourOutOfRange", ON_P("Color = 4294967296"),
     "Form description, line 3: P.Color: 4294967296 is out of the colour range"},
    {"ScalarForSubObject", ON_P("Font = 3"),
     "Form description, line 3: P.Font: expected values as 'Font.Property = value', found an integer"},
    {"ScalarForCollection", ON_P("Items = 3"),
     "Form description, line 3: P.Items: expected a collection < ... >, found an integer"},
    {"ListForString", ON_P("Caption = ('a' 'b')"),
     "Form description, line 3: P.Caption: expected a string, found a list"},
    {"DamagedBinary", ON_P("Glyph.Data = {FF00}"),
     "Form description, line 3: P.Glyph.Data: Damaged glyph data"},
    {"UnknownHandler", ON_P("OnClick = Nowhere"),
     "Form description, line 3: P.OnClick: unknown handler 'Nowhere': TTestForm has no such published "
     "method"},
    {"HandlerOfTheWrongType", ON_P("OnCellClick = ButtonClick"),
     "Form description, line 3: P.OnCellClick: handler 'ButtonClick' is a TNotifyEvent, the event takes a "
     "TClickEvent"},
    {"UnknownComponent", ON_P("Buddy = Ghost"),
     "Form description, line 3: P.Buddy: unknown component 'Ghost'"},
    {"UnknownComponentInItem",
     "object F: TTestForm\n  object P: TTestControl\n    Items = <\n      item\n        Link = Ghost\n      "
     "end>\n  end\nend",
     "Form description, line 5: P.Items[0].Link: unknown component 'Ghost'"},
    {"ErrorInALaterComponent",
     "object F: TTestForm\n  object A: TTestControl\n  end\n  object B: TTestTimer\n    Interval = x\n  "
     "end\nend",
     "Form description, line 5: B.Interval: expected an integer, found identifier 'x'"},
};

// Each row becomes a test named by its Name field.
INSTANTIATE_TEST_SUITE_P(Rows, FormReadErrors, testing::ValuesIn(ErrorCases),
                         [](const testing::TestParamInfo<TErrorCase>& I) {
                             return std::string(I.param.Name);
                         });

// Text with Depth objects nested inside each other, the root being the first.
std::string NestedForm(int Depth) {
    // NestedForm(1) is the root alone. NestedForm(3) puts C1 in the root and C2 in C1, then closes
    // all three.
    std::string Text = "object F: TTestForm\n";
    for (int I = 1; I < Depth; ++I) Text += "object C" + std::to_string(I) + ": TTestControl\n";
    for (int I = 0; I < Depth; ++I) Text += "end\n";
    return Text;
}

TEST_F(FormStreaming, NestingIsLimitedTo64Levels) {
    // The root is not one of its own components, so 64 levels give 63 components.
    vcl::ReadComponentText(NestedForm(vcl::MaxFormNesting), Form);
    EXPECT_EQ(Form.ComponentCount(), vcl::MaxFormNesting - 1);
    // The writer's text at the full depth must read back within the limit.
    const std::string Written = vcl::WriteComponentText(Form);
    TTestForm Again(nullptr);
    vcl::ReadComponentText(Written, Again);

    TTestForm TooDeep(nullptr);
    try {
        vcl::ReadComponentText(NestedForm(vcl::MaxFormNesting + 1), TooDeep);
        ADD_FAILURE() << "no error";
    } catch (const vcl::Exception& E) {
        EXPECT_EQ(E.Message(), "Form description, line 65: nesting deeper than 64 levels");
    }
    // Lists and collections are counted apart from objects.
    auto ListsInside = [](int Depth) {
        return "object F: TTestForm\n  Caption = " + std::string(size_t(Depth), '(') +
               std::string(size_t(Depth), ')') + "\nend";
    };
    // TooDeep is reused for each text; a read that does not throw yields "no error".
    auto MessageOf = [&](const std::string& Text) {
        try {
            vcl::ReadComponentText(Text, TooDeep);
        } catch (const vcl::Exception& E) {
            return E.Message();
        }
        return std::string("no error");
    };
    // With 64 nested lists the value is parsed in full and refused only as the wrong kind for a
    // string.
    EXPECT_EQ(MessageOf(ListsInside(64)),
              "Form description, line 2: F.Caption: expected a string, found a list");
    EXPECT_EQ(MessageOf(ListsInside(65)), "Form description, line 2: nesting deeper than 64 levels");
}

// Each setting below has no text form, so writing throws. Each value is reset after its check so
// that the next refusal is the only one.
TEST_F(FormStreaming, WriterRefusesValuesWithoutATextForm) {
    auto* P = new TTestControl(&Form);
    P->SetName("P");
    P->SetParentComponent(&Form);
    auto ExpectRefusal = [&](const char* Message) {
        try {
            (void)vcl::WriteComponentText(Form);
            ADD_FAILURE() << "no error for " << Message;
        } catch (const vcl::Exception& E) {
            EXPECT_EQ(E.Message(), Message);
        }
    };
    // The cast puts 7 into the enum although no TTestAlign member has that value.
    P->SetAlign(TTestAlign(7));
    ExpectRefusal("Cannot write P.Align: 7 is not a value of TTestAlign");
    P->SetAlign(TestAlNone);
    P->SetRatio(std::numeric_limits<double>::infinity());
    ExpectRefusal("Cannot write P.Ratio: the value is not a finite number");
    P->SetRatio(0);
    // The timer is never given a name, so the reference to it has no identifier to be written as.
    P->SetBuddy(new TTestTimer(&Form));
    ExpectRefusal("Cannot write P.Buddy: the referenced name '' is not an identifier");
    P->SetBuddy(nullptr);
}

} // namespace
