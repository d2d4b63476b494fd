// SPDX-License-Identifier: MIT
// Restore-on-exit in one line: an action that runs when a scope ends.
//
//   FSizing = true;
//   auto Reset = ScopeExit([&] { FSizing = false; });      // however the scope is left
//   auto Undo = ScopeFail([&] { FCount = OldCount; });     // only when an exception leaves it
//
// Dismiss() cancels the action once the work it guards has succeeded. When an exception is already
// leaving the scope, an exception from the action itself is dropped, so the first error is the one
// reported (a destructor must not throw during unwinding).
#pragma once

#include <exception>
#include <utility>

namespace vcl {

template <class TAction> class TScopeGuard {
  public:
    TScopeGuard(TAction Action, bool OnlyOnFailure)
        : FAction(std::move(Action)), FOnlyOnFailure(OnlyOnFailure), FExceptions(std::uncaught_exceptions()) {
    }
    TScopeGuard(const TScopeGuard&) = delete;
    TScopeGuard& operator=(const TScopeGuard&) = delete;

    ~TScopeGuard() noexcept(false) {
        if (FDismissed) return;
        if (std::uncaught_exceptions() > FExceptions) {
            try {
                FAction();
            } catch (...) {
            }
        } else if (!FOnlyOnFailure) {
            FAction();
        }
    }

    void Dismiss() { FDismissed = true; }

  private:
    TAction FAction;
    bool FOnlyOnFailure;
    bool FDismissed = false;
    int FExceptions;
};

// Runs Action when the scope ends, normally or by an exception.
template <class TAction> [[nodiscard]] TScopeGuard<TAction> ScopeExit(TAction Action) {
    return TScopeGuard<TAction>(std::move(Action), false);
}

// Runs Action only when an exception leaves the scope: the rollback of a change that failed.
template <class TAction> [[nodiscard]] TScopeGuard<TAction> ScopeFail(TAction Action) {
    return TScopeGuard<TAction>(std::move(Action), true);
}

} // namespace vcl
