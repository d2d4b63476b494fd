// SPDX-License-Identifier: MIT
// The Designer form LedPanel.ui in a program: uic's Ui::LedPanel builds the widgets with the
// properties set in Designer; the code lights the LEDs and names the one clicked.
#include <QApplication>
#include <QLabel>

#include "QxLEDArrayWidget.h"
#include "ui_LedPanel.h"

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QWidget Panel;
    Ui::LedPanel Ui;
    Ui.setupUi(&Panel);

    TqxLEDArray& Leds = *Ui.ledArray->leds();
    for (int J = 0; J < Leds.NumRows(); ++J)
        for (int I = 0; I < Leds.NumColumns(); ++I)
            Leds.SetState(I, J, (I + J) % 2 ? vcl::clLime : vcl::clGreen);
    QObject::connect(Ui.ledArray, &QxLEDArrayWidget::ledClicked, Ui.clickedLabel, [&Ui](int Column, int Row) {
        Ui.clickedLabel->setText(QStringLiteral("Clicked column %1, row %2").arg(Column).arg(Row));
    });

    Panel.show();
    return App.exec();
}
