// SPDX-License-Identifier: MIT
#include "vcl/FormPlaceholders.h"

#include "vcl/native/NativePlaceholders.h"

namespace vcl {

// Each call builds a new TClassInfo value; the placeholder stores it as its own FInfo, so two
// placeholders of different original classes share no class information.
TClassInfo PlaceholderClassInfo(const std::string& OriginalClass, const TClassInfo& Kind) {
    return TClassInfo{OriginalClass, &Kind, nullptr, {}, {}};
}

std::string PlaceholderCaption(const TComponent& Placeholder) {
    return Placeholder.Name().empty() ? Placeholder.ClassName()
                                      : Placeholder.Name() + ": " + Placeholder.ClassName();
}

// Neither kind is registered: the reader creates them itself, never by name. Their parent is
// TComponent's information, which publishes nothing.
const TClassInfo& TPlaceholderControl::StaticClassInfo() {
    static const TClassInfo Info{"TPlaceholderControl", &TComponent::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

// FInfo takes the original class name here, so ClassInfo() answers with that name while
// StaticClassInfo() stays the kind's.
TPlaceholderControl::TPlaceholderControl(TComponent* AOwner, const std::string& OriginalClass)
    : TWinControl(AOwner), FInfo(PlaceholderClassInfo(OriginalClass, StaticClassInfo())) {}

std::unique_ptr<TWindowPeer> TPlaceholderControl::CreatePeer() {
    // The caption is computed once, when the peer is made, from the name and class at that moment.
    return native::CreatePlaceholderPeer(*this, PlaceholderCaption(*this));
}

const TClassInfo& TPlaceholderComponent::StaticClassInfo() {
    static const TClassInfo Info{"TPlaceholderComponent", &TComponent::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

TPlaceholderComponent::TPlaceholderComponent(TComponent* AOwner, const std::string& OriginalClass)
    : TComponent(AOwner), FInfo(PlaceholderClassInfo(OriginalClass, StaticClassInfo())) {}

bool IsPlaceholder(const TComponent& Component) {
    // Goes by class information, not the C++ type: each placeholder's FInfo has its kind's
    // StaticClassInfo as parent, which makes InheritsFrom true.
    return Component.ClassInfo().InheritsFrom(TPlaceholderControl::StaticClassInfo()) ||
           Component.ClassInfo().InheritsFrom(TPlaceholderComponent::StaticClassInfo());
}

} // namespace vcl
