// SPDX-License-Identifier: MIT
// Standard controls: TLabel (static text) and TButton (a push button).
//
// Both are windows of the windowing system's own widgets (src/vcl/qt), drawn in the font of their
// form (ControlFont, Forms.h). Neither paints into a surface of its own.
#pragma once

#include <string>

#include "vcl/Controls.h"
#include "vcl/Types.h"

namespace vcl {

// Text at the top left of its bounds, on its parent's background.
class TLabel : public TWinControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TLabel(TComponent* AOwner);

    // The text; "". Shown as it is (no markup).
    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // Breaks the text into lines at blanks to fit the width; false.
    [[nodiscard]] bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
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

  private:
    void AdjustBounds() { SetBounds(Left(), Top(), Width(), Height()); }
    void ApplyToPeer();

    std::string FCaption;
    bool FWordWrap = false;
};

// A push button: a click (mouse or keyboard) calls OnClick.
class TButton : public TWinControl {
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

    // What a press does: calls OnClick with the button as sender. Exceptions pass to the caller.
    virtual void Click();

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    std::string FCaption;
    int FTabOrder = -1;
    TNotifyEvent FOnClick;
};

} // namespace vcl
