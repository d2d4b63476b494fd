// SPDX-License-Identifier: MIT
// The demonstration program's entry: the application object creates the main form and runs it.
//
// The program never ends by abort: a windowing platform that cannot start (no display, one that cannot
// be reached, an unknown or missing platform) is found before Qt is started, and the program then
// takes its headless path; an error that escapes start-up or the message loop ends the program with
// a message and exit code 1 (command-line mistakes: 2).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "AppIcon.h"
#include "DemoOptions.h"
#include "Screenshots.h"
#include "Unit1.h"
#include "vcl/SysUtils.h"

using namespace vcl;

namespace {

std::string Describe(const std::exception& E) {
    if (dynamic_cast<const std::bad_alloc*>(&E)) return std::string("out of memory (") + E.what() + ")";
    return E.what();
}

void PrintError(const std::string& Message) { std::fprintf(stderr, "ledarray-demo: %s\n", Message.c_str()); }

// An error that ends the program: in an error box when someone can see it, on stderr otherwise (and
// on stderr too when even the box fails, for instance for want of memory).
int EndWithError(const std::exception& E, bool Attended) {
    if (Attended && Application) {
        try {
            Application->ShowException(Exception(Describe(E)));
            return 1;
        } catch (...) {
        }
    }
    PrintError(Describe(E));
    return 1;
}

int RunDemo(int argc, char** argv) {
    TDemoOptions Options = ParseDemoOptions(argc, argv);
    if (!Options.Error.empty()) {
        std::fprintf(stderr, "ledarray-demo: %s\n\n%s", Options.Error.c_str(), DemoUsage);
        return 2;
    }
    if (Options.Help) {
        std::fputs(DemoUsage, stdout);
        return 0;
    }
    if (Options.Version) {
        std::puts(DemoVersion);
        return 0;
    }
    if (const std::string Problem = TApplicationSession::StartProblem(argc, argv); !Problem.empty()) {
        if (Options.ScreenshotDir.empty()) Options.ScreenshotDir = "ledarray-demo-screenshots";
        std::printf("%s: running offscreen and writing the pages to %s\n", Problem.c_str(),
                    Options.ScreenshotDir.c_str());
        std::fflush(stdout);
        TApplicationSession::UseOffscreen(argc, argv);
    }
    const bool Attended = Options.ScreenshotDir.empty();

    TApplicationSession Session(argc, argv);
    try {
        Application->Initialize();
        LoadApplicationIcon();
        Application->SetTitle("TqxLEDArray Demo");
        Application->CreateForm(Form1);
        if (Attended)
            Application->Run();
        else
            SaveScreenshots(*Form1, Options.ScreenshotDir, Options.HoldMilliseconds);
    } catch (const Exception& E) {
        // Taking screenshots runs unattended (often without a display): an error box nobody can close
        // would hang it, so the message goes to stderr and the run fails instead.
        if (!Attended) {
            PrintError(E.what());
            return 1;
        }
        Application->ShowException(E);
    } catch (const std::exception& E) {
        return EndWithError(E, Attended);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // What escapes even the application's own handling (the application object cannot be made, for
    // want of memory) still ends with a message, never with terminate.
    try {
        return RunDemo(argc, argv);
    } catch (const std::exception& E) {
        PrintError(Describe(E));
    } catch (...) {
        PrintError("an unknown error ended the program");
    }
    return 1;
}
