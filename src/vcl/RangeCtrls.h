// SPDX-License-Identifier: MIT
// Controls that show or choose a whole number in a range: TSpinEdit (an edit with up and down
// arrows), TProgressBar and TTrackBar (a slider). Each is drawn by a Qt widget
// (src/vcl/qt/RangePeers.cpp); what the user changes comes back through ValueChangedByUser.
//
// The value always lies in Min .. Max, except that a spin edit whose MaxValue is not above its
// MinValue has no limits (the classic 0 .. 0). While a form description is read the limits and the
// value may come in any order: the value is brought into range when loading ends.
#pragma once

#include <memory>

#include "vcl/StandardControl.h"

namespace vcl {

class TSpinEdit : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TSpinEdit(TComponent* AOwner);

    // 0; 0 .. 100; 1 (one arrow step; below 1 is ignored).
    [[nodiscard]] int Value() const { return FValue; }
    void SetValue(int Value);
    [[nodiscard]] int MinValue() const { return FMinValue; }
    void SetMinValue(int Value);
    [[nodiscard]] int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value);
    [[nodiscard]] int Increment() const { return FIncrement; }
    void SetIncrement(int Value);
    // false; true: only the arrows change the value (EditorEnabled false does the same).
    [[nodiscard]] bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    [[nodiscard]] bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value);
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

    // Value limited to the range (no limit when MaxValue <= MinValue).
    [[nodiscard]] int Clamped(int Value) const;
    void ValueChangedByUser(int Value);
    void Loaded() override;

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();

    int FValue = 0;
    int FMinValue = 0;
    int FMaxValue = 100;
    int FIncrement = 1;
    bool FReadOnly = false;
    bool FEditorEnabled = true;
    TNotifyEvent FOnChange;
};

// Min .. Max and a Position inside them, as the progress and track bars keep them. Outside reading, a
// limit that would cross the other is refused and the position follows a limit that passes it; while
// a form description is read the three are taken as they come, and Settle brings them in order.
struct TRangedPosition {
    int Min, Max, Position;
    // Each answers whether anything changed.
    bool SetMin(int Value, bool Reading);
    bool SetMax(int Value, bool Reading);
    bool SetPosition(int Value, bool Reading);
    // A maximum below the minimum is raised to it, and the position brought into range.
    void Settle();
};

enum TProgressBarOrientation : uint8_t { pbHorizontal, pbVertical };
extern const TTypeInfo ProgressBarOrientationTypeInfo;

// A bar filled in proportion to Position in Min .. Max (0 .. 100). It takes no input.
class TProgressBar : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TProgressBar(TComponent* AOwner);

    [[nodiscard]] int Min() const { return FRange.Min; }
    void SetMin(int Value);
    [[nodiscard]] int Max() const { return FRange.Max; }
    void SetMax(int Value);
    [[nodiscard]] int Position() const { return FRange.Position; }
    void SetPosition(int Value);
    // 10: what StepIt adds.
    [[nodiscard]] int Step() const { return FStep; }
    void SetStep(int Value) { FStep = Value; }
    [[nodiscard]] TProgressBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TProgressBarOrientation Value);
    [[nodiscard]] bool Smooth() const { return FSmooth; }
    void SetSmooth(bool Value) { FSmooth = Value; }
    // Position + Step, wrapping to Min past Max as the classic bar does.
    void StepIt();
    void Loaded() override;

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();

    TRangedPosition FRange{0, 100, 0};
    int FStep = 10;
    TProgressBarOrientation FOrientation = pbHorizontal;
    bool FSmooth = false;
};

enum TTrackBarOrientation : uint8_t { trHorizontal, trVertical };
extern const TTypeInfo TrackBarOrientationTypeInfo;

// A slider choosing Position in Min .. Max (0 .. 10); OnChange follows every change.
class TTrackBar : public TStandardControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    explicit TTrackBar(TComponent* AOwner);

    [[nodiscard]] int Min() const { return FRange.Min; }
    void SetMin(int Value);
    [[nodiscard]] int Max() const { return FRange.Max; }
    void SetMax(int Value);
    [[nodiscard]] int Position() const { return FRange.Position; }
    void SetPosition(int Value);
    // 1 and 1 (arrow keys and page keys; below 1 is ignored); 1 (a tick every Frequency values).
    [[nodiscard]] int LineSize() const { return FLineSize; }
    void SetLineSize(int Value);
    [[nodiscard]] int PageSize() const { return FPageSize; }
    void SetPageSize(int Value);
    [[nodiscard]] int Frequency() const { return FFrequency; }
    void SetFrequency(int Value);
    [[nodiscard]] TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation Value);
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

    void PositionChangedByUser(int Value);
    void Loaded() override;

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void CreateWnd() override;

  private:
    void Apply();
    template <class TChange> void ChangeRange(TChange Change);

    TRangedPosition FRange{0, 10, 0};
    int FLineSize = 1;
    int FPageSize = 2;
    int FFrequency = 1;
    TTrackBarOrientation FOrientation = trHorizontal;
    TNotifyEvent FOnChange;
};

} // namespace vcl
