// SPDX-License-Identifier: MIT
// Whether the program can open a window, decided before Qt is asked: Qt ends the process (abort) when
// the display it is told to use cannot be reached, so the program checks first and takes its
// headless path instead.
//
// An X display is tried the way Qt's own platform plugin connects, through libxcb, loaded at run time
// so that the program needs no X library to build or to run offscreen.
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <string_view>

#include "DemoOptions.h"

namespace {

const char* Environment(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value && *Value ? Value : nullptr;
}

// The value of a Qt option given as "-name value", "--name value" or "-name=value"; nullptr if absent.
const char* QtOption(int Argc, const char* const* Argv, std::string_view Name) {
    for (int I = 1; I < Argc; ++I) {
        std::string_view Arg = Argv[I];
        if (Arg.starts_with("--")) Arg.remove_prefix(1);
        if (!Arg.starts_with('-') || Arg.substr(1, Name.size()) != Name) continue;
        const std::string_view Rest = Arg.substr(1 + Name.size());
        if (Rest.empty() && I + 1 < Argc) return Argv[I + 1];
        if (Rest.starts_with('=')) return Argv[I] + (std::string_view(Argv[I]).size() - Rest.size() + 1);
    }
    return nullptr;
}

bool XDisplayReachable(const char* DisplayName) {
    void* Library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!Library) return false; // then Qt's X platform cannot load either
    using TConnect = void* (*)(const char*, int*);
    using TCheck = int (*)(void*);
    using TDisconnect = void (*)(void*);
    const auto Connect = reinterpret_cast<TConnect>(dlsym(Library, "xcb_connect"));
    const auto HasError = reinterpret_cast<TCheck>(dlsym(Library, "xcb_connection_has_error"));
    const auto Disconnect = reinterpret_cast<TDisconnect>(dlsym(Library, "xcb_disconnect"));
    bool Reachable = false;
    if (Connect && HasError && Disconnect) {
        void* Connection = Connect(DisplayName, nullptr); // never null: a failed one carries its error
        Reachable = Connection && HasError(Connection) == 0;
        if (Connection) Disconnect(Connection);
    }
    dlclose(Library);
    return Reachable;
}

} // namespace

std::string DisplayProblem(int Argc, const char* const* Argv) {
    const char* Platform = QtOption(Argc, Argv, "platform");
    if (!Platform) Platform = Environment("QT_QPA_PLATFORM");
    // A platform chosen explicitly brings its own idea of a screen, except X, which is checked below.
    if (Platform && !std::string_view(Platform).starts_with("xcb")) return {};
    const char* Display = QtOption(Argc, Argv, "display");
    if (!Display) Display = Environment("DISPLAY");
    if (!Display) {
        if (!Platform && Environment("WAYLAND_DISPLAY")) return {};
        return "No display available (DISPLAY and WAYLAND_DISPLAY are not set)";
    }
    if (XDisplayReachable(Display)) return {};
    return std::string("The display '") + Display + "' cannot be reached";
}
