// SPDX-License-Identifier: MIT
// Pairs of benchmarks whose ratio the run reports at its end (subject CPU time / peer CPU time, or
// the ratio of a counter both report, the median of the repetitions when there are several), with the
// goal beside it.
#pragma once

#include <string>
#include <vector>

struct TBenchRatio {
    std::string Subject; // benchmark names as printed, e.g. "Contour/FastPath"
    std::string Peer;
    std::string Goal;         // e.g. "<= 1.5"; empty for none
    std::string Counter = {}; // a user counter both set (e.g. "bytes"); empty: the CPU time
};

// Registers a ratio; returns true so it can initialise a namespace-scope constant.
bool AddBenchRatio(TBenchRatio Ratio);

// Registers the long soak of the demonstration form (asked for with --soak).
void RegisterSoakBenchmarks();
