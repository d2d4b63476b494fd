// The program's command line. The program itself needs no argument; these serve documentation and
// checks: --help, and --screenshot DIR, which shows each page for a moment, saves it as a PNG and
// ends. Arguments it does not know are left to Qt (-platform, -style ...).
#pragma once

#include <string>

struct TDemoOptions {
    bool Help = false;
    std::string ScreenshotDir; // empty: run normally
    int HoldMilliseconds = 0;  // --hold MS: keep each page on screen this long after its screenshot
    std::string Error;         // a malformed option (the program then prints it with the usage)
};

TDemoOptions ParseDemoOptions(int Argc, const char* const* Argv);
extern const char* const DemoUsage;

// Whether a display can be reached: DISPLAY or WAYLAND_DISPLAY is set, or a platform other than a
// screen (offscreen, vnc ...) was chosen through QT_QPA_PLATFORM or -platform.
bool DisplayAvailable(int Argc, const char* const* Argv);
