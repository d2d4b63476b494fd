// SPDX-License-Identifier: MIT
#include "vcl/FormInventory.h"

namespace vcl {

TFormSkippedProperty::TFormSkippedProperty(int ALine, const std::shared_ptr<std::string>& Names,
                                           std::string_view Component, std::string_view Relative,
                                           std::string_view ClassName, std::string_view AMessage,
                                           bool ARefused)
    : Line(ALine), Refused(ARefused), FNames(Names) {
    std::string& Text = *Names;
    FStart = Text.size();
    if (!Component.empty()) Text.append(Component).append(1, '.');
    FRelativeStart = Text.size();
    Text.append(Relative);
    FPathEnd = Text.size();
    Text.append(ClassName);
    FClassEnd = Text.size();
    Text.append(AMessage);
    FMessageEnd = Text.size();
}

std::string_view TFormSkippedProperty::Names(size_t From, size_t To) const {
    if (!FNames) return {};
    return std::string_view(*FNames).substr(From, To - From);
}

std::string TFormSkippedProperty::Path() const { return std::string(Names(FStart, FPathEnd)); }

std::string TFormSkippedProperty::Property() const {
    return std::string(Names(FPathEnd, FClassEnd)).append(".").append(Names(FRelativeStart, FPathEnd));
}

std::string TFormSkippedProperty::Message() const {
    if (FMessageEnd != FClassEnd) return std::string(Names(FClassEnd, FMessageEnd));
    return std::string(Names(FStart, FPathEnd))
        .append(": unknown property '")
        .append(Names(FRelativeStart, FPathEnd))
        .append("' of ")
        .append(Names(FPathEnd, FClassEnd));
}

} // namespace vcl
