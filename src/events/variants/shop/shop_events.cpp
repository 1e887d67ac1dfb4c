/*
 * Turns the server's shop-event JSON into ShopEvent objects, supplies the names and texts that
 * depend on their theme, and carries out trades in the shop. InstallHooks connects the parsing to
 * event loading: one hook replaces the game's whole shop list, the other creates single events of
 * type "shop". A trade starts in ShopEventTrade, runs as a routine on the main controller and
 * waits for the server's answer. Only a success changes the local state; a refusal ends in a
 * toast.
 */
#include "events/variants/shop/shop_events.hpp"

#include "core/game/domain_module.hpp"

#include <cctype>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "events/loading/event_loading.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/special_event_handler.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/items/token_item_kind.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/event_themes.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::shop_events {
namespace {

namespace tj = tolerant_json;

// The quoted T and Z are literal characters, and fff asks for three digits of milliseconds.
constexpr std::string_view kShopDateFormat = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";
constexpr const char* kShopWindow = "ShopEvent Window";

// The target is written only after a successful parse. A missing or non-string entry is passed
// over silently, while a string in the wrong format is logged by its key.
void ReadShopDate(const JsonNode& entry, std::string_view key, Clock::TimePoint& into) {
    const JsonNode* node = tj::Member(entry, key);
    if (node == nullptr || !node->is_string()) return;
    if (const auto date = Utils::ParseExactUtc(std::string_view(node->as_string()), kShopDateFormat))
        into = *date;
    else
        log::Warn("[events] shop event date \"{}\" does not parse: kept at its default", key);
}

// A missing list and a value that is not an array both give an empty result, so callers can hand
// over an optional member unchecked.
std::vector<ItemDetails> ReadItemList(const JsonNode* list) {
    std::vector<ItemDetails> items;
    if (list == nullptr || !list->is_array()) return items;
    for (const JsonNode& element : list->as_array()) items.push_back(ReadItemDetails(element));
    return items;
}

// The rarity comes from the item catalogue and not from the shop data. An unknown id, an item that
// is not a token and a token without data all end in None, as the casts pass null along.
TokenRarity RarityOfToken(std::int32_t itemId) {
    const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(itemId);
    const auto* token = dynamic_cast<const ItemToken*>(item.get());
    const BaseItemToken* data = token != nullptr ? token->TypedData() : nullptr;
    return data != nullptr ? data->TokenRarity : TokenRarity::None;
}

EventTheme ShopThemeOf(const JsonNode* node) {
    if (node == nullptr || node->is_null()) return EventTheme::Generic;
    // The cast accepts any number, so the name lookup serves as the range check: a value without a
    // theme name falls back to Generic.
    const auto theme = static_cast<EventTheme>(tj::Int(node, "specialEvent"));
    return EventThemeName(theme).empty() ? EventTheme::Generic : theme;
}

// The refusal's toast says why, in the server's own words (escaped, as it may hold markup); a
// refusal without a reason says to try again later.
void ShowTradeError(const Response& response) {
    const std::string message = tj::Text(tj::Member(response.Message(), "errorMessage"));
    log::Warn("[events] the shop trade was refused (code {}): {}", response.Code(), message);
    const std::string text =
        message.empty() ? texts::Term("PleaseTryAgainLater") : Utils::EscapeRichText(message);
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("EventShopExchangeErrorText"), text, "advisor_circle");
}

void ApplyTrade(std::int32_t eventId, std::int32_t shopItemId, std::int32_t amount) {
    // Runs before the shop list is checked, so the token counts are reset after each successful
    // trade, even if the shop itself is no longer loaded.
    Ports::Get<ItemCataloguePort>().ResetPlayerTokens();
    const Game& game = Game::Instance();
    if (!game.ShopEvents) return;
    for (const auto& event : *game.ShopEvents) {
        if (!event || event->ID != eventId) continue;
        // The shop window's rows offer the multiple trade afresh after every trade.
        if (ScreenManager* screens = ScreenManager::Find();
            screens != nullptr && screens->HasScreen(kShopWindow))
            for (const auto& item : event->ShopItems)
                if (item) item->TradeMultipleUnlocked = false;
        // The purchase is booked on the local offer, so it shows the new count without loading the
        // events again. An offer that is not found is skipped.
        if (const auto item = event->FindItem(shopItemId)) item->UpdateOnPurchase(amount);
        return;
    }
}

// The parameters are taken by value because the routine goes on after ShopEventTrade has returned;
// references to the caller's variables would dangle at the first wait.
Routine IShopEventTrade(std::int32_t eventId, std::int32_t shopItemId, std::int32_t amount,
                        std::function<void()> onDone) {
    // Lives in the routine's own frame, so the reference handed to the request stays valid while
    // the routine waits.
    Response response;
    co_await ShopEventTradeRequest(response, eventId, shopItemId, amount);
    if (response.Code() == static_cast<std::int32_t>(ResponseCode::Success))
        ApplyTrade(eventId, shopItemId, amount);
    else
        ShowTradeError(response);
    // Called after success and refusal alike, and only once the local state or the toast is done,
    // so the caller can refresh its view from here.
    if (onDone) onDone();
}

}  // namespace

// Builds one offer and adds up its price by rarity. Tokens of 2 rare, 3 rare and 5 common give
// RequiredRareTokens 5 and RequiredCommonTokens 5.
std::shared_ptr<ShopItemDetails> MakeShopItemDetails(std::int32_t eventId, const JsonNode& json) {
    auto offer = std::make_shared<ShopItemDetails>();
    offer->EventID = eventId;
    offer->ID = tj::Int(tj::Member(json, "id"), "shop item id");
    offer->Limit = tj::Int(tj::Member(json, "limit"), "limit");
    // The count is optional: without the member the offer keeps its default.
    if (const JsonNode* purchases = tj::Member(json, "purchases"))
        offer->Purchases = tj::Int(purchases, "purchases");
    offer->Items = ReadItemList(tj::Member(json, "items"));
    offer->Tokens = ReadItemList(tj::Member(json, "tokens"));
    // Needs the item catalogue to be filled already. A token it does not know has rarity None and
    // counts towards neither total, although it stays in the Tokens list.
    for (const ItemDetails& token : offer->Tokens) {
        switch (RarityOfToken(token.ID)) {
            case TokenRarity::Rare:
                offer->RequiredRareTokens += token.Amount;
                break;
            case TokenRarity::Common:
                offer->RequiredCommonTokens += token.Amount;
                break;
            case TokenRarity::None:
                break;
        }
    }
    return offer;
}

// Builds a whole event from one entry. The order matters in two places: the id is read before the
// offers, which store it, and the theme before the title, which depends on it.
std::shared_ptr<ShopEvent> MakeShopEvent(const JsonNode& entry) {
    auto event = std::make_shared<ShopEvent>();
    event->ID = tj::Int(tj::Member(entry, "id"), "shop event id");
    // Seen marks and the events window find events by Id.
    event->Id = event->ID;
    event->Type = tj::Text(tj::Member(entry, "type"));
    event->GameEventScope = GameEvent::EventScope::ShopEvent;
    event->Category = texts::Term("ShopEvent");
    ReadShopDate(entry, "startAt", event->StartDate);
    ReadShopDate(entry, "finishAt", event->FinishDate);
    ReadShopDate(entry, "announceAt", event->AnnounceDate);
    ReadShopDate(entry, "collectFinishAt", event->CollectFinishDate);
    // The block and each of its three values are optional, and whatever is absent keeps its
    // default.
    if (const JsonNode* wonder = tj::Member(entry, "reinforceWonderSource"); wonder && wonder->is_object()) {
        if (const JsonNode* hours = tj::Member(*wonder, "hours"))
            event->ReinforceWonderHours = tj::Float(hours, "hours");
        if (const JsonNode* common = tj::Member(*wonder, "common"))
            event->ReinforceWonderCommons = tj::Int(common, "common");
        if (const JsonNode* rare = tj::Member(*wonder, "rare"))
            event->ReinforceWonderRares = tj::Int(rare, "rare");
    }
    event->EventTheme = ShopThemeOf(tj::Member(entry, "specialEvent"));
    event->SpecialMonsters = tj::Bool(tj::Member(entry, "specialMonsters"));
    event->SpecialMonsterForts = tj::Bool(tj::Member(entry, "specialMonsterForts"));
    // A shop that is missing or not an array leaves the event without offers; the event itself is
    // still created. Sources and tokens below are treated the same way.
    if (const JsonNode* shop = tj::Member(entry, "shop"); shop && shop->is_array())
        for (const JsonNode& offer : shop->as_array())
            event->ShopItems.push_back(MakeShopItemDetails(event->ID, offer));
    if (const JsonNode* sources = tj::Member(entry, "sources"); sources && sources->is_array())
        for (const JsonNode& source : sources->as_array()) event->Sources.push_back(tj::Text(&source));
    if (const JsonNode* tokens = tj::Member(entry, "tokens"); tokens && tokens->is_array())
        for (const JsonNode& token : tokens->as_array())
            event->TokenIDs.push_back(tj::Int(&token, "token id"));
    event->Title = SpecialEventHandler::GetTermTranslation("ShopEventTitle", event->EventTheme);
    return event;
}

// Themes without a case of their own, ThanksGiving among them, share the plain "shop" name.
std::string GetTypeName(EventTheme theme) {
    switch (theme) {
        case EventTheme::Halloween:
            return "shop_halloween";
        case EventTheme::Christmas:
            return "shop_christmas";
        case EventTheme::Chinese:
            return "shop_chinese";
        default:
            return "shop";
    }
}

// The names do not always follow the theme: Christmas gives "Winter2018". Themes not listed give
// an empty string.
std::string GetSpecialEventType(EventTheme theme) {
    switch (theme) {
        case EventTheme::Halloween:
            return "Halloween";
        case EventTheme::Christmas:
            return "Winter2018";
        case EventTheme::Chinese:
            return "Chinese";
        default:
            return {};
    }
}

// Builds a term key from the source and a theme suffix: "monster" with Christmas becomes
// "shopEventMonsterXmas", and with a theme not listed "shopEventMonster". Unlike the two functions
// above, this one has a case for ThanksGiving.
std::string GetLocalizedSourceName(std::string_view source, EventTheme theme) {
    std::string name(source);
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const char* suffix = "";
    switch (theme) {
        case EventTheme::Halloween:
            suffix = "Halloween";
            break;
        case EventTheme::Christmas:
            suffix = "Xmas";
            break;
        case EventTheme::ThanksGiving:
            suffix = "ThanksGiving";
            break;
        case EventTheme::Chinese:
            suffix = "Chinese";
            break;
        default:
            break;
    }
    return texts::Term("shopEvent" + name + suffix);
}

JsonObject ShopEventTradeBody(std::int32_t eventId, std::int32_t shopItemId, std::int32_t amount) {
    JsonObject body;
    // "id" is the offer within the shop, while the event goes under "eventId". Both are plain
    // integers, so swapping them would go unnoticed by the compiler.
    body["id"] = shopItemId;
    body["eventId"] = eventId;
    body["amount"] = amount;
    return body;
}

// Hands back the routine for the caller to await. The response is filled through the reference, so
// it has to outlive that wait.
Routine ShopEventTradeRequest(Response& response, std::int32_t eventId, std::int32_t shopItemId,
                              std::int32_t amount) {
    return RequestManager::Instance().Send(CollectShopItemsRoute,
                                           ShopEventTradeBody(eventId, shopItemId, amount), response);
}

void ShopEventTrade(std::int32_t eventId, std::int32_t shopItemId, std::int32_t amount,
                    std::function<void()> onDone) {
    // The routine needs a component to run on. Without one, nothing is sent and onDone is not
    // called; only the log tells of it.
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[events] the shop trade: no routine host (no main-scene controller)");
        return;
    }
    host->StartRoutine(IShopEventTrade(eventId, shopItemId, amount, std::move(onDone)));
}

void InstallHooks(DomainContext& context) {
    context.SetHook(GameEventLoading::ShopEvents, [](const JsonNode* shopEvents) {
        // Data without a shop array leaves the current list untouched, whereas an empty array
        // replaces it with an empty list.
        if (shopEvents == nullptr || !shopEvents->is_array()) return;
        // The new list is completed first and then moved into the game state in one step, so the
        // old shops stay in place while the entries are read.
        Game::List<ShopEvent> shops;
        for (const JsonNode& entry : shopEvents->as_array()) shops.push_back(MakeShopEvent(entry));
        Game::Instance().ShopEvents = std::move(shops);
    });
    // Lets the general event loading create a shop event from a single entry, with the same
    // parsing as the list above.
    context.SetHook(GameEventLoading::Creators, "shop",
                    [](const JsonNode& entry) -> std::shared_ptr<GameEvent> { return MakeShopEvent(entry); });
}

}  // namespace bluegray::shop_events
