// Using and buying items and the two speed-up requests: each operation sends its request and, when
// the reply comes, shows the outcome and lets the item kind apply its effect. Owned counts are not
// changed here: they come back by the item push.
//
// Points of attention:
// - Only code 200 is success. Code 0 (the connection ended before the reply) shows the connection
//   error toast; every other code takes the operation's failure path. Nothing of a use's effect
//   (the kind's AfterUseItem, toasts of success, attribution) happens without a 200.
// - One use per item at a time: while a use (or buy-and-use) of an item waits for its reply, a
//   second use of the same item is refused, so one click cannot spend twice.
// - The client sends the amounts and prices it shows; the server must check them.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "items/use/item_requests.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class Item;
class QueueTimer;
class Response;

class ItemUse {
  public:
    static ItemUse& Instance();

    // The checks of the item's kind (a boost's replace check; a speed-up or a lord XP item that
    // would waste much asks first), then the use. False when refused because a use of that item is
    // in flight, or a random teleport that the marches out forbid.
    bool UseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                 std::shared_ptr<QueueTimer> timer = nullptr, const JsonNode* info = nullptr,
                 const JsonObject* extraParams = nullptr);
    // Buys and uses in one request, without the checks. False when refused as above. `onReply`
    // learns, after the reply's own handling, whether the reply was a 200.
    bool BuyAndUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                       std::shared_ptr<QueueTimer> timer = nullptr, const JsonNode* info = nullptr,
                       const JsonObject* extraParams = nullptr,
                       std::function<void(bool succeeded)> onReply = nullptr);
    void BuyItem(const std::shared_ptr<Item>& item, std::uint32_t amount);
    // `resourceKey` names what the items add ("bookmarkSlots", a resource's text id), whatever
    // language the shown `resourceName` is in: the bookmark capacity follows the key.
    void BuyAndUseAmountItems(const item_requests::ItemAmounts& useItems,
                              const item_requests::ItemAmounts& buyItems, std::uint64_t totalQuantity,
                              const std::string& resourceKey, const std::string& resourceName,
                              const std::string& iconName);
    // Finishes a building upgrade within the free allowance (or the server's choice for another
    // timer) behind the loader; `onDone` runs whatever the reply.
    void UseFreeSpeedUp(const std::shared_ptr<QueueTimer>& timer, std::function<void()> onDone = nullptr);
    void StartInstantComplete(const std::string& timerType, std::uint32_t goldCost);

    // The wasted seconds that make a speed-up ask first; none when it does not.
    static std::optional<std::uint32_t> SpeedUpWaste(std::uint32_t quantity, std::int32_t timeLeft);
    // The experience beyond what the commander can still take that makes a lord XP item ask first;
    // none when it does not.
    static std::optional<std::int64_t> LordXpWaste(std::uint32_t quantity, std::uint32_t amount,
                                                   std::int64_t remaining);
    bool IsInFlight(std::int32_t itemId) const { return inFlight_.contains(itemId); }

  private:
    bool IUseItem(std::shared_ptr<Item> item, std::uint32_t amount, std::shared_ptr<QueueTimer> timer,
                  bool buy, std::optional<JsonNode> info, std::optional<JsonObject> extraParams,
                  std::function<void(bool)> onReply = nullptr);
    void AfterUseReply(const std::shared_ptr<Item>& item, std::uint32_t amount, bool buy,
                       const std::optional<JsonNode>& info, const Response& reply);

    std::unordered_set<std::int32_t> inFlight_;
};

}  // namespace bluegray
