// SPDX-License-Identifier: MIT
#include "AppIcon.h"

#include <vector>

#include "vcl/Forms.h"
#include "vcl/Icon.h"

// The icon file's bytes and byte count are defined outside this file; the span below views them
// without copying.
extern const unsigned char ApplicationIconBytes[];
extern const size_t ApplicationIconSize;

std::span<const uint8_t> ApplicationIconFile() { return {ApplicationIconBytes, ApplicationIconSize}; }

void LoadApplicationIcon() {
    const std::span<const uint8_t> File = ApplicationIconFile();
    // LoadFromBytes takes a vector, so the embedded bytes are copied into one first.
    vcl::Application->Icon().LoadFromBytes(std::vector<uint8_t>(File.begin(), File.end()));
    // Called only after the icon has loaded without an exception.
    vcl::Application->IconChanged();
}
