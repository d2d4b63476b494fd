// SPDX-License-Identifier: MIT
// What a client of an action (a button, a menu item) takes from it when the action changes.
#pragma once

namespace vcl {

class TAction;

class TActionClient {
  public:
    virtual ~TActionClient() = default;
    virtual void ActionChanged(const TAction& Action) = 0;
};

} // namespace vcl
