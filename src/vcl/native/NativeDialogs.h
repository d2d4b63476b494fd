// SPDX-License-Identifier: MIT
// The windowing side's file dialog, declared without Qt (implemented in OpenFileDialog.cpp).
#pragma once

#include <optional>
#include <string>

namespace vcl {
class TOpenDialog;
}

namespace vcl::native {

// Runs a modal file-open dialog configured from Dialog; the chosen file, or nullopt for a cancel (and
// always without a running GUI).
std::optional<std::string> ExecuteOpenDialog(const TOpenDialog& Dialog);

} // namespace vcl::native
