// SPDX-License-Identifier: MIT
#include "Screenshots.h"

#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "Unit1.h"
#include "vcl/SysUtils.h"

namespace {

// Lets the event loop (and so the timers) run for a while.
void RunFor(int Milliseconds) {
    if (Milliseconds <= 0) return;
    QEventLoop Loop;
    QTimer::singleShot(Milliseconds, &Loop, &QEventLoop::quit);
    Loop.exec();
}

std::string Slug(const std::string& Caption) {
    std::string Result;
    for (const char C : Caption)
        Result += std::isalnum(static_cast<unsigned char>(C)) ? char(std::tolower(C)) : '-';
    return Result;
}

// Long enough for a few ticks of the page's animation: the contour plot ticks once a second.
int SettleTime(int Page) { return Page == 2 ? 2300 : 1200; }

} // namespace

void SaveScreenshots(TForm1& Form, const std::string& Dir, int HoldMilliseconds) {
    std::error_code Error;
    std::filesystem::create_directories(Dir, Error);
    if (Error) throw vcl::Exception("Cannot create the folder " + Dir + ": " + Error.message());
    Form.Show();
    auto* Window = static_cast<QWidget*>(Form.Handle()->Peer->NativeContainer());
    vcl::TPageControl& Pages = *Form.PageControl1;
    for (int Page = 0; Page < Pages.PageCount(); ++Page) {
        Pages.SetActivePage(Pages.Pages(Page));
        RunFor(SettleTime(Page));
        const std::string File = (std::filesystem::path(Dir) / ("page-" + std::to_string(Page + 1) + "-" +
                                                                Slug(Pages.Pages(Page)->Caption()) + ".png"))
                                     .string();
        if (!Window->grab().save(QString::fromStdString(File), "PNG"))
            throw vcl::Exception("Cannot write the screenshot " + File);
        std::printf("page %d ready: %s\n", Page + 1, File.c_str());
        std::fflush(stdout);
        RunFor(HoldMilliseconds);
    }
}
