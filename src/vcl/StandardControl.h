// SPDX-License-Identifier: MIT
// TStandardControl: what the standard windowed controls (edits, lists, boxes, panels) share: a place
// in the keyboard order, a click, and the published members every one of them declares the same way.
#pragma once

#include <vector>

#include "vcl/Controls.h"

namespace vcl {

// Adds a derived class's own properties to those its description inherits.
inline void AppendProperties(std::vector<TPropInfo>& List, std::vector<TPropInfo> More) {
    for (TPropInfo& P : More) List.push_back(std::move(P));
}

class TStandardControl : public TWinControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TStandardControl(TComponent* AOwner) : TWinControl(AOwner) {}

    // Position in the parent's keyboard order as designed; -1 (see TWinControl::TabOrder).
    [[nodiscard]] int TabOrder() const override { return FTabOrder; }
    void SetTabOrder(int Value) { FTabOrder = Value < -1 ? -1 : Value; }
    [[nodiscard]] const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }
    // Calls OnClick (exceptions pass to the caller).
    virtual void Click();

  protected:
    // Events are not fired while a form description is being read.
    [[nodiscard]] bool Reading() const { return ComponentState() & csLoading; }

  private:
    int FTabOrder = -1;
    TNotifyEvent FOnClick;
};

// The members a standard control publishes beside its own, in one table: Align, Anchors,
// Constraints, Enabled, Font, Hint, ParentFont, ParentShowHint, PopupMenu, ShowHint, TabOrder, Visible, the
// input events, and Color, ParentColor and TabStop with the class's defaults. OnClick is added
// when WithClick.
std::vector<TPropInfo> StandardControlProperties(TColor Color, bool ParentColor, bool TabStop,
                                                 bool WithClick = true);

// The names of a property table's enumeration, for the class descriptions (range checks use size()).
template <class E> bool InRange(E Value, const TTypeInfo& Type) { return size_t(Value) < Type.Names.size(); }

} // namespace vcl
