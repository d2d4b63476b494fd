// SPDX-License-Identifier: MIT
#include "vcl/RangeCtrls.h"

#include <algorithm>

#include "vcl/native/NativeRangeCtrls.h"

namespace vcl {

// Implements the spin edit, progress bar and track bar: their streamable properties, their setters
// and their link to the native peer. Each setter stores the new value and calls Apply, which sends
// the whole control state to the peer when there is one; CreateWnd calls Apply again, so a peer
// made later still gets everything set before it. While Reading() is true, setters skip clamping
// and OnChange, and Loaded clamps or settles once the form has been read. The two bars keep Min,
// Max and Position in TRangedPosition, whose setters report whether anything changed, so Apply and
// OnChange follow only real changes.
const TTypeInfo ProgressBarOrientationTypeInfo{"TProgressBarOrientation", {"pbHorizontal", "pbVertical"}};
const TTypeInfo TrackBarOrientationTypeInfo{"TTrackBarOrientation", {"trHorizontal", "trVertical"}};

// ---------------------------------------------------------------------------------------------------
// TRangedPosition

bool TRangedPosition::SetMin(int Value, bool Reading) {
    // Outside reading, a minimum above the maximum is refused, while one equal to it is taken.
    // Example: Min 0, Max 10, Position 3; SetMin(5) gives Min 5 and pulls Position up to 5.
    if (Value == Min || (Value > Max && !Reading)) return false;
    Min = Value;
    if (!Reading) Position = std::max(Position, Min);
    return true;
}

bool TRangedPosition::SetMax(int Value, bool Reading) {
    // Mirror of SetMin: with Min 0, Max 10, Position 3, SetMax(2) gives Max 2 and Position 2, and
    // SetMax(-1) is refused.
    if (Value == Max || (Value < Min && !Reading)) return false;
    Max = Value;
    if (!Reading) Position = std::min(Position, Max);
    return true;
}

bool TRangedPosition::SetPosition(int Value, bool Reading) {
    // While reading, the value is kept even outside the limits, because limits read later may
    // still widen the range; Settle fixes it at the end.
    if (!Reading) Value = std::clamp(Value, Min, Max);
    if (Value == Position) return false;
    Position = Value;
    return true;
}

void TRangedPosition::Settle() {
    // Example: Min 10, Max 5, Position 0 read from a form become Max 10 and Position 10.
    Max = std::max(Min, Max);
    Position = std::clamp(Position, Min, Max);
}

// ---------------------------------------------------------------------------------------------------
// TSpinEdit

const TClassInfo& TSpinEdit::StaticClassInfo() {
    // Built once on the first call as a function-local static; every later call returns the same
    // object.
    static const TClassInfo Info = [] {
        using S = TSpinEdit;
        TClassInfo I{"TSpinEdit",
                     &TStandardControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TSpinEdit(Owner); },
                     {},
                     {}};
        I.Properties = StandardControlProperties(clWindow, false, true);
        AppendProperties(
            I.Properties,
            {
                OrdProp("EditorEnabled", TPropKind::Boolean, &S::EditorEnabled, &S::SetEditorEnabled, 1),
                OrdProp("Increment", TPropKind::Integer, &S::Increment, &S::SetIncrement, 1),
                OrdProp("MaxValue", TPropKind::Integer, &S::MaxValue, &S::SetMaxValue, 100),
                OrdProp("MinValue", TPropKind::Integer, &S::MinValue, &S::SetMinValue, 0),
                OrdProp("ReadOnly", TPropKind::Boolean, &S::ReadOnly, &S::SetReadOnly, 0),
                OrdProp("Value", TPropKind::Integer, &S::Value, &S::SetValue, 0),
                EventProp("OnChange", &S::SetOnChange, TEventSignature::Notify),
            });
        return I;
    }();
    return Info;
}

TSpinEdit::TSpinEdit(TComponent* AOwner) : TStandardControl(AOwner) {
    SetBounds(0, 0, 50, 23);
    SetColor(clWindow);
    SetTabStop(true);
}

int TSpinEdit::Clamped(int Value) const {
    // Limits hold only when MaxValue is strictly above MinValue. With 0 .. 0, Clamped(500) is 500;
    // with 0 .. 100, it is 100.
    return FMaxValue > FMinValue ? std::clamp(Value, FMinValue, FMaxValue) : Value;
}

void TSpinEdit::SetValue(int Value) {
    // Clamping comes before the comparison, so a value beyond the limit that clamps to the current
    // value changes nothing and fires no OnChange.
    if (!Reading()) Value = Clamped(Value);
    if (Value == FValue) return;
    FValue = Value;
    Apply();
    if (!Reading()) CallHandler(FOnChange, this);
}

void TSpinEdit::SetMinValue(int Value) {
    if (Value == FMinValue) return;
    FMinValue = Value;
    // Passing the current value back through SetValue clamps it into the new range, with Apply and
    // OnChange if it moved. The Apply below still sends the new limit when the value stayed put.
    if (!Reading()) SetValue(FValue);
    Apply();
}

void TSpinEdit::SetMaxValue(int Value) {
    if (Value == FMaxValue) return;
    FMaxValue = Value;
    if (!Reading()) SetValue(FValue);
    Apply();
}

void TSpinEdit::SetIncrement(int Value) {
    // Steps below 1 are ignored, as are repeats of the current value.
    if (Value == FIncrement || Value < 1) return;
    FIncrement = Value;
    Apply();
}

void TSpinEdit::SetReadOnly(bool Value) {
    if (Value == FReadOnly) return;
    FReadOnly = Value;
    Apply();
}

void TSpinEdit::SetEditorEnabled(bool Value) {
    if (Value == FEditorEnabled) return;
    FEditorEnabled = Value;
    Apply();
}

void TSpinEdit::ValueChangedByUser(int Value) {
    // Unlike SetValue, this clamps even while reading, fires OnChange on a change and does not
    // call Apply.
    Value = Clamped(Value);
    if (Value == FValue) return;
    FValue = Value;
    CallHandler(FOnChange, this);
}

void TSpinEdit::Loaded() {
    TStandardControl::Loaded();
    // Values read from a form are clamped once all limits are known, without firing OnChange.
    FValue = Clamped(FValue);
    Apply();
}

std::unique_ptr<TWindowPeer> TSpinEdit::CreatePeer() { return native::CreateSpinEditPeer(*this); }

void TSpinEdit::CreateWnd() {
    TStandardControl::CreateWnd();
    // A peer created after properties were set receives them all here.
    Apply();
}

void TSpinEdit::Apply() {
    // Without a peer, changes are only stored until CreateWnd applies them.
    if (TWindowPeer* P = Peer()) native::ApplySpinEdit(*P, *this);
}

// ---------------------------------------------------------------------------------------------------
// TProgressBar

const TClassInfo& TProgressBar::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using B = TProgressBar;
        TClassInfo I{"TProgressBar",
                     &TStandardControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TProgressBar(Owner); },
                     {},
                     {}};
        I.Properties = StandardControlProperties(clBtnFace, true, false);
        AppendProperties(I.Properties,
                         {
                             OrdProp("Max", TPropKind::Integer, &B::Max, &B::SetMax, 100),
                             OrdProp("Min", TPropKind::Integer, &B::Min, &B::SetMin, 0),
                             OrdProp("Orientation", TPropKind::Enumeration, &B::Orientation,
                                     &B::SetOrientation, pbHorizontal, &ProgressBarOrientationTypeInfo),
                             OrdProp("Position", TPropKind::Integer, &B::Position, &B::SetPosition, 0),
                             OrdProp("Smooth", TPropKind::Boolean, &B::Smooth, &B::SetSmooth, 0),
                             OrdProp("Step", TPropKind::Integer, &B::Step, &B::SetStep, 10),
                         });
        return I;
    }();
    return Info;
}

TProgressBar::TProgressBar(TComponent* AOwner) : TStandardControl(AOwner) { SetBounds(0, 0, 150, 17); }

void TProgressBar::SetMin(int Value) {
    // The progress bar has no OnChange, so a real change only updates the peer.
    if (FRange.SetMin(Value, Reading())) Apply();
}

void TProgressBar::SetMax(int Value) {
    if (FRange.SetMax(Value, Reading())) Apply();
}

void TProgressBar::SetPosition(int Value) {
    if (FRange.SetPosition(Value, Reading())) Apply();
}

void TProgressBar::SetOrientation(TProgressBarOrientation Value) {
    if (Value == FOrientation || !InRange(Value, ProgressBarOrientationTypeInfo)) return;
    FOrientation = Value;
    Apply();
}

void TProgressBar::StepIt() {
    // The sum is taken in 64 bits so Position + Step cannot overflow int. Example: 0 .. 100,
    // Position 95, Step 10 gives 105, which wraps to 0. With Position 5 and Step -10 the result is
    // -5, which wraps to 100.
    const int64_t Next = int64_t(FRange.Position) + FStep;
    SetPosition(Next > FRange.Max ? FRange.Min : Next < FRange.Min ? FRange.Max : int(Next));
}

void TProgressBar::Loaded() {
    TStandardControl::Loaded();
    FRange.Settle();
    Apply();
}

std::unique_ptr<TWindowPeer> TProgressBar::CreatePeer() { return native::CreateProgressBarPeer(*this); }

void TProgressBar::CreateWnd() {
    TStandardControl::CreateWnd();
    Apply();
}

void TProgressBar::Apply() {
    if (TWindowPeer* P = Peer()) native::ApplyProgressBar(*P, *this);
}

// ---------------------------------------------------------------------------------------------------
// TTrackBar

const TClassInfo& TTrackBar::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using T = TTrackBar;
        TClassInfo I{"TTrackBar",
                     &TStandardControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TTrackBar(Owner); },
                     {},
                     {}};
        I.Properties = StandardControlProperties(clBtnFace, true, true);
        AppendProperties(I.Properties,
                         {
                             OrdProp("Frequency", TPropKind::Integer, &T::Frequency, &T::SetFrequency, 1),
                             OrdProp("LineSize", TPropKind::Integer, &T::LineSize, &T::SetLineSize, 1),
                             OrdProp("Max", TPropKind::Integer, &T::Max, &T::SetMax, 10),
                             OrdProp("Min", TPropKind::Integer, &T::Min, &T::SetMin, 0),
                             OrdProp("Orientation", TPropKind::Enumeration, &T::Orientation,
                                     &T::SetOrientation, trHorizontal, &TrackBarOrientationTypeInfo),
                             OrdProp("PageSize", TPropKind::Integer, &T::PageSize, &T::SetPageSize, 2),
                             OrdProp("Position", TPropKind::Integer, &T::Position, &T::SetPosition, 0),
                             EventProp("OnChange", &T::SetOnChange, TEventSignature::Notify),
                         });
        return I;
    }();
    return Info;
}

TTrackBar::TTrackBar(TComponent* AOwner) : TStandardControl(AOwner) {
    SetBounds(0, 0, 150, 45);
    SetTabStop(true);
}

// OnChange follows every change of the position, also one that a limit makes.
template <class TChange> void TTrackBar::ChangeRange(TChange Change) {
    // The position is recorded before the change so that a limit dragging it also fires OnChange.
    // Example: Max 10 and Position 8, then SetMax(5) moves Position to 5 and fires OnChange.
    const int Old = FRange.Position;
    if (!Change()) return;
    Apply();
    // A change of a limit alone updates the peer but fires no OnChange.
    if (FRange.Position != Old && !Reading()) CallHandler(FOnChange, this);
}

void TTrackBar::SetMin(int Value) {
    ChangeRange([&] { return FRange.SetMin(Value, Reading()); });
}

void TTrackBar::SetMax(int Value) {
    ChangeRange([&] { return FRange.SetMax(Value, Reading()); });
}

void TTrackBar::SetPosition(int Value) {
    ChangeRange([&] { return FRange.SetPosition(Value, Reading()); });
}

void TTrackBar::SetLineSize(int Value) {
    // Sizes and frequency below 1 are ignored.
    if (Value == FLineSize || Value < 1) return;
    FLineSize = Value;
    Apply();
}

void TTrackBar::SetPageSize(int Value) {
    if (Value == FPageSize || Value < 1) return;
    FPageSize = Value;
    Apply();
}

void TTrackBar::SetFrequency(int Value) {
    if (Value == FFrequency || Value < 1) return;
    FFrequency = Value;
    Apply();
}

void TTrackBar::SetOrientation(TTrackBarOrientation Value) {
    if (Value == FOrientation || !InRange(Value, TrackBarOrientationTypeInfo)) return;
    FOrientation = Value;
    Apply();
}

void TTrackBar::PositionChangedByUser(int Value) {
    // Passing false for Reading means a user value is always clamped to Min .. Max. OnChange fires
    // only on a real change, and no Apply is made.
    if (FRange.SetPosition(Value, false)) CallHandler(FOnChange, this);
}

void TTrackBar::Loaded() {
    TStandardControl::Loaded();
    // As for the progress bar, the range is put in order only after every streamed property has
    // been read.
    FRange.Settle();
    Apply();
}

std::unique_ptr<TWindowPeer> TTrackBar::CreatePeer() { return native::CreateTrackBarPeer(*this); }

void TTrackBar::CreateWnd() {
    TStandardControl::CreateWnd();
    Apply();
}

void TTrackBar::Apply() {
    if (TWindowPeer* P = Peer()) native::ApplyTrackBar(*P, *this);
}

} // namespace vcl
