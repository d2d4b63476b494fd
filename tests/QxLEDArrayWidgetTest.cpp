// SPDX-License-Identifier: MIT
// QxLEDArrayWidget in plain Qt programs: layouts, real mouse clicks, Qt properties, painting through
// the control's own cycle, and device pixels (the DevicePixels suite also runs at scale factors 1.25,
// 1.5, 2 and 3; see widgets/WidgetTests.cmake).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "ImageCompare.h"
#include "PaletteSystemColors.h"
#include "Printers.h"
#include "QxLEDArrayWidget.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

// What the control paints, on its own: one paint cycle into a bitmap of the control's device size,
// lent to its window the way the widget lends it Qt's buffer, under the widget's palette.
std::unique_ptr<TBitmap> ControlPicture(QxLEDArrayWidget& W) {
    TqxLEDArray& L = *W.leds();
    auto Picture = std::make_unique<TBitmap>();
    Picture->SetPixelFormat(pf32bit);
    Picture->SetSize(SurfaceExtent(L.Width()), SurfaceExtent(L.Height()));
    HWND Window = L.WindowHandle();
    Window->Surface.LendPixels(Picture->Bits(), Picture->Width(), Picture->Height(),
                               Picture->BytesPerScanLine());
    {
        const qxledarray_widgets::TPaletteSystemColors Colors(W.palette(), QPalette::Active);
        Window->Pending = TPaintRequest::PaintErase;
        L.PaintHandler();
    }
    Window->Surface.EndLoan();
    return Picture;
}

// The widget grabbed at device resolution; the paint cycle runs as on screen.
QImage DeviceImage(QxLEDArrayWidget& W) { return W.grab().toImage(); }

// 294 x 78 at 96 dpi: 12 x 3 LEDs of 22 x 22, spacing 2, margin 4.
void MakeTwelveByThree(QxLEDArrayWidget& W) {
    W.setNumColumns(12);
    W.setNumRows(3);
    W.setLedWidth(22);
    W.setLedHeight(22);
}

QPoint LogicalCentre(const QxLEDArrayWidget& W, int Column, int Row) {
    const TqxLEDArray& L = *W.leds();
    const double Ratio = W.devicePixelRatioF();
    const int X = L.Margin() + Column * (L.LEDWidth() + L.Spacing()) + L.LEDWidth() / 2;
    const int Y = L.Margin() + Row * (L.LEDHeight() + L.Spacing()) + L.LEDHeight() / 2;
    return QPoint(int(X / Ratio), int(Y / Ratio));
}

} // namespace

TEST(QxLEDArrayWidget, LayoutGivesTheNaturalSizeAndFollowsGridChanges) {
    QWidget Window;
    auto* Layout = new QVBoxLayout(&Window);
    auto* Leds = new QxLEDArrayWidget;
    MakeTwelveByThree(*Leds);
    Layout->addWidget(Leds);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    EXPECT_EQ(Leds->size(), QSize(294, 78));
    EXPECT_EQ(Leds->minimumSizeHint(), QSize(294, 78));

    // A change made on the control itself reaches the layout at once.
    Leds->leds()->SetNumColumns(20);
    Layout->activate();
    EXPECT_EQ(Leds->size(), QSize(20 * 24 - 2 + 8, 78));
    EXPECT_EQ(Leds->leds()->Width(), 20 * 24 - 2 + 8);

    // Without auto-size the control takes the size the layout gives.
    Leds->setAutoSize(false);
    Window.resize(900, 300);
    Layout->activate();
    QApplication::processEvents();
    EXPECT_EQ(Leds->leds()->Width(), Leds->width());
    EXPECT_EQ(Leds->leds()->Height(), Leds->height());
    EXPECT_GT(Leds->height(), 78);
}

TEST(QxLEDArrayWidget, RealClicksReportTheLEDUnderThePointer) {
    QxLEDArrayWidget W;
    MakeTwelveByThree(W);
    int OnClickColumn = -1, OnClickRow = -1;
    W.leds()->SetOnClick([&](TObject*, int I, int J) { OnClickColumn = I, OnClickRow = J; });
    QSignalSpy Clicked(&W, &QxLEDArrayWidget::ledClicked);
    W.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));

    struct Case {
        QPoint At;
        Qt::MouseButton Button;
        int Column, Row; // -1: no report
    };
    const Case Cases[] = {
        {{15, 15}, Qt::LeftButton, 0, 0},   {{4, 4}, Qt::LeftButton, 0, 0},
        {{26, 4}, Qt::LeftButton, 0, 0},   // first pixel right of the LED still counts
        {{27, 4}, Qt::LeftButton, -1, -1}, // gap
        {{28, 4}, Qt::LeftButton, 1, 0},    {{3, 10}, Qt::LeftButton, -1, -1}, // border
        {{285, 70}, Qt::LeftButton, 11, 2}, {{15, 15}, Qt::RightButton, -1, -1},
    };
    for (const Case& C : Cases) {
        Clicked.clear();
        OnClickColumn = OnClickRow = -1;
        QTest::mouseClick(&W, C.Button, {}, C.At);
        SCOPED_TRACE(testing::Message() << "at " << C.At.x() << "," << C.At.y());
        if (C.Column < 0) {
            EXPECT_EQ(Clicked.count(), 0);
            EXPECT_EQ(OnClickColumn, -1);
            continue;
        }
        ASSERT_EQ(Clicked.count(), 1);
        EXPECT_EQ(Clicked[0][0].toInt(), C.Column);
        EXPECT_EQ(Clicked[0][1].toInt(), C.Row);
        EXPECT_EQ(OnClickColumn, C.Column);
        EXPECT_EQ(OnClickRow, C.Row);
    }

    // The signal needs no OnClick handler.
    W.leds()->SetOnClick(nullptr);
    Clicked.clear();
    QTest::mouseClick(&W, Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_EQ(Clicked.count(), 1);
    EXPECT_EQ(Clicked[0][0].toInt(), 1);
    EXPECT_EQ(Clicked[0][1].toInt(), 1);
}

TEST(QxLEDArrayWidget, SetPropertyFollowsTheControlsSetterRules) {
    QxLEDArrayWidget W;
    const QColor Face = W.backgroundColor();
    struct Case {
        const char* Name;
        QVariant Value;
        QVariant Expected; // read back afterwards
        bool Changes;
    };
    const Case Cases[] = {
        {"numColumns", 4, 4, false},   // equal
        {"numColumns", 0, 4, false},   // out of range
        {"numColumns", 6, 6, true},    //
        {"numRows", -2, 4, false},     //
        {"numRows", 5, 5, true},       //
        {"ledWidth", -3, -3, true},    // any value
        {"ledHeight", 0, 0, true},     //
        {"spacing", -1, 2, false},     //
        {"spacing", 0, 0, true},       //
        {"borderWidth", -5, -5, true}, //
        {"bevelWidth", 0, 1, false},   //
        {"bevelWidth", 3, 3, true},    //
        {"bevelType", 7, int(QxLEDArrayWidget::btLowered), false},
        {"shape", -1, int(QxLEDArrayWidget::stRectangle), false},
        {"bevelType", QStringLiteral("btRaised"), int(QxLEDArrayWidget::btRaised), true},
        {"bevelType", 256, int(QxLEDArrayWidget::btRaised), false}, // not narrowed into range
        {"shape", int(QxLEDArrayWidget::stRectangle), int(QxLEDArrayWidget::stRectangle), false},
        {"shape", QStringLiteral("stEllipse"), int(QxLEDArrayWidget::stEllipse), true},
        {"usePalette", true, true, true},
        {"showHighlight", true, true, false},
        {"showHighlight", false, false, true},
        {"autoSize", false, false, true},
        {"backgroundColor", Face, Face, false}, // the system colour it shows: stays a system colour
        {"backgroundColor", QColor(Qt::red), QColor(Qt::red), true},
        {"outlineColor", QColor(Qt::black), QColor(Qt::black), false},
        {"outlineColor", QColor(10, 20, 30), QColor(10, 20, 30), true},
        {"disabledColor", QColor(Qt::blue), QColor(Qt::blue), true},
        {"ledStyle", QStringLiteral("lsLit"), int(QxLEDArrayWidget::lsLit), true},
        {"ledStyle", 2, int(QxLEDArrayWidget::lsLit), false},
        {"brightness", 256, 255, false},
        {"brightness", 40, 40, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Name << " = " << C.Value.toString().toStdString());
        const int Index = W.metaObject()->indexOfProperty(C.Name);
        ASSERT_GE(Index, 0);
        const QMetaProperty Property = W.metaObject()->property(Index);
        ASSERT_TRUE(Property.hasNotifySignal());
        QSignalSpy Notified(&W, Property.notifySignal());
        W.setProperty(C.Name, C.Value);
        QVariant Read = W.property(C.Name);
        if (Property.isEnumType()) Read = Read.toInt();
        EXPECT_EQ(Read, C.Expected);
        EXPECT_EQ(Notified.count(), C.Changes ? 1 : 0);
    }
    EXPECT_EQ(W.leds()->BackgroundColor(), clRed);
    EXPECT_EQ(W.leds()->OutlineColor(), RGB(10, 20, 30));
    EXPECT_EQ(W.leds()->NumColumns(), 6);
    EXPECT_EQ(W.leds()->BevelType(), qxled::btRaised);
    EXPECT_EQ(W.leds()->LEDStyle(), qxled::lsLit);
    EXPECT_EQ(W.leds()->Brightness(), 40);
    EXPECT_STREQ(QxLEDArrayWidget::staticMetaObject.enumerator(0).name(), "BevelType");
}

TEST(QxLEDArrayWidget, ChangesMadeOnTheControlAreNotifiedOnceAndNamedForAccessibility) {
    QxLEDArrayWidget W;
    QSignalSpy Rows(&W, &QxLEDArrayWidget::numRowsChanged);
    QSignalSpy Colour(&W, &QxLEDArrayWidget::outlineColorChanged);
    EXPECT_EQ(W.accessibleName(), QStringLiteral("LED array, 4 columns x 4 rows"));
    W.leds()->SetNumRows(7);
    W.leds()->SetOutlineColor(clRed);
    W.leds()->SetOutlineColor(clBlue);
    QApplication::processEvents();
    EXPECT_EQ(Rows.count(), 1);
    ASSERT_EQ(Colour.count(), 1);
    EXPECT_EQ(Colour[0][0].value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(W.accessibleName(), QStringLiteral("LED array, 4 columns x 7 rows"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&W)->role(), QAccessible::Table);
    EXPECT_EQ(W.focusPolicy(), Qt::NoFocus); // a display: keyboard use is the program's choice

    // The control's hint is the widget's tooltip.
    W.leds()->SetHint("Status lights");
    W.leds()->SetShowHint(true);
    W.show();
    QHelpEvent Help(QEvent::ToolTip, QPoint(5, 5), W.mapToGlobal(QPoint(5, 5)));
    EXPECT_TRUE(QApplication::sendEvent(&W, &Help));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Status lights"));
    QToolTip::hideText();
}

// A slot may change the widget again while a change is being reported: every signal carries the
// value the widget holds when it arrives, and the last one of each property the value it ends with.
TEST(QxLEDArrayWidget, NotifySignalsCarryTheValueHeldWhenASlotChangesItAgain) {
    QxLEDArrayWidget W;
    std::vector<std::pair<int, int>> RowsSeen; // (signal value, value held at that moment)
    QObject::connect(&W, &QxLEDArrayWidget::numRowsChanged,
                     [&](int Rows) { RowsSeen.emplace_back(Rows, W.numRows()); });
    // Columns first, then rows: a slot on the columns signal sets the rows again.
    QObject::connect(&W, &QxLEDArrayWidget::numColumnsChanged, [&](int) { W.setNumRows(5); });
    W.leds()->SetNumRows(7); // reported later, from the event loop
    W.setNumColumns(6);
    QApplication::processEvents();
    ASSERT_FALSE(RowsSeen.empty());
    for (const auto& [Signalled, Held] : RowsSeen) EXPECT_EQ(Signalled, Held);
    EXPECT_EQ(RowsSeen.back().first, 5);
    EXPECT_EQ(W.numRows(), 5);
}

// An absurd LED size gives neither the widget nor its surface more than the platform's surface limit,
// so laying it out and grabbing it allocates no giant image.
TEST(QxLEDArrayWidget, AnAbsurdSizeIsCappedAtTheSurfaceLimit) {
    QWidget Window;
    auto* Layout = new QVBoxLayout(&Window);
    Layout->setSizeConstraint(QLayout::SetFixedSize); // the window takes what the array asks for
    auto* W = new QxLEDArrayWidget;
    Layout->addWidget(W);
    W->setLedHeight(INT_MAX);
    const double Ratio = W->devicePixelRatioF();
    const QSize Hint = W->sizeHint();
    EXPECT_EQ(Hint.width(), W->leds()->Width());
    EXPECT_LE(Hint.height() * Ratio, MaxWindowSurfaceDimension + Ratio);
    EXPECT_GE(Hint.height() * Ratio, MaxWindowSurfaceDimension);
    Layout->activate();
    EXPECT_EQ(W->size(), Hint);
    const QImage Image = DeviceImage(*W);
    EXPECT_LE(Image.height(), MaxWindowSurfaceDimension + 1);
    EXPECT_EQ(ControlPicture(*W)->Height(), MaxWindowSurfaceDimension);
}

// To assistive technology the array is a table: a cell per LED, its value the colour's name.
TEST(QxLEDArrayWidget, IsATableOfLEDsToAssistiveTechnology) {
    QxLEDArrayWidget W;
    W.setNumColumns(5);
    W.setNumRows(3);
    W.setLed(2, 1, Qt::red);
    W.setLed(4, 2, QColor(10, 20, 30));
    QAccessibleInterface* Array = QAccessible::queryAccessibleInterface(&W);
    ASSERT_NE(Array, nullptr);
    QAccessibleTableInterface* Table = Array->tableInterface();
    ASSERT_NE(Table, nullptr);
    EXPECT_EQ(Table->rowCount(), 3);
    EXPECT_EQ(Table->columnCount(), 5);
    EXPECT_EQ(Array->childCount(), 15);
    struct Case {
        int Row, Column;
        QString Value;
    };
    for (const Case& C : {Case{1, 2, "Red"}, Case{2, 4, "#0a141e"}, Case{0, 0, "Black"}}) {
        QAccessibleInterface* Cell = Table->cellAt(C.Row, C.Column);
        ASSERT_NE(Cell, nullptr);
        EXPECT_EQ(Cell->role(), QAccessible::Cell);
        EXPECT_EQ(Cell->text(QAccessible::Value), C.Value);
        EXPECT_EQ(Cell->tableCellInterface()->rowIndex(), C.Row);
        EXPECT_EQ(Array->indexOfChild(Cell), C.Row * 5 + C.Column);
        EXPECT_EQ(Cell, Table->cellAt(C.Row, C.Column)); // made once
    }
    EXPECT_EQ(Table->cellAt(3, 0), nullptr);
    EXPECT_EQ(Table->cellAt(0, -1), nullptr);
    W.setLed(2, 1, Qt::blue); // a cell always tells the current colour
    EXPECT_EQ(Table->cellAt(1, 2)->text(QAccessible::Value), QStringLiteral("Blue"));
    W.setNumColumns(2); // a changed grid: the cells follow it
    EXPECT_EQ(Table->columnCount(), 2);
    EXPECT_EQ(Table->cellAt(1, 2), nullptr);
    EXPECT_EQ(Table->cellAt(1, 1)->tableCellInterface()->columnIndex(), 1);
}

TEST(QxLEDArrayWidget, ShowsExactlyWhatTheControlPaints) {
    QxLEDArrayWidget W;
    MakeTwelveByThree(W);
    W.setShape(QxLEDArrayWidget::stEllipse);
    for (int I = 0; I < 12; ++I) W.leds()->SetState(I, 1, RGB(I * 20, 255 - I * 20, 90));
    W.resize(W.sizeHint());
    const QImage Grabbed = DeviceImage(W);
    EXPECT_TRUE(imagetest::ImagesEqual(*ControlPicture(W), *imagetest::FromQImage(Grabbed), "widget-12x3"));
}

// The widget keeps no frame of its own beside Qt's buffer: between paints the control's surface
// holds no pixels, also after a single LED changed, and the window shows the change.
TEST(QxLEDArrayWidget, KeepsNoSurfaceOfItsOwnBetweenPaints) {
    QxLEDArrayWidget W;
    MakeTwelveByThree(W);
    W.resize(W.sizeHint());
    W.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
    W.leds()->SetState(3, 1, clRed); // outside an update bracket: drawn again by the next paint
    QApplication::processEvents();
    const TBitmap& Surface = W.leds()->WindowHandle()->Surface;
    EXPECT_TRUE(Surface.Empty());
    EXPECT_FALSE(Surface.Lent());
    // What the window shows (Qt's buffer, not a fresh grab) is the control's picture with the red LED.
    const QImage OnScreen = W.screen()->grabWindow(W.winId()).toImage();
    const TqxLEDArray& L = *W.leds();
    const auto Shown = imagetest::FromQImage(OnScreen.copy(0, 0, L.Width(), L.Height()));
    EXPECT_TRUE(imagetest::ImagesEqual(*ControlPicture(W), *Shown, "after-one-led"));
    EXPECT_EQ(OnScreen.pixelColor(LogicalCentre(W, 3, 1)), QColor(Qt::red));
}

TEST(QxLEDArrayWidget, SurvivesZeroSizeHidingReparentingAndEarlyDestruction) {
    QWidget First, Second;
    First.resize(400, 200);
    Second.resize(400, 200);
    QPalette Sentinel;
    Sentinel.setColor(QPalette::Window, QColor(1, 2, 3));
    First.setPalette(Sentinel);
    First.setAutoFillBackground(true);
    auto* Layout1 = new QVBoxLayout(&First);
    auto* Layout2 = new QVBoxLayout(&Second);
    QPointer<QxLEDArrayWidget> W = new QxLEDArrayWidget;
    W->setAutoSize(false);
    Layout1->addWidget(W);
    First.show();
    W->setFixedSize(0, 0);
    QApplication::processEvents();
    EXPECT_EQ(W->leds()->Width(), 0);
    (void)First.grab();
    W->setMinimumSize(0, 0);
    W->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    W->hide();
    W->leds()->SetNumColumns(30); // while hidden
    W->show();
    // Nothing outside the widget: the parent's pixels around it keep the sentinel colour.
    W->setAutoSize(true);
    W->setGeometry(10, 10, W->sizeHint().width(), W->sizeHint().height());
    const QImage Parent = First.grab().toImage();
    EXPECT_EQ(Parent.pixelColor(9, 9), QColor(1, 2, 3));
    EXPECT_EQ(Parent.pixelColor(10 + W->width(), 10 + W->height()), QColor(1, 2, 3));

    Layout2->addWidget(W); // re-parented into another layout
    Second.show();
    QApplication::processEvents();
    EXPECT_EQ(W->parentWidget(), &Second);
    EXPECT_EQ(W->size(), W->sizeHint());
    delete W.data(); // destroyed before its parent, with repaints pending
    QApplication::processEvents();
    EXPECT_TRUE(W.isNull());
}

// Sizes in device pixels (sizeUnit DevicePixels): one control pixel per device pixel at any ratio, so
// LEDs are all the same size with one-device-pixel outlines; clicks land on the LED under the pointer.
TEST(DevicePixels, EveryLEDIsTheSameSizeWithOnePixelEdges) {
    QxLEDArrayWidget W;
    W.setSizeUnit(QxLEDArrayWidget::DevicePixels);
    W.setNumColumns(9);
    W.setNumRows(5);
    W.setLedWidth(15);
    W.setLedHeight(15);
    W.setShowHighlight(false);
    W.setOutlineColor(Qt::black);
    for (int J = 0; J < 5; ++J)
        for (int I = 0; I < 9; ++I) W.leds()->SetState(I, J, clWhite);
    W.resize(W.sizeHint());
    const double Ratio = W.devicePixelRatioF();
    W.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
    SCOPED_TRACE(testing::Message() << "device pixel ratio " << Ratio);

    // The logical size holds the natural size; the control is drawn unscaled onto device pixels.
    EXPECT_EQ(W.leds()->Width(), 9 * 17 - 2 + 8);
    EXPECT_EQ(W.width(), int(std::ceil(W.leds()->Width() / Ratio - 1e-9)));
    const QImage Image = DeviceImage(W);
    ASSERT_GE(Image.width(), W.leds()->Width());
    const auto Shown = imagetest::FromQImage(Image.copy(0, 0, W.leds()->Width(), W.leds()->Height()));
    EXPECT_TRUE(imagetest::ImagesEqual(*ControlPicture(W), *Shown, "device-pixels"));

    // Profile of a row through the LED centres: every LED is one black pixel, 13 white, one black.
    const int Y = 4 + 7;
    int X = 4;
    for (int I = 0; I < 9; ++I, X += 17) {
        SCOPED_TRACE(testing::Message() << "LED " << I);
        EXPECT_EQ(Image.pixelColor(X, Y), QColor(Qt::black));
        EXPECT_EQ(Image.pixelColor(X + 1, Y), QColor(Qt::white));
        EXPECT_EQ(Image.pixelColor(X + 13, Y), QColor(Qt::white));
        EXPECT_EQ(Image.pixelColor(X + 14, Y), QColor(Qt::black));
        EXPECT_NE(Image.pixelColor(X + 15, Y), QColor(Qt::black));
    }

    QSignalSpy Clicked(&W, &QxLEDArrayWidget::ledClicked);
    for (const auto& [Column, Row] : {std::pair{0, 0}, {8, 0}, {4, 2}, {0, 4}, {8, 4}}) {
        Clicked.clear();
        QTest::mouseClick(&W, Qt::LeftButton, {}, LogicalCentre(W, Column, Row));
        ASSERT_EQ(Clicked.count(), 1);
        EXPECT_EQ(Clicked[0][0].toInt(), Column);
        EXPECT_EQ(Clicked[0][1].toInt(), Row);
    }
}

// Sizes in logical pixels (the default): every size is rounded once to device pixels, so at any ratio
// all LEDs are equal, edges are one device pixel, and the array keeps its physical size.
TEST(DevicePixels, LogicalSizesAreRoundedOnceSoEveryLEDIsEqual) {
    QxLEDArrayWidget W;
    W.setNumColumns(9);
    W.setNumRows(5);
    W.setLedWidth(15);
    W.setLedHeight(15);
    W.setShowHighlight(false);
    for (int J = 0; J < 5; ++J)
        for (int I = 0; I < 9; ++I) W.leds()->SetState(I, J, clWhite);
    W.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
    const double Ratio = W.devicePixelRatioF();
    SCOPED_TRACE(testing::Message() << "device pixel ratio " << Ratio);
    const auto Device = [&](int Logical) { return int(std::lround(Logical * Ratio)); };
    const int LED = Device(15), Gap = Device(2), Margin = Device(3) + std::max(1, Device(1));
    EXPECT_EQ(W.ledWidth(), 15);
    EXPECT_EQ(W.leds()->LEDWidth(), LED);
    EXPECT_EQ(W.leds()->Margin(), Margin);
    EXPECT_EQ(W.width(), int(std::ceil((2 * Margin + 9 * LED + 8 * Gap) / Ratio - 1e-9)));
    EXPECT_NEAR(W.width(), 2 * 4 + 9 * 15 + 8 * 2, 9 * 0.5 / Ratio + 8 * 0.5 / Ratio + 2);

    // Profiles through the LED centres, across and down: black, white inside, black, then not black.
    const QImage Image = DeviceImage(W);
    for (int I = 0; I < 9; ++I) {
        SCOPED_TRACE(testing::Message() << "column " << I);
        const int X = Margin + I * (LED + Gap), Y = Margin + LED / 2;
        EXPECT_EQ(Image.pixelColor(X, Y), QColor(Qt::black));
        EXPECT_EQ(Image.pixelColor(X + 1, Y), QColor(Qt::white));
        EXPECT_EQ(Image.pixelColor(X + LED - 2, Y), QColor(Qt::white));
        EXPECT_EQ(Image.pixelColor(X + LED - 1, Y), QColor(Qt::black));
        EXPECT_NE(Image.pixelColor(X + LED, Y), QColor(Qt::black));
    }
    for (int J = 0; J < 5; ++J) {
        SCOPED_TRACE(testing::Message() << "row " << J);
        const int X = Margin + LED / 2, Y = Margin + J * (LED + Gap);
        EXPECT_EQ(Image.pixelColor(X, Y), QColor(Qt::black));
        EXPECT_EQ(Image.pixelColor(X, Y + 1), QColor(Qt::white));
        EXPECT_EQ(Image.pixelColor(X, Y + LED - 1), QColor(Qt::black));
        EXPECT_NE(Image.pixelColor(X, Y + LED), QColor(Qt::black));
    }

    QSignalSpy Clicked(&W, &QxLEDArrayWidget::ledClicked);
    for (const auto& [Column, Row] : {std::pair{0, 0}, {8, 0}, {4, 2}, {8, 4}}) {
        Clicked.clear();
        QTest::mouseClick(&W, Qt::LeftButton, {}, LogicalCentre(W, Column, Row));
        ASSERT_EQ(Clicked.count(), 1);
        EXPECT_EQ(Clicked[0][0].toInt(), Column);
        EXPECT_EQ(Clicked[0][1].toInt(), Row);
    }
    // A size set on the control in device pixels becomes the property's value.
    W.leds()->SetLEDWidth(Device(20));
    QApplication::processEvents();
    EXPECT_EQ(W.ledWidth(), 20);
}

// Fit mode: the LEDs take the size the layout gives, the array centred in what is left over.
TEST(QxLEDArrayWidget, FitToSizeMakesTheLEDsFillTheWidget) {
    QWidget Parent;
    Parent.resize(300, 200);
    auto* Child = new QxLEDArrayWidget(&Parent);
    Parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Parent));
    QxLEDArrayWidget& W = *Child;
    W.setAutoSize(false);
    W.setFitToSize(true);
    W.resize(200, 100);
    // 200 = 2 x 4 (bevel and border) + 4 x 46 + 3 x 2 + 2 left over; 100 = 8 + 4 x 21 + 6 + 2.
    EXPECT_EQ(W.leds()->LEDWidth(), 46);
    EXPECT_EQ(W.leds()->LEDHeight(), 21);
    EXPECT_EQ(W.ledWidth(), 8); // the property keeps its value for when fitting stops
    EXPECT_TRUE(W.hasHeightForWidth());
    EXPECT_EQ(W.heightForWidth(200), 8 + 4 * 46 + 6); // square LEDs, as 8 x 8 are
    const QImage Image = DeviceImage(W);
    EXPECT_EQ(Image.pixelColor(0, 0), W.palette().color(QPalette::Window).toRgb()); // left over
    EXPECT_EQ(Image.pixel(1, 1), W.palette().color(QPalette::Dark).rgb());          // the bevel
    QSignalSpy Clicked(&W, &QxLEDArrayWidget::ledClicked);
    QTest::mouseClick(&W, Qt::LeftButton, {}, QPoint(1 + 4 + 48 + 23, 1 + 4 + 23 + 10));
    ASSERT_EQ(Clicked.count(), 1);
    EXPECT_EQ(Clicked[0], (QList<QVariant>{1, 1}));

    W.setNumColumns(2); // the grid changes: the LEDs fit again
    EXPECT_EQ(W.leds()->LEDWidth(), (200 - 8 - 2) / 2);
    W.resize(0, 0); // nothing to fit: no LED, no division by zero
    EXPECT_EQ(W.leds()->LEDWidth(), 0);
    (void)DeviceImage(W);
    W.setFitToSize(false);
    EXPECT_EQ(W.leds()->LEDWidth(), 8);
    EXPECT_FALSE(W.hasHeightForWidth());
}

// The seam under the widget: a control "created parented" to any QWidget gets its window inside it
// with the generic peer, and loses it when the parent window goes away.
TEST(ParentWindow, AControlWithAForeignParentWindowLivesInsideIt) {
    QWidget Host;
    TqxLEDArray Leds(nullptr);
    Leds.SetName("Leds");
    Leds.SetLeft(5);
    Leds.SetParentWindow(&Host);
    Leds.HandleNeeded();
    const auto Children = Host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(Children.size(), 1);
    EXPECT_EQ(Children[0]->geometry(), QRect(5, 0, 46, 46)); // auto-sized on window creation
    Leds.SetParentWindow(nullptr);
    EXPECT_FALSE(Leds.HandleAllocated());
    EXPECT_TRUE(Host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_THROW(Leds.HandleNeeded(), Exception);
}
