// SPDX-License-Identifier: MIT
// A headless Qt application for the length of one benchmark run, so that the benchmarks without
// windows run without one.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

struct TOffscreenGui {
    int Argc = 1;
    char Name[16] = "ledarray-bench";
    char* Argv[2] = {Name, nullptr};
    std::unique_ptr<QApplication> App;
    TOffscreenGui() {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!getenv("XDG_RUNTIME_DIR")) { // else Qt warns at every start, between the results
            const std::string Runtime = "/tmp/ledarray-bench-runtime-" + std::to_string(getuid());
            mkdir(Runtime.c_str(), 0700);
            setenv("XDG_RUNTIME_DIR", Runtime.c_str(), 1);
        }
        App = std::make_unique<QApplication>(Argc, Argv);
    }
};
