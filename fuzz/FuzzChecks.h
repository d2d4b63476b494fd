// SPDX-License-Identifier: MIT
// What the fuzz targets check for one input, shared by the libFuzzer entries and by the test that
// replays the stored corpora (fuzz/corpus/bmp, icon, form), so a finding once fixed stays fixed.
//
// Rejections (vcl::Exception) are the expected answer to most inputs. Anything else is a finding: a
// sanitizer report, another exception, or a broken invariant, which ends the process (std::abort)
// after naming it on stderr. Each check answers whether the input was accepted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzzcheck {

// A finding: named on stderr, then the process ends (a fuzzer keeps the input that did it).
[[noreturn]] inline void Finding(const char* What) {
    std::fprintf(stderr, "fuzz check failed: %s\n", What);
    std::abort();
}

// The BMP reader: a picture that loads is written as a 24-bit file and read back with the same colours.
bool CheckBitmapInput(const uint8_t* Data, size_t Size);
// The icon reader: an icon that loads holds a 32-bit image.
bool CheckIconInput(const uint8_t* Data, size_t Size);
// The form-description reader, with the test classes of tests/FormTestClasses.h: a form that reads
// writes as text that reads back and writes again to the same text; read leniently, it counts every
// object once and its text (placeholders and kept text included) is a fixed point too, the same as
// the strict one's when the strict reading succeeds.
bool CheckFormInput(const uint8_t* Data, size_t Size);
// The BDF font reader: a font that loads draws any text exactly as wide as TextWidth says.
bool CheckBDFInput(const uint8_t* Data, size_t Size);

} // namespace fuzzcheck
