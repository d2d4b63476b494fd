// SPDX-License-Identifier: MIT
#include "vcl/Forms.h"

#include "vcl/FormIcon.h"

#include "vcl/ActnList.h"
#include "vcl/KeyCodes.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativeFormExtras.h"
#include "vcl/native/NativeForms.h"
#include "vcl/native/NativeStdCtrls.h"

namespace vcl {

// The names are in bit order, so name i is bit i of a TBorderIcons; SetBorderIcons uses the count
// of names, four, to build its mask.
const TTypeInfo BorderIconsTypeInfo{"TBorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}};
const TTypeInfo FormBorderStyleTypeInfo{
    "TFormBorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}};
// The names follow the order of TPosition's values, so the value poOwnerFormCenter (7) is the
// eighth name.
const TTypeInfo PositionTypeInfo{"TPosition",
                                 {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                  "poScreenCenter", "poDesktopCenter", "poMainFormCenter",
                                  "poOwnerFormCenter"}};
const TTypeInfo FormStyleTypeInfo{"TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}};
const TTypeInfo ModalResultTypeInfo{"TModalResult",
                                    {"mrNone", "mrOk", "mrCancel", "mrAbort", "mrRetry", "mrIgnore", "mrYes",
                                     "mrNo", "mrAll", "mrNoToAll", "mrYesToAll", "mrClose"}};

namespace {

// Width and Height published again, never stored: a form file keeps the client size instead.
TPropInfo UnstoredSize(const char* Name, int (TControl::*Getter)() const, void (TControl::*Setter)(int)) {
    // The std::nullopt means there is no default value, and the Stored predicate returns false for
    // every instance, so the writer skips both sizes while a reader can still set them through
    // SetWidth and SetHeight.
    TPropInfo P = OrdProp(Name, TPropKind::Integer, Getter, Setter, std::nullopt);
    P.Stored = [](const TPersistent&) { return false; };
    return P;
}

} // namespace

const TClassInfo& TForm::StaticClassInfo() {
    // The lambda runs once, on the first call; C++ makes the initialization of a function-local
    // static run only once even when several threads call it, and every later call returns the
    // same object.
    static const TClassInfo Info = [] {
        using F = TForm;
        TClassInfo I{"TForm",
                     &TWinControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TForm(Owner); },
                     {},
                     {}};
        TPropInfo Font = ObjectProp("Font", &F::FontObject); // a form's font is always its own
        // The defaults here match the field initializers and the constructor: BorderIcons
        // (1<<0)|(1<<1)|(1<<2) = 7, BorderStyle bsSizeable, Position poDesigned, and Visible and
        // ParentFont false.
        I.Properties = {
            ComponentProp("ActiveControl", &F::ActiveControl, &F::SetActiveControl),
            PublishedAlign(),
            PublishedAnchors(),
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
            ObjectProp("Constraints", &F::ConstraintsObject),
            OrdProp("DesignTimePPI", TPropKind::Integer, &F::DesignTimePPI, &F::SetDesignTimePPI, 0),
            PublishedEnabled(),
            Font,
            OrdProp("FormStyle", TPropKind::Enumeration, &F::FormStyle, &F::SetFormStyle, fsNormal,
                    &FormStyleTypeInfo),
            ObjectProp("Icon", &F::IconObject),
            OrdProp("KeyPreview", TPropKind::Boolean, &F::KeyPreview, &F::SetKeyPreview, 0),
            StringProp("LCLVersion", &F::LCLVersion, &F::SetLCLVersion),
            ComponentProp("Menu", &F::Menu, &F::SetMenu),
            OrdProp("OldCreateOrder", TPropKind::Boolean, &F::OldCreateOrder, &F::SetOldCreateOrder,
                    std::nullopt),
            // A form's font is its own unless told otherwise.
            OrdProp("ParentFont", TPropKind::Boolean, &TControl::ParentFont, &TControl::SetParentFont, 0),
            OrdProp("Position", TPropKind::Enumeration, &F::Position, &F::SetPosition, poDesigned,
                    &PositionTypeInfo),
            PublishedShowHint(),
            PublishedHint(),
            OrdProp("Visible", TPropKind::Boolean, &F::Visible, &F::SetVisible, 0),
            EventProp("OnActivate", &F::SetOnActivate, TEventSignature::Notify),
            EventProp("OnClose", &F::SetOnClose, TEventSignature::Close),
            EventProp("OnCloseQuery", &F::SetOnCloseQuery, TEventSignature::CloseQuery),
            EventProp("OnCreate", &F::SetOnCreate, TEventSignature::Notify),
            EventProp("OnDestroy", &F::SetOnDestroy, TEventSignature::Notify),
            EventProp("OnResize", &F::SetOnResize, TEventSignature::Notify),
            EventProp("OnShow", &F::SetOnShow, TEventSignature::Notify),
        };
        // The shared input events are appended after the form's own events, so they come last in
        // Properties.
        for (TPropInfo& Event : PublishedInputEvents()) I.Properties.push_back(std::move(Event));
        // PixelsPerInch and TextHeight sit in DefinedProperties rather than in Properties;
        // ReadStateDone uses the values read into them to decide the scaling.
        I.DefinedProperties = {
            OrdProp("PixelsPerInch", TPropKind::Integer, &F::PixelsPerInch, &F::SetPixelsPerInch,
                    std::nullopt),
            OrdProp("TextHeight", TPropKind::Integer, &F::TextHeight, &F::SetTextHeight, std::nullopt),
        };
        return I;
    }();
    return Info;
}

// The icon's change callback captures this; the form owns FIcon, so the callback cannot outlive
// the form. A new form stays hidden until Show, and it keeps its own font and colour instead of
// taking its parent's.
TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), FIcon(std::make_unique<TFormIcon>()) {
    FIcon->SetOnChange([this](TObject*) { ApplyIcon(); });
    SetVisible(false);
    SetParentFont(false);
    SetParentColor(false);
}

TForm::~TForm() {
    // The window goes while the font and the other fields it reads still exist.
    DestroyWnd();
    if (FMenu) FMenu->SetOnChange(nullptr); // a menu that outlives the form must not call it
}

void TForm::SetBorderIcons(TBorderIcons Value) {
    // The mask is (1 << 4) - 1 = 15, so 0x13 becomes 0x03. Bits above biHelp are dropped before
    // the comparison, so a value that differs only in those bits changes nothing.
    Value &= (1u << BorderIconsTypeInfo.Names.size()) - 1;
    if (Value == FBorderIcons) return;
    FBorderIcons = Value;
    ApplyStyle();
}

void TForm::SetBorderStyle(TFormBorderStyle Value) {
    // Values past bsSizeToolWin are ignored silently, and an unchanged value does not restyle the
    // window.
    if (Value == FBorderStyle || Value > bsSizeToolWin) return;
    FBorderStyle = Value;
    ApplyStyle();
}

void TForm::SetCaption(const std::string& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    // Before the window exists, the caption is only stored; CreateWnd passes it on later.
    if (TWindowPeer* P = Peer()) P->SetCaption(Value);
}

void TForm::SetPosition(TPosition Value) {
    // Only PlaceOnShow reads the position, at the next Show, so the window is not touched here.
    if (Value == FPosition || Value > poOwnerFormCenter) return;
    FPosition = Value;
}

void TForm::SetFormStyle(TFormStyle Value) {
    if (Value == FFormStyle || Value > fsStayOnTop) return;
    FFormStyle = Value;
    ApplyStyle();
}

void TForm::SetActiveControl(TWinControl* Value) {
    if (Value == FActiveControl) return;
    // A control with no form, or on another form, throws; nullptr always passes and clears the
    // value. GetParentForm walks up the parents, so a control nested in panels is accepted.
    if (Value && GetParentForm(*Value) != this)
        throw Exception("ActiveControl: " + Value->Name() + " is not a control of " + Name());
    TWinControl* Old = FActiveControl;
    FActiveControl = Value;
    ReferenceChanged(Old, Value);
    // A hidden form does not take the focus now; Show gives it to ActiveControl later.
    if (Value && Visible()) Value->SetFocus();
}

void TForm::SetMenu(TMainMenu* Value) {
    if (Value == FMenu) return;
    TMainMenu* Old = FMenu;
    // A menu that is already being destroyed is left alone; otherwise its change callback is
    // cleared so that it stops calling this form.
    if (Old && !(Old->ComponentState() & csDestroying)) Old->SetOnChange(nullptr);
    FMenu = Value;
    ReferenceChanged(Old, Value);
    // From now on, every change to the menu rebuilds the bar. ApplyMenu runs even when Value is
    // nullptr, which removes the old bar.
    if (Value) Value->SetOnChange([this](TObject*) { ApplyMenu(); });
    ApplyMenu();
}

TPersistent* TForm::IconObject() { return FIcon.get(); }

void TForm::ApplyIcon() {
    if (TWindowPeer* P = Peer()) native::SetFormIcon(*P, FIcon->Icon());
}

void TForm::ApplyMenu() {
    if (TWindowPeer* P = Peer()) native::ApplyFormMenu(*P, FMenu);
}

void TForm::Notification(TComponent* AComponent, TOperation Operation) {
    // A menu going away takes its bar with it before its items go.
    if (Operation == opRemove && AComponent == FMenu)
        if (TWindowPeer* P = Peer()) native::ApplyFormMenu(*P, nullptr);
    // The bar has to go before the base call, because the base call empties FMenu and ApplyMenu
    // would then have nothing to compare with.
    TWinControl::Notification(AComponent, Operation); // empties ActiveControl and Menu
}

void TForm::SetDesignTimePPI(int Value) {
    // Negative values are ignored; 0 stays allowed and means "not stored".
    if (Value >= 0) FDesignTimePPI = Value;
}

void TForm::SetModalResult(TModalResult Value) {
    if (Value == FModalResult) return;
    FModalResult = Value;
    // A non-mrNone value ends only a modal run; outside ShowModal the value is just kept.
    if (FModal && Value != mrNone) native::QuitModalLoop();
}

void TForm::AfterConstruction() {
    // The flags make each event run at most once, even when a program and CreateForm both call the
    // hook.
    if (FCreated) return;
    FCreated = true;
    CallHandler(FOnCreate, this);
}

void TForm::BeforeDestruction() {
    if (FDestroyed) return;
    FDestroyed = true;
    CallHandler(FOnDestroy, this);
}

void TForm::Activate() { CallHandler(FOnActivate, this); }

void TForm::BoundsChanged(bool SizeChanged) {
    TWinControl::BoundsChanged(SizeChanged);
    // While a form file loads, size changes do not fire OnResize, so handlers never see a
    // half-read form.
    if (SizeChanged && !(ComponentState() & csLoading)) CallHandler(FOnResize, this);
}

namespace {

// The enabled, visible button of the form whose Default (or Cancel) is set, depth first.
TButton* FindDialogButton(const TWinControl& Parent, bool Default) {
    // An invisible or disabled control is skipped together with everything inside it, so a Default
    // button on a hidden panel is never found. The first match in Controls order, searched depth
    // first, wins.
    for (int I = 0; I < Parent.ControlCount(); ++I) {
        TControl* C = Parent.Controls(I);
        if (!C->Visible() || !C->Enabled()) continue;
        if (auto* B = dynamic_cast<TButton*>(C); B && (Default ? B->Default() : B->Cancel())) return B;
        if (auto* W = dynamic_cast<TWinControl*>(C))
            if (TButton* Found = FindDialogButton(*W, Default)) return Found;
    }
    return nullptr;
}

} // namespace

void TForm::PreviewKeyDown(uint16_t& Key, TShiftState Shift) {
    // KeyDown may set Key to 0, which marks the key as handled.
    if (FKeyPreview) KeyDown(Key, Shift);
}

// The order is menu shortcuts, then shortcuts of the form's action lists, then Return and Escape.
// For example, Ctrl+S gives 0x53 | scCtrl. Keys from 0x100 up cannot be packed with the modifiers,
// so they skip both lookups.
void TForm::DialogKey(TControl& Target, uint16_t& Key, TShiftState Shift) {
    // The menu's shortcuts come first, as the classic form's IsShortCut does.
    const auto Modifiers = TShortCut(((Shift & ssShift) ? scShift : 0) | ((Shift & ssCtrl) ? scCtrl : 0) |
                                     ((Shift & ssAlt) ? scAlt : 0));
    if (FMenu && Key < 0x100)
        if (TMenuItem* Item = FMenu->FindShortCut(TShortCut(Key | Modifiers))) {
            Key = 0;
            Item->Click();
            return;
        }
    // Then the shortcuts of the form's actions.
    if (Key < 0x100 && (Modifiers || (Key >= VK_F1 && Key < VK_F1 + 24)))
        for (int I = 0; I < ComponentCount(); ++I)
            if (auto* List = dynamic_cast<TActionList*>(Components(I)))
                if (TAction* Action = List->FindShortCut(TShortCut(Key | Modifiers))) {
                    Key = 0;
                    Action->Execute();
                    return;
                }
    // Return or Escape pressed with Alt or Ctrl is not a dialog key.
    if (Shift & (ssAlt | ssCtrl)) return;
    if (Key != VK_RETURN && Key != VK_ESCAPE) return;
    // A focused button takes Return itself, as the classic buttons do.
    auto* Button = Key == VK_RETURN ? dynamic_cast<TButton*>(&Target) : nullptr;
    // Escape always searches for the Cancel button, because a focused button takes only Return.
    if (!Button) Button = FindDialogButton(*this, Key == VK_RETURN);
    if (!Button) return;
    // Setting Key to 0 marks the key as handled, as the shortcut branches do.
    Key = 0;
    Button->Click();
}

// The designed and default kinds return at once and keep the stored place. If the centre form is
// this form itself, or there is none, the screen's work area is used instead. If there is no work
// area, nothing moves. Example: with an area of 1920x1040 at (0,0) and a 400x300 form, the form
// goes to (760,370); its size is kept.
void TForm::PlaceOnShow() {
    const TForm* Centre = nullptr;
    switch (FPosition) {
    case poMainFormCenter:
        Centre = Application->MainForm();
        break;
    case poOwnerFormCenter:
        Centre = dynamic_cast<const TForm*>(Owner());
        if (!Centre) Centre = Application->MainForm();
        break;
    case poScreenCenter:
    case poDesktopCenter:
        break;
    default:
        return;
    }
    TRect Area;
    if (Centre && Centre != this)
        Area = Centre->BoundsRect();
    else if (const auto Screen = native::ScreenWorkArea())
        Area = *Screen;
    else
        return;
    SetBounds(Area.Left + (Area.Width() - Width()) / 2, Area.Top + (Area.Height() - Height()) / 2, Width(),
              Height());
}

void TForm::SetPixelsPerInch(int Value) {
    // Values of zero or less are ignored, because ReadStateDone divides by PixelsPerInch in
    // MulDiv.
    if (Value > 0) FPixelsPerInch = Value;
}

void TForm::SetTextHeight(int Value) {
    // Values of zero or less are ignored, because TextHeight becomes ScaleForm's divisor D.
    if (Value > 0) FTextHeight = Value;
}

void TForm::ApplyStyle() {
    if (TWindowPeer* P = Peer()) native::ApplyFormStyle(*P, *this);
}

std::unique_ptr<TWindowPeer> TForm::CreatePeer() { return native::CreateFormPeer(*this); }

// Caption, style, menu and icon that were set before the window existed reach it only here, after
// the base creates it. An icon with no data is not applied.
void TForm::CreateWnd() {
    TWinControl::CreateWnd();
    if (TWindowPeer* P = Peer()) P->SetCaption(FCaption);
    ApplyStyle();
    ApplyMenu();
    if (!FIcon->Data().empty()) ApplyIcon();
}

namespace {

// Windows for every control, parents first: what showing a form does in the classic library.
void CreateAllHandles(TWinControl& Parent) {
    // Each parent gets its window before its children, because of the recursion order.
    for (int I = 0; I < Parent.ControlCount(); ++I)
        if (auto* Win = dynamic_cast<TWinControl*>(Parent.Controls(I))) {
            Win->HandleNeeded();
            CreateAllHandles(*Win);
        }
}

} // namespace

void TForm::Show() {
    // Showing an already visible form does not move it and does not run OnShow again, but it still
    // focuses ActiveControl. PlaceOnShow runs before SetVisible, so the form appears already in
    // its place.
    const bool WasVisible = Visible();
    HandleNeeded();
    CreateAllHandles(*this);
    if (!WasVisible) PlaceOnShow();
    SetVisible(true);
    if (FActiveControl) FActiveControl->SetFocus();
    if (!WasVisible) CallHandler(FOnShow, this);
}

void TForm::Hide() { SetVisible(false); }

// If the query refuses or the handler answers caNone, nothing else happens. A modal form closed
// this way returns mrCancel unless a result was already set. Closing the main form also terminates
// the application.
bool TForm::Close() {
    bool CanClose = true;
    CallHandler(FOnCloseQuery, this, CanClose);
    if (!CanClose) return false;
    TCloseAction Action = caHide;
    CallHandler(FOnClose, this, Action);
    if (Action == caNone) return false;
    Hide();
    if (FModal) {
        if (FModalResult == mrNone) FModalResult = mrCancel;
        native::QuitModalLoop();
    }
    if (Application->MainForm() == this) Application->Terminate();
    return true;
}

TModalResult TForm::ShowModal() {
    // FModal is true only during a ShowModal of this form, so a nested call throws; ScopeExit
    // clears the flag even when Show or the loop throws.
    if (FModal) throw Exception("Cannot make a visible window modal");
    FModalResult = mrNone;
    FModal = true;
    const auto Reset = ScopeExit([&] { FModal = false; });
    Show();
    // If the result is already set during Show, the loop is skipped. If the loop reports failure,
    // for example when there is no windowing system, the result is mrCancel.
    if (FModalResult == mrNone && !native::RunModalLoop()) FModalResult = mrCancel;
    Hide();
    return FModalResult;
}

void TForm::ReadFormDescription(const std::string& Text) { ReadComponentText(Text, *this); }

// Example: stored PixelsPerInch 96 and TextHeight 13 on a 192 dpi screen with nothing to measure
// text give Current MulDiv(13,192,96) = 26, and ScaleForm(26,13) doubles the controls and the
// client size.
void TForm::ReadStateDone() {
    if (FDesignTimePPI > 0) FPixelsPerInch = FDesignTimePPI; // the density the layout was made at
    const int Density = ScreenPixelsPerInch();
    const int Stored = FTextHeight;
    int Current = Stored;
    if (Density != FPixelsPerInch) {
        // The font keeps its size in points, so its height in pixels follows the density; what the
        // controls scale by is the text height of that font as this screen draws it.
        Font().SetHeight(MulDiv(Font().Height(), Density, FPixelsPerInch));
        const auto Extent = native::TextExtent(Font(), "0", 0);
        Current = Extent ? Extent->Y : MulDiv(Stored, Density, FPixelsPerInch);
        // A measurement of zero or less falls back to Stored, so M = D and nothing scales.
        if (Current <= 0) Current = Stored;
        FPixelsPerInch = Density;
        // The layout now is at this density: written back, it must not be scaled a second time.
        if (FDesignTimePPI > 0) FDesignTimePPI = Density;
    }
    // At M = D this only empties every control's ScalingFlags.
    ScaleForm(Current, Stored);
}

// The controls are visited even when M equals D, which clears their scaling flags.
void TForm::ScaleForm(int M, int D) {
    for (int I = 0; I < ControlCount(); ++I) Controls(I)->ChangeScale(M, D);
    SetScalingFlags(0); // the form's own size scales below, its position never
    if (M == D) return;
    // The position on the screen stays; the client area grows with the controls.
    SetBounds(Left(), Top(), MulDiv(Width(), M, D), MulDiv(Height(), M, D));
    // The stored text height becomes M, so TextHeight describes this screen's font from now on.
    FTextHeight = M;
}

// The walk starts at the control itself, so a form returns itself.
TForm* GetParentForm(const TControl& Control) {
    for (const TControl* C = &Control; C; C = C->Parent())
        if (auto* Form = dynamic_cast<const TForm*>(C)) return const_cast<TForm*>(Form);
    return nullptr;
}

const TFont& ControlFont(const TControl& Control) {
    const TControl* C = &Control;
    while (C->ParentFont() && C->Parent()) C = C->Parent();
    return C->Font();
}

namespace {
// 0 means there is no override, and the windowing system's value is used.
int ScreenDensityOverride = 0;
}

int ScreenPixelsPerInch() {
    return ScreenDensityOverride > 0 ? ScreenDensityOverride : native::ScreenPixelsPerInch();
}

// Values of zero or less reset the override to 0, which makes ScreenPixelsPerInch ask the
// windowing system again.
void SetScreenPixelsPerInch(int Value) { ScreenDensityOverride = Value > 0 ? Value : 0; }

} // namespace vcl
