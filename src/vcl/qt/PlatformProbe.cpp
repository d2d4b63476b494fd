// SPDX-License-Identifier: MIT
// Whether Qt's windowing platform can start, asked of a copy of the process.
//
// Qt ends the process (abort, inside QGuiApplication's constructor) when the platform it is told to
// use cannot be loaded (an unknown name, a missing plugin) or cannot reach its display (an X display
// nobody serves, a Wayland socket without a compositor). Which platform Qt picks, and how each one
// fails, is Qt's own business; so instead of guessing, a forked child starts the platform with the
// program's arguments and environment and ends at once. Its exit tells whether the real start would
// succeed, and Qt's first line on its stderr tells why not.
#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "vcl/native/NativeForms.h"

namespace vcl::native {

namespace {

// A display that takes the connection but never answers must not hold the program for ever.
constexpr int ProbeTimeoutMilliseconds = 20000;

const char* Environment(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value && *Value ? Value : nullptr;
}

// The value of Qt's option -Name ("-name value", "--name value", "-name=value"), or nullptr; with
// Index, where the option starts.
const char* QtOption(int Argc, char** Argv, std::string_view Name, int* Index = nullptr) {
    for (int I = 1; I < Argc; ++I) {
        std::string_view Arg = Argv[I];
        if (Arg.starts_with("--")) Arg.remove_prefix(1);
        if (!Arg.starts_with('-') || Arg.substr(1, Name.size()) != Name) continue;
        const std::string_view Rest = Arg.substr(1 + Name.size());
        const char* Value = Rest.empty() && I + 1 < Argc ? Argv[I + 1]
                            : Rest.starts_with('=')      ? Argv[I] + (std::strlen(Argv[I]) - Rest.size() + 1)
                                                         : nullptr;
        if (!Value) continue;
        if (Index) *Index = I;
        return Value;
    }
    return nullptr;
}

// The child: starts the platform and reports by its exit code. Qt's messages go to the pipe.
[[noreturn]] void StartPlatformInChild(int Argc, char** Argv, int ErrorPipe) {
    const rlimit NoCoreDump{0, 0};
    ::setrlimit(RLIMIT_CORE, &NoCoreDump); // an abort here is an answer, not a crash to keep
    ::dup2(ErrorPipe, STDERR_FILENO);
    if (const int Null = ::open("/dev/null", O_WRONLY); Null >= 0) ::dup2(Null, STDOUT_FILENO);
    std::vector<char*> Arguments(Argv, Argv + Argc);
    Arguments.push_back(nullptr);
    int Count = Argc;
    QGuiApplication Probe(Count, Arguments.data());
    ::_exit(0); // no destructors, no exit handlers: the parent owns all of that
}

// Reads the child's stderr until it ends or the time is up; false on time-out.
bool ReadUntilEnd(int Handle, std::string& Output) {
    char Buffer[4096];
    for (int Waited = 0; Waited < ProbeTimeoutMilliseconds;) {
        pollfd Poll{Handle, POLLIN, 0};
        const int Ready = ::poll(&Poll, 1, 100);
        if (Ready < 0 && errno != EINTR) return true;
        if (Ready == 0) Waited += 100;
        if (Ready <= 0) continue;
        const ssize_t Got = ::read(Handle, Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR) continue;
        if (Got <= 0) return true;
        if (Output.size() < 65536) Output.append(Buffer, size_t(Got));
    }
    return false;
}

// Qt's first line, without its logging category ("qt.qpa.xcb: could not connect to display :97").
std::string FirstLine(const std::string& Output) {
    std::string Line = Output.substr(0, Output.find('\n'));
    if (Line.starts_with("qt.")) {
        const size_t Colon = Line.find(": ");
        if (Colon != std::string::npos) Line.erase(0, Colon + 2);
    }
    return Line;
}

std::string ProbeInChild(int Argc, char** Argv) {
    int Pipe[2];
    if (::pipe2(Pipe, O_CLOEXEC) != 0) return {}; // no way to ask: let Qt try
    std::fflush(nullptr);                         // nothing buffered may be written twice
    const pid_t Child = ::fork();
    if (Child == 0) {
        ::close(Pipe[0]);
        StartPlatformInChild(Argc, Argv, Pipe[1]);
    }
    ::close(Pipe[1]);
    if (Child < 0) {
        ::close(Pipe[0]);
        return {};
    }
    std::string Output;
    const bool Ended = ReadUntilEnd(Pipe[0], Output);
    ::close(Pipe[0]);
    if (!Ended) ::kill(Child, SIGKILL);
    int Status = 0;
    while (::waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
    }
    if (!Ended)
        return "Qt's windowing platform did not start within " +
               std::to_string(ProbeTimeoutMilliseconds / 1000) + " s";
    if (WIFEXITED(Status) && WEXITSTATUS(Status) == 0) return {};
    std::string Reason = FirstLine(Output);
    if (Reason.empty() && WIFSIGNALED(Status)) Reason = "ended by signal " + std::to_string(WTERMSIG(Status));
    return "Qt's windowing platform cannot start" + (Reason.empty() ? std::string() : " (" + Reason + ")");
}

} // namespace

std::string GuiStartProblem(int Argc, char** Argv) {
    if (QCoreApplication::instance()) return {}; // one runs already
    const char* Platform = QtOption(Argc, Argv, "platform");
    if (!Platform) Platform = Environment("QT_QPA_PLATFORM");
    // Offscreen needs no display; its plugin comes with Qt's base libraries.
    if (Platform && std::string_view(Platform).starts_with("offscreen")) return {};
    std::string Problem = ProbeInChild(Argc, Argv);
    if (!Problem.empty() && !Platform && !Environment("DISPLAY") && !Environment("WAYLAND_DISPLAY"))
        return "No display available (DISPLAY and WAYLAND_DISPLAY are not set)";
    return Problem;
}

void UseOffscreenPlatform(int& Argc, char** Argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The command line would outrank the environment: its platform options go.
    int Index = 0;
    while (QtOption(Argc, Argv, "platform", &Index)) {
        const std::string_view Arg = Argv[Index];
        const int Taken = Arg.find('=') == std::string_view::npos ? 2 : 1; // "-platform x" or "-platform=x"
        for (int I = Index; I + Taken < Argc; ++I) Argv[I] = Argv[I + Taken];
        Argc -= Taken;
        Argv[Argc] = nullptr;
    }
}

} // namespace vcl::native
