// SPDX-License-Identifier: MIT
// Forms with many components.
//
// Reading a form description with many components: 5,000 against 50,000 labels, each read into a
// fresh form and freed again. Every component's name is checked against its siblings and every label
// joins its parent's list, so only lookups that do not grow with the form keep the larger row near
// 10 x the smaller (the goal); a scan per name would make it 100 x slower. The rows against the bare
// creation of the same labels show what the reader itself adds at each size.
#include <QPushButton>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "OffscreenGui.h"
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

// The cold start: each row reads (or creates) its labels once before it is timed. The first time a
// process holds that many labels costs several times a later time (the kernel hands over and maps tens
// of megabytes, and with a QApplication Qt's font system is set up at the first label's measurement),
// and Google Benchmark reports a trial of one iteration as the result when it alone takes longer than
// the minimum time: the rows then measured whichever of them first met a cold process, and varied from
// run to run by a factor of five. Every row of this file leaves that start out alike.
void BM_ReadFormWithManyComponents(benchmark::State& State) {
    vcl::RegisterClass(vcl::TForm::StaticClassInfo());
    vcl::RegisterClass(vcl::TLabel::StaticClassInfo());
    const int Count = int(State.range(0));
    const std::string Text = FormWithLabels(Count);
    auto ReadAndFree = [&] {
        auto Form = std::make_unique<vcl::TForm>(nullptr);
        vcl::ReadComponentText(Text, *Form);
        benchmark::DoNotOptimize(Form->ComponentCount());
    };
    ReadAndFree(); // untimed: the cold start (above)
    for (auto _ : State) ReadAndFree();
    State.SetItemsProcessed(State.iterations() * Count);
}
BENCHMARK(BM_ReadFormWithManyComponents)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The same with a QApplication running, so each label can measure its caption through Qt's fonts.
void BM_ReadFormWithManyComponentsGui(benchmark::State& State) {
    TOffscreenGui Gui;
    BM_ReadFormWithManyComponents(State);
}
BENCHMARK(BM_ReadFormWithManyComponentsGui)->Arg(50000)->Unit(benchmark::kMillisecond);

// The floor under both rows: creating the same labels on a form and freeing them, with no text, no
// names and no reading. Ten times the labels cost more than ten times the time here already, once
// their memory (about 700 bytes a label) outgrows what the processor keeps close (caches, address
// translation); the reader cannot do better than the objects it makes.
void BM_CreateAndFreeLabels(benchmark::State& State) {
    const int Count = int(State.range(0));
    auto CreateAndFree = [&] {
        auto Form = std::make_unique<vcl::TForm>(nullptr);
        for (int K = 0; K < Count; ++K) benchmark::DoNotOptimize(new vcl::TLabel(Form.get()));
        benchmark::DoNotOptimize(Form->ComponentCount());
    };
    CreateAndFree(); // untimed, as for reading (the cold start)
    for (auto _ : State) CreateAndFree();
    State.SetItemsProcessed(State.iterations() * Count);
}
BENCHMARK(BM_CreateAndFreeLabels)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Showing a form of many buttons, and freeing the shown form: 5,000 against 50,000. Each button's
// window joins the form's keyboard order and the input bookkeeping when it is made, and leaves the
// bookkeeping when it goes; work per button that grew with the form would make the larger rows 100 x
// the smaller instead of near 10 x (the goal for freeing; showing is held to Qt's own cost, which
// grows faster than its widgets' number). The peer is Qt alone: as many push buttons in a plain
// widget, shown and freed. Every run delivers what showing posts (each new widget posts a polish
// request, for one), as a program's event loop does: a widget freed with an event still queued for it
// makes Qt search the whole queue. The paint is left out: Qt 6.4 paints sibling widgets by one
// recursion per sibling, which overflows the stack long before 50,000 of them.
void DeliverPostedEventsButPaint() {
    for (int Pass = 0; Pass < 3; ++Pass) {
        QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::sendPostedEvents();
    }
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateRequest);
}

std::unique_ptr<vcl::TForm> FormWithButtons(int Count) {
    auto Form = std::make_unique<vcl::TForm>(nullptr);
    Form->SetBounds(0, 0, 800, 600);
    for (int K = 0; K < Count; ++K) {
        auto* Button = new vcl::TButton(Form.get());
        Button->SetBounds(K % 40 * 20, K / 40 % 30 * 20, 20, 20);
        Button->SetParent(Form.get());
    }
    return Form;
}

void BM_ShowFormWithManyControls(benchmark::State& State) {
    TOffscreenGui Gui;
    const int Count = int(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        auto Form = FormWithButtons(Count);
        State.ResumeTiming();
        Form->Show();
        DeliverPostedEventsButPaint();
        State.PauseTiming();
        Form.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * Count);
}
BENCHMARK(BM_ShowFormWithManyControls)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_FreeShownFormWithManyControls(benchmark::State& State) {
    TOffscreenGui Gui;
    const int Count = int(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        auto Form = FormWithButtons(Count);
        Form->Show();
        DeliverPostedEventsButPaint();
        State.ResumeTiming();
        Form.reset();
    }
    State.SetItemsProcessed(State.iterations() * Count);
}
BENCHMARK(BM_FreeShownFormWithManyControls)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The peer: Qt's own cost for as many buttons, made in a hidden window, shown, and freed.
void BM_QtShowAndFreeButtons(benchmark::State& State) {
    TOffscreenGui Gui;
    const int Count = int(State.range(0));
    for (auto _ : State) {
        auto Window = std::make_unique<QWidget>();
        Window->resize(800, 600);
        for (int K = 0; K < Count; ++K)
            (new QPushButton(Window.get()))->setGeometry(K % 40 * 20, K / 40 % 30 * 20, 20, 20);
        Window->show();
        DeliverPostedEventsButPaint();
        Window.reset();
    }
    State.SetItemsProcessed(State.iterations() * Count);
}
BENCHMARK(BM_QtShowAndFreeButtons)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

const bool FormRatios =
    AddBenchRatio({"BM_ReadFormWithManyComponents/50000", "BM_ReadFormWithManyComponents/5000", "<= 10"}) &&
    // Labels are measured once, after reading: with the windowing system at hand reading stays close
    // to its headless speed.
    AddBenchRatio(
        {"BM_ReadFormWithManyComponentsGui/50000", "BM_ReadFormWithManyComponents/50000", "<= 1.5"}) &&
    AddBenchRatio({"BM_CreateAndFreeLabels/50000", "BM_CreateAndFreeLabels/5000", ""}) &&
    AddBenchRatio({"BM_ReadFormWithManyComponents/5000", "BM_CreateAndFreeLabels/5000", ""}) &&
    AddBenchRatio({"BM_ReadFormWithManyComponents/50000", "BM_CreateAndFreeLabels/50000", ""}) &&
    AddBenchRatio({"BM_ShowFormWithManyControls/50000", "BM_ShowFormWithManyControls/5000", ""}) &&
    AddBenchRatio(
        {"BM_FreeShownFormWithManyControls/50000", "BM_FreeShownFormWithManyControls/5000", "<= 12"}) &&
    AddBenchRatio({"BM_QtShowAndFreeButtons/50000", "BM_QtShowAndFreeButtons/5000", ""}) &&
    // Qt's own showing grows faster than its widgets' number: the form's may grow no faster than Qt's.
    AddBenchRatio({"BM_ShowFormWithManyControls/50000", "BM_QtShowAndFreeButtons/50000", "<= 1.5"});

} // namespace
