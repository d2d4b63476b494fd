// SPDX-License-Identifier: MIT
// Handlers that free their own sender: a timer's tick that deletes the timer, a marquee's cycle that
// deletes the marquee, a click that deletes the array or the button. Each handler then reads what it
// captured, which must still be alive: the sender's stored handler goes with the sender, so the call
// must run on a copy of it, and nothing of the sender may be touched once the handler returns. The
// address sanitizer build reports any read of the freed handler.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <string>

#include "LEDArrayFixture.h"
#include "qxMarquee.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

// Longer than any small-object buffer: the handler and its capture live on the heap, in the sender.
const std::string Note(80, 'n');

// A handler for any event: deletes Sender, then copies its captured note to Seen.
template <class TSender> auto FreeSenderThenReadCapture(TSender*& Sender, std::string& Seen) {
    return [&Sender, &Seen, Captured = Note](auto&&...) {
        delete Sender;
        Sender = nullptr;
        Seen = Captured;
    };
}

// Runs the event loop until Done() or a few seconds have passed.
template <class TDone> void RunUntil(TDone Done) {
    QElapsedTimer Clock;
    Clock.start();
    while (!Done() && Clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

TEST(SelfFreeingHandlers, ATimerTickMayFreeTheTimer) {
    auto* Timer = new vcl::TTimer(nullptr);
    std::string Seen;
    Timer->SetInterval(1);
    Timer->SetOnTimer(FreeSenderThenReadCapture(Timer, Seen));
    RunUntil([&] { return Timer == nullptr; });
    EXPECT_EQ(Timer, nullptr);
    EXPECT_EQ(Seen, Note);
}

// The marquee's cycle runs inside the tick of the marquee's own timer: both go with the marquee.
TEST(SelfFreeingHandlers, AMarqueeCycleMayFreeTheMarquee) {
    LEDArrayOnForm F;
    auto* Marquee = new TqxMarquee(F.Form.get());
    std::string Seen;
    Marquee->SetLEDArray(F.LED);
    Marquee->SetGap(1); // no text: every tick ends a pass of one blank column
    Marquee->SetInterval(1);
    Marquee->SetOnCycle(FreeSenderThenReadCapture(Marquee, Seen));
    Marquee->SetActive(true);
    RunUntil([&] { return Marquee == nullptr; });
    EXPECT_EQ(Marquee, nullptr);
    EXPECT_EQ(Seen, Note);
}

TEST(SelfFreeingHandlers, AClickMayFreeTheArrayOrTheButton) {
    LEDArrayOnForm F;
    std::string SeenByArray;
    F.LED->SetOnClick(FreeSenderThenReadCapture(F.LED, SeenByArray));
    F.LED->DispatchMouseUp(vcl::mbLeft, 0, 10, 10); // on LED (0, 0)
    EXPECT_EQ(F.LED, nullptr);
    EXPECT_EQ(SeenByArray, Note);

    auto* Button = new vcl::TButton(F.Form.get());
    std::string SeenByButton;
    Button->SetOnClick(FreeSenderThenReadCapture(Button, SeenByButton));
    Button->Click();
    EXPECT_EQ(Button, nullptr);
    EXPECT_EQ(SeenByButton, Note);
}

} // namespace
