// SPDX-License-Identifier: MIT
// Published references to other components (a control's PopupMenu, a marquee's LEDArray, a page
// control's ActivePage): each empties itself when its target is destroyed, whoever owned the target,
// so neither a read nor the form writer ever meets a freed component. PopupMenu names a popup menu
// and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qxLEDArray1_3.h"
#include "qxMarquee.h"
#include "vcl/ActnList.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Frames.h"
#include "vcl/ImgList.h"
#include "vcl/InputCtrls.h"
#include "vcl/LayoutCtrls.h"
#include "vcl/Menus.h"
#include "vcl/Panels.h"
#include "vcl/RangeCtrls.h"
#include "vcl/StandardClasses.h"
#include "vcl/Streaming.h"
#include "vcl/ToolBars.h"

using namespace vcl;

namespace {

// One published reference: how to make its holder on a form, and a target that the property accepts
// (owned by Owner, which may be another form or nobody).
struct TReferenceCase {
    std::string Name; // Class.Property
    std::function<TComponent*(TForm& Form)> MakeHolder;
    std::function<TComponent*(TComponent& Holder, TComponent* Owner)> MakeTarget;
};

template <class T> TComponent* ControlOn(TForm& Form) {
    auto* C = new T(&Form);
    C->SetParent(&Form);
    return C;
}

template <class T>
TReferenceCase ActionCase(const char* Name, std::function<TComponent*(TForm&)> MakeHolder) {
    return {std::string(Name) + ".Action", std::move(MakeHolder),
            [](TComponent&, TComponent* Owner) -> TComponent* { return new TAction(Owner); }};
}

template <class T> TReferenceCase PopupCase(const char* Name) {
    return {std::string(Name) + ".PopupMenu", ControlOn<T>,
            [](TComponent&, TComponent* Owner) -> TComponent* { return new TPopupMenu(Owner); }};
}

const std::vector<TReferenceCase>& OwnCases();

const std::vector<TReferenceCase>& StandardSetCases() {
    static const std::vector<TReferenceCase> Cases = {
        ActionCase<TButton>("TButton", ControlOn<TButton>),
        ActionCase<TBitBtn>("TBitBtn", ControlOn<TBitBtn>),
        ActionCase<TSpeedButton>("TSpeedButton", ControlOn<TSpeedButton>),
        ActionCase<TMenuItem>("TMenuItem", [](TForm& Form) -> TComponent* { return new TMenuItem(&Form); }),
        PopupCase<TPanel>("TPanel"),
        PopupCase<TGroupBox>("TGroupBox"),
        PopupCase<TRadioGroup>("TRadioGroup"),
        PopupCase<TEdit>("TEdit"),
        PopupCase<TMemo>("TMemo"),
        PopupCase<TCheckBox>("TCheckBox"),
        PopupCase<TRadioButton>("TRadioButton"),
        PopupCase<TComboBox>("TComboBox"),
        PopupCase<TListBox>("TListBox"),
        PopupCase<TSpeedButton>("TSpeedButton"),
        PopupCase<TStatusBar>("TStatusBar"),
        PopupCase<TScrollBox>("TScrollBox"),
        PopupCase<TFrame>("TFrame"),
        PopupCase<TToolBar>("TToolBar"),
        PopupCase<TToolButton>("TToolButton"),
        PopupCase<TSpinEdit>("TSpinEdit"),
        PopupCase<TProgressBar>("TProgressBar"),
        PopupCase<TTrackBar>("TTrackBar"),
        ActionCase<TToolButton>("TToolButton", ControlOn<TToolButton>),
        {"TToolButton.DropdownMenu", ControlOn<TToolButton>,
         [](TComponent&, TComponent* Owner) -> TComponent* { return new TPopupMenu(Owner); }},
        {"TToolBar.Images", ControlOn<TToolBar>,
         [](TComponent&, TComponent* Owner) -> TComponent* { return new TImageList(Owner); }},
        {"TToolBar.HotImages", ControlOn<TToolBar>,
         [](TComponent&, TComponent* Owner) -> TComponent* { return new TImageList(Owner); }},
        {"TToolBar.DisabledImages", ControlOn<TToolBar>,
         [](TComponent&, TComponent* Owner) -> TComponent* { return new TImageList(Owner); }},
    };
    return Cases;
}

const std::vector<TReferenceCase>& ReferenceCases() {
    static const std::vector<TReferenceCase> Cases = [] {
        std::vector<TReferenceCase> All = OwnCases();
        for (const TReferenceCase& C : StandardSetCases()) All.push_back(C);
        return All;
    }();
    return Cases;
}

const std::vector<TReferenceCase>& OwnCases() {
    static const std::vector<TReferenceCase> Cases = {
        {"TqxLEDArray.PopupMenu", ControlOn<TqxLEDArray>,
         [](TComponent&, TComponent* Owner) -> TComponent* { return new TPopupMenu(Owner); }},
        {"TqxMarquee.LEDArray", [](TForm& Form) -> TComponent* { return new TqxMarquee(&Form); },
         [](TComponent&, TComponent* Owner) -> TComponent* { return new TqxLEDArray(Owner); }},
        {"TPageControl.ActivePage", ControlOn<TPageControl>,
         [](TComponent& Holder, TComponent* Owner) -> TComponent* {
             auto* Sheet = new TTabSheet(Owner);
             Sheet->SetParent(&dynamic_cast<TPageControl&>(Holder));
             return Sheet;
         }},
        // A form of its own holds the form's references, so that it may go first.
        {"TForm.ActiveControl", [](TForm& Form) -> TComponent* { return new TForm(&Form); },
         [](TComponent& Holder, TComponent* Owner) -> TComponent* {
             auto* Edit = new TEdit(Owner);
             Edit->SetParent(&dynamic_cast<TForm&>(Holder));
             return Edit;
         }},
        {"TForm.Menu", [](TForm& Form) -> TComponent* { return new TForm(&Form); },
         [](TComponent&, TComponent* Owner) -> TComponent* { return new TMainMenu(Owner); }},
        {"TLabel.FocusControl", ControlOn<TLabel>,
         [](TComponent&, TComponent* Owner) -> TComponent* { return new TEdit(Owner); }},
        {"TActionList.Images", [](TForm& Form) -> TComponent* { return new TActionList(&Form); },
         [](TComponent&, TComponent* Owner) -> TComponent* { return new TImageList(Owner); }},
    };
    return Cases;
}

const TPropInfo& Property(const TComponent& Holder, const std::string& CaseName) {
    const TPropInfo* P = Holder.ClassInfo().FindProperty(CaseName.substr(CaseName.find('.') + 1));
    if (!P) throw std::runtime_error("no property " + CaseName);
    return *P;
}

enum class TTargetOwner { SameForm, OtherForm, Nobody };

TEST(ComponentReferences, EmptyWhenTheTargetIsDestroyedAndTheFormStillWrites) {
    for (const TReferenceCase& Case : ReferenceCases())
        for (const TTargetOwner Where :
             {TTargetOwner::SameForm, TTargetOwner::OtherForm, TTargetOwner::Nobody}) {
            SCOPED_TRACE(Case.Name + ", target owner " + std::to_string(int(Where)));
            TForm Form(nullptr), Other(nullptr);
            Form.SetName("Form1");
            Other.SetName("Form2");
            TComponent* Holder = Case.MakeHolder(Form);
            Holder->SetName("Holder");
            TComponent* Owner = Where == TTargetOwner::SameForm    ? &Form
                                : Where == TTargetOwner::OtherForm ? &Other
                                                                   : nullptr;
            std::unique_ptr<TComponent> Target(Case.MakeTarget(*Holder, Owner));
            Target->SetName("Target");
            const TPropInfo& P = Property(*Holder, Case.Name);
            P.SetComponent(*Holder, Target.get());
            ASSERT_EQ(P.GetComponent(*Holder), Target.get());

            Target.reset();
            EXPECT_EQ(P.GetComponent(*Holder), nullptr);
            const std::string Text = WriteComponentText(Form);
            EXPECT_EQ(Text.find("Target"), std::string::npos) << Text;
        }
}

TEST(ComponentReferences, FollowTheirValueAndLetEitherSideGoFirst) {
    for (const TReferenceCase& Case : ReferenceCases()) {
        SCOPED_TRACE(Case.Name);
        TForm Form(nullptr);
        auto Other = std::make_unique<TForm>(nullptr);
        TComponent* Holder = Case.MakeHolder(Form);
        const TPropInfo& P = Property(*Holder, Case.Name);
        TComponent* First = Case.MakeTarget(*Holder, Other.get());
        TComponent* Second = Case.MakeTarget(*Holder, Other.get());
        P.SetComponent(*Holder, First);
        P.SetComponent(*Holder, Second);
        delete First; // no longer named: the reference stays
        EXPECT_EQ(P.GetComponent(*Holder), Second);
        P.SetComponent(*Holder, nullptr);
        P.SetComponent(*Holder, Second);
        // The holder goes first (a page takes its sheets along); the target's end must not reach it.
        delete Holder;
        Other.reset();
    }
}

// A reference property of the library that the table above does not know is a reference nobody has
// checked. Classes whose names begin with TTest are other tests' fixtures.
TEST(ComponentReferences, EveryPublishedReferenceOfTheLibraryIsInTheTable) {
    RegisterStandardClasses();
    Register();
    std::vector<std::string> Known;
    for (const TReferenceCase& Case : ReferenceCases()) Known.push_back(Case.Name);
    int Found = 0;
    for (const TClassInfo* Class : RegisteredClasses()) {
        // The test program's own classes: its test classes, and the demonstration's form once a demo
        // test has registered it.
        if (Class->Name.starts_with("TTest") || Class->Name == "TForm1") continue;
        for (const TPropInfo* P : Class->AllProperties()) {
            if (P->Kind != TPropKind::Component) continue;
            ++Found;
            EXPECT_NE(std::find(Known.begin(), Known.end(), Class->Name + "." + P->Name), Known.end())
                << Class->Name << "." << P->Name << " has no row";
        }
    }
    EXPECT_EQ(Found, int(Known.size()));
}

TEST(PopupMenuProperty, NamesAPopupMenuAndNothingElse) {
    TForm Form(nullptr);
    auto* Leds = new TqxLEDArray(&Form);
    auto* Menu = new TPopupMenu(&Form);
    const TPropInfo& P = Property(*Leds, "TqxLEDArray.PopupMenu");
    P.SetComponent(*Leds, Menu);
    EXPECT_EQ(Leds->PopupMenu(), Menu);
    for (TComponent* Wrong : {static_cast<TComponent*>(Leds), static_cast<TComponent*>(&Form)}) {
        try {
            P.SetComponent(*Leds, Wrong);
            ADD_FAILURE() << Wrong->ClassName() << " accepted as a popup menu";
        } catch (const Exception& E) {
            EXPECT_STREQ(E.what(), "TqxLEDArray: PopupMenu must be a TPopupMenu");
        }
        EXPECT_EQ(Leds->PopupMenu(), Menu);
    }
}

TEST(PopupMenuProperty, FormDescriptionsNameAMenuOrFailWithTheLine) {
    RegisterStandardClasses();
    Register();
    const std::string Good = "object Form1: TForm\n"
                             "  object Leds: TqxLEDArray\n"
                             "    PopupMenu = Menu1\n"
                             "  end\n"
                             "  object Menu1: TPopupMenu\n"
                             "    Left = 16\n"
                             "    Top = 8\n"
                             "  end\n"
                             "end\n";
    TForm Form(nullptr);
    ReadComponentText(Good, Form);
    auto* Leds = dynamic_cast<TqxLEDArray*>(Form.FindComponent("Leds"));
    ASSERT_NE(Leds, nullptr);
    EXPECT_EQ(Leds->PopupMenu(), Form.FindComponent("Menu1"));
    const std::string Written = WriteComponentText(Form);
    EXPECT_NE(Written.find("    PopupMenu = Menu1\n"), std::string::npos) << Written;
    EXPECT_NE(Written.find("  object Menu1: TPopupMenu\n    Left = 16\n    Top = 8\n  end\n"),
              std::string::npos)
        << Written;
    TForm Again(nullptr);
    ReadComponentText(Written, Again);
    EXPECT_EQ(WriteComponentText(Again), Written);

    std::string Bad = Good;
    Bad.replace(Bad.find("Menu1\n"), 5, "Form1");
    TForm Refused(nullptr);
    try {
        ReadComponentText(Bad, Refused);
        ADD_FAILURE() << "a form accepted as a popup menu";
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(),
                     "Form description, line 3: Leds.PopupMenu: Form1 is a TForm, expected a TPopupMenu");
    }
}

} // namespace
