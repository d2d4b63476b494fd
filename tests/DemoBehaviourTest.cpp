// SPDX-License-Identifier: MIT
// What the demonstration's form does: the timers and their pages, the contour frames, scrolling,
// Start/Stop, Randomize, the clickable button field and its growing and shrinking, and loading a
// bitmap file on the last page.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "AppIcon.h"
#include "DemoFixture.h"
#include "Printers.h"
#include "vcl/Bitmap.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

using DemoBehaviour = DemoFormFixture;

// The contour frame for divisor D, computed independently of the form.
int ContourState(int I, int J, double D) {
    const double V = std::sin(double(I * J) / D) * double(7 * J) / 150.0;
    return int(std::abs(std::floor(V)));
}

// The divisor (10 .. 20) whose frame the array shows, or 0 when no single one matches.
int ShownDivisor(const TqxLEDArray& Contour) {
    // Found holds the one divisor seen so far. It stays 0 until some divisor in 10 .. 20 matches
    // all 250 x 150 states.
    int Found = 0;
    for (int D = 10; D <= 20; ++D) {
        bool Match = true;
        // The inner loops stop at the first state that differs, so a divisor that does not match
        // costs only a few comparisons.
        for (int I = 0; I < 250 && Match; ++I)
            for (int J = 0; J < 150 && Match; ++J) Match = Contour.GetState(I, J) == ContourState(I, J, D);
        if (Match) {
            // A second matching divisor makes the frame ambiguous, and the function reports 0 for
            // that as well.
            if (Found) return 0;
            Found = D;
        }
    }
    return Found;
}

// The release point at the centre of LED (I, J) of the button field (margin 5, pitch 26 x 14).
QPoint ButtonFieldLED(int I, int J) { return {5 + I * 26 + 12, 5 + J * 14 + 6}; }

} // namespace

TEST_F(DemoBehaviour, FirstContourFrameHasTheKnownValues) {
    ShowPage(Form->TabSheet3);
    // The divisor belongs to the program, so earlier forms may have moved it on: run to divisor 11.
    int Divisor = 0;
    // The divisor cycles through 11 values, so from any starting point 11 ticks are enough to
    // reach 11. The loop stops as soon as it gets there, because earlier tests on other forms may
    // have left the program's divisor anywhere.
    for (int Frame = 0; Frame < 11 && Divisor != 11; ++Frame) {
        Form->ContourArray->Update(); // the paint cycle before the tick, so its own request shows
        // Each tick must show a frame for exactly one divisor. A 0 here means the array holds a
        // mixture or something unknown.
        Form->Timer2Timer(Form->Timer2);
        Divisor = ShownDivisor(*Form->ContourArray);
        ASSERT_NE(Divisor, 0) << "frame " << Frame << " matches no single divisor";
    }
    ASSERT_EQ(Divisor, 11);
    const TqxLEDArray& C = *Form->ContourArray;
    // Worked example for D = 11, I = 1, J = 149: sin(149/11) = sin(13.545) ≈ 0.830, times
    // 7*149/150 ≈ 6.953, gives 5.77, which floors to 5.
    EXPECT_EQ(C.GetState(1, 149), 5);
    EXPECT_EQ(C.GetState(10, 20), 1) << "v = -0.58: the floor comes before the absolute value";
    EXPECT_EQ(C.GetState(249, 149), 7);
    // Worked example for I = 3, J = 50: sin(150/11) = sin(13.636) ≈ 0.877, times 350/150 ≈ 2.333,
    // gives 2.05, which floors to 2.
    EXPECT_EQ(C.GetState(3, 50), 2);
    // Row 0 is zero because its factor 7J is 0. Column 0 is zero because sin(0) is 0.
    for (int I = 0; I < 250; ++I) ASSERT_EQ(C.GetState(I, 0), 0);
    for (int J = 0; J < 150; ++J) ASSERT_EQ(C.GetState(0, J), 0);
    // One repaint, by the fast path: the frame is on the surface after the paint cycle.
    EXPECT_EQ(Form->ContourArray->PendingPaint(), TPaintRequest::Paint);
    Form->ContourArray->Update();
    const TColor Gold = Form->ContourArray->GetColor(249, 149);
    // LED (249, 149) is drawn at 19 + 249, 19 + 149. The margin is 19 (border 18 plus bevel 1),
    // and 1 x 1 LEDs with spacing 0 make the pitch 1.
    EXPECT_EQ(Form->ContourArray->Canvas().Pixels(19 + 249, 19 + 149), Gold);
}

TEST_F(DemoBehaviour, ContourDivisorCyclesFromElevenToTwentyAndBackToTen) {
    ShowPage(Form->TabSheet3);
    // This first tick puts a known frame on the array, so ShownDivisor has something to identify.
    Form->Timer2Timer(nullptr);
    int Previous = ShownDivisor(*Form->ContourArray);
    ASSERT_NE(Previous, 0);
    // Twelve ticks cover all 11 divisors and cross the wrap from 20 back to 10 at least once.
    for (int Frame = 0; Frame < 12; ++Frame) {
        Form->Timer2Timer(nullptr);
        const int Divisor = ShownDivisor(*Form->ContourArray);
        EXPECT_EQ(Divisor, Previous == 20 ? 10 : Previous + 1);
        Previous = Divisor;
    }
}

TEST_F(DemoBehaviour, TimersDoNothingWhileTheirPageIsHidden) {
    ShowPage(Form->TabSheet3);
    Form->Timer2Timer(nullptr);
    const int Before = ShownDivisor(*Form->ContourArray);
    // Page 4 is now shown and pages 2 and 3 are hidden. The snapshots below are taken after the
    // switch, so any change later comes from the ticks alone.
    ShowPage(Form->TabSheet4);
    const std::vector<int> Contour = States(*Form->ContourArray);
    const std::vector<int> Progress = States(*Form->ProgressLED);
    const std::vector<int> Standard2 = States(*Form->StandardLED2);
    for (int Tick = 0; Tick < 3; ++Tick) {
        Form->Timer1Timer(nullptr);
        Form->Timer2Timer(nullptr);
        Form->Timer3Timer(nullptr);
    }
    EXPECT_EQ(States(*Form->ContourArray), Contour);
    EXPECT_EQ(States(*Form->ProgressLED), Progress);
    EXPECT_EQ(States(*Form->StandardLED2), Standard2);
    // The contour cycle goes on where it stopped.
    ShowPage(Form->TabSheet3);
    Form->Timer2Timer(nullptr);
    // The divisor moves on by exactly one from the last frame shown before the page was hidden.
    // The hidden ticks did not advance the cycle.
    EXPECT_EQ(ShownDivisor(*Form->ContourArray), Before == 20 ? 10 : Before + 1);
    // And the Standard page's timer works while its page is shown.
    ShowPage(Form->TabSheet1);
    Form->Timer1Timer(nullptr);
    // Timer1 is gated by its own page, TabSheet1. It changes StandardLED2 once that page is shown.
    EXPECT_NE(States(*Form->StandardLED2), Standard2);
}

TEST_F(DemoBehaviour, ScrollingRepeatsEvery8And12And9Ticks) {
    ShowPage(Form->TabSheet2);
    const std::vector<int> Start[] = {States(*Form->ProgressLED), States(*Form->ProgressLED2),
                                      States(*Form->ProgressLED3)};
    // 72 is the least common multiple of 8, 12 and 9, so at tick 72 all three arrays are back at
    // their starting states together.
    const int Period[] = {8, 12, 9};
    TqxLEDArray* Arrays[] = {Form->ProgressLED, Form->ProgressLED2, Form->ProgressLED3};
    for (int Tick = 1; Tick <= 72; ++Tick) {
        Form->Timer3Timer(Form->Timer3);
        for (int K = 0; K < 3; ++K)
            EXPECT_EQ(States(*Arrays[K]) == Start[K], Tick % Period[K] == 0)
                << Arrays[K]->Name() << " after " << Tick << " ticks";
        if (Tick == 1) {
            // Directions: five columns right, the lit row from the top to the bottom, two columns right.
            EXPECT_EQ(Form->ProgressLED->GetState(5, 0), 1);
            EXPECT_EQ(Form->ProgressLED->GetState(13, 0), 2);
            // ProgressLED2 starts with states 1 .. 4 in row 0. One tick moves that row to row 11,
            // the last of its 12 rows, which gives the period 12.
            EXPECT_EQ(Form->ProgressLED2->GetState(0, 11), 1);
            EXPECT_EQ(Form->ProgressLED2->GetState(0, 0), 0);
            // The chevron of ProgressLED3 starts at (0, 0) and (4, 4) and moves two columns. Since
            // 2 and 9 share no factor, the 9 columns come back to their start only after 9 ticks.
            EXPECT_EQ(Form->ProgressLED3->GetState(2, 0), 1);
            EXPECT_EQ(Form->ProgressLED3->GetState(6, 4), 1);
        }
    }
}

TEST_F(DemoBehaviour, StopFreezesTheScrollingAndStartContinuesIt) {
    ShowPage(Form->TabSheet2);
    // Timer3 is enabled at construction, so Start on a running timer must leave it running.
    Form->StartBtn->Click(); // already running: nothing changes
    EXPECT_TRUE(Form->Timer3->Enabled());
    EXPECT_TRUE(Form->Timer3->Running());
    Form->StopBtn->Click();
    EXPECT_FALSE(Form->Timer3->Enabled());
    EXPECT_FALSE(Form->Timer3->Running());
    const std::vector<int> Frozen = States(*Form->ProgressLED);
    // Timer3's interval is 100 ms, so 350 ms is more than three periods.
    QTest::qWait(350); // several periods of Timer3
    EXPECT_EQ(States(*Form->ProgressLED), Frozen);
    Form->StartBtn->Click();
    EXPECT_TRUE(Form->Timer3->Running());
    QTest::qWait(350);
    EXPECT_NE(States(*Form->ProgressLED), Frozen) << "the real timer scrolls again";
}

TEST_F(DemoBehaviour, RandomizeDrawsTheFiveArraysInOrderFromOneSeed) {
    // With the clock standing still every Randomize starts from the same seed.
    SetTimeOfDayClock([] { return uint32_t(45296789); });
    Form->RandomizeBtn->Click();
    // An empty function puts the real clock back before anything else can read the fixed one.
    SetTimeOfDayClock({});
    const std::vector<int> Three = States(*Form->StandardLED3);
    const std::vector<int> Five = States(*Form->StandardLED5);
    // Each array draws its states row by row from the seed. StandardLED3 (4 x 4) and StandardLED5
    // (8 x 8) both use three palette entries and so the same range, which makes the 16 states of
    // the first equal to the first 16 of the second.
    EXPECT_EQ(std::vector<int>(Five.begin(), Five.begin() + 16), Three);
    const std::vector<int> One = States(*Form->StandardLED1);
    const std::vector<int> Two = States(*Form->StandardLED2);
    // StandardLED1 and StandardLED2 both draw without a palette, so the 8 states of StandardLED1
    // are the first 8 of StandardLED2.
    EXPECT_EQ(std::vector<int>(Two.begin(), Two.begin() + 8), One);
    // Setting the seed again reproduces the first draw, which StandardLED4 must have taken from
    // four values.
    RandSeed = 45296789;
    EXPECT_EQ(Form->StandardLED4->GetState(0, 0), Random(4)) << "StandardLED4 draws from 0 .. 3";
}

TEST_F(DemoBehaviour, ButtonFieldClicksAdvanceTheStateAndReportIt) {
    Form->Show();
    ShowPage(Form->TabSheet4);
    QWidget* Field = WidgetOf(*Form->ButtonField);
    // ButtonField has three palette colours, and each click moves the state one step through 0, 1,
    // 2, 0. ButtonFieldLED(3, 2) is the point (95, 39).
    Form->ButtonField->SetState(3, 2, 1);
    QTest::mouseClick(Field, Qt::LeftButton, {}, ButtonFieldLED(3, 2));
    EXPECT_EQ(Form->Label8->Caption(), "Notification from button: 3/2. Its state has changed from 1 to 2");
    EXPECT_EQ(Form->ButtonField->GetState(3, 2), 2);
    QTest::mouseClick(Field, Qt::LeftButton, {}, ButtonFieldLED(3, 2));
    EXPECT_EQ(Form->Label8->Caption(), "Notification from button: 3/2. Its state has changed from 2 to 0");
    QTest::mouseClick(Field, Qt::LeftButton, {}, ButtonFieldLED(3, 2));
    EXPECT_EQ(Form->ButtonField->GetState(3, 2), 1) << "three clicks return to the first state";
    Form->ButtonField->SetState(10, 5, 0);
    QTest::mouseClick(Field, Qt::LeftButton, {}, ButtonFieldLED(10, 5));
    EXPECT_EQ(Form->Label8->Caption(), "Notification from button: 10/5. Its state has changed from 0 to 1");
    // The LED was drawn at once, in the new state's colour.
    const QPoint Centre = ButtonFieldLED(10, 5);
    // State 1 is palette entry 1, clGray. The pixel is read without a paint cycle, so the click
    // must already have drawn the LED.
    EXPECT_EQ(Form->ButtonField->Canvas().Pixels(Centre.x(), Centre.y()), ColorToRGB(clGray));
}

TEST_F(DemoBehaviour, ReleasesBesideTheLEDsChangeNothing) {
    Form->Show();
    ShowPage(Form->TabSheet4);
    QWidget* Field = WidgetOf(*Form->ButtonField);
    Form->Label8->SetCaption("unchanged");
    const std::vector<int> Before = States(*Form->ButtonField);
    struct TMiss {
        const char* What;
        QPoint At;
        Qt::MouseButton Button;
    };
    // Each miss lies outside every LED: the bevel (width 2), the border (which ends before margin
    // 5), the gap after the first 24-pixel LED, the space past x = 291 or y = 89 where the 11
    // columns and 6 rows end, and a right-button click on an LED.
    const TMiss Misses[] = {
        {"bevel", {1, 30}, Qt::LeftButton},
        {"border", {4, 30}, Qt::LeftButton},
        {"second pixel of the gap", {5 + 24 + 1, 10}, Qt::LeftButton},
        {"beyond the last column", {5 + 11 * 26 + 5, 10}, Qt::LeftButton},
        {"below the last row", {40, 5 + 6 * 14 + 5}, Qt::LeftButton},
        {"right button", ButtonFieldLED(2, 2), Qt::RightButton},
    };
    for (const TMiss& M : Misses) {
        QTest::mouseClick(Field, M.Button, {}, M.At);
        EXPECT_EQ(Form->Label8->Caption(), "unchanged") << M.What;
    }
    // No miss may change a state, even when no notification appears.
    EXPECT_EQ(States(*Form->ButtonField), Before);
}

TEST_F(DemoBehaviour, ShowingTheButtonPageEmptiesTheNotification) {
    // Two visits show that TabSheet4's OnShow clears Label8 each time the page is shown, not only
    // the first time.
    for (int Visit = 0; Visit < 2; ++Visit) {
        Form->Label8->SetCaption("Notification from button: 1/1. Its state has changed from 0 to 1");
        ShowPage(Form->TabSheet4);
        EXPECT_EQ(Form->Label8->Caption(), "") << "visit " << Visit;
        ShowPage(Form->TabSheet5);
    }
}

TEST_F(DemoBehaviour, RowsAndColumnsGrowToTheControlsEdgeAndShrinkToOne) {
    TqxLEDArray& Field = *Form->ButtonField;
    // Five presses are made, but rows are added only while they fit inside the fixed 321 x 129
    // control, so the count stops at 9.
    for (int Press = 0; Press < 5; ++Press) Form->AddRowBtn->Click();
    EXPECT_EQ(Field.NumRows(), 9) << "three rows fit";
    // 12 columns need 12*24 + 11*2 + 2*5 = 320 pixels and fit in 321. A thirteenth would need 346.
    for (int Press = 0; Press < 3; ++Press) Form->AddColumnBtn->Click();
    EXPECT_EQ(Field.NumColumns(), 12) << "one column fits";
    EXPECT_EQ(std::pair(Field.Width(), Field.Height()), std::pair(321, 129)) << "the control keeps its size";
    // More presses are made than there are rows to delete. The count stops at one instead of going
    // lower.
    for (int Press = 0; Press < 10; ++Press) Form->DeleteRowBtn->Click();
    EXPECT_EQ(Field.NumRows(), 1);
    for (int Press = 0; Press < 13; ++Press) Form->DeleteColumnBtn->Click();
    EXPECT_EQ(Field.NumColumns(), 1);
}

TEST_F(DemoBehaviour, DeletedRowComesBackBlank) {
    TqxLEDArray& Field = *Form->ButtonField;
    for (int I = 0; I < 11; ++I) {
        Field.SetState(I, 4, 1);
        Field.SetState(I, 5, 2);
    }
    // Delete removes the last row (index 5), and Add appends a new one there. Row 4 keeps its
    // states.
    Form->DeleteRowBtn->Click();
    Form->AddRowBtn->Click();
    ASSERT_EQ(Field.NumRows(), 6);
    for (int I = 0; I < 11; ++I) {
        EXPECT_EQ(Field.GetState(I, 5), 0) << I;
        EXPECT_EQ(Field.GetState(I, 4), 1) << I;
    }
}

// ---------------------------------------------------------------------------------------------------
// Page "Loading"

namespace {

class DemoLoading : public DemoFormFixture {
  protected:
    // The folder name holds the process id and the test name, so different processes and tests use
    // different folders.
    std::filesystem::path Folder = std::filesystem::temp_directory_path() /
                                   ("ledarray-demo-" + std::to_string(::getpid()) + "-" +
                                    testing::UnitTest::GetInstance()->current_test_info()->name());
    // Members are initialised after the base fixture's Form, so this holds the portrait's states
    // as the constructor left them.
    std::vector<int> PictureStates = States(*Form->PictureLED);
    std::string Answer;
    bool Asked = false;

    void SetUp() override {
        std::filesystem::create_directories(Folder);
        // Every open dialog is answered here. An empty Answer means Cancel, and the dialog's title
        // is checked on the way.
        SetOpenDialogResponder([this](TOpenDialog& Dialog) -> std::optional<std::string> {
            Asked = true;
            EXPECT_EQ(Dialog.Title(), "Select a bitmap");
            if (Answer.empty()) return std::nullopt;
            return Answer;
        });
    }
    // The responders are global, so they are reset before the next test, whose fixture object is a
    // new one.
    void TearDown() override {
        SetOpenDialogResponder({});
        SetGuiExceptionHandler({});
        std::filesystem::remove_all(Folder);
    }

    // A 24-bit bitmap file whose pixel (X, Y) has the colour RGB(X * 4, Y * 4, 200).
    std::string SaveGradient(int Width, int Height) {
        TBitmap B;
        B.SetPixelFormat(pf24bit);
        B.SetSize(Width, Height);
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < Width; ++X) B.SetPixelRGB(X, Y, RGB(X * 4, Y * 4, 200));
        const std::string File = (Folder / ("gradient" + std::to_string(Width) + ".bmp")).string();
        B.SaveToFile(File);
        return File;
    }
    void ExpectPictureUnchanged() { EXPECT_EQ(States(*Form->PictureLED), PictureStates); }
};

} // namespace

TEST_F(DemoLoading, CancellingTheDialogChangesNothing) {
    const TGraphic* Before = Form->Image1->Picture()->Graphic();
    Form->LoadBmpBtn->Click();
    EXPECT_TRUE(Asked);
    // Comparing the pointers shows that the Graphic object was not replaced.
    EXPECT_EQ(Form->Image1->Picture()->Graphic(), Before);
    ExpectPictureUnchanged();
}

TEST_F(DemoLoading, SmallBitmapChangesOnlyItsBlock) {
    Answer = SaveGradient(16, 16);
    Form->LoadBmpBtn->Click();
    EXPECT_EQ(Form->OpenDialog1->FileName(), Answer);
    EXPECT_EQ(Form->Image1->Picture()->Width(), 16);
    for (int J = 0; J < 32; ++J)
        for (int I = 0; I < 32; ++I) {
            const int Expected =
                (I < 16 && J < 16) ? RGB(I * 4, J * 4, 200) : PictureStates[size_t(I + J * 32)];
            ASSERT_EQ(Form->PictureLED->GetState(I, J), Expected) << I << "," << J;
        }
}

TEST_F(DemoLoading, LargeBitmapGivesItsTopLeftCorner) {
    Answer = SaveGradient(64, 64);
    Form->LoadBmpBtn->Click();
    EXPECT_EQ(Form->Image1->Picture()->Width(), 64);
    for (int J = 0; J < 32; ++J)
        for (int I = 0; I < 32; ++I) ASSERT_EQ(Form->PictureLED->GetState(I, J), RGB(I * 4, J * 4, 200));
    // The image shows the new picture unscaled at its top left.
    Form->Image1->Update();
    // Pixel (40, 20) has the colour RGB(40*4, 20*4, 200). At x = 100 the point lies past the
    // 64-pixel picture but inside the 185-pixel-wide image, which is neither stretched nor
    // centred.
    EXPECT_EQ(Form->Image1->Canvas().Pixels(40, 20), RGB(160, 80, 200));
    EXPECT_EQ(Form->Image1->Canvas().Pixels(100, 20), ColorToRGB(clBtnFace));
}

TEST_F(DemoLoading, EightBitBitmapIsConvertedThenLoaded) {
    Answer = std::string(BMPSUITE_DIR) + "/g/pal8.bmp";
    TBitmap Reference;
    Reference.LoadFromFile(Answer);
    // The file's 8-bit format is confirmed first, so the test is known to exercise the conversion.
    ASSERT_EQ(Reference.PixelFormat(), pf8bit);
    Form->LoadBmpBtn->Click();
    const TBitmap* Shown = Form->Image1->Picture()->Bitmap();
    EXPECT_EQ(Shown->PixelFormat(), pf24bit) << "converted in place";
    for (int J = 0; J < 32; ++J)
        for (int I = 0; I < 32; ++I) ASSERT_EQ(Form->PictureLED->GetState(I, J), Reference.PixelRGB(I, J));
}

TEST_F(DemoLoading, IconLeavesTheImageBlankAndTheArrayAlone) {
    Answer = (Folder / "program.ico").string();
    const std::span<const uint8_t> Icon = ApplicationIconFile();
    // The program's own icon file is written out under a .ico name for the dialog to return.
    std::ofstream(Answer, std::ios::binary)
        .write(reinterpret_cast<const char*>(Icon.data()), std::streamsize(Icon.size()));
    Form->LoadBmpBtn->Click();
    auto* Picture = dynamic_cast<TBitmap*>(Form->Image1->Picture()->Graphic());
    ASSERT_NE(Picture, nullptr) << "the icon was replaced by a bitmap";
    EXPECT_TRUE(Picture->Empty());
    ExpectPictureUnchanged();
}

TEST_F(DemoLoading, UnreadableFilesRaiseAndChangeNothing) {
    const TGraphic* Before = Form->Image1->Picture()->Graphic();
    std::ofstream(Folder / "damaged.bmp") << "BM not really a bitmap";
    std::ofstream(Folder / "notes.txt") << "text";
    struct TCase {
        std::string File;
        std::string Message; // empty: any message
    };
    // The first two cases accept any message, because only the .txt case is given a fixed text to
    // match.
    const TCase Cases[] = {
        {(Folder / "missing.bmp").string(), ""},
        {(Folder / "damaged.bmp").string(), ""},
        {(Folder / "notes.txt").string(), "Unknown picture file extension (.txt)"},
    };
    for (const TCase& C : Cases) {
        Answer = C.File;
        try {
            Form->LoadBmpBtn->Click();
            // A click that returns without throwing accepted a file it should have refused.
            ADD_FAILURE() << C.File << " was accepted";
        } catch (const Exception& E) {
            if (!C.Message.empty()) {
                EXPECT_EQ(E.Message(), C.Message);
            }
        }
        // After each refused file, the image's Graphic and the array's states must still be those
        // from before.
        EXPECT_EQ(Form->Image1->Picture()->Graphic(), Before) << C.File;
        ExpectPictureUnchanged();
    }
}

TEST_F(DemoLoading, ErrorFromThePressedButtonReachesTheErrorDisplay) {
    std::vector<std::string> Shown;
    // A click made through the widget does not throw back into the test. The error goes to this
    // handler, which records its text.
    SetGuiExceptionHandler([&](const std::exception& E) { Shown.push_back(E.what()); });
    Answer = (Folder / "picture.gif").string();
    Form->Show();
    ShowPage(Form->TabSheet5);
    auto* Button = qobject_cast<QPushButton*>(WidgetOf(*Form->LoadBmpBtn));
    ASSERT_NE(Button, nullptr);
    QTest::mouseClick(Button, Qt::LeftButton);
    ASSERT_EQ(Shown, std::vector<std::string>{"Unknown picture file extension (.gif)"});
    ExpectPictureUnchanged();
    // The program goes on: the next press works.
    Answer = SaveGradient(8, 8);
    QTest::mouseClick(Button, Qt::LeftButton);
    // Pixel (7, 7) of the 8 x 8 gradient is RGB(7*4, 7*4, 200).
    EXPECT_EQ(Form->PictureLED->GetState(7, 7), RGB(28, 28, 200));
    // The second press succeeds and adds no further error.
    EXPECT_EQ(Shown.size(), 1u);
}
