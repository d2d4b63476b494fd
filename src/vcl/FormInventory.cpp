// SPDX-License-Identifier: MIT
#include "vcl/FormInventory.h"

namespace vcl {

// Lays out Component, a dot when Component is not empty, Relative, ClassName and AMessage end to
// end in the shared text, and keeps only the offsets. With an empty text, "Button1",
// "Font.Quality", "TButton" and no message give "Button1.Font.QualityTButton", with FRelativeStart
// 8, FPathEnd 20, and FClassEnd and FMessageEnd both 27.
TFormSkippedProperty::TFormSkippedProperty(int ALine, const std::shared_ptr<std::string>& Names,
                                           std::string_view Component, std::string_view Relative,
                                           std::string_view ClassName, std::string_view AMessage,
                                           bool ARefused)
    : Line(ALine), Refused(ARefused), FNames(Names) {
    // One resize and a copy each: a reading appends here for every skipped property.
    std::string& Text = *Names;
    const size_t Dot = Component.empty() ? 0 : 1;
    FStart = Text.size();
    FRelativeStart = FStart + Component.size() + Dot;
    FPathEnd = FRelativeStart + Relative.size();
    FClassEnd = FPathEnd + ClassName.size();
    FMessageEnd = FClassEnd + AMessage.size();
    Text.resize(FMessageEnd);
    char* const Out = Text.data();
    Component.copy(Out + FStart, Component.size());
    if (Dot) Out[FRelativeStart - 1] = '.';
    Relative.copy(Out + FRelativeStart, Relative.size());
    ClassName.copy(Out + FPathEnd, ClassName.size());
    AMessage.copy(Out + FClassEnd, AMessage.size());
}

std::string_view TFormSkippedProperty::Names(size_t From, size_t To) const {
    // A default-constructed property has no shared text, so each of its texts is empty.
    if (!FNames) return {};
    return std::string_view(*FNames).substr(From, To - From);
}

std::string TFormSkippedProperty::Path() const { return std::string(Names(FStart, FPathEnd)); }

std::string TFormSkippedProperty::Property() const {
    // The class name, a dot, then the path below the component: "TButton.Font.Quality" for the
    // example above.
    return std::string(Names(FPathEnd, FClassEnd)).append(".").append(Names(FRelativeStart, FPathEnd));
}

std::string TFormSkippedProperty::Message() const {
    // Equal ends mean no message was given, and the text is built from the names:
    // "Button1.Font.Quality: unknown property 'Font.Quality' of TButton" for the example above.
    if (FMessageEnd != FClassEnd) return std::string(Names(FClassEnd, FMessageEnd));
    return std::string(Names(FStart, FPathEnd))
        .append(": unknown property '")
        .append(Names(FRelativeStart, FPathEnd))
        .append("' of ")
        .append(Names(FPathEnd, FClassEnd));
}

} // namespace vcl
