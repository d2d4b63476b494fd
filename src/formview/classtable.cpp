// SPDX-License-Identifier: MIT
// ledarray-classtable: prints the Markdown table of what each class the previewer knows publishes
// (the table in docs/form-descriptions.md).
#include <cstdio>

#include "ClassTable.h"
#include "FormPreview.h"

int main() {
    formview::RegisterPreviewClasses();
    std::fputs(formview::PublishedPropertiesTable().c_str(), stdout);
    return 0;
}
