// SPDX-License-Identifier: MIT
// Parsing form text against one pass over its bytes (counting lines): how far the lexer and parser
// stay from the least work any reader of the text must do. The text mixes what real forms hold:
// nested objects, integers, identifiers, sets, quoted and joined strings, a collection and hex data.
#include <benchmark/benchmark.h>

#include <string>

#include "Ratios.h"
#include "vcl/FormParser.h"

namespace {

const std::string& SampleForm() {
    static const std::string Text = [] {
        std::string T = "\xEF\xBB\xBF"
                        "object MainForm: TMainForm\n  Caption = 'Main'\n";
        for (int I = 0; I < 4000; ++I) {
            const std::string N = std::to_string(I);
            T += "  object Panel" + N + ": TPanel [" + N +
                 "]\n"
                 "    Left = " +
                 N +
                 "\n    Top = 16\n    Width = 120\n    Height = 41\n"
                 "    Anchors = [akLeft, akTop, akRight]\n    Color = clBtnFace\n"
                 "    Caption = 'Caf\xC3\xA9 ' + 'number'#13#10'" +
                 N +
                 "'\n"
                 "    DataSource = DataModule1.Source" +
                 N +
                 "\n"
                 "    Items = <\n      item\n        Value = clRed\n      end>\n"
                 "    Glyph.Data = {\n      "
                 "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F}\n"
                 "    OnClick = Panel" +
                 N + "Click\n  end\n";
        }
        return T + "end\n";
    }();
    return Text;
}

void BM_FormParse(benchmark::State& State) {
    const std::string& Text = SampleForm();
    for (auto _ : State) {
        vcl::TFormObject Tree = vcl::ParseFormText(Text);
        benchmark::DoNotOptimize(Tree);
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Text.size()));
}

void BM_FormBytePass(benchmark::State& State) {
    const std::string& Text = SampleForm();
    for (auto _ : State) {
        size_t Lines = 0;
        for (const char C : Text) Lines += C == '\n';
        benchmark::DoNotOptimize(Lines);
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Text.size()));
}

} // namespace

BENCHMARK(BM_FormParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormBytePass)->Unit(benchmark::kMillisecond);

const bool ParseRatios = AddBenchRatio({"BM_FormParse", "BM_FormBytePass", ""});
