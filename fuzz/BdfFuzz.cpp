// SPDX-License-Identifier: MIT
// Fuzz target for the BDF font reader (the checks are in FontChecks.cpp):
//   build-fuzz/fuzz/bdf-fuzz -max_total_time=600 -dict=fuzz/bdf.dict CORPUS_DIR fuzz/corpus/bdf
#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzzcheck::CheckBDFInput(Data, Size);
    return 0;
}
