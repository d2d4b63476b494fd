// SPDX-License-Identifier: MIT
// The LED array in a QMainWindow: a spin box sets the number of columns, a label names the last LED
// clicked. `qt-widget-example --check` shows the window, changes the columns once, prints the
// array's size and ends (used by the package test); `--screenshot FILE` saves the window and ends.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "QxLEDArrayWidget.h"

namespace {

void Light(QxLEDArrayWidget& Leds) {
    TqxLEDArray& Control = *Leds.leds();
    Control.BeginUpdate();
    for (int J = 0; J < Control.NumRows(); ++J)
        for (int I = 0; I < Control.NumColumns(); ++I)
            Control.SetState(I, J, vcl::RGB(255 - I * 16, 64 + J * 64, I * 16));
    Control.EndUpdate();
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QMainWindow Window;
    auto* Central = new QWidget;
    auto* Row = new QHBoxLayout(Central);

    auto* Leds = new QxLEDArrayWidget;
    Leds->setNumColumns(8);
    Leds->setNumRows(3);
    Leds->setLedWidth(16);
    Leds->setLedHeight(16);
    Leds->setShape(QxLEDArrayWidget::stEllipse);
    Light(*Leds);
    Row->addWidget(Leds);

    auto* Side = new QVBoxLayout;
    auto* Columns = new QSpinBox;
    Columns->setRange(1, 32);
    Columns->setValue(Leds->numColumns());
    Columns->setPrefix(QStringLiteral("Columns: "));
    auto* Clicked = new QLabel(QStringLiteral("Click an LED"));
    Side->addWidget(Columns);
    Side->addWidget(Clicked);
    Side->addStretch();
    Row->addLayout(Side);

    QObject::connect(Columns, &QSpinBox::valueChanged, Leds, [Leds](int Value) {
        Leds->setNumColumns(Value);
        Light(*Leds);
    });
    QObject::connect(Leds, &QxLEDArrayWidget::ledClicked, Clicked, [Clicked](int Column, int Row) {
        Clicked->setText(QStringLiteral("Clicked column %1, row %2").arg(Column).arg(Row));
    });

    Window.setCentralWidget(Central);
    Window.setWindowTitle(QStringLiteral("LED array in a Qt program"));
    Window.show();

    // --screenshot FILE: the window as the screen shows it, at the screen's device pixel ratio (run with
    // QT_SCALE_FACTOR to see the array keep its size beside the spin box and the label).
    const QStringList Arguments = App.arguments();
    if (const qsizetype At = Arguments.indexOf(QStringLiteral("--screenshot"));
        At > 0 && At + 1 < Arguments.size()) {
        QTimer::singleShot(0, &App, [&, File = Arguments[At + 1]] {
            const QPixmap Shot = Window.grab();
            const bool Saved = Shot.save(File);
            std::printf("%s %s (%d x %d device pixels, ratio %g)\n", Saved ? "wrote" : "could not write",
                        qPrintable(File), Shot.width(), Shot.height(), Shot.devicePixelRatio());
            App.exit(Saved ? 0 : 1);
        });
    }
    if (Arguments.contains(QStringLiteral("--check"))) {
        QTimer::singleShot(0, &App, [&] {
            Columns->setValue(12);
            // The new size travels up the layouts as posted requests: array, central widget, window.
            for (int Level = 0; Level < 3; ++Level)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            std::printf("LED array %d columns, %d x %d\n", Leds->numColumns(), Leds->width(), Leds->height());
            App.exit(Leds->size() == Leds->sizeHint() ? 0 : 1);
        });
    }
    return App.exec();
}
