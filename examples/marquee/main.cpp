// SPDX-License-Identifier: MIT
// The ticker example. With "--frames DIR COUNT" it writes COUNT pictures of the window, one marquee
// step (two columns) apart, starting with the ticker full, as DIR/frame-NNN.png instead of opening the window
// (for an animated picture; runs on the offscreen platform too).
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TickerForm.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

TTickerForm* TickerForm = nullptr;

void SaveFrames(const std::string& Dir, int Count) {
    std::filesystem::create_directories(Dir);
    TickerForm->TickTimer->SetEnabled(false); // frames advance by exactly one step each
    TickerForm->Marquee->SetStep(2);
    TickerForm->Show();
    auto* Window = static_cast<QWidget*>(TickerForm->Handle()->Peer->NativeContainer());
    // The first picture shows a full ticker, not the text just entering a dark one.
    for (int K = 0; K < TickerForm->Ticker->NumColumns() / 2; ++K) TickerForm->Step();
    for (int K = 0; K < Count; ++K) {
        TickerForm->Step();
        Application->ProcessMessages();
        char Name[32];
        std::snprintf(Name, sizeof Name, "frame-%03d.png", K);
        const std::string File = (std::filesystem::path(Dir) / Name).string();
        if (!Window->grab().save(QString::fromStdString(File), "PNG"))
            throw Exception("Cannot write the frame " + File);
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool Frames = argc == 4 && std::string(argv[1]) == "--frames";
    if (Frames) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplicationSession Session(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle("LED ticker");
        Application->CreateForm(TickerForm);
        if (Frames)
            SaveFrames(argv[2], std::max(1, std::atoi(argv[3])));
        else
            Application->Run();
    } catch (const Exception& E) {
        if (Frames) {
            std::fprintf(stderr, "ledarray-marquee: %s\n", E.what());
            return 1;
        }
        Application->ShowException(E);
    }
    return 0;
}
