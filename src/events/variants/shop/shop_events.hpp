// The token shop's events as the events subsystem builds and trades them: the record read from a
// shop event's entry (the events reply's "shopEvents", the calendar's "shop" entries), the texts of
// its type, theme and token sources, and the trade of an offer ("city.eventHandler.collectShopItems"
// {"id": offer, "eventId", "amount"}, all integers).
//
// Points of attention:
// - An offer's price counts only token items of the catalogue: an entry whose item is no token, or
//   a token without a rarity, adds to neither price. The catalogue is loaded before any event list.
// - Only a reply of code 200 is a trade: the offer counts it (UpdateOnPurchase) and the catalogue's
//   token cache is cleared; the owned tokens come by the server's items push. Any other code shows a
//   localised error toast (the server's message goes to the log only) and changes nothing.
// - The trade runs on the main-scene controller's object, so it finishes after the shop window
//   closed; `onDone` follows in every case.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/net/response.hpp"
#include "model/state/event_theme.hpp"
#include "model/state/shop_event.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {
class DomainContext;
}  // namespace bluegray

namespace bluegray::shop_events {

inline constexpr const char* CollectShopItemsRoute = "city.eventHandler.collectShopItems";

// The record of one entry (every key optional; a date missing or unreadable keeps its default).
std::shared_ptr<ShopEvent> MakeShopEvent(const JsonNode& entry);
std::shared_ptr<ShopItemDetails> MakeShopItemDetails(std::int32_t eventId, const JsonNode& json);

// "shop_halloween", "shop_christmas", "shop_chinese", else "shop".
std::string GetTypeName(EventTheme theme);
// "Halloween", "Winter2018", "Chinese", else empty.
std::string GetSpecialEventType(EventTheme theme);
// The text of "shopEvent" + the source with its first letter upper-cased + the theme's suffix.
std::string GetLocalizedSourceName(std::string_view source, EventTheme theme);

JsonObject ShopEventTradeBody(std::int32_t eventId, std::int32_t shopItemId, std::int32_t amount);
// RequestManager::ShopEventTrade: fills `response` (which must outlive the routine).
Routine ShopEventTradeRequest(Response& response, std::int32_t eventId, std::int32_t shopItemId,
                              std::int32_t amount);
// GameManager::ShopEventTrade.
void ShopEventTrade(std::int32_t eventId, std::int32_t shopItemId, std::int32_t amount,
                    std::function<void()> onDone = {});

// The event loading's hooks: "shopEvents" of the events reply into Game::ShopEvents and the
// calendar's "shop" entries, set through the events' context (undone at its uninstall).
void InstallHooks(DomainContext& context);

}  // namespace bluegray::shop_events
