// SPDX-License-Identifier: MIT
// Lenient reading of a large real-looking form (about 2 MB) against strict reading of the same form
// with its unknown parts removed: what placeholders, skipped properties and kept text cost. Goal:
// lenient within 1.5 x of strict.
//
// The form: panels of a class the platform does not know (placeholders holding labels and buttons),
// action lists with their actions (kept as text), and on every label and button two properties the
// classes do not publish. The strict form is the same without the unknown panels' frames (their
// children move to the form), without the action lists and without those properties.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Ratios.h"
#include "vcl/Forms.h"
#include "vcl/StandardClasses.h"
#include "vcl/Streaming.h"

namespace {

// Groups of eight controls; 1,400 groups make the lenient form about 2 MB.
constexpr int LargeFormGroups = 1400;

std::string LargeForm(bool WithUnknownParts) {
    std::string Text = "object Form1: TForm1\n  ClientWidth = 800\n  ClientHeight = 600\n";
    int Name = 0;
    for (int Group = 0; Group < LargeFormGroups; ++Group) {
        const std::string Indent = WithUnknownParts ? "    " : "  ";
        if (WithUnknownParts)
            Text += "  object Panel" + std::to_string(Group) +
                    ": TVendorPanel\n    Left = 8\n    Top = 8\n    Width = 300\n    Height = 200\n"
                    "    BevelOuter = bvNone\n";
        for (int K = 0; K < 8; ++K, ++Name) {
            const std::string Class = K % 2 ? "TButton" : "TLabel";
            Text += Indent + "object C" + std::to_string(Name) + ": " + Class + "\n";
            Text += Indent + "  Left = " + std::to_string(K * 10) + "\n" + Indent + "  Top = 4\n";
            Text += Indent + "  Caption = 'Item " + std::to_string(Name) + "'\n";
            if (WithUnknownParts)
                Text += Indent + "  ExplicitLeft = 4\n" + Indent + "  Font.Quality = fqClearType\n";
            Text += Indent + "end\n";
        }
        if (WithUnknownParts)
            Text += "  end\n  object Actions" + std::to_string(Group) +
                    ": TVendorActionList\n    Left = 16\n    Top = 16\n"
                    "    object Act" +
                    std::to_string(Group) +
                    ": TVendorAction\n      Caption = 'Open'\n      ShortCut = 16463\n    end\n  end\n";
    }
    return Text + "end\n";
}

void ReadForm(benchmark::State& State, bool Lenient) {
    vcl::RegisterStandardClasses();
    const std::string Text = LargeForm(Lenient);
    vcl::TFormReadOptions Options;
    Options.AnyRootClass = true;
    Options.Lenient = Lenient;
    // Untimed, as in the form reading rows (FormReadBench.cpp): the first reading in a process pays for
    // the memory the kernel hands over, and with few iterations a row would measure that start.
    {
        vcl::TForm Form(nullptr);
        benchmark::DoNotOptimize(vcl::ReadComponentText(Text, Form, Options));
    }
    // Reading is measured, not freeing the form again: each form is freed while the clock stands.
    for (auto _ : State) {
        auto Form = std::make_unique<vcl::TForm>(nullptr);
        benchmark::DoNotOptimize(vcl::ReadComponentText(Text, *Form, Options));
        State.PauseTiming();
        Form.reset();
        State.ResumeTiming();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Text.size()));
}

void BM_LenientRead2MB(benchmark::State& State) { ReadForm(State, true); }
void BM_StrictReadKnownParts(benchmark::State& State) { ReadForm(State, false); }
BENCHMARK(BM_LenientRead2MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrictReadKnownParts)->Unit(benchmark::kMillisecond);

const bool LenientRatio = AddBenchRatio({"BM_LenientRead2MB", "BM_StrictReadKnownParts", "<= 1.5"});

} // namespace
