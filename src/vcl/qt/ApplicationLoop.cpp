// SPDX-License-Identifier: MIT
// The event loop, posted actions and the error box of the application object.
#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "vcl/ScopeGuard.h"
#include "vcl/native/NativeForms.h"
#include "vcl/qt/GuiRunning.h"
#include "vcl/qt/ScreenScaling.h"

namespace vcl::native {

namespace {

// Qt ends the process with abort when its platform cannot start after all (the probe passed, but
// then, say, the plugin cannot be mapped for want of address space). The program ends with Qt's
// reason and exit code 1 instead, as for any other error at start-up.
QtMessageHandler HandlerBeforeStart = nullptr;

void EndOnFatalStart(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (Type != QtFatalMsg) {
        if (HandlerBeforeStart) HandlerBeforeStart(Type, Context, Message);
        return;
    }
    std::fprintf(stderr, "%s: Qt's windowing platform cannot start (%s)\n", program_invocation_short_name,
                 Message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::shared_ptr<void> CreateGuiApplication(int& Argc, char** Argv) {
    if (QCoreApplication::instance()) return nullptr;
    qt::KeepQtScalingAway(); // our windows work in device pixels (ScreenScaling.h)
    HandlerBeforeStart = qInstallMessageHandler(EndOnFatalStart); // Qt's default when none was set
    const auto Restore = ScopeExit([] { qInstallMessageHandler(HandlerBeforeStart); });
    auto App = std::make_shared<QApplication>(Argc, Argv);
    // The application object decides when the program ends: when its main form closes.
    QApplication::setQuitOnLastWindowClosed(false);
    return App;
}

void RunEventLoop() {
    if (GuiRunning()) QApplication::exec();
}

void QuitEventLoop() {
    if (QCoreApplication::instance()) QCoreApplication::quit();
}

void ProcessEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void PostToEventLoop(std::function<void()> Action) {
    if (QCoreApplication* App = QCoreApplication::instance())
        QMetaObject::invokeMethod(App, std::move(Action), Qt::QueuedConnection);
    else
        Action();
}

void ShowErrorBox(const std::string& Title, const std::string& Text) {
    if (!GuiRunning()) {
        std::fprintf(stderr, "%s: %s\n", Title.c_str(), Text.c_str());
        return;
    }
    QMessageBox Box(QMessageBox::Critical, QString::fromStdString(Title), QString::fromStdString(Text),
                    QMessageBox::Ok, QApplication::activeWindow());
    Box.exec();
}

} // namespace vcl::native
