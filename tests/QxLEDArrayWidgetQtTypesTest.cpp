// SPDX-License-Identifier: MIT
// QxLEDArrayWidget in Qt types: QColor per LED, QImage in and out, the LED palette as a property,
// text and scrolling as slots, press and hover signals; bad input ignored without harm.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <climits>

#include "QxLEDArrayWidget.h"
#include "WarningLog.h"

using namespace vcl;

namespace {

const QList<QColor> TrafficLights{QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0)};

} // namespace

TEST(QxLEDArrayWidgetQtTypes, ColoursPerLEDWithAndWithoutPalette) {
    QxLEDArrayWidget W;
    // The first call a Qt program writes: a QColor, shown as that colour.
    EXPECT_TRUE(W.setLed(1, 2, QColor(Qt::red)));
    EXPECT_EQ(W.led(1, 2), QColor(Qt::red));
    EXPECT_EQ(W.leds()->GetState(1, 2), clRed);
    EXPECT_TRUE(W.setLed(3, 3, QColor(10, 20, 30)));
    EXPECT_EQ(W.led(3, 3), QColor(10, 20, 30));

    QSignalSpy PaletteChanged(&W, &QxLEDArrayWidget::ledPaletteChanged);
    W.setUsePalette(true);
    W.setLedPalette(TrafficLights);
    W.setLedPalette(TrafficLights); // equal: nothing
    EXPECT_EQ(W.ledPalette(), TrafficLights);
    EXPECT_EQ(W.property("ledPalette").value<QList<QColor>>(), TrafficLights);
    ASSERT_EQ(PaletteChanged.count(), 1);
    EXPECT_EQ(PaletteChanged[0][0].value<QList<QColor>>(), TrafficLights);
    // With the palette, a colour selects the nearest entry.
    EXPECT_TRUE(W.setLed(0, 0, QColor(250, 240, 10)));
    EXPECT_EQ(W.leds()->GetState(0, 0), 1);
    EXPECT_EQ(W.led(0, 0), QColor(255, 255, 0));
    W.leds()->SetState(2, 0, 7); // outside the palette: the disabled colour
    EXPECT_EQ(W.led(2, 0), W.disabledColor());
    // A change through the control reaches the signal too.
    W.leds()->Palette()->GetItem(2)->SetValue(clBlue);
    QApplication::processEvents();
    ASSERT_EQ(PaletteChanged.count(), 2);
    EXPECT_EQ(W.ledPalette()[2], QColor(Qt::blue));
}

TEST(QxLEDArrayWidgetQtTypes, ImagesRoundTripOneLEDAPixel) {
    QxLEDArrayWidget W;
    W.setNumColumns(5);
    W.setNumRows(3);
    for (int J = 0; J < 3; ++J)
        for (int I = 0; I < 5; ++I) W.leds()->SetState(I, J, RGB(I * 50, J * 100, 7));
    const QImage Out = W.toImage();
    ASSERT_EQ(Out.size(), QSize(5, 3));
    EXPECT_EQ(Out.pixelColor(4, 2), QColor(200, 200, 7));
    EXPECT_EQ(Out.pixelColor(0, 1), QColor(0, 100, 7));

    // Any format comes in converted; a larger image gives its top-left block, a smaller one its own.
    for (const QImage::Format Format :
         {QImage::Format_ARGB32, QImage::Format_RGB888, QImage::Format_RGB16, QImage::Format_Grayscale8}) {
        SCOPED_TRACE(testing::Message() << "format " << Format);
        QImage In(8, 2, QImage::Format_RGB32);
        In.fill(QColor(0, 0, 0));
        In.setPixelColor(4, 1, QColor(255, 255, 255));
        In.setPixelColor(6, 1, QColor(255, 0, 0)); // beyond the grid
        W.setLeds(Out);
        ASSERT_TRUE(W.setLeds(In.convertToFormat(Format)));
        EXPECT_EQ(W.led(4, 1), QColor(255, 255, 255));
        EXPECT_EQ(W.led(0, 0), QColor(0, 0, 0));
        EXPECT_EQ(W.led(4, 2), QColor(200, 200, 7)); // not covered: unchanged
    }
    ASSERT_TRUE(W.setLeds(Out));
    EXPECT_EQ(W.toImage(), Out);

    // With the palette: indices out, indices in; colour images matched to the nearest entry.
    W.setUsePalette(true);
    W.setLedPalette(TrafficLights);
    W.leds()->SetState(1, 1, 2);
    W.leds()->SetState(2, 1, 99); // outside: the disabled colour, last in the table
    const QImage Indexed = W.toImage();
    ASSERT_EQ(Indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(Indexed.pixelIndex(1, 1), 2);
    EXPECT_EQ(Indexed.pixelIndex(2, 1), 3);
    EXPECT_EQ(Indexed.pixelColor(1, 1), QColor(0, 255, 0));
    EXPECT_EQ(Indexed.pixelColor(2, 1), W.disabledColor());
    QImage Colours(2, 1, QImage::Format_RGB32);
    Colours.setPixelColor(0, 0, QColor(10, 250, 0));
    Colours.setPixelColor(1, 0, QColor(250, 20, 30));
    ASSERT_TRUE(W.setLeds(Colours));
    EXPECT_EQ(W.leds()->GetState(0, 0), 2);
    EXPECT_EQ(W.leds()->GetState(1, 0), 0);
}

TEST(QxLEDArrayWidgetQtTypes, BadInputIsIgnoredAndChangesNothing) {
    QxLEDArrayWidget W;
    W.setLed(0, 0, QColor(Qt::red));
    const QImage Before = W.toImage();
    const WarningLog Log;
    WarningLog::Counted = 0;
    for (const auto& [Column, Row] :
         {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}) {
        EXPECT_FALSE(W.setLed(Column, Row, QColor(Qt::blue)));
        EXPECT_FALSE(W.led(Column, Row).isValid());
    }
    EXPECT_FALSE(W.setLed(0, 0, QColor()));
    EXPECT_FALSE(W.setLeds(QImage()));
    EXPECT_EQ(W.drawText(0, 0, QStringLiteral("A"), QColor()), 0);
    W.setLedPalette({QColor(Qt::red), QColor()});
    EXPECT_TRUE(W.ledPalette().isEmpty());
    // Text and scrolling at extreme positions and distances: clipped, wrapped, no overflow.
    EXPECT_EQ(W.drawText(INT_MAX, INT_MIN, QStringLiteral("Hi"), QColor(Qt::green)),
              TqxLEDArray::TextWidth("Hi"));
    W.scroll(INT_MIN, INT_MAX); // INT_MIN columns: whole turns; INT_MAX rows: one short of whole turns
    W.scroll(0, 1);
    EXPECT_EQ(W.toImage(), Before);
    // A colour image with the palette on but no entries has nothing to match to.
    W.setUsePalette(true);
    QImage Colours(2, 2, QImage::Format_RGB32);
    Colours.fill(Qt::red);
    EXPECT_FALSE(W.setLeds(Colours));
    EXPECT_FALSE(W.setLed(0, 0, QColor(Qt::red)));
    EXPECT_EQ(W.leds()->GetState(0, 0), 0);
    EXPECT_EQ(WarningLog::Counted, 6);
}

TEST(QxLEDArrayWidgetQtTypes, TextScrollPressAndHoverSpeakQt) {
    QxLEDArrayWidget W;
    W.setNumColumns(12);
    W.setNumRows(7);
    EXPECT_EQ(W.drawText(0, 0, QStringLiteral("Hi"), QColor(Qt::red)), TqxLEDArray::TextWidth("Hi"));
    EXPECT_EQ(W.led(0, 0), QColor(Qt::red)); // H's top-left pixel
    EXPECT_EQ(W.led(11, 0), QColor(Qt::black));
    EXPECT_TRUE(QMetaObject::invokeMethod(&W, "scroll", Q_ARG(int, -1), Q_ARG(int, 0)));
    EXPECT_EQ(W.led(1, 0), QColor(Qt::red));
    EXPECT_GE(W.metaObject()->indexOfSlot("drawText(int,int,QString,QColor)"), 0);

    W.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
    QSignalSpy Pressed(&W, &QxLEDArrayWidget::ledPressed);
    QSignalSpy Hovered(&W, &QxLEDArrayWidget::ledHovered);
    const double Ratio = W.devicePixelRatioF();
    const auto At = [&](int X, int Y) { return QPoint(int(X / Ratio), int(Y / Ratio)); };
    QTest::mouseMove(&W, At(4 + 10 + 3, 4 + 3)); // LED (1, 0)
    QTest::mouseMove(&W, At(4 + 10 + 5, 4 + 5)); // the same LED: no second signal
    QTest::mouseMove(&W, At(4 + 10 + 9, 4 + 5)); // the gap
    QTest::mousePress(&W, Qt::LeftButton, {}, At(4 + 30 + 3, 4 + 20 + 3));
    QTest::mouseRelease(&W, Qt::LeftButton, {}, At(4 + 30 + 3, 4 + 20 + 3));
    ASSERT_EQ(Pressed.count(), 1);
    EXPECT_EQ(Pressed[0], (QList<QVariant>{3, 2}));
    ASSERT_GE(Hovered.count(), 1);
    EXPECT_EQ(Hovered[0], (QList<QVariant>{1, 0}));
    EXPECT_EQ(std::count(Hovered.begin(), Hovered.end(), QList<QVariant>{1, 0}), 1);
}

// On a Designer form the array shows a preview pattern; a program's widget never does.
TEST(QxLEDArrayWidgetQtTypes, APreviewPatternShowsOnlyOnADesignerForm) {
    QxLEDArrayWidget W;
    EXPECT_EQ(W.previewPattern(), QxLEDArrayWidget::CheckerPreview);
    W.setPreviewPattern(QxLEDArrayWidget::RainbowPreview);
    EXPECT_EQ(W.led(0, 0), QColor(Qt::black)); // a program's widget: states untouched
    W.setPreviewPattern(QxLEDArrayWidget::CheckerPreview);

    W.setDesignPreview(true);
    EXPECT_EQ(W.led(0, 0), QColor(Qt::red));
    EXPECT_EQ(W.led(1, 0), QColor(Qt::black));
    W.setNumColumns(8); // a grid changed in Designer shows the pattern as a whole
    EXPECT_EQ(W.led(6, 2), QColor(Qt::red));
    EXPECT_EQ(W.led(7, 2), QColor(Qt::black));
    W.setPreviewPattern(QxLEDArrayWidget::RainbowPreview);
    EXPECT_NE(W.led(0, 0), W.led(4, 0));
    W.setPreviewPattern(QxLEDArrayWidget::TextPreview);
    int Lit = 0;
    for (int J = 0; J < 4; ++J)
        for (int I = 0; I < 8; ++I) Lit += W.led(I, J) == QColor(Qt::red);
    EXPECT_GT(Lit, 4);
    const QMetaProperty Property =
        W.metaObject()->property(W.metaObject()->indexOfProperty("previewPattern"));
    EXPECT_TRUE(Property.isDesignable());
    EXPECT_TRUE(Property.hasNotifySignal());
}
