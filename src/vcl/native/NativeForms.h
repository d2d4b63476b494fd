// SPDX-License-Identifier: MIT
// The windowing side's services for forms and the application, declared without Qt so that Forms.cpp
// stays plain C++ (implemented in FormPeer.cpp and ApplicationLoop.cpp). Without a running GUI (no
// QApplication) creators return nullptr, queries give neutral answers and actions do nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vcl/Controls.h"

namespace vcl {
class TForm;
class TIcon;
class TMainMenu;
} // namespace vcl

namespace vcl::native {

// A top-level window for the form; nullptr without a GUI.
std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& Form);
// Frame, buttons, fixed size, background colour and font of the form's window.
void ApplyFormStyle(TWindowPeer& Peer, const TForm& Form);
// Shows the menu as the form window's menu bar, or removes the bar (nullptr); built again on each call.
void ApplyFormMenu(TWindowPeer& Peer, TMainMenu* Menu);
// Pixels per inch of the primary screen as the platform scales by (ScreenScaling.h); 96 without one.
int ScreenPixelsPerInch();
// The window icon of every window (an empty icon removes it).
void SetApplicationIcon(const TIcon& Icon);
// The icon of one form's window (an empty icon: the application's).
void SetFormIcon(TWindowPeer& Peer, const TIcon& Icon);

// Why the GUI application that CreateGuiApplication would make with these arguments cannot start
// (Qt would abort), or empty when it can or one runs already (PlatformProbe.cpp).
std::string GuiStartProblem(int Argc, char** Argv);
// Makes the next GUI application use the offscreen platform, whatever the environment or the command
// line (whose platform options it removes) asked for.
void UseOffscreenPlatform(int& Argc, char** Argv);
// Creates the GUI application when none exists yet; the result keeps it alive.
std::shared_ptr<void> CreateGuiApplication(int& Argc, char** Argv);
// The event loop: runs until QuitEventLoop.
void RunEventLoop();
void QuitEventLoop();
void ProcessEvents();
// Runs Action from the event loop once the current event is handled.
void PostToEventLoop(std::function<void()> Action);
// A modal error box.
void ShowErrorBox(const std::string& Title, const std::string& Text);

} // namespace vcl::native
