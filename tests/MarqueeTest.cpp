// SPDX-License-Identifier: MIT
// The marquee: the array after every tick against the text strip it runs, pause and resume, changes
// while running, its target going away, refused values, real timer ticks and form descriptions.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "LEDArrayModelFixture.h"
#include "qxMarquee.h"
#include "vcl/Streaming.h"

using namespace model_test;

namespace {

constexpr int MarqueeInk = 9;

// The strip of one pass: Text drawn from column 0, then Gap blank columns; Height rows.
std::vector<int> Strip(const std::string& Text, int Gap, const TqxLEDFont& Font, int& Width) {
    Width = int(Font.TextWidth(Text)) + Gap;
    std::vector<int> States(size_t(Width) * size_t(Font.Height()), 0);
    Font.Render({States.data(), Width, Font.Height()}, 0, 0, Text, MarqueeInk);
    return States;
}

// Rows 0 and 8 of a 10 x 9 array hold markers (100 + column, 200 + column) that must scroll round;
// the band (rows 1-7, the 5 x 7 font centred) starts dark.
struct MarqueeOnArray : testing::Test {
    LEDArrayOnForm A;
    TqxMarquee* M = new TqxMarquee(A.Form.get());
    std::vector<int> Initial;

    void SetUp() override {
        A.LED->SetNumColumns(10);
        A.LED->SetNumRows(9);
        Initial.assign(90, 0);
        for (int C = 0; C < 10; ++C) Initial[size_t(C)] = 100 + C, Initial[size_t(80 + C)] = 200 + C;
        A.SetStates(Initial);
        M->SetLEDArray(A.LED);
        M->SetState(MarqueeInk);
    }

    // The array after Entered strip columns: column c shows strip column Entered - 10 + c once that
    // has entered; the marker rows are rotated left by Entered.
    std::vector<int> Expected(int64_t Entered, const std::vector<int>& S, int Width) const {
        std::vector<int> States(90);
        for (int C = 0; C < 10; ++C) {
            const int64_t Q = Entered - 10 + C;
            for (int R = 0; R < 9; ++R) {
                int& State = States[size_t(C + R * 10)];
                if (R == 0 || R == 8)
                    State = Initial[size_t((C + Entered) % 10 + R * 10)];
                else
                    State = Q < 0 ? 0 : S[size_t(Q % Width) + size_t(R - 1) * size_t(Width)];
            }
        }
        return States;
    }
};

TEST_F(MarqueeOnArray, EveryTickShowsTheStripAndCyclesAfterEachPass) {
    const std::string Text = "Hi";
    int Width = 0;
    const std::vector<int> S = Strip(Text, 3, TqxLEDFont::Font5x7(), Width);
    ASSERT_EQ(Width, 12);
    for (const int Step : {1, 3, 7, 25}) {
        delete M; // a fresh marquee and array for every step
        M = new TqxMarquee(A.Form.get());
        SetUp();
        int Cycles = 0;
        M->SetOnCycle([&](vcl::TObject* Sender) {
            EXPECT_EQ(Sender, M);
            ++Cycles;
        });
        M->SetText(Text);
        M->SetGap(3);
        M->SetStep(Step);
        int ExpectedCycles = 0;
        for (int T = 1; T * Step <= 3 * Width + 25; ++T) {
            M->Tick();
            if ((T * Step) / Width > ((T - 1) * Step) / Width) ++ExpectedCycles;
            ASSERT_EQ(A.States(), Expected(int64_t(T) * Step, S, Width)) << "step " << Step << ", tick " << T;
            EXPECT_EQ(M->Position(), (T * Step) % Width);
            EXPECT_EQ(Cycles, ExpectedCycles) << "step " << Step << ", tick " << T;
        }
    }
}

TEST_F(MarqueeOnArray, AfterTenTicksTheTextHasEnteredInFull) {
    M->SetText("Hi");
    for (int T = 0; T < 10; ++T) M->Tick();
    const std::vector<std::string> Band = {"#...#..#..", "#...#.....", "#...#.##..", "#####..#..",
                                           "#...#..#..", "#...#..#..", "#...#.###."};
    for (int R = 0; R < 7; ++R)
        for (int C = 0; C < 10; ++C)
            EXPECT_EQ(A.LED->GetState(C, R + 1), Band[size_t(R)][size_t(C)] == '#' ? MarqueeInk : 0)
                << C << ", " << R;
}

TEST_F(MarqueeOnArray, PauseResumesWhereItStoodAndNewTextStartsAfresh) {
    M->SetText("Hi");
    M->SetActive(true);
    EXPECT_TRUE(M->Running());
    for (int T = 0; T < 4; ++T) M->Tick();
    M->SetActive(false);
    EXPECT_FALSE(M->Running());
    const std::vector<int> Paused = A.States();
    M->SetActive(true);
    EXPECT_EQ(A.States(), Paused);
    EXPECT_EQ(M->Position(), 4);
    M->Tick();
    EXPECT_EQ(M->Position(), 5);

    M->SetText("I");
    EXPECT_EQ(M->Position(), 0);
    EXPECT_EQ(M->PassWidth(), 3 + 8);
    M->Tick(); // the new text's first column: 'I' is "### .#. ..." so rows 1 and 7 lit
    for (int R = 1; R <= 7; ++R) EXPECT_EQ(A.LED->GetState(9, R), R == 1 || R == 7 ? MarqueeInk : 0) << R;

    M->SetFont(&TqxLEDFont::Font3x5());
    EXPECT_EQ(M->Font()->Height(), 5);
    EXPECT_EQ(M->Position(), 0);
    M->SetFont(nullptr);
    EXPECT_EQ(M->Font()->Name(), "5x7");
}

TEST_F(MarqueeOnArray, NewTargetStartsTheStripOldOneKeepsItsPicture) {
    M->SetText("Hi");
    M->SetActive(true);
    for (int T = 0; T < 6; ++T) M->Tick();
    const std::vector<int> OldPicture = A.States();
    LEDArrayOnForm B;
    B.LED->SetNumColumns(10);
    B.LED->SetNumRows(9);
    M->SetLEDArray(B.LED);
    EXPECT_TRUE(M->Running());
    M->Tick();
    EXPECT_EQ(A.States(), OldPicture);
    EXPECT_EQ(B.LED->GetState(9, 1), MarqueeInk); // the first column of 'H'
    EXPECT_EQ(M->Position(), 1);
    M->SetLEDArray(nullptr); // B goes before the marquee; no link to it may remain
}

TEST_F(MarqueeOnArray, DestroyedTargetIsDroppedAndTicksDoNothing) {
    M->SetText("Hi");
    M->SetActive(true);
    M->Tick();
    delete A.LED;
    A.LED = nullptr;
    EXPECT_EQ(M->LEDArray(), nullptr);
    EXPECT_TRUE(M->Active());
    EXPECT_FALSE(M->Running());
    M->Tick();
    EXPECT_EQ(M->Position(), 1);
}

TEST(MarqueeLifetime, EitherSideMayGoFirst) {
    LEDArrayOnForm F;
    auto* First = new TqxMarquee(F.Form.get());
    auto* Second = new TqxMarquee(nullptr);
    First->SetLEDArray(F.LED);
    Second->SetLEDArray(F.LED);
    Second->SetLEDArray(F.LED); // asking twice links once
    delete Second;              // the array must not tell a freed marquee about its end
    delete F.LED;
    F.LED = nullptr;
    EXPECT_EQ(First->LEDArray(), nullptr);
}

TEST(MarqueeWithoutWindow, TickRaisesAndLeavesNoBracketOpen) {
    TqxLEDArray Orphan(nullptr);
    Orphan.SetName("Orphan");
    TqxMarquee M(nullptr);
    M.SetLEDArray(&Orphan);
    M.SetText("A");
    try {
        M.Tick();
        ADD_FAILURE() << "an array without a window took the repaint request";
    } catch (const vcl::Exception& E) {
        EXPECT_STREQ(E.what(), "Control 'Orphan' has no parent window");
    }
    EXPECT_FALSE(Orphan.Updating());
    M.SetLEDArray(nullptr);
}

TEST_F(MarqueeOnArray, RefusedValuesChangeNothing) {
    M->SetInterval(0);
    M->SetInterval(-5);
    M->SetStep(0);
    M->SetStep(-1);
    M->SetGap(-1);
    EXPECT_EQ(M->Interval(), 50);
    EXPECT_EQ(M->Step(), 1);
    EXPECT_EQ(M->Gap(), 8);
    // Empty text: blank columns enter, the markers still scroll, a pass is the gap alone.
    int Cycles = 0;
    M->SetOnCycle([&](vcl::TObject*) { ++Cycles; });
    for (int T = 0; T < 16; ++T) M->Tick();
    EXPECT_EQ(Cycles, 2);
    EXPECT_EQ(A.LED->GetState(0, 0), 106);
    M->SetGap(0);
    M->SetStep(1000);
    M->Tick();
    EXPECT_EQ(Cycles, 2);
    // A font taller than the array is drawn from row 0 and cut at the bottom.
    A.LED->SetNumRows(4);
    M->SetStep(1);
    M->SetText("|");
    M->Tick();
    for (int R = 0; R < 4; ++R) EXPECT_EQ(A.LED->GetState(9, R), MarqueeInk);
}

// Steps and gaps up to INT_MAX run the same strip, with 64-bit positions; columns skipped unseen cost
// nothing per column, so these ticks are as quick as any.
TEST_F(MarqueeOnArray, StepsAndGapsUpToIntMaxRunTheSameStrip) {
    constexpr int Max = std::numeric_limits<int>::max();
    const std::string Text = "Hi";
    int TextWidth = 0;
    const std::vector<int> Glyphs = Strip(Text, 0, *M->Font(), TextWidth);
    for (const auto& [Step, Gap] : {std::pair{Max, 8}, {Max, Max}, {3, Max}, {Max - 1, Max - 2}, {Max, 0}}) {
        SCOPED_TRACE("step " + std::to_string(Step) + ", gap " + std::to_string(Gap));
        A.SetStates(Initial);
        M->SetText("");
        M->SetText(Text); // the strip starts afresh
        M->SetGap(Gap);
        M->SetStep(Step);
        ASSERT_EQ(M->Step(), Step);
        ASSERT_EQ(M->Gap(), Gap);
        const int64_t Pass = int64_t(TextWidth) + Gap;
        ASSERT_EQ(M->PassWidth(), Pass);
        int Cycles = 0;
        M->SetOnCycle([&](vcl::TObject*) { ++Cycles; });
        int ExpectedCycles = 0;
        for (int64_t T = 1; T <= 4; ++T) {
            M->Tick();
            const int64_t Entered = T * Step;
            if (Entered / Pass > (Entered - Step) / Pass) ++ExpectedCycles;
            std::vector<int> Expected(90);
            for (int C = 0; C < 10; ++C)
                for (int R = 0; R < 9; ++R) {
                    const int64_t Q = Entered - 10 + C;
                    const int64_t Column = Q < 0 ? -1 : Q % Pass;
                    int& State = Expected[size_t(C + R * 10)];
                    if (R == 0 || R == 8)
                        State = Initial[size_t((C + Entered) % 10 + R * 10)];
                    else
                        State = Column >= 0 && Column < TextWidth
                                    ? Glyphs[size_t(Column + (R - 1) * TextWidth)]
                                    : 0;
                }
            ASSERT_EQ(A.States(), Expected) << "tick " << T;
            EXPECT_EQ(M->Position(), Entered % Pass) << "tick " << T;
            EXPECT_EQ(Cycles, ExpectedCycles) << "tick " << T;
        }
        M->SetOnCycle(nullptr);
    }
}

TEST_F(MarqueeOnArray, TimerTicksReachTheArray) {
    M->SetText("Hi");
    M->SetInterval(1);
    M->SetActive(true);
    QElapsedTimer Clock;
    Clock.start();
    while (M->Position() < 3 && Clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(M->Position(), 3);
}

TEST(MarqueeForm, PlacedAndStoredInAFormDescription) {
    Register();
    vcl::RegisterClass(vcl::TForm::StaticClassInfo());
    const std::string Text = R"(object Form1: TForm
  object LED1: TqxLEDArray
    Left = 0
    Top = 0
    Width = 100
    Height = 20
    NumColumns = 30
    NumRows = 7
  end
  object Marquee1: TqxMarquee
    LEDArray = LED1
    Text = 'Café'
    State = 4
    Font.Name = '3x5'
    Font.Height = 5
    Interval = 20
    Step = 2
    Gap = 0
    Active = True
    Left = 8
    Top = 8
  end
end
)";
    vcl::TForm Form(nullptr);
    vcl::ReadComponentText(Text, Form);
    auto* M = dynamic_cast<TqxMarquee*>(Form.FindComponent("Marquee1"));
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M->LEDArray(), Form.FindComponent("LED1"));
    EXPECT_EQ(M->Text(), "Caf\xC3\xA9");
    EXPECT_EQ(M->Font()->Height(), 5);
    EXPECT_EQ(M->Step(), 2);
    EXPECT_EQ(M->Gap(), 0);
    EXPECT_TRUE(M->Running()); // started once loaded
    const std::string Written = vcl::WriteComponentText(Form);
    EXPECT_NE(Written.find("    LEDArray = LED1\n    Text = 'Caf\xC3\xA9'\n"), std::string::npos) << Written;
    EXPECT_NE(Written.find("    Font.Name = '3x5'\n    Font.Height = 5\n"), std::string::npos) << Written;
    vcl::TForm Again(nullptr);
    vcl::ReadComponentText(Written, Again);
    EXPECT_EQ(vcl::WriteComponentText(Again), Written);

    const std::string NotAnArray = R"(object Form1: TForm
  object Other: TqxMarquee
  end
  object Marquee1: TqxMarquee
    LEDArray = Other
  end
end
)";
    vcl::TForm Bad(nullptr);
    try {
        vcl::ReadComponentText(NotAnArray, Bad);
        ADD_FAILURE() << "a marquee accepted as target";
    } catch (const vcl::Exception& E) {
        EXPECT_NE(std::string(E.what()).find("TqxMarquee: LEDArray must be a TqxLEDArray"), std::string::npos)
            << E.what();
    }
}

} // namespace
