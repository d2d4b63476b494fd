// SPDX-License-Identifier: MIT
// TStringList: the lines of a memo and the items of the list controls, streamed as
// "Items.Strings = ( 'one' 'two' )".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vcl/Classes.h"

namespace vcl {

// A form description holds at most this many strings in one list: more cannot be a designed form,
// and refusing keeps a hostile text from building a control of millions of rows.
constexpr size_t MaxFormStringListCount = 100000;

class TStringList : public TPersistent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    [[nodiscard]] int Count() const { return int(FStrings.size()); }
    // Strings(Index) with a range check: Exception "List index out of bounds (%d)".
    [[nodiscard]] const std::string& Strings(int Index) const;
    void SetStrings(int Index, const std::string& Value);
    [[nodiscard]] const std::vector<std::string>& Lines() const { return FStrings; }
    // Replaces every string at once (one OnChange). From a form description: at most
    // MaxFormStringListCount, else Exception and nothing changes.
    void SetLines(const std::vector<std::string>& Value);
    int Add(const std::string& Value);
    void Insert(int Index, const std::string& Value);
    void Delete(int Index);
    void Clear();
    // The first string equal to Value, ignoring ASCII case; -1.
    [[nodiscard]] int IndexOf(const std::string& Value) const;
    // The strings joined by line breaks ("\n" after each); SetText splits at "\r\n", "\n" or "\r".
    [[nodiscard]] std::string Text() const;
    void SetText(const std::string& Value);

    void Assign(const TPersistent* Source) override;
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  private:
    void CheckIndex(int Index, size_t Limit) const;
    void Changed();

    std::vector<std::string> FStrings;
    TNotifyEvent FOnChange;
};

} // namespace vcl
