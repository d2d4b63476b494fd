// SPDX-License-Identifier: MIT
// Keyboard focus, keys, hints, context-menu requests and anchors on a small form, driven by real Qt
// events on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "InputEventLog.h"
#include "NativeWidget.h"
#include "Printers.h"
#include "qxLEDArray1_3.h"
#include "vcl/Forms.h"
#include "vcl/KeyCodes.h"
#include "vcl/StdCtrls.h"

using namespace vcl;

namespace {

// A form with three buttons created against their tab order and an LED array that logs its events.
class WindowInput : public testing::Test {
  protected:
    // Buttons are created as Second, First, Third with TabOrder 1, 0, 2, so creation order and tab
    // order differ. The window must be active before a test starts, or key clicks would find no
    // focus widget; the ASSERT ends the test otherwise.
    void SetUp() override {
        Form.SetBounds(100, 100, 300, 200);
        Second = AddButton("Second", 1, 8);
        First = AddButton("First", 0, 40);
        Third = AddButton("Third", 2, 72);
        Leds = new TqxLEDArray(&Form);
        Leds->SetName("Leds");
        Leds->SetParent(&Form);
        Leds->SetBounds(120, 8, 40, 40);
        // Every input event the LED array reports is appended to Log as a short string.
        LogInputEvents(*Leds, Log);
        Form.Show();
        QWidget* Window = WidgetOf(Form);
        QApplication::setActiveWindow(Window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    }

    // Creates a named, parented button at x 8 with the given TabOrder and top.
    TButton* AddButton(const char* Name, int TabOrder, int Top) {
        auto* Button = new TButton(&Form);
        Button->SetName(Name);
        Button->SetParent(&Form);
        Button->SetTabOrder(TabOrder);
        Button->SetBounds(8, Top, 80, 25);
        return Button;
    }

    // Checks the four controls in a fixed order and returns the first focused one's name, or
    // "none".
    std::string FocusedName() {
        for (TWinControl* C : {static_cast<TWinControl*>(First), static_cast<TWinControl*>(Second),
                               static_cast<TWinControl*>(Third), static_cast<TWinControl*>(Leds)})
            if (C->Focused()) return C->Name();
        return "none";
    }

    // Hands back the log and leaves it empty, so each step sees only its own entries.
    std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

    TForm Form{nullptr};
    TButton* First = nullptr;
    TButton* Second = nullptr;
    TButton* Third = nullptr;
    TqxLEDArray* Leds = nullptr;
    std::vector<std::string> Log;
};

TEST_F(WindowInput, FocusAndKeysFollowTheClassicRules) {
    struct TStep {
        const char* Name;
        std::function<void()> Action;
        std::vector<std::string> Logged;
        const char* Focused;
    };
    // The closure looks up the focus widget when it runs, not when it is built, so a key goes to
    // whatever has focus at that step.
    auto Key = [](int K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        return [K, M] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(K), M); };
    };
    const TStep Steps[] = {
        {"focus set in code", [&] { First->SetFocus(); }, {}, "First"},
        {"tab follows TabOrder, not creation order", Key(Qt::Key_Tab), {}, "Second"},
        {"tab goes on by TabOrder", Key(Qt::Key_Tab), {}, "Third"},
        {"tab passes over controls without TabStop", Key(Qt::Key_Tab), {}, "First"},
        {"a click focuses the array and enters it",
         [&] { QTest::mouseClick(WidgetOf(*Leds), Qt::LeftButton, {}, QPoint(5, 5)); },
         {"Enter"},
         "Leds"},
        {"a letter: down, press, up with the shift state",
         [] { QTest::keyClick(QApplication::focusWidget(), 'A', Qt::ShiftModifier); },
         {"Down 16 shift", "Down 65 shift", "Press #65", "Up 65 shift", "Up 16"},
         "Leds"},
        {"return presses #13", Key(Qt::Key_Return), {"Down 13", "Press #13", "Up 13"}, "Leds"},
        {"a function key has no press",
         Key(Qt::Key_F5, Qt::ControlModifier),
         {"Down 17 ctrl", "Down 116 ctrl", "Up 116 ctrl", "Up 17"},
         "Leds"},
        {"a key swallowed in OnKeyDown has no press", Key(Qt::Key_Escape), {"Down 27", "Up 27"}, "Leds"},
        {"a context-menu request at a client point",
         [&] {
             // The local point and its screen mapping are given together; the array must report
             // the client point 5,6.
             QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(5, 6),
                                     WidgetOf(*Leds)->mapToGlobal(QPoint(5, 6)));
             QApplication::sendEvent(WidgetOf(*Leds), &Event);
         },
         {"Popup 5,6"},
         "Leds"},
        {"switching windows neither exits nor enters",
         [&] {
             // A second top-level window takes activation, then the form gets it back. Focus
             // returns to Leds without Exit or Enter being logged.
             QWidget Other;
             Other.show();
             QApplication::setActiveWindow(&Other);
             EXPECT_EQ(QApplication::activeWindow(), &Other);
             QApplication::setActiveWindow(WidgetOf(Form));
         },
         {},
         "Leds"},
        {"focus moving on exits", [&] { Second->SetFocus(); }, {"Exit"}, "Second"},
        {"keys of another control do not reach the array", Key(Qt::Key_B), {}, "Second"},
    };
    // Each step runs its action, then compares the entries it caused and the focused control.
    for (const TStep& Step : Steps) {
        Step.Action();
        EXPECT_EQ(TakeLog(), Step.Logged) << Step.Name;
        EXPECT_EQ(FocusedName(), Step.Focused) << Step.Name;
    }
}

TEST_F(WindowInput, HintsShowWhenTheControlOrThroughParentShowHintItsFormSaysSo) {
    struct TCase {
        const char* Name;
        std::string Hint; // a new text each row, so that a tooltip still fading out tells nothing
        bool ShowHint;
        bool ParentShowHint;
        bool FormShowHint;
        bool Shown; // the short part of Hint shows
    };
    const TCase Cases[] = {
        {"own ShowHint, short part only", "One|The whole array", true, false, false, true},
        {"own ShowHint off", "Two", false, false, true, false},
        {"the form's through ParentShowHint", "Three", false, true, true, true},
        {"the form's is off", "Four", true, true, false, false},
    };
    for (const TCase& C : Cases) {
        Leds->SetHint(C.Hint);
        Leds->SetShowHint(C.ShowHint);
        Leds->SetParentShowHint(C.ParentShowHint);
        Form.SetShowHint(C.FormShowHint);
        QWidget* Widget = WidgetOf(*Leds);
        QHelpEvent Event(QEvent::ToolTip, QPoint(3, 3), Widget->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(Widget, &Event);
        // Text before '|' is the short part. Without '|', find returns npos and substr keeps the
        // whole hint.
        const std::string Short = C.Hint.substr(0, C.Hint.find('|'));
        // A tooltip must be visible with exactly the short text. A hidden one, or one with another
        // text, counts as not shown.
        EXPECT_EQ(QToolTip::isVisible() && QToolTip::text().toStdString() == Short, C.Shown) << C.Name;
    }
    // Hides the tooltip so it cannot carry over into later tests.
    QToolTip::hideText();
}

// The form goes from 300 x 200 to 340 x 230. Right anchoring moves Left from 10 to 50, left plus
// right widens 50 to 90, bottom anchoring moves Top from 100 to 130, and top plus bottom makes the
// height 20+30=50.
TEST_F(WindowInput, AnchoredControlsKeepTheirDistancesWhenTheWindowIsResized) {
    struct TCase {
        TAnchors Anchors;
        TRect Expected; // after the form grows by 40 x 30
    };
    const TCase Cases[] = {
        {akLeft | akTop, Bounds(10, 100, 50, 20)},
        {akRight | akTop, Bounds(50, 100, 50, 20)},
        {akLeft | akRight | akTop, Bounds(10, 100, 90, 20)},
        {akRight | akBottom, Bounds(50, 130, 50, 20)},
        {akLeft | akTop | akBottom, Bounds(10, 100, 50, 50)},
    };
    std::vector<TButton*> Buttons;
    for (const TCase& C : Cases) {
        Buttons.push_back(new TButton(&Form));
        Buttons.back()->SetParent(&Form);
        Buttons.back()->SetBounds(10, 100, 50, 20);
        Buttons.back()->SetAnchors(C.Anchors);
    }
    // The Qt window is resized directly, not through SetBounds, so the form must learn its size
    // from Qt.
    WidgetOf(Form)->resize(340, 230); // as the user drags the frame
    // Lets Qt deliver the resize before sizes are read.
    QApplication::processEvents();
    ASSERT_EQ(Form.Width(), 340);
    ASSERT_EQ(Form.Height(), 230);
    for (size_t I = 0; I < Buttons.size(); ++I) {
        EXPECT_EQ(Buttons[I]->BoundsRect(), Cases[I].Expected) << "row " << I;
        // The Qt widget's geometry must match the control's bounds, not only the control's own
        // record.
        EXPECT_EQ(WidgetOf(*Buttons[I])->geometry(),
                  QRect(Cases[I].Expected.Left, Cases[I].Expected.Top, Cases[I].Expected.Width(),
                        Cases[I].Expected.Height()))
            << "row " << I;
    }
}

// Focus enters the array first, so a key reaches its OnKeyDown.
TEST_F(WindowInput, EventsForADestroyedControlAreDropped) {
    Leds->SetFocus();
    ASSERT_EQ(TakeLog(), std::vector<std::string>{"Enter"});
    // The handler takes its own control away; nothing may follow for it, and nothing crashes.
    // The handler's closure lives in the control, so deleting the control is its last act.
    Leds->SetOnKeyDown([this](TObject*, uint16_t&, TShiftState) {
        // Leds is cleared before the delete, so fixture code that runs later never touches the
        // destroyed array.
        TqxLEDArray* Victim = std::exchange(Leds, nullptr);
        Log.push_back("Down");
        delete Victim;
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Down"}); // no press, no exit, no up
    // Only the three buttons remain on the form after the array deletes itself.
    EXPECT_EQ(Form.ControlCount(), 3);
}

} // namespace
