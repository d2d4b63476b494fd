// SPDX-License-Identifier: MIT
// Lenient form reading: placeholders for unknown classes, skipped properties kept as text, the
// inventory, and the round trip that gives everything back. The class names "TVendor..." stand for
// classes no platform registers.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cctype>
#include <string>
#include <vector>

#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/EncodedImage.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Font.h"
#include "vcl/FormKeptText.h"
#include "vcl/FormParser.h"
#include "vcl/FormPlaceholders.h"
#include "vcl/Forms.h"
#include "vcl/Panels.h"
#include "vcl/StandardClasses.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streaming.h"

using namespace vcl;

namespace {

// No ancestor folders are given, so every inline object in these cases stays a placeholder.
TFormReadOptions Options(bool Lenient) {
    TFormReadOptions O;
    O.AnyRootClass = true;
    O.LeaveUnknownHandlersEmpty = true;
    O.Lenient = Lenient;
    return O;
}

class FormLenient : public testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterStandardClasses(); }
};

// One form per behaviour; the counts are the inventory's, Kept a line the written form must hold.
struct TCase {
    const char* Name;
    std::string Text;
    size_t Objects, Shown, Placeholders, Skipped;
    int StrictLine; // where strict reading stops
    std::string Kept;
};

const TCase Cases[] = {
    {"unknown control keeps its children",
     "object F: TMainForm\n"
     "  object Box: TVendorPanel\n"
     "    Left = 8\n"
     "    Top = 16\n"
     "    Width = 200\n"
     "    Height = 100\n"
     "    BevelOuter = bvNone\n"
     "    object B: TButton\n"
     "      Caption = 'OK'\n"
     "    end\n"
     "  end\n"
     "end\n",
     3, 2, 1, 0, 2, "    BevelOuter = bvNone"},
    {"non-visual unknown keeps what it holds as text",
     "object F: TMainForm\n"
     "  object Actions: TVendorActionList\n"
     "    Left = 40\n"
     "    Top = 24\n"
     "    object Open: TVendorAction\n"
     "      Caption = 'Open'\n"
     "      Items = <\n"
     "        item\n"
     "          Data = {0A0B}\n"
     "        end>\n"
     "    end\n"
     "  end\n"
     "end\n",
     3, 1, 2, 0, 2, "          Data = {0A0B}"},
    {"unpublished property and refused value",
     "object F: TMainForm\n"
     "  OldCreateOrder = False\n"
     "  AlphaBlend = True\n"
     "  object B: TButton\n"
     "    Caption = 12\n"
     "    Glyph.Data = {\n"
     "      0102}\n"
     "    TabOrder = 3\n"
     "  end\n"
     "end\n",
     2, 2, 0, 3, 3, "    Glyph.Data = {\n      0102}"},
    {"a control the parent cannot hold",
     "object F: TMainForm\n"
     "  object T: TTimer\n"
     "    object B: TButton\n"
     "      Caption = 'inside'\n"
     "    end\n"
     "  end\n"
     "end\n",
     3, 2, 1, 0, 3, "    object B: TButton\n      Caption = 'inside'\n    end"},
    {"references that name no fitting component",
     "object F: TMainForm\n"
     "  object Pages: TPageControl\n"
     "    Width = 100\n"
     "    Height = 80\n"
     "    ActivePage = Grid\n"
     "    object Grid: TVendorGrid\n"
     "      Width = 50\n"
     "      Height = 40\n"
     "    end\n"
     "  end\n"
     "  object Other: TPageControl\n"
     "    ActivePage = Nowhere\n"
     "  end\n"
     "end\n",
     4, 3, 1, 2, 6, "    ActivePage = Grid"},
    {"values that are only kept are kept whole",
     "object F: TMainForm\n"
     "  object Grid: TVendorGrid\n"
     "    Hint = 'a' +\n"
     "      'b'\n"
     "    Columns = <\n"
     "      item\n"
     "        Title.Caption = 'x>'\n"
     "      end>\n"
     "    Lines.Strings = (\n"
     "      'one'\n"
     "      'two)')\n"
     "    Options = [goA, goB]\n"
     "    Height = 30\n"
     "  end\n"
     "  object B: TButton\n"
     "    Legacy = 'it''s' +\n"
     "      #13#10'x'\n"
     "    Caption = 'ok'\n"
     "  end\n"
     "end\n",
     3, 2, 1, 1, 2, "    Legacy = 'it''s' +\n      #13#10'x'"},
    {"inline frame names its objects in its own scope",
     "object F: TMainForm\n"
     "  object Ok: TButton\n"
     "  end\n"
     "  inline Frame1: TVendorFrame\n"
     "    Width = 100\n"
     "    Height = 50\n"
     "    inherited Ok: TButton\n"
     "      Caption = 'frame'\n"
     "    end\n"
     "  end\n"
     "end\n",
     4, 2, 2, 0, 4, "  inline Frame1: TVendorFrame"},
};

// Runs each row of Cases through both tests below.
class FormLenientCases : public FormLenient, public testing::WithParamInterface<TCase> {};

// Lenient reading must give the row's counts, and a second read of the written text must give
// equal text and equal counts.
TEST_P(FormLenientCases, CountsEveryObjectAndWritesEverythingBack) {
    const TCase& C = GetParam();
    TForm Form(nullptr);
    const TFormReadReport Report = ReadComponentText(C.Text, Form, Options(true));
    const TFormInventory& I = Report.Inventory;
    EXPECT_EQ(I.Objects, C.Objects);
    EXPECT_EQ(I.Shown, C.Shown);
    EXPECT_EQ(I.Placeholders, C.Placeholders);
    EXPECT_EQ(I.SkippedProperties.size(), C.Skipped);
    EXPECT_EQ(I.Objects, I.Shown + I.Placeholders);

    // Read, write, read, write: the two texts are equal and hold what could not be applied.
    const std::string First = WriteComponentText(Form);
    // Kept must appear verbatim, so a skipped or placeholder value comes back with its line breaks
    // and indents.
    EXPECT_NE(First.find(C.Kept), std::string::npos) << First;
    TForm Again(nullptr);
    const TFormReadReport Second = ReadComponentText(First, Again, Options(true));
    EXPECT_EQ(WriteComponentText(Again), First);
    EXPECT_EQ(Second.Inventory.Objects, I.Objects);
    EXPECT_EQ(Second.Inventory.SkippedProperties.size(), I.SkippedProperties.size());
}

// Strict reading, the library's default, still refuses each form at its first problem and keeps none
// of the components it made.
TEST_P(FormLenientCases, StrictReadingRefusesAtTheFirstProblem) {
    const TCase& C = GetParam();
    TForm Form(nullptr);
    try {
        (void)ReadComponentText(C.Text, Form, Options(false));
        ADD_FAILURE() << "read without an error";
    } catch (const Exception& E) {
        EXPECT_NE(E.Message().find("line " + std::to_string(C.StrictLine) + ":"), std::string::npos)
            << E.Message();
    }
    // A strict refusal keeps no component.
    EXPECT_EQ(Form.ComponentCount(), 0);
}

// The test name keeps only letters and digits from the row's name, so "unknown control keeps its
// children" becomes "unknowncontrolkeepsitschildren", a name gtest accepts.
INSTANTIATE_TEST_SUITE_P(Rows, FormLenientCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TCase>& Info) {
                             std::string Name;
                             for (const char* P = Info.param.Name; *P; ++P)
                                 if (std::isalnum(static_cast<unsigned char>(*P))) Name += *P;
                             return Name;
                         });

// A visual unknown class becomes a TPlaceholderControl under its own class name, with bounds from
// Left 8, Top 16, Width 200 and Height 100. The known button inside it is parented to the box.
// UnknownClasses lists TVendorPanel once, at its first line, 2.
TEST_F(FormLenient, APlaceholderIsABoxAtItsBoundsOrAComponentAtItsDesignPlace) {
    TForm Form(nullptr);
    const TFormReadReport Report = ReadComponentText(Cases[0].Text, Form, Options(true));
    auto* Box = dynamic_cast<TPlaceholderControl*>(Form.FindComponent("Box"));
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->ClassName(), "TVendorPanel");
    EXPECT_TRUE(IsPlaceholder(*Box));
    EXPECT_EQ(PlaceholderCaption(*Box), "Box: TVendorPanel");
    EXPECT_EQ(Box->BoundsRect(), Bounds(8, 16, 200, 100));
    EXPECT_EQ(Box->Parent(), &Form);
    auto* Button = dynamic_cast<TButton*>(Form.FindComponent("B"));
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->Parent(), Box);
    ASSERT_EQ(Report.Inventory.UnknownClasses.size(), 1u);
    EXPECT_EQ(Report.Inventory.UnknownClasses[0].ClassName, "TVendorPanel");
    EXPECT_EQ(Report.Inventory.UnknownClasses[0].FirstLine, 2);

    TForm Other(nullptr);
    (void)ReadComponentText(Cases[1].Text, Other, Options(true));
    auto* Actions = dynamic_cast<TPlaceholderComponent*>(Other.FindComponent("Actions"));
    ASSERT_NE(Actions, nullptr);
    // A non-visual placeholder stores its design position with Left in the low 16 bits and Top in
    // the high 16 bits: 40 | (24 << 16) = 1572904.
    EXPECT_EQ(Actions->DesignInfo(), 40 | (24 << 16));
    // Open stays text inside the list: it is not a component of the form, and the kept text counts
    // it as one object.
    EXPECT_EQ(Other.FindComponent("Open"), nullptr); // kept as text inside the list
    ASSERT_NE(Actions->KeptFormText(), nullptr);
    EXPECT_EQ(Actions->KeptFormText()->ObjectCount(), 1u);
}

// Entries follow text order. AlphaBlend is unpublished, so it is skipped but not refused. The
// integer Caption is refused with a typed message. Glyph.Data is unpublished too, and its path
// joins the object name to the dotted property.
TEST_F(FormLenient, TheInventorySaysWhatWasSkippedAndWhy) {
    TForm Form(nullptr);
    const TFormReadReport Report = ReadComponentText(Cases[2].Text, Form, Options(true));
    const auto& Skipped = Report.Inventory.SkippedProperties;
    ASSERT_EQ(Skipped.size(), 3u);
    EXPECT_EQ(Skipped[0].Line, 3);
    EXPECT_EQ(Skipped[0].Path(), "F.AlphaBlend");
    EXPECT_FALSE(Skipped[0].Refused);
    EXPECT_EQ(Skipped[1].Property(), "TButton.Caption");
    EXPECT_TRUE(Skipped[1].Refused);
    EXPECT_EQ(Skipped[1].Message(), "B.Caption: expected a string, found an integer");
    EXPECT_EQ(Skipped[2].Path(), "B.Glyph.Data");
    // The texts of a property the class does not publish are made when asked for.
    EXPECT_EQ(Skipped[0].Message(), "F.AlphaBlend: unknown property 'AlphaBlend' of TForm");
    EXPECT_EQ(Skipped[2].Property(), "TButton.Glyph.Data");
    EXPECT_EQ(Skipped[2].Message(), "B.Glyph.Data: unknown property 'Glyph.Data' of TButton");
    // The object is still created with what it could take.
    auto* Button = dynamic_cast<TButton*>(Form.FindComponent("B"));
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->TabOrder(), 3);
}

// Placeholders never hide a damaged text: both modes refuse it with the line.
TEST_F(FormLenient, DamagedTextIsRefusedInBothModes) {
    const std::pair<std::string, std::string> Damaged[] = {
        {"object F: TMainForm\n  object G: TVendorGrid\n    Width = 10\n", "line 4: 'end' expected"},
        {"object F: TMainForm\nend\nend\n", "line 3: unexpected 'end'"},
        {"object F: TMainForm\n  Left = 1 ~\nend\n", "line 2: unexpected"},
        {"object F: TMainForm\n  object A: TButton\n  end\n  object A: TLabel\n  end\nend\n",
         "line 4: duplicate component name 'A'"},
    };
    // Both modes must throw with the line and keep no component.
    for (const auto& [Text, Message] : Damaged)
        for (const bool Lenient : {false, true}) {
            TForm Form(nullptr);
            try {
                (void)ReadComponentText(Text, Form, Options(Lenient));
                ADD_FAILURE() << Text;
            } catch (const Exception& E) {
                EXPECT_NE(E.Message().find(Message), std::string::npos) << E.Message();
            }
            EXPECT_EQ(Form.ComponentCount(), 0);
        }
}

// The kept text of a property written again at another indent is kept the same.
// A value that is only kept is passed over, not read: what follows it is still read in place.
TEST_F(FormLenient, ReadingGoesOnAfterAValueThatIsOnlyKept) {
    // Case 5: the placeholder Grid still takes Height 30, and each kept property loses the first
    // line's indent. "Hint" stands at column 4 and 'b' at 6, so 'b' keeps two blanks. The ')' and
    // '>' inside quotes do not end a value, so B's Caption is still read as 'ok'.
    TForm Form(nullptr);
    (void)ReadComponentText(Cases[5].Text, Form, Options(true));
    auto* Grid = dynamic_cast<TPlaceholderControl*>(Form.FindComponent("Grid"));
    ASSERT_NE(Grid, nullptr);
    EXPECT_EQ(Grid->Height(), 30);
    ASSERT_NE(Grid->KeptFormText(), nullptr);
    EXPECT_EQ(Grid->KeptFormText()->Properties(),
              (std::vector<std::string>{
                  "Hint = 'a' +\n  'b'", "Columns = <\n  item\n    Title.Caption = 'x>'\n  end>",
                  "Lines.Strings = (\n  'one'\n  'two)')", "Options = [goA, goB]", "Height = 30"}));
    auto* Button = dynamic_cast<TButton*>(Form.FindComponent("B"));
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->Caption(), "ok");
}

TEST_F(FormLenient, KeptTextLosesOnlyTheIndentOfItsFirstLine) {
    // CRLF comes back as LF. The first line's indent is 4, so 'a' at indent 6 keeps two blanks and
    // 'b' at indent 2 keeps none.
    const std::string Text = "object F: T\r\n    Lines.Strings = (\r\n      'a'\r\n  'b')\r\nend";
    const size_t Start = Text.find("Lines");
    const size_t End = Text.find(")") + 1;
    EXPECT_EQ(KeepFormText(Text, Start, End, true), "Lines.Strings = (\n  'a'\n'b')");
    const std::string Western = "X = '\xE9'";
    // With false, the byte 0xE9 comes out as the two UTF-8 bytes C3 A9, so the input is read as
    // Latin-1.
    EXPECT_EQ(KeepFormText(Western, 0, Western.size(), false), "X = '\xC3\xA9'");
    // A piece copied to the text a reading keeps its pieces in is taken the same as where it was:
    // far along a long line, with tabs, with later lines of more or fewer blanks than its column.
    const std::string Lines = "object F: TVendorGrid Lines.Strings = (\r\n      'a'\r\n    'b')\n"
                              "  \tX = 'p' +\n\t\t  'q'\n     Y = 1 Z = (\n 'r'\n         's')\nend";
    std::string Kept;
    for (const char* First : {"Lines", "X =", "Y =", "Z ="}) {
        const size_t Start = Lines.find(First);
        // End for X is just past 'q'. Y's piece is "Y = 1", five characters. Lines and Z end at
        // the first ')' after their start.
        const size_t End = First[0] == 'X'   ? Lines.find("'q'") + 3
                           : First[0] == 'Y' ? Start + 5
                                             : Lines.find(')', Start) + 1;
        // AppendKeptPiece returns the piece's range inside Kept. Taking the piece from there must
        // give the same text as taking it from Lines.
        const auto [From, To] = AppendKeptPiece(Kept, Lines, Start, End);
        EXPECT_EQ(KeepFormText(Kept, From, To, true), KeepFormText(Lines, Start, End, true)) << First;
    }
    EXPECT_LT(Kept.size(), Lines.size()); // what stands before a piece on its line is not copied
}

TEST_F(FormLenient, FloatsTakeTheClassicSuffixes) {
    // The suffixes s, c and d are accepted after a number and read as floats. 45000d becomes
    // 45000, and 2e3 becomes 2000.
    const std::string Text = "object F: T\n  A = 1.5s\n  B = 12.25c\n  C = 45000d\n  D = 2e3\nend\n";
    const TFormObject Tree = ParseFormText(Text);
    std::vector<double> Values;
    ReadFormProperties(Text, Tree.Properties, [&](const TFormProperty& P) {
        EXPECT_EQ(P.Value.Kind, TFormValue::TKind::Float) << P.Path;
        Values.push_back(P.Value.Float);
    });
    EXPECT_EQ(Values, (std::vector<double>{1.5, 12.25, 45000, 2000}));
    // An unknown suffix, or a second letter after a known one, is refused by the parser itself.
    EXPECT_THROW((void)ParseFormText("object F: T\n  A = 1.5q\nend\n"), Exception);
    EXPECT_THROW((void)ParseFormText("object F: T\n  A = 1.5sx\nend\n"), Exception);
}

} // namespace

namespace {

// A picture under a compressed format's usual class name: decoded for drawing, kept byte for byte.
TEST_F(FormLenient, CompressedPicturesAreDecodedAndKeptByteForByte) {
    // Builds a 3×2 red PNG in memory to embed as picture data.
    QImage Red(3, 2, QImage::Format_RGB32);
    Red.fill(QColor(255, 0, 0));
    QByteArray Png;
    QBuffer Buffer(&Png);
    ASSERT_TRUE(Buffer.open(QIODevice::WriteOnly) && Red.save(&Buffer, "PNG"));
    for (const std::string Class : {"TPngImage", "TPortableNetworkGraphic"}) {
        for (const bool LengthField : {false, true}) {
            // The data starts with one byte holding the class name's length (9 for TPngImage),
            // then the name, then, if LengthField is set, the PNG's size as four little-endian
            // bytes, then the PNG bytes.
            std::vector<uint8_t> Data{uint8_t(Class.size())};
            Data.insert(Data.end(), Class.begin(), Class.end());
            if (LengthField)
                for (int I = 0; I < 4; ++I) Data.push_back(uint8_t(uint32_t(Png.size()) >> (8 * I)));
            Data.insert(Data.end(), Png.begin(), Png.end());
            // Upper-case hex, two digits per byte, the form the written text is compared with.
            std::string Hex;
            for (const uint8_t B : Data) {
                static const char Digits[] = "0123456789ABCDEF";
                Hex += Digits[B >> 4];
                Hex += Digits[B & 15];
            }
            const std::string Text = "object F: TForm\n  object I: TImage\n    Width = 8\n    Height = 8\n"
                                     "    Picture.Data = {" +
                                     Hex + "}\n  end\nend\n";
            TForm Form(nullptr);
            (void)ReadComponentText(Text, Form, Options(false));
            auto* Image = dynamic_cast<TImage*>(Form.FindComponent("I"));
            ASSERT_NE(Image, nullptr);
            ASSERT_NE(Image->Picture()->Graphic(), nullptr);
            // The graphic answers the class name from the data, whichever of the two names was
            // used.
            EXPECT_EQ(Image->Picture()->Graphic()->ClassName(), Class);
            auto* Encoded = dynamic_cast<TEncodedImage*>(Image->Picture()->Graphic());
            ASSERT_NE(Encoded, nullptr);
            EXPECT_EQ(Encoded->Width(), 3);
            EXPECT_EQ(Encoded->Picture().PixelRGB(2, 1), clRed);
            // Written back: the same data, hex for hex.
            const std::string Written = WriteComponentText(Form);
            std::string Digits;
            const size_t Open = Written.find("Picture.Data = {");
            ASSERT_NE(Open, std::string::npos);
            // Skips the 16 characters of "Picture.Data = {" and collects hex digits up to '}', so
            // line breaks the writer puts inside the braces do not matter.
            for (size_t I = Open + 16; I < Written.size() && Written[I] != '}'; ++I)
                if (std::isxdigit(static_cast<unsigned char>(Written[I]))) Digits += Written[I];
            EXPECT_EQ(Digits, Hex) << Class << (LengthField ? " with length" : "");
        }
    }
    // Data no image reader takes is refused like any damaged picture.
    TForm Form(nullptr);
    // A class name the reader accepts, followed by bytes no image reader takes, is refused in
    // strict mode.
    EXPECT_THROW((void)ReadComponentText("object F: TForm\n  object I: TImage\n    Picture.Data = "
                                         "{0954506E67496D616765 0102030405}\n  end\nend\n",
                                         Form, Options(false)),
                 Exception);
}

TEST_F(FormLenient, EveryClassicColourAndCharsetNameReads) {
    const std::string Text = "object F: TForm\n  Color = clMoneyGreen\n  Font.Charset = GREEK_CHARSET\n"
                             "  object L: TLabel\n  end\nend\n";
    // Each name replaces "clMoneyGreen" (12 characters) in the text. It must read back as the same
    // identifier and be written under that name. GREEK_CHARSET reads as code 161.
    for (const char* Name : {"clForm", "clMedGray", "clCream", "clSkyBlue", "clMenuBar", "clHotLight"}) {
        TForm Form(nullptr);
        std::string Named = Text;
        Named.replace(Named.find("clMoneyGreen"), 12, Name);
        (void)ReadComponentText(Named, Form, Options(false));
        EXPECT_EQ(ColorToIdent(Form.Color()), Name);
        EXPECT_EQ(FontCharsetCode(Form.Font().Charset()), 161);
        EXPECT_NE(WriteComponentText(Form).find(std::string("Color = ") + Name), std::string::npos);
    }
    // clForm draws the same colour as clBtnFace.
    EXPECT_EQ(ColorToRGB(clForm), ColorToRGB(clBtnFace));
}

// The other designer's files hold the cross-platform role colours and charsets as numbers.
TEST_F(FormLenient, RoleColoursAndCharsetNumbersRead) {
    // Each role name keeps its own name when read and written, but draws as the system colour
    // listed beside it.
    const struct {
        const char* Color;
        TColor Drawn;
    } Roles[] = {{"clForeground", clWindowText},
                 {"clText", clWindowText},
                 {"clButton", clBtnFace},
                 {"clBase", clWindow},
                 {"clHighlightedText", clHighlightText}};
    for (const auto& Role : Roles) {
        TForm Form(nullptr);
        (void)ReadComponentText(std::string("object F: TForm\n  Color = ") + Role.Color + "\nend\n", Form,
                                Options(false));
        EXPECT_EQ(ColorToIdent(Form.Color()), Role.Color);
        EXPECT_EQ(ColorToRGB(Form.Color()), ColorToRGB(Role.Drawn)) << Role.Color;
        EXPECT_NE(WriteComponentText(Form).find(std::string("Color = ") + Role.Color), std::string::npos);
    }
    // These charset numbers are accepted and read back as the same code. 3 is not among them and
    // is refused.
    for (const int Code : {0, 1, 2, 161, 204, 238, 255}) {
        TForm Form(nullptr);
        (void)ReadComponentText("object F: TForm\n  Font.Charset = " + std::to_string(Code) + "\nend\n", Form,
                                Options(false));
        EXPECT_EQ(FontCharsetCode(Form.Font().Charset()), Code);
    }
    TForm Form(nullptr);
    EXPECT_THROW((void)ReadComponentText("object F: TForm\n  Font.Charset = 3\nend\n", Form, Options(false)),
                 Exception);
}

// Two real forms that were no fixed points: a modal result given before the button's kind, and an
// auto-sized label aligned right whose stored width was not the one it takes.
TEST_F(FormLenient, ValuesThatSettleOnTheFirstReadingStaySettled) {
    // ModalResult 11 comes after Kind, so Kind's default must not overwrite it. The label's stored
    // Width 1 is not the width auto-sizing gives it.
    const std::string Text = "object F: TForm\n"
                             "  object Close: TBitBtn\n"
                             "    Kind = bkClose\n"
                             "    ModalResult = 11\n"
                             "  end\n"
                             "  object P: TPanel\n"
                             "    Width = 200\n"
                             "    Height = 30\n"
                             "    BevelOuter = bvNone\n"
                             "    object L: TLabel\n"
                             "      Left = 190\n"
                             "      Width = 1\n"
                             "      Align = alRight\n"
                             "      Caption = '100.0%'\n"
                             "    end\n"
                             "  end\n"
                             "end\n";
    TForm Form(nullptr);
    (void)ReadComponentText(Text, Form, Options(false));
    auto* Close = dynamic_cast<TBitBtn*>(Form.FindComponent("Close"));
    ASSERT_NE(Close, nullptr);
    EXPECT_EQ(Close->ModalResult(), 11);
    auto* Label = dynamic_cast<TLabel*>(Form.FindComponent("L"));
    ASSERT_NE(Label, nullptr);
    // Auto-sizing widens the label past its stored 1. Right alignment puts its right edge at 200,
    // the panel's width, since the panel has no bevel.
    EXPECT_GT(Label->Width(), 1);
    EXPECT_EQ(Label->Left() + Label->Width(), 200);

    const std::string First = WriteComponentText(Form);
    TForm Again(nullptr);
    (void)ReadComponentText(First, Again, Options(false));
    EXPECT_EQ(WriteComponentText(Again), First);
    // After the second reading, ModalResult still holds 11, so it settled on the first reading.
    EXPECT_EQ(dynamic_cast<TBitBtn*>(Again.FindComponent("Close"))->ModalResult(), 11);
}

} // namespace
