// The purchase of an event's pass with gold, and the rule that decides how the unlock button buys
// it.
//
// Points of attention:
// - Only a 200 unlocks the pass: the event's HasEventPass is set and OnUnlockEventPass raised with
//   its id; any other code (0 included) changes nothing and shows nothing.
// - An event no longer in the event list when the reply comes changes nothing.
// Main thread only.
#pragma once

#include <cstdint>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::event_pass {

inline constexpr const char* BuyEventPassRoute = "city.eventHandler.buyEventPass";
// {"eventId": the id as a string of its decimal digits}.
JsonObject BuyEventSeasonPassBody(std::int32_t eventId);
// RequestManager::BuyEventSeasonPass.
Routine SendBuyEventSeasonPass(Response& response, std::int32_t eventId);
// GameManager::BuyEventSeasonPass: starts the purchase routine.
void BuyEventSeasonPass(std::int32_t eventId);
// The purchase routine's answer to the reply: true when the pass was unlocked.
bool ApplyBuyEventSeasonPassReply(std::int32_t eventId, const Response& reply);

// How the unlock button buys a pass of `price` gold with `gold` held: the store's offer when the
// gold is short, at once when the price is at most 4,999 and below 90 % of the gold, else after a
// question.
enum class PassPurchase { GoToStore, BuyNow, AskFirst };
PassPurchase DecidePassPurchase(std::int64_t price, std::int64_t gold);

}  // namespace bluegray::event_pass
