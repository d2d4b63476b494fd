#include "DemoOptions.h"

#include <cstdlib>
#include <string_view>

const char* const DemoUsage =
    "Usage: ledarray-demo [--screenshot DIR [--hold MS]] [Qt options]\n"
    "Shows the TqxLEDArray demonstration window.\n"
    "\n"
    "  --screenshot DIR  show each of the five pages while its animation runs for a few ticks, save\n"
    "                    it as DIR/page-N-NAME.png, print \"page N ready\", then end\n"
    "  --hold MS         with --screenshot: keep each page on the screen MS milliseconds longer\n"
    "  --help            this text\n"
    "\n"
    "Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) the program says so, runs on Qt's\n"
    "offscreen platform and writes the screenshots into ./ledarray-demo-screenshots.\n";

TDemoOptions ParseDemoOptions(int Argc, const char* const* Argv) {
    TDemoOptions Options;
    for (int I = 1; I < Argc; ++I) {
        const std::string_view Arg = Argv[I];
        if (Arg == "--help" || Arg == "-h") {
            Options.Help = true;
        } else if (Arg == "--screenshot" || Arg == "--hold") {
            if (I + 1 >= Argc) {
                Options.Error = std::string(Arg) + " needs a value";
                return Options;
            }
            const std::string Value = Argv[++I];
            if (Arg == "--screenshot") {
                Options.ScreenshotDir = Value;
                continue;
            }
            char* End = nullptr;
            const long Ms = std::strtol(Value.c_str(), &End, 10);
            if (End == Value.c_str() || *End != '\0' || Ms < 0 || Ms > 600000) {
                Options.Error = "--hold needs milliseconds from 0 to 600000, not '" + Value + "'";
                return Options;
            }
            Options.HoldMilliseconds = int(Ms);
        }
    }
    return Options;
}

bool DisplayAvailable(int Argc, const char* const* Argv) {
    auto Set = [](const char* Name) {
        const char* Value = std::getenv(Name);
        return Value && *Value;
    };
    if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
    // A platform plugin chosen explicitly brings its own idea of a screen.
    if (Set("QT_QPA_PLATFORM")) return true;
    for (int I = 1; I + 1 < Argc; ++I)
        if (std::string_view(Argv[I]) == "-platform") return true;
    return false;
}
