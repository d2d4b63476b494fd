#include "vcl/Forms.h"

namespace vcl {

const TClassInfo& TForm::StaticClassInfo() {
    static const TClassInfo Info{"TForm", &TWinControl::StaticClassInfo(),
                                 [](TComponent* Owner) -> TComponent* { return new TForm(Owner); }, {}, {}};
    return Info;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) { SetVisible(false); }

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& Value) {
    FCaption = Value;
    if (HWND W = WindowHandle(); W && W->Peer) W->Peer->SetCaption(Value);
}

void TForm::CreateWnd() {
    TWinControl::CreateWnd();
    if (HWND W = WindowHandle(); W && W->Peer) W->Peer->SetCaption(FCaption);
}

void TForm::Show() {
    SetVisible(true);
    HandleNeeded();
}

void TForm::Hide() { SetVisible(false); }

} // namespace vcl
