// SPDX-License-Identifier: MIT
#include "ClassTable.h"

#include "vcl/Classes.h"

namespace formview {

namespace {

// Joins names with ", "; an empty list gives "-" so that no table cell is empty.
std::string Names(const std::vector<const vcl::TPropInfo*>& Properties) {
    std::string Text;
    for (const vcl::TPropInfo* P : Properties) Text += (Text.empty() ? "" : ", ") + P->Name;
    return Text.empty() ? "-" : Text;
}

} // namespace

// Builds a Markdown table in the order RegisteredClasses returns. Classes without a Create factory
// are left out.
std::string PublishedPropertiesTable() {
    std::string Table = "| Class | Parent | Published | Defined |\n| --- | --- | --- | --- |\n";
    for (const vcl::TClassInfo* Info : vcl::RegisteredClasses()) {
        if (!Info->Create) continue;
        Table += "| " + Info->Name + " | " + (Info->Parent ? Info->Parent->Name : "-") + " | " +
                 Names(Info->AllProperties()) + " | " + Names(Info->AllDefinedProperties()) + " |\n";
    }
    return Table;
}

} // namespace formview
