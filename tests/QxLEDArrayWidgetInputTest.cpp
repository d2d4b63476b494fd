// SPDX-License-Identifier: MIT
// QxLEDArrayWidget takes focus, keys, hints and context-menu requests as the platform's own windows
// do, driven by real Qt events on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "InputEventLog.h"
#include "QxLEDArrayWidget.h"
#include "vcl/KeyCodes.h"

using namespace vcl;

namespace {

// A window with a line edit and an LED array widget, opted in to keyboard use, whose control logs its
// input events.
class WidgetInput : public testing::Test {
  protected:
    void SetUp() override {
        auto* Layout = new QHBoxLayout(&Window);
        Edit = new QLineEdit;
        Leds = new QxLEDArrayWidget;
        Leds->setFocusPolicy(Qt::StrongFocus); // a display: keyboard use is the program's choice
        Layout->addWidget(Edit);
        Layout->addWidget(Leds);
        TqxLEDArray& L = *Leds->leds();
        LogInputEvents(L, Log);
        Window.show();
        QApplication::setActiveWindow(&Window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Edit->setFocus();
    }

    std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

    QWidget Window;
    QLineEdit* Edit = nullptr;
    QxLEDArrayWidget* Leds = nullptr;
    std::vector<std::string> Log;
};

TEST_F(WidgetInput, FocusKeysAndContextMenuReachTheControl) {
    struct TStep {
        const char* Name;
        std::function<void()> Action;
        std::vector<std::string> Logged;
        bool LedsFocused; // the widget has the focus and the control says so
    };
    auto Key = [](int K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        return [K, M] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(K), M); };
    };
    // The control's client point is the device pixel under the logical point.
    const qreal Ratio = Leds->devicePixelRatioF();
    const std::string DevicePoint =
        std::to_string(int(std::floor(5 * Ratio))) + "," + std::to_string(int(std::floor(6 * Ratio)));
    const TStep Steps[] = {
        {"a click focuses the widget and enters the control",
         [&] { QTest::mouseClick(Leds, Qt::LeftButton, {}, QPoint(5, 5)); },
         {"Enter"},
         true},
        {"a letter: down, press, up with the shift state",
         [] { QTest::keyClick(QApplication::focusWidget(), 'A', Qt::ShiftModifier); },
         {"Down 16 shift", "Down 65 shift", "Press #65", "Up 65 shift", "Up 16"},
         true},
        {"a function key has no press",
         Key(Qt::Key_F5, Qt::ControlModifier),
         {"Down 17 ctrl", "Down 116 ctrl", "Up 116 ctrl", "Up 17"},
         true},
        {"a key swallowed in OnKeyDown has no press", Key(Qt::Key_Escape), {"Down 27", "Up 27"}, true},
        {"a context-menu request at the device pixel",
         [&] {
             QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(5, 6), Leds->mapToGlobal(QPoint(5, 6)));
             QApplication::sendEvent(Leds, &Event);
         },
         {"Popup " + DevicePoint},
         true},
        {"tab: the control hears it, then the focus moves on",
         Key(Qt::Key_Tab),
         {"Down 9", "Press #9", "Exit"},
         false},
        {"keys of another widget do not reach the control", Key(Qt::Key_B), {}, false},
        {"tab reaches the widget again", Key(Qt::Key_Tab), {"Enter"}, true},
        {"without TabStop only a click focuses it",
         [&] {
             Leds->leds()->SetTabStop(false);
             Edit->setFocus();
             QTest::keyClick(Edit, Qt::Key_Tab);
         },
         {"Exit"},
         false},
        {"focus set on the control", [&] { Leds->leds()->SetFocus(); }, {"Enter"}, true},
    };
    for (const TStep& Step : Steps) {
        Step.Action();
        EXPECT_EQ(TakeLog(), Step.Logged) << Step.Name;
        EXPECT_EQ(Leds->hasFocus(), Step.LedsFocused) << Step.Name;
        EXPECT_EQ(Leds->leds()->Focused(), Step.LedsFocused) << Step.Name;
    }
}

TEST_F(WidgetInput, TheControlsHintIsTheTooltipUnlessTheWidgetHasItsOwn) {
    struct TCase {
        const char* Name;
        std::string Hint; // a new text each row, so that a tooltip still fading out tells nothing
        bool ShowHint;
        QString QtToolTip;
        QString Shown; // empty: neither the hint nor anything else of this row shows
    };
    const TCase Cases[] = {
        {"ShowHint on: the short part", "One|All the lights", true, {}, "One"},
        {"ShowHint off", "Two", false, {}, {}},
        {"the widget's own tooltip first", "Three", true, "Own tip", "Own tip"},
        {"the widget's own tooltip without ShowHint", "Four", false, "Other tip", "Other tip"},
    };
    for (const TCase& C : Cases) {
        Leds->leds()->SetHint(C.Hint);
        Leds->leds()->SetShowHint(C.ShowHint);
        Leds->setToolTip(C.QtToolTip);
        QHelpEvent Event(QEvent::ToolTip, QPoint(3, 3), Leds->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(Leds, &Event);
        const QString Looked = C.Shown.isEmpty() ? QString::fromStdString(C.Hint) : C.Shown;
        EXPECT_EQ(QToolTip::isVisible() && QToolTip::text() == Looked, !C.Shown.isEmpty()) << C.Name;
    }
    QToolTip::hideText();
}

// Also run at scale factors 1.25, 1.5 and 2 (the DevicePixels suite): a context-menu request names
// the device pixel under the pointer, as clicks do.
TEST(DevicePixels, AContextMenuRequestNamesTheDevicePixelUnderThePointer) {
    QxLEDArrayWidget W;
    W.show();
    TPoint At{-1, -1};
    W.leds()->SetOnContextPopup([&](TObject*, TPoint P, bool& Handled) { At = P, Handled = true; });
    QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(7, 9), W.mapToGlobal(QPoint(7, 9)));
    EXPECT_TRUE(QApplication::sendEvent(&W, &Event));
    const qreal Ratio = W.devicePixelRatioF();
    EXPECT_EQ(At, (TPoint{int(std::floor(7 * Ratio)), int(std::floor(9 * Ratio))}));
}

} // namespace
