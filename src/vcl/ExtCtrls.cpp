// SPDX-License-Identifier: MIT
#include "vcl/ExtCtrls.h"

#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Graphic.h"
#include "vcl/native/NativeExtCtrls.h"

namespace vcl {

// ---------------------------------------------------------------------------------------------------
// TImage

const TClassInfo& TImage::StaticClassInfo() {
    // The class info is built once, on the first call, and shared afterwards. Its property list
    // gives the defaults a form file omits: 0 for Center and Stretch, 1 for Visible.
    static const TClassInfo Info = [] {
        using I = TImage;
        TClassInfo C{"TImage",
                     &TCustomControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TImage(Owner); },
                     {},
                     {}};
        C.Properties = {
            OrdProp("Center", TPropKind::Boolean, &I::Center, &I::SetCenter, 0),
            ObjectProp("Picture", &I::PictureObject),
            OrdProp("Stretch", TPropKind::Boolean, &I::Stretch, &I::SetStretch, 0),
            OrdProp("Visible", TPropKind::Boolean, &I::Visible, &I::SetVisible, 1),
        };
        return C;
    }();
    return Info;
}

TImage::TImage(TComponent* AOwner) : TCustomControl(AOwner), FPicture(std::make_unique<TPicture>()) {
    SetBounds(0, 0, 105, 105);
    // Every change of the picture repaints the control. The lambda captures this, and stays valid
    // because FPicture is a member of this image and is destroyed with it.
    FPicture->SetOnChange([this](TObject*) { Invalidate(); });
}

TImage::~TImage() = default;

void TImage::SetCenter(bool Value) {
    // Setting the value already held returns early, so it causes no repaint.
    if (Value == FCenter) return;
    FCenter = Value;
    Invalidate();
}

void TImage::SetStretch(bool Value) {
    if (Value == FStretch) return;
    FStretch = Value;
    Invalidate();
}

void TImage::Paint() {
    TGraphic* Graphic = FPicture->Graphic();
    if (!Graphic || Graphic->Empty()) return;
    // Only a TBitmap is stretched, because CopyRect needs a source canvas. With Stretch on, any
    // other graphic falls through to the unscaled Draw below.
    if (auto* Bitmap = dynamic_cast<TBitmap*>(Graphic); FStretch && Bitmap) {
        Canvas().CopyRect(ClientRect(), Bitmap->Canvas(), Rect(0, 0, Bitmap->Width(), Bitmap->Height()));
        return;
    }
    // In 64 bits: a control of any int size centres without overflow.
    const int X = FCenter ? int((int64_t(Width()) - Graphic->Width()) / 2) : 0;
    const int Y = FCenter ? int((int64_t(Height()) - Graphic->Height()) / 2) : 0;
    Canvas().Draw(X, Y, *Graphic);
}

// ---------------------------------------------------------------------------------------------------
// TTimer

class TTimer::TEngine {
  public:
    // Checked for null before each use; while it is null the timer never ticks and Running is
    // false.
    std::unique_ptr<native::TTimerEngine> Native;
};

const TClassInfo& TTimer::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using T = TTimer;
        TClassInfo I{"TTimer",
                     &TComponent::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TTimer(Owner); },
                     {},
                     {}};
        I.Properties = {
            OrdProp("Enabled", TPropKind::Boolean, &T::Enabled, &T::SetEnabled, 1),
            OrdProp("Interval", TPropKind::Integer, &T::Interval, &T::SetInterval, 1000),
            EventProp("OnTimer", &T::SetOnTimer, TEventSignature::Notify),
        };
        I.DefinedProperties = DesignPositionProperties();
        return I;
    }();
    return Info;
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), FEngine(std::make_unique<TEngine>()) {
    // Each native tick runs Timer through GuardedCall, so an exception from OnTimer is handled
    // there instead of reaching the engine. Nothing here calls Start; ticks begin only through
    // UpdateTimer.
    FEngine->Native = native::CreateTimerEngine([this] { GuardedCall([this] { Timer(); }); });
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::SetInterval(int Value) {
    // A negative value is dropped and the old interval kept. 0 is stored, and UpdateTimer then
    // leaves the ticks stopped.
    if (Value == FInterval || Value < 0) return;
    FInterval = Value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent Value) {
    FOnTimer = std::move(Value);
    // Assigning or clearing the handler also starts or stops the ticks, since UpdateTimer never
    // starts a timer without OnTimer.
    UpdateTimer();
}

bool TTimer::Running() const { return FEngine->Native && FEngine->Native->Active(); }

void TTimer::UpdateTimer() {
    if (!FEngine->Native) return;
    // The timer is always stopped first, so a new Interval takes effect from a fresh Start. It is
    // started again only when all three conditions hold; for example, Enabled with Interval 0
    // stays stopped.
    FEngine->Native->Stop();
    if (FEnabled && FInterval > 0 && FOnTimer) FEngine->Native->Start(FInterval);
}

// CallHandler runs a copy of the handler, so OnTimer may free this timer; nothing here touches the
// timer after the call.
void TTimer::Timer() { CallHandler(FOnTimer, this); }

} // namespace vcl
