// SPDX-License-Identifier: MIT
// Fuzz target for the icon reader (the checks are in PictureChecks.cpp):
//   build-fuzz/fuzz/icon-fuzz -max_total_time=600 -rss_limit_mb=2048 CORPUS_DIR fuzz/corpus/icon
#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzzcheck::CheckIconInput(Data, Size);
    return 0;
}
