// What the account window asks of the store about the player's subscriptions before a deletion: the
// player's subscriptions and the internal ids of the store packs. Provided by the store subsystem;
// without it the player holds no subscription. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace bluegray {

class SubscriptionsPort {
  public:
    struct PlayerSubscription {
        bool IsAutoRenewableSubscription = false;
        bool IsActive = false;
        std::string SpecialTitle;
        std::string PackId;
    };

    virtual ~SubscriptionsPort() = default;
    // The player's subscriptions, in the model's order.
    virtual std::vector<PlayerSubscription> PlayerSubscriptions() const { return {}; }
    // The internal ids of the store packs.
    virtual std::vector<std::string> GameStorePackIds() const { return {}; }
};

}  // namespace bluegray
