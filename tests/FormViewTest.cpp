// SPDX-License-Identifier: MIT
// The form previewer: its engine on the demonstration's own form, and the program on a porter's form.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <utility>

#include "FormPreview.h"
#include "ImageCompare.h"
#include "Unit1.h"
#include "vcl/SysUtils.h"

namespace {

// Registers the preview classes once for the whole suite, before the first test reads a form.
// FormViewProgram derives from this fixture and so gets the same registration.
class FormView : public testing::Test {
  protected:
    static void SetUpTestSuite() { formview::RegisterPreviewClasses(); }
};

// The demo form is built by its code, and the preview is read from the same form file. After the
// LED states are copied across, both are rendered and must match pixel for pixel.
TEST_F(FormView, TheDemosFormLooksAsTheDemoShowsItsFirstPage) {
    TForm1 Demo(nullptr);
    // Before any timer runs.
    for (vcl::TTimer* Timer : {Demo.Timer1, Demo.Timer2, Demo.Timer3}) Timer->SetEnabled(false);
    // The preview reads the form file alone, so whatever the demo sets up in code is absent until
    // copied below.
    formview::TPreviewForm Preview(nullptr, formview::ReadFormFile(DEMO_FORM_FILE));

    // The file has no LED states: those are the demo's code. Give the preview the demo's.
    int Arrays = 0;
    // Only TqxLEDArray components are copied; the dynamic_cast skips all others.
    for (int C = 0; C < Demo.ComponentCount(); ++C) {
        auto* From = dynamic_cast<TqxLEDArray*>(Demo.Components(C));
        if (!From) continue;
        // Arrays are matched by name. The size checks come before the copy, so every index passed
        // to SetState lies inside the preview's array, and ASSERT ends the test at the first
        // mismatch.
        auto* To = dynamic_cast<TqxLEDArray*>(Preview.FindComponent(From->Name()));
        ASSERT_NE(To, nullptr) << From->Name();
        ASSERT_EQ(To->NumColumns(), From->NumColumns());
        ASSERT_EQ(To->NumRows(), From->NumRows());
        for (int J = 0; J < From->NumRows(); ++J)
            for (int I = 0; I < From->NumColumns(); ++I) To->SetState(I, J, From->GetState(I, J));
        ++Arrays;
    }
    EXPECT_EQ(Arrays, 11);

    // Page numbers start at 1. Only the preview's page is chosen here; the demo is rendered as it
    // stands after construction.
    formview::ShowPage(Preview, 1);
    const QImage Expected = formview::RenderForm(Demo);
    const QImage Actual = formview::RenderForm(Preview);
    EXPECT_EQ(Expected.size(), QSize(491, 353));
    EXPECT_TRUE(imagetest::ImagesEqual(*imagetest::FromQImage(Expected), *imagetest::FromQImage(Actual),
                                       "formview-demo-page-1"));

    // Every one of the form's thirteen handlers is named once; nothing else is open.
    const std::vector<std::string> Lines = formview::DescribeReport(Preview.Report());
    // The first line's number is taken from the report itself, so the test does not depend on
    // where the handler sits in the form file.
    ASSERT_EQ(Lines.size(), 13u);
    EXPECT_EQ(Lines.front(), "handler RandomizeBtnClick is not bound, its events stay empty (line " +
                                 std::to_string(Preview.Report().UnboundHandlers.front().Line) +
                                 ": RandomizeBtn.OnClick)");
    EXPECT_TRUE(Preview.Report().UnresolvedReferences.empty());
}

// Pages are numbered from 1: page 5 selects TabSheet5, while 0 lies below the first page and 6
// past the last, and both throw.
TEST_F(FormView, PagesAreChosenFromOneAndCheckedAgainstThePageControl) {
    formview::TPreviewForm Preview(nullptr, formview::ReadFormFile(DEMO_FORM_FILE));
    auto* Pages = dynamic_cast<vcl::TPageControl*>(Preview.FindComponent("PageControl1"));
    ASSERT_NE(Pages, nullptr);
    formview::ShowPage(Preview, 5);
    EXPECT_EQ(Pages->ActivePage(), Preview.FindComponent("TabSheet5"));
    EXPECT_THROW(formview::ShowPage(Preview, 6), vcl::Exception);
    EXPECT_THROW(formview::ShowPage(Preview, 0), vcl::Exception);
}

// ---------------------------------------------------------------------------------------------------
// The program

// A form as a porter brings it: its own root class, a handler used twice, a dotted reference.
const char* const PortersForm = "object MainForm: TMainForm\n"
                                "  Left = 10\n"
                                "  Top = 10\n"
                                "  Caption = 'Porter'\n"
                                "  ShowHint = True\n"
                                "  ClientHeight = 80\n"
                                "  ClientWidth = 120\n"
                                "  object Leds: TqxLEDArray [0]\n"
                                "    Left = 8\n"
                                "    Top = 8\n"
                                "    Width = 43\n"
                                "    Height = 43\n"
                                "    OnClick = LedsClick\n"
                                "    PopupMenu = dmShared.LedMenu\n"
                                "  end\n"
                                "  object Button1: TButton\n"
                                "    Left = 60\n"
                                "    Top = 8\n"
                                "    Width = 50\n"
                                "    Height = 25\n"
                                "    Anchors = [akRight, akBottom]\n"
                                "    Caption = 'Go'\n"
                                "    Hint = 'Start|Starts the lights'\n"
                                "    TabStop = False\n"
                                "    OnClick = LedsClick\n"
                                "  end\n"
                                "end\n";

// ExitCode stays -1 when the program did not finish within the wait or did not exit normally.
// Stderr holds only the program's own lines.
struct TViewerRun {
    int ExitCode = -1;
    std::string Stderr;
};

// Environment: "NAME=value" sets, "-NAME" removes. Limits: shell commands run before the program
// (ulimit), with the file-size signal ignored so that an oversized write fails as on a full disk.
TViewerRun RunFormView(const QStringList& Arguments, const QStringList& Environment = {},
                       const QString& Limits = {}) {
    QProcess Process;
    QProcessEnvironment Variables = QProcessEnvironment::systemEnvironment();
    // A leading '-' removes the variable. Otherwise the text is split at the first '=' only, since
    // section('=', 1) runs to the end: "A=b=c" sets A to "b=c".
    for (const QString& Setting : Environment) {
        if (Setting.startsWith('-'))
            Variables.remove(Setting.mid(1));
        else
            Variables.insert(Setting.section('=', 0, 0), Setting.section('=', 1));
    }
    Process.setProcessEnvironment(Variables);
    // With limits, /bin/sh runs the script with FORMVIEW_EXE as $0 and the arguments as $@, so
    // exec replaces the shell with the program under the limits. A signal ignored with trap stays
    // ignored across exec, so under "ulimit -f 0" a write fails with "File too large" instead of
    // the signal ending the program.
    if (Limits.isEmpty())
        Process.start(FORMVIEW_EXE, Arguments);
    else
        Process.start("/bin/sh",
                      QStringList{"-c", "trap '' XFSZ; " + Limits + "; exec \"$0\" \"$@\"", FORMVIEW_EXE} +
                          Arguments);
    // After 30 seconds without an exit, the run counts as failed with exit code -1 and no output.
    if (!Process.waitForFinished(30000)) return {};
    // Only the program's own lines: Qt may add notes about the environment.
    std::string Own;
    // Each kept line gets back the newline that split removed. The empty piece after a final
    // newline lacks the prefix and is dropped.
    for (const QByteArray& Line : Process.readAllStandardError().split('\n'))
        if (Line.startsWith("ledarray-formview:")) Own += Line.toStdString() + "\n";
    // A crash is reported as -1, the same as a timeout, so a test expecting 0, 1 or 2 fails in
    // both cases.
    return {Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1, Own};
}

// Each test gets a fresh temporary folder, removed with the fixture, so files written by one test
// are not seen by the next.
class FormViewProgram : public FormView {
  protected:
    // Binary mode writes the text byte for byte, and the temporary stream is closed at the end of
    // the statement, so the file is complete before the program reads it. An existing file of that
    // name is overwritten.
    QString Write(const char* Name, const std::string& Text) {
        const QString Path = Dir.filePath(Name);
        std::ofstream(Path.toStdString(), std::ios::binary) << Text;
        return Path;
    }
    QTemporaryDir Dir;
};

TEST_F(FormViewProgram, WritesThePictureTheEngineRendersAndNamesEachUnboundHandlerOnce) {
    const QString Form = Write("porter.dfm", PortersForm);
    const QString Png = Dir.filePath("porter.png");
    const TViewerRun Run = RunFormView({Form, "--png", Png});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Stderr;
    // The numbers trace through PortersForm: Leds.OnClick is its 13th line, PopupMenu the 14th and
    // Button1.OnClick the 25th. The handler used twice gets one message naming both places. The
    // three objects are MainForm, Leds and Button1.
    EXPECT_EQ(Run.Stderr,
              "ledarray-formview: handler LedsClick is not bound, its events stay empty (line 13: "
              "Leds.OnClick; line 25: Button1.OnClick)\n"
              "ledarray-formview: reference dmShared.LedMenu to another form or module is left "
              "empty (line 14: Leds.PopupMenu)\n"
              "ledarray-formview: objects: 3 shown: 3 placeholders: 0 skipped properties: 0\n");

    // The same text is read in this process, so the program's picture is compared with what the
    // engine renders from it.
    formview::TPreviewForm Preview(nullptr, PortersForm);
    const QImage Expected = formview::RenderForm(Preview);
    const QImage Written(Png);
    ASSERT_FALSE(Written.isNull());
    // 120 x 80 is the form's ClientWidth by ClientHeight.
    EXPECT_EQ(Written.size(), QSize(120, 80));
    EXPECT_TRUE(imagetest::ImagesEqual(*imagetest::FromQImage(Expected), *imagetest::FromQImage(Written),
                                       "formview-porter"));
}

TEST_F(FormViewProgram, FailuresSayWhatIsWrongAndExitNonZero) {
    struct TCase {
        const char* Name;
        std::string Text; // written to bad.dfm when not empty
        QStringList Arguments;
        int ExitCode;
        std::string Message; // a part of stderr
    };
    const std::string UnknownClass = "object F: TF\n  object G: TDBGrid\n  end\nend\n";
    const std::string Truncated = "object F: TF\n  object B: TButton\n  end\n";
    const QString Bad = Dir.filePath("bad.dfm");
    const TCase Cases[] = {
        {"unknown class, strict",
         UnknownClass,
         {Bad, "--png", Dir.filePath("x.png"), "--strict"},
         1,
         "bad.dfm: Form description, line 2: unknown class 'TDBGrid'\n"},
        {"truncated",
         Truncated,
         {Bad, "--png", Dir.filePath("x.png")},
         1,
         "Form description, line 4: 'end' expected for object F: TF (line 1) but the text ends\n"},
        {"missing file",
         "",
         {Dir.filePath("none.dfm"), "--png", Dir.filePath("x.png")},
         1,
         "Cannot open the form file"},
        {"page past the last",
         PortersForm,
         {Bad, "--png", Dir.filePath("x.png"), "--page", "2"},
         1,
         "The form has no page control, so it has only page 1"},
        {"page not a number", "", {Bad, "--page", "two"}, 2, "--page needs a page number from 1, not 'two'"},
        {"unknown option", "", {Bad, "--zoom"}, 2, "unknown option --zoom"},
        {"code page without a name", "", {Bad, "--codepage"}, 2, "--codepage needs a value"},
        {"no file", "", {}, 2, "no form file given"},
    };
    for (const TCase& C : Cases) {
        if (!C.Text.empty()) Write("bad.dfm", C.Text);
        const TViewerRun Run = RunFormView(C.Arguments);
        EXPECT_EQ(Run.ExitCode, C.ExitCode) << C.Name << ": " << Run.Stderr;
        EXPECT_NE(Run.Stderr.find(C.Message), std::string::npos) << C.Name << ": " << Run.Stderr;
    }
    // No case may leave the picture behind, including the page case that fails only after the form
    // was read.
    EXPECT_FALSE(QFile::exists(Dir.filePath("x.png")));
}

// Lenient by default: the picture is written, the inventory groups what is missing, the commonest
// first, and ends with the line of counts.
TEST_F(FormViewProgram, ListsWhatTheFormLacksAndStillWritesThePicture) {
    // The final counts trace through this text. There are five objects (F, A, G1, G2, B). The
    // three vendor-class objects become placeholders, and F and B are shown, B even though its
    // parent G2 is a placeholder. AlphaBlend and the integer Caption are the two skipped
    // properties.
    const QString Form = Write("lacking.dfm", "object F: TVendorForm\n"
                                              "  ClientWidth = 120\n"
                                              "  ClientHeight = 80\n"
                                              "  AlphaBlend = True\n"
                                              "  object A: TVendorActionList\n"
                                              "  end\n"
                                              "  object G1: TVendorGrid\n"
                                              "    Width = 50\n"
                                              "    Height = 30\n"
                                              "  end\n"
                                              "  object G2: TVendorGrid\n"
                                              "    Left = 60\n"
                                              "    Width = 50\n"
                                              "    Height = 30\n"
                                              "    object B: TButton\n"
                                              "      Caption = 1\n"
                                              "    end\n"
                                              "  end\n"
                                              "end\n");
    const QString Png = Dir.filePath("lacking.png");
    const TViewerRun Run = RunFormView({Form, "--png", Png});
    EXPECT_EQ(Run.ExitCode, 0) << Run.Stderr;
    // The groups list the commonest class first, so TVendorGrid with two objects comes before
    // TVendorActionList with one, each with the line of its first occurrence.
    EXPECT_EQ(Run.Stderr, "ledarray-formview: unknown classes, shown as placeholders (3):\n"
                          "ledarray-formview:   2 x TVendorGrid (first on line 7)\n"
                          "ledarray-formview:   1 x TVendorActionList (first on line 5)\n"
                          "ledarray-formview: properties not published, skipped (1):\n"
                          "ledarray-formview:   1 x TForm.AlphaBlend (first on line 4: F.AlphaBlend)\n"
                          "ledarray-formview: values refused, skipped (1):\n"
                          "ledarray-formview:   1 x TButton.Caption (first on line 16: B.Caption: expected a "
                          "string, found an integer)\n"
                          "ledarray-formview: objects: 5 shown: 2 placeholders: 3 skipped properties: 2\n");
    // The picture keeps the form's client size despite what was skipped.
    EXPECT_EQ(QImage(Png).size(), QSize(120, 80));
}

// A FIFO without a writer would block the reading for ever; a directory has no text to read.
TEST_F(FormViewProgram, WhatIsNoRegularFileIsRefusedWithItsKind) {
    // Both paths end in .dfm, so the refusal has to come from the file's kind, not its name.
    const QString Fifo = Dir.filePath("pipe.dfm");
    ASSERT_EQ(::mkfifo(Fifo.toLocal8Bit().constData(), 0600), 0);
    const QString Folder = Dir.filePath("folder.dfm");
    ASSERT_TRUE(QDir().mkdir(Folder));
    const std::pair<QString, std::string> Cases[] = {{Fifo, "it is a FIFO (named pipe), not a regular file"},
                                                     {Folder, "it is a directory"}};
    // Each refusal exits with 1 and names the path and the kind in one message.
    for (const auto& [File, Reason] : Cases) {
        const TViewerRun Run = RunFormView({File, "--png", Dir.filePath("x.png")});
        EXPECT_EQ(Run.ExitCode, 1) << Run.Stderr;
        EXPECT_NE(Run.Stderr.find("Cannot open the form file " + File.toStdString() + ": " + Reason),
                  std::string::npos)
            << Run.Stderr;
    }
}

// The picture is written whole or not at all: a failed write says why and leaves no file behind.
TEST_F(FormViewProgram, AFailedPictureSaysWhyAndLeavesNoFile) {
    const QString Form = Write("porter.dfm", PortersForm);
    // The empty form is well-formed text with a 0 x 0 client area, so its failure comes from the
    // picture, not from the reading.
    const QString Empty =
        Write("empty.dfm", "object Empty: TForm\n  ClientWidth = 0\n  ClientHeight = 0\nend\n");
    struct TCase {
        const char* Name;
        QString Form;
        QString Png;
        QString Limits;
        std::string Message;
    };
    // Each case fails at a different step: a folder that does not exist, the folder itself as
    // target, a file-size limit of zero, and a picture with no pixels.
    const TCase Cases[] = {
        {"missing folder", Form, Dir.filePath("none/x.png"), {}, ": No such file or directory"},
        {"folder as target", Form, Dir.path(), {}, ": Is a directory"},
        {"full disk", Form, Dir.filePath("x.png"), "ulimit -f 0", ": File too large"},
        {"empty form",
         Empty,
         Dir.filePath("x.png"),
         {},
         "The form is 0 x 0 pixels: there is no picture to write"},
    };
    // Hidden files are listed too, so a scrap file under a dot name would also break the
    // comparison.
    for (const TCase& C : Cases) {
        const TViewerRun Run = RunFormView({C.Form, "--png", C.Png}, {}, C.Limits);
        EXPECT_EQ(Run.ExitCode, 1) << C.Name << ": " << Run.Stderr;
        EXPECT_NE(Run.Stderr.find(C.Message), std::string::npos) << C.Name << ": " << Run.Stderr;
        // Nothing but the two forms in the folder: no picture, whole or cut off, and no scrap file.
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"empty.dfm", "porter.dfm"}))
            << C.Name;
    }
}

// Without --png the previewer needs a window: a platform Qt cannot start ends it with a message, and
// exit code 1, where Qt itself would abort.
TEST_F(FormViewProgram, AWindowingPlatformThatCannotStartEndsWithAMessage) {
    // Each case removes or sets variables so that Qt's platform plugin cannot start. Without --png
    // the program needs a window.
    const QString Form = Write("porter.dfm", PortersForm);
    const struct {
        const char* Name;
        QStringList Environment;
        std::string Message;
    } Cases[] = {
        {"unreachable X display",
         {"-WAYLAND_DISPLAY", "-QT_QPA_PLATFORM", "DISPLAY=:97", "XAUTHORITY=/dev/null"},
         "could not connect to display :97"},
        {"unknown platform", {"QT_QPA_PLATFORM=bogus"}, "Could not find the Qt platform plugin \"bogus\""},
        {"Wayland without a compositor",
         {"-DISPLAY", "QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=ledarray-no-compositor"},
         "Qt's windowing platform cannot start"},
        {"no display", {"-DISPLAY", "-WAYLAND_DISPLAY", "-QT_QPA_PLATFORM"}, "No display available"},
    };
    for (const auto& C : Cases) {
        // For every case the program must end with exit code 1, the platform's own reason and the
        // hint to use --png.
        const TViewerRun Run = RunFormView({Form}, C.Environment);
        EXPECT_EQ(Run.ExitCode, 1) << C.Name << ": " << Run.Stderr;
        EXPECT_NE(Run.Stderr.find(C.Message), std::string::npos) << C.Name << ": " << Run.Stderr;
        EXPECT_NE(Run.Stderr.find("use --png OUT to write the form as a picture"), std::string::npos)
            << C.Name << ": " << Run.Stderr;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The guide's example

std::string GuideExample() {
    // A missing guide leaves Guide empty, so no fence is found and the function returns empty,
    // which the test's ASSERT rejects.
    std::ifstream File(DOCS_DIR "/form-descriptions.md");
    const std::string Guide((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    // 7 is the length of "```dfm\n". The example starts right after the opening fence, and the
    // closing fence is searched from there, so the first dfm block in the guide is taken.
    const size_t Start = Guide.find("```dfm\n");
    const size_t End = Guide.find("```", Start + 7);
    if (Start == std::string::npos || End == std::string::npos) return {};
    return Guide.substr(Start + 7, End - Start - 7);
}

// Reads the guide's first dfm example into a plain TForm with two handlers bound by name. It then
// checks the array's stored size, and that both a mouse click and the button run their handlers.
TEST_F(FormView, TheGuidesExampleLoadsAndItsHandlersRunAsDescribed) {
    const std::string Text = GuideExample();
    ASSERT_FALSE(Text.empty());
    vcl::TForm Form(nullptr);
    // Both handlers dereference Leds, which FindComponent assigns only after reading, so they must
    // not run before that.
    TqxLEDArray* Leds = nullptr;
    vcl::TFormReadOptions Options;
    Options.AnyRootClass = true;
    // LedsClick flips one LED between 0 and 1 with 1 - state, which fits the two-entry palette
    // checked below. GoClick sets every LED to 1.
    Options.Handlers = {
        {"LedsClick", vcl::TClickEvent([&](vcl::TObject*, int I, int J) {
             Leds->SetState(I, J, 1 - Leds->GetState(I, J));
         })},
        {"GoClick", vcl::TNotifyEvent([&](vcl::TObject*) {
             for (int J = 0; J < Leds->NumRows(); ++J)
                 for (int I = 0; I < Leds->NumColumns(); ++I) Leds->SetState(I, J, 1);
         })},
    };
    const vcl::TFormReadReport Report = vcl::ReadComponentText(Text, Form, Options);
    // An empty list means every handler the example names was found among Options.Handlers.
    EXPECT_TRUE(Report.UnboundHandlers.empty());
    Leds = dynamic_cast<TqxLEDArray*>(Form.FindComponent("Leds"));
    ASSERT_NE(Leds, nullptr);
    Form.Show();
    EXPECT_EQ(Leds->Width(), 90); // its natural size, as stored
    EXPECT_EQ(Leds->Height(), 34);
    EXPECT_EQ(Leds->Palette()->Count(), 2);

    // 24 falls between 18 (4 + 14) and 32 (4 + 2 x 14), so the click lands on column 1 and row 1.
    // That LED turns from 0 to 1, while (0, 0) stays 0.
    Leds->DispatchMouseUp(vcl::mbLeft, 0, 24, 24); // LED (1, 1): margin 4, pitch 14
    EXPECT_EQ(Leds->GetState(1, 1), 1);
    EXPECT_EQ(Leds->GetState(0, 0), 0);
    // Click runs GoClick, which sets every LED to 1, so (5, 1), untouched by the mouse click, now
    // reads 1.
    dynamic_cast<vcl::TButton&>(*Form.FindComponent("Go")).Click();
    EXPECT_EQ(Leds->GetState(5, 1), 1);
}
