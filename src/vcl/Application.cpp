// SPDX-License-Identifier: MIT
// TApplication and TApplicationSession (declared in Forms.h).
#include <algorithm>

#include "vcl/Forms.h"
#include "vcl/Icon.h"
#include "vcl/native/NativeForms.h"

namespace vcl {

namespace {

TApplication& TheApplication() {
    // The instance is built on the first call, and the global Application pointer is initialised
    // from it.
    static TApplication Instance;
    return Instance;
}

} // namespace

TApplication* const Application = &TheApplication();

TApplication::TApplication() : TComponent(nullptr), FIcon(std::make_unique<TIcon>()) {}

TApplication::~TApplication() { DestroyForms(); }

void TApplication::Initialize() {
    SetGuiExceptionHandler([this](const std::exception& E) { HandleException(E); });
}

void TApplication::IconChanged() { native::SetApplicationIcon(*FIcon); }

TForm* TApplication::MainForm() const {
    // FMainForm is returned only while it is still among the owned components, so a form deleted
    // elsewhere gives nullptr instead of a dangling pointer.
    for (int I = 0; I < ComponentCount(); ++I)
        if (Components(I) == FMainForm) return FMainForm;
    return nullptr; // destroyed by someone else
}

void TApplication::FormCreated(TForm* Form) {
    // The first form created while there is no main form becomes the main form.
    if (!MainForm()) FMainForm = Form;
    Form->AfterConstruction();
}

void TApplication::Run() {
    TForm* Main = MainForm();
    if (!Main || FTerminated) return;
    Main->Show();
    // A Terminate during Show skips the event loop altogether.
    if (!FTerminated) native::RunEventLoop();
}

void TApplication::Terminate() {
    FTerminated = true;
    native::QuitEventLoop();
}

void TApplication::ProcessMessages() { native::ProcessEvents(); }

std::string ExceptionBoxText(const std::exception& E) {
    std::string Text = E.what();
    // The classic box ends a message with a full stop unless its last character sorts at or before one.
    if (!Text.empty() && static_cast<unsigned char>(Text.back()) > '.') Text += '.';
    return Text;
}

void TApplication::ShowException(const std::exception& E) {
    native::ShowErrorBox(FTitle, ExceptionBoxText(E));
}

void TApplication::HandleException(const std::exception& E) {
    if (FOnException) {
        FOnException(this, E);
        return;
    }
    std::string Text = ExceptionBoxText(E);
    // If the same text is already waiting to be shown, it is dropped, so a burst of identical
    // errors gives one box.
    if (std::find(FPostedMessages.begin(), FPostedMessages.end(), Text) != FPostedMessages.end()) return;
    FPostedMessages.push_back(Text);
    native::PostToEventLoop([this, Text] {
        native::ShowErrorBox(FTitle, Text);
        // The entry is removed after ShowErrorBox returns, so the same message can be posted again
        // later.
        FPostedMessages.erase(std::find(FPostedMessages.begin(), FPostedMessages.end(), Text));
    });
}

void TApplication::DestroyForms() {
    while (ComponentCount() > 0) {
        // Components are deleted from last to first; the loop ends only as the deletions bring
        // ComponentCount down to zero.
        TComponent* Last = Components(ComponentCount() - 1);
        // OnDestroy runs while the whole form still exists; a handler that fails does not stop the end.
        if (auto* Form = dynamic_cast<TForm*>(Last)) GuardedCall([Form] { Form->BeforeDestruction(); });
        delete Last;
    }
    FMainForm = nullptr;
}

std::string TApplicationSession::StartProblem(int Argc, char** Argv) {
    return native::GuiStartProblem(Argc, Argv);
}

void TApplicationSession::UseOffscreen(int& Argc, char** Argv) { native::UseOffscreenPlatform(Argc, Argv); }

TApplicationSession::TApplicationSession(int& Argc, char** Argv)
    : FNative(native::CreateGuiApplication(Argc, Argv)) {}

TApplicationSession::~TApplicationSession() {
    // The forms are destroyed while the native application still exists, and only then is it
    // released.
    Application->DestroyForms();
    FNative.reset();
}

} // namespace vcl
