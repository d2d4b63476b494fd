// SPDX-License-Identifier: MIT
// Whether a QApplication runs: without one (a headless program, a test without a GUI) the peers make
// no widgets and the event loop is not entered.
#pragma once

#include <QApplication>

namespace vcl::native {

inline bool GuiRunning() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

} // namespace vcl::native
