// SPDX-License-Identifier: MIT
#include "vcl/Forms.h"

#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativeForms.h"
#include "vcl/native/NativeStdCtrls.h"

namespace vcl {

const TTypeInfo BorderIconsTypeInfo{"TBorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}};
const TTypeInfo FormBorderStyleTypeInfo{
    "TFormBorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}};

namespace {

// Width and Height published again, never stored: a form file keeps the client size instead.
TPropInfo UnstoredSize(const char* Name, int (TControl::*Getter)() const, void (TControl::*Setter)(int)) {
    TPropInfo P = OrdProp(Name, TPropKind::Integer, Getter, Setter, std::nullopt);
    P.Stored = [](const TPersistent&) { return false; };
    return P;
}

} // namespace

const TClassInfo& TForm::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using F = TForm;
        TClassInfo I{"TForm",
                     &TWinControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TForm(Owner); },
                     {},
                     {}};
        I.Properties = {
            UnstoredSize("Width", &TControl::Width, &TControl::SetWidth),
            UnstoredSize("Height", &TControl::Height, &TControl::SetHeight),
            OrdProp("BorderIcons", TPropKind::Set, &F::BorderIcons, &F::SetBorderIcons,
                    (1 << biSystemMenu) | (1 << biMinimize) | (1 << biMaximize), &BorderIconsTypeInfo),
            OrdProp("BorderStyle", TPropKind::Enumeration, &F::BorderStyle, &F::SetBorderStyle, bsSizeable,
                    &FormBorderStyleTypeInfo),
            StringProp("Caption", &F::Caption, &F::SetCaption),
            OrdProp<F, int>("ClientHeight", TPropKind::Integer, &F::ClientHeight, &F::SetClientHeight,
                            std::nullopt),
            OrdProp<F, int>("ClientWidth", TPropKind::Integer, &F::ClientWidth, &F::SetClientWidth,
                            std::nullopt),
            OrdProp("Color", TPropKind::Color, &F::Color, &F::SetColor, std::nullopt),
            ObjectProp("Font", &F::FontObject),
            OrdProp("OldCreateOrder", TPropKind::Boolean, &F::OldCreateOrder, &F::SetOldCreateOrder,
                    std::nullopt),
            PublishedShowHint(),
            PublishedHint(),
        };
        I.DefinedProperties = {
            OrdProp("PixelsPerInch", TPropKind::Integer, &F::PixelsPerInch, &F::SetPixelsPerInch,
                    std::nullopt),
            OrdProp("TextHeight", TPropKind::Integer, &F::TextHeight, &F::SetTextHeight, std::nullopt),
        };
        return I;
    }();
    return Info;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), FFont(std::make_unique<TFont>()) {
    SetVisible(false);
    FFont->SetOnChange([this](TObject*) { ApplyStyle(); });
}

TForm::~TForm() {
    // The window goes while the font and the other fields it reads still exist.
    DestroyWnd();
}

void TForm::SetBorderIcons(TBorderIcons Value) {
    Value &= (1u << BorderIconsTypeInfo.Names.size()) - 1;
    if (Value == FBorderIcons) return;
    FBorderIcons = Value;
    ApplyStyle();
}

void TForm::SetBorderStyle(TFormBorderStyle Value) {
    if (Value == FBorderStyle || Value > bsSizeToolWin) return;
    FBorderStyle = Value;
    ApplyStyle();
}

void TForm::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    if (TWindowPeer* P = Peer()) P->SetCaption(Value);
}

void TForm::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    ApplyStyle();
}

void TForm::SetPixelsPerInch(int Value) {
    if (Value > 0) FPixelsPerInch = Value;
}

void TForm::SetTextHeight(int Value) {
    if (Value > 0) FTextHeight = Value;
}

void TForm::ApplyStyle() {
    if (TWindowPeer* P = Peer()) native::ApplyFormStyle(*P, *this);
}

std::unique_ptr<TWindowPeer> TForm::CreatePeer() { return native::CreateFormPeer(*this); }

void TForm::CreateWnd() {
    TWinControl::CreateWnd();
    if (TWindowPeer* P = Peer()) P->SetCaption(FCaption);
    ApplyStyle();
}

namespace {

// Windows for every control, parents first: what showing a form does in the classic library.
void CreateAllHandles(TWinControl& Parent) {
    for (int I = 0; I < Parent.ControlCount(); ++I)
        if (auto* Win = dynamic_cast<TWinControl*>(Parent.Controls(I))) {
            Win->HandleNeeded();
            CreateAllHandles(*Win);
        }
}

} // namespace

void TForm::Show() {
    HandleNeeded();
    CreateAllHandles(*this);
    SetVisible(true);
}

void TForm::Hide() { SetVisible(false); }

void TForm::Close() {
    Hide();
    if (Application->MainForm() == this) Application->Terminate();
}

void TForm::ReadFormDescription(const std::string& Text) { ReadComponentText(Text, *this); }

void TForm::ReadStateDone() {
    const int Density = ScreenPixelsPerInch();
    const int Stored = FTextHeight;
    int Current = Stored;
    if (Density != FPixelsPerInch) {
        // The font keeps its size in points, so its height in pixels follows the density; what the
        // controls scale by is the text height of that font as this screen draws it.
        FFont->SetHeight(MulDiv(FFont->Height(), Density, FPixelsPerInch));
        const auto Extent = native::TextExtent(*FFont, "0", 0);
        Current = Extent ? Extent->Y : MulDiv(Stored, Density, FPixelsPerInch);
        if (Current <= 0) Current = Stored;
        FPixelsPerInch = Density;
    }
    // At M = D this only empties every control's ScalingFlags.
    ScaleForm(Current, Stored);
}

void TForm::ScaleForm(int M, int D) {
    for (int I = 0; I < ControlCount(); ++I) Controls(I)->ChangeScale(M, D);
    SetScalingFlags(0); // the form's own size scales below, its position never
    if (M == D) return;
    // The position on the screen stays; the client area grows with the controls.
    SetBounds(Left(), Top(), MulDiv(Width(), M, D), MulDiv(Height(), M, D));
    FTextHeight = M;
}

TForm* GetParentForm(const TControl& Control) {
    for (const TControl* C = &Control; C; C = C->Parent())
        if (auto* Form = dynamic_cast<const TForm*>(C)) return const_cast<TForm*>(Form);
    return nullptr;
}

const TFont& ControlFont(const TControl& Control) {
    static const TFont DefaultFont;
    const TForm* Form = GetParentForm(Control);
    return Form ? Form->Font() : DefaultFont;
}

namespace {
int ScreenDensityOverride = 0;
}

int ScreenPixelsPerInch() {
    return ScreenDensityOverride > 0 ? ScreenDensityOverride : native::ScreenPixelsPerInch();
}

void SetScreenPixelsPerInch(int Value) { ScreenDensityOverride = Value > 0 ? Value : 0; }

} // namespace vcl
