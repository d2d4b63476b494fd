// SPDX-License-Identifier: MIT
// Inherited forms read on top of their ancestors (tests/data/ancestors), inline frames from their
// frame's file, and both written back as the descendants they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "vcl/ExtCtrls.h"
#include "vcl/FormAncestors.h"
#include "vcl/FormPlaceholders.h"
#include "vcl/Forms.h"
#include "vcl/Frames.h"
#include "vcl/Panels.h"
#include "vcl/StandardClasses.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streaming.h"

using namespace vcl;

namespace {

const std::string Forms = TEST_DATA_DIR "/ancestors/forms";
const std::string Loop = TEST_DATA_DIR "/ancestors/loop";
const std::string Frames = TEST_DATA_DIR "/ancestors/frames";

std::string ReadText(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// Builds the reading options every test here shares: any root class is accepted, unknown event
// handlers are left empty, and the given folders are searched for ancestor and frame files.
// Lenient chooses between reporting each problem in the inventory and throwing at the first one.
TFormReadOptions Options(bool Lenient, std::vector<std::string> Folders) {
    TFormReadOptions O;
    O.AnyRootClass = true;
    O.LeaveUnknownHandlersEmpty = true;
    O.Lenient = Lenient;
    O.AncestorFolders = std::move(Folders);
    return O;
}

// Registers the standard classes once for the suite, before any test reads a form, and gives each
// test the text of child.lfm from the forms folder.
class FormAncestors : public testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterStandardClasses(); }
    const std::string Child = ReadText(Forms + "/child.lfm");
};

// With the forms folder searched, child.lfm finds its one ancestor, base.lfm. Width 300 comes only
// from the ancestor. Button1 takes its caption and visibility from the descendant and its Left and
// parent from the ancestor. Label1 exists only in the ancestor and Extra only in the descendant.
TEST_F(FormAncestors, TheAncestorIsReadFirstAndTheDescendantOnTop) {
    {
        TForm Form(nullptr);
        const TFormReadReport Report = ReadComponentText(Child, Form, Options(true, {Forms}));
        ASSERT_EQ(Report.Inventory.Ancestors.size(), 1u);
        EXPECT_NE(Report.Inventory.Ancestors[0].find("base.lfm"), std::string::npos);
        EXPECT_TRUE(Report.Inventory.MissingAncestors.empty());
        EXPECT_EQ(Form.Name(), "ChildForm");
        EXPECT_EQ(Form.Caption(), "Child");
        EXPECT_EQ(Form.Width(), 300); // from the ancestor
        auto* Button = dynamic_cast<TButton*>(Form.FindComponent("Button1"));
        ASSERT_NE(Button, nullptr);
        EXPECT_EQ(Button->Caption(), "Go");
        EXPECT_TRUE(Button->Visible());
        EXPECT_EQ(Button->Left(), 8);
        EXPECT_EQ(Button->Parent(), Form.FindComponent("Panel1"));
        ASSERT_NE(dynamic_cast<TLabel*>(Form.FindComponent("Label1")), nullptr);
        ASSERT_NE(dynamic_cast<TButton*>(Form.FindComponent("Extra")), nullptr);
        // The order index puts the descendant's label before the ancestor's controls.
        auto* Panel = dynamic_cast<TPanel*>(Form.FindComponent("Panel1"));
        ASSERT_NE(Panel, nullptr);
        // Three controls on the panel: the descendant's First takes index 0 through its order
        // index, so the ancestor's Button1 moves to index 1.
        ASSERT_EQ(Panel->ControlCount(), 3);
        EXPECT_EQ(Panel->Controls(0)->Name(), "First");
        EXPECT_EQ(Panel->Controls(1)->Name(), "Button1");
        // Grid's class, TVendorGrid, is registered nowhere, so even a lenient reading leaves it as
        // a placeholder.
        const TComponent* Grid = Form.FindComponent("Grid");
        ASSERT_NE(Grid, nullptr);
        EXPECT_TRUE(IsPlaceholder(*Grid));
        // Every object once: form, panel, two buttons, two labels, grid.
        EXPECT_EQ(Report.Inventory.Objects, 7u);
        // Every object counted is either shown or a placeholder, never both and never neither.
        EXPECT_EQ(Report.Inventory.Objects, Report.Inventory.Shown + Report.Inventory.Placeholders);
    }
}

// Writing back turns the header into "inherited" and writes only what the descendant changes.
// Values only the ancestor gives stay out. Reading the written text with the same folders must
// give the same text again.
TEST_F(FormAncestors, WritingBackKeepsTheDescendantAndIsAFixedPoint) {
    TForm Form(nullptr);
    (void)ReadComponentText(Child, Form, Options(true, {Forms}));
    const std::string First = WriteComponentText(Form);
    // The written class is the object's own, TForm, not the class named in the text.
    EXPECT_TRUE(First.starts_with("inherited ChildForm: TForm\n")) << First;
    EXPECT_NE(First.find("  Caption = 'Child'\n"), std::string::npos) << First;
    EXPECT_NE(First.find("    inherited Button1: TButton\n      Caption = 'Go'\n      Visible = True\n"),
              std::string::npos)
        << First;
    // The placeholder Grid writes back its kept descendant value, VendorOption = 2, under
    // "inherited". The ancestor's value 1 is checked absent below.
    EXPECT_NE(First.find("  inherited Grid: TVendorGrid\n    VendorOption = 2\n  end\n"), std::string::npos)
        << First;
    EXPECT_NE(First.find("  object Extra: TButton\n"), std::string::npos) << First;
    // The "[0]" order index is written, so a later reading puts First before the ancestor's
    // controls again.
    EXPECT_NE(First.find("    object First: TLabel [0]\n"), std::string::npos) << First;
    // What the descendant does not change stays the ancestor's.
    for (const char* Absent : {"Label1", "Base button", "VendorOption = 1", "Width = 300", "Left = 10"})
        EXPECT_EQ(First.find(Absent), std::string::npos) << Absent << " in\n" << First;

    // A fixed point: if any value drifted between reading and writing, the second written text
    // would differ from First.
    TForm Again(nullptr);
    (void)ReadComponentText(First, Again, Options(true, {Forms}));
    EXPECT_EQ(WriteComponentText(Again), First);
}

// An inherited object that the form's own text names but does not change is still written: the
// names a descendant marks inherited are what finds its ancestor when the written form is read again.
TEST_F(FormAncestors, InheritedObjectsTheTextNamesAreWrittenEvenUnchanged) {
    // Panel1 and Label1 are named as inherited. The expected output drops the Caption line, so the
    // value set here counts as no change from the ancestor. Both names must still be written.
    const std::string Text = "inherited ChildForm: TChildForm\n"
                             "  inherited Panel1: TPanel\n"
                             "    inherited Label1: TLabel\n"
                             "      Caption = 'Unchanged'\n"
                             "    end\n"
                             "  end\n"
                             "end\n";
    TForm Form(nullptr);
    // TChildForm's ancestor is found in the forms folder, so exactly one ancestor file is read.
    ASSERT_EQ(ReadComponentText(Text, Form, Options(true, {Forms})).Inventory.Ancestors.size(), 1u);
    const std::string First = WriteComponentText(Form);
    EXPECT_EQ(First, "inherited ChildForm: TForm\n"
                     "  inherited Panel1: TPanel\n"
                     "    inherited Label1: TLabel\n"
                     "    end\n"
                     "  end\n"
                     "end\n");
    TForm Again(nullptr);
    // The written text still finds its ancestor only because the unchanged inherited entries
    // stayed in it.
    EXPECT_EQ(ReadComponentText(First, Again, Options(true, {Forms})).Inventory.Ancestors.size(), 1u);
    EXPECT_EQ(WriteComponentText(Again), First);
}

// C inherits B, which inherits A: each text is read on top of the one before.
TEST_F(FormAncestors, AChainOfAncestorsIsReadOutermostFirst) {
    const std::string Chain = TEST_DATA_DIR "/ancestors/chain";
    TForm Form(nullptr);
    const TFormReadReport Report =
        ReadComponentText(ReadText(Chain + "/c.lfm"), Form, Options(false, {Chain}));
    // The ancestors are listed nearest first, b.lfm at 0 and a.lfm at 1, although the reading
    // applies a.lfm first.
    ASSERT_EQ(Report.Inventory.Ancestors.size(), 2u);
    EXPECT_NE(Report.Inventory.Ancestors[0].find("b.lfm"), std::string::npos);
    EXPECT_NE(Report.Inventory.Ancestors[1].find("a.lfm"), std::string::npos);
    auto* Panel = dynamic_cast<TPanel*>(Form.FindComponent("Panel1"));
    auto* Extra = dynamic_cast<TButton*>(Form.FindComponent("Extra"));
    ASSERT_NE(Panel, nullptr);
    ASSERT_NE(Extra, nullptr);
    // Panel1's width 150 and Extra's Top 100 come from the ancestors, since neither appears in the
    // written text below. Extra's caption and the form's caption are c.lfm's own.
    EXPECT_EQ(Panel->Width(), 150);
    EXPECT_EQ(Extra->Caption(), "C");
    EXPECT_EQ(Extra->Top(), 100);
    EXPECT_EQ(Form.Caption(), "C form");

    const std::string First = WriteComponentText(Form);
    // Only c.lfm's own changes are written: the form caption and Extra's caption, under inherited
    // headers.
    EXPECT_EQ(First,
              "inherited C: TForm\n  Caption = 'C form'\n  inherited Extra: TButton\n    Caption = 'C'\n"
              "  end\nend\n");
    TForm Again(nullptr);
    (void)ReadComponentText(First, Again, Options(false, {Chain}));
    EXPECT_EQ(WriteComponentText(Again), First);
}

// The loop folder holds no ancestor for TChildForm. A lenient reading reports one missing ancestor
// and lists none as read. It builds Button1 from the descendant's text alone and has no Label1,
// which only the ancestor gives.
TEST_F(FormAncestors, WithoutItsAncestorAnInheritedFormIsReadAsAPlainOne) {
    TForm Form(nullptr);
    const TFormReadReport Report = ReadComponentText(Child, Form, Options(true, {Loop}));
    ASSERT_EQ(Report.Inventory.MissingAncestors.size(), 1u);
    EXPECT_NE(Report.Inventory.MissingAncestors[0].Message.find("no ancestor form of TChildForm"),
              std::string::npos)
        << Report.Inventory.MissingAncestors[0].Message;
    EXPECT_TRUE(Report.Inventory.Ancestors.empty());
    EXPECT_NE(Form.FindComponent("Button1"), nullptr);
    EXPECT_EQ(Form.FindComponent("Label1"), nullptr);
    // Written back as it was read: the header kept, and every value the text holds.
    const std::string Text = WriteComponentText(Form);
    // The header stays "inherited", so reading this text with the right folder would still find
    // the ancestor.
    EXPECT_TRUE(Text.starts_with("inherited ChildForm: TForm\n")) << Text;

    TForm Strict(nullptr);
    try {
        (void)ReadComponentText(Child, Strict, Options(false, {Loop}));
        // Only vcl's Exception is caught. A read that returns normally fails here, and any other
        // exception type fails the test through gtest.
        ADD_FAILURE() << "read without an error";
    } catch (const Exception& E) {
        EXPECT_NE(E.Message().find("line 1: no ancestor form of TChildForm"), std::string::npos)
            << E.Message();
    }
}

// a.lfm's ancestors lead back to TA. A lenient reading names the loop in the inventory and still
// builds a.lfm's own object FromA. A strict reading throws and leaves the form empty.
TEST_F(FormAncestors, ALoopOfAncestorsIsNamed) {
    const std::string A = ReadText(Loop + "/a.lfm");
    TForm Form(nullptr);
    const TFormReadReport Report = ReadComponentText(A, Form, Options(true, {Loop}));
    ASSERT_EQ(Report.Inventory.MissingAncestors.size(), 1u);
    EXPECT_NE(Report.Inventory.MissingAncestors[0].Message.find("the ancestors form a loop: TA <- TB"),
              std::string::npos)
        << Report.Inventory.MissingAncestors[0].Message;
    EXPECT_NE(Form.FindComponent("FromA"), nullptr);

    TForm Strict(nullptr);
    EXPECT_THROW((void)ReadComponentText(A, Strict, Options(false, {Loop})), Exception);
    EXPECT_EQ(Strict.ComponentCount(), 0);
}

// The plain folder holds the ancestor of TChild, whose Panel1 is 200 wide. A strict reading
// accepts the ancestor and applies Height 60 on top.
TEST_F(FormAncestors, StrictReadingTakesAnAncestorButRefusesAnInheritedObjectItLacks) {
    const std::string Plain = TEST_DATA_DIR "/ancestors/plain";
    const std::string Good = "inherited Child: TChild\n"
                             "  inherited Panel1: TPanel\n"
                             "    Height = 60\n"
                             "  end\n"
                             "end\n";
    TForm Form(nullptr);
    (void)ReadComponentText(Good, Form, Options(false, {Plain}));
    auto* Panel = dynamic_cast<TPanel*>(Form.FindComponent("Panel1"));
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(Panel->Width(), 200);
    EXPECT_EQ(Panel->Height(), 60);
    // A TForm answers its own class name.
    EXPECT_EQ(WriteComponentText(Form), "inherited Child: TForm" + Good.substr(Good.find('\n')));

    std::string Bad = Good;
    Bad.insert(Bad.rfind("end"), "  inherited Nowhere: TButton\n  end\n");
    TForm Strict(nullptr);
    try {
        (void)ReadComponentText(Bad, Strict, Options(false, {Plain}));
        ADD_FAILURE() << "read without an error";
    } catch (const Exception& E) {
        EXPECT_NE(E.Message().find("line 5: inherited object 'Nowhere' is not in the ancestor form"),
                  std::string::npos)
            << E.Message();
    }
    EXPECT_EQ(Strict.ComponentCount(), 0);
    TForm Lenient(nullptr);
    const TFormReadReport Report = ReadComponentText(Bad, Lenient, Options(true, {Plain}));
    ASSERT_EQ(Report.Inventory.MissingAncestors.size(), 1u);
    EXPECT_EQ(Report.Inventory.MissingAncestors[0].Line, 5);
    EXPECT_NE(Lenient.FindComponent("Nowhere"), nullptr);
}

// Looks a button up in the frame's own name scope. A null frame gives null instead of being
// dereferenced.
TButton* ButtonOf(const TComponent* Frame, const char* Name) {
    return Frame ? dynamic_cast<TButton*>(Frame->FindComponent(Name)) : nullptr;
}

// Inline frames read from their frame's form file (tests/data/ancestors/frames), in their own name
// scope, and written back with only what each use of the frame changes.
class FormFrames : public testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterStandardClasses(); }
    const std::string Dialog = ReadText(Frames + "/dialog.dfm");
};

// All frame files are in the frames folder, so the strict and the lenient reading must each
// succeed and build the same objects.
TEST_F(FormFrames, AFrameIsReadFromItsFileAndNamesItsComponentsInItsOwnScope) {
    for (const bool Lenient : {true, false}) {
        SCOPED_TRACE(Lenient ? "lenient" : "strict");
        TForm Form(nullptr);
        const TFormReadReport Report = ReadComponentText(Dialog, Form, Options(Lenient, {Frames}));
        auto* Top = dynamic_cast<TFrame*>(Form.FindComponent("TopBar"));
        auto* Bottom = dynamic_cast<TFrame*>(Form.FindComponent("BottomBar"));
        ASSERT_NE(Top, nullptr);
        ASSERT_NE(Bottom, nullptr);
        // TopBar is a TFrame that answers the class named on its inline line, TButtonBar, and its
        // parent is the form.
        EXPECT_EQ(Top->ClassName(), "TButtonBar");
        EXPECT_EQ(Top->Parent(), &Form);
        // Both frames hold an OkButton: each in its own scope, none in the form's.
        EXPECT_EQ(Form.FindComponent("OkButton"), nullptr);
        ASSERT_NE(ButtonOf(Top, "OkButton"), nullptr);
        ASSERT_NE(ButtonOf(Bottom, "OkButton"), nullptr);
        EXPECT_EQ(ButtonOf(Top, "OkButton")->Caption(), "Save");
        EXPECT_EQ(ButtonOf(Bottom, "OkButton")->Caption(), "OK");
        EXPECT_EQ(ButtonOf(Top, "OkButton")->Parent(), Top);
        EXPECT_EQ(ButtonOf(Top, "CancelButton")->Left(), 90);
        // The use's own values on top of the frame file's.
        EXPECT_EQ(Top->Top(), 40);
        EXPECT_EQ(Top->Width(), 200);
        EXPECT_EQ(Bottom->Width(), 280);
        // An object the use adds belongs to the frame.
        TButton* Help = ButtonOf(Bottom, "HelpButton");
        ASSERT_NE(Help, nullptr);
        EXPECT_EQ(Help->Owner(), Bottom);
        EXPECT_EQ(Help->Parent(), Bottom);
        EXPECT_FALSE(Help->ComponentState() & csLoading);
        EXPECT_FALSE(Top->ComponentState() & csLoading);

        ASSERT_EQ(Report.Inventory.Frames.size(), 2u);
        EXPECT_EQ(Report.Inventory.Frames[0].Path, "Dialog.TopBar");
        EXPECT_EQ(Report.Inventory.Frames[0].Line, 14);
        EXPECT_NE(Report.Inventory.Frames[0].Message.find("buttonbar.dfm"), std::string::npos);
        // The form, its label, two frames of two buttons each and the added button.
        EXPECT_EQ(Report.Inventory.Objects, 9u);
        // Every object here is a registered class read from a file, so none is a placeholder.
        EXPECT_EQ(Report.Inventory.Shown, 9u);
        EXPECT_EQ(Report.Inventory.Placeholders, 0u);
    }
}

// Each use writes only its own changes: TopBar's position, its OkButton caption 'Save' and
// BottomBar's width 280. CancelButton, the file's 'OK' caption and Height 40 come only from the
// frame file and stay out.
TEST_F(FormFrames, WritingBackGivesEachUseWithItsChangesOnlyAndIsAFixedPoint) {
    TForm Form(nullptr);
    (void)ReadComponentText(Dialog, Form, Options(true, {Frames}));
    const std::string First = WriteComponentText(Form);
    EXPECT_NE(First.find("  inline TopBar: TButtonBar\n    Left = 8\n    Top = 40\n"), std::string::npos)
        << First;
    EXPECT_NE(First.find("    inherited OkButton: TButton\n      Caption = 'Save'\n    end\n"),
              std::string::npos)
        << First;
    EXPECT_NE(First.find("    Width = 280\n"), std::string::npos) << First;
    EXPECT_NE(First.find("    object HelpButton: TButton\n"), std::string::npos) << First;
    // What a use does not change stays the frame file's.
    for (const char* Absent : {"CancelButton", "'OK'", "Height = 40"})
        EXPECT_EQ(First.find(Absent), std::string::npos) << Absent << " in\n" << First;

    TForm Again(nullptr);
    (void)ReadComponentText(First, Again, Options(true, {Frames}));
    // CancelButton was not written, yet after reading again it carries 'Cancel' from the frame
    // file.
    EXPECT_EQ(ButtonOf(Again.FindComponent("TopBar"), "CancelButton")->Caption(), "Cancel");
    EXPECT_EQ(WriteComponentText(Again), First);
}

// Without the frame's file, or for a frame that would hold itself, a lenient reading keeps the inline
// object as a placeholder and a strict one refuses the form, naming the frame.
TEST_F(FormFrames, AFrameWithoutItsFileOrHoldingItselfIsAPlaceholderOrRefused) {
    // One failing frame per row. Text is the form read, Folders the folders searched, and Error
    // the text the strict exception must contain.
    struct TCase {
        const char* What;
        std::string Text;
        std::vector<std::string> Folders;
        const char* Placeholder; // the component that stays a placeholder
        const char* Error;
    };
    // The form holds a single use of TSelfish. The Inner named in the expected error does not
    // appear in this text, so it comes from reading TSelfish's file in the frames folder.
    const std::string SelfishUse = "object F: TForm\n  inline Use: TSelfish\n  end\nend\n";
    for (const TCase& C : {
             // Rows: with no folders, inline objects are refused outright. The plain folder has no
             // file for TButtonBar. In the frames folder, TSelfish holds itself.
             TCase{"no folders", Dialog, {}, "TopBar", "line 14: 'inline' objects are not supported"},
             TCase{"no file of the class",
                   Dialog,
                   {TEST_DATA_DIR "/ancestors/plain"},
                   "TopBar",
                   "line 14: inline frame 'TopBar': no form file of class TButtonBar"},
             TCase{"holds itself",
                   SelfishUse,
                   {Frames},
                   "",
                   "line 4: inline frame 'Inner': the frame TSelfish holds itself"},
         }) {
        SCOPED_TRACE(C.What);
        TForm Form(nullptr);
        const TFormReadReport Report = ReadComponentText(C.Text, Form, Options(true, C.Folders));
        // An empty Placeholder string marks the row where the outer use is read and only the
        // nested frame stays a placeholder.
        if (*C.Placeholder) {
            const TComponent* Kept = Form.FindComponent(C.Placeholder);
            ASSERT_NE(Kept, nullptr);
            EXPECT_TRUE(IsPlaceholder(*Kept));
        } else {
            // The outer use is read; the frame inside itself stays a placeholder.
            const TComponent* Use = Form.FindComponent("Use");
            ASSERT_NE(dynamic_cast<const TFrame*>(Use), nullptr);
            const TComponent* Inner = Use->FindComponent("Inner");
            ASSERT_NE(Inner, nullptr);
            EXPECT_TRUE(IsPlaceholder(*Inner));
        }
        EXPECT_EQ(Report.Inventory.Objects, Report.Inventory.Shown + Report.Inventory.Placeholders);
        // Even with placeholders, the lenient result must read and write back to the same text.
        TForm Again(nullptr);
        (void)ReadComponentText(WriteComponentText(Form), Again, Options(true, C.Folders));
        EXPECT_EQ(WriteComponentText(Again), WriteComponentText(Form));

        TForm Strict(nullptr);
        try {
            (void)ReadComponentText(C.Text, Strict, Options(false, C.Folders));
            ADD_FAILURE() << "read without an error";
        } catch (const Exception& E) {
            EXPECT_NE(E.Message().find(C.Error), std::string::npos) << E.Message();
        }
        // A strict refusal keeps none of the components it made.
        EXPECT_EQ(Strict.ComponentCount(), 0);
    }
}

// A frame whose file holds uses of another frame: the form changes an object inside one of those
// uses (in that use's own scope), and what the middle frame's file changed stays its own.
TEST_F(FormFrames, AFrameInAFrameIsChangedInItsOwnScope) {
    // TPanelPair's file holds uses LeftBar and RightBar of TButtonBar. The form changes only
    // LeftBar's CancelButton. RightBar's OkButton caption 'Apply' comes from TPanelPair's file,
    // and its 'Cancel' from TButtonBar's.
    const std::string Text = "object Outer: TForm\n"
                             "  inline Pair: TPanelPair\n"
                             "    Top = 10\n"
                             "    inherited LeftBar: TButtonBar\n"
                             "      inherited CancelButton: TButton\n"
                             "        Caption = 'Close'\n"
                             "      end\n"
                             "    end\n"
                             "  end\n"
                             "end\n";
    for (const bool Lenient : {true, false}) {
        SCOPED_TRACE(Lenient ? "lenient" : "strict");
        TForm Form(nullptr);
        (void)ReadComponentText(Text, Form, Options(Lenient, {Frames}));
        const TComponent* Pair = Form.FindComponent("Pair");
        ASSERT_NE(Pair, nullptr);
        const TComponent* LeftBar = Pair->FindComponent("LeftBar");
        const TComponent* RightBar = Pair->FindComponent("RightBar");
        ASSERT_NE(LeftBar, nullptr);
        ASSERT_NE(RightBar, nullptr);
        ASSERT_NE(ButtonOf(LeftBar, "CancelButton"), nullptr);
        EXPECT_EQ(ButtonOf(LeftBar, "CancelButton")->Caption(), "Close");
        EXPECT_EQ(ButtonOf(RightBar, "OkButton")->Caption(), "Apply");
        EXPECT_EQ(ButtonOf(RightBar, "CancelButton")->Caption(), "Cancel");
        // CancelButton is found only inside each bar's scope, neither in the form's nor in Pair's.
        EXPECT_EQ(Form.FindComponent("CancelButton"), nullptr);
        EXPECT_EQ(Pair->FindComponent("CancelButton"), nullptr);

        const std::string Written = WriteComponentText(Form);
        // The written form must end with the text's own inline block word for word, so nothing
        // supplied by either frame file is added.
        EXPECT_TRUE(Written.ends_with(Text.substr(Text.find("  inline")))) << Written;
        TForm Again(nullptr);
        (void)ReadComponentText(Written, Again, Options(Lenient, {Frames}));
        EXPECT_EQ(WriteComponentText(Again), Written);
    }
}

// Frames holding uses of frames multiply: sixteen levels of ten uses each would be 10^16 objects. The
// reading stops adding frames at the limit, keeps the rest as placeholders, and says why.
TEST_F(FormFrames, UsesOfUsesStopAtTheLimit) {
    namespace fs = std::filesystem;
    // The process id makes the folder unique per run. It is removed right after reading, before
    // the checks, so a failing check does not leave it behind.
    const fs::path Folder = fs::temp_directory_path() / ("ledarray-frames-" + std::to_string(getpid()));
    fs::create_directories(Folder);
    // fan0 to fan14 each hold ten inline uses of the next level, and fan15 holds ten plain
    // buttons, so a full expansion would need 10^16 buttons.
    for (int Level = 0; Level < 16; ++Level) {
        std::ofstream Out(Folder / ("fan" + std::to_string(Level) + ".dfm"));
        Out << "object Fan" << Level << ": TFan" << Level << "\n";
        for (int Use = 0; Use < 10; ++Use)
            Out << (Level < 15 ? "  inline U" : "  object U") << Use << ": "
                << (Level < 15 ? "TFan" + std::to_string(Level + 1) : std::string("TButton")) << "\n  end\n";
        Out << "end\n";
    }
    // A lower limit than the default keeps the test quick; the default is the same rule.
    TFormReadOptions Limited = Options(true, {Folder.string()});
    // The limit counts objects made from frame files. Once it is passed, further frames stay
    // placeholders.
    Limited.MaxFrameObjects = 2000;
    TForm Form(nullptr);
    const TFormReadReport Report =
        ReadComponentText("object F: TForm\n  inline Top: TFan0\n  end\nend\n", Form, Limited);
    fs::remove_all(Folder);
    // The count must be well past 1000 and at most 4000, twice the limit, so the reading stops
    // near the limit rather than exactly at it. Either way, shown plus placeholders still equals
    // all objects.
    EXPECT_GT(Report.Inventory.Objects, 1000u);
    EXPECT_LE(Report.Inventory.Objects, 2 * Limited.MaxFrameObjects);
    EXPECT_EQ(Report.Inventory.Objects, Report.Inventory.Shown + Report.Inventory.Placeholders);
    // The last inventory entry says why frames stopped being added, naming the limit of 2000.
    ASSERT_FALSE(Report.Inventory.MissingAncestors.empty());
    EXPECT_NE(Report.Inventory.MissingAncestors.back().Message.find(
                  "the frames on the form hold more than 2000 objects"),
              std::string::npos)
        << Report.Inventory.MissingAncestors.back().Message;
}

} // namespace
