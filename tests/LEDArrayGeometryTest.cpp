// SPDX-License-Identifier: MIT
// Margins, natural sizes, auto-size, scaling and the mapping of mouse releases to LEDs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <climits>
#include <optional>

#include "LEDArrayFixture.h"
#include "NativeWidget.h"
#include "Printers.h"
#include "vcl/ScopeGuard.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

struct SizeCase {
    const char* Name;
    int Columns, Rows, LEDWidth, LEDHeight, Spacing, Border;
    TqxBevelType Bevel;
    int BevelWidth;
    int Margin, Width, Height;
};

const SizeCase SizeCases[] = {
    {"default", 4, 4, 8, 8, 2, 3, btLowered, 1, 4, 46, 46},
    {"row of 24px", 8, 1, 24, 24, 2, 3, btLowered, 1, 4, 214, 32},
    {"contour", 250, 150, 1, 1, 0, 18, btLowered, 1, 19, 288, 188},
    {"no bevel ignores its width", 4, 4, 8, 8, 2, 3, btNone, 7, 3, 44, 44},
    {"raised", 24, 4, 8, 8, 2, 3, btRaised, 2, 5, 248, 48},
    {"single LED, no spacing after it", 1, 1, 5, 6, 9, 0, btNone, 1, 0, 5, 6},
};

} // namespace

TEST(LEDArrayGeometry, NaturalSizeAndMarginFollowTheSettings) {
    for (const SizeCase& C : SizeCases) {
        SCOPED_TRACE(C.Name);
        LEDArrayOnForm F;
        F.LED->HandleNeeded();
        F.LED->SetNumColumns(C.Columns);
        F.LED->SetNumRows(C.Rows);
        F.LED->SetLEDWidth(C.LEDWidth);
        F.LED->SetLEDHeight(C.LEDHeight);
        F.LED->SetSpacing(C.Spacing);
        F.LED->SetBorderWidth(C.Border);
        F.LED->SetBevelType(C.Bevel);
        F.LED->SetBevelWidth(C.BevelWidth);
        int W = 0, H = 0;
        F.LED->GetUpdateSize(W, H);
        EXPECT_EQ(F.LED->Margin(), C.Margin);
        EXPECT_EQ(W, C.Width);
        EXPECT_EQ(H, C.Height);
        // Auto-size is on and the window exists, so the control took its natural size at once.
        EXPECT_EQ(F.LED->Width(), C.Width);
        EXPECT_EQ(F.LED->Height(), C.Height);
    }
}

TEST(LEDArrayGeometry, HugeLEDSizesClampInsteadOfOverflowing) {
    LEDArrayOnForm F;
    F.LED->SetLEDWidth(std::numeric_limits<int>::max());
    F.LED->SetNumColumns(1000);
    int W = 0, H = 0;
    F.LED->GetUpdateSize(W, H);
    EXPECT_EQ(W, std::numeric_limits<int>::max());
    F.LED->HandleNeeded(); // the window's surface stays bounded
    EXPECT_EQ(F.LED->WindowHandle()->Surface.Width(), MaxWindowSurfaceDimension);

    // A program may lower the limit (never raise it); surfaces sized afterwards follow it.
    const auto Restore = ScopeExit([] { SetWindowSurfaceLimit(MaxWindowSurfaceDimension); });
    SetWindowSurfaceLimit(100);
    F.LED->SetLEDWidth(1000);
    EXPECT_EQ(F.LED->WindowHandle()->Surface.Width(), 100);
    SetWindowSurfaceLimit(INT_MAX);
    EXPECT_EQ(WindowSurfaceLimit(), MaxWindowSurfaceDimension);
    SetWindowSurfaceLimit(INT_MIN);
    EXPECT_EQ(WindowSurfaceLimit(), 1);
}

TEST(LEDArrayGeometry, AutoSizeAppliesOnlyWithAWindowAndNotWhileLoading) {
    LEDArrayOnForm F;
    F.LED->SetBounds(0, 0, 100, 70); // no window yet: stored as asked
    EXPECT_EQ(F.LED->Width(), 100);
    F.LED->BeginLoading();
    F.LED->HandleNeeded(); // created while loading: no size re-request
    EXPECT_EQ(F.LED->Width(), 100);
    F.LED->SetLEDWidth(10); // loading: geometry setters do not resize
    EXPECT_EQ(F.LED->Width(), 100);
    F.LED->Loaded();
    EXPECT_EQ(F.LED->Width(), 100); // loading does not resize either...
    F.LED->SetHeight(5);            // ...but the next size change of the window does
    EXPECT_EQ(F.LED->Width(), 54);
    EXPECT_EQ(F.LED->Height(), 46);

    LEDArrayOnForm Fresh;
    Fresh.LED->SetBounds(3, 4, 100, 70);
    Fresh.LED->HandleNeeded(); // created outside loading: asks for its size again
    EXPECT_EQ(Fresh.LED->BoundsRect(), Bounds(3, 4, 46, 46));

    LEDArrayOnForm Manual;
    Manual.LED->SetAutoSize(false);
    Manual.LED->HandleNeeded();
    Manual.LED->SetBounds(0, 0, 321, 129);
    Manual.LED->SetLEDWidth(24);
    EXPECT_EQ(Manual.LED->Width(), 321);
}

TEST(LEDArrayGeometry, ChangeScaleMovesAnAutoSizedArrayAndScalesAFixedOne) {
    LEDArrayOnForm F;
    F.LED->SetBounds(100, 50, 46, 46);
    F.LED->HandleNeeded();
    F.LED->ChangeScale(120, 96);
    EXPECT_EQ(F.LED->BoundsRect(), Bounds(125, 63, 46, 46)); // 62.5 rounds away from zero
    EXPECT_EQ(F.LED->ScalingFlags(), 0);

    // While loading, only what the description stored (the scaling flags) moves.
    LEDArrayOnForm Loading;
    Loading.LED->BeginLoading();
    Loading.LED->SetLeft(100);
    Loading.LED->SetTop(50);
    Loading.LED->SetScalingFlags(sfLeft); // as if the description stored Left only
    Loading.LED->ChangeScale(120, 96);
    EXPECT_EQ(Loading.LED->Left(), 125);
    EXPECT_EQ(Loading.LED->Top(), 50);

    LEDArrayOnForm Fixed;
    Fixed.LED->SetAutoSize(false);
    Fixed.LED->SetBounds(64, 88, 321, 129);
    Fixed.LED->ChangeScale(120, 96);
    EXPECT_EQ(Fixed.LED->BoundsRect(), Bounds(80, 110, 401, 161));
    EXPECT_EQ(Fixed.LED->LEDWidth(), 8); // LEDs never scale

    LEDArrayOnForm Same;
    Same.LED->SetScalingFlags(sfLeft | sfTop);
    Same.LED->ChangeScale(96, 96);
    EXPECT_EQ(Same.LED->ScalingFlags(), 0);
}

namespace {

struct ClickCase {
    const char* Name;
    TMouseButton Button;
    int X, Y;
    std::optional<std::pair<int, int>> Expected;
};

// The default control: margin 4, pitch 10, LEDs 8 x 8.
const ClickCase ClickCases[] = {
    {"first LED", mbLeft, 4, 4, std::pair{0, 0}},
    {"first pixel right of an LED still hits it", mbLeft, 12, 4, std::pair{0, 0}},
    {"first pixel below an LED still hits it", mbLeft, 4, 12, std::pair{0, 0}},
    {"second pixel of the gap", mbLeft, 13, 4, std::nullopt},
    {"next LED", mbLeft, 14, 4, std::pair{1, 0}},
    {"border", mbLeft, 3, 10, std::nullopt},
    {"bevel", mbLeft, 0, 0, std::nullopt},
    {"last LED", mbLeft, 41, 41, std::pair{3, 3}},
    {"right button", mbRight, 4, 4, std::nullopt},
};

} // namespace

TEST(LEDArrayClicks, ReleasesMapToColumnAndRow) {
    for (const ClickCase& C : ClickCases) {
        SCOPED_TRACE(C.Name);
        LEDArrayOnForm F;
        std::optional<std::pair<int, int>> Got;
        int MouseUps = 0;
        F.LED->SetOnClick([&](TObject* Sender, int I, int J) {
            EXPECT_EQ(Sender, F.LED);
            Got = std::pair{I, J};
        });
        F.LED->SetOnMouseUp([&](TObject*, TMouseButton, TShiftState, int, int) { ++MouseUps; });
        F.LED->DispatchMouseUp(C.Button, 0, C.X, C.Y);
        EXPECT_EQ(Got, C.Expected);
        EXPECT_EQ(MouseUps, 1); // the platform's event fires in every case
    }
}

TEST(LEDArrayClicks, NoHandlerBeyondTheGridOrZeroPitchReportNothing) {
    LEDArrayOnForm F;
    int MouseUps = 0;
    F.LED->SetOnMouseUp([&](TObject*, TMouseButton, TShiftState, int, int) { ++MouseUps; });
    F.LED->DispatchMouseUp(mbLeft, 0, 4, 4); // no OnClick: nothing to call, but no failure
    EXPECT_EQ(MouseUps, 1);

    int Clicks = 0;
    F.LED->SetOnClick([&](TObject*, int, int) { ++Clicks; });
    F.LED->SetAutoSize(false);
    F.LED->SetBounds(0, 0, 200, 200);
    F.LED->DispatchMouseUp(mbLeft, 0, 44, 4);  // right of the last column
    F.LED->DispatchMouseUp(mbLeft, 0, 4, 150); // below the last row
    EXPECT_EQ(Clicks, 0);

    F.LED->SetLEDWidth(-2); // pitch LEDWidth + Spacing = 0
    F.LED->DispatchMouseUp(mbLeft, 0, 10, 4);
    F.LED->SetLEDWidth(-5); // negative pitch: a negative column is no LED
    F.LED->DispatchMouseUp(mbLeft, 0, 10, 4);
    EXPECT_EQ(Clicks, 0);
}

namespace {

void SendMouse(QWidget* Receiver, QEvent::Type Type, QPoint Local, Qt::MouseButton Button) {
    const QPointF Global = Receiver->mapToGlobal(QPointF(Local));
    QMouseEvent Event(Type, QPointF(Local), Global, Button,
                      Type == QEvent::MouseButtonRelease ? Qt::NoButton : Button, Qt::NoModifier);
    QApplication::sendEvent(Receiver, &Event);
}

} // namespace

TEST(LEDArrayClicks, RealReleasesCountOverTheControlWhereverThePressWas) {
    LEDArrayOnForm F;
    auto* Other = new TqxLEDArray(F.Form.get());
    Other->SetParent(F.Form.get());
    Other->SetLeft(100);
    F.Form->SetBounds(0, 0, 300, 200);
    F.LED->HandleNeeded();
    std::vector<std::pair<int, int>> Clicks;
    F.LED->SetOnClick([&](TObject*, int I, int J) { Clicks.emplace_back(I, J); });

    QWidget* Own = WidgetOf(*F.LED);
    QWidget* Neighbour = WidgetOf(*Other);
    // Pressed and released over the control.
    SendMouse(Own, QEvent::MouseButtonPress, {14, 4}, Qt::LeftButton);
    SendMouse(Own, QEvent::MouseButtonRelease, {14, 4}, Qt::LeftButton);
    // Pressed over the neighbour, released over the control: Qt hands the release to the neighbour's
    // widget, and it still reaches this control.
    SendMouse(Neighbour, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton);
    SendMouse(Neighbour, QEvent::MouseButtonRelease,
              Neighbour->mapFrom(Own->window(), Own->mapTo(Own->window(), QPoint(24, 34))), Qt::LeftButton);
    // Pressed over the control, released outside it: no release for the control.
    SendMouse(Own, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton);
    SendMouse(Own, QEvent::MouseButtonRelease, {250, 150}, Qt::LeftButton);

    const std::vector<std::pair<int, int>> Expected{{1, 0}, {2, 3}};
    EXPECT_EQ(Clicks, Expected);
}
