// SPDX-License-Identifier: MIT
// TImage (a picture on a form) and TTimer (a periodic event).
#pragma once

#include <memory>

#include "vcl/Classes.h"
#include "vcl/Controls.h"
#include "vcl/Picture.h"

namespace vcl {

// Shows its picture. With Stretch and Center off (the defaults) the picture appears unscaled at the
// top left and the rest of the control shows Color (clBtnFace, the page's own colour); an icon's
// transparent pixels show Color too. Any change of the picture repaints the control.
class TImage : public TCustomControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    // The shown picture (owned); the setter copies the given picture's graphic.
    [[nodiscard]] TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(const TPicture* Value) { FPicture->Assign(Value); }
    // Centre the picture in the control; false.
    [[nodiscard]] bool Center() const { return FCenter; }
    void SetCenter(bool Value);
    // Stretch a bitmap over the whole control; false. (Other graphics are never stretched.)
    [[nodiscard]] bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);

  protected:
    void Paint() override;

  private:
    TPersistent* PictureObject() { return FPicture.get(); }

    std::unique_ptr<TPicture> FPicture;
    bool FCenter = false;
    bool FStretch = false;
};

// Calls OnTimer every Interval milliseconds while Enabled and Interval > 0 and OnTimer is assigned.
// Ticks come from the event loop (they never interrupt a handler); an exception from OnTimer goes to
// the GUI exception handler and the timer keeps running. Without a windowing system it never ticks.
class TTimer : public TComponent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    // true.
    [[nodiscard]] bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // 1000 ms; 0 stops the ticks; negative values are ignored.
    [[nodiscard]] int Interval() const { return FInterval; }
    void SetInterval(int Value);
    [[nodiscard]] const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent Value);

    // Whether ticks are being delivered now.
    [[nodiscard]] bool Running() const;

    // One tick: calls OnTimer (exceptions pass to the caller; the event loop's ticks are guarded).
    void Timer();

  private:
    class TEngine;
    void UpdateTimer();

    bool FEnabled = true;
    int FInterval = 1000;
    TNotifyEvent FOnTimer;
    std::unique_ptr<TEngine> FEngine;
};

} // namespace vcl
