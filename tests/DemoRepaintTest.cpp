// SPDX-License-Identifier: MIT
// An array paints every pixel of its window, so its repaints must not make Qt repaint what lies
// beneath it: on the contour page, Label5 overlaps ContourArray by one row.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "DemoFixture.h"

namespace {

class PaintCounter : public QObject {
  public:
    int Paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

using DemoRepaint = DemoFormFixture;

} // namespace

TEST_F(DemoRepaint, ContourFramesRepaintOnlyTheArray) {
    for (vcl::TTimer* T : {Form->Timer1, Form->Timer2, Form->Timer3}) T->SetEnabled(false);
    Form->Show();
    ShowPage(Form->TabSheet3);
    QWidget* Label = WidgetOf(*Form->Label5);
    QWidget* Array = WidgetOf(*Form->ContourArray);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Array->window()));
    for (int Settle = 0; Settle < 3; ++Settle) QCoreApplication::processEvents(); // showing's own paints
    PaintCounter LabelPaints, ArrayPaints;
    Label->installEventFilter(&LabelPaints);
    Array->installEventFilter(&ArrayPaints);
    for (int Frame = 0; Frame < 6; ++Frame) {
        Form->Timer2Timer(Form->Timer2);
        Array->repaint(); // what the event loop does for the pending update, at once
    }
    EXPECT_EQ(ArrayPaints.Paints, 6);
    EXPECT_EQ(LabelPaints.Paints, 0);
}
