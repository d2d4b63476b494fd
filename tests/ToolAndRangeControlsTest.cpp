// SPDX-License-Identifier: MIT
// Tool bars and tool buttons, spin edits, progress bars and track bars (and a save dialog): their
// values written back to a fixed point, and one behaviour of each (the bar's rows, check buttons,
// ranges and the user's input).
#include <gtest/gtest.h>

#include <QApplication>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "NativeWidget.h"
#include "Printers.h"
#include "vcl/ActnList.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "vcl/RangeCtrls.h"
#include "vcl/StandardClasses.h"
#include "vcl/Streaming.h"
#include "vcl/ToolBars.h"

using namespace vcl;

namespace {

// Fixture for every test here; gtest runs SetUpTestSuite once before the suite's first test, so
// the class registration it calls is in place before any test reads form text naming these
// controls.
class ToolAndRangeControls : public testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterStandardClasses(); }
};

// Read options passed to every ReadComponentText call here: AnyRootClass and
// LeaveUnknownHandlersEmpty are set on an otherwise default TFormReadOptions.
TFormReadOptions AnyRootClass() {
    TFormReadOptions Options;
    Options.AnyRootClass = true;
    Options.LeaveUnknownHandlersEmpty = true;
    return Options;
}

// Splits text at newlines and strips the leading spaces of each line, so "    Left = 0" becomes
// "Left = 0". Lines that are empty or only spaces are dropped. Nesting depth then no longer
// matters when lines are compared.
std::vector<std::string> LinesOf(const std::string& Text) {
    std::vector<std::string> Lines;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        if (const size_t Start = Line.find_first_not_of(' '); Start != std::string::npos)
            Lines.push_back(Line.substr(Start));
    return Lines;
}

// Input for the fixed-point test. Each of its lines, with indentation stripped, must appear
// somewhere in the written text, so it may hold only lines the writer itself emits. Order and
// repeats are not checked: "Left = 0" matches any such line.
const char* const ToolAndRangeForm = R"(object Form1: TForm
  Left = 0
  Top = 0
  ClientHeight = 200
  ClientWidth = 300
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 300
    Height = 29
    ButtonHeight = 24
    ButtonWidth = 30
    EdgeBorders = [ebTop, ebBottom]
    Images = ImageList1
    Indent = 2
    ShowCaptions = True
    TabOrder = 0
    object OpenButton: TToolButton
      Left = 2
      Top = 2
      Action = OpenAction
      ImageIndex = 1
    end
    object Gap: TToolButton
      Left = 32
      Top = 2
      Width = 8
      Style = tbsSeparator
    end
    object BoldButton: TToolButton
      Left = 40
      Top = 2
      Caption = 'Bold'
      Down = True
      DropdownMenu = PopupMenu1
      Grouped = True
      Style = tbsCheck
      Wrap = True
    end
  end
  object SpinEdit1: TSpinEdit
    Left = 8
    Top = 40
    Width = 60
    Height = 23
    Increment = 5
    MaxValue = 50
    MinValue = -10
    TabOrder = 1
    Value = -5
  end
  object ProgressBar1: TProgressBar
    Left = 8
    Top = 70
    Width = 150
    Height = 17
    Max = 200
    Position = 150
    Step = 25
    TabOrder = 2
  end
  object TrackBar1: TTrackBar
    Left = 8
    Top = 90
    Width = 150
    Height = 45
    Max = 20
    Orientation = trVertical
    PageSize = 5
    Position = 7
    TabOrder = 3
  end
  object ImageList1: TImageList
    Left = 200
    Top = 100
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'txt'
    Options = [ofOverwritePrompt, ofHideReadOnly, ofEnableSizing]
    Left = 170
    Top = 100
  end
  object PopupMenu1: TPopupMenu
    Left = 230
    Top = 100
  end
  object ActionList1: TActionList
    Left = 260
    Top = 100
    object OpenAction: TAction
      Caption = 'Open'
    end
  end
end
)";

} // namespace

// Reads the text into one form, writes it, reads that output into a second form and writes again.
// Equal outputs show that writing after reading changes nothing more.
TEST_F(ToolAndRangeControls, AFormWithEachIsWrittenBackToAFixedPoint) {
    TForm First(nullptr);
    ReadComponentText(ToolAndRangeForm, First, AnyRootClass());
    const std::string Written = WriteComponentText(First);
    TForm Second(nullptr);
    ReadComponentText(Written, Second, AnyRootClass());
    // The fixed point: text written from the second form must equal text written from the first.
    EXPECT_EQ(WriteComponentText(Second), Written);
    const std::vector<std::string> Out = LinesOf(Written);
    // Membership, not order, so properties written in another order still pass. A property lost on
    // writing fails, and the message prints the line and the whole written text.
    for (const std::string& Line : LinesOf(ToolAndRangeForm))
        EXPECT_NE(std::find(Out.begin(), Out.end(), Line), Out.end()) << Line << "\n" << Written;

    auto* Open = dynamic_cast<TToolButton*>(Second.FindComponent("OpenButton"));
    auto* Bold = dynamic_cast<TToolButton*>(Second.FindComponent("BoldButton"));
    ASSERT_TRUE(Open && Bold);
    // OpenButton has no Caption in the text; "Open" can only come from OpenAction.
    EXPECT_EQ(Open->Caption(), "Open") << "the action's caption";
    EXPECT_TRUE(Bold->Down());
    // DropdownMenu must resolve by name to the very PopupMenu1 object of the second form.
    EXPECT_EQ(Bold->DropdownMenu(), Second.FindComponent("PopupMenu1"));
    EXPECT_EQ(dynamic_cast<TSpinEdit*>(Second.FindComponent("SpinEdit1"))->Value(), -5);
    EXPECT_EQ(dynamic_cast<TTrackBar*>(Second.FindComponent("TrackBar1"))->Position(), 7);
}

// ---------------------------------------------------------------------------------------------------
// Tool bars

namespace {

// One row of the placement table. Expected lists a position for every button, hidden ones
// included, in the same order as Styles.
struct TToolRowCase {
    const char* Name;
    int BarWidth;
    bool Wrapable;
    std::vector<TToolButtonStyle> Styles; // one button each, in this order on the bar
    int WrapAfter;                        // index of a button with Wrap, or -1
    int Hidden;                           // index of a hidden button, or -1
    std::vector<TPoint> Expected;         // each button's top left after the bar places them
};

} // namespace

// Traced with Indent 4, buttons 23 wide and separators 8 wide. "one row" gives 4, 4+23=27 and
// 27+8=35. At width 60 the third button would span 50..73, so it moves to x 4 on the next row, y
// 2+22=24; with Wrapable false it stays at 50. Wrap on button 0 sends button 1 to the second row.
// A hidden button keeps its own bounds (100, 50), and the next button takes x 27.
TEST_F(ToolAndRangeControls, TheBarPlacesItsButtonsInRows) {
    // Buttons 23 x 22, separators 8 wide, the top edge takes 2 pixels, Indent 4.
    const std::vector<TToolRowCase> Cases = {
        {"one row", 200, true, {tbsButton, tbsSeparator, tbsCheck}, -1, -1, {{4, 2}, {27, 2}, {35, 2}}},
        {"wraps at the right edge",
         60,
         true,
         {tbsButton, tbsButton, tbsButton},
         -1,
         -1,
         {{4, 2}, {27, 2}, {4, 24}}},
        {"no wrapping", 60, false, {tbsButton, tbsButton, tbsButton}, -1, -1, {{4, 2}, {27, 2}, {50, 2}}},
        {"a button with Wrap ends its row",
         200,
         true,
         {tbsButton, tbsButton, tbsButton},
         0,
         -1,
         {{4, 2}, {4, 24}, {27, 24}}},
        {"a hidden button takes no place",
         200,
         true,
         {tbsButton, tbsButton, tbsButton},
         -1,
         1,
         {{4, 2}, {100, 50}, {27, 2}}},
    };
    for (const TToolRowCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TForm Form(nullptr);
        Form.SetBounds(0, 0, 300, 200);
        // The bar and its buttons are set up between BeginLoading and Form.Loaded, as when a form
        // is read, and positions are checked only after Loaded.
        Form.BeginLoading();
        auto* Bar = new TToolBar(&Form);
        Bar->SetParent(&Form);
        Bar->SetAlign(alNone);
        Bar->SetBounds(0, 0, Case.BarWidth, 50);
        Bar->SetIndent(4);
        Bar->SetWrapable(Case.Wrapable);
        std::vector<TToolButton*> Buttons;
        for (size_t I = 0; I < Case.Styles.size(); ++I) {
            auto* Button = new TToolButton(&Form);
            Button->SetBounds(100 * int(I), 50, 8, 22); // designed order: by Left
            // Visibility is set before the button joins the bar, so a hidden button is never
            // placed among the others.
            Button->SetVisible(int(I) != Case.Hidden);
            Button->SetParent(Bar);
            Button->SetStyle(Case.Styles[I]);
            Button->SetWrap(int(I) == Case.WrapAfter);
            Buttons.push_back(Button);
        }
        Form.Loaded();
        for (size_t I = 0; I < Buttons.size(); ++I) {
            EXPECT_EQ(TPoint(Buttons[I]->Left(), Buttons[I]->Top()), Case.Expected[I]) << I;
            // Every button was made 8 wide, yet visible plain and check buttons must end 23 wide,
            // so the bar sets their width. Spacers and hidden buttons are left out of this check.
            if (!Buttons[I]->IsSpacer() && Buttons[I]->Visible()) {
                EXPECT_EQ(Buttons[I]->Width(), 23) << I;
            }
        }
    }
}

TEST_F(ToolAndRangeControls, CheckButtonsOfAGroupStayDownOneAtATime) {
    TForm Form(nullptr);
    auto* Bar = new TToolBar(&Form);
    Bar->SetParent(&Form);
    std::vector<TToolButton*> Buttons;
    int Clicks = 0;
    // Two grouped check buttons, a plain check button, then a separate grouped one.
    for (const auto& [Style, Grouped] : std::vector<std::pair<TToolButtonStyle, bool>>{{tbsCheck, true},
                                                                                       {tbsCheck, true},
                                                                                       {tbsSeparator, false},
                                                                                       {tbsCheck, false},
                                                                                       {tbsCheck, true}}) {
        auto* Button = new TToolButton(&Form);
        // Lefts 0, 30, 60… keep the bar's order the same as creation order.
        Button->SetLeft(int(Buttons.size()) * 30);
        Button->SetParent(Bar);
        Button->SetStyle(Style);
        Button->SetGrouped(Grouped);
        Button->SetOnClick([&Clicks](TObject*) { ++Clicks; });
        Buttons.push_back(Button);
    }
    // One character per button in creation order, 'd' for down and '-' for up, so each step's
    // whole state is compared at once.
    const auto DownSet = [&] {
        std::string Set;
        for (TToolButton* B : Buttons) Set += B->Down() ? 'd' : '-';
        return Set;
    };
    // Buttons 0 and 1 share a group. A click on 1 releases 0, and a second click on 1 leaves it
    // down. Button 3 is ungrouped and toggles. Button 4's group lies beyond the separator and
    // button 3, so button 1 stays down. The separator changes nothing.
    const std::vector<std::pair<int, std::string>> Steps = {
        {0, "d----"}, {1, "-d---"}, {1, "-d---"}, // the last down one of a group stays down
        {3, "-d-d-"}, {3, "-d---"},               // an ungrouped check button toggles
        {4, "-d--d"}, {2, "-d--d"},               // another group; a separator takes no click
    };
    for (const auto& [Index, Expected] : Steps) {
        Buttons[size_t(Index)]->Click();
        EXPECT_EQ(DownSet(), Expected) << "after a click on " << Index;
    }
    // Seven clicks in Steps; only the one on the separator (index 2) fires no OnClick, which
    // leaves 6.
    EXPECT_EQ(Clicks, 6) << "every click but the separator's";
    // With AllowAllUp on both buttons of the first group, a click on the down button 1 releases it
    // and leaves the group all up. Button 4's group is untouched.
    Buttons[0]->SetAllowAllUp(true);
    Buttons[1]->SetAllowAllUp(true);
    Buttons[1]->Click();
    EXPECT_EQ(DownSet(), "----d") << "AllowAllUp";

    // Through the window: a click on Qt's tool button is the button's click.
    Form.SetBounds(0, 0, 200, 100);
    // Shown, the form has live Qt widgets, so WidgetOf can return the button's QToolButton.
    Form.Show();
    auto* Widget = qobject_cast<QToolButton*>(WidgetOf(*Buttons[0]));
    ASSERT_NE(Widget, nullptr);
    // A real mouse click on button 0 puts it down, and Qt's checked state must agree with Down.
    QTest::mouseClick(Widget, Qt::LeftButton);
    EXPECT_EQ(DownSet(), "d---d");
    EXPECT_TRUE(Widget->isChecked());
}

// ---------------------------------------------------------------------------------------------------
// Ranges

TEST_F(ToolAndRangeControls, SpinEditValuesStayInTheirRange) {
    struct TCase {
        const char* Name;
        int Min, Max, Asked, Expected;
    };
    // Clamping happens in the rows where Max > Min. With 0 .. 0 or reversed limits, the asked
    // value is kept.
    const std::vector<TCase> Cases = {
        {"inside", 0, 100, 42, 42},
        {"above", 0, 100, 101, 100},
        {"below", -5, 5, -6, -5},
        {"no limits when 0 .. 0", 0, 0, -7, -7},
        {"no limits when max < min", 10, 5, 99, 99},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TForm Form(nullptr);
        TSpinEdit Edit(&Form);
        // Limits are set before the value, so SetValue clamps at once.
        Edit.SetMinValue(Case.Min);
        Edit.SetMaxValue(Case.Max);
        Edit.SetValue(Case.Asked);
        EXPECT_EQ(Edit.Value(), Case.Expected);
    }
    // Read from a form, the value may come before its limits; it is brought into range at the end.
    TForm Form(nullptr);
    // In S, Value 500 is read before MaxValue 300 and still ends at 300. T has no limits in its
    // text, yet its limits without them bring it to 100 after reading.
    ReadComponentText("object Form1: TForm\n  object S: TSpinEdit\n    Value = 500\n    MaxValue = 300\n"
                      "  end\n  object T: TSpinEdit\n    Value = 500\n  end\nend\n",
                      Form, AnyRootClass());
    EXPECT_EQ(dynamic_cast<TSpinEdit*>(Form.FindComponent("S"))->Value(), 300);
    EXPECT_EQ(dynamic_cast<TSpinEdit*>(Form.FindComponent("T"))->Value(), 100);
}

TEST_F(ToolAndRangeControls, TheUserChangesSpinEditsAndTrackBars) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 300, 200);
    auto* Spin = new TSpinEdit(&Form);
    Spin->SetParent(&Form);
    Spin->SetIncrement(5);
    // Increment 5 and MaxValue 12. From 0, three step-ups give 5, 10, then 15 cut to 12, each
    // firing OnChange.
    Spin->SetMaxValue(12);
    auto* Track = new TTrackBar(&Form);
    Track->SetParent(&Form);
    Track->SetTop(50);
    std::vector<std::string> Events;
    // Both handlers read the value when the event fires, so the log records the value after each
    // change.
    Spin->SetOnChange([&](TObject*) { Events.push_back("spin " + std::to_string(Spin->Value())); });
    Track->SetOnChange([&](TObject*) { Events.push_back("track " + std::to_string(Track->Position())); });
    Form.Show();

    auto* Box = qobject_cast<QSpinBox*>(WidgetOf(*Spin));
    auto* Slider = qobject_cast<QSlider*>(WidgetOf(*Track));
    ASSERT_TRUE(Box && Slider);
    for (int I = 0; I < 3; ++I) Box->stepUp();
    // One page step moves the track bar from 0 to 2 and fires its OnChange once.
    Slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Events, (std::vector<std::string>{"spin 5", "spin 10", "spin 12", "track 2"}));
    Spin->SetValue(3); // from code: shown, and OnChange as in the classic library
    // The value set from code reaches the Qt spin box too.
    EXPECT_EQ(Box->value(), 3);
    EXPECT_EQ(Events.back(), "spin 3");
    Track->SetMax(1); // the position follows a narrower range
    EXPECT_EQ(Track->Position(), 1);
    // The Qt slider follows the narrowed position.
    EXPECT_EQ(Slider->value(), 1);
}

// Max 50, Step 20: 20, 40, then 60 passes Max and wraps to Min 0, then 20. SetPosition(500) is cut
// to Max, and a Min above Max is refused.
TEST_F(ToolAndRangeControls, ProgressBarsStepAndWrap) {
    TForm Form(nullptr);
    TProgressBar Bar(&Form);
    Bar.SetMax(50);
    Bar.SetStep(20);
    std::vector<int> Positions;
    for (int I = 0; I < 4; ++I) {
        Bar.StepIt();
        Positions.push_back(Bar.Position());
    }
    EXPECT_EQ(Positions, (std::vector<int>{20, 40, 0, 20})) << "past Max it starts again at Min";
    Bar.SetPosition(500);
    EXPECT_EQ(Bar.Position(), 50);
    Bar.SetMin(60); // above Max: ignored
    EXPECT_EQ(Bar.Min(), 0);
}
