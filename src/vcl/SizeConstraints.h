// SPDX-License-Identifier: MIT
// TSizeConstraints: the smallest and largest size a control may take (its Constraints property).
#pragma once

#include "vcl/Classes.h"

namespace vcl {

// 0 means "no limit" on each side. A maximum below the minimum is raised to it, as in the classic
// library; negative values are ignored. Any change calls OnChange once.
class TSizeConstraints : public TPersistent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    [[nodiscard]] int MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int Value);
    [[nodiscard]] int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value);
    [[nodiscard]] int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int Value);
    [[nodiscard]] int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value);

    // Width and height limited to the constraints.
    [[nodiscard]] int ConstrainWidth(int Width) const { return Constrain(Width, FMinWidth, FMaxWidth); }
    [[nodiscard]] int ConstrainHeight(int Height) const { return Constrain(Height, FMinHeight, FMaxHeight); }

    void Assign(const TPersistent* Source) override;
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  private:
    static int Constrain(int Value, int Min, int Max);
    void Changed();

    int FMaxHeight = 0;
    int FMaxWidth = 0;
    int FMinHeight = 0;
    int FMinWidth = 0;
    TNotifyEvent FOnChange;
};

} // namespace vcl
