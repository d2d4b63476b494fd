// SPDX-License-Identifier: MIT
// The other designer's stored layout: BorderSpacing around aligned and tied controls, AnchorSide ties
// to the parent and to siblings, read and written back in strict reading, and kept safe when the
// control a side is tied to goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Printers.h"
#include "vcl/Forms.h"
#include "vcl/InputCtrls.h"
#include "vcl/Panels.h"
#include "vcl/StandardClasses.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streaming.h"

using namespace vcl;

namespace {

class StoredLayout : public testing::Test {
  protected:
    // Runs once, before the suite's first test, rather than once per test.
    static void SetUpTestSuite() { RegisterStandardClasses(); }
};

// Spacing of one control in pixels. Each field defaults to 0, so a case names only the sides it
// sets, as in {.Around = 5}.
struct TSpacing {
    int Around = 0, Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Sets all five values, zeros included, so the control ends with exactly the case's spacing. In
// the cases below a side adds to Around: Around 2 with Left 3 puts an alTop child 5 pixels from
// the parent's left.
void Apply(TControl& C, const TSpacing& S) {
    C.BorderSpacing().SetAround(S.Around);
    C.BorderSpacing().SetLeft(S.Left);
    C.BorderSpacing().SetTop(S.Top);
    C.BorderSpacing().SetRight(S.Right);
    C.BorderSpacing().SetBottom(S.Bottom);
}

} // namespace

// Each case aligns panels in a 200 x 100 form and checks the rect each panel gets. Worked: an
// alBottom panel of height 10 with Top spacing 4 sits at 90, and the 4 is taken from the room
// left, so the alRight panel is 100 - 10 - 4 = 86 high. Its Left spacing 7 leaves the alClient
// panel 200 - 30 - 7 = 163 wide.
TEST_F(StoredLayout, AlignedControlsKeepTheirBorderSpacing) {
    struct TCase {
        const char* Name;
        // The asked rect matters only where the alignment keeps a size. An alTop child keeps its
        // height 20 but its asked width 1 is replaced, and alClient ignores the rect entirely.
        std::vector<std::tuple<TAlign, TRect, TSpacing>> Children; // asked
        std::vector<TRect> Expected;                               // in a 200 x 100 parent
    };
    const std::vector<TCase> Cases = {
        {"around a client control", {{alClient, {}, {.Around = 5}}}, {Bounds(5, 5, 190, 90)}},
        {"each side of its own, plus around",
         {{alTop, Bounds(0, 0, 1, 20), {.Around = 2, .Left = 3, .Top = 1, .Right = 4, .Bottom = 6}},
          {alClient, {}, {}}},
         {Bounds(5, 3, 189, 20), Bounds(0, 31, 200, 69)}},
        {"bottom and right leave their spacing out of the rest",
         {{alBottom, Bounds(0, 0, 1, 10), {.Top = 4}},
          {alRight, Bounds(0, 0, 30, 1), {.Left = 7}},
          {alClient, {}, {}}},
         {Bounds(0, 90, 200, 10), Bounds(170, 0, 30, 86), Bounds(0, 0, 163, 86)}},
        {"left stacks with its spacing",
         {{alLeft, Bounds(0, 0, 10, 1), {.Right = 3}}, {alLeft, Bounds(50, 0, 20, 1), {.Left = 2}}},
         {Bounds(0, 0, 10, 100), Bounds(15, 0, 20, 100)}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TForm Form(nullptr);
        Form.SetBounds(0, 0, 200, 100);
        // Children are built between BeginLoading and Loaded, as a reader would build them, and
        // checked only after Loaded. The bounds checked are therefore those the layout gives once
        // loading ends.
        Form.BeginLoading();
        std::vector<TPanel*> Children;
        // Children are added in the case's order, which is the order alignment stacks them. The
        // second alLeft panel lands at 10 + 3 + 2 = 15: the first panel's width, then its Right
        // spacing, then the second panel's own Left spacing.
        for (const auto& [Align, Asked, Spacing] : Case.Children) {
            auto* Panel = new TPanel(&Form);
            // Bounds go in before the parent and the alignment, so the asked size is already in
            // place when the panel joins the layout.
            Panel->SetBounds(Asked.Left, Asked.Top, Asked.Width(), Asked.Height());
            Panel->SetParent(&Form);
            Panel->SetAlign(Align);
            Apply(*Panel, Spacing);
            Children.push_back(Panel);
        }
        Form.Loaded();
        // Streaming the index names the child that failed, since SCOPED_TRACE gives only the case.
        for (size_t I = 0; I < Children.size(); ++I)
            EXPECT_EQ(Children[I]->BoundsRect(), Case.Expected[I]) << I;
    }
}

namespace {

// A tie of the moving control's side to the parent ("Parent") or the fixed sibling ("Sibling").
struct TTie {
    TAnchorKind Kind;
    // Compared with "Parent" further down; any other text ties the side to the sibling.
    const char* To;
    // For a horizontal side, asrTop and asrBottom mean the target's left and right edges. In the
    // first case, akLeft with asrBottom follows the sibling's right edge.
    TAnchorSideReference Side;
};

// Own is the moving control's spacing and Sibling is the fixed button's. Both go through Apply, so
// any side a case leaves out is zero.
struct TTieCase {
    const char* Name;
    std::vector<TTie> Ties;
    TAnchors Anchors;
    TSpacing Own, Sibling;
    TRect Expected; // the moving control, 40 x 20 at (1, 1) before; the sibling is at (50, 30, 60 x 10)
};

} // namespace

// Worked: the sibling's right edge is 50 + 60 = 110. With Own.Left 4 facing Sibling.Right 6, the
// tied left lands at 110 + 6 = 116, using the larger spacing rather than the sum. A top centred on
// the sibling's middle, 30 + 10 / 2 = 35, puts a 20-high control at 25. A right tied to the
// sibling's left edge stops at 50 - max(2, 5) = 45, moving a 40-wide control to 5.
TEST_F(StoredLayout, TiedSidesFollowTheParentAndSiblings) {
    const std::vector<TTieCase> Cases = {
        {"left to the sibling's right: the larger facing spacing",
         {{akLeft, "Sibling", asrBottom}},
         akLeft | akTop,
         {.Left = 4},
         {.Right = 6},
         Bounds(116, 1, 40, 20)},
        {"top to the sibling's bottom",
         {{akTop, "Sibling", asrBottom}},
         akLeft | akTop,
         {.Top = 3},
         {},
         Bounds(1, 43, 40, 20)},
        {"top to the sibling's top: own spacing only",
         {{akTop, "Sibling", asrTop}},
         akLeft | akTop,
         {.Top = 2},
         {.Bottom = 9},
         Bounds(1, 32, 40, 20)},
        {"centred on the sibling's middle",
         {{akTop, "Sibling", asrCenter}},
         akLeft | akTop,
         {},
         {},
         Bounds(1, 25, 40, 20)},
        {"left and right to the parent: the width follows",
         {{akLeft, "Parent", asrTop}, {akRight, "Parent", asrBottom}},
         akLeft | akTop | akRight,
         {.Around = 5},
         {},
         Bounds(5, 1, 190, 20)},
        {"right only, to the sibling's left: the control moves",
         {{akRight, "Sibling", asrTop}},
         akRight | akTop,
         {.Right = 2},
         {.Left = 5},
         Bounds(5, 1, 40, 20)},
        {"bottom to the parent's bottom",
         {{akBottom, "Parent", asrBottom}},
         akLeft | akBottom,
         {.Bottom = 4},
         {},
         Bounds(1, 76, 40, 20)},
        {"a side that Anchors leaves out does not count",
         {{akLeft, "Sibling", asrBottom}},
         akTop,
         {},
         {},
         Bounds(1, 1, 40, 20)},
    };
    // Left and right tied to the parent with Around 5 give edges at 5 and 195, so the width
    // becomes 190. A bottom tied to the parent's bottom with spacing 4 puts a 20-high control at
    // 100 - 4 - 20 = 76. With akLeft left out of Anchors, the last case's tie is ignored and the
    // control stays at (1, 1).
    for (const TTieCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TForm Form(nullptr);
        Form.SetBounds(0, 0, 200, 100);
        Form.BeginLoading();
        auto* Sibling = new TButton(&Form);
        Sibling->SetParent(&Form);
        Sibling->SetBounds(50, 30, 60, 10);
        Apply(*Sibling, Case.Sibling);
        auto* Moving = new TButton(&Form);
        Moving->SetParent(&Form);
        Moving->SetBounds(1, 1, 40, 20);
        // Anchors decide which tied sides count, as the last case shows.
        Moving->SetAnchors(Case.Anchors);
        Apply(*Moving, Case.Own);
        for (const TTie& Tie : Case.Ties) {
            Moving->AnchorSide(Tie.Kind).SetControl(
                std::string(Tie.To) == "Parent" ? static_cast<TControl*>(&Form) : Sibling);
            Moving->AnchorSide(Tie.Kind).SetSide(Tie.Side);
        }
        Form.Loaded();
        EXPECT_EQ(Moving->BoundsRect(), Case.Expected);
        // Ties move only the control whose side is tied; the sibling it is tied to keeps its
        // bounds.
        EXPECT_EQ(Sibling->BoundsRect(), Bounds(50, 30, 60, 10));
    }
}

// A control knows whether any side names it, so that resizing a control nothing is tied to looks at
// no sibling; the count must follow ties that are cut, moved and freed.
TEST_F(StoredLayout, AResizedControlMovesWhatIsTiedToItAfterTiesChange) {
    // Nothing is loading here, so each tie and each resize is checked right after it is made.
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 300, 100);
    auto* Target = new TButton(&Form);
    Target->SetParent(&Form);
    Target->SetBounds(10, 10, 50, 20);
    auto* Other = new TButton(&Form);
    Other->SetParent(&Form);
    Other->SetBounds(10, 60, 50, 20);
    auto* Follower = new TButton(&Form);
    Follower->SetParent(&Form);
    Follower->SetBounds(0, 10, 40, 20);
    TAnchorSide& Left = Follower->AnchorSide(akLeft);
    // The side is set before the control, so when the tie takes hold it already aims at Target's
    // right edge, 10 + 50 = 60.
    Left.SetSide(asrBottom);
    Left.SetControl(Target);
    EXPECT_EQ(Follower->Left(), 60);
    Left.SetControl(Other); // moved away and back: the target is counted once again
    Left.SetControl(Target);
    // After moving away and back, widening Target to 70 must bring Follower to 10 + 70 = 80.
    Target->SetWidth(70);
    EXPECT_EQ(Follower->Left(), 80);
    Left.SetControl(nullptr);
    // With the tie cut, widening Target to 90 leaves Follower at 80.
    Target->SetWidth(90);
    EXPECT_EQ(Follower->Left(), 80);
    Left.SetControl(Target);
    delete Follower; // the tie goes with it; the target still resizes
    Target->SetWidth(30);
    // Resizing after the tied control was freed must still complete and keep the new width.
    EXPECT_EQ(Target->Width(), 30);
}

// All five buttons start at (10, 150), 20 high. B goes below A at 5 + 20 = 25, and C below B at 25
// + 20 = 45. D is tied to E first, so D moves to 150 + 20 = 170. E's tie to D then closes the
// circle and is cut, leaving E at 150.
TEST_F(StoredLayout, TiesAreFollowedThroughSiblingsAndCutWhereTheyCircle) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 300, 200);
    // C is tied below B, B below A, created in the opposite order; D and E tie to each other.
    std::vector<TButton*> Buttons;
    for (int I = 0; I < 5; ++I) {
        auto* B = new TButton(&Form);
        B->SetParent(&Form);
        B->SetBounds(10, 150, 50, 20);
        Buttons.push_back(B);
    }
    // Creation order is C, B, A, D, E, so each tie in the chain points to a control created after
    // the one being tied.
    TButton *C = Buttons[0], *B = Buttons[1], *A = Buttons[2], *D = Buttons[3], *E = Buttons[4];
    A->SetTop(5);
    for (const auto& [Child, Above] : {std::pair{C, B}, std::pair{B, A}, std::pair{D, E}, std::pair{E, D}}) {
        Child->AnchorSide(akTop).SetControl(Above);
        Child->AnchorSide(akTop).SetSide(asrBottom);
    }
    EXPECT_EQ(B->Top(), 25);
    EXPECT_EQ(C->Top(), 45);
    EXPECT_EQ(E->Top(), 150) << "the tie that closes the circle is cut";
    EXPECT_EQ(D->Top(), 170);
    // A tied-to control that moves or grows takes its dependants with it.
    A->SetHeight(40);
    // A is now 40 high, so B follows to 5 + 40 = 45 and C to 45 + 20 = 65.
    EXPECT_EQ(C->Top(), 65);
    EXPECT_EQ(D->Top(), 170) << "and the circle stays where it was";
    // Going, it lets them go: nothing refers to it any more.
    delete A;
    EXPECT_EQ(B->AnchorSide(akTop).Control(), nullptr);
    // With A freed, B's top is no longer tied and can be placed by hand. C still follows B, at 0 +
    // 20 = 20.
    B->SetTop(0);
    EXPECT_EQ(C->Top(), 20);
}

// Worked: Edit1's left is tied to Label1's right edge, 8 + 40 = 48, plus its Left spacing 6,
// giving 54. Its right is tied to the form's right less 8, 192, so its width is 192 - 54 = 138,
// and its top is 0 + 10. Label1, 13 high, centres on the 21-high edit at 10 + (21 - 13) / 2 = 14.
// Label1 names Edit1 before Edit1 is declared in the text.
TEST_F(StoredLayout, StrictReadingKeepsTheLayoutAndPlacesByIt) {
    const std::string Source = "object Form1: TForm\n"
                               "  Left = 0\n  Top = 0\n  ClientHeight = 100\n  ClientWidth = 200\n"
                               "  object Label1: TLabel\n"
                               "    Left = 8\n    Top = 8\n    Width = 40\n    Height = 13\n"
                               "    AnchorSideTop.Control = Edit1\n"
                               "    AnchorSideTop.Side = asrCenter\n"
                               "    AutoSize = False\n"
                               "    Caption = 'Name'\n"
                               "  end\n"
                               "  object Edit1: TEdit\n"
                               "    Left = 60\n    Top = 4\n    Width = 100\n    Height = 21\n"
                               "    AnchorSideLeft.Control = Label1\n"
                               "    AnchorSideLeft.Side = asrBottom\n"
                               "    AnchorSideTop.Control = Owner\n"
                               "    AnchorSideRight.Control = Owner\n"
                               "    AnchorSideRight.Side = asrBottom\n"
                               "    BorderSpacing.Left = 6\n"
                               "    BorderSpacing.Top = 10\n"
                               "    BorderSpacing.Right = 8\n"
                               "    BorderSpacing.CellAlignVertical = ccaCenter\n"
                               "    Anchors = [akTop, akLeft, akRight]\n"
                               "    TabOrder = 0\n"
                               "  end\n"
                               "end\n";
    TForm Form(nullptr);
    TFormReadOptions Strict;
    // Only AnyRootClass differs from the default options, and the same options serve both reads
    // below.
    Strict.AnyRootClass = true;
    ReadComponentText(Source, Form, Strict);
    auto* Label = dynamic_cast<TLabel*>(Form.FindComponent("Label1"));
    auto* Edit = dynamic_cast<TEdit*>(Form.FindComponent("Edit1"));
    ASSERT_TRUE(Label && Edit);
    EXPECT_EQ(Edit->AnchorSide(akTop).Control(), &Form) << "Owner is the form";
    EXPECT_EQ(Edit->BoundsRect(), Bounds(54, 10, 138, 21)) << "right of the label, to the form's right";
    EXPECT_EQ(Label->Top(), 14) << "centred on the edit";

    // Each listed line must appear in the written text, so the ties, the spacings and
    // CellAlignVertical all survive writing. On failure the whole written text is shown.
    const std::string Written = WriteComponentText(Form);
    for (const char* Line :
         {"AnchorSideTop.Control = Edit1", "AnchorSideTop.Side = asrCenter", "AnchorSideTop.Control = Owner",
          "AnchorSideRight.Control = Owner", "AnchorSideRight.Side = asrBottom",
          "AnchorSideLeft.Control = Label1", "BorderSpacing.Left = 6", "BorderSpacing.Top = 10",
          "BorderSpacing.CellAlignVertical = ccaCenter"})
        EXPECT_NE(Written.find(Line), std::string::npos) << Line << "\n" << Written;
    // Reading the written text into a fresh form and writing it again must give the same text.
    TForm Again(nullptr);
    ReadComponentText(Written, Again, Strict);
    EXPECT_EQ(WriteComponentText(Again), Written);
}
