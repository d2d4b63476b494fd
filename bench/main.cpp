// SPDX-License-Identifier: MIT
// The benchmark binary's entry point; the benchmarks live in the other files of this folder.
//
// Beside Google Benchmark's own options:
//   --soak   also runs the 100,000-round soak of the demonstration form (minutes).
// Each benchmark's line is printed as soon as it has run; at the end the ratios of each benchmark to
// its peer in this same run (CPU time, or a counter such as bytes) are printed with their goals, each marked
// met or missed, then the machine's processor and a last line "goals: M met, K missed".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Ratios.h"
#include "vcl/ColorRows.h"

namespace {

std::vector<TBenchRatio>& Ratios() {
    static std::vector<TBenchRatio> All;
    return All;
}

enum class TGoalVerdict { None, Met, Missed };

// A goal reads "<= X", "< X", ">= X" or "> X"; anything else (or none) is shown but not judged.
TGoalVerdict JudgeGoal(const std::string& Goal, double Ratio) {
    for (const char* Op : {"<=", ">=", "<", ">"}) {
        if (Goal.rfind(Op, 0) != 0) continue;
        char* End = nullptr;
        const std::string Bound = Goal.substr(std::strlen(Op));
        const double Limit = std::strtod(Bound.c_str(), &End);
        if (End == Bound.c_str()) return TGoalVerdict::None;
        const std::string O = Op;
        const bool Ok = O == "<="   ? Ratio <= Limit
                        : O == ">=" ? Ratio >= Limit
                        : O == "<"  ? Ratio < Limit
                                    : Ratio > Limit;
        return Ok ? TGoalVerdict::Met : TGoalVerdict::Missed;
    }
    return TGoalVerdict::None;
}

const char* VerdictText(TGoalVerdict Verdict) {
    switch (Verdict) {
    case TGoalVerdict::Met:
        return "met";
    case TGoalVerdict::Missed:
        return "MISSED";
    default:
        return "";
    }
}

class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            if (R.error_occurred) continue;
            const double Nanoseconds =
                R.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(R.time_unit) * 1e9;
            Keep(R, R.run_name.str(), Nanoseconds);
            for (const auto& [Counter, Value] : R.counters)
                Keep(R, CounterKey(R.run_name.str(), Counter), Value.value);
        }
        std::fflush(stdout);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf(
            "\nRatios to the peer in this run (CPU time or the counter named, median of repetitions):\n");
        int Met = 0, Missed = 0;
        for (const TBenchRatio& R : Ratios()) {
            const double S = Median(CounterKey(R.Subject, R.Counter)),
                         P = Median(CounterKey(R.Peer, R.Counter));
            if (S <= 0 || P <= 0) continue; // filtered out, or a self-check failed
            const TGoalVerdict Verdict = JudgeGoal(R.Goal, S / P);
            if (Verdict == TGoalVerdict::Met) ++Met;
            if (Verdict == TGoalVerdict::Missed) ++Missed;
            const std::string Of = R.Counter.empty() ? "" : " [" + R.Counter + "]";
            std::printf("  %-44s / %-36s = %7.3f   goal %-7s %s\n", (R.Subject + Of).c_str(),
                        (R.Peer + Of).c_str(), S / P, R.Goal.empty() ? "-" : R.Goal.c_str(),
                        VerdictText(Verdict));
        }
        std::ifstream CpuInfo("/proc/cpuinfo");
        for (std::string Line; std::getline(CpuInfo, Line);)
            if (Line.rfind("model name", 0) == 0) {
                std::printf("\nMachine: %s; colour rows: %s\n", Line.substr(Line.find(':') + 2).c_str(),
                            vcl::ChosenColorRowsVariant().Name);
                break;
            }
        // A report, not a test: the exit status stays 0 whatever this line says.
        std::printf("goals: %d met, %d missed\n", Met, Missed);
    }

  private:
    // A benchmark's counter is kept under its name and the counter's; its CPU time under the name alone.
    static std::string CounterKey(const std::string& Name, const std::string& Counter) {
        return Counter.empty() ? Name : Name + "#" + Counter;
    }
    void Keep(const Run& R, const std::string& Key, double Value) {
        if (R.run_type == Run::RT_Iteration)
            FTimes[Key].push_back(Value);
        else if (R.aggregate_name == "median") // when only aggregates are shown
            FMedians[Key] = Value;
    }
    double Median(const std::string& Name) {
        if (auto Shown = FMedians.find(Name); Shown != FMedians.end()) return Shown->second;
        auto It = FTimes.find(Name);
        if (It == FTimes.end() || It->second.empty()) return 0;
        std::vector<double> T = It->second;
        std::sort(T.begin(), T.end());
        return T.size() % 2 ? T[T.size() / 2] : (T[T.size() / 2 - 1] + T[T.size() / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> FTimes;
    std::map<std::string, double> FMedians;
};

} // namespace

bool AddBenchRatio(TBenchRatio Ratio) {
    Ratios().push_back(std::move(Ratio));
    return true;
}

int main(int argc, char** argv) {
    std::vector<char*> Args;
    for (int K = 0; K < argc; ++K) {
        if (std::strcmp(argv[K], "--soak") == 0)
            RegisterSoakBenchmarks();
        else
            Args.push_back(argv[K]);
    }
    int Count = int(Args.size());
    Args.push_back(nullptr);
    benchmark::Initialize(&Count, Args.data());
    if (benchmark::ReportUnrecognizedArguments(Count, Args.data())) return 1;
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
