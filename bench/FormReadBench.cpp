// SPDX-License-Identifier: MIT
// Reading a form description with many components: 5,000 against 50,000 labels, each read into a
// fresh form and freed again. Every component's name is checked against its siblings and every label
// joins its parent's list, so only lookups that do not grow with the form keep the larger row near
// 10 x the smaller (the goal); a scan per name would make it 100 x slower. The rows against the bare
// creation of the same labels show what the reader itself adds at each size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Ratios.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streaming.h"

namespace {

std::string FormWithLabels(int Count) {
    std::string Text = "object Form1: TForm\n";
    for (int K = 0; K < Count; ++K) Text += "  object Label" + std::to_string(K) + ": TLabel\n  end\n";
    return Text + "end\n";
}

void BM_ReadFormWithManyComponents(benchmark::State& State) {
    vcl::RegisterClass(vcl::TForm::StaticClassInfo());
    vcl::RegisterClass(vcl::TLabel::StaticClassInfo());
    const int Count = int(State.range(0));
    const std::string Text = FormWithLabels(Count);
    for (auto _ : State) {
        auto Form = std::make_unique<vcl::TForm>(nullptr);
        vcl::ReadComponentText(Text, *Form);
        benchmark::DoNotOptimize(Form->ComponentCount());
    }
    State.SetItemsProcessed(State.iterations() * Count);
}
BENCHMARK(BM_ReadFormWithManyComponents)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The floor under both rows: creating the same labels on a form and freeing them, with no text, no
// names and no reading. Ten times the labels cost more than ten times the time here already, once
// their memory (about 700 bytes a label) outgrows what the processor keeps close (caches, address
// translation); the reader cannot do better than the objects it makes.
void BM_CreateAndFreeLabels(benchmark::State& State) {
    const int Count = int(State.range(0));
    for (auto _ : State) {
        auto Form = std::make_unique<vcl::TForm>(nullptr);
        for (int K = 0; K < Count; ++K) benchmark::DoNotOptimize(new vcl::TLabel(Form.get()));
        benchmark::DoNotOptimize(Form->ComponentCount());
    }
    State.SetItemsProcessed(State.iterations() * Count);
}
BENCHMARK(BM_CreateAndFreeLabels)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

const bool FormRatios =
    AddBenchRatio({"BM_ReadFormWithManyComponents/50000", "BM_ReadFormWithManyComponents/5000", "<= 10"}) &&
    AddBenchRatio({"BM_CreateAndFreeLabels/50000", "BM_CreateAndFreeLabels/5000", ""}) &&
    AddBenchRatio({"BM_ReadFormWithManyComponents/5000", "BM_CreateAndFreeLabels/5000", ""}) &&
    AddBenchRatio({"BM_ReadFormWithManyComponents/50000", "BM_CreateAndFreeLabels/50000", ""});

} // namespace
