// The demonstration form at work, each figure beside its peer or limit:
//   - one contour frame (Timer2Timer and the paint cycle it causes) on the loaded form, against the
//     bare loop that computes the same sines and writes the same colours into a 32-bit image's scan
//     lines (goal: within 1.25 x);
//   - start-up to the first painted frame, headless (read the form, show it, paint it);
//   - a soak: each timer handler called 100,000 times on the loaded form, pages switched between
//     them; resident memory at the end against after the first 1,000 rounds (goal: within 5 %).
//     Run it alone: --benchmark_filter=DemoSoak (it takes minutes).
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
#include <unistd.h>

#include "Unit1.h"

using namespace vcl;

namespace {

// A headless GUI for the length of one benchmark run.
struct TOffscreenGui {
    int Argc = 1;
    char Name[16] = "ledarray-bench";
    char* Argv[2] = {Name, nullptr};
    std::unique_ptr<QApplication> App;
    TOffscreenGui() {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        App = std::make_unique<QApplication>(Argc, Argv);
    }
};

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
BENCHMARK(ContourFrameScanLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(DemoSoak)->Iterations(1)->Unit(benchmark::kSecond);
