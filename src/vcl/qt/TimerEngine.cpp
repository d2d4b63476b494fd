// SPDX-License-Identifier: MIT
// TTimer's ticks from a QTimer.
#include <QCoreApplication>
#include <QTimer>

#include "vcl/native/NativeExtCtrls.h"

namespace vcl::native {

namespace {

class TQtTimerEngine : public TTimerEngine {
  public:
    explicit TQtTimerEngine(std::function<void()> OnTick) {
        // The timer is both sender and context, so destroying the engine ends the connection and
        // stops its ticks.
        QObject::connect(&FTimer, &QTimer::timeout, &FTimer, std::move(OnTick));
    }
    void Start(int Interval) override { FTimer.start(Interval); }
    void Stop() override { FTimer.stop(); }
    [[nodiscard]] bool Active() const override { return FTimer.isActive(); }

  private:
    QTimer FTimer;
};

} // namespace

std::unique_ptr<TTimerEngine> CreateTimerEngine(std::function<void()> OnTick) {
    // Without a Qt application there is nothing to dispatch timeouts, so no engine is made.
    if (!QCoreApplication::instance()) return nullptr;
    return std::make_unique<TQtTimerEngine>(std::move(OnTick));
}

} // namespace vcl::native
