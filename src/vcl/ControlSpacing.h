// SPDX-License-Identifier: MIT
// The other designer's stored layout of a control: the space kept around it (BorderSpacing) and the
// sides of a sibling or of the parent its own sides are tied to (AnchorSideLeft, -Top, -Right,
// -Bottom). Forms of that designer store them on nearly every control; they are read, kept and
// written back, and the parent honours them where they decide a control's place
// (TWinControl::Realign).
#pragma once

#include <cstdint>
#include <functional>

#include "vcl/Classes.h"

namespace vcl {

class TControl;

// Which side of the other control an anchor side is tied to: its top (or left) edge, its bottom (or
// right) edge, or its centre. The other designer also names the first two asrLeft and asrRight; it
// stores them as asrTop and asrBottom.
enum TAnchorSideReference : uint8_t { asrTop, asrBottom, asrCenter };
extern const TTypeInfo AnchorSideReferenceTypeInfo;

// How a control fills a cell of its parent's child grid; kept for the writer.
enum TControlCellAlign : uint8_t { ccaFill, ccaLeftTop, ccaRightBottom, ccaCenter };
extern const TTypeInfo ControlCellAlignTypeInfo;

// The space around a control, in pixels: Around on every side plus each side's own value. Aligned
// controls keep it to the parent's edges and to each other; anchored ones to what they are tied to.
// Values outside 0 .. MaxSpacing are ignored. Any change calls OnChange once.
class TControlBorderSpacing : public TPersistent {
  public:
    static constexpr int MaxSpacing = 32767;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    [[nodiscard]] int Left() const { return FLeft; }
    void SetLeft(int Value) { SetSpacing(FLeft, Value); }
    [[nodiscard]] int Top() const { return FTop; }
    void SetTop(int Value) { SetSpacing(FTop, Value); }
    [[nodiscard]] int Right() const { return FRight; }
    void SetRight(int Value) { SetSpacing(FRight, Value); }
    [[nodiscard]] int Bottom() const { return FBottom; }
    void SetBottom(int Value) { SetSpacing(FBottom, Value); }
    [[nodiscard]] int Around() const { return FAround; }
    void SetAround(int Value) { SetSpacing(FAround, Value); }
    // Space inside the control's own frame; kept for the writer.
    [[nodiscard]] int InnerBorder() const { return FInnerBorder; }
    void SetInnerBorder(int Value) { SetSpacing(FInnerBorder, Value); }
    [[nodiscard]] TControlCellAlign CellAlignHorizontal() const { return FCellAlignHorizontal; }
    void SetCellAlignHorizontal(TControlCellAlign Value);
    [[nodiscard]] TControlCellAlign CellAlignVertical() const { return FCellAlignVertical; }
    void SetCellAlignVertical(TControlCellAlign Value);

    // The whole space on one side: Around plus the side's own.
    [[nodiscard]] int SpaceLeft() const { return FAround + FLeft; }
    [[nodiscard]] int SpaceTop() const { return FAround + FTop; }
    [[nodiscard]] int SpaceRight() const { return FAround + FRight; }
    [[nodiscard]] int SpaceBottom() const { return FAround + FBottom; }
    [[nodiscard]] bool IsEmpty() const { return !FAround && !FLeft && !FTop && !FRight && !FBottom; }

    void Assign(const TPersistent* Source) override;
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  private:
    void SetSpacing(int& Field, int Value);
    void Changed();

    int FLeft = 0;
    int FTop = 0;
    int FRight = 0;
    int FBottom = 0;
    int FAround = 0;
    int FInnerBorder = 0;
    TControlCellAlign FCellAlignHorizontal = ccaFill;
    TControlCellAlign FCellAlignVertical = ccaFill;
    TNotifyEvent FOnChange;
};

// One side of a control tied to a side of Control (the parent or a sibling; none by default). The
// owning control learns of every change of Control through OnControlChange (it keeps the reference
// safe, as for its other references) and of any change through OnChange.
class TAnchorSide : public TPersistent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    [[nodiscard]] TControl* Control() const { return FControl; }
    void SetControl(TControl* Value);
    // asrTop.
    [[nodiscard]] TAnchorSideReference Side() const { return FSide; }
    void SetSide(TAnchorSideReference Value);

    using TControlChange = std::function<void(TControl* Old, TControl* New)>;
    void SetOnControlChange(TControlChange Value) { FOnControlChange = std::move(Value); }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  private:
    TControl* FControl = nullptr;
    TAnchorSideReference FSide = asrTop;
    TControlChange FOnControlChange;
    TNotifyEvent FOnChange;
};

} // namespace vcl
