// SPDX-License-Identifier: MIT
// The form lexer's quick ways (runs of spaces, plain integers, runs of string characters) against
// what the general ways read: the same values, the same lines, the same errors at their edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/FormParser.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

// The one property of a one-object form whose property line is "  V = <Value>".
TFormProperty ReadValue(const std::string& Value) {
    const std::string Text = "object F: T\n  V = " + Value + "\nend\n";
    const TFormObject Tree = ParseFormText(Text);
    TFormProperty Read;
    ReadFormProperties(Text, Tree.Properties, [&](const TFormProperty& P) { Read = P; });
    return Read;
}

std::string Refusal(const std::string& Text) {
    try {
        (void)ParseFormText(Text);
    } catch (const Exception& E) {
        return E.Message();
    }
    return "";
}

TEST(FormLexer, IntegersReadTheSameOnEitherSideOfTheQuickWay) {
    const struct {
        const char* Text;
        int64_t Value;
    } Cases[] = {
        {"0", 0},
        {"-7", -7},
        {"123456789012345678", 123456789012345678},     // eighteen digits: the quick way's longest
        {"1234567890123456789", 1234567890123456789},   // nineteen: the general way
        {"9223372036854775807", 9223372036854775807},   // the largest
        {"-9223372036854775807", -9223372036854775807}, // and its negative
        {"$1F", 31},
        {"-$10", -16},
        {"000000000000000000000042", 42}, // leading zeros beyond eighteen digits
    };
    for (const auto& C : Cases) {
        const TFormProperty P = ReadValue(C.Text);
        EXPECT_EQ(P.Value.Kind, TFormValue::TKind::Integer) << C.Text;
        EXPECT_EQ(P.Value.Integer, C.Value) << C.Text;
    }
    // What follows the digits makes another kind of number.
    EXPECT_EQ(ReadValue("12.5").Value.Kind, TFormValue::TKind::Float);
    EXPECT_EQ(ReadValue("12e3").Value.Kind, TFormValue::TKind::Float);
    EXPECT_EQ(ReadValue("12s").Value.Kind, TFormValue::TKind::Float);
}

TEST(FormLexer, NumbersFollowedByLettersOrTooLargeAreRefusedWithTheLine) {
    EXPECT_EQ(Refusal("object F: T\n  V = 12abc\nend\n"),
              "Form description, line 2: unexpected 'a' after a number");
    EXPECT_EQ(Refusal("object F: T\n  V = 12_\nend\n"),
              "Form description, line 2: unexpected '_' after a number");
    EXPECT_EQ(Refusal("object F: T\n  V = 9223372036854775808\nend\n"),
              "Form description, line 2: number 9223372036854775808 is out of range");
    // "12." is the number 12 and a dot that no value takes.
    EXPECT_EQ(Refusal("object F: T\n  V = 12.\nend\n"),
              "Form description, line 2: expected a property, 'object' or 'end' but found '.'");
}

TEST(FormLexer, RunsOfBlanksOfEveryLengthKeepLinesCounted) {
    // Indents of 0 to 20 spaces (the quick way passes eight at a time), tabs and every line end.
    std::string Text = "object F: T\n";
    for (int Spaces = 0; Spaces <= 20; ++Spaces)
        Text += std::string(size_t(Spaces), ' ') + "P" + std::to_string(Spaces) + " =" +
                std::string(size_t(Spaces), ' ') + std::to_string(Spaces) + (Spaces % 3 ? "\n" : "\r\n");
    Text += "\t \t Q = 1\r  R = 2\n end";
    const TFormObject Tree = ParseFormText(Text);
    std::vector<int> Lines, Values;
    ReadFormProperties(Text, Tree.Properties, [&](const TFormProperty& P) {
        Lines.push_back(P.Line);
        Values.push_back(int(P.Value.Integer));
    });
    ASSERT_EQ(Lines.size(), 23u);
    for (int I = 0; I <= 20; ++I) {
        EXPECT_EQ(Lines[size_t(I)], I + 2);
        EXPECT_EQ(Values[size_t(I)], I);
    }
    EXPECT_EQ(Lines[21], 23);
    EXPECT_EQ(Lines[22], 24);
}

TEST(FormLexer, StringsAreCopiedInRunsBetweenTheCharactersThatNeedCare) {
    EXPECT_EQ(ReadValue("'it''s'").Value.Text, "it's");
    EXPECT_EQ(ReadValue("''''").Value.Text, "'");
    EXPECT_EQ(ReadValue("'a'#13#10'b' + 'c'").Value.Text, "a\r\nbc");
    EXPECT_EQ(ReadValue("'caf\xC3\xA9'").Value.Text, "caf\xC3\xA9");
    // A text that is not UTF-8: each byte from 128 up is a Western character.
    const std::string Western = "object F: T\n  V = 'caf\xE9 ok'\nend\n";
    std::string Read;
    ReadFormProperties(Western, ParseFormText(Western).Properties,
                       [&](const TFormProperty& P) { Read = P.Value.Text; });
    EXPECT_EQ(Read, "caf\xC3\xA9 ok");
    EXPECT_EQ(Refusal("object F: T\n  V = 'abc\n  W = 1\nend\n"),
              "Form description, line 2: unterminated string: a quote is missing before the end of the line");
}

// A line of the common shape is read at once; every line that only looks like one (a value going on
// with '+', '.', '#' or a doubled quote, on its line or the next; a keyword for a value; blanks
// around a dot) is read token by token. Both read the same path, value, place and line, and the
// line after them is read where it is.
TEST(FormLexer, LinesReadAtOnceAndTokenByTokenReadTheSame) {
    using K = TFormValue::TKind;
    const struct {
        const char* Line; // after "  "
        const char* Path;
        K Kind;
        const char* Text; // Ident and String
        int64_t Integer;
        int Lines; // that the property spans
    } Cases[] = {
        {"Left = 12", "Left", K::Integer, "", 12, 1},
        {"Left=-3", "Left", K::Integer, "", -3, 1},
        {"Left \t=\t 7 \t", "Left", K::Integer, "", 7, 1},
        {"Font.Name = 'Arial'", "Font.Name", K::String, "Arial", 0, 1},
        {"Caption = ''", "Caption", K::String, "", 0, 1},
        {"Align = alClient", "Align", K::Ident, "alClient", 0, 1},
        {"DataSource = Module1.Source1", "DataSource", K::Ident, "Module1.Source1", 0, 1},
        {"Kind = Items", "Kind", K::Ident, "Items", 0, 1},
        {"Caption = 'it''s'", "Caption", K::String, "it's", 0, 1},
        {"Caption = 'a'#13", "Caption", K::String, "a\r", 0, 1},
        {"Caption = 'a' + 'b'", "Caption", K::String, "ab", 0, 1},
        {"Caption = 'a'\n    + 'b'", "Caption", K::String, "ab", 0, 2},
        {"Caption = 'a' +\r\n    'b'", "Caption", K::String, "ab", 0, 2},
        {"Value = Module1\n    .Source1", "Value", K::Ident, "Module1.Source1", 0, 2},
        {"Font . Name = 'x'", "Font.Name", K::String, "x", 0, 1},
        {"Left =\n    5", "Left", K::Integer, "", 5, 2},
        {"Left = $10", "Left", K::Integer, "", 16, 1},
        {"Width = 1.5", "Width", K::Float, "", 0, 1},
    };
    for (const auto& C : Cases) {
        const std::string Line = C.Line;
        const std::string Text = "object F: T\n  " + Line + "\n  Next = 1\nend\n";
        std::vector<TFormProperty> Read;
        ReadFormProperties(Text, ParseFormText(Text).Properties,
                           [&](const TFormProperty& P) { Read.push_back(P); });
        ASSERT_EQ(Read.size(), 2u) << Line;
        const TFormProperty& P = Read[0];
        EXPECT_EQ(P.Path, C.Path) << Line;
        EXPECT_EQ(P.Value.Kind, C.Kind) << Line;
        if (C.Kind == K::Ident || C.Kind == K::String) {
            EXPECT_EQ(P.Value.Text, C.Text) << Line;
        } else if (C.Kind == K::Integer) {
            EXPECT_EQ(P.Value.Integer, C.Integer) << Line;
        }
        EXPECT_EQ(P.Line, 2) << Line;
        EXPECT_EQ(Text.substr(P.Offset, P.End - P.Offset), Line.substr(0, Line.find_last_not_of(" \t") + 1))
            << Line;
        EXPECT_EQ(Read[1].Path, "Next") << Line;
        EXPECT_EQ(Read[1].Line, 2 + C.Lines) << Line;
    }
    // A keyword cannot be a value, and a line does not end in the middle of a value.
    EXPECT_EQ(Refusal("object F: T\n  V = end\nend\n"),
              "Form description, line 2: expected a value but found 'end'");
    EXPECT_EQ(Refusal("object F: T\n  V = Item\nend\n"),
              "Form description, line 2: expected a value but found 'Item'");
    EXPECT_EQ(Refusal("object F: T\n  V = 1 2\nend\n"),
              "Form description, line 2: expected a property, 'object' or 'end' but found number 2");
    EXPECT_EQ(Refusal("object F: T\n  V = a.\nend\n"),
              "Form description, line 2: a name is missing after 'a.'");
}

} // namespace
