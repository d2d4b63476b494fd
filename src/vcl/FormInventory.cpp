// SPDX-License-Identifier: MIT
#include "vcl/FormInventory.h"

#include <utility>

namespace vcl {

TFormSkippedProperty::TFormSkippedProperty(int ALine, std::string_view Component, std::string_view Relative,
                                           std::string_view ClassName, std::string AMessage, bool ARefused)
    : Line(ALine), Refused(ARefused), FMessage(std::move(AMessage)) {
    FNames.reserve(Component.size() + 1 + Relative.size() + ClassName.size());
    if (!Component.empty()) FNames.append(Component).append(1, '.');
    FRelativeStart = FNames.size();
    FNames.append(Relative);
    FPathSize = FNames.size();
    FNames.append(ClassName);
}

std::string TFormSkippedProperty::Path() const { return std::string(PathView()); }

std::string TFormSkippedProperty::Property() const {
    return std::string(ClassName()).append(".").append(Relative());
}

std::string TFormSkippedProperty::Message() const {
    if (!FMessage.empty()) return FMessage;
    return std::string(PathView())
        .append(": unknown property '")
        .append(Relative())
        .append("' of ")
        .append(ClassName());
}

} // namespace vcl
