// What the session layer calls on the main-scene controller, which a later task builds. The
// controller registers itself while the main scene runs; "in the main scene" means one is set.
// Main thread only.
#pragma once

#include "core/net/login_params.hpp"

#include <optional>

namespace bluegray {

class GameManagerLink {
public:
    virtual ~GameManagerLink() = default;
    // The main-scene controller's re-login.
    virtual void InitGame(std::optional<LoginParams> loginParams, bool fromPause) = 0;

    static GameManagerLink* Current() { return current_; }
    static void Set(GameManagerLink* link) { current_ = link; }

private:
    static inline GameManagerLink* current_ = nullptr;
};

}  // namespace bluegray
