// The demonstration program's entry: the application object creates the main form and runs it.
#include <cstdio>
#include <cstdlib>

#include "AppIcon.h"
#include "DemoOptions.h"
#include "Screenshots.h"
#include "Unit1.h"
#include "vcl/SysUtils.h"

using namespace vcl;

int main(int argc, char** argv) {
    TDemoOptions Options = ParseDemoOptions(argc, argv);
    if (!Options.Error.empty()) {
        std::fprintf(stderr, "ledarray-demo: %s\n\n%s", Options.Error.c_str(), DemoUsage);
        return 2;
    }
    if (Options.Help) {
        std::fputs(DemoUsage, stdout);
        return 0;
    }
    if (!DisplayAvailable(argc, argv)) {
        if (Options.ScreenshotDir.empty()) Options.ScreenshotDir = "ledarray-demo-screenshots";
        std::printf("No display available (DISPLAY and WAYLAND_DISPLAY are not set): running offscreen and "
                    "writing the pages to %s\n",
                    Options.ScreenshotDir.c_str());
        std::fflush(stdout);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    TApplicationSession Session(argc, argv);
    try {
        Application->Initialize();
        LoadApplicationIcon();
        Application->SetTitle("TqxLEDArray Demo");
        Application->CreateForm(Form1);
        if (Options.ScreenshotDir.empty())
            Application->Run();
        else
            SaveScreenshots(*Form1, Options.ScreenshotDir, Options.HoldMilliseconds);
    } catch (const Exception& E) {
        // Taking screenshots runs unattended (often without a display): an error box nobody can close
        // would hang it, so the message goes to stderr and the run fails instead.
        if (!Options.ScreenshotDir.empty()) {
            std::fprintf(stderr, "ledarray-demo: %s\n", E.what());
            return 1;
        }
        Application->ShowException(E);
    }
    return 0;
}
