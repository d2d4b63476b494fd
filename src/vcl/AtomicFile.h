// SPDX-License-Identifier: MIT
// Writing a whole file so that a failure leaves no partial file behind.
//
// The bytes go to a temporary file in the target's folder (so the rename below stays within one file
// system), are flushed to the disk, and only then does the temporary file take the target's name:
// the target is either the whole new content or what it was before. A failed write (a full disk, a
// size limit, a folder that cannot be written) removes the temporary file again.
#pragma once

#include <cstddef>
#include <string>

namespace vcl {

// Writes Size bytes from Data as the file FileName. Returns why it failed, in the system's words
// ("No space left on device", "Permission denied"), or an empty string on success. Raises nothing.
[[nodiscard]] std::string WriteFileAtomically(const std::string& FileName, const void* Data, size_t Size);

} // namespace vcl
