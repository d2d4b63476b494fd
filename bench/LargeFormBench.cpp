// SPDX-License-Identifier: MIT
// Reading large form descriptions: the time and the peak memory of reading 10, 50 and 100 MB of form
// text, against the size of the text (the physical limit: the text itself is in memory already). Two
// shapes: one form holding many property lines of every common kind, and many small labels. The goal
// is time linear in the size and a peak of at most about 4 times the text beside the components
// created. The counters: the peak (resident memory above what the process held before reading, the
// text being there already), what the read form holds, and the peak beyond that per byte of text.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "Ratios.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streaming.h"

namespace {

constexpr size_t Megabyte = 1000 * 1000;

// Property lines of the kinds a form holds, repeated until the text has Size bytes.
std::string FormOfManyProperties(size_t Size) {
    const std::string Lines = "  Left = 12345\n"
                              "  Caption = 'A caption'#13#10'on two lines'\n"
                              "  Font.Name = 'Tahoma'\n"
                              "  Color = clBtnFace\n"
                              "  BorderIcons = [biSystemMenu, biMinimize]\n"
                              "  OldCreateOrder = True\n";
    std::string Text = "object Form1: TForm\n";
    Text.reserve(Size + Lines.size() + 8);
    while (Text.size() < Size) Text += Lines;
    return Text + "end\n";
}

// Labels with a few properties each, until the text has Size bytes.
std::string FormOfManyLabels(size_t Size) {
    std::string Text = "object Form1: TForm\n";
    Text.reserve(Size + 128);
    for (int K = 0; Text.size() < Size; ++K)
        Text += "  object Label" + std::to_string(K) +
                ": TLabel\n    Left = 8\n    Top = 16\n    Caption = 'Label'\n  end\n";
    return Text + "end\n";
}

// Resident memory in bytes: "VmRSS" (now) or "VmHWM" (the peak since the last reset).
int64_t ResidentBytes(const std::string& Field) {
    std::ifstream Status("/proc/self/status");
    for (std::string Line; std::getline(Status, Line);)
        if (Line.rfind(Field + ":", 0) == 0) return std::stoll(Line.substr(Field.size() + 1)) * 1024;
    return -1;
}

// Makes VmHWM start again from the current resident size (Linux 4.0 and later).
bool ResetPeak() {
    std::ofstream ClearRefs("/proc/self/clear_refs");
    ClearRefs << "5";
    ClearRefs.flush();
    return bool(ClearRefs);
}

void ReadLargeForm(benchmark::State& State, std::string (*Make)(size_t)) {
    vcl::RegisterClass(vcl::TForm::StaticClassInfo());
    vcl::RegisterClass(vcl::TLabel::StaticClassInfo());
    const std::string Text = Make(size_t(State.range(0)) * Megabyte);
    double Peak = 0, Held = 0;
    for (auto _ : State) {
        malloc_trim(0); // what earlier rows freed is given back, so it is not counted as free room
        const int64_t Before = ResidentBytes("VmRSS");
        if (!ResetPeak() || Before < 0) {
            State.SkipWithError("this system cannot reset the resident peak");
            return;
        }
        {
            auto Form = std::make_unique<vcl::TForm>(nullptr);
            vcl::ReadComponentText(Text, *Form);
            benchmark::DoNotOptimize(Form->ComponentCount());
            Held = std::max(Held, double(ResidentBytes("VmRSS") - Before));
        }
        Peak = std::max(Peak, double(ResidentBytes("VmHWM") - Before));
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Text.size()));
    State.counters["TextMB"] = double(Text.size()) / double(Megabyte);
    State.counters["PeakMB"] = Peak / double(Megabyte);
    State.counters["PeakPerTextByte"] = Peak / double(Text.size());
    // What the form holds once read (its components) and what reading needed beyond that.
    State.counters["HeldMB"] = Held / double(Megabyte);
    State.counters["ReadingPerTextByte"] = std::max(0.0, Peak - Held) / double(Text.size());
}

void BM_ReadLargeFormOfProperties(benchmark::State& State) { ReadLargeForm(State, FormOfManyProperties); }
void BM_ReadLargeFormOfLabels(benchmark::State& State) { ReadLargeForm(State, FormOfManyLabels); }

// One iteration each: a row reads up to 100 MB.
BENCHMARK(BM_ReadLargeFormOfProperties)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargeFormOfLabels)->Arg(10)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

const bool LargeFormRatios =
    AddBenchRatio({"BM_ReadLargeFormOfProperties/100/iterations:1",
                   "BM_ReadLargeFormOfProperties/10/iterations:1", "~10 (linear)"}) &&
    AddBenchRatio({"BM_ReadLargeFormOfLabels/100/iterations:1", "BM_ReadLargeFormOfLabels/10/iterations:1",
                   "~10 (linear)"});

} // namespace
