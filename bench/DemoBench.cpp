// SPDX-License-Identifier: MIT
// The demonstration form at work, each figure beside its peer or limit:
//   - one contour frame (Timer2Timer and the paint cycle it causes) on the loaded form, against the
//     bare loop that computes the same sines and writes the same colours into a 32-bit image's scan
//     lines; once with the paint cycle called directly, once through Qt's event loop on the shown
//     form (the whole program's work per frame: Qt's repaint and the offscreen platform's flush);
//   - one frame (an LED repaint and its paint cycle) of each array of the form, beside QPainter
//     drawing the same grid;
//   - start-up to the first painted frame, headless (read the form, show it, paint it);
//   - a soak: each timer handler called 100,000 times on the loaded form, pages switched between
//     them; resident memory at the end against after the first 1,000 rounds (goal: within 5 %).
//     Only with --soak (it takes minutes); alone: --soak --benchmark_filter=DemoSoak.
// The Qt application lives only inside these benchmarks (offscreen), so the other files' benchmarks
// keep running without windows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "OffscreenGui.h"
#include "QPainterPeer.h"
#include "Ratios.h"
#include "Unit1.h"
#include "vcl/VectorState.h"

using namespace vcl;

namespace {

void ContourFrame(benchmark::State& State) {
    TOffscreenGui Gui;
    TForm1 Form(nullptr);
    Form.PageControl1->SetActivePage(Form.TabSheet3);
    Form.ContourArray->Update();
    for (auto _ : State) {
        Form.Timer2Timer(Form.Timer2);
        Form.ContourArray->Update();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * 250 * 150);
}

// Leaves the upper halves of the AVX registers in use, as some library did once QApplication had
// started on an Intel host (see vcl/VectorState.h); opaque to the compiler, so nothing clears it.
__attribute__((noinline)) void DirtyUpperVectorState() {
    static const bool Avx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    if (Avx) asm volatile("vpcmpeqd %%ymm8, %%ymm8, %%ymm8" ::: "xmm8");
}

// The same frame through the event loop of the shown form: the timer handler, then everything Qt does
// until the frame is on the (offscreen) screen. Dirtied: with the upper vector state made dirty before
// each frame; the contour handler clears it before its sines, so that should cost what the clean frame
// costs.
template <bool Dirtied> void ContourFrameThroughQtLoop(benchmark::State& State) {
    TOffscreenGui Gui;
    TForm1 Form(nullptr);
    for (TTimer* T : {Form.Timer1, Form.Timer2, Form.Timer3}) T->SetEnabled(false);
    Form.Show();
    Form.PageControl1->SetActivePage(Form.TabSheet3);
    for (int K = 0; K < 3; ++K) QCoreApplication::processEvents();
    for (auto _ : State) {
        if constexpr (Dirtied) DirtyUpperVectorState();
        Form.Timer2Timer(Form.Timer2);
        QCoreApplication::processEvents();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * 250 * 150);
}

void ContourFrameThroughQt(benchmark::State& State) { ContourFrameThroughQtLoop<false>(State); }
void ContourFrameThroughQtDirtied(benchmark::State& State) { ContourFrameThroughQtLoop<true>(State); }

// The same frames computed and written straight into the scan lines, colours from the same palette.
void ContourFrameScanLines(benchmark::State& State) {
    TOffscreenGui Gui;
    TForm1 Form(nullptr);
    uint32_t Palette[8];
    for (int K = 0; K < 8; ++K) {
        const TColor C = ColorToRGB(Form.ContourArray->Palette()->Items(K)->Value());
        Palette[K] = 0xFF000000u | uint32_t(GetRValue(C)) << 16 | uint32_t(GetGValue(C)) << 8 | GetBValue(C);
    }
    QImage Image(288, 188, QImage::Format_RGB32);
    double Divisor = 10.0;
    for (auto _ : State) {
        ClearUpperVectorState(); // as the contour handler does
        Divisor += 1.0;
        if (Divisor > 20.0) Divisor = 10.0;
        for (int I = 0; I < 250; ++I)
            for (int J = 0; J < 150; ++J) {
                const double V = std::sin(I * J / Divisor) * (7 * J) / 150;
                reinterpret_cast<uint32_t*>(Image.scanLine(19 + J))[19 + I] =
                    Palette[int(std::abs(std::floor(V)))];
            }
        benchmark::DoNotOptimize(Image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * 250 * 150);
}

// The arrays of the form by name, for the per-array frames.
TqxLEDArray* ArrayNamed(TForm1& Form, const std::string& Name) {
    return dynamic_cast<TqxLEDArray*>(Form.FindComponent(Name));
}

const char* const ArrayNames[] = {"StandardLED1", "StandardLED2", "StandardLED3", "StandardLED4",
                                  "StandardLED5", "ProgressLED",  "ProgressLED2", "ProgressLED3",
                                  "ButtonField",  "PictureLED"};

void DemoArrayFrame(benchmark::State& State, const std::string& Name) {
    TOffscreenGui Gui;
    TForm1 Form(nullptr);
    TqxLEDArray* LED = ArrayNamed(Form, Name);
    LED->Update();
    for (auto _ : State) {
        vcl::InvalidateRect(LED->Handle(), nullptr, false);
        LED->Update();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * LED->NumColumns() * LED->NumRows());
}

void DemoArrayQPainter(benchmark::State& State, const std::string& Name) {
    TOffscreenGui Gui;
    TForm1 Form(nullptr);
    TQPainterPeer Peer(*ArrayNamed(Form, Name));
    for (auto _ : State) {
        Peer.Draw();
        benchmark::DoNotOptimize(Peer.Bits());
    }
}

const bool DemoArrays = [] {
    for (const char* Name : ArrayNames) {
        benchmark::RegisterBenchmark((std::string("DemoArrayFrame/") + Name).c_str(), DemoArrayFrame, Name)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("DemoArrayQPainter/") + Name).c_str(), DemoArrayQPainter,
                                     Name)
            ->Unit(benchmark::kMicrosecond);
        AddBenchRatio({std::string("DemoArrayFrame/") + Name, std::string("DemoArrayQPainter/") + Name, ""});
    }
    return true;
}();

bool FirstPageShown(TForm1& Form) {
    for (TqxLEDArray* LED :
         {Form.StandardLED1, Form.StandardLED2, Form.StandardLED3, Form.StandardLED4, Form.StandardLED5})
        if (LED->PendingPaint() != TPaintRequest::None) return false;
    return true;
}

void StartupToFirstFrame(benchmark::State& State) {
    TOffscreenGui Gui;
    for (auto _ : State) {
        TForm1 Form(nullptr);
        Form.Show();
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!FirstPageShown(Form) && std::chrono::steady_clock::now() < Deadline)
            QCoreApplication::processEvents();
        if (!FirstPageShown(Form)) State.SkipWithError("the first page was not painted within 5 s");
    }
}

long ResidentKilobytes() {
    long Pages = 0, Resident = 0;
    if (FILE* Statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(Statm, "%ld %ld", &Pages, &Resident) != 2) Resident = 0;
        std::fclose(Statm);
    }
    return Resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void DemoSoak(benchmark::State& State) {
    TOffscreenGui Gui;
    TForm1 Form(nullptr);
    Form.Show();
    // The real timers stay out of it: the handlers are called directly, in a fixed rhythm.
    for (TTimer* T : {Form.Timer1, Form.Timer2, Form.Timer3}) T->SetEnabled(false);
    constexpr int Rounds = 100000;
    long AfterWarmUp = 0, AtEnd = 0;
    for (auto _ : State) {
        for (int Round = 1; Round <= Rounds; ++Round) {
            Form.PageControl1->SetActivePage(Form.TabSheet1);
            Form.Timer1Timer(Form.Timer1);
            Form.StandardLED2->Update();
            Form.PageControl1->SetActivePage(Form.TabSheet2);
            Form.Timer3Timer(Form.Timer3);
            for (TqxLEDArray* LED : {Form.ProgressLED, Form.ProgressLED2, Form.ProgressLED3}) LED->Update();
            Form.PageControl1->SetActivePage(Form.TabSheet3);
            Form.Timer2Timer(Form.Timer2);
            Form.ContourArray->Update();
            if (Round % 1000 == 0) QCoreApplication::processEvents();
            if (Round == 1000) AfterWarmUp = ResidentKilobytes();
        }
        AtEnd = ResidentKilobytes();
    }
    State.counters["rss_after_1000_kB"] = double(AfterWarmUp);
    State.counters["rss_end_kB"] = double(AtEnd);
    State.counters["rss_growth_pct"] =
        AfterWarmUp ? 100.0 * double(AtEnd - AfterWarmUp) / double(AfterWarmUp) : 0;
    State.SetItemsProcessed(State.iterations() * Rounds * 3);
}

} // namespace

BENCHMARK(ContourFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ContourFrameThroughQt)->Unit(benchmark::kMicrosecond);
BENCHMARK(ContourFrameThroughQtDirtied)->Unit(benchmark::kMicrosecond);
BENCHMARK(ContourFrameScanLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond);

namespace {
const bool DemoRatios = AddBenchRatio({"ContourFrame", "ContourFrameScanLines", "<= 1.2"}) &&
                        AddBenchRatio({"ContourFrameThroughQt", "ContourFrameScanLines", "<= 1.2"}) &&
                        AddBenchRatio({"ContourFrameThroughQtDirtied", "ContourFrameThroughQt", "<= 1.1"});
} // namespace

void RegisterSoakBenchmarks() {
    benchmark::RegisterBenchmark("DemoSoak", DemoSoak)->Iterations(1)->Unit(benchmark::kSecond);
}
