// SPDX-License-Identifier: MIT
// Stand-ins that a lenient form reading creates for objects of classes the platform does not know.
//
// A placeholder answers the original class name (ClassName) but publishes nothing: every property
// the file gave it is kept as text (TComponent::KeptFormText), so the writer gives the object back
// as it was read. An object with bounds becomes a TPlaceholderControl, a framed box labelled
// "Name: TClass" that holds the controls the file nests inside it; one without bounds (a menu, an
// action list, a data set) a TPlaceholderComponent, which keeps the objects inside it as text.
#pragma once

#include <memory>
#include <string>

#include "vcl/Classes.h"
#include "vcl/Controls.h"

namespace vcl {

// A placeholder's class: the original name, no published properties. Parent is the placeholder
// kind's own information, so InheritsFrom tells placeholders apart from real classes.
[[nodiscard]] TClassInfo PlaceholderClassInfo(const std::string& OriginalClass, const TClassInfo& Kind);

// "Name: TClass", or "TClass" for an unnamed object.
[[nodiscard]] std::string PlaceholderCaption(const TComponent& Placeholder);

class TPlaceholderControl : public TWinControl {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return FInfo; }
    TPlaceholderControl(TComponent* AOwner, const std::string& OriginalClass);

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;

  private:
    TClassInfo FInfo;
};

class TPlaceholderComponent : public TComponent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return FInfo; }
    TPlaceholderComponent(TComponent* AOwner, const std::string& OriginalClass);

  private:
    TClassInfo FInfo;
};

// Whether Component is a placeholder of either kind.
[[nodiscard]] bool IsPlaceholder(const TComponent& Component);

} // namespace vcl
