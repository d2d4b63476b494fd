// SPDX-License-Identifier: MIT
// Forms (top-level windows) and the application object.
//
// A form is a top-level window whose client area is the whole form (the frame belongs to the window
// manager); Left and Top are its position on the screen. A form class with a description (the
// classic form resource) reads it in its constructor through ReadFormDescription; the description's
// stored text height and pixels per inch let the form scale its controls on a screen of another
// density (ReadStateDone).
//
// The application object owns the forms created through CreateForm, runs the event loop and shows
// exceptions. Every exception that escapes a handler while the loop runs reaches HandleException
// (installed by Initialize as the GUI exception handler, Controls.h) and is shown in an error box
// captioned with Title; the program goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "vcl/Controls.h"
#include "vcl/Font.h"
#include "vcl/Menus.h"
#include "vcl/ScopeGuard.h"

namespace vcl {

class TFormIcon;
class TIcon;

enum TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = uint8_t; // bit i = TBorderIcon i
extern const TTypeInfo BorderIconsTypeInfo;

enum TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
extern const TTypeInfo FormBorderStyleTypeInfo;

// Where Show puts a form: poDesigned keeps Left and Top; the centre kinds centre it on the screen
// (poScreenCenter, poDesktopCenter), on the main form (poMainFormCenter) or on the form that owns it
// (poOwnerFormCenter, else the main form); the default kinds leave the place (and, but for
// poDefaultPosOnly, the size) to the window manager, which here keeps the stored ones.
enum TPosition : uint8_t {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
extern const TTypeInfo PositionTypeInfo;

enum TFormStyle : uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
extern const TTypeInfo FormStyleTypeInfo;

// What a button's ModalResult gives its form (mrNone: nothing).
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11;
extern const TTypeInfo ModalResultTypeInfo;

class TForm : public TWinControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Published (a form file stores Left, Top, ClientHeight and ClientWidth, never Width and Height).

    // [biSystemMenu, biMinimize, biMaximize]; biHelp is stored but has no button here.
    [[nodiscard]] TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    // bsSizeable. bsSingle and bsDialog give a fixed size; bsNone a window without a frame.
    [[nodiscard]] TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    // The window title; "".
    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    void SetClientWidth(int Value) { SetWidth(Value); }
    void SetClientHeight(int Value) { SetHeight(Value); }
    // Color (clBtnFace; always stored) and Font (always stored; the font of every control whose
    // ParentFont is on) are TControl's; changes reach the window at once.
    // Whether a creation event would run before the constructor body (none is ever assigned); False.
    [[nodiscard]] bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
    // poDesigned; see TPosition.
    [[nodiscard]] TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value);
    // fsNormal; fsStayOnTop keeps the window above others. The MDI kinds show as normal windows.
    [[nodiscard]] TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Value);
    // Keys go to the form's OnKeyDown before the focused control's; false.
    [[nodiscard]] bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Value) { FKeyPreview = Value; }
    // The control that gets the focus when the form is shown; none. Must be on this form.
    [[nodiscard]] TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* Value);
    // The form's main menu, none: shown as the window's menu bar (the client area, and so the form's
    // coordinates, start below it) and its items' shortcuts work on the form.
    [[nodiscard]] TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);
    // The version stamp another designer writes into its forms ("2.2.6.0"); kept for writing back,
    // meaning nothing here. "".
    [[nodiscard]] const std::string& LCLVersion() const { return FLCLVersion; }
    void SetLCLVersion(const std::string& Value) { FLCLVersion = Value; }
    // The window icon as stored (kept byte for byte; shown when it decodes); none.
    [[nodiscard]] TFormIcon& Icon() { return *FIcon; }
    // The screen density the form was designed at (0: not stored). Scaling at load uses it in place
    // of PixelsPerInch when present.
    [[nodiscard]] int DesignTimePPI() const { return FDesignTimePPI; }
    void SetDesignTimePPI(int Value);
    // What a button with a ModalResult or the program set last; mrNone. Setting it to anything else
    // while the form runs modally (ShowModal) closes the form.
    [[nodiscard]] TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value);

    // Events. OnCreate runs once the form is made (AfterConstruction), OnDestroy before it goes
    // (BeforeDestruction), OnShow when Show shows it, OnActivate when its window becomes the active
    // one, OnResize after its size changed (outside loading). Close asks OnCloseQuery, then OnClose.
    void SetOnCreate(TNotifyEvent Value) { FOnCreate = std::move(Value); }
    void SetOnDestroy(TNotifyEvent Value) { FOnDestroy = std::move(Value); }
    void SetOnShow(TNotifyEvent Value) { FOnShow = std::move(Value); }
    void SetOnActivate(TNotifyEvent Value) { FOnActivate = std::move(Value); }
    void SetOnResize(TNotifyEvent Value) { FOnResize = std::move(Value); }
    void SetOnClose(TCloseEvent Value) { FOnClose = std::move(Value); }
    void SetOnCloseQuery(TCloseQueryEvent Value) { FOnCloseQuery = std::move(Value); }
    // The classic construction hooks: TApplication::CreateForm and DestroyForms call them; a program
    // that makes or frees a form itself calls them around new and delete. Each runs its event once.
    void AfterConstruction();
    void BeforeDestruction();
    // Called by the windowing side when the form's window becomes the active one.
    void Activate();

    // Defined after the published list: the screen density and the form font's text height the
    // description was designed with (96 and 13 for the classic 8-point font).
    [[nodiscard]] int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value);
    [[nodiscard]] int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value);

    // Creates the windows of the form and of all its controls, then shows the form.
    void Show();
    void Hide();
    // Asks OnCloseQuery (false: nothing happens), then OnClose with caHide (caNone: nothing happens;
    // caMinimize and caFree hide the form as well: it is never freed from inside its own handler);
    // then hides the form. Closing the application's main form ends the application's Run. Returns
    // whether the form closed.
    bool Close();
    // Shows the form and runs the event loop until its ModalResult is set (or it is closed: mrCancel);
    // returns the result and hides the form. Without a windowing system it returns mrCancel at once.
    TModalResult ShowModal();

    // The platform's scaling rule, applied once while the description is read (a form already loaded
    // is never scaled again, also not when its window moves to a screen of another density). On a
    // screen whose density differs from the stored PixelsPerInch, the font's pixel height follows the
    // density (MulDiv), and every control gets ChangeScale(M, D): M the text height of that font on
    // this screen, D the stored TextHeight (with no windowing system to measure text, M is
    // MulDiv(D, density, PixelsPerInch)). The client size scales by M/D too; the window's position
    // on the screen does not. At the stored density nothing scales, whatever the installed fonts
    // measure. Afterwards TextHeight and PixelsPerInch describe this screen.
    void ReadStateDone() override;

  protected:
    // Reads the form's description (form-file text whose root object is of this form's class) into
    // this form. Errors raise Exception; the form is then unusable and its creator destroys it.
    void ReadFormDescription(const std::string& Text);

    bool IsTopLevelWindow() const override { return true; }
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;
    void ApplyAppearance() override { ApplyStyle(); }
    void BoundsChanged(bool SizeChanged) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // KeyPreview: the form's key handlers first. Return clicks the Default button (unless the focused
    // control is a button, which takes Return itself), Escape the Cancel button.
    void PreviewKeyDown(uint16_t& Key, TShiftState Shift) override;
    void DialogKey(TControl& Target, uint16_t& Key, TShiftState Shift) override;

  private:
    void ScaleForm(int M, int D);
    void ApplyStyle();
    void ApplyMenu();
    void ApplyIcon();
    void PlaceOnShow();
    TPersistent* FontObject() { return &Font(); }
    TPersistent* IconObject();
    TPersistent* ConstraintsObject() { return &Constraints(); }

    TBorderIcons FBorderIcons = (1 << biSystemMenu) | (1 << biMinimize) | (1 << biMaximize);
    TFormBorderStyle FBorderStyle = bsSizeable;
    std::string FCaption;
    std::string FLCLVersion;
    bool FOldCreateOrder = false;
    TPosition FPosition = poDesigned;
    TFormStyle FFormStyle = fsNormal;
    bool FKeyPreview = false;
    TWinControl* FActiveControl = nullptr;
    TMainMenu* FMenu = nullptr;
    std::unique_ptr<TFormIcon> FIcon;
    int FDesignTimePPI = 0;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool FCreated = false;
    bool FDestroyed = false;
    TNotifyEvent FOnCreate, FOnDestroy, FOnShow, FOnActivate, FOnResize;
    TCloseEvent FOnClose;
    TCloseQueryEvent FOnCloseQuery;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
};

// The form a control sits on (walking up its parents), or nullptr.
TForm* GetParentForm(const TControl& Control);
// The font a control draws its text with: its form's font, or the default font without a form.
const TFont& ControlFont(const TControl& Control);

// The screen's pixels per inch, from the windowing system: its logical density (on X11 the desktop's
// Xft.dpi) times any scale factor the user asked Qt for; 96 without one or when it cannot be read.
// Tests may pretend another density with SetScreenPixelsPerInch; 0 asks the windowing system again.
int ScreenPixelsPerInch();
void SetScreenPixelsPerInch(int Value);

// ---------------------------------------------------------------------------------------------------
// The application object

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
  public:
    TApplication();
    ~TApplication() override;

    // Installs HandleException as the handler of exceptions from the event loop's entries.
    void Initialize();

    // The taskbar text and the caption of the application's message boxes.
    [[nodiscard]] const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    // The window icon of every form; empty until one is loaded.
    [[nodiscard]] TIcon& Icon() { return *FIcon; }
    void IconChanged();

    // The first form created through CreateForm, while it exists.
    [[nodiscard]] TForm* MainForm() const;

    // Creates a form of class T owned by the application. As in the classic library, Reference holds
    // the form's address before the form's constructor body runs; if the constructor fails, Reference
    // is reset to nullptr and the exception passes on.
    template <class T> void CreateForm(T*& Reference);

    // Shows the main form and processes events until it closes (or Terminate). Without a main form,
    // or when already terminated, it returns at once.
    void Run();
    void Terminate();
    [[nodiscard]] bool Terminated() const { return FTerminated; }
    // Handles the events that are waiting, then returns.
    void ProcessMessages();

    // An error box with the message (a full stop added unless the text ends in one or in another
    // character sorting before it, as the classic box does), captioned with Title. Modal.
    void ShowException(const std::exception& E);
    // OnException if assigned; otherwise ShowException, posted to the event loop so that a box never
    // opens inside a paint event (a box already waiting with the same message is not posted again).
    void HandleException(const std::exception& E);
    void SetOnException(TExceptionEvent Value) { FOnException = std::move(Value); }

    // Destroys every form the application owns (the program's end, before the windowing system goes).
    void DestroyForms();

  private:
    void FormCreated(TForm* Form);

    std::string FTitle;
    std::unique_ptr<TIcon> FIcon;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    TExceptionEvent FOnException;
    std::vector<std::string> FPostedMessages;
};

// The application object of the program.
extern TApplication* const Application;

// The message an error box shows for an exception (see ShowException).
std::string ExceptionBoxText(const std::exception& E);

template <class T> void TApplication::CreateForm(T*& Reference) {
    static_assert(std::is_base_of_v<TForm, T>, "CreateForm creates forms");
    void* Memory = ::operator new(sizeof(T));
    Reference = static_cast<T*>(Memory);
    auto Release = ScopeFail([&] {
        Reference = nullptr;
        ::operator delete(Memory);
    });
    T* Form = new (Memory) T(this);
    Release.Dismiss();
    Reference = Form;
    FormCreated(Form);
}

// The windowing system for the program's lifetime: creates it (when none runs yet) and, when it
// ends, destroys the application's forms before the windowing system goes. The program's entry
// holds one; tests have their own.
class TApplicationSession {
  public:
    // Why a session made with these arguments could not start its windowing system, or empty when it
    // can. Qt ends the process (abort) when the platform it is told to use cannot be loaded or cannot
    // reach its display; so a program that must not end so asks first, in a child process that tries
    // (an offscreen platform chosen explicitly is not tried), and then takes a headless path or ends
    // with the message.
    static std::string StartProblem(int Argc, char** Argv);
    // Makes the session use the offscreen platform (no display, no windows on a screen), whatever the
    // environment or the command line asked for; the command line's platform options are removed.
    static void UseOffscreen(int& Argc, char** Argv);

    TApplicationSession(int& Argc, char** Argv);
    ~TApplicationSession();
    TApplicationSession(const TApplicationSession&) = delete;
    TApplicationSession& operator=(const TApplicationSession&) = delete;

  private:
    std::shared_ptr<void> FNative;
};

} // namespace vcl
