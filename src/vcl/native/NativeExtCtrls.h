// SPDX-License-Identifier: MIT
// The windowing side's timer, declared without Qt (implemented in TimerEngine.cpp).
#pragma once

#include <functional>
#include <memory>

namespace vcl::native {

// A periodic tick delivered by the event loop.
class TTimerEngine {
  public:
    virtual ~TTimerEngine() = default;
    // Starts (or restarts) ticking every Interval ms; Interval > 0.
    virtual void Start(int Interval) = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool Active() const = 0;
};

// nullptr without a running GUI.
std::unique_ptr<TTimerEngine> CreateTimerEngine(std::function<void()> OnTick);

} // namespace vcl::native
