// SPDX-License-Identifier: MIT
// The looks of the LED array: the same picture in the classic style, lit, and lit at a third of its
// brightness, side by side; below, a marquee in a BDF font on lit LEDs.
//   ledarray-looks [FONT.bdf]                  shows the window
//   ledarray-looks --png DIR [FONT.bdf]         writes DIR/looks.png and DIR/looks-bdf-marquee.png
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <string>

#include "QxLEDArrayWidget.h"
#include "qxLEDFont.h"
#include "qxMarquee.h"
#include "vcl/SysUtils.h"

namespace {

#ifdef LOOKS_FONT
const char* const DefaultFont = LOOKS_FONT;
#else
const char* const DefaultFont = "misc-fixed-6x13.bdf";
#endif

// A small scene: "LED" in the built-in font, a rainbow along the bottom, the rest dark.
QxLEDArrayWidget* Scene(TqxLEDStyle Style, int Brightness) {
    auto* W = new QxLEDArrayWidget;
    TqxLEDArray& L = *W->leds();
    L.SetNumColumns(19);
    L.SetNumRows(10);
    L.SetLEDWidth(13);
    L.SetLEDHeight(13);
    L.SetSpacing(4);
    L.SetShape(qxled::stEllipse);
    L.SetBevelType(qxled::btNone);
    L.SetBackgroundColor(vcl::RGB(16, 16, 20));
    L.SetLEDStyle(Style);
    L.SetBrightness(Brightness);
    L.BeginUpdate();
    L.DrawText(1, 1, "LED", vcl::RGB(255, 40, 30));
    const vcl::TColor Rainbow[] = {vcl::RGB(255, 0, 0),   vcl::RGB(255, 128, 0), vcl::RGB(255, 230, 0),
                                   vcl::RGB(0, 230, 40),  vcl::RGB(0, 200, 255), vcl::RGB(40, 80, 255),
                                   vcl::RGB(200, 60, 255)};
    for (int I = 0; I < 19; ++I) L.SetState(I, 9, Rainbow[I * 7 / 19]);
    L.EndUpdate();
    return W;
}

QWidget* Labelled(QWidget* Content, const QString& Caption) {
    auto* Box = new QWidget;
    auto* Layout = new QVBoxLayout(Box);
    auto* Label = new QLabel(Caption);
    Label->setAlignment(Qt::AlignHCenter);
    Layout->addWidget(Label);
    Layout->addWidget(Content, 0, Qt::AlignHCenter);
    return Box;
}

// A ticker of 120 x 13 lit LEDs running text in the BDF font, stepped until the text fills it.
QxLEDArrayWidget* Ticker(const TqxLEDFont& Font, TqxMarquee& Marquee) {
    auto* W = new QxLEDArrayWidget;
    TqxLEDArray& L = *W->leds();
    L.SetNumColumns(120);
    L.SetNumRows(Font.Height());
    L.SetLEDWidth(5);
    L.SetLEDHeight(5);
    L.SetSpacing(2);
    L.SetShape(qxled::stEllipse);
    L.SetBevelType(qxled::btNone);
    L.SetBackgroundColor(vcl::RGB(16, 16, 20));
    L.SetLEDStyle(qxled::lsLit);
    Marquee.SetLEDArray(&L);
    Marquee.SetFont(&Font);
    Marquee.SetState(vcl::RGB(255, 170, 0));
    Marquee.SetText("misc-fixed 6x13, a BDF font: 12:45 \u00BB 21\u00B0C \u00AB Gr\u00FC\u00DFe!");
    for (int K = 0; K < 118; ++K) Marquee.Tick(); // the text from its start
    return W;
}

} // namespace

int main(int argc, char** argv) {
    const bool Png = argc >= 3 && std::string(argv[1]) == "--png";
    if (Png) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    const std::string FontPath = argc > (Png ? 3 : 1) ? argv[Png ? 3 : 1] : DefaultFont;
    try {
        const TqxLEDFont Font = TqxLEDFont::LoadBDF(FontPath);
        TqxMarquee Marquee(nullptr);

        QWidget Looks;
        auto* Row = new QHBoxLayout(&Looks);
        Row->addWidget(Labelled(Scene(qxled::lsClassic, 255), "lsClassic"));
        Row->addWidget(Labelled(Scene(qxled::lsLit, 255), "lsLit"));
        Row->addWidget(Labelled(Scene(qxled::lsLit, 90), "lsLit, Brightness 90"));
        QWidget TickerWindow;
        auto* Column = new QVBoxLayout(&TickerWindow);
        Column->addWidget(Ticker(Font, Marquee));
        if (!Png) {
            Looks.show();
            TickerWindow.show();
            return App.exec();
        }
        std::filesystem::create_directories(argv[2]);
        for (auto [Window, Name] :
             {std::pair{&Looks, "looks.png"}, std::pair{&TickerWindow, "looks-bdf-marquee.png"}}) {
            Window->show();
            QApplication::processEvents();
            const QString File = QString::fromStdString((std::filesystem::path(argv[2]) / Name).string());
            if (!Window->grab().save(File, "PNG")) throw vcl::Exception("Cannot write " + File.toStdString());
        }
    } catch (const vcl::Exception& E) {
        std::fprintf(stderr, "ledarray-looks: %s\n", E.what());
        return 1;
    }
    return 0;
}
