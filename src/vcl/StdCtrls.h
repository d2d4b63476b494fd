// SPDX-License-Identifier: MIT
// Standard controls: TLabel (static text) and TButton (a push button).
//
// Both are windows of the windowing system's own widgets (src/vcl/qt), drawn in the font of their
// form (ControlFont, Forms.h). Neither paints into a surface of its own.
#pragma once

#include <string>

#include "vcl/ActionClient.h"
#include "vcl/Controls.h"
#include "vcl/Types.h"

namespace vcl {

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
extern const TTypeInfo AlignmentTypeInfo;
enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };
extern const TTypeInfo TextLayoutTypeInfo;

// A caption as it shows: "&x" marks x as the accelerator (shown underlined), "&&" is one "&".
// StripHotkey gives the shown text; HotkeyPosition the byte offset of the accelerator in it, or -1.
std::string StripHotkey(const std::string& Caption);
int HotkeyPosition(const std::string& Caption);

// Text on its parent's background, placed in its bounds by Alignment and Layout.
class TLabel : public TWinControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TLabel(TComponent* AOwner);

    // The text; "". With ShowAccelChar (true) "&" marks the accelerator (see StripHotkey): it shows
    // underlined, and Alt with it focuses FocusControl. Without, the text shows as it is.
    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // Breaks the text into lines at blanks to fit the width; false.
    [[nodiscard]] bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // taLeftJustify; tlTop.
    [[nodiscard]] TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    [[nodiscard]] TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    // false: with a colour of its own (ParentColor off) the label fills its bounds with it; true: never.
    [[nodiscard]] bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    [[nodiscard]] bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    // The control the accelerator focuses; none. Emptied when that control goes.
    [[nodiscard]] TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);
    // The accelerator's character in upper case (ASCII letters and digits), or 0.
    [[nodiscard]] char Accelerator() const;
    // AutoSize (published, default true here): the label takes the size of its text: one line's
    // width and height, or, with WordWrap, the height of the wrapped text at the current width.
    // Applied outside loading, and once more when loading ends.

    void Loaded() override;

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;
    // The size query needs only the font, not a window. While the label or the form it belongs to is
    // being read it is not asked: measuring text through the windowing system costs far more than
    // reading a label, and the label is measured once when loading ends (Loaded).
    [[nodiscard]] bool AutoSizeApplies() const override {
        return !(ComponentState() & csLoading) && !(Owner() && (Owner()->ComponentState() & csLoading));
    }
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    void FontChanged() override;
    void ColorChanged() override;

  private:
    void AdjustBounds() { SetBounds(Left(), Top(), Width(), Height()); }
    void ApplyToPeer();

    std::string FCaption;
    bool FWordWrap = false;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FTransparent = false;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
};

// A push button: a click (mouse or keyboard) calls OnClick.
class TButton : public TWinControl, public TActionClient {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TButton(TComponent* AOwner);

    // The button's text; "".
    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // Position in the parent's keyboard order as designed; -1 (not set): Tab moves the focus through
    // the parent's buttons in this order (see TWinControl::TabOrder). Set it before the window exists.
    [[nodiscard]] int TabOrder() const override { return FTabOrder; }
    void SetTabOrder(int Value) { FTabOrder = Value; }
    [[nodiscard]] const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }
    // Return anywhere on the form clicks the Default button (unless a button has the focus), Escape
    // the Cancel button; false both.
    [[nodiscard]] bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    [[nodiscard]] bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    // The action whose Caption, Hint, Enabled and Visible the button shows; a click without an
    // OnClick executes it. None.
    [[nodiscard]] TAction* Action() const { return FAction; }
    void SetAction(TAction* Value);
    void ActionChanged(const TAction& Action) override;
    // What a click gives the form's ModalResult (mrNone, 0: nothing; Forms.h).
    [[nodiscard]] int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value);

    // What a press does: sets the form's ModalResult (when the button has one), then calls OnClick
    // with the button as sender, or without one executes the action. Exceptions pass to the caller.
    virtual void Click();

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    std::string FCaption;
    int FTabOrder = -1;
    bool FDefault = false;
    bool FCancel = false;
    int FModalResult = 0;
    TAction* FAction = nullptr;
    TNotifyEvent FOnClick;
};

} // namespace vcl
