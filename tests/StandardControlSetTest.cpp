// SPDX-License-Identifier: MIT
// The standard controls of real forms: the published defaults of every class, a form with each of
// them written back to a fixed point, one behaviour of each, alignment and appearance, and the
// input a form description must refuse.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ControlPlacing.h"
#include "NativeWidget.h"
#include "vcl/ActnList.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/FormIcon.h"
#include "vcl/Forms.h"
#include "vcl/Icon.h"
#include "vcl/InputCtrls.h"
#include "vcl/KeyCodes.h"
#include "vcl/LayoutCtrls.h"
#include "vcl/Menus.h"
#include "vcl/Panels.h"
#include "vcl/StandardClasses.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streaming.h"

using namespace vcl;
using controltest::Put;

namespace {

// Gives the widget the keyboard focus in its active window, as a user's click would.
void Focus(QWidget* Widget) {
    // Activating the window first matters because setFocus only gives keyboard focus inside the
    // active window. The wait's result is discarded, so a platform that never reports activation
    // still goes on to set the focus.
    Widget->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(Widget->window());
    Widget->setFocus();
    // Delivers the pending activation and focus-in events, so the key clicks that follow reach the
    // focused widget and not a window that is still becoming active.
    QApplication::processEvents();
}

// Reader options for the descriptions in these tests. Handler names such as FormClose or
// EditChange are read with no handler table and left empty instead of being refused.
// FormEventsBindByNameAndRunOnce turns that flag off to require real bindings.
TFormReadOptions AnyRoot() {
    TFormReadOptions Options;
    Options.AnyRootClass = true;
    Options.LeaveUnknownHandlersEmpty = true;
    return Options;
}

std::string Wrap(const std::string& Body) {
    return "object Form1: TForm\n  Left = 0\n  Top = 0\n  ClientHeight = 200\n  ClientWidth = 300\n" + Body +
           "end\n";
}

// Registration runs once for the whole suite, before the first test. FindClass, Info->Create and
// the reader then know every standard class by its name.
class StandardControlSet : public testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterStandardClasses(); }
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Published defaults: what each class declares as its default is what a new instance has, so the
// writer leaves out exactly the values a reader would get anyway.

TEST_F(StandardControlSet, DeclaredDefaultsAreTheConstructorsValues) {
    // Each class is created through its registered class info, not its constructor, so the check
    // covers exactly what the reader would create for that name.
    for (const char* Name :
         {"TForm",     "TLabel",     "TButton",   "TPanel",       "TGroupBox", "TRadioGroup",  "TBevel",
          "TEdit",     "TMemo",      "TCheckBox", "TRadioButton", "TComboBox", "TListBox",     "TMenuItem",
          "TMainMenu", "TPopupMenu", "TToolBar",  "TToolButton",  "TSpinEdit", "TProgressBar", "TTrackBar"}) {
        // A failing expectation then names the class; each expectation also streams the property
        // name.
        SCOPED_TRACE(Name);
        const TClassInfo* Info = FindClass(Name);
        ASSERT_NE(Info, nullptr);
        // A new owner for each class, so the instance created on the next line goes away with it
        // at the end of the iteration.
        TForm Owner(nullptr);
        TComponent* Instance = Info->Create(&Owner);
        for (const TPropInfo* P : Info->AllProperties()) {
            // Only properties that declare a default and have a matching getter are compared.
            // Ordinal and string defaults are checked separately, so a property may take part in
            // either check.
            if (P->Default && P->GetOrd) {
                EXPECT_EQ(P->GetOrd(*Instance), *P->Default) << P->Name;
            }
            if (P->DefaultString && P->GetString) {
                EXPECT_EQ(P->GetString(*Instance), *P->DefaultString) << P->Name;
            }
        }
    }
}

TEST_F(StandardControlSet, EveryControlPublishesWhatRealFormsSet) {
    // For each class, the property names that must be published. A missing one fails with its
    // Class.Property path.
    const std::vector<std::pair<const char*, std::vector<const char*>>> Cases = {
        {"TForm",
         {"Position", "OnCreate", "OnDestroy", "OnShow", "OnClose", "OnCloseQuery", "OnActivate", "OnResize",
          "ActiveControl", "KeyPreview", "BorderStyle", "BorderIcons", "FormStyle", "Constraints",
          "DesignTimePPI", "Menu", "Font", "Color", "Visible"}},
        {"TLabel",
         {"Font", "ParentFont", "Color", "ParentColor", "Alignment", "Align", "Layout", "Transparent",
          "WordWrap", "AutoSize", "FocusControl", "ShowAccelChar", "Constraints", "Enabled"}},
        {"TButton", {"ModalResult", "Default", "Cancel", "Font", "ParentFont", "Align", "Constraints"}},
        {"TPanel",
         {"Caption", "BevelOuter", "BevelInner", "BevelWidth", "BorderStyle", "Color", "ParentColor",
          "Alignment", "Align", "Font", "ParentBackground"}},
        {"TEdit", {"Text", "ReadOnly", "MaxLength", "PasswordChar", "OnChange", "TabOrder"}},
        {"TMemo", {"Lines", "ScrollBars", "WordWrap", "OnChange"}},
        {"TCheckBox", {"Caption", "Checked", "State", "OnClick", "AllowGrayed"}},
        {"TRadioButton", {"Caption", "Checked", "OnClick"}},
        {"TComboBox", {"Items", "ItemIndex", "Style", "Text", "OnChange"}},
        {"TListBox", {"Items", "ItemIndex", "MultiSelect", "OnClick"}},
        {"TRadioGroup", {"Items", "ItemIndex", "Columns", "Caption"}},
        {"TMenuItem", {"Caption", "ShortCut", "Checked", "Enabled", "Visible", "OnClick", "Action"}},
        {"TBitBtn", {"Glyph", "Kind", "Layout", "NumGlyphs", "ModalResult", "Action"}},
        {"TSpeedButton", {"Glyph", "GroupIndex", "Down", "Flat", "AllowAllUp"}},
        {"TStatusBar", {"Panels", "SimplePanel", "SimpleText"}},
        {"TAction", {"Caption", "Hint", "Enabled", "Checked", "ShortCut", "OnExecute"}},
    };
    // Every name is looked up through the registered class's property table, which is the same
    // table the reader resolves property lines against.
    for (const auto& [Class, Names] : Cases)
        for (const char* Property : Names)
            EXPECT_NE(FindClass(Class)->FindProperty(Property), nullptr) << Class << "." << Property;
}

// ---------------------------------------------------------------------------------------------------
// Streaming: one form with every class, its values read and written back to a fixed point.

namespace {

// Every non-blank line of this body, with its leading spaces stripped, must come back in the
// written text. A line the writer left out as a default, or wrote in another form, would fail the
// test. ComboBox1 gives ItemIndex before its Items, on purpose.
const char* const EveryClassBody = R"(  Position = poScreenCenter
  KeyPreview = True
  Menu = MainMenu1
  ActiveControl = Edit1
  DesignTimePPI = 96
  Constraints.MinWidth = 200
  OnClose = FormClose
  OnCreate = FormCreate
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 300
    Height = 41
    Align = alTop
    BevelOuter = bvLowered
    BevelWidth = 2
    Caption = 'Header'
    Color = clWhite
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clRed
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    object Label1: TLabel
      Left = 8
      Top = 8
      Width = 40
      Height = 13
      Alignment = taRightJustify
      AutoSize = False
      Caption = '&Name'
      FocusControl = Edit1
      Layout = tlCenter
      Transparent = True
    end
  end
  object GroupBox1: TGroupBox
    Left = 8
    Top = 48
    Width = 140
    Height = 100
    Caption = 'Options'
    TabOrder = 1
    object CheckBox1: TCheckBox
      Left = 8
      Top = 20
      Width = 97
      Height = 17
      AllowGrayed = True
      Caption = 'Bold'
      State = cbGrayed
      TabOrder = 0
    end
    object RadioButton1: TRadioButton
      Left = 8
      Top = 40
      Width = 97
      Height = 17
      Caption = 'One'
      Checked = True
      TabOrder = 1
      TabStop = True
    end
  end
  object Edit1: TEdit
    Left = 160
    Top = 48
    Width = 121
    Height = 21
    MaxLength = 20
    PasswordChar = '*'
    TabOrder = 2
    Text = 'secret'
    OnChange = EditChange
  end
  object Memo1: TMemo
    Left = 160
    Top = 72
    Width = 121
    Height = 40
    Lines.Strings = (
      'first line'
      'second line')
    ScrollBars = ssVertical
    TabOrder = 3
  end
  object ComboBox1: TComboBox
    Left = 160
    Top = 116
    Width = 121
    Height = 21
    ItemIndex = 1
    Style = csDropDownList
    TabOrder = 4
    Text = 'Green'
    Items.Strings = (
      'Red'
      'Green')
  end
  object ListBox1: TListBox
    Left = 8
    Top = 150
    Width = 80
    Height = 40
    ItemIndex = 0
    MultiSelect = True
    TabOrder = 5
    Items.Strings = (
      'Alpha')
  end
  object RadioGroup1: TRadioGroup
    Left = 160
    Top = 140
    Width = 121
    Height = 50
    Caption = 'Size'
    Columns = 2
    ItemIndex = 1
    Items.Strings = (
      'Small'
      'Large')
    TabOrder = 6
  end
  object Bevel1: TBevel
    Left = 100
    Top = 150
    Width = 50
    Height = 2
    Shape = bsTopLine
  end
  object Button1: TButton
    Left = 100
    Top = 160
    Width = 50
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 7
  end
  object BitBtn1: TBitBtn
    Left = 8
    Top = 100
    Width = 75
    Height = 25
    TabOrder = 8
    Kind = bkCancel
  end
  object Button2: TButton
    Left = 160
    Top = 170
    Width = 50
    Height = 25
    Action = Action1
    Caption = 'Open'
    TabOrder = 9
  end
  object SpeedButton1: TSpeedButton
    Left = 90
    Top = 100
    Width = 23
    Height = 22
    Caption = 'B'
    Down = True
    Flat = True
    GroupIndex = 1
  end
  object Splitter1: TSplitter
    Left = 0
    Top = 41
    Width = 3
    Height = 140
    MinSize = 20
  end
  object ScrollBox1: TScrollBox
    Left = 200
    Top = 150
    Width = 90
    Height = 30
    TabOrder = 10
    object Button3: TButton
      Left = 0
      Top = 40
      Width = 50
      Height = 25
      Caption = 'Below'
      TabOrder = 0
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 181
    Width = 300
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 100
      end
      item
        Width = 50
      end>
  end
  object ActionList1: TActionList
    Images = ImageList1
    Left = 200
    Top = 8
    object Action1: TAction
      Caption = 'Open'
      ShortCut = 16463
      OnExecute = ActionExecute
    end
  end
  object ImageList1: TImageList
    Left = 220
    Top = 8
    Bitmap = {
      494C0101}
  end
  object MainMenu1: TMainMenu
    Left = 250
    Top = 8
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open...'
        ShortCut = 16463
      end
    end
  end
)";

// Splits on newlines and strips only leading spaces. Lines that are empty or all spaces are
// dropped. For example, "    Left = 0" becomes "Left = 0". Trailing spaces are kept, so they still
// count in comparisons.
std::vector<std::string> TrimmedLines(const std::string& Text) {
    std::vector<std::string> Lines;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) {
        const size_t Start = Line.find_first_not_of(' ');
        if (Start != std::string::npos) Lines.push_back(Line.substr(Start));
    }
    return Lines;
}

} // namespace

// The first written text may differ from the source in order or layout. Reading it and writing
// again must give the same text, which makes the first write a fixed point.
TEST_F(StandardControlSet, AFormWithEveryClassIsWrittenBackToAFixedPoint) {
    const std::string Source = Wrap(EveryClassBody);
    TForm First(nullptr);
    // Read with AnyRoot, so OnClose = FormClose and the other handler names need no bindings.
    ReadComponentText(Source, First, AnyRoot());
    const std::string Written = WriteComponentText(First);
    TForm Second(nullptr);
    ReadComponentText(Written, Second, AnyRoot());
    // Only the second write is compared with the first; the source text itself is not expected to
    // match either.
    EXPECT_EQ(WriteComponentText(Second), Written);
    // Every value the source gives survives (each of its lines is written again).
    const std::vector<std::string> Out = TrimmedLines(Written);
    // The lookup matches any occurrence anywhere in the output. A repeated line such as "Top = 8"
    // is therefore satisfied by any object that writes it, and nesting is not checked.
    for (const std::string& Line : TrimmedLines(Source))
        EXPECT_NE(std::find(Out.begin(), Out.end(), Line), Out.end()) << Line << "\n" << Written;

    // And the values are the controls' own.
    auto* Combo = dynamic_cast<TComboBox*>(Second.FindComponent("ComboBox1"));
    // Further checks work on Second, the form read from the written text, so they test what
    // survived a full round trip.
    ASSERT_NE(Combo, nullptr);
    // The source gives ItemIndex = 1 while the combo still has no items. Index 1 only survives if
    // the reader applies it once the Items have been read.
    EXPECT_EQ(Combo->ItemIndex(), 1) << "ItemIndex read before its items";
    // ActiveControl and Menu name components that appear later in the description, so these
    // references must be resolved after all objects exist.
    EXPECT_EQ(Second.ActiveControl(), Second.FindComponent("Edit1"));
    EXPECT_EQ(Second.Menu(), Second.FindComponent("MainMenu1"));
    auto* Label = dynamic_cast<TLabel*>(Second.FindComponent("Label1"));
    // Label1 gives no font lines and follows its parent. Panel1 sets ParentFont = False, so the
    // label's effective font is the very same object as the panel's font, compared by address.
    EXPECT_EQ(&ControlFont(*Label), &dynamic_cast<TPanel*>(Second.FindComponent("Panel1"))->Font());
    // Items() is the menu's root item; the path goes through File1 to its first sub-item, Open1.
    EXPECT_EQ(dynamic_cast<TMainMenu*>(Second.Menu())->Items()->Items(0)->Items(0)->Caption(), "&Open...");
}

// ---------------------------------------------------------------------------------------------------
// Alignment

namespace {

// One layout scenario: each child is a panel given an alignment and designed bounds. Expected
// lists the resulting bounds in the same order.
struct TAlignCase {
    const char* Name;
    std::vector<std::pair<TAlign, TRect>> Children; // alignment and bounds asked for
    std::vector<TRect> Expected;                    // after aligning in a 200 x 100 parent
};

} // namespace

// Example for the first case: the top panel takes rows 0 to 20, and the bottom one takes its 10
// rows at 90. The client panel gets what remains: Top 20, height 100 - 20 - 10 = 70, full width
// 200.
TEST_F(StandardControlSet, AlignedChildrenTakeTheRemainingClientAreaInTheClassicOrder) {
    // In "tops stack by their Top", the panel asked at Top 10 is placed first at 0, and the one
    // asked at 50 follows at 15. In "nothing left", the top panel's 150 exceeds the 100 of the
    // parent, and the client panel gets height 0 at 150, never a negative size.
    const std::vector<TAlignCase> Cases = {
        {"top, bottom, client",
         {{alTop, Bounds(5, 5, 10, 20)}, {alBottom, Bounds(0, 0, 10, 10)}, {alClient, {}}},
         {Bounds(0, 0, 200, 20), Bounds(0, 90, 200, 10), Bounds(0, 20, 200, 70)}},
        {"left and right keep their width",
         {{alRight, Bounds(0, 0, 30, 5)}, {alLeft, Bounds(0, 0, 40, 5)}, {alClient, {}}},
         {Bounds(170, 0, 30, 100), Bounds(0, 0, 40, 100), Bounds(40, 0, 130, 100)}},
        {"tops stack by their Top",
         {{alTop, Bounds(0, 50, 1, 10)}, {alTop, Bounds(0, 10, 1, 15)}},
         {Bounds(0, 15, 200, 10), Bounds(0, 0, 200, 15)}},
        {"top and bottom before left",
         {{alLeft, Bounds(0, 0, 25, 1)}, {alTop, Bounds(0, 0, 1, 30)}},
         {Bounds(0, 30, 25, 70), Bounds(0, 0, 200, 30)}},
        {"nothing left: empty",
         {{alTop, Bounds(0, 0, 1, 150)}, {alClient, {}}},
         {Bounds(0, 0, 200, 150), Bounds(0, 150, 200, 0)}},
    };
    for (const TAlignCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // A fresh 200 x 100 form for each case, so no case sees panels from another.
        TForm Form(nullptr);
        Form.SetBounds(0, 0, 200, 100);
        // As a description is read: the bounds as designed, then one alignment when loading ends.
        Form.BeginLoading();
        std::vector<TPanel*> Children;
        for (const auto& [Align, Asked] : Case.Children) {
            auto* Panel = new TPanel(&Form);
            // Bounds come before parent and alignment, as a description's position lines come
            // before the alignment is applied in Loaded.
            Panel->SetBounds(Asked.Left, Asked.Top, Asked.Width(), Asked.Height());
            Panel->SetParent(&Form);
            Panel->SetAlign(Align);
            Children.push_back(Panel);
        }
        // Runs the single alignment pass over all children with their designed bounds.
        Form.Loaded();
        for (size_t I = 0; I < Children.size(); ++I)
            EXPECT_EQ(Children[I]->BoundsRect(), Case.Expected[I]) << I;
    }
}

// Covers three things: a client-aligned panel following the form, a top-aligned child inside the
// panel's bevel frame, and a button anchored to the right and bottom corner.
TEST_F(StandardControlSet, AlignmentFollowsResizesInsideBordersAndBesideAnchors) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 200, 100);
    auto* Outer = Put<TPanel>(Form, "Outer");
    // A bevel width of 2 shrinks Outer's client area by 2 on each side. In the 200 x 100 form, Top
    // therefore starts at (2, 2) and is 200 - 4 = 196 wide.
    Outer->SetBevelWidth(2); // raised outer bevel: 2 pixels of frame
    Outer->SetAlign(alClient);
    auto* Top = Put<TPanel>(*Outer, "Top");
    Top->SetHeight(10);
    Top->SetAlign(alTop);
    // Fixed ends 10 pixels from the right edge (200 - 150 - 40) and 10 from the bottom (100 - 70 -
    // 20). Its anchors keep these distances.
    auto* Fixed = Put<TButton>(Form, "Fixed");
    Fixed->SetBounds(150, 70, 40, 20);
    Fixed->SetAnchors(akRight | akBottom);
    EXPECT_EQ(Top->BoundsRect(), Bounds(2, 2, 196, 10));
    // At 300 x 150, Outer refills the form, Top widens to 300 - 4 = 296, and Fixed moves to 300 -
    // 10 - 40 = 250 and 150 - 10 - 20 = 120.
    Form.SetBounds(0, 0, 300, 150);
    EXPECT_EQ(Outer->BoundsRect(), Bounds(0, 0, 300, 150));
    EXPECT_EQ(Top->BoundsRect(), Bounds(2, 2, 296, 10));
    EXPECT_EQ(Fixed->BoundsRect(), Bounds(250, 120, 40, 20)) << "anchored controls keep their distances";
    // Only the child's height changes. The following check shows the parent laid it out again at
    // the new height without moving or narrowing it.
    Top->SetHeight(30); // an aligned child's own change lays the parent out again
    EXPECT_EQ(Top->BoundsRect(), Bounds(2, 2, 296, 30));
    // Hiding and showing again must not lose the aligned bounds.
    Top->SetVisible(false);
    Top->SetVisible(true);
    EXPECT_EQ(Top->BoundsRect(), Bounds(2, 2, 296, 30));
}

// MinWidth 50 and MaxHeight 40 are set before any size is asked, so every SetBounds below is
// clipped. Left and Top are never changed by the limits.
TEST_F(StandardControlSet, ConstraintsLimitEverySize) {
    TForm Form(nullptr);
    auto* Panel = Put<TPanel>(Form, "Panel");
    Panel->Constraints().SetMinWidth(50);
    Panel->Constraints().SetMaxHeight(40);
    // Width 10 is raised to the minimum of 50. Height 90 is lowered to the maximum of 40. A size
    // inside both limits is kept as asked.
    const std::vector<std::pair<TRect, TRect>> Cases = {
        {Bounds(1, 2, 10, 10), Bounds(1, 2, 50, 10)},
        {Bounds(1, 2, 80, 90), Bounds(1, 2, 80, 40)},
        {Bounds(1, 2, 60, 30), Bounds(1, 2, 60, 30)},
    };
    for (const auto& [Asked, Got] : Cases) {
        Panel->SetBounds(Asked.Left, Asked.Top, Asked.Width(), Asked.Height());
        EXPECT_EQ(Panel->BoundsRect(), Got);
    }
    // A maximum below the existing minimum is raised to it, so MaxWidth becomes 50 and the width
    // 50 already satisfies both limits.
    Panel->Constraints().SetMaxWidth(20); // below the minimum: raised to it
    EXPECT_EQ(Panel->Constraints().MaxWidth(), 50);
    EXPECT_EQ(Panel->Width(), 50);
}

// ---------------------------------------------------------------------------------------------------
// Fonts and colours

TEST_F(StandardControlSet, ParentFontAndParentColorFollowTheNearestOwnValue) {
    // The chain is Label, Panel, Form. Each ParentFont or ParentColor flag makes a control take
    // the value of the next control up that has its own.
    TForm Form(nullptr);
    Form.SetColor(clYellow);
    auto* Panel = Put<TPanel>(Form, "Panel");
    auto* Label = Put<TLabel>(*Panel, "Label");
    // Both the label and the panel follow their parents' fonts, so the label's effective font is
    // the form's font object itself.
    EXPECT_EQ(&ControlFont(*Label), &Form.Font());
    // The label follows its parent's colour, but the panel still has its own colour, so the chain
    // stops at the panel and the form's yellow is not reached.
    EXPECT_EQ(Label->ShownColor(), clBtnFace) << "the panel has a colour of its own";
    Panel->SetParentColor(true);
    EXPECT_EQ(Label->ShownColor(), clYellow);
    // Changing any part of a control's font makes that font its own. After that, the label's chain
    // ends at the panel.
    Panel->Font().SetHeight(-20);
    EXPECT_FALSE(Panel->ParentFont()) << "changing the font makes it the control's own";
    EXPECT_EQ(&ControlFont(*Label), &Panel->Font());
    // The reverse rule for colour: setting an own colour clears ParentColor.
    Label->SetColor(clRed);
    EXPECT_EQ(Label->ShownColor(), clRed);
    EXPECT_FALSE(Label->ParentColor());
    // Switching ParentFont back on makes the label's chain run through to the form's font again.
    Panel->SetParentFont(true);
    EXPECT_EQ(&ControlFont(*Label), &Form.Font());

    // On the screen: the panel's widget takes its font; the label inherits it.
    Panel->Font().SetHeight(-22);
    Form.Show();
    EXPECT_EQ(WidgetOf(*Label)->font().pixelSize(), 22);
    // The label's widget shows its own clRed from 614 in the window role of its palette.
    EXPECT_EQ(WidgetOf(*Label)->palette().color(QPalette::Window), QColor(255, 0, 0));
}

// clDefault (the other designer's "the widget's own default") shows Qt's palette for that kind of
// widget, never black, and going from an own colour back to it undoes the own colour.
TEST_F(StandardControlSet, DefaultColourShowsTheWidgetsOwnDefault) {
    // The form, its font, the panel, the edit and the edit's font are all set to clDefault, so
    // each widget must fall back to the application palette for its class.
    TForm Form(nullptr);
    Form.SetColor(clDefault);
    Form.Font().SetColor(clDefault);
    auto* Panel = Put<TPanel>(Form, "Panel");
    auto* Edit = Put<TEdit>(Form, "Edit");
    // The panel is first shown with an own red. Going back to clDefault must then undo a palette
    // already applied, not only skip applying one.
    Panel->SetColor(clRed);
    Form.Show();
    Panel->SetColor(clDefault);
    Edit->SetColor(clDefault);
    Edit->Font().SetColor(clDefault);
    // Shown again so the changes to clDefault reach the widgets that already exist.
    Form.Show();
    const QColor Black(0, 0, 0);
    // QApplication::palette(W) gives the default palette for that widget's class. Form, panel and
    // edit are each compared with their own default.
    for (QWidget* W : {WidgetOf(Form), WidgetOf(*Panel), WidgetOf(*Edit)}) {
        const QPalette Default = QApplication::palette(W);
        SCOPED_TRACE(W->metaObject()->className());
        EXPECT_EQ(W->palette().color(QPalette::Window), Default.color(QPalette::Window));
        EXPECT_NE(W->palette().color(QPalette::Window), Black);
        EXPECT_EQ(W->palette().color(QPalette::WindowText), Default.color(QPalette::WindowText));
    }
    // An edit paints its text area from the Base role, so that role must also fall back to the
    // edit's default.
    EXPECT_EQ(WidgetOf(*Edit)->palette().color(QPalette::Base),
              QApplication::palette(WidgetOf(*Edit)).color(QPalette::Base));
    EXPECT_EQ(Panel->Color(), clDefault) << "kept as stored, for writing back";
}

// ---------------------------------------------------------------------------------------------------
// Labels: the accelerator

TEST_F(StandardControlSet, AcceleratorMarksAreShownAsTheClassicLabelShowsThem) {
    // One caption case: Shown must appear somewhere in the native label's text, and Accelerator is
    // the character the label reports, or 0 when there is none.
    struct TCase {
        const char* Caption;
        bool ShowAccelChar;
        const char* Shown; // the label's text (rich text when underlined)
        char Accelerator;
    };
    // "&Name" underlines N and gives 'N'. In "Save && &quit", && is a literal ampersand, written
    // &amp; in rich text, and the marked q is reported as 'Q'. With no marker, with ShowAccelChar
    // off, or with a lone trailing ampersand, the text is plain and the accelerator is 0.
    const std::vector<TCase> Cases = {
        {"&Name", true, "<u>N</u>ame", 'N'},        {"Save && &quit", true, "Save &amp; <u>q</u>uit", 'Q'},
        {"Fish && chips", true, "Fish & chips", 0}, {"&Name", false, "&Name", 0},
        {"Trailing &", true, "Trailing &", 0},
    };
    TForm Form(nullptr);
    auto* Label = Put<TLabel>(Form, "Label");
    // The label is shown once, and every case changes the same native QLabel, so each change must
    // update the widget already on the screen.
    Form.Show();
    auto* Native = qobject_cast<QLabel*>(WidgetOf(*Label));
    ASSERT_NE(Native, nullptr);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Caption);
        Label->SetShowAccelChar(Case.ShowAccelChar);
        Label->SetCaption(Case.Caption);
        // indexOf instead of equality lets the label's rich text wrap the expected fragment in
        // further markup.
        EXPECT_NE(Native->text().indexOf(QString::fromUtf8(Case.Shown)), -1) << Native->text().toStdString();
        EXPECT_EQ(Label->Accelerator(), Case.Accelerator);
    }
    // The first & marks the a and is dropped, && becomes a single &, and a trailing & with nothing
    // to mark is kept.
    EXPECT_EQ(StripHotkey("&a&&b&"), "a&b&");
    // Traced: "x&&y&z" without its marks is "x&yz". The marked z is at index 3 of that text, so
    // the position is counted in the stripped text, from 0.
    EXPECT_EQ(HotkeyPosition("x&&y&z"), 3);
}

// ---------------------------------------------------------------------------------------------------
// Forms and buttons: keys, modal results, closing

TEST_F(StandardControlSet, ReturnAndEscapeClickTheDefaultAndCancelButtons) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 300, 100);
    auto* Edit = Put<TEdit>(Form, "Edit");
    auto* Ok = Put<TButton>(Form, "Ok");
    auto* Cancel = Put<TButton>(Form, "Cancel");
    Ok->SetDefault(true);
    Cancel->SetCancel(true);
    std::vector<std::string> Clicks;
    Ok->SetOnClick([&](TObject*) { Clicks.push_back("Ok"); });
    Cancel->SetOnClick([&](TObject*) { Clicks.push_back("Cancel"); });
    std::vector<uint16_t> Previewed;
    // With KeyPreview, OnKeyDown sees each key before the focused control, including keys that a
    // button then consumes.
    Form.SetKeyPreview(true);
    Form.SetOnKeyDown([&](TObject*, uint16_t& Key, TShiftState) { Previewed.push_back(Key); });
    Form.Show();
    Focus(WidgetOf(*Edit));
    // Return in the edit clicks the default button Ok, and Escape clicks the cancel button.
    QTest::keyClick(WidgetOf(*Edit), Qt::Key_Return);
    QTest::keyClick(WidgetOf(*Edit), Qt::Key_Escape);
    Focus(WidgetOf(*Cancel));
    // The third click is Cancel, not Ok: the default button only takes Return when another control
    // has the focus.
    QTest::keyClick(WidgetOf(*Cancel), Qt::Key_Return); // a focused button takes Return itself
    EXPECT_EQ(Clicks, (std::vector<std::string>{"Ok", "Cancel", "Cancel"}));
    // The preview also saw the Return that the focused Cancel button handled itself, so previewing
    // does not depend on who consumes the key.
    EXPECT_EQ(Previewed, (std::vector<uint16_t>{VK_RETURN, VK_ESCAPE, VK_RETURN}));
}

TEST_F(StandardControlSet, ShowModalEndsWithTheButtonsModalResult) {
    TForm Form(nullptr);
    auto* Ok = Put<TButton>(Form, "Ok");
    Ok->SetModalResult(mrOk);
    // A zero-delay timer runs only once ShowModal's loop is processing events, so the click
    // happens while the form is modal.
    QTimer::singleShot(0, [Ok] { Ok->Click(); });
    EXPECT_EQ(Form.ShowModal(), mrOk);
    EXPECT_FALSE(Form.Visible());
    // The form is modal again here; closing it with no button's result makes ShowModal return
    // mrCancel.
    QTimer::singleShot(0, [&Form] { Form.Close(); });
    EXPECT_EQ(Form.ShowModal(), mrCancel) << "closing a modal form cancels it";
}

// Each case checks the result of Close, the visibility afterwards, and how many handlers ran. The
// count is show and query, plus close only when the query allows closing.
TEST_F(StandardControlSet, CloseAsksOnCloseQueryThenOnClose) {
    struct TCase {
        bool CanClose;
        TCloseAction Action;
        bool Closes;
    };
    // The cases are: query refuses, so OnClose never runs; query allows but the action is caNone,
    // so the form stays; and caHide and caFree, which both close.
    for (const TCase Case : {TCase{false, caHide, false}, TCase{true, caNone, false},
                             TCase{true, caHide, true}, TCase{true, caFree, true}}) {
        TForm Form(nullptr);
        std::vector<std::string> Events;
        Form.SetOnCloseQuery([&](TObject*, bool& CanClose) {
            Events.push_back("query");
            CanClose = Case.CanClose;
        });
        Form.SetOnClose([&](TObject*, TCloseAction& Action) {
            Events.push_back("close");
            Action = Case.Action;
        });
        Form.SetOnShow([&](TObject*) { Events.push_back("show"); });
        Form.Show();
        // Close returns whether the form actually closed, which is false both for a refused query
        // and for caNone.
        EXPECT_EQ(Form.Close(), Case.Closes);
        EXPECT_EQ(Form.Visible(), !Case.Closes);
        EXPECT_EQ(Events.size(), Case.CanClose ? 3u : 2u);
    }
}

// Checks that handler names are bound from the handler table and that OnCreate, OnResize and
// OnDestroy each run once, only at the matching call.
TEST_F(StandardControlSet, FormEventsBindByNameAndRunOnce) {
    std::vector<std::string> Events;
    TFormReadOptions Options = AnyRoot();
    // Unknown names are not left empty here, so each handler name in the description has to match
    // an entry in Handlers.
    Options.LeaveUnknownHandlersEmpty = false;
    // Each entry pairs a handler name with a notify event that records that name, so the order of
    // Events shows which handler ran when.
    for (const char* Name : {"FormCreate", "FormDestroy", "FormResize"})
        Options.Handlers.push_back(
            {Name, TNotifyEvent([&Events, Name](TObject*) { Events.push_back(Name); })});
    TForm Form(nullptr);
    ReadComponentText(Wrap("  OnCreate = FormCreate\n  OnDestroy = FormDestroy\n  OnResize = FormResize\n"),
                      Form, Options);
    EXPECT_TRUE(Events.empty()) << "nothing runs while the description is read";
    // Called twice, yet OnCreate is recorded only once.
    Form.AfterConstruction();
    Form.AfterConstruction();
    // A change of size after construction fires OnResize, which was not fired by the ClientHeight
    // and ClientWidth read from the description.
    Form.SetBounds(0, 0, 10, 10);
    // OnDestroy runs here, not later when Form goes out of scope; the expected list ends with it.
    Form.BeforeDestruction();
    EXPECT_EQ(Events, (std::vector<std::string>{"FormCreate", "FormResize", "FormDestroy"}));
}

// The form is centred in the available area of the primary screen, with integer halving. For
// example, a 1920 x 1040 area at (0, 0) gives Left 860 and Top 470.
TEST_F(StandardControlSet, ScreenCenterPlacesTheFormWhenShown) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 200, 100);
    Form.SetPosition(poScreenCenter);
    Form.Show();
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(Form.Left(), Screen.x() + (Screen.width() - 200) / 2);
    EXPECT_EQ(Form.Top(), Screen.y() + (Screen.height() - 100) / 2);
}

// ---------------------------------------------------------------------------------------------------
// One behaviour of each input control, through its window

TEST_F(StandardControlSet, InputControlsAnswerTheUser) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 400, 300);
    std::vector<std::string> Events;
    // Makes a handler that records What, so the final list shows which control's event fired and
    // in what order.
    const auto Note = [&Events](const char* What) {
        return [&Events, What](TObject*) { Events.push_back(What); };
    };

    auto* Edit = Put<TEdit>(Form, "Edit");
    // Limits the edit to 3 characters; typing "abcd" then fires OnChange for the first three keys
    // only.
    Edit->SetMaxLength(3);
    Edit->SetOnChange(Note("edit"));
    auto* Box = Put<TCheckBox>(Form, "Box");
    Box->SetAllowGrayed(true);
    Box->SetOnClick(Note("box"));
    auto* GroupA = Put<TPanel>(Form, "GroupA");
    auto* A1 = Put<TRadioButton>(*GroupA, "A1");
    auto* A2 = Put<TRadioButton>(*GroupA, "A2");
    auto* B1 = Put<TRadioButton>(Form, "B1");
    // Only A2 is given a Top, so the two buttons in GroupA are apart and each receives its own
    // click.
    A2->SetTop(20);
    auto* Combo = Put<TComboBox>(Form, "Combo");
    Combo->Items().SetText("Red\nGreen\n");
    Combo->SetStyle(csDropDownList);
    Combo->SetOnChange(Note("combo"));
    auto* List = Put<TListBox>(Form, "List");
    List->Items().SetText("One\nTwo\n");
    List->SetOnClick(Note("list"));
    auto* Memo = Put<TMemo>(Form, "Memo");
    auto* Group = Put<TRadioGroup>(Form, "Group");
    Group->Items().SetText("Small\nLarge\n");
    Group->SetOnClick(Note("group"));
    Form.Show();

    Focus(WidgetOf(*Edit));
    QTest::keyClicks(WidgetOf(*Edit), "abcd");
    EXPECT_EQ(Edit->Text(), "abc") << "MaxLength";
    // With AllowGrayed, each click moves one step through checked, grayed and unchecked. Three
    // clicks come back to the start, and each click is one "box" event.
    for (int I = 0; I < 3; ++I) QTest::mouseClick(WidgetOf(*Box), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(Box->State(), cbUnchecked) << "checked, grayed, unchecked";
    // B1 sits directly on the form while A1 and A2 sit on GroupA, so checking A2 unchecks A1 but
    // leaves B1 checked.
    B1->SetChecked(true);
    QTest::mouseClick(WidgetOf(*A1), Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(WidgetOf(*A2), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(std::make_tuple(A1->Checked(), A2->Checked(), B1->Checked()),
              std::make_tuple(false, true, true))
        << "radio buttons exclude each other only within their parent";
    // Emits the combo's activated signal for row 1, as a user's choice would. The control must
    // take both the index and the item's text from it.
    qobject_cast<QComboBox*>(WidgetOf(*Combo))->activated(1);
    EXPECT_EQ(std::make_pair(Combo->ItemIndex(), Combo->Text()), std::make_pair(1, std::string("Green")));
    // Setting the list widget's current row is read back as ItemIndex 1 and reported as one
    // OnClick.
    qobject_cast<QListWidget*>(WidgetOf(*List))->setCurrentRow(1);
    EXPECT_EQ(List->ItemIndex(), 1);
    // The memo syncs in both directions. The trailing newline of the set text is not shown, and
    // text typed in the widget comes back as its lines.
    Memo->Lines().SetText("one\ntwo\n");
    auto* MemoWidget = qobject_cast<QPlainTextEdit*>(WidgetOf(*Memo));
    EXPECT_EQ(MemoWidget->toPlainText(), "one\ntwo");
    MemoWidget->setPlainText("three");
    EXPECT_EQ(Memo->Lines().Lines(), std::vector<std::string>{"three"});
    // The radio group's items are QRadioButtons inside its widget. Clicking the second one must
    // set ItemIndex and fire OnClick.
    auto Buttons = WidgetOf(*Group)->findChildren<QRadioButton*>();
    ASSERT_EQ(Buttons.size(), 2);
    Buttons[1]->click();
    EXPECT_EQ(Group->ItemIndex(), 1);
    EXPECT_TRUE(Buttons[1]->isChecked());
    // Setting B1, the memo's lines and the widget text fire nothing, so the list holds only the
    // three edit changes and one event each from the box, combo, list and group.
    EXPECT_EQ(Events, (std::vector<std::string>{"edit", "edit", "edit", "box", "box", "box", "combo", "list",
                                                "group"}));
}

TEST_F(StandardControlSet, AMultiSelectListBoxKeepsTheSelectedSet) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 300, 200);
    auto* List = Put<TListBox>(Form, "List");
    List->Items().SetText("Zero\nOne\nTwo\nThree\n");
    // One character per item, 's' if selected and '-' if not. For example, "-s-s" means items 1
    // and 3 are selected.
    const auto SelectedSet = [List] {
        std::string Set;
        for (int I = 0; I < List->Items().Count(); ++I) Set += List->Selected(I) ? 's' : '-';
        return Set;
    };
    // Without MultiSelect only ItemIndex is selected, and SelCount is -1 as in the classic library.
    List->SetSelected(2, true);
    EXPECT_EQ(std::make_tuple(List->ItemIndex(), SelectedSet(), List->SelCount()),
              std::make_tuple(2, std::string("--s-"), -1));
    // After the switch only the items selected from then on count: the set becomes "-s-s", and the
    // earlier selection at 2 does not remain.
    List->SetMultiSelect(true);
    List->SetSelected(1, true);
    List->SetSelected(3, true);
    EXPECT_EQ(SelectedSet(), "-s-s");
    EXPECT_EQ(List->SelCount(), 2);
    // There are 4 items, so index 4 is one past the end; both it and -1 throw.
    EXPECT_THROW((void)List->Selected(4), Exception);
    EXPECT_THROW(List->SetSelected(-1, true), Exception);

    // The window shows the set, and the user's extended selection comes back.
    Form.Show();
    auto* Widget = qobject_cast<QListWidget*>(WidgetOf(*List));
    ASSERT_NE(Widget, nullptr);
    // The widget shown after the selection was made displays the same set, items 1 and 3 and not
    // item 0.
    EXPECT_TRUE(Widget->item(1)->isSelected() && Widget->item(3)->isSelected() &&
                !Widget->item(0)->isSelected());
    // Clicks the centre of a row inside the list's viewport, the part of the widget that receives
    // mouse events for the items.
    const auto ClickRow = [Widget](int Row, Qt::KeyboardModifiers Keys) {
        QTest::mouseClick(Widget->viewport(), Qt::LeftButton, Keys,
                          Widget->visualItemRect(Widget->item(Row)).center());
    };
    // A click without modifiers replaces the whole selection with the clicked row.
    ClickRow(0, Qt::NoModifier);
    EXPECT_EQ(SelectedSet(), "s---");
    // Ctrl adds row 2 to the selection and keeps row 0.
    ClickRow(2, Qt::ControlModifier);
    EXPECT_EQ(SelectedSet(), "s-s-");
    // After the added item nothing is selected. The count is 0, not -1, because the list still
    // allows multiple selection.
    List->Items().Add("Four"); // new items: the selection starts afresh
    EXPECT_EQ(List->SelCount(), 0);
}

TEST_F(StandardControlSet, MenuShortcutsAndRadioItems) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 200, 100);
    auto* Menu = new TMainMenu(&Form);
    auto* File = new TMenuItem(&Form);
    auto* Open = new TMenuItem(&Form);
    Menu->Items()->Add(File);
    File->Add(Open);
    // The shortcut value combines the Ctrl flag with the letter's character code.
    Open->SetShortCut(scCtrl | 'O');
    int Opened = 0;
    Open->SetOnClick([&](TObject*) { ++Opened; });
    Form.SetMenu(Menu);
    auto* Edit = Put<TEdit>(Form, "Edit");
    Form.Show();
    Focus(WidgetOf(*Edit));
    // The focus is in the edit, yet Ctrl+O reaches the menu item through the form's menu.
    QTest::keyClick(WidgetOf(*Edit), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Opened, 1);
    EXPECT_EQ(ShortCutToText(Open->ShortCut()), "Ctrl+O");

    auto* Small = new TMenuItem(&Form);
    auto* Large = new TMenuItem(&Form);
    // Radio items sharing GroupIndex 1 under the same parent exclude each other.
    for (TMenuItem* Item : {Small, Large}) {
        Item->SetRadioItem(true);
        Item->SetGroupIndex(1);
        File->Add(Item);
    }
    Small->SetChecked(true);
    // Checking Large unchecks Small.
    Large->SetChecked(true);
    EXPECT_FALSE(Small->Checked());
    // The menu's item list drops the deleted item.
    delete File; // its sub-items go with it
    EXPECT_EQ(Menu->Items()->Count(), 0);
    EXPECT_EQ(Form.FindComponent(""), nullptr);
    // Deleting the menu while it is the form's menu clears the form's reference instead of leaving
    // it dangling.
    delete Menu;
    EXPECT_EQ(Form.Menu(), nullptr);
}

namespace {

// What a menu bar shows: per action its text, then flags (d: disabled, c: checked), sub-menus nested
// in brackets.
std::string BarText(const QList<QAction*>& Actions) {
    // Builds the text recursively: top-level actions are joined by " | ", and each sub-menu is
    // nested in brackets. Example: "&File [&Open...\tCtrl+O | &Save d]" is a File entry whose Open
    // shows its shortcut after a tab and whose Save is disabled.
    std::string Text;
    for (const QAction* A : Actions) {
        if (!Text.empty()) Text += " | ";
        // Separator actions show "-"; other actions show their text as Qt holds it, ampersands
        // included.
        Text += A->isSeparator() ? "-" : A->text().toStdString();
        if (!A->isEnabled()) Text += " d";
        if (A->isChecked()) Text += " c";
        if (A->menu()) Text += " [" + BarText(A->menu()->actions()) + "]";
    }
    return Text;
}

} // namespace

// Checks that the menu appears as a QMenuBar in the form's window, that the client area and its
// controls sit below the bar, and that the bar follows changes to the items.
TEST_F(StandardControlSet, TheMainMenuIsTheFormsMenuBarAboveItsClientArea) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 300, 200);
    auto* Menu = new TMainMenu(&Form);
    const auto Add = [&](TMenuItem* Parent, const char* Caption) {
        auto* Item = new TMenuItem(&Form);
        Item->SetCaption(Caption);
        Parent->Add(Item);
        return Item;
    };
    TMenuItem* File = Add(Menu->Items(), "&File");
    TMenuItem* Open = Add(File, "&Open...");
    Open->SetShortCut(scCtrl | 'O');
    // Further entries cover a disabled item, a separator, an item that is not visible, a checked
    // item, a nested sub-menu and a caption with a doubled ampersand. In the expected bar text,
    // the invisible one does not appear at all.
    Add(File, "&Save")->SetEnabled(false);
    Add(File, "-");
    Add(File, "Hidden")->SetVisible(false);
    Add(File, "&Wrap")->SetChecked(true);
    TMenuItem* Recent = Add(File, "&Recent");
    Add(Recent, "a && b");
    TMenuItem* Help = Add(Menu->Items(), "&Help");
    int Opened = 0, Helped = 0;
    Open->SetOnClick([&](TObject*) { ++Opened; });
    Help->SetOnClick([&](TObject*) { ++Helped; });
    auto* Edit = Put<TEdit>(Form, "Edit");
    Edit->SetBounds(8, 10, 100, 24);
    Form.Show();
    QWidget* Window = WidgetOf(*Edit)->window();
    // Shown without a menu: there is no bar, and the edit sits at its own bounds from the top-left
    // of the window.
    EXPECT_EQ(Window->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(WidgetOf(*Edit)->mapTo(Window, QPoint(0, 0)), QPoint(8, 10));

    // The menu is attached only after the form is shown, so the bar must be added to a window that
    // already exists.
    Form.SetMenu(Menu);
    auto* Bar = Window->findChild<QMenuBar*>();
    ASSERT_NE(Bar, nullptr);
    const int BarHeight = Bar->height();
    EXPECT_GT(BarHeight, 0);
    EXPECT_EQ(BarText(Bar->actions()),
              "&File [&Open...\tCtrl+O | &Save d | - | &Wrap c | &Recent [a && b]] | &Help");
    // The form's client area, and the controls in it, start below the bar; the form keeps its size.
    EXPECT_EQ(WidgetOf(*Edit)->mapTo(Window, QPoint(0, 0)), QPoint(8, 10 + BarHeight));
    EXPECT_EQ(Window->height(), 200 + BarHeight);
    EXPECT_EQ(Form.ClientHeight(), 200);
    // A control placed later goes into the client area as well.
    auto* Later = Put<TEdit>(Form, "Later");
    Later->SetBounds(8, 40, 100, 24);
    // Creates the widget for a control added after Show, so its position in the window can be
    // checked.
    Later->HandleNeeded();
    EXPECT_EQ(WidgetOf(*Later)->mapTo(Window, QPoint(0, 0)), QPoint(8, 40 + BarHeight));

    // Choosing an entry clicks its item; a change to an item shows at once.
    Bar->actions()[0]->menu()->actions()[0]->trigger();
    // Help has no sub-items, so its top-level bar action is itself the entry that clicks it.
    Bar->actions()[1]->trigger();
    EXPECT_EQ(std::make_pair(Opened, Helped), std::make_pair(1, 1));
    Help->SetEnabled(false);
    // Looked up again so the check holds whether the item change updated the bar in place or built
    // a new one.
    Bar = Window->findChild<QMenuBar*>();
    ASSERT_NE(Bar, nullptr);
    EXPECT_FALSE(Bar->actions()[1]->isEnabled());

    // The user resizes the window: the form gets what is below the bar.
    Window->resize(320, 250 + BarHeight);
    QApplication::processEvents();
    EXPECT_EQ(std::make_pair(Form.ClientWidth(), Form.ClientHeight()), std::make_pair(320, 250));

    // Without the menu (taken away or destroyed) there is no bar and the controls move back up.
    Form.SetMenu(nullptr);
    EXPECT_EQ(Window->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(WidgetOf(*Edit)->mapTo(Window, QPoint(0, 0)), QPoint(8, 10));
    Form.SetMenu(Menu);
    EXPECT_NE(Window->findChild<QMenuBar*>(), nullptr);
    // Destroying an attached menu has the same effect as detaching it: the form's reference is
    // cleared, the bar goes, and controls move back up.
    delete Menu;
    EXPECT_EQ(Form.Menu(), nullptr);
    EXPECT_EQ(Window->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(WidgetOf(*Later)->mapTo(Window, QPoint(0, 0)), QPoint(8, 40));
}

namespace {

// Writes each byte as two uppercase hex digits, high nibble first. Before every 32nd byte,
// starting with the first, it adds a newline and four spaces. The text always begins on a new
// line, and each line holds 64 digits.
std::string HexLines(const std::vector<uint8_t>& Bytes) {
    static const char Digits[] = "0123456789ABCDEF";
    std::string Text;
    for (size_t I = 0; I < Bytes.size(); ++I) {
        if (I % 32 == 0) Text += "\n    ";
        Text += Digits[Bytes[I] >> 4];
        Text += Digits[Bytes[I] & 15];
    }
    return Text;
}

// An .ico file with one 1 x 1 red 32-bit bitmap image.
std::vector<uint8_t> OnePixelIcon() {
    // The 22 bytes here, the 40-byte header array and 8 pixel and mask bytes make 70 bytes. The
    // header array's elements after the 16 given are zero-filled.
    std::vector<uint8_t> File = {0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 32, 0, 48, 0, 0, 0, 22, 0, 0, 0};
    const uint8_t Header[40] = {40, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0};
    File.insert(File.end(), std::begin(Header), std::end(Header));
    for (uint8_t B : {0, 0, 255, 255, 0, 0, 0, 0}) File.push_back(B); // the pixel, then its mask row
    return File;
}

// An .ico file whose one image is PNG-compressed: valid for other tools, not decoded here.
std::vector<uint8_t> PngOnlyIcon() {
    // The file has 22 bytes before the image data and only 12 bytes of PNG data after them, 34
    // bytes in all.
    std::vector<uint8_t> File = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 12, 0, 0, 0, 22, 0, 0, 0};
    const uint8_t Png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    File.insert(File.end(), std::begin(Png), std::end(Png));
    return File;
}

} // namespace

// For each case the raw icon data must survive reading and writing unchanged. A decoded picture
// and a window icon must exist only when the data decodes here.
TEST_F(StandardControlSet, TheFormIconIsKeptByteForByteAndShownWhenItDecodes) {
    const struct {
        const char* Name;
        std::vector<uint8_t> Data;
        bool Decodes;
    } Cases[] = {{"a bitmap image", OnePixelIcon(), true}, {"PNG images only", PngOnlyIcon(), false}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // The bytes go into the description as an Icon.Data hex block, in the same layout HexLines
        // produces.
        const std::string Source = Wrap("  Icon.Data = {" + HexLines(Case.Data) + "}\n");
        TForm Form(nullptr);
        ReadComponentText(Source, Form, AnyRoot());
        // Kept byte for byte even when not decoded, so writing back does not lose an image this
        // library cannot read.
        EXPECT_EQ(Form.Icon().Data(), Case.Data);
        // Icon() is the decoded picture; it is empty for the PNG-only file.
        EXPECT_EQ(!Form.Icon().Icon().Empty(), Case.Decodes);
        TForm Again(nullptr);
        ReadComponentText(WriteComponentText(Form), Again, AnyRoot());
        EXPECT_EQ(Again.Icon().Data(), Case.Data);
        Form.Show();
        // The shown window icon is checked at its one pixel: red only for the decoded bitmap. A
        // null icon counts as not decoded.
        const QIcon Shown = WidgetOf(Form)->window()->windowIcon();
        EXPECT_EQ(!Shown.isNull() && Shown.pixmap(1, 1).toImage().pixel(0, 0) == qRgb(255, 0, 0),
                  Case.Decodes);
    }
    // A form that never had icon data writes no Icon line at all.
    TForm Plain(nullptr);
    EXPECT_EQ(WriteComponentText(Plain).find("Icon"), std::string::npos);
}

// A version stamp from the other designer is kept as a string property, written back unchanged,
// and written only when it was read.
TEST_F(StandardControlSet, TheOtherDesignersVersionStampIsKept) {
    TForm Form(nullptr);
    ReadComponentText(Wrap("  LCLVersion = '2.2.6.0'\n"), Form, AnyRoot());
    EXPECT_EQ(Form.LCLVersion(), "2.2.6.0");
    EXPECT_NE(WriteComponentText(Form).find("LCLVersion = '2.2.6.0'"), std::string::npos);
    TForm Plain(nullptr);
    EXPECT_EQ(WriteComponentText(Plain).find("LCLVersion"), std::string::npos);
}

TEST_F(StandardControlSet, AHiddenTabKeepsItsSheet) {
    // Second is the active page and has its tab hidden, so a hidden tab must still be a page with
    // its own index.
    const std::string Source = Wrap("  object Pages: TPageControl\n"
                                    "    ActivePage = Second\n"
                                    "    object First: TTabSheet\n      Caption = 'First'\n    end\n"
                                    "    object Second: TTabSheet\n      Caption = 'Second'\n"
                                    "      TabVisible = False\n    end\n"
                                    "  end\n");
    TForm Form(nullptr);
    ReadComponentText(Source, Form, AnyRoot());
    auto* Pages = dynamic_cast<TPageControl*>(Form.FindComponent("Pages"));
    auto* Second = dynamic_cast<TTabSheet*>(Form.FindComponent("Second"));
    ASSERT_TRUE(Pages && Second);
    EXPECT_FALSE(Second->TabVisible());
    // Hiding the tab does not remove the sheet: both pages are counted, and Second keeps index 1.
    EXPECT_EQ(Pages->PageCount(), 2);
    EXPECT_EQ(Second->PageIndex(), 1);
    EXPECT_NE(WriteComponentText(Form).find("TabVisible = False"), std::string::npos);
    Form.Show();
    auto* Tabs = qobject_cast<QTabWidget*>(WidgetOf(*Pages));
    ASSERT_NE(Tabs, nullptr);
    // The native tab widget holds both tabs and hides only the second.
    EXPECT_EQ(std::make_pair(Tabs->count(), Tabs->isTabVisible(1)), std::make_pair(2, false));
    EXPECT_TRUE(Tabs->isTabVisible(0));
    // Shown again, and moved: the tab is there and stays where the page goes.
    Second->SetTabVisible(true);
    EXPECT_TRUE(Tabs->isTabVisible(1));
    Second->SetTabVisible(false);
    // Moving the hidden page to index 0 moves its hidden state with it: tab 0 is now hidden and
    // tab 1, First, is visible.
    Second->SetPageIndex(0);
    EXPECT_FALSE(Tabs->isTabVisible(0));
    EXPECT_TRUE(Tabs->isTabVisible(1));
}

// ---------------------------------------------------------------------------------------------------
// Picture buttons, bars and actions

TEST_F(StandardControlSet, SpeedButtonsOfAGroupStayDownOneAtATime) {
    TForm Form(nullptr);
    std::vector<TSpeedButton*> Group;
    for (const char* Name : {"A", "B", "C"}) {
        auto* Button = Put<TSpeedButton>(Form, Name);
        Button->SetGroupIndex(1);
        Group.push_back(Button);
    }
    auto* Plain = Put<TSpeedButton>(Form, "Plain");
    // Plain keeps GroupIndex 0, so it cannot stay down.
    Plain->SetDown(true);
    EXPECT_FALSE(Plain->Down()) << "only a grouped button stays down";
    Form.Show();
    const auto Downs = [&] {
        std::string Text;
        for (TSpeedButton* B : Group) Text += B->Down() ? 'D' : '-';
        return Text;
    };
    // Clicking one grouped button puts it down and the others up.
    QTest::mouseClick(WidgetOf(*Group[1]), Qt::LeftButton);
    EXPECT_EQ(Downs(), "-D-");
    QTest::mouseClick(WidgetOf(*Group[2]), Qt::LeftButton);
    EXPECT_EQ(Downs(), "--D");
    // A second click on the down button leaves it down, because the group does not allow all
    // buttons up.
    QTest::mouseClick(WidgetOf(*Group[2]), Qt::LeftButton);
    EXPECT_EQ(Downs(), "--D") << "the last one stays down";
    // The native button's checked state follows the control's Down.
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(WidgetOf(*Group[2]))->isChecked());
    // With AllowAllUp, the same click releases the last down button, and the group can have none
    // down.
    Group[2]->SetAllowAllUp(true);
    QTest::mouseClick(WidgetOf(*Group[2]), Qt::LeftButton);
    EXPECT_EQ(Downs(), "---");
}

TEST_F(StandardControlSet, BitBtnKindsAndGlyphs) {
    TForm Form(nullptr);
    auto* Ok = Put<TBitBtn>(Form, "Ok");
    // Choosing a kind sets the caption, makes the button the default, and sets the modal result.
    Ok->SetKind(bkOK);
    EXPECT_EQ(std::make_tuple(Ok->Caption(), Ok->Default(), Ok->ModalResult()),
              std::make_tuple(std::string("OK"), true, mrOk));
    TBitmap& Glyph = Ok->Glyph().Bitmap();
    // A 32 x 16 bitmap with NumGlyphs 2 is split into two 16 x 16 glyphs. Changed() tells the
    // button the bitmap was edited in place.
    Glyph.SetPixelFormat(pf24bit);
    Glyph.SetSize(32, 16); // two glyphs of 16 x 16
    Ok->SetNumGlyphs(2);
    Ok->Glyph().Changed();
    Form.Show();
    auto* Native = qobject_cast<QAbstractButton*>(WidgetOf(*Ok));
    ASSERT_FALSE(Native->icon().isNull());
    // The icon is one glyph, 32 / 2 = 16 wide, not the whole bitmap.
    EXPECT_EQ(Native->icon().availableSizes().value(0), QSize(16, 16));
    auto* Close = Put<TBitBtn>(Form, "Close");
    Close->SetKind(bkClose);
    auto* Plain = Put<TBitBtn>(Form, "Plain");
    // Close has a kind and no glyph, so it shows a stock picture; Plain has neither and shows no
    // icon.
    for (const auto& [Button, Stock] : {std::pair{Close, true}, std::pair{Plain, false}})
        EXPECT_EQ(qobject_cast<QAbstractButton*>(WidgetOf(*Button))->icon().isNull(), !Stock)
            << Button->Name() << ": a kind without a glyph shows its stock picture";
    int Clicks = 0;
    Close->SetOnClick([&](TObject*) { ++Clicks; });
    // A bkClose click closes the form and, as the count shows, does not run OnClick.
    Close->Click();
    EXPECT_FALSE(Form.Visible()) << "bkClose closes the form";
    EXPECT_EQ(Clicks, 0);
}

TEST_F(StandardControlSet, SplitterResizesTheControlBeforeItWithinMinSize) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 300, 100);
    auto* Left = Put<TPanel>(Form, "Left");
    Left->SetWidth(100);
    Left->SetAlign(alLeft);
    auto* Splitter = Put<TSplitter>(Form, "Splitter");
    // The asked Left of 150 does not hold: left alignment places the splitter right after Left, at
    // 100, and makes Left the control it resizes.
    Splitter->SetLeft(150);
    Splitter->SetAlign(alLeft);
    auto* Rest = Put<TPanel>(Form, "Rest");
    Rest->SetAlign(alClient);
    ASSERT_EQ(Splitter->Left(), 100);
    ASSERT_EQ(Splitter->ResizedControl(), Left);
    int Moved = 0;
    Splitter->SetOnMoved([&](TObject*) { ++Moved; });
    // Each pair is a drag distance and the width Left must end with. +40 from 100 gives 140. -500
    // stops at 30. +500 stops at 267, which is 300 minus the splitter's 3 and 30 more for Rest.
    const std::vector<std::pair<int, int>> Drags = {{+40, 140}, {-500, 30}, {+500, 267}};
    for (const auto& [Delta, Width] : Drags) {
        // One drag is a press at x 1, a move by Delta, and a release. Each drag counts one
        // OnMoved.
        Splitter->DispatchMouseDown(mbLeft, 0, 1, 5);
        Splitter->DispatchMouseMove(ssLeft, 1 + Delta, 5);
        Splitter->DispatchMouseUp(mbLeft, 0, 1 + Delta, 5);
        EXPECT_EQ(Left->Width(), Width) << Delta;
        EXPECT_EQ(Splitter->Left(), Width);
        // Rest stays right after the 3-pixel splitter, so client alignment follows every drag.
        EXPECT_EQ(Rest->Left(), Width + 3);
    }
    EXPECT_EQ(Moved, 3);
}

TEST_F(StandardControlSet, StatusBarPanelsAndScrollBoxContent) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 300, 100);
    auto* Bar = Put<TStatusBar>(Form, "Bar");
    // The first panel has width 80; the second is given no width and takes the rest of the bar.
    Bar->Panels().Add()->SetWidth(80);
    Bar->Panels().Add()->SetText("rest");
    // The bar aligns to the bottom without SetAlign: 100 - 19 = 81.
    EXPECT_EQ(Bar->BoundsRect(), Bounds(0, 81, 300, 19)) << "at the bottom by default";
    // Panel rectangles are given as left, top, right, bottom. The second starts 2 pixels after the
    // first ends at 80 and reaches the bar's right edge at 300.
    EXPECT_EQ(Bar->PanelRects(), (std::vector<TRect>{{0, 0, 80, 19}, {82, 0, 300, 19}}));
    auto* Box = Put<TScrollBox>(Form, "Box");
    Box->SetBounds(0, 0, 100, 50);
    auto* Far = Put<TButton>(*Box, "Far");
    Far->SetBounds(150, 120, 40, 20);
    Form.Show();
    QApplication::processEvents();
    // The content size is the farthest right and bottom edge of the children: 150 + 40 = 190 and
    // 120 + 20 = 140.
    EXPECT_EQ(Box->ContentSize(), (TPoint{190, 140}));
    EXPECT_EQ(WidgetOf(*Far)->parentWidget()->size(), QSize(190, 140))
        << "the scrolled content fits the children";
}

TEST_F(StandardControlSet, ActionsDriveTheirButtonsAndMenuItems) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 200, 100);
    auto* List = new TActionList(&Form);
    auto* Save = new TAction(&Form);
    // Making the list the action's parent component puts the action in it. That is why the list's
    // count drops when the action is deleted.
    Save->SetParentComponent(List);
    Save->SetCaption("&Save");
    Save->SetShortCut(scCtrl | 'S');
    int Saved = 0;
    Save->SetOnExecute([&](TObject*) { ++Saved; });
    auto* Button = Put<TButton>(Form, "Button");
    auto* Item = new TMenuItem(&Form);
    // Linking copies the action's caption, and for the menu item its shortcut, into the client.
    Button->SetAction(Save);
    Item->SetAction(Save);
    EXPECT_EQ(std::make_pair(Button->Caption(), Item->Caption()),
              std::make_pair(std::string("&Save"), std::string("&Save")));
    EXPECT_EQ(Item->ShortCut(), TShortCut(scCtrl | 'S'));
    // A click on either client runs the action's OnExecute.
    Button->Click();
    Item->Click();
    EXPECT_EQ(Saved, 2);
    // The action's Enabled is pushed to every linked client.
    Save->SetEnabled(false);
    EXPECT_FALSE(Button->Enabled());
    EXPECT_FALSE(Item->Enabled());
    Save->SetEnabled(true);
    Form.Show();
    Focus(WidgetOf(*Button));
    // Ctrl+S is the action's shortcut. No menu item is on the form's menu here, so the form itself
    // handles the key for its actions.
    QTest::keyClick(WidgetOf(*Button), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Saved, 3) << "the form runs its actions' shortcuts";
    // Deleting the action unlinks both clients and removes it from its list.
    delete Save;
    EXPECT_EQ(Button->Action(), nullptr);
    EXPECT_EQ(Item->Action(), nullptr);
    EXPECT_EQ(List->ActionCount(), 0);
    Button->Click(); // nothing left to execute
    EXPECT_EQ(Saved, 3);
}

// ---------------------------------------------------------------------------------------------------
// The porter's test form: every class of the set in one file, as a ported application has them

TEST_F(StandardControlSet, ThePortersFormLoadsShowsAnswersAndWritesBack) {
    // Opened in binary mode so the reader sees the file's bytes and line ends as stored.
    std::ifstream File(TEST_DATA_DIR "/porter-form.dfm", std::ios::binary);
    const std::string Text((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    // An empty text means the file was not found or could not be read.
    ASSERT_FALSE(Text.empty());
    std::vector<std::string> Events;
    const auto Note = [&Events](const char* Name) {
        return TNotifyEvent([&Events, Name](TObject*) { Events.push_back(Name); });
    };
    TFormReadOptions Options;
    Options.AnyRootClass = true;
    // Handlers for five of the form's names. Events records which ran, so the test can check their
    // order.
    Options.Handlers = {
        {"FormCreate", Note("create")},
        {"FormShow", Note("show")},
        {"OpenExecute", Note("open")},
        {"FormCloseQuery", TCloseQueryEvent([&Events](TObject*, bool&) { Events.push_back("query"); })},
        {"FormClose", TCloseEvent([&Events](TObject*, TCloseAction&) { Events.push_back("close"); })}};
    TForm Form(nullptr);
    ReadComponentText(Text, Form, Options);
    // OnCreate runs here, after reading and before Show, so the events start with create, then
    // show.
    Form.AfterConstruction();
    Form.Show();
    // Every component the file created belongs to a registered class.
    for (int I = 0; I < Form.ComponentCount(); ++I)
        EXPECT_NE(FindClass(Form.Components(I)->ClassName()), nullptr);

    auto* Name = dynamic_cast<TEdit*>(Form.FindComponent("NameEdit"));
    auto* Body = dynamic_cast<TPanel*>(Form.FindComponent("Body"));
    ASSERT_TRUE(Name && Body);
    // Body's bounds come from alignment beside the other aligned controls of the file, not only
    // from its own designed bounds.
    EXPECT_EQ(Body->BoundsRect(), Bounds(123, 30, 357, 311))
        << "aligned between the list, the tool bar and the status bar";
    Focus(WidgetOf(*Name));
    // Ctrl+O runs the open action by its shortcut; Return then clicks the file's default button.
    QTest::keyClick(WidgetOf(*Name), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(WidgetOf(*Name), Qt::Key_Return);
    EXPECT_EQ(Form.ModalResult(), mrOk) << "Return clicks the OK button";
    // Closing asks OnCloseQuery, then calls OnClose, and ends the expected order after open.
    Form.Close();
    EXPECT_EQ(Events, (std::vector<std::string>{"create", "show", "open", "query", "close"}));
    EXPECT_EQ(dynamic_cast<TSpeedButton*>(Form.FindComponent("OpenButton"))->Caption(), "&Open");

    const std::string Written = WriteComponentText(Form);
    TForm Again(nullptr);
    // The second read uses the test default and leaves unknown handler names empty. Both written
    // texts must be equal, so the loaded, shown and used form still writes to a fixed point.
    TFormReadOptions Quiet = AnyRoot();
    ReadComponentText(Written, Again, Quiet);
    EXPECT_EQ(WriteComponentText(Again), Written);
}

// ---------------------------------------------------------------------------------------------------
// Refused input: the reader's message names the line and the path, and no component is left.

TEST_F(StandardControlSet, BadValuesAreRefusedWithThePlaceAndNothingIsLeft) {
    // One memo whose Lines list holds one string more than the limit, so the reader must refuse it
    // while reading the list.
    std::string TooLong = "  object Memo1: TMemo\n    Lines.Strings = (\n";
    // The loop runs from 0 through MaxFormStringListCount, which is one more than the limit. The
    // message below names 100001 strings against the 100000 allowed.
    for (size_t I = 0; I <= MaxFormStringListCount; ++I) TooLong += "      'x'\n";
    TooLong += "    )\n  end\n";
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {"  object C: TComboBox\n    ItemIndex = -2\n  end\n",
         "line 7: C.ItemIndex: ItemIndex -2 is out of range"},
        {"  object P: TPanel\n    BevelOuter = bvSunken\n  end\n",
         "line 7: P.BevelOuter: unknown value 'bvSunken' of TBevelCut"},
        {TooLong,
         "line 7: Memo1.Lines.Strings: a list of 100001 strings is longer than the 100000 a form may hold"},
        {"  object E: TEdit\n    PasswordChar = '**'\n  end\n",
         "line 7: E.PasswordChar: PasswordChar must be one character, not '**'"},
        {"  object L: TListBox\n    Items.Strings = ('a' 1)\n  end\n",
         "line 7: L.Items.Strings: expected only strings in the list"},
        {"  object B: TBitBtn\n    Glyph.Data = {\n      0400000041424344}\n  end\n",
         "line 7: B.Glyph.Data: "},
        {"  object S: TSpeedButton\n    Glyph.Data = {\n      0100}\n  end\n", "line 7: S.Glyph.Data: "},
        {"  Position = poCentre\n", "line 6: Form1.Position: unknown value 'poCentre' of TPosition"},
        {"  object T: TToolBar\n    object B: TToolButton\n      Style = tbsBig\n    end\n  end\n",
         "line 8: B.Style: unknown value 'tbsBig' of TToolButtonStyle"},
        {"  object E: TEdit\n    AnchorSideTop.Side = asrMiddle\n  end\n",
         "line 7: E.AnchorSideTop.Side: unknown value 'asrMiddle' of TAnchorSideReference"},
        {"  object E: TEdit\n    AnchorSideLeft.Control = Nowhere\n  end\n",
         "line 7: E.AnchorSideLeft.Control: unknown component 'Nowhere'"},
        {"  object E: TEdit\n    AnchorSideLeft.Control = MainMenu1\n  end\n  object MainMenu1: TMainMenu\n  "
         "end\n",
         "line 7: E.AnchorSideLeft.Control: "},
        {"  object B: TButton\n    object I: TMenuItem\n    end\n  end\n",
         "line 7: I: B cannot contain menu items"},
    };
    // A fresh form for each case, so the count checked afterwards reflects only that case's failed
    // read.
    for (const auto& [Body, Message] : Cases) {
        SCOPED_TRACE(Message);
        TForm Form(nullptr);
        try {
            ReadComponentText(Wrap(Body), Form, AnyRoot());
            // Reached only when the read did not throw.
            ADD_FAILURE() << "no error";
        } catch (const Exception& E) {
            EXPECT_NE(std::string(E.what()).find(Message), std::string::npos) << E.what();
        }
        // A refused read removes every component it had already created, including those read
        // before the bad line.
        EXPECT_EQ(Form.ComponentCount(), 0);
    }
}
