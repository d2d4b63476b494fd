// SPDX-License-Identifier: MIT
// The platform's standard controls on their Qt windows: labels, buttons, timers, page controls,
// images, the open dialog, forms and the application object.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "ControlPlacing.h"
#include "NativeWidget.h"
#include "Printers.h"
#include "vcl/Bitmap.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"
#include "vcl/native/NativeStdCtrls.h"

using namespace vcl;
using controltest::Put;

namespace {

// Collects what reaches the GUI exception handler while it lives.
struct TCaughtErrors {
    // One entry per exception that reaches the handler, in the order they arrive.
    std::vector<std::string> Messages;
    TCaughtErrors() {
        // Only exceptions raised after construction are recorded. The lambda captures this, so the
        // object must stay alive while its handler is installed.
        SetGuiExceptionHandler([this](const std::exception& E) { Messages.push_back(E.what()); });
    }
    // Installing an empty handler on destruction stops later code from writing into a vector that
    // no longer exists.
    ~TCaughtErrors() { SetGuiExceptionHandler({}); }
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Labels and buttons

TEST(StdLabel, AutoSizeTakesTheSizeOfTheText) {
    // The expected size comes from the platform's own text measure of the form font, so the first
    // check follows the real font metrics. The literal 13 then fixes the line height the later
    // checks rely on.
    TForm Form(nullptr);
    auto* Label = Put<TLabel>(Form, "Label1");
    Label->SetCaption("Some text");
    const auto Line = native::TextExtent(Form.Font(), "Some text", 0);
    // TextExtent can come back empty, so this check must pass before Line is dereferenced.
    ASSERT_TRUE(Line);
    EXPECT_EQ(std::pair(Label->Width(), Label->Height()), std::pair(Line->X, Line->Y));
    EXPECT_EQ(Label->Height(), 13) << "the form font's text height";
    // An empty label keeps the height of a line.
    Label->SetCaption("");
    // An empty caption keeps the height of one 13-pixel line rather than shrinking to zero.
    EXPECT_EQ(Label->Height(), 13);

    // With word wrap the width stays and the height follows the lines.
    Label->SetCaption("one two three four five six seven eight nine ten");
    Label->SetWordWrap(true);
    // The width is set after word wrap is on, and it is kept. The ten words then need at least
    // three lines, so 39 pixels or more. The modulo check rules out a partial line.
    Label->SetWidth(60);
    EXPECT_EQ(Label->Width(), 60);
    EXPECT_GE(Label->Height(), 3 * 13);
    EXPECT_EQ(Label->Height() % 13, 0);

    // Without AutoSize the label keeps what it is given.
    Label->SetAutoSize(false);
    // With AutoSize off, these bounds must survive the longer caption set next.
    Label->SetBounds(1, 2, 30, 40);
    Label->SetCaption("a much longer text than before");
    EXPECT_EQ(Label->BoundsRect(), Bounds(1, 2, 30, 40));
}

// Between BeginLoading and Loaded, the stored width of 287 stands even though the caption changes.
// Loaded then applies the text extent to the width and leaves Left at 5.
TEST(StdLabel, LoadingDefersAutoSizeToLoaded) {
    TForm Form(nullptr);
    auto* Label = Put<TLabel>(Form, "Label1");
    Label->BeginLoading();
    Label->SetBounds(5, 6, 287, 17);
    Label->SetCaption("Stored text");
    EXPECT_EQ(Label->Width(), 287);
    Label->Loaded();
    EXPECT_EQ(Label->Width(), native::TextExtent(Form.Font(), "Stored text", 0)->X);
    EXPECT_EQ(Label->Left(), 5);
}

TEST(StdLabel, ShowsItsCaptionAsPlainWrappedText) {
    TForm Form(nullptr);
    auto* Label = Put<TLabel>(Form, "Label1");
    // Markup in the caption must appear literally. That holds because the native label's text
    // format is plain text, and the label also follows later caption changes.
    Label->SetCaption("<b>not bold</b>");
    Label->SetWordWrap(true);
    auto* Native = qobject_cast<QLabel*>(WidgetOf(*Label));
    ASSERT_NE(Native, nullptr);
    EXPECT_EQ(Native->text(), "<b>not bold</b>");
    EXPECT_EQ(Native->textFormat(), Qt::PlainText);
    EXPECT_TRUE(Native->wordWrap());
    Label->SetCaption("changed");
    EXPECT_EQ(Native->text(), "changed");
}

TEST(StdButton, PressCallsOnClickAndErrorsGoToTheDisplay) {
    TForm Form(nullptr);
    auto* Button = Put<TButton>(Form, "Button1");
    Button->SetCaption("Press");
    std::vector<TObject*> Senders;
    Button->SetOnClick([&](TObject* Sender) { Senders.push_back(Sender); });
    Form.Show();
    auto* Native = qobject_cast<QPushButton*>(WidgetOf(*Button));
    ASSERT_NE(Native, nullptr);
    EXPECT_EQ(Native->text(), "Press");
    // 75 by 25 is the button's size when nothing sets its bounds.
    EXPECT_EQ(Native->size(), QSize(75, 25));
    // The click goes through a Qt mouse event, yet OnClick receives the TButton itself as its
    // sender, not the native widget.
    QTest::mouseClick(Native, Qt::LeftButton);
    EXPECT_EQ(Senders, std::vector<TObject*>{Button});

    // Errors is installed only from here on and removes its handler when the test ends.
    TCaughtErrors Errors;
    Button->SetOnClick([](TObject*) { throw Exception("handler failed"); });
    // An exception thrown in OnClick during a native click does not leave mouseClick. It reaches
    // the GUI handler with its what() text.
    QTest::mouseClick(Native, Qt::LeftButton);
    EXPECT_EQ(Errors.Messages, std::vector<std::string>{"handler failed"});
    // Called directly, Click lets the exception through. Routing to the handler happens only on
    // the native event path.
    EXPECT_THROW(Button->Click(), Exception) << "a direct call passes the error on";
}

// ---------------------------------------------------------------------------------------------------
// Timers

TEST(StdTimer, DefaultsAndWhenItRuns) {
    // Running needs three things: Enabled, a positive interval and an OnTimer handler. Trace: by
    // default there is no handler, so it is not running. Setting a handler starts it. The value -5
    // leaves 1000 in place. An interval of 0 stops it. With 20 but disabled it stays stopped, and
    // enabling it again restarts it.
    TTimer Timer(nullptr);
    EXPECT_EQ(Timer.Interval(), 1000);
    EXPECT_TRUE(Timer.Enabled());
    EXPECT_FALSE(Timer.Running()) << "nothing to call yet";
    Timer.SetOnTimer([](TObject*) {});
    EXPECT_TRUE(Timer.Running());
    Timer.SetInterval(-5);
    EXPECT_EQ(Timer.Interval(), 1000) << "negative intervals are ignored";
    Timer.SetInterval(0);
    EXPECT_FALSE(Timer.Running());
    Timer.SetInterval(20);
    Timer.SetEnabled(false);
    EXPECT_FALSE(Timer.Running());
    Timer.SetEnabled(true);
    EXPECT_TRUE(Timer.Running());
}

TEST(StdTimer, TicksFromTheEventLoopAndSurvivesErrors) {
    // Errors is declared before Timer, so the timer is destroyed first, while the handler is still
    // installed.
    TCaughtErrors Errors;
    TTimer Timer(nullptr);
    Timer.SetInterval(5);
    int Ticks = 0;
    Timer.SetOnTimer([&](TObject* Sender) {
        EXPECT_EQ(Sender, &Timer);
        // Only the first tick throws. The wait below needs two more ticks, which shows the timer
        // keeps running after an error reaches the handler.
        if (++Ticks == 1) throw Exception("tick failed");
    });
    // This macro spins the event loop for up to 2000 ms. With a 5 ms interval, three ticks come
    // well within that.
    QTRY_VERIFY_WITH_TIMEOUT(Ticks >= 3, 2000);
    EXPECT_EQ(Errors.Messages, std::vector<std::string>{"tick failed"});
    Timer.SetEnabled(false);
    const int Stopped = Ticks;
    // 30 ms is six intervals of 5 ms. The count must not move after the timer is disabled.
    QTest::qWait(30);
    EXPECT_EQ(Ticks, Stopped);
}

TEST(StdTimer, DesignPositionIsStoredAfterThePublishedValues) {
    TForm Form(nullptr);
    Form.SetName("Form1");
    auto* Timer = new TTimer(&Form);
    Timer->SetName("Timer1");
    Timer->SetInterval(250);
    // Left and Top are reached through the class's property info, not through member functions.
    // This is how a form reader would set them.
    const TPropInfo* Left = TTimer::StaticClassInfo().FindProperty("Left");
    const TPropInfo* Top = TTimer::StaticClassInfo().FindProperty("Top");
    ASSERT_TRUE(Left && Top);
    // -12 and 345 both fit the 16-bit range, so both are kept.
    Left->SetOrd(*Timer, -12);
    Top->SetOrd(*Timer, 345);
    EXPECT_EQ(Left->GetOrd(*Timer), -12);
    EXPECT_EQ(Top->GetOrd(*Timer), 345);
    Top->SetOrd(*Timer, 70000); // beyond 16 bits: ignored
    EXPECT_EQ(Top->GetOrd(*Timer), 345);
    // The whole form is written, and the search looks for the timer's block: Interval comes first,
    // then Left and Top, indented inside the form.
    const std::string Text = WriteComponentText(Form);
    EXPECT_NE(
        Text.find("  object Timer1: TTimer\n    Interval = 250\n    Left = -12\n    Top = 345\n  end\n"),
        std::string::npos)
        << Text;
}

// ---------------------------------------------------------------------------------------------------
// Page controls

namespace {

// A form named Form1 holding a page control called Pages at 10,10 with size 300 by 200. It adds
// Count sheets, Sheet1 upward, and each sheet appends its name to Shown when its OnShow runs.
struct PageForm {
    // Form is declared before Pages, so it is built first and the Pages initialiser can place the
    // control on it.
    TForm Form{nullptr};
    TPageControl* Pages = Put<TPageControl>(Form, "Pages");
    std::vector<TTabSheet*> Sheets;
    std::vector<std::string> Shown;

    explicit PageForm(int Count) {
        Form.SetName("Form1");
        Pages->SetBounds(10, 10, 300, 200);
        for (int I = 0; I < Count; ++I) Add();
    }
    TTabSheet* Add() {
        // The numbers follow the Add calls: the third Add gives Sheet3.
        const std::string Name = "Sheet" + std::to_string(Sheets.size() + 1);
        auto* Sheet = new TTabSheet(&Form);
        Sheet->SetName(Name);
        Sheet->SetCaption(Name);
        // Name is captured by value because the local string ends when Add returns. The captured
        // this sends each record into this fixture's Shown.
        Sheet->SetOnShow([this, Name](TObject*) { Shown.push_back(Name); });
        // The sheet joins the page control only after its name, caption and OnShow are set.
        Sheet->SetPageControl(Pages);
        Sheets.push_back(Sheet);
        return Sheet;
    }
    // The flags follow the order in Sheets, which is the order of the Add calls, not the page
    // order once pages move.
    std::vector<bool> Visible() const {
        std::vector<bool> Result;
        for (TTabSheet* S : Sheets) Result.push_back(S->Visible());
        return Result;
    }
    QTabWidget* Tabs() { return qobject_cast<QTabWidget*>(WidgetOf(*Pages)); }
};

} // namespace

TEST(StdPageControl, OnlyTheActivePageIsVisibleAndItsOnShowRuns) {
    PageForm F(3);
    EXPECT_EQ(F.Pages->ActivePage(), nullptr);
    // No sheet is active until one is chosen, so all three stay hidden.
    EXPECT_EQ(F.Visible(), (std::vector<bool>{false, false, false}));
    F.Pages->SetActivePage(F.Sheets[1]);
    EXPECT_EQ(F.Visible(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(F.Pages->TabIndex(), 1);
    F.Pages->SetActivePage(F.Sheets[1]); // already active: no second OnShow
    F.Pages->SetTabIndex(2);
    // With three pages, index 7 is out of range, so Sheet3 stays active. Shown ends up with two
    // names because choosing Sheet2 a second time ran nothing.
    F.Pages->SetTabIndex(7); // out of range: ignored
    EXPECT_EQ(F.Visible(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(F.Shown, (std::vector<std::string>{"Sheet2", "Sheet3"}));

    // The stranger sheet belongs to Other, so the active page must stay Sheets[2].
    TPageControl Other(nullptr);
    auto* Stranger = new TTabSheet(&Other);
    Stranger->SetPageControl(&Other);
    F.Pages->SetActivePage(Stranger);
    EXPECT_EQ(F.Pages->ActivePage(), F.Sheets[2]) << "another page control's sheet is ignored";
    // The sheets take the page control's area below the tabs, also after a resize.
    EXPECT_EQ(F.Sheets[0]->BoundsRect(), Bounds(4, 24, 292, 172));
    F.Pages->SetBounds(10, 10, 400, 300);
    EXPECT_EQ(F.Sheets[0]->BoundsRect(), Bounds(4, 24, 392, 272));
}

TEST(StdPageControl, UserTabClickActivatesThePage) {
    PageForm F(3);
    F.Pages->SetActivePage(F.Sheets[0]);
    F.Shown.clear();
    // The form is shown so the tab bar has a geometry, which tabRect needs.
    F.Form.Show();
    QTabWidget* Tabs = F.Tabs();
    ASSERT_EQ(Tabs->count(), 3);
    EXPECT_EQ(Tabs->currentIndex(), 0);
    // Clicking the centre of the third tab activates Sheet3 through the page control, and its
    // OnShow runs once.
    QTest::mouseClick(Tabs->tabBar(), Qt::LeftButton, {}, Tabs->tabBar()->tabRect(2).center());
    EXPECT_EQ(F.Pages->ActivePage(), F.Sheets[2]);
    EXPECT_EQ(F.Visible(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(F.Shown, std::vector<std::string>{"Sheet3"});
    // Our own changes move the native tab but never report back as a choice.
    F.Pages->SetActivePage(F.Sheets[1]);
    EXPECT_EQ(Tabs->currentIndex(), 1);
    EXPECT_EQ(F.Shown, (std::vector<std::string>{"Sheet3", "Sheet2"}));
}

TEST(StdPageControl, PagesAddedLaterKeepTheActivePage) {
    PageForm F(0);
    // With no sheets yet, the tab widget must cope with pages that arrive after it is shown.
    F.Form.Show(); // the tab widget exists before its first page
    // The first native tab becomes current in the widget, but ActivePage stays nullptr and no
    // OnShow runs.
    TTabSheet* First = F.Add();
    EXPECT_EQ(F.Pages->ActivePage(), nullptr) << "the first page's arrival is not the user's choice";
    EXPECT_TRUE(F.Shown.empty());
    F.Pages->SetActivePage(First);
    // Later pages must not take the active place from First. The native current widget stays
    // First's, and each new tab shows its caption.
    F.Add();
    F.Add();
    EXPECT_EQ(F.Pages->ActivePage(), First);
    EXPECT_EQ(F.Tabs()->currentWidget(), WidgetOf(*First));
    EXPECT_EQ(F.Tabs()->tabText(2), "Sheet3");
}

TEST(StdPageControl, MovingAndRemovingPages) {
    PageForm F(3);
    F.Form.Show();
    F.Pages->SetActivePage(F.Sheets[1]);
    // Moving Sheet3 to index 0 shifts Sheet1 to index 1. The native tab order follows, while
    // Sheet2 stays the current page.
    F.Sheets[2]->SetPageIndex(0);
    EXPECT_EQ(F.Pages->Pages(0), F.Sheets[2]);
    EXPECT_EQ(F.Sheets[0]->PageIndex(), 1);
    EXPECT_EQ(F.Tabs()->tabText(0), "Sheet3");
    EXPECT_EQ(F.Tabs()->currentWidget(), WidgetOf(*F.Sheets[1])) << "the active page stays in front";
    // Order now: Sheet3, Sheet1, Sheet2 (active). Deleting the active page activates the one that
    // takes its place, or the last.
    F.Shown.clear();
    // After the delete, the fixture's vector is trimmed so it matches the page control. Sheet2 was
    // at page index 2, the last, so no page takes its place. The last page, Sheet1, becomes
    // active, and Sheets[0] is now Sheet1.
    delete F.Sheets[1];
    F.Sheets.erase(F.Sheets.begin() + 1);
    EXPECT_EQ(F.Pages->PageCount(), 2);
    EXPECT_EQ(F.Pages->ActivePage(), F.Sheets[0]);
    EXPECT_TRUE(F.Sheets[0]->Visible());
    EXPECT_EQ(F.Tabs()->count(), 2);
    EXPECT_EQ(F.Shown, std::vector<std::string>{"Sheet1"});
    // With two pages, index 2 throws instead of returning null.
    EXPECT_THROW((void)F.Pages->Pages(2), Exception);
}

TEST(StdPageControl, TabIndexReadBeforeThePagesAppliesWhenLoaded) {
    PageForm F(0);
    F.Pages->BeginLoading();
    // Tab index 1 is set before any page exists. It is held back and applied by Loaded, which
    // picks the second sheet added.
    F.Pages->SetTabIndex(1);
    F.Add();
    F.Add();
    EXPECT_EQ(F.Pages->ActivePage(), nullptr);
    F.Pages->Loaded();
    EXPECT_EQ(F.Pages->ActivePage(), F.Sheets[1]);
    EXPECT_TRUE(F.Shown.empty()) << "no OnShow while loading";
}

// ---------------------------------------------------------------------------------------------------
// Images

TEST(StdImage, ShowsThePictureUnscaledAtTheTopLeft) {
    TForm Form(nullptr);
    auto* Image = Put<TImage>(Form, "Image1");
    Image->SetBounds(0, 0, 40, 30);
    TBitmap Picture;
    Picture.SetPixelFormat(pf24bit);
    // A 4 by 3 bitmap where pixel (X, Y) is RGB(10X, 20Y, 99). Its bottom-right pixel (3,2) is
    // therefore RGB(30,40,99).
    Picture.SetSize(4, 3);
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 4; ++X) Picture.SetPixelRGB(X, Y, RGB(10 * X, 20 * Y, 99));
    Image->Picture()->SetGraphic(&Picture);
    // A handle and an Update force the paint now, so the canvas pixels can be read at once.
    Image->HandleNeeded();
    Image->Update();
    const TColor Face = ColorToRGB(clBtnFace);
    EXPECT_EQ(Image->Canvas().Pixels(3, 2), RGB(30, 40, 99));
    // Column 4, just right of the picture, shows the face colour, which proves the picture is not
    // scaled.
    EXPECT_EQ(Image->Canvas().Pixels(4, 0), Face);
    EXPECT_EQ(Image->Canvas().Pixels(39, 29), Face);

    // Turning Center on queues an erase paint. Integer division truncates 27/2 to 13, so the
    // picture's pixel (0,0) lands at (18,13).
    Image->SetCenter(true);
    EXPECT_EQ(Image->PendingPaint(), TPaintRequest::PaintErase);
    Image->Update();
    EXPECT_EQ(Image->Canvas().Pixels(18, 13), RGB(0, 0, 99)) << "centred at ((40-4)/2, (30-3)/2)";
    EXPECT_EQ(Image->Canvas().Pixels(0, 0), Face);

    // Center is still on, yet stretching fills the control. The corner (39,29) then shows the
    // picture's pixel (3,2).
    Image->SetStretch(true);
    Image->Update();
    EXPECT_EQ(Image->Canvas().Pixels(39, 29), RGB(30, 40, 99)) << "stretched over the whole control";

    // A new picture repaints by itself; no picture leaves the control's colour.
    Image->Picture()->SetGraphic(nullptr);
    EXPECT_EQ(Image->PendingPaint(), TPaintRequest::PaintErase);
    Image->Update();
    EXPECT_EQ(Image->Canvas().Pixels(20, 15), Face);
}

// ---------------------------------------------------------------------------------------------------
// The open dialog

TEST(StdOpenDialog, FiltersInTheWindowingSystemsForm) {
    struct TCase {
        const char* Filter;
        std::vector<std::string> Expected;
    };
    // Filters come in description|pattern pairs. Patterns joined by ';' turn into a
    // space-separated list in brackets, and a description with no pattern after it is dropped.
    const TCase Cases[] = {
        {"", {}},
        {"Bitmap files|*.bmp", {"Bitmap files (*.bmp)"}},
        {"Pictures|*.bmp;*.ico|All files|*.*", {"Pictures (*.bmp *.ico)", "All files (*.*)"}},
        {"Dangling description", {}},
        {"Bitmaps|*.bmp|Dangling", {"Bitmaps (*.bmp)"}},
    };
    TOpenDialog Dialog(nullptr);
    for (const TCase& C : Cases) {
        Dialog.SetFilter(C.Filter);
        EXPECT_EQ(Dialog.NameFilters(), C.Expected) << C.Filter;
    }
    EXPECT_EQ(Dialog.Options(), OpenOption(ofHideReadOnly) | OpenOption(ofEnableSizing));
    // A new dialog uses the first filter, because the index counts from 1.
    EXPECT_EQ(Dialog.FilterIndex(), 1);
}

TEST(StdOpenDialog, RunsTheRealDialogSetUpFromItsProperties) {
    const auto Folder =
        std::filesystem::temp_directory_path() / ("ledarray-dialog-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder);
    const std::string Chosen = (Folder / "chosen.bmp").string();
    // The temporary stream writes one byte and closes at the end of the statement. The file
    // therefore exists before ofFileMustExist is checked.
    std::ofstream(Chosen) << "x";
    TOpenDialog Dialog(nullptr);
    Dialog.SetTitle("Select a bitmap");
    Dialog.SetFilter("Bitmap files|*.bmp");
    Dialog.SetOptions(Dialog.Options() | OpenOption(ofFileMustExist));
    Dialog.SetInitialDir(Folder.string());

    bool Accept = true;
    QStringList SeenFilters;
    QString SeenTitle;
    QFileDialog::FileMode SeenMode = QFileDialog::AnyFile;
    // Execute runs a modal loop. This lambda runs inside that loop from a zero-delay timer, finds
    // the file dialog as the active modal widget, records its setup and then answers it.
    auto Answer = [&] {
        auto* Box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!Box) return;
        SeenTitle = Box->windowTitle();
        SeenFilters = Box->nameFilters();
        SeenMode = Box->fileMode();
        if (Accept) {
            Box->selectFile(QString::fromStdString(Chosen));
            QMetaObject::invokeMethod(Box, "accept"); // accept() is protected in QFileDialog
        } else {
            Box->reject();
        }
    };
    // The timer must be queued before Execute, because Execute does not return until the dialog
    // closes.
    QTimer::singleShot(0, Answer);
    EXPECT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName(), Chosen);
    EXPECT_EQ(SeenTitle, "Select a bitmap");
    EXPECT_EQ(SeenFilters, QStringList{"Bitmap files (*.bmp)"});
    // ofFileMustExist turns into the ExistingFile mode.
    EXPECT_EQ(SeenMode, QFileDialog::ExistingFile);

    Accept = false;
    // Accept is captured by reference, so the second run of Answer cancels the dialog.
    QTimer::singleShot(0, Answer);
    EXPECT_FALSE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName(), Chosen) << "a cancel keeps the last choice";
    std::filesystem::remove_all(Folder);
}

TEST(StdOpenDialog, ASaveDialogAsksForAFileToSaveTo) {
    struct TCase {
        bool Save;
        TOpenOptions Options;
        QFileDialog::AcceptMode Mode;
        bool Confirms; // asks before an existing file is overwritten
    };
    // An open dialog ignores ofOverwritePrompt and stays in AcceptOpen. Confirms is checked only
    // for save dialogs.
    const std::vector<TCase> Cases = {
        {false, OpenOption(ofOverwritePrompt), QFileDialog::AcceptOpen, false},
        {true, 0, QFileDialog::AcceptSave, false},
        {true, OpenOption(ofOverwritePrompt), QFileDialog::AcceptSave, true},
    };
    for (const TCase& Case : Cases) {
        // The pointer difference gives the case number, 0 to 2, in failure messages.
        SCOPED_TRACE(int(&Case - Cases.data()));
        // A TSaveDialog held as a TOpenDialog pointer is run through the same Execute.
        std::unique_ptr<TOpenDialog> Dialog(Case.Save ? new TSaveDialog(nullptr) : new TOpenDialog(nullptr));
        Dialog->SetOptions(Case.Options);
        std::optional<std::pair<QFileDialog::AcceptMode, bool>> Seen;
        QTimer::singleShot(0, [&] {
            if (auto* Box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // Confirming is the opposite of the DontConfirmOverwrite option.
                Seen = {Box->acceptMode(), !Box->testOption(QFileDialog::DontConfirmOverwrite)};
                Box->reject();
            }
        });
        EXPECT_FALSE(Dialog->Execute());
        // If the timer never found the dialog, Seen stays empty and the case stops here.
        ASSERT_TRUE(Seen.has_value());
        EXPECT_EQ(Seen->first, Case.Mode);
        if (Case.Save) {
            EXPECT_EQ(Seen->second, Case.Confirms);
        }
    }
}

TEST(StdOpenDialog, ResponderAnswersInsteadOfTheDialog) {
    TOpenDialog Dialog(nullptr);
    std::optional<std::string> Reply = "/some/file.bmp";
    int Calls = 0;
    // The responder receives the dialog itself in place of a native dialog. A string sets FileName
    // and makes Execute true. An empty reply makes Execute false and keeps the previous FileName.
    SetOpenDialogResponder([&](TOpenDialog& D) {
        EXPECT_EQ(&D, &Dialog);
        ++Calls;
        return Reply;
    });
    EXPECT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName(), "/some/file.bmp");
    Reply.reset();
    EXPECT_FALSE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName(), "/some/file.bmp");
    // The responder is cleared so later tests get the real dialog. Calls equal to 2 shows it
    // answered both Execute runs.
    SetOpenDialogResponder({});
    EXPECT_EQ(Calls, 2);
}

// ---------------------------------------------------------------------------------------------------
// Fonts and forms

TEST(StdFont, ClassicDefaultsAllStored) {
    TFont Font;
    EXPECT_EQ(Font.Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(Font.Color(), clWindowText);
    EXPECT_EQ(Font.Height(), -11);
    EXPECT_EQ(Font.Name(), "MS Sans Serif");
    EXPECT_EQ(Font.Style(), 0);
    int Changes = 0;
    Font.SetOnChange([&](TObject*) { ++Changes; });
    // Charset 200, an empty name and a zero height are all rejected. Only the bold style changes,
    // so OnChange runs once.
    Font.SetCharset(200); // no name in a form file: ignored
    Font.SetName("");
    Font.SetHeight(0);
    Font.SetStyle(1 << fsBold);
    EXPECT_EQ(Font.Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(Font.Name(), "MS Sans Serif");
    EXPECT_EQ(Font.Height(), -11);
    EXPECT_EQ(Changes, 1);

    TForm Form(nullptr);
    Form.SetName("Form1");
    // The form text writes all five font values even though each is still at its default.
    const std::string Text = WriteComponentText(Form);
    EXPECT_NE(Text.find("  Font.Charset = DEFAULT_CHARSET\n  Font.Color = clWindowText\n  Font.Height = -11\n"
                        "  Font.Name = 'MS Sans Serif'\n  Font.Style = []\n"),
              std::string::npos)
        << Text;
    EXPECT_EQ(Text.find("\n  Width ="), std::string::npos) << "a form stores its client size instead";
}

TEST(StdForm, SizeableFormsHaveAMaximiseButtonAndSingleOnesAFixedSize) {
    TForm Form(nullptr);
    // A sizeable form, the default border style, gets a maximise button and a size range that is
    // not fixed.
    Form.SetBounds(20, 30, 200, 100);
    QWidget* Window = WidgetOf(Form);
    EXPECT_TRUE(Window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(Window->minimumSize(), Window->maximumSize());
    // A single border removes the maximise button and sets both minimum and maximum to the current
    // 200 by 100.
    Form.SetBorderStyle(bsSingle);
    EXPECT_FALSE(Window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Window->minimumSize(), QSize(200, 100));
    EXPECT_EQ(Window->maximumSize(), QSize(200, 100));
    // The client width of 250 becomes the window width here, and the height stays at 100.
    Form.SetClientWidth(250);
    EXPECT_EQ(Window->size(), QSize(250, 100));
    // With only the system menu icon, the minimise button goes away.
    Form.SetBorderIcons(1 << biSystemMenu);
    EXPECT_FALSE(Window->windowFlags() & Qt::WindowMinimizeButtonHint);
    Form.SetCaption("Title");
    EXPECT_EQ(Window->windowTitle(), "Title");
}

// ---------------------------------------------------------------------------------------------------
// The application object

namespace {

class TRecordingForm;
// The form reference that CreateForm fills in.
TRecordingForm* RecordingForm = nullptr;
// The reference's value as the constructor body saw it.
TRecordingForm* SeenInConstructor = nullptr;

class TRecordingForm : public TForm {
  public:
    explicit TRecordingForm(TComponent* AOwner) : TForm(AOwner) {
        // Copying the reference here proves CreateForm had set it before the body ran.
        SeenInConstructor = RecordingForm;
        // FailNext works once: it is reset before the throw, so the next construction succeeds.
        if (FailNext) {
            FailNext = false;
            throw Exception("constructor failed");
        }
        SetBounds(100, 100, 120, 80);
    }
    static inline bool FailNext = false;
};

} // namespace

TEST(StdApplication, CreateFormStoresTheReferenceFirstAndRunEndsWithTheMainForm) {
    Application->CreateForm(RecordingForm);
    EXPECT_EQ(SeenInConstructor, RecordingForm) << "the reference is set before the constructor body";
    EXPECT_EQ(Application->MainForm(), RecordingForm);
    TRecordingForm* Second = nullptr;
    Application->CreateForm(Second);
    EXPECT_EQ(Application->MainForm(), RecordingForm) << "the first form stays the main form";

    TRecordingForm* Failed = nullptr;
    TRecordingForm::FailNext = true;
    // The throwing constructor leaves the reference at nullptr. The count stays at 2, so the
    // failed form does not stay with the application.
    EXPECT_THROW(Application->CreateForm(Failed), Exception);
    EXPECT_EQ(Failed, nullptr);
    EXPECT_EQ(Application->ComponentCount(), 2);

    // Run shows the main form and returns when it is closed.
    QTimer::singleShot(50, [] { WidgetOf(*RecordingForm)->close(); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(RecordingForm->Visible());
    // Both created forms go away and the main form is cleared.
    Application->DestroyForms();
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(StdApplication, ErrorBoxTextAndCaption) {
    const std::pair<const char*, const char*> Texts[] = {
        {"Invalid bitmap", "Invalid bitmap."},
        {"Done.", "Done."},
        {"Unknown picture file extension (.gif)", "Unknown picture file extension (.gif)"},
        {"", ""},
    };
    // "Invalid bitmap" gains a full stop. "Done." and the text that ends in a bracket stay as they
    // are, and an empty message stays empty.
    for (const auto& [Message, Shown] : Texts) EXPECT_EQ(ExceptionBoxText(Exception(Message)), Shown);

    // The application title becomes the caption of the error box.
    Application->SetTitle("TqxLEDArray Demo");
    QString Caption, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box) return;
        Caption = Box->windowTitle();
        Text = Box->text();
        Icon = Box->icon();
        Box->accept();
    });
    // ShowException opens the box modally. The zero-delay timer reads it and accepts it, so this
    // call returns.
    Application->ShowException(Exception("Invalid bitmap"));
    EXPECT_EQ(Caption, "TqxLEDArray Demo");
    EXPECT_EQ(Text, "Invalid bitmap.");
    EXPECT_EQ(Icon, QMessageBox::Critical);
}

TEST(StdApplication, HandledExceptionsArePostedNotShownAtOnce) {
    Application->Initialize();
    std::vector<std::string> Reported;
    Application->SetOnException([&](TObject* Sender, const std::exception& E) {
        EXPECT_EQ(Sender, Application);
        Reported.push_back(E.what());
    });
    // With OnException set, the handler runs before GuardedCall returns, with the application as
    // sender.
    GuardedCall([] { throw Exception("from a handler"); });
    EXPECT_EQ(Reported, std::vector<std::string>{"from a handler"});
    Application->SetOnException({});

    // Without OnException the box waits for the event loop; one message is queued once.
    int Boxes = 0;
    QTimer Closer;
    // Once started, this timer checks every 10 ms and accepts and counts any message box that is
    // the active modal widget.
    QObject::connect(&Closer, &QTimer::timeout, [&] {
        if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++Boxes;
            Box->accept();
        }
    });
    GuardedCall([] { throw Exception("posted"); });
    // Both calls throw the same text, and they lead to a single box after about twenty checks.
    GuardedCall([] { throw Exception("posted"); });
    // GuardedCall returns without opening anything, so the box can only appear once the event loop
    // runs.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing opens inside the failing event";
    Closer.start(10);
    QTest::qWait(200);
    EXPECT_EQ(Boxes, 1);
    // The GUI exception handler is left empty for the tests that follow.
    SetGuiExceptionHandler({});
}
