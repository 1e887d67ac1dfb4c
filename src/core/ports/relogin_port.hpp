// The main-scene controller's re-login, for the connection monitor below it: resets all state and
// logs in again from the gate. Provided by the controller while it lives; without it the monitor
// logs in through the session manager itself. Main thread only.
#pragma once

#include <optional>

#include "core/net/login_params.hpp"

namespace bluegray {

class ReLoginPort {
  public:
    virtual ~ReLoginPort() = default;
    virtual void InitGame(std::optional<LoginParams> /*loginParams*/, bool /*fromPause*/) {}
};

}  // namespace bluegray
