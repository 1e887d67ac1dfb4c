// What the event calendar asks of the store: a fresh web-shop sign-in token (the store's refresh
// on "city.zoltTokenHandler.refresh"). Provided by the store subsystem; without it there is no
// token and the web shop does not open. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/clock/clock.hpp"
#include "platform/loop/task.hpp"

namespace bluegray {

struct WebShopToken {
    std::string Token;
    Clock::TimePoint ExpireAt = kMinDateTime;
};

class WebShopPort {
  public:
    virtual ~WebShopPort() = default;
    // The token of a reply of code 200, or none.
    virtual Task<std::optional<WebShopToken>> GetWebShopToken() { co_return std::nullopt; }
};

}  // namespace bluegray
