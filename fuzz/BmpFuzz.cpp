// SPDX-License-Identifier: MIT
// Fuzz target for the BMP reader (the checks are in PictureChecks.cpp):
//   build-fuzz/fuzz/bmp-fuzz -max_total_time=900 -rss_limit_mb=2048 CORPUS_DIR fuzz/corpus/bmp
#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzzcheck::CheckBitmapInput(Data, Size);
    return 0;
}
