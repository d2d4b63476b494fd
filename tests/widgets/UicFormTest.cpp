// SPDX-License-Identifier: MIT
// The example Designer form, compiled by uic against the library: its property lines call the
// widget's setters by their Qt names.
#include <gtest/gtest.h>

#include <QTest>

#include "QxLEDArrayWidget.h"
#include "ui_LedPanel.h"

TEST(DesignerForm, CompiledByUicCarriesItsProperties) {
    QWidget Form;
    Ui::LedPanel Ui;
    Ui.setupUi(&Form);
    const TqxLEDArray& Leds = *Ui.ledArray->leds();
    EXPECT_EQ(Leds.NumColumns(), 10);
    EXPECT_EQ(Leds.NumRows(), 2);
    EXPECT_EQ(Leds.LEDWidth(), 12);
    EXPECT_EQ(Leds.Spacing(), 3);
    EXPECT_EQ(Leds.BevelType(), qxled::btRaised);
    EXPECT_EQ(Leds.Shape(), qxled::stEllipse);
    EXPECT_FALSE(Leds.ShowHighlight());
    EXPECT_EQ(Leds.OutlineColor(), vcl::RGB(0, 0, 128));
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    EXPECT_EQ(Ui.ledArray->size(), QSize(10 * 15 - 3 + 8, 2 * 15 - 3 + 8));
}
