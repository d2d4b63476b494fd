// SPDX-License-Identifier: MIT
// The previewer's inventory of a lenient reading: what the platform lacks to show the form as it is,
// grouped and the commonest first, ending with the line of counts.
#pragma once

#include <string>
#include <vector>

#include "vcl/FormInventory.h"

namespace formview {

// "objects: N shown: K placeholders: P skipped properties: S"
[[nodiscard]] std::string InventoryCounts(const vcl::TFormInventory& Inventory);

// The unknown classes, skipped properties, objects kept as text and missing ancestors, each group
// sorted by count (most first, then by name), then InventoryCounts as the last line.
[[nodiscard]] std::vector<std::string> DescribeInventory(const vcl::TFormInventory& Inventory);

} // namespace formview
