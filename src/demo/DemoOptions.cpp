// SPDX-License-Identifier: MIT
#include "DemoOptions.h"

#include <cstdlib>
#include <string_view>

// Printed by --help and, after the error line, whenever ParseDemoOptions reports a mistake, so the
// options listed here should match the ones it accepts.
const char* const DemoUsage =
    "Usage: ledarray-demo [--screenshot DIR [--hold MS]] [Qt options]\n"
    "Shows the TqxLEDArray demonstration window.\n"
    "\n"
    "  --screenshot DIR  show each of the five pages while its animation runs for a few ticks, save\n"
    "                    it as DIR/page-N-NAME.png, print \"page N ready\", then end\n"
    "  --hold MS         with --screenshot: keep each page on the screen MS milliseconds longer\n"
    "  --version         the program's version\n"
    "  --help            this text\n"
    "\n"
    "Qt's own options (-platform NAME, -style NAME, -display NAME ...) are passed to Qt.\n"
    "\n"
    "Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) the program says so, runs on Qt's\n"
    "offscreen platform and writes the screenshots into ./ledarray-demo-screenshots; so it does when\n"
    "the display that is set cannot be reached.\n";

// Adjacent string literals are joined at compile time, so LEDARRAY_VERSION must expand to a string
// literal supplied by the build.
const char* const DemoVersion = "ledarray-demo " LEDARRAY_VERSION;

namespace {

// Qt's command-line options (each may also be written with two dashes, or as -name=value).
constexpr std::string_view QtOptionsWithValue[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowtitle", "qwindowicon",        "session",       "style",  "stylesheet",
    "display",      "geometry",           "title",         "name",   "visual",
    "ncols"};
// Flags take no value and are compared with the whole argument, so a flag written as "-reverse=x"
// does not count as Qt's.
constexpr std::string_view QtFlags[] = {"reverse", "widgetcount", "nograb",     "dograb",
                                        "sync",    "cmap",        "testability"};

// How many arguments a Qt option at Argv[I] takes up (1 or 2), or 0 when it is none of Qt's.
int QtOptionLength(std::string_view Arg, bool HasNext) {
    // Turns "--name" into "-name" so that both spellings take one path; a bare "--" becomes "-",
    // then an empty name that matches nothing.
    if (Arg.starts_with("--")) Arg.remove_prefix(1);
    if (!Arg.starts_with('-')) return 0;
    Arg.remove_prefix(1);
    // Without '=', find returns npos and substr keeps the whole argument as the name.
    const size_t Equals = Arg.find('=');
    const std::string_view Name = Arg.substr(0, Equals);
    // Example: "-style=fusion" takes 1 argument and "-style fusion" takes 2. "-style" as the last
    // argument gives 0, so the caller reports it as an unknown option.
    for (const std::string_view Known : QtOptionsWithValue)
        if (Name == Known) return Equals != std::string_view::npos ? 1 : HasNext ? 2 : 0;
    for (const std::string_view Known : QtFlags)
        if (Arg == Known) return 1;
    return 0;
}

} // namespace

// Reads Argv once from index 1 and returns at the first error, so Error holds one message. --help
// and --version only set flags, which means "--help --bogus" still ends with an error.
TDemoOptions ParseDemoOptions(int Argc, const char* const* Argv) {
    TDemoOptions Options;
    for (int I = 1; I < Argc; ++I) {
        const std::string_view Arg = Argv[I];
        if (Arg == "--help" || Arg == "-h") {
            Options.Help = true;
        } else if (Arg == "--version") {
            Options.Version = true;
        } else if (Arg == "--screenshot" || Arg == "--hold") {
            // Example: "--hold" as the last argument gives "--hold needs a value".
            if (I + 1 >= Argc) {
                Options.Error = std::string(Arg) + " needs a value";
                return Options;
            }
            // The next argument is taken as the value even when it starts with a dash;
            // "--screenshot --hold" therefore names a folder "--hold".
            const std::string Value = Argv[++I];
            if (Arg == "--screenshot") {
                // An empty folder would mean "run interactively", which an unattended run never ends.
                if (Value.empty()) {
                    Options.Error = "--screenshot needs a folder name, not an empty one";
                    return Options;
                }
                Options.ScreenshotDir = Value;
                continue;
            }
            char* End = nullptr;
            // "250" gives 250. With "" or "abc", End stays at the start; with "25x", End points at
            // 'x'. The upper limit also keeps the later cast to int exact.
            const long Ms = std::strtol(Value.c_str(), &End, 10);
            if (End == Value.c_str() || *End != '\0' || Ms < 0 || Ms > 600000) {
                Options.Error = "--hold needs milliseconds from 0 to 600000, not '" + Value + "'";
                return Options;
            }
            Options.HoldMilliseconds = int(Ms);
        } else if (const int Length = QtOptionLength(Arg, I + 1 < Argc)) {
            I += Length - 1;
        } else {
            // A leading dash only chooses which wording the message uses; either way parsing stops
            // here.
            Options.Error = std::string(Arg.starts_with('-') ? "unknown option '" : "unexpected argument '") +
                            std::string(Arg) + "' (see ledarray-demo --help)";
            return Options;
        }
    }
    // With no arguments, every field keeps its default, which means a normal interactive run.
    return Options;
}
