// SPDX-License-Identifier: MIT
// The program's command line. The program itself needs no argument; these serve documentation and
// checks: --help, --version, and --screenshot DIR, which shows each page for a moment, saves it as a
// PNG and ends. Qt's own options (-platform, -style ...) are left to Qt; any other argument is an
// error.
#pragma once

#include <string>

struct TDemoOptions {
    bool Help = false;
    bool Version = false;
    std::string ScreenshotDir; // empty: run normally
    int HoldMilliseconds = 0;  // --hold MS: keep each page on screen this long after its screenshot
    std::string Error;         // a malformed option (the program then prints it with the usage)
};

TDemoOptions ParseDemoOptions(int Argc, const char* const* Argv);
extern const char* const DemoUsage;
extern const char* const DemoVersion; // "ledarray-demo 1.3"
