// SPDX-License-Identifier: MIT
// QxLEDArrayWidget behaves like a Qt display widget: no focus unless asked for (then keys move and click
// a current LED), default colours from the palette, a disabled look, style-sheet borders, and refused
// values reported with qWarning instead of an exception.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <climits>

#include "QxLEDArrayWidget.h"
#include "WarningLog.h"

using namespace vcl;

namespace {

QPalette DarkPalette() {
    QPalette P;
    P.setColor(QPalette::Window, QColor(32, 33, 34));
    P.setColor(QPalette::Light, QColor(90, 91, 92));
    P.setColor(QPalette::Dark, QColor(10, 11, 12));
    return P;
}

QImage Grab(QxLEDArrayWidget& W) { return W.grab().toImage(); }

} // namespace

TEST(QxLEDArrayWidgetManners, TabPassesTheDisplayByUnlessTheProgramAsksForKeyboardUse) {
    QWidget Window;
    auto* Layout = new QHBoxLayout(&Window);
    auto* First = new QLineEdit;
    auto* Leds = new QxLEDArrayWidget;
    auto* Last = new QLineEdit;
    Layout->addWidget(First);
    Layout->addWidget(Leds);
    Layout->addWidget(Last);
    Window.show();
    QApplication::setActiveWindow(&Window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    EXPECT_EQ(Leds->focusPolicy(), Qt::NoFocus);
    First->setFocus();
    QTest::keyClick(First, Qt::Key_Tab);
    EXPECT_TRUE(Last->hasFocus());
    QTest::mouseClick(Leds, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(Leds->hasFocus());

    // Opted in: the arrow keys, Home and End move the current LED; Space and Enter click it.
    Leds->setFocusPolicy(Qt::StrongFocus);
    Leds->setFocus();
    QSignalSpy Clicked(Leds, &QxLEDArrayWidget::ledClicked);
    int OnClickColumn = -1;
    Leds->leds()->SetOnClick([&](TObject*, int I, int) { OnClickColumn = I; });
    struct Step {
        Qt::Key Key;
        int Column, Row; // the click that follows
    };
    const Step Steps[] = {{Qt::Key_Space, 0, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Down, 1, 1},
                          {Qt::Key_End, 3, 1},   {Qt::Key_Right, 3, 1}, {Qt::Key_Home, 0, 1},
                          {Qt::Key_Left, 0, 1},  {Qt::Key_Up, 0, 0},    {Qt::Key_Up, 0, 0}};
    for (const Step& S : Steps) {
        SCOPED_TRACE(testing::Message() << "key " << S.Key);
        if (S.Key != Qt::Key_Space) QTest::keyClick(Leds, S.Key);
        Clicked.clear();
        QTest::keyClick(Leds, S.Key == Qt::Key_Down ? Qt::Key_Return : Qt::Key_Space);
        ASSERT_EQ(Clicked.count(), 1);
        EXPECT_EQ(Clicked[0][0].toInt(), S.Column);
        EXPECT_EQ(Clicked[0][1].toInt(), S.Row);
        EXPECT_EQ(OnClickColumn, S.Column);
    }
    // The current LED is framed while the widget has the focus.
    const QImage Focused = Grab(*Leds);
    Last->setFocus();
    EXPECT_NE(Grab(*Leds), Focused);
}

TEST(QxLEDArrayWidgetManners, DefaultColoursFollowThePaletteAndADisabledWidgetLooksDisabled) {
    QWidget Parent;
    auto* Layout = new QHBoxLayout(&Parent);
    auto* W = new QxLEDArrayWidget;
    Layout->addWidget(W);
    W->leds()->SetState(0, 0, clRed);
    Parent.setPalette(DarkPalette()); // set on a parent, as a theme would be
    const QImage Dark = Grab(*W);
    // Lowered bevel: dark side top-left, light side bottom-right; the face between bevel and LEDs.
    EXPECT_EQ(Dark.pixelColor(0, 0), QColor(10, 11, 12));
    EXPECT_EQ(Dark.pixelColor(W->width() - 1, W->height() - 1), QColor(90, 91, 92));
    EXPECT_EQ(Dark.pixelColor(2, 2), QColor(32, 33, 34));
    EXPECT_EQ(W->backgroundColor(), QColor(32, 33, 34));
    // The platform's own colours are untouched, and a colour set explicitly stays as set.
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
    W->setBackgroundColor(QColor(1, 2, 3));
    EXPECT_EQ(Grab(*W).pixelColor(2, 2), QColor(1, 2, 3));
    W->setBackgroundColor(QColor(32, 33, 34)); // not the palette's: a colour of its own now
    Parent.setPalette(QPalette());
    EXPECT_EQ(W->backgroundColor(), QColor(32, 33, 34));

    // Disabled: the lit LED is drawn faded towards the window colour.
    const QPoint LED(6, 6);
    const QColor Lit = Grab(*W).pixelColor(LED);
    Parent.setEnabled(false);
    const QColor Faded = Grab(*W).pixelColor(LED);
    const QColor Window = W->palette().color(QPalette::Disabled, QPalette::Window);
    EXPECT_LT(std::abs(Faded.red() - Window.red()), std::abs(Lit.red() - Window.red()));
    EXPECT_FALSE(W->leds()->Enabled());
    Parent.setEnabled(true);
    EXPECT_EQ(Grab(*W).pixelColor(LED), Lit);
}

TEST(QxLEDArrayWidgetManners, AStyleSheetBorderAndBackgroundAreDrawnAroundTheArray) {
    QxLEDArrayWidget W;
    const QSize Plain = W.sizeHint();
    W.setStyleSheet(QStringLiteral("QxLEDArrayWidget { border: 3px solid rgb(0, 0, 255); }"));
    W.ensurePolished();
    EXPECT_EQ(W.sizeHint(), Plain + QSize(6, 6));
    W.resize(W.sizeHint());
    W.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
    const QImage Image = Grab(W);
    EXPECT_EQ(Image.pixelColor(1, 1), QColor(0, 0, 255));
    EXPECT_EQ(Image.pixelColor(W.width() - 1, 10), QColor(0, 0, 255));
    // The array starts inside the border: its bevel's dark side, then the face.
    EXPECT_EQ(Image.pixel(3, 3), W.palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(Image.pixel(5, 5), W.palette().color(QPalette::Window).rgb());
    // Clicks are taken relative to the array.
    QSignalSpy Clicked(&W, &QxLEDArrayWidget::ledClicked);
    QTest::mouseClick(&W, Qt::LeftButton, {}, QPoint(3 + 4 + 10 + 2, 3 + 4 + 2));
    ASSERT_EQ(Clicked.count(), 1);
    EXPECT_EQ(Clicked[0][0].toInt(), 1);
    EXPECT_EQ(Clicked[0][1].toInt(), 0);
}

TEST(QxLEDArrayWidgetManners, ARefusedValueIsAWarningNotAnException) {
    QxLEDArrayWidget W;
    QSignalSpy Columns(&W, &QxLEDArrayWidget::numColumnsChanged);
    const WarningLog Log;
    WarningLog::Messages.clear();
    EXPECT_NO_THROW(W.setNumColumns(INT_MAX));
    EXPECT_NO_THROW(W.setProperty("numRows", INT_MAX));
    EXPECT_EQ(W.numColumns(), 4);
    EXPECT_EQ(W.numRows(), 4);
    EXPECT_EQ(Columns.count(), 0);
    ASSERT_EQ(WarningLog::Messages.size(), 2);
    EXPECT_EQ(WarningLog::Messages[0],
              QStringLiteral("QxLEDArrayWidget::setNumColumns: TqxLEDArray: Too many LEDs"));
}
