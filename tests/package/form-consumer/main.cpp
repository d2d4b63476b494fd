// SPDX-License-Identifier: MIT
// form-consumer <plugin folder> <form.ui>: loads the form through QUiLoader, whose Designer plugin
// creates the LED array, then uses that widget as the program's own class.
#include <QApplication>
#include <QFile>
#include <QUiLoader>
#include <cstdio>
#include <memory>

#include "QxLEDArrayWidget.h"

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: form-consumer <plugin folder> <form.ui>\n");
        return 2;
    }
    QUiLoader Loader;
    Loader.clearPluginPaths();
    Loader.addPluginPath(QString::fromLocal8Bit(argv[1]));
    if (!Loader.availableWidgets().contains(QStringLiteral("QxLEDArrayWidget"))) {
        std::fprintf(stderr, "the plugin in %s offers no QxLEDArrayWidget\n", argv[1]);
        return 1;
    }
    QFile Form(QString::fromLocal8Bit(argv[2]));
    if (!Form.open(QIODevice::ReadOnly)) return 1;
    const std::unique_ptr<QWidget> Root(Loader.load(&Form));
    if (!Root) {
        std::fprintf(stderr, "form not loaded: %s\n", qPrintable(Loader.errorString()));
        return 1;
    }
    // The plugin and this program share the widget's library, so the cast finds the one class.
    auto* Leds = Root->findChild<QxLEDArrayWidget*>(QStringLiteral("ledArray"));
    if (!Leds) {
        std::fprintf(stderr, "findChild<QxLEDArrayWidget*> found nothing\n");
        return 1;
    }
    Leds->setLed(0, 0, Qt::red);
    std::printf("form widget: QxLEDArrayWidget %d columns, first LED %s\n", Leds->numColumns(),
                qPrintable(Leds->led(0, 0).name()));
    return 0;
}
