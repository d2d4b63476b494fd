// SPDX-License-Identifier: MIT
#include "Screenshots.h"

#include <QBuffer>
#include <QByteArray>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "Unit1.h"
#include "vcl/AtomicFile.h"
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

// Encodes first and writes beside the file: a failed write leaves no partial or empty file behind.
void SavePng(const QPixmap& Picture, const std::string& File) {
    QByteArray Png;
    QBuffer Buffer(&Png);
    if (!Buffer.open(QIODevice::WriteOnly) || !Picture.save(&Buffer, "PNG"))
        throw vcl::Exception("Cannot encode the screenshot " + File + " as PNG");
    if (const std::string Problem = vcl::WriteFileAtomically(File, Png.constData(), size_t(Png.size()));
        !Problem.empty())
        throw vcl::Exception("Cannot write the screenshot " + File + ": " + Problem);
}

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
        SavePng(Window->grab(), File);
        std::printf("page %d ready: %s\n", Page + 1, File.c_str());
        std::fflush(stdout);
        RunFor(HoldMilliseconds);
    }
}
