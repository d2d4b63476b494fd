// SPDX-License-Identifier: MIT
// Text on the array against writing the same LEDs directly: DrawText of a 40-character string into a
// 250 x 8 array against a bracketed SetState loop and against StateRow over the same lit LEDs, and one
// marquee tick against Scroll plus the same column draw done by hand.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ArrayOnForm.h"
#include "Ratios.h"
#include "qxLEDArray1_3.h"
#include "qxLEDFont.h"
#include "qxMarquee.h"
#include "vcl/Forms.h"

namespace {

const std::string Text40 = "The quick brown fox jumps over 13 dogs.!";

void BM_DrawText40(benchmark::State& State) {
    ArrayOnForm A(250, 8);
    int Ink = 0;
    for (auto _ : State) benchmark::DoNotOptimize(A.LED->DrawText(0, 0, Text40, ++Ink));
}

// Peer: the lit LEDs of the same text, found once beforehand, written with SetState in one bracket
// (one LED repaint, as DrawText makes).
void BM_DrawText40Peer_SetStateLoop(benchmark::State& State) {
    ArrayOnForm A(250, 8);
    A.LED->DrawText(0, 0, Text40, 1);
    std::vector<std::pair<int, int>> Lit;
    for (int J = 0; J < 8; ++J)
        for (int I = 0; I < 250; ++I)
            if (A.LED->GetState(I, J) == 1) Lit.emplace_back(I, J);
    int Ink = 0;
    for (auto _ : State) {
        ++Ink;
        A.LED->BeginUpdate();
        for (const auto& [I, J] : Lit) A.LED->SetState(I, J, Ink);
        A.LED->EndUpdate();
    }
    State.counters["LEDs"] = double(Lit.size());
}

// Peer: the same lit LEDs written through StateRow, row by row, in one bracket: the bulk interface,
// the goal DrawText is held to.
void BM_DrawText40Peer_StateRow(benchmark::State& State) {
    ArrayOnForm A(250, 8);
    A.LED->DrawText(0, 0, Text40, 1);
    std::vector<std::vector<int>> LitColumns(8);
    for (int J = 0; J < 8; ++J)
        for (int I = 0; I < 250; ++I)
            if (A.LED->GetState(I, J) == 1) LitColumns[size_t(J)].push_back(I);
    int Ink = 0;
    for (auto _ : State) {
        ++Ink;
        A.LED->BeginUpdate();
        for (int J = 0; J < 8; ++J) {
            const std::span<int32_t> Row = A.LED->StateRow(J);
            for (const int I : LitColumns[size_t(J)]) Row[size_t(I)] = Ink;
        }
        A.LED->EndUpdate();
    }
}

BENCHMARK(BM_DrawText40);
BENCHMARK(BM_DrawText40Peer_SetStateLoop);
BENCHMARK(BM_DrawText40Peer_StateRow);

const bool TextRatios = AddBenchRatio({"BM_DrawText40", "BM_DrawText40Peer_StateRow", "<= 2"}) &&
                        AddBenchRatio({"BM_DrawText40", "BM_DrawText40Peer_SetStateLoop", ""});

void BM_MarqueeTick(benchmark::State& State) {
    ArrayOnForm A(250, 8);
    TqxMarquee Marquee(nullptr);
    Marquee.SetLEDArray(A.LED);
    Marquee.SetText(Text40);
    for (auto _ : State) Marquee.Tick();
    Marquee.SetLEDArray(nullptr);
}

// Peer: the same tick by hand: Scroll, then the entering column of the text band (rows 0-6) cleared
// and its lit pixels set from the glyph's runs, in one bracket.
void BM_MarqueeTickPeer_ScrollAndColumn(benchmark::State& State) {
    ArrayOnForm A(250, 8);
    const TqxLEDFont& Font = TqxLEDFont::Font5x7();
    const TqxGlyph& Glyph = *Font.Find('W');
    int Column = 0;
    for (auto _ : State) {
        A.LED->BeginUpdate();
        A.LED->Scroll(1, 0);
        for (int J = 0; J < 7; ++J) A.LED->SetState(249, J, 0);
        for (const TqxGlyph::TRun& Run : Glyph.Runs)
            if (Column >= Run.Left && Column < Run.Right) A.LED->SetState(249, Run.Row, 1);
        A.LED->EndUpdate();
        Column = (Column + 1) % 6;
    }
}

BENCHMARK(BM_MarqueeTick);
BENCHMARK(BM_MarqueeTickPeer_ScrollAndColumn);

const bool MarqueeRatios = AddBenchRatio({"BM_MarqueeTick", "BM_MarqueeTickPeer_ScrollAndColumn", "<= 1.5"});

} // namespace
