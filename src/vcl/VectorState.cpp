// SPDX-License-Identifier: MIT
#include "vcl/VectorState.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace vcl {

namespace {

__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }

bool HasAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

} // namespace

void ClearUpperVectorState() {
    // The processor is probed only on the first call; later calls just test the stored flag.
    static const bool Avx = HasAvx();
    if (Avx) ZeroUpper();
}

} // namespace vcl

#else

namespace vcl {
// Processors other than x86 have no AVX register halves to clear, so there is nothing to do.
void ClearUpperVectorState() {}
} // namespace vcl

#endif
