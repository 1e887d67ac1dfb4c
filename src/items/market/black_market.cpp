/*
 * Keeps the black market's offers in Game and talks to the server about them. Replies from the
 * init, refresh and purchase requests pass through one reader, which rebuilds the whole offer
 * list, while a separately delivered offer is appended to it. Each offer becomes a catalogue item
 * carrying a market record with position, currency, price and comparison with the regular store.
 * Requests share one sender that turns a failed send into an ordinary callback, so completion
 * steps run either way. Parsing tolerates bad members by logging and skipping them.
 */
#include "items/market/black_market.hpp"

#include <algorithm>
#include <array>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/attribution_port.hpp"
#include "items/use/item_requests.hpp"
#include "model/config/convert_json.hpp"
#include "model/items/item_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

using Position = BlackMarketDetail::BlackMarketPosition;

// The order matters: the index of a name is cast to the market position, so "thirdItem" becomes
// position 2.
constexpr std::array<std::string_view, 4> kSlots{"firstItem", "secondItem", "thirdItem", "fourthItem"};

// The offer's item with its record filled; none when the catalogue lacks the id.
std::shared_ptr<Item> Offer(Position position, const JsonNode& offer) {
    const JsonNode* idNode = item_json::Field(offer, "itemId");
    const std::string id = idNode != nullptr ? ConvertJson::ToString(*idNode) : std::string();
    // A missing or empty item id means there is no offer, so the slot simply yields no item.
    if (id.empty()) return nullptr;
    ItemsHandler& items = ItemsHandler::Instance();
    std::shared_ptr<Item> item;
    // A lookup that throws costs only this one offer; the caller goes on with the others.
    try {
        item = items.GetItem(std::string_view(id));
    } catch (const std::exception& error) {
        log::Warn("[items] black-market offer of \"{}\" skipped: {}", id, error.what());
        return nullptr;
    }
    if (!item) return nullptr;
    BlackMarketDetail& detail = item->BlackMarketDetail();
    detail.Position = position;
    // Currency and price are optional: a missing key leaves the value the record already had.
    // Currency has to be read before the exclusivity test below.
    if (const JsonNode* currency = item_json::Field(offer, "currency")) {
        detail.Currency = static_cast<BlackMarketDetail::CurrencyType>(ConvertJson::ToInt32(currency));
    }
    if (const JsonNode* price = item_json::Field(offer, "price")) detail.Price = ConvertJson::ToInt32(price);
    const bool sold = items.GetStoreItem(id) != nullptr;
    // An offer is non-exclusive only when the regular store sells the item and the offer is priced
    // in gold. An item the store sells but the market offers in another currency is exclusive and
    // still gets its previous gold cost.
    detail.IsExclusive = !sold || detail.Currency != BlackMarketDetail::CurrencyType::Gold;
    if (sold) detail.PreviousGoldCost = items.GetItemCost(item->IntegerId());
    return item;
}

void Toast(std::string_view title, const std::string& text, const std::string& icon) {
    // Without a notification instance the toast is silently dropped.
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(texts::Term(title), text, icon);
}

void ConnectionToast() {
    Toast("NoInternetConnectionTitle", texts::Term("NoInternetConnectionDescription"), "error_icon");
}

void Send(const std::string& route, const JsonObject& body, std::function<void(Response)> onReply) {
    try {
        // The callback is passed without being moved, because the handler below still needs it if
        // the request throws.
        RequestManager::Instance().Request(route, body, onReply);
    } catch (const std::exception& error) {
        log::Warn("[items] {} not sent: {}", route, error.what());
        // Answers a failed send with a default Response, so the caller's completion and unblocking
        // steps still run.
        onReply(Response());
    }
}

// Reads the reply's "blackMarket" when it has one; true when it had.
bool ReadReply(const Response& reply) {
    const JsonNode* market = item_json::Field(reply.Message(), "blackMarket");
    if (market == nullptr) return false;
    BlackMarket::ReadBlackMarket(*market);
    return true;
}

}  // namespace

std::vector<std::shared_ptr<Item>> BlackMarket::ReadOffers(const JsonNode& blackMarket) {
    std::vector<std::shared_ptr<Item>> offers;
    const JsonObject* members = blackMarket.if_object();
    if (members == nullptr) return offers;
    Game& game = Game::Instance();
    // Offers are collected in the order of the JSON members, not by slot; the slot is kept in the
    // item's record. Unknown member names are ignored.
    for (const auto& [key, value] : *members) {
        // The guard sits inside the loop, so one malformed member is skipped while the rest are
        // still read.
        try {
            if (key == "refreshes") {
                // The refresh counter goes straight into Game even though this function otherwise
                // only returns offers. RefreshPrice depends on it.
                game.m_blackMarketRefreshesCount = ConvertJson::ToUInt32(value);
                continue;
            }
            const auto slot = std::find(kSlots.begin(), kSlots.end(), std::string_view(key));
            if (slot == kSlots.end()) continue;
            if (auto item = Offer(static_cast<Position>(slot - kSlots.begin()), value))
                offers.push_back(std::move(item));
        } catch (const std::exception& error) {
            log::Warn("[items] black-market member \"{}\" skipped: {}", std::string_view(key), error.what());
        }
    }
    return offers;
}

void BlackMarket::ReadBlackMarket(const JsonNode& blackMarket) {
    // Replaces the list as a whole. A value that is not an object yields no offers and therefore
    // empties it.
    Game::Instance().BlackMarketItems = ReadOffers(blackMarket);
}

void BlackMarket::ReadPostInitOffer(const JsonNode& positionAndOffer) {
    const JsonNode* position = item_json::Field(positionAndOffer, "position");
    const JsonNode* offer = item_json::Field(positionAndOffer, "offer");
    if (position == nullptr || offer == nullptr) return;
    const std::int32_t slot = ConvertJson::ToInt32(position);
    // Only 0 to 3 are valid positions, matching the four slot names; anything else is dropped
    // before the cast.
    if (slot < 0 || slot > 3) return;
    if (auto item = Offer(static_cast<Position>(slot), *offer))
        Game::Instance().BlackMarketItems.push_back(std::move(item));
}

std::uint32_t BlackMarket::RefreshPrice() {
    const Game& game = Game::Instance();
    // Multiplies in 64 bits so that a large product is not wrapped before it is capped. With 3
    // refreshes, a step of 50 and a maximum of 100, the product 150 becomes 100; with no refreshes
    // the price is 0.
    const std::uint64_t price =
        static_cast<std::uint64_t>(game.m_blackMarketRefreshesCount) * game.m_blackMarketRefreshesStep;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(price, game.m_blackMarketRefreshesMaxCost));
}

void BlackMarket::RequestNewBlackMarketItem(bool inBackground, std::function<void()> onComplete) {
    // A foreground request blocks the interface until the reply; the same flag is captured so that
    // the unblocking below matches this call exactly.
    if (!inBackground) InterfaceBlocking::Instance().BlockUI("");
    Send(item_requests::kBlackMarketInit, JsonObject(), [inBackground, onComplete](Response reply) {
        if (reply.Code() == Response::OK) {
            ReadReply(reply);
        } else {
            log::Error("Request new Item not working {}", boost::json::serialize(reply.Message()));
        }
        // Runs on success and on failure, and before the interface is unblocked, so the callback
        // can update the screen while input is still held.
        if (onComplete) onComplete();
        if (!inBackground) InterfaceBlocking::Instance().UnBlockUI("");
    });
}

void BlackMarket::RefreshBlackMarketItem(std::uint32_t count, std::function<void()> onComplete) {
    Send(item_requests::kBlackMarketRefresh, item_requests::RefreshBlackMarketItem(count),
         [onComplete](Response reply) {
             if (reply.Code() == Response::OK) {
                 Ports::Get<AttributionPort>().TrackEvent("blackMarketRefresh");
                 ReadReply(reply);
             } else {
                 // Code 0 is treated as no connection and gets a toast; other failures are only
                 // logged. The completion callback runs in each case.
                 if (reply.Code() == 0) ConnectionToast();
                 log::Error("Refresh Item not working {}", boost::json::serialize(reply.Message()));
             }
             if (onComplete) onComplete();
         });
}

void BlackMarket::BuyBlackMarketItem(const std::shared_ptr<Item>& item, std::int32_t price,
                                     const std::string& position, std::int32_t currency) {
    if (!item) return;
    log::Info("[items] black-market purchase of {} for {} in currency {} at {}", item->Id(), price, currency,
              position);
    Send(item_requests::kBlackMarketPurchase,
         item_requests::PurchaseBlackMarketItem(item->IntegerId(), price, position, currency),
         [item](Response reply) {
             if (reply.Code() == Response::OK) {
                 Ports::Get<AttributionPort>().TrackEvent("purchaseStoreItem");
                 // The new offers are stored first. The confirmation toast and the second event
                 // follow only when the reply carried a market; an OK reply without one tracks
                 // just the store purchase.
                 if (ReadReply(reply)) {
                     std::string text = texts::Term("ConfirmationGetItemMessage");
                     const std::pair<std::string_view, std::string> fills[] = {
                         {"{ITEM_AMOUNT}", "1"}, {"{ITEM_NAME}", item->GetTitle()}};
                     // Fills the first occurrence of each placeholder: "{ITEM_AMOUNT} x
                     // {ITEM_NAME}" for an item titled "Shield" becomes "1 x Shield". A
                     // translation lacking a placeholder is left as it is.
                     for (const auto& [what, with] : fills) {
                         if (const auto at = text.find(what); at != std::string::npos)
                             text.replace(at, what.size(), with);
                     }
                     Toast("ConfirmationGetItemTitle", text, item->GetIconSpriteName());
                     Ports::Get<AttributionPort>().TrackEvent("blackMarketPurchaseItem");
                 }
             } else if (reply.Code() == 0) {
                 ConnectionToast();
             } else {
                 InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("ActionNotCompleted"), "",
                                                                texts::Term("PleaseTryAgainLater"), false);
             }
             // Fires after every reply, successful or not, so listeners must not read it as proof
             // of a purchase. A null item returns earlier and does not raise it.
             GameManager::OnBuyBlackMarketItem.Invoke();
         });
}

}  // namespace bluegray
