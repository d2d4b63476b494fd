// SPDX-License-Identifier: MIT
// Clearing the upper halves of the vector registers (vzeroupper).
//
// Code built for plain SSE2 (all of ours, as the build takes no -march) runs many times slower on
// some Intel processors while a library has left the upper halves of the AVX registers in use: every
// SSE instruction then merges with them. Measured here: the contour's sines took 11 times as long
// once QApplication had started, until the next vzeroupper. Long runs of float work call this first.
#pragma once

namespace vcl {

// Executes vzeroupper on processors with AVX; does nothing elsewhere.
void ClearUpperVectorState();

} // namespace vcl
