// SPDX-License-Identifier: MIT
// Collects qWarning() output while it lives (and keeps it off the console), for tests of input that is
// meant to be refused with a warning. Messages and Counted keep growing; a test clears them or compares
// against the value before its own calls.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class WarningLog {
  public:
    WarningLog() { Previous = qInstallMessageHandler(&Collect); }
    ~WarningLog() { qInstallMessageHandler(Previous); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    static inline QStringList Messages;
    static inline int Counted = 0;

  private:
    static void Collect(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
        if (Type != QtWarningMsg) return;
        Messages << Message;
        ++Counted;
    }
    QtMessageHandler Previous = nullptr;
};
