/*
 * Keeps the player's alliance gifts in step with the server and builds the texts that show them.
 * Records from the login, the pushes and the request replies all pass through ReadGift into Game's
 * shared PlayerAllianceGifts list, which the counting and removing code also works on. The collect
 * and clear routines wait for the server first and change that list only after code 200. Changes
 * from pushes and collecting are followed by an event, so that listeners read the finished list.
 * The text functions look up localized terms at each call, while a gift's reward text is stored
 * and has to be rebuilt when the terms change.
 */
#include "alliance/gifts/alliance_gifts.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/config_tables.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::alliance_gifts {
namespace {

namespace json = tolerant_json;

// The search resumes after the inserted text, so a replacement that itself contains the
// placeholder is not expanded again and cannot loop forever. The placeholder must not be empty.
void GiftReplace(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void GiftToast(const std::string& title, const std::string& text, const char* icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

// The kinds of reward are tried in rising priority and each overwrites the text before it: with
// both loyalty points and gold in the record, only the gold amount is returned. The item is an
// output that is set only when the record has an item id, even if a later kind supplies the text.
std::string GiftRewardText(const JsonNode& reward, std::shared_ptr<Item>& item) {
    std::string text;
    if (const JsonNode* itemId = json::Member(reward, "itemId")) {
        // The item lookup takes the id as text and the description takes it as a number, so both
        // forms are derived. When the node gives no text, the number is written out instead: 1205
        // becomes "1205".
        const std::string id =
            json::Text(itemId).empty() ? std::to_string(json::Int(itemId, "itemId")) : json::Text(itemId);
        item = Ports::Get<ItemsPort>().GetItem(id);
        const std::int32_t number = json::Int(itemId, "itemId");
        if (const auto entry = Ports::Get<ItemsPort>().DescribeItem(number)) text = entry->Title;
    }
    if (const JsonNode* points = json::Member(reward, "loyaltyPoints"))
        text =
            Utils::FormatNumber(json::Int64(points, "loyaltyPoints")) + " " + texts::Term("AlliancePoints");
    if (const JsonNode* gold = json::Member(reward, "gold"))
        text = Utils::FormatNumber(json::Int64(gold, "gold"));
    return text;
}

// Finds the gift by pointer, not by ID, so the caller must pass the very object held in the list;
// a gift that is not there changes nothing.
void RemoveGift(const std::shared_ptr<AllianceGift>& gift) {
    auto& gifts = Game::Instance().PlayerAllianceGifts;
    const auto it = std::find(gifts.begin(), gifts.end(), gift);
    if (it != gifts.end()) gifts.erase(it);
}

}  // namespace

// Builds a new record and leaves the shared list alone; the caller decides whether to append or
// replace. The three status flags start from one status text, and an unknown status leaves all of
// them false.
std::shared_ptr<AllianceGift> ReadGift(const JsonNode& record) {
    auto gift = std::make_shared<AllianceGift>();
    gift->ID = json::UInt(json::Member(record, "id"), "gift id");
    gift->Type = json::Int(json::Member(record, "giftType"), "giftType");
    if (const JsonNode* name = json::Member(record, "playerName")) gift->PlayerName = json::Text(name);
    if (const JsonNode* pack = json::Member(record, "packId")) gift->PackId = json::Int(pack, "packId");
    const std::string status = json::Text(json::Member(record, "status"));
    gift->IsCollected = status == "collected";
    gift->IsAvailable = status == "available";
    gift->IsExpired = status == "expired";
    const JsonNode* reward = json::Member(record, "reward");
    // The reward of a gift that is still available is not revealed, so its text stays empty. Type
    // 100 is the exception, because its title shows the amount before it is collected. The raw
    // record is kept so that RefreshRewardTexts can build the text again.
    if ((reward != nullptr && reward->is_object() && !gift->IsAvailable) || gift->Type == 100) {
        if (reward != nullptr && reward->is_object()) {
            gift->RewardRecord = *reward;
            gift->Reward = GiftRewardText(*reward, gift->RewardItem);
        }
    }
    // For a gift not yet collected, a readable expiry date overrules the status: IsExpired is
    // worked out again from the server's clock. An available gift past its date thus has both
    // IsAvailable and IsExpired set. If the date cannot be parsed, the flag from the status
    // stands.
    if (!gift->IsCollected) {
        const std::string expireAt = json::Text(json::Member(record, "expireAt"));
        if (const auto expiry = Utils::ParseExactUtc(expireAt, "yyyy-MM-dd'T'HH:mm:ss.fff'Z'")) {
            gift->IsExpired = Clock::ServerNow() > *expiry;
            gift->ExpireDate = *expiry;
        }
    }
    return gift;
}

// Needed because the stored texts contain localized terms. Gifts without a kept reward record,
// such as available ones of ordinary types, have nothing to rebuild and are skipped.
void RefreshRewardTexts() {
    for (const auto& gift : Game::Instance().PlayerAllianceGifts) {
        if (!gift || !gift->RewardRecord.is_object()) continue;
        gift->Reward = GiftRewardText(gift->RewardRecord, gift->RewardItem);
    }
}

// The built-in table wins over the configured gift, which supplies only a name for types the table
// lacks; such a type gets an empty icon and rarity 0. Pass null when there is no configured gift,
// and the name is then empty as well.
GiftLook LookOf(std::int32_t type, const AllianceGiftItem* configured) {
    struct Known {
        std::int32_t type;
        const char* term;
        const char* icon;
        std::int32_t rarity;
    };
    static constexpr Known kKnown[] = {
        {1, "IronPack", "iron_gift", 1},
        {2, "BronzePack", "bronze_gift", 1},
        {3, "SilverPack", "silver_gift", 2},
        {4, "GoldPack", "gold_gift", 3},
        {5, "PlatinumPack", "platinum_gift", 4},
        {6, "StarterPack", "starter_pack_gift", 2},
        {7, "SpecialPack1", "special_pack_1_gift", 1},
        {8, "SpecialPack2", "special_pack_2_gift", 2},
        {9, "SpecialPack3Gift", "special_pack_3_gift", 3},
        {10, "EasterGift", "gift_easter", 2},
        {11, "SpecialPack5", "special_pack_2_gift", 4},
        {12, "SpecialPack6", "special_pack_2_gift", 4},
        {13, "SpecialPack7", "special_pack_2_gift", 4},
        {14, "SpecialPack8", nullptr, 4},
        {15, "SpecialPack9", nullptr, 4},
        {16, "SpecialPack10", nullptr, 4},
        {100, "GoldGiftAllianceEventPrize", "gold_coins", 2},
    };
    // A row without an icon builds the name from its type: 14 gives "alliance_gift_type_14".
    for (const Known& known : kKnown) {
        if (known.type != type) continue;
        return {texts::Term(known.term),
                known.icon != nullptr ? known.icon : "alliance_gift_type_" + std::to_string(type),
                known.rarity};
    }
    return {configured != nullptr ? configured->Name.str() : std::string(), {}, 0};
}

const AllianceGiftItem* Definition(std::int32_t type) {
    return Game::AllianceGifts.Find(type);
}

// A type without a definition has no title, even if LookOf knows it, because the points come from
// the definition.
std::string GiftTitle(const AllianceGift& gift) {
    const AllianceGiftItem* definition = Definition(gift.Type);
    if (definition == nullptr) return {};
    const GiftLook look = LookOf(gift.Type, definition);
    // The prize shows the amount won instead of gift points: the stored reward text fills the
    // placeholder in the name and is also added before the word for gold.
    if (gift.Type == 100) {
        std::string name = look.Name;
        GiftReplace(name, "{AMOUNT}", gift.Reward);
        return name + " " + gift.Reward + " " + texts::Term("Gold");
    }
    std::string points = texts::Term("OpenedGiftPoints");
    GiftReplace(points, "{AMOUNT}", Utils::FormatNumber(static_cast<std::int64_t>(definition->Points)));
    return look.Name + " " + points;
}

// Falls back in steps: no line at all when the gift has no pack or the store does not list it, a
// line with the customer alone when the pack has no name or no localized title, and otherwise a
// line with both.
std::string PurchaserLine(const AllianceGift& gift) {
    if (gift.PackId == -1) return {};
    // The optional holds a copy of the matching entry, so it can be read again after the loop.
    std::optional<StorePackInfo> pack;
    // Each pack is read without keeping its tree: the store keeps thousands of them as their text.
    for (const StorePackInfo& info : Game::Instance().m_storePacksInfo) {
        bool match = false;
        info.Peek([&](const JsonNode& json) {
            match = json::Int(json::Member(json, "internalId"), "internalId") == gift.PackId;
        });
        if (match) {
            pack = info;
            break;
        }
    }
    if (!pack) return {};
    // The player's name is put into rich text, so it is escaped before it is inserted; otherwise
    // tags in a name would be rendered as markup.
    const std::string customer = Utils::EscapeRichText(gift.PlayerName);
    std::string backup = texts::Term("AllianceGiftShowCustomerBackup");
    GiftReplace(backup, "{CUSTOMER_NAME}", customer);
    std::string packName;
    std::string bundle;
    pack->Peek([&](const JsonNode& json) {
        packName = json::Text(json::Member(json, "packName"));
        bundle = json::Text(json::Member(json, "bundleName"));
    });
    if (packName.empty()) return backup;
    Localization& terms = Localization::Instance();
    // The title term is the bundle name plus "Title", tried as written and then with a capital
    // first letter: "springSale" looks for "springSaleTitle", then "SpringSaleTitle".
    std::string titleTerm = bundle + "Title";
    if (!terms.Has(titleTerm)) {
        std::string upper = bundle;
        if (!upper.empty()) upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
        titleTerm = upper + "Title";
        if (!terms.Has(titleTerm)) return backup;
    }
    std::string line = texts::Term("AllianceGiftShowCustomer");
    GiftReplace(line, "{CUSTOMER_NAME}", customer);
    GiftReplace(line, "{PACK_NAME}", texts::Term(titleTerm));
    return line;
}

std::string CollectedStatus(const AllianceGift& gift) {
    return "<color=#008C00>" + Utils::EscapeRichText(gift.Reward) + "</color>";
}

std::string ExpiredStatus() {
    std::string text = texts::Term("ExpiredAllianceGift");
    // The character goes through unsigned char because toupper is undefined for negative values
    // other than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "<color=#CC0000>" + text + "</color>";
}

// The caller passes the current time, so a running countdown has to call this again with a new
// one.
std::string CountdownStatus(const AllianceGift& gift, Clock::TimePoint now) {
    const double left = std::chrono::duration<double>(gift.ExpireDate - now).count();
    return texts::Term("GiftExpiresIn") + ": <color=#008C00>" + Utils::FormatTime(left) + "</color>";
}

// The last condition catches a gift that runs out while it is held, since IsExpired was fixed when
// the record was read. At the exact moment of expiry the gift still counts as usable.
bool UsedUp(const AllianceGift& gift, Clock::TimePoint now) {
    return gift.IsCollected || gift.IsExpired || (gift.IsAvailable && now > gift.ExpireDate);
}

std::vector<std::shared_ptr<AllianceGift>> PageOrder(
    const std::vector<std::shared_ptr<AllianceGift>>& gifts) {
    std::vector<std::shared_ptr<AllianceGift>> order;
    for (const auto& gift : gifts) {
        if (gift) order.push_back(gift);
    }
    // A stable sort keeps the list's order within both groups: with B and D available, A B C D
    // becomes B D A C.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a->IsAvailable && !b->IsAvailable; });
    return order;
}

// Only the first five rewards are named, so seven collected gifts still give five entries. The
// order is that of the given list.
std::string CollectAllSummary(const std::vector<std::shared_ptr<AllianceGift>>& collected) {
    std::string summary;
    for (std::size_t i = 0; i < collected.size() && i < 5; ++i) {
        if (i > 0) summary += ", ";
        summary += collected[i] ? collected[i]->Reward : std::string();
    }
    return summary;
}

// Counts by the availability flag from the server's status; the expiry date is not compared with
// the clock here.
std::int32_t AvailableCount() {
    std::int32_t count = 0;
    for (const auto& gift : Game::Instance().PlayerAllianceGifts) count += gift && gift->IsAvailable ? 1 : 0;
    return count;
}

// Appends to what the list already holds, neither clearing it nor checking for repeated IDs, and
// raises no event.
void ReadLoginGifts(const JsonArray& elements) {
    auto& gifts = Game::Instance().PlayerAllianceGifts;
    for (const JsonNode& element : elements) gifts.push_back(ReadGift(element));
}

void OnRefreshAllianceGift(const JsonNode& body) {
    if (!body.is_object()) {
        log::Warn("onRefreshAllianceGift: not a gift record, ignored");
        return;
    }
    auto gift = ReadGift(body);
    auto& gifts = Game::Instance().PlayerAllianceGifts;
    // Matching is by ID because the push has just been read into a new object. A known gift is
    // replaced in its slot and so keeps its place in the list; an unknown one goes to the end.
    const auto same =
        std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) { return g && g->ID == gift->ID; });
    if (same != gifts.end()) {
        // The old record is handed over first and the push's own fields are applied after it, so
        // that a player name or pack present in the push has the last word.
        gift->UpdatePackIdAndPlayerName(**same);
        if (json::Member(body, "playerName") != nullptr)
            gift->PlayerName = json::Text(json::Member(body, "playerName"));
        if (json::Member(body, "packId") != nullptr)
            gift->PackId = json::Int(json::Member(body, "packId"), "packId");
        *same = gift;
    } else {
        gifts.push_back(gift);
    }
    GameManagerEvents::UpdateAllianceGifts.Invoke();
}

// All three values are stored before the event, so a listener never sees a new level with the old
// points.
void OnRefreshAllianceGiftLevel(const JsonNode& body) {
    Game& game = Game::Instance();
    game.AllianceGiftLevel = json::UInt(json::Member(body, "level"), "gift level");
    game.AllianceGiftPointsCurrent = json::UInt(json::Member(body, "points"), "gift points");
    game.AllianceGiftPointsRequired = json::UInt(json::Member(body, "pointsRequired"), "gift pointsRequired");
    GameManagerEvents::UpdateAllianceGiftLevel.Invoke();
}

// The privilege of the level is checked before VIP activity: a player whose level includes it but
// whose VIP is not running gets ActivateVip, while one whose level lacks it gets NoPrivilege even
// with VIP running. Without VIP state, level 0 is looked up.
CollectAllRight CollectAllRightNow() {
    const Game& game = Game::Instance();
    const std::int32_t level = game.VipState ? game.VipState->Level : 0;
    const VipLevel* found = Game::VIPLevels.Find(static_cast<std::uint32_t>(level));
    const bool privilege = found != nullptr && found->Details().CollectAllGifts;
    if (!privilege) return CollectAllRight::NoPrivilege;
    return game.VipState && game.VipState->IsActive ? CollectAllRight::Collect : CollectAllRight::ActivateVip;
}

void GiftErrorToast() {
    GiftToast(texts::Term("ActionNotCompleted"), texts::Term("PleaseTryAgainLater"), "error_icon");
}

// The gift and the callback are taken by value so that both stay alive while the routine waits.
// The callback may be empty; it gets false after a failure, with the list untouched, and true once
// the list, event and toast are done.
Routine ICollectAllianceGift(std::shared_ptr<AllianceGift> gift, std::function<void(bool)> done) {
    JsonObject body;
    body["id"] = gift->ID;
    Response response;
    co_await RequestManager::Instance().Send("city.allianceHandler.collectGift", body, response);
    if (response.Code() != Response::OK) {
        GiftErrorToast();
        if (done) done(false);
        co_return;
    }
    // The reply carries the gift's new record, now with its reward, which replaces the old object.
    // Collecting therefore moves the gift to the end of the list.
    auto collected = ReadGift(response.Message());
    collected->UpdatePackIdAndPlayerName(*gift);
    RemoveGift(gift);
    Game::Instance().PlayerAllianceGifts.push_back(collected);
    GameManagerEvents::UpdateAllianceGifts.Invoke();
    GiftToast(texts::Term("GiftOpenedTitle"), texts::Term("Rewards") + ": " + collected->Reward,
              "advisor_circle");
    Ports::Get<ServicesPort>().TrackAttributionEvent("collectGift");
    if (done) done(true);
}

Routine IClearAllianceGift(std::shared_ptr<AllianceGift> gift, std::function<void(bool)> done) {
    JsonObject body;
    body["id"] = gift->ID;
    Response response;
    co_await RequestManager::Instance().Send("city.allianceHandler.clearGift", body, response);
    if (response.Code() != Response::OK) {
        GiftErrorToast();
        if (done) done(false);
        co_return;
    }
    // Clearing needs nothing from the reply but its code: the gift leaves the list and no record
    // takes its place.
    RemoveGift(gift);
    GameManagerEvents::UpdateAllianceGifts.Invoke();
    Ports::Get<ServicesPort>().TrackAttributionEvent("allianceClearGift");
    if (done) done(true);
}

// The shown list is the caller's own copy, so removing gifts from the shared list during the loop
// does not disturb the iteration.
Routine ICollectAllAllianceGifts(std::vector<std::shared_ptr<AllianceGift>> shown,
                                 std::function<void(bool)> done) {
    Response response;
    co_await RequestManager::Instance().Send("city.allianceHandler.collectAllGifts", JsonObject(), response);
    if (response.Code() != Response::OK) {
        GiftErrorToast();
        if (done) done(false);
        co_return;
    }
    const JsonNode* records = json::Member(response.Message(), "collectedGifts");
    if (records == nullptr || !records->is_array()) co_return;
    // Only the available gifts among those shown are dropped, as the reply's records stand in for
    // them; gifts already opened or expired stay until they are cleared.
    for (const auto& gift : shown) {
        if (gift && gift->IsAvailable) RemoveGift(gift);
    }
    std::vector<std::shared_ptr<AllianceGift>> collected;
    for (const JsonNode& record : records->get_array()) {
        // The same object goes into both lists: the shared one keeps it, and the local one only
        // feeds the summary in the toast.
        collected.push_back(ReadGift(record));
        Game::Instance().PlayerAllianceGifts.push_back(collected.back());
    }
    GameManagerEvents::UpdateAllianceGifts.Invoke();
    GiftToast(texts::Term("GiftOpenedTitle"), texts::Term("Rewards") + ": " + CollectAllSummary(collected),
              "advisor_circle");
    if (done) done(true);
}

Routine IClearOpenedAndExpiredGifts(std::function<void(bool)> done) {
    Response response;
    co_await RequestManager::Instance().Send("city.allianceHandler.clearExpiredGifts", JsonObject(),
                                             response);
    if (response.Code() != Response::OK) {
        GiftErrorToast();
        if (done) done(false);
        co_return;
    }
    auto& gifts = Game::Instance().PlayerAllianceGifts;
    // The reply names no gifts to remove, so the local flags decide. An available gift whose date
    // had passed when it was read goes too, because IsExpired is set on it.
    std::erase_if(gifts, [](const auto& g) { return g && g->IsCollected; });
    std::erase_if(gifts, [](const auto& g) { return g && g->IsExpired; });
    if (done) done(true);
}

}  // namespace bluegray::alliance_gifts
