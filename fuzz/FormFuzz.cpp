// SPDX-License-Identifier: MIT
// Fuzz target for the text form-description reader (the checks are in FormChecks.cpp), with the test
// classes of tests/FormTestClasses.h as the registered component tree (every property kind, a
// collection, sub-objects, references, events):
//   build-fuzz/fuzz/form-fuzz -max_total_time=600 -dict=fuzz/form.dict CORPUS_DIR fuzz/corpus/form
#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzzcheck::CheckFormInput(Data, Size);
    return 0;
}
