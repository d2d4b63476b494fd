// SPDX-License-Identifier: MIT
#include "vcl/StringList.h"

#include "vcl/SysUtils.h"

namespace vcl {

// Keeps an ordered list of strings and calls the OnChange handler after edits that alter it.
// Streaming reads and writes the whole list through the one "Strings" property, whose getter and
// setter are Lines and SetLines. Setters that compare first (SetStrings, SetLines, SetText, Clear)
// stay silent when nothing changes, while Add, Insert, Delete and Assign from another list notify
// every time. An index check raises Exception before anything changes, so a failing call leaves
// the list as it was.
const TClassInfo& TStringList::StaticClassInfo() {
    static const TClassInfo Info = [] {
        TClassInfo I{"TStringList", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
        TPropInfo P;
        P.Name = "Strings";
        P.Kind = TPropKind::Strings;
        P.GetStrings = [](const TPersistent& O) { return static_cast<const TStringList&>(O).Lines(); };
        P.SetStrings = [](TPersistent& O, const std::vector<std::string>& V) {
            static_cast<TStringList&>(O).SetLines(V);
        };
        I.Properties = {std::move(P)};
        return I;
    }();
    return Info;
}

void TStringList::CheckIndex(int Index, size_t Limit) const {
    if (Index < 0 || size_t(Index) >= Limit)
        throw Exception(FormatMessage("List index out of bounds (%d)", {std::to_string(Index)}));
}

const std::string& TStringList::Strings(int Index) const {
    CheckIndex(Index, FStrings.size());
    return FStrings[size_t(Index)];
}

void TStringList::SetStrings(int Index, const std::string& Value) {
    CheckIndex(Index, FStrings.size());
    if (FStrings[size_t(Index)] == Value) return;
    FStrings[size_t(Index)] = Value;
    Changed();
}

void TStringList::SetLines(const std::vector<std::string>& Value) {
    // The count is checked before the comparison, so an over-long list raises without touching
    // FStrings or calling OnChange.
    if (Value.size() > MaxFormStringListCount)
        throw Exception("a list of " + std::to_string(Value.size()) + " strings is longer than the " +
                        std::to_string(MaxFormStringListCount) + " a form may hold");
    if (Value == FStrings) return;
    FStrings = Value;
    Changed();
}

int TStringList::Add(const std::string& Value) {
    FStrings.push_back(Value);
    Changed();
    return Count() - 1;
}

void TStringList::Insert(int Index, const std::string& Value) {
    // The limit is one past the end, so Index == Count appends: on ["a"], Insert(1, "b") gives
    // ["a", "b"].
    CheckIndex(Index, FStrings.size() + 1);
    FStrings.insert(FStrings.begin() + Index, Value);
    Changed();
}

void TStringList::Delete(int Index) {
    CheckIndex(Index, FStrings.size());
    FStrings.erase(FStrings.begin() + Index);
    Changed();
}

void TStringList::Clear() {
    if (FStrings.empty()) return;
    FStrings.clear();
    Changed();
}

int TStringList::IndexOf(const std::string& Value) const {
    for (size_t I = 0; I < FStrings.size(); ++I)
        if (SameText(FStrings[I], Value)) return int(I);
    return -1;
}

std::string TStringList::Text() const {
    std::string Result;
    for (const std::string& S : FStrings) Result += S + '\n';
    return Result;
}

void TStringList::SetText(const std::string& Value) {
    std::vector<std::string> Lines;
    std::string Line;
    // Each "\r\n", "\n" or "\r" ends one line; a last piece with no break after it still counts,
    // an empty one does not. "a\r\nb" gives ["a", "b"] and "a\n\nb\n" gives ["a", "", "b"], so
    // SetText(Text()) gives back the same lines.
    for (size_t I = 0; I < Value.size(); ++I) {
        const char C = Value[I];
        if (C != '\r' && C != '\n') {
            Line += C;
            continue;
        }
        if (C == '\r' && I + 1 < Value.size() && Value[I + 1] == '\n') ++I;
        Lines.push_back(std::move(Line));
        Line.clear();
    }
    if (!Line.empty()) Lines.push_back(std::move(Line));
    if (Lines == FStrings) return;
    FStrings = std::move(Lines);
    Changed();
}

void TStringList::Assign(const TPersistent* Source) {
    const auto* Other = dynamic_cast<const TStringList*>(Source);
    // A source that is not a TStringList goes to the base class; assigning the list to itself
    // changes nothing and sends no OnChange.
    if (!Other) return TPersistent::Assign(Source);
    if (Other == this) return;
    FStrings = Other->FStrings;
    Changed();
}

void TStringList::Changed() {
    if (FOnChange) FOnChange(this);
}

} // namespace vcl
