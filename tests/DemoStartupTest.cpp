// SPDX-License-Identifier: MIT
// The demonstration program's start-up faults, on the real program: it never ends by abort or
// terminate. Command-line mistakes exit with 2 and point at --help; a windowing platform that cannot
// start takes the headless path with a message; a folder that cannot be made, a screenshot that cannot
// be written, or memory that runs out, ends with a message and exit code 1.
#ifdef DEMO_PROGRAM
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct TRun {
    int ExitCode = -1;  // -1: ended by a signal
    int Signal = 0;     // the signal that ended it (the shell reports it as exit code 128 + signal)
    std::string Output; // stdout and stderr together
};

// Runs the program through the shell with Setup (environment, limits) before it; Arguments are
// already quoted for the shell.
TRun RunDemo(const std::string& Setup, const std::string& Arguments) {
    const std::string Command = "cd /tmp && " + Setup + " '" DEMO_PROGRAM "' " + Arguments + " 2>&1";
    TRun Run;
    FILE* Pipe = popen(Command.c_str(), "r");
    if (!Pipe) return Run;
    std::array<char, 4096> Buffer;
    while (const size_t Got = fread(Buffer.data(), 1, Buffer.size(), Pipe))
        Run.Output.append(Buffer.data(), Got);
    const int Status = pclose(Pipe);
    if (WIFEXITED(Status)) Run.ExitCode = WEXITSTATUS(Status);
    if (Run.ExitCode > 128) { // the program died by a signal; the shell that started it exits with 128 + it
        Run.Signal = Run.ExitCode - 128;
        Run.ExitCode = -1;
    }
    return Run;
}

// A path below a plain file: no folder can be made there, so a run that gets that far ends quickly.
// Beside it an empty folder. Both go again with the object.
struct TUnwritableFolder {
    std::string File = "/tmp/ledarray-demo-test-file-" + std::to_string(getpid());
    std::string Path = File + "/pages";
    std::string Empty = File + "-empty";
    TUnwritableFolder() {
        if (FILE* F = std::fopen(File.c_str(), "w")) std::fclose(F);
        std::filesystem::create_directory(Empty);
    }
    ~TUnwritableFolder() {
        std::remove(File.c_str());
        std::filesystem::remove_all(Empty);
    }
};

// The system's font configuration with a cache of its own written first, for runs starved of
// address space: fontconfig then maps no font, takes every font folder for empty and, when the
// tests run as root, would write that into the system's font cache, which every program started
// later believes (no fonts at all).
struct TPrivateFontCache {
    std::string Folder = "/tmp/ledarray-demo-fonts-" + std::to_string(getpid());
    std::string File = Folder + "/fonts.conf";
    TPrivateFontCache() {
        std::filesystem::create_directory(Folder);
        if (FILE* F = std::fopen(File.c_str(), "w")) {
            std::fprintf(F,
                         "<?xml version=\"1.0\"?>\n<fontconfig>\n  <cachedir>%s/cache</cachedir>\n"
                         "  <include>/etc/fonts/fonts.conf</include>\n</fontconfig>\n",
                         Folder.c_str());
            std::fclose(F);
        }
    }
    ~TPrivateFontCache() { std::filesystem::remove_all(Folder); }
};

// Fontconfig's own report that it ran out of memory (it may then crash inside itself, which no
// program that uses it can prevent).
[[maybe_unused]] bool FontconfigRanOutOfMemory(const std::string& Output) {
    for (size_t At = Output.find("Fontconfig error: "); At != std::string::npos;
         At = Output.find("Fontconfig error: ", At + 1)) {
        const std::string Line = Output.substr(At, Output.find('\n', At) - At);
        if (Line.find("out of memory") != std::string::npos) return true;
    }
    return false;
}

struct TStartupCase {
    const char* Name;
    std::string Setup;
    std::string Arguments;
    int ExitCode;
    std::vector<std::string> Messages; // each must appear in the output
};

TEST(DemoStartup, FaultsEndWithAMessageAndAnExitCode) {
    const TUnwritableFolder Folder;
    const std::string& Bad = Folder.Path;
    const std::string Offscreen = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen";
    const TStartupCase Cases[] = {
        {"unknown option",
         "",
         "--frobnicate",
         2,
         {"unknown option '--frobnicate' (see ledarray-demo --help)"}},
        {"stray argument", "", "pages", 2, {"unexpected argument 'pages'"}},
        {"empty screenshot folder", "", "--screenshot ''", 2, {"--screenshot needs a folder name"}},
        {"screenshot without folder", "", "--screenshot", 2, {"--screenshot needs a value"}},
        {"version", "", "--version", 0, {"ledarray-demo 1.3"}},
        {"Qt options pass", "", "-style fusion -reverse --version", 0, {"ledarray-demo 1.3"}},
        {"bad screenshot folder",
         Offscreen,
         "--screenshot '" + Bad + "'",
         1,
         {"ledarray-demo: Cannot create the folder " + Bad}},
        // Platforms Qt cannot start, where it would abort: found before Qt starts; the headless path
        // runs (and stops at the folder).
        {"unreachable display",
         "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97 XAUTHORITY=/dev/null",
         "--screenshot '" + Bad + "'",
         1,
         {"could not connect to display :97): running offscreen", "Cannot create the folder"}},
        {"X platform asked for, display unreachable",
         "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97 XAUTHORITY=/dev/null",
         "-platform xcb --screenshot '" + Bad + "'",
         1,
         {"could not connect to display :97): running offscreen", "Cannot create the folder"}},
        {"Wayland socket without a compositor",
         "env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=ledarray-no-compositor XDG_RUNTIME_DIR=/tmp",
         "--screenshot '" + Bad + "'",
         1,
         {"Qt's windowing platform cannot start", "running offscreen", "Cannot create the folder"}},
        {"unknown platform",
         "env QT_QPA_PLATFORM=bogus",
         "--screenshot '" + Bad + "'",
         1,
         {"Could not find the Qt platform plugin \"bogus\"", "running offscreen",
          "Cannot create the folder"}},
        {"no display",
         "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
         "--screenshot '" + Bad + "'",
         1,
         {"No display available (DISPLAY and WAYLAND_DISPLAY are not set): running offscreen"}},
        // A screenshot that cannot be written whole (here: a file-size limit of 0, as on a full disk)
        // says why and leaves no file, empty or cut off, behind.
        {"screenshot cannot be written",
         "trap '' XFSZ && ulimit -f 0 && " + Offscreen,
         "--screenshot '" + Folder.Empty + "'",
         1,
         {"Cannot write the screenshot " + Folder.Empty + "/page-1-", ".png: File too large"}},
    };
    for (const TStartupCase& C : Cases) {
        const TRun Run = RunDemo(C.Setup, C.Arguments);
        EXPECT_EQ(Run.ExitCode, C.ExitCode) << C.Name << "\n" << Run.Output;
        for (const std::string& Message : C.Messages)
            EXPECT_NE(Run.Output.find(Message), std::string::npos) << C.Name << "\n" << Run.Output;
    }
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Empty));
}

#if defined(__SANITIZE_ADDRESS__)
#define LEDARRAY_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEDARRAY_ADDRESS_SANITIZER 1
#endif
#endif

// Too little address space: the program either cannot even be loaded (the system's loader says so,
// exit 127) or it ends with a message and exit code 1, never with terminate or a signal (also where
// Qt's platform plugin cannot be mapped, which Qt answers with abort). The one exception is a crash
// inside fontconfig after it has said it ran out of memory. Somewhere in this range memory runs out
// inside the program itself; the window where it does is a few megabytes wide, and moves as the
// program grows, hence the small steps.
TEST(DemoStartup, RunningOutOfMemoryEndsWithAMessage) {
#ifdef LEDARRAY_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer needs far more address space than any of these limits";
#else
    const TUnwritableFolder Folder;
    const TPrivateFontCache Fonts;
    const std::string& Bad = Folder.Path;
    bool OutOfMemorySeen = false;
    for (int Kilobytes = 60000; Kilobytes <= 110000; Kilobytes += 1000) {
        const TRun Run = RunDemo("ulimit -v " + std::to_string(Kilobytes) +
                                     " && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "
                                     "FONTCONFIG_FILE='" +
                                     Fonts.File + "'",
                                 "--screenshot '" + Bad + "'");
        // Fontconfig, which Qt starts while the platform starts, crashes (SIGSEGV inside its XML parser)
        // when memory runs out halfway through reading its configuration, mostly before it can say so.
        const bool FontLibraryCrashed =
            Run.Signal == SIGSEGV &&
            (FontconfigRanOutOfMemory(Run.Output) || Run.Output.find("ledarray-demo:") == std::string::npos);
        EXPECT_TRUE(Run.ExitCode == 1 || Run.ExitCode == 127 || FontLibraryCrashed) << Kilobytes << " kB\n"
                                                                                    << Run.Output;
        EXPECT_EQ(Run.Output.find("terminate called"), std::string::npos) << Run.Output;
        OutOfMemorySeen |= Run.Output.find("ledarray-demo: out of memory") != std::string::npos;
    }
    EXPECT_TRUE(OutOfMemorySeen);
#endif
}

} // namespace
#endif
