// SPDX-License-Identifier: MIT
// The program's own windows on a scaled desktop. Unlike the unit tests (whose QApplication is a host
// program's), this binary starts the windowing system the way the demonstration does, through
// TApplicationSession, and ctest runs it with Qt scale factors in the environment. Whatever factor
// the user asked Qt for, our windows keep a device pixel ratio of 1 and the factor becomes the
// screen density the form is scaled by (LEDARRAY_EXPECT_DPI says which, for the factor ctest set).
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "ImageCompare.h"
#include "NativeWidget.h"
#include "Printers.h"
#include "Unit1.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

int ExpectedDensity() {
    const char* Text = std::getenv("LEDARRAY_EXPECT_DPI");
    return Text ? std::atoi(Text) : 96;
}

// The demonstration's form, shown, with its animations stopped so that two pictures taken one after
// the other show the same state.
struct ShownDemo {
    std::unique_ptr<TForm1> Form = std::make_unique<TForm1>(nullptr);
    ShownDemo() {
        for (TTimer* Timer : {Form->Timer1, Form->Timer2, Form->Timer3}) Timer->SetEnabled(false);
        Form->Show();
        Settle();
    }
    static void Settle() {
        for (int I = 0; I < 5; ++I) QApplication::processEvents();
    }
};

TEST(HighDpi, QtsScalingIsKeptAwayAndTheFactorBecomesTheDensity) {
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"));
    EXPECT_EQ(ScreenPixelsPerInch(), ExpectedDensity());
    const ShownDemo Demo;
    QWidget* Window = WidgetOf(*Demo.Form);
    EXPECT_EQ(Window->devicePixelRatioF(), 1.0) << "one surface pixel is one device pixel";
    EXPECT_EQ(Demo.Form->PixelsPerInch(), ExpectedDensity());
    const int M = Demo.Form->TextHeight();
    EXPECT_EQ(Window->size(), QSize(MulDiv(491, M, 13), MulDiv(353, M, 13)));
    // A Qt widget presenting one of our controls takes exactly our geometry.
    QWidget* Button = WidgetOf(*Demo.Form->RandomizeBtn);
    EXPECT_EQ(Button->geometry(),
              QRect(MulDiv(360, M, 13), MulDiv(8, M, 13), MulDiv(75, M, 13), MulDiv(25, M, 13)));
    EXPECT_EQ(Button->font().pixelSize(), -Demo.Form->Font().Height()) << "text at the form font's size";
}

// What the screen holds after a page change equals a fresh drawing of the window: no row or column
// of the page before stays behind.
TEST(HighDpi, APageChangeLeavesNothingOfThePageBefore) {
    const ShownDemo Demo;
    QWidget* Window = WidgetOf(*Demo.Form);
    TPageControl& Pages = *Demo.Form->PageControl1;
    for (const auto& [From, To] : {std::pair(2, 3), std::pair(3, 0), std::pair(1, 4), std::pair(4, 2)}) {
        SCOPED_TRACE("page " + std::to_string(From + 1) + " to " + std::to_string(To + 1));
        Pages.SetActivePage(Pages.Pages(From));
        ShownDemo::Settle();
        Pages.SetActivePage(Pages.Pages(To));
        ShownDemo::Settle();
        const QImage OnScreen = Window->screen()->grabWindow(Window->winId()).toImage();
        const QImage Fresh = Window->grab().toImage();
        EXPECT_TRUE(
            imagetest::ImagesEqual(*imagetest::FromQImage(Fresh), *imagetest::FromQImage(OnScreen),
                                   "page-change-" + std::to_string(From + 1) + "-" + std::to_string(To + 1)));
    }
}

// A window moved to a screen of another density (the two-screen configuration: desktop densities of
// 96 and 192): the form is not scaled again, as the classic platform scales at load only, and its
// next paint is still one surface pixel per device pixel.
TEST(HighDpiScreens, AFormMovedToAScreenOfAnotherDensityKeepsItsSizeAndStaysCrisp) {
    const QList<QScreen*> Screens = QGuiApplication::screens();
    if (Screens.size() != 2 || Screens[0]->logicalDotsPerInch() == Screens[1]->logicalDotsPerInch())
        GTEST_SKIP() << "needs the two-screen platform configuration";
    const ShownDemo Demo;
    QWidget* Window = WidgetOf(*Demo.Form);
    QScreen* To = Window->screen() == Screens[0] ? Screens[1] : Screens[0];
    const TRect Loaded = Demo.Form->BoundsRect();
    const TRect LED = Demo.Form->StandardLED1->BoundsRect();
    const int TextHeight = Demo.Form->TextHeight();
    Demo.Form->SetBounds(To->geometry().left() + 100, To->geometry().top() + 100, Loaded.Width(),
                         Loaded.Height());
    ShownDemo::Settle();
    ASSERT_EQ(Window->screen(), To);
    EXPECT_EQ(Window->devicePixelRatioF(), 1.0);
    EXPECT_EQ(Demo.Form->TextHeight(), TextHeight);
    EXPECT_EQ(std::pair(Demo.Form->Width(), Demo.Form->Height()), std::pair(Loaded.Width(), Loaded.Height()));
    EXPECT_EQ(Demo.Form->StandardLED1->BoundsRect(), LED);
    Demo.Form->StandardLED1->Invalidate();
    ShownDemo::Settle();
    const QImage OnScreen = To->grabWindow(Window->winId()).toImage();
    EXPECT_EQ(OnScreen.size(), QSize(Loaded.Width(), Loaded.Height()));
    EXPECT_TRUE(imagetest::ImagesEqual(*imagetest::FromQImage(Window->grab().toImage()),
                                       *imagetest::FromQImage(OnScreen), "moved-to-another-screen"));
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplicationSession Session(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
