/*
 * Builds subscription records from two JSON shapes, the login's elements and the server's push,
 * and keeps them in the game's map by pack id, with the granted perks in step. Both readers finish
 * by building the content lines from the fields just read. A login clears the perks and then
 * stores and grants element by element, while a push replaces one record and announces the change.
 * Collecting sends a request and applies its reply to the stored record; a separate conversion
 * turns a record into a pack the store can show.
 */
#include "store/subscriptions/player_subscriptions.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "store/model/iap_store_product_formatter.hpp"
#include "store/model/store_json.hpp"
#include "store/model/store_pack_config.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::store {
namespace {

using Kind = StoreProductDisplay::TypeException;

// The "rewards" part both shapes share.
void ReadRewards(Subscription& record, const JsonNode* rewards) {
    // Without a rewards object the record keeps its defaults. Items and perks of a type other than
    // array are left unset, and BuildContentLines then skips them.
    if (rewards == nullptr || !rewards->is_object()) return;
    if (const JsonNode* items = PackMember(rewards, "items"); items != nullptr && items->is_array())
        record.ItemsJsonArray = *items;
    // A bonuses value of any type counts as present.
    if (const JsonNode* bonuses = PackMember(rewards, "bonuses")) record.BonusesNode = *bonuses;
    if (const JsonNode* perks = PackMember(rewards, "perks"); perks != nullptr && perks->is_array())
        record.PerksJsonArray = *perks;
    ReadPackField(*rewards, "gold", record.GoldAmount, PackInt);
    ReadPackField(*rewards, "increase", record.GoldIncrease, PackInt);
    ReadPackField(*rewards, "cap", record.GoldCap, PackInt);
}

std::string GoldText(std::int64_t gold) {
    std::string text = Utils::FormatNumber(gold);
    text += ' ';
    text += texts::Term("Gold");
    return text;
}

// The pack id of a login element as the player data loader reads it: none for an element it skips.
std::optional<std::int32_t> LoginPackId(const JsonNode& element) {
    if (!element.is_object()) return std::nullopt;
    const JsonNode* packId = element.get_object().if_contains("packId");
    // A missing id counts as pack 0, whereas an object, an array or a value that fails to convert
    // makes the login skip the element.
    if (packId == nullptr) return 0;
    if (packId->is_object() || packId->is_array()) return std::nullopt;
    try {
        return ConvertJson::ToInt32(*packId);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

}  // namespace

void PlayerSubscriptions::BuildContentLines(Subscription& s) {
    // Emptying the lists first makes this repeatable: the module calls it again on the same record
    // when the language changes, and the appended lines would otherwise appear twice.
    s.ProductOffering.clear();
    s.PerksOffering.clear();
    s.PermanentOffering.clear();
    s.MontlyDynamic.clear();
    const std::string shortGold = Utils::FormatNumberKilo(static_cast<std::int64_t>(s.GoldAmount));
    // A negative increase means gold that does not grow with the streak: one plain line, and none
    // below 1 gold. An increase of zero takes the other branch and still gets the line with its
    // cap.
    if (s.GoldIncrease < 0) {
        if (s.GoldAmount >= 1)
            s.ProductOffering.emplace_back(GoldText(s.GoldAmount), std::string(), "gold_l", std::string(),
                                           false, -1, Kind::Gold, shortGold, -1.0f);
    } else {
        // Today's gold is the base plus the increase for each step of the streak, up to the cap.
        // With 1000 gold, an increase of 200, a cap of 1500 and a streak of 3, the sum is 1600 and
        // 1500 is shown. A negative streak counts as 0, giving 1000. The sum is made in 64 bits so
        // that large values do not overflow before the cap applies.
        const std::int64_t shown = std::min<std::int64_t>(
            static_cast<std::int64_t>(s.GoldAmount) +
                static_cast<std::int64_t>(s.GoldIncrease) * std::max<std::int64_t>(s.Streak, 0),
            s.GoldCap);
        std::string monthly = texts::Term("autoRenewableSubscriptionAdditionalGold");
        monthly = Utils::ReplaceAll(std::move(monthly), "{GOLD_VALUE}",
                                    Utils::FormatNumber(static_cast<std::int64_t>(s.GoldIncrease)));
        monthly = Utils::ReplaceAll(std::move(monthly), "{GOLD_CAP}",
                                    Utils::FormatNumber(static_cast<std::int64_t>(s.GoldCap)));
        StoreProductDisplay line(GoldText(shown), std::string(), "gold_l", std::string(), false, -1,
                                 std::move(monthly), static_cast<float>(s.GoldAmount),
                                 static_cast<float>(s.GoldIncrease), static_cast<float>(s.GoldCap),
                                 Kind::Gold, shortGold);
        // The same line goes into both lists, so it is copied first and moved second; the other
        // order would copy a moved-from line.
        s.ProductOffering.push_back(line);
        s.MontlyDynamic.push_back(std::move(line));
    }
    if (s.ItemsJsonArray) {
        // Item lines are appended, so a gold line stays first in ProductOffering.
        IAPStoreProductFormatter::ParseItems(*s.ItemsJsonArray, 30, false, std::string(), false,
                                             [&s](IAPStoreProductFormatter::Lines lines) {
                                                 for (auto& line : lines)
                                                     s.ProductOffering.push_back(std::move(line));
                                             });
    }
    if (s.PerksJsonArray) {
        IAPStoreProductFormatter::ParsePerks(*s.PerksJsonArray, [&s](IAPStoreProductFormatter::Lines lines) {
            s.PerksOffering = std::move(lines);
        });
    }
    if (s.BonusesNode) {
        IAPStoreProductFormatter::ParseBonuses(*s.BonusesNode, [&s](IAPStoreProductFormatter::Lines all,
                                                                    IAPStoreProductFormatter::Lines monthly) {
            s.PermanentOffering = std::move(all);
            // These join the gold line that may already be in MontlyDynamic, so they are appended,
            // while the permanent list is replaced as a whole.
            for (auto& line : monthly) s.MontlyDynamic.push_back(std::move(line));
        });
    }
}

std::shared_ptr<Subscription> PlayerSubscriptions::FromLoginElement(const JsonNode& element) {
    auto record = std::make_shared<Subscription>();
    ReadPackField(element, "packId", record->PackId, PackInt);
    if (const JsonNode* collected = PackMember(element, "collected"))
        record->IsCollected = PackBool(collected);
    record->SpecialTitle = PackText(PackMember(element, "specialTitle"));
    record->ExpireDate = Utils::GetDateValue(PackMember(element, "finishAt")).value_or(kMinDateTime);
    ReadPackField(element, "streak", record->Streak, PackInt);
    ReadRewards(*record, PackMember(element, "rewards"));
    // This comes last because the lines are worked out from the streak, gold and rewards read
    // above.
    BuildContentLines(*record);
    return record;
}

// The push names its fields differently from the login: storePackId for packId, expirationDate for
// finishAt and isCollected for collected. Its date goes through PackDate instead of
// Utils::GetDateValue, so the two readers cannot be swapped.
std::shared_ptr<Subscription> PlayerSubscriptions::FromPush(const JsonNode& object) {
    auto record = std::make_shared<Subscription>();
    ReadPackField(object, "storePackId", record->PackId, PackInt);
    ReadRewards(*record, PackMember(object, "rewards"));
    ReadPackField(object, "streak", record->Streak, PackInt);
    record->ExpireDate = PackDate(PackMember(object, "expirationDate")).value_or(kMinDateTime);
    record->SpecialTitle = PackText(PackMember(object, "specialTitle"));
    if (const JsonNode* collected = PackMember(object, "isCollected"))
        record->IsCollected = PackBool(collected);
    BuildContentLines(*record);
    return record;
}

void PlayerSubscriptions::ReadLogin(const LoginValue& value) {
    const JsonArray& elements = value.Array();
    // The perks are cleared once, before the loop, so that each element can add its own. An empty
    // array therefore leaves the player with no perks from subscriptions.
    ReadClearPerks(JsonNode());
    std::set<std::int32_t> read;
    value.EachElement(elements, [&read](std::size_t, const JsonNode& element) {
        const std::optional<std::int32_t> packId = LoginPackId(element);
        // The first element of an id wins: for the ids 5, 7, 5 the third element is passed over,
        // so it neither replaces the record nor adds its perks again.
        if (!packId || !read.insert(*packId).second) return;
        // Storing comes before granting, because ReadAddPerk looks the record up in the map.
        ReadSubscription(element);
        ReadAddPerk(element);
    });
}

void PlayerSubscriptions::ReadClearPerks(const JsonNode&) {
    Game& game = Game::Instance();
    if (game.m_Perks) game.m_Perks->Clear();
}

void PlayerSubscriptions::ReadSubscription(const JsonNode& element) {
    std::shared_ptr<Subscription> record = FromLoginElement(element);
    // The key can still be read from the record here: std::move is only a cast, and the pointer is
    // emptied by the assignment, after the key has been used. A record already held under that id
    // is replaced.
    Game::Instance().PlayerSubscriptions[record->PackId] = std::move(record);
}

void PlayerSubscriptions::ReadAddPerk(const JsonNode& element) {
    Game& game = Game::Instance();
    std::int32_t packId = 0;
    ReadPackField(element, "packId", packId, PackInt);
    const std::shared_ptr<Subscription> record = Find(packId);
    // Only a running subscription grants its perks.
    if (!record || !record->IsActive() || !game.m_Perks || !record->PerksJsonArray) return;
    game.m_Perks->Add(&*record->PerksJsonArray);
}

void PlayerSubscriptions::OnSubscriptionUpdated(const JsonNode& body) {
    std::shared_ptr<Subscription> record = FromPush(body);
    Game& game = Game::Instance();
    // Noted now because the record is moved into the map below, after which this pointer is null
    // and could not be asked.
    const bool perks = record->PerksJsonArray.has_value();
    if (game.m_Perks && perks) {
        if (record->IsActive()) {
            game.m_Perks->Add(&*record->PerksJsonArray);
        } else {
            game.m_Perks->Remove(&*record->PerksJsonArray);
        }
    }
    // The map is updated before the events are raised, so that their listeners find the new
    // record.
    game.PlayerSubscriptions[record->PackId] = std::move(record);
    GameManager::UpdateStorePacks.Invoke();
    if (perks) GameManager::UpdatePerks.Invoke();
}

JsonObject PlayerSubscriptions::CollectBody(std::int32_t packId) {
    JsonObject body;
    body["packId"] = packId;
    return body;
}

// This form sends the id as JSON text and the other as a number: pack 12 gives "12" here and 12
// there.
JsonObject PlayerSubscriptions::CollectBody(const std::string& packId) {
    JsonObject body;
    body["packId"] = packId;
    return body;
}

Routine PlayerSubscriptions::CollectDailySubscription(Response& response, std::string packId) {
    // The response is filled when the reply comes, so the caller's object must outlive the
    // routine.
    return RequestManager::Instance().Send(kCollectRoute, CollectBody(packId), response);
}

Task<Response> PlayerSubscriptions::CollectDailySubscription(std::int32_t packId) {
    return RequestManager::Instance().Request(kCollectRoute, CollectBody(packId));
}

std::string PlayerSubscriptions::CollectNotificationImage() {
    const GameManager* controller = GameManager::Instance();
    const bool halloween = controller != nullptr && controller->EventTheme.Value() == EventTheme::Halloween;
    return halloween ? "monthly_chest_halloween" : "monthly_chest";
}

bool PlayerSubscriptions::ApplyCollectReply(std::int32_t packId, std::int32_t code) {
    if (code != Response::OK) {
        Toast(texts::Term("ActionNotCompleted"), texts::Term("PleaseTryAgainLater"), "error_icon");
        return false;
    }
    // The reward counts as collected even when the record is no longer in the map; there is then
    // just nothing to mark. CollectablePack copies this flag, so a pack built earlier keeps its
    // old value.
    if (const std::shared_ptr<Subscription> record = Find(packId)) record->IsCollected = true;
    Toast(texts::Term("Success"), texts::Term("SubscriptionPackCollectedNotification"),
          CollectNotificationImage());
    Ports::Get<ServicesPort>().TrackAttributionEvent("collectDailySubscription");
    return true;
}

Task<bool> PlayerSubscriptions::Collect(std::int32_t packId) {
    // If the request throws, the code stays 0, which is not the success code, so ApplyCollectReply
    // shows the failure toast and the task yields false instead of throwing.
    std::int32_t code = 0;
    try {
        const Response response = co_await CollectDailySubscription(packId);
        code = response.Code();
    } catch (const std::exception& e) {
        log::Warn("[Subscriptions] collecting pack {} failed: {}", packId, e.what());
    }
    co_return ApplyCollectReply(packId, code);
}

std::shared_ptr<Subscription> PlayerSubscriptions::Find(std::int32_t packId) {
    const auto& all = Game::Instance().PlayerSubscriptions;
    const auto found = all.find(packId);
    // An unknown id gives a null pointer, so callers test the result before using it.
    return found != all.end() ? found->second : nullptr;
}

std::shared_ptr<IAPStoreProduct> PlayerSubscriptions::CollectablePack(const Subscription& s) {
    const std::string id = std::to_string(s.PackId);
    // The last configured pack of that internal id, whose entry the look-up by id gives too.
    const std::optional<StorePackInfo> info = Game::Instance().m_storePacksInfo.Find(id);
    // A subscription the player holds but the configuration does not know gives no pack, so the
    // caller must expect null.
    if (!info) return nullptr;
    auto pack = std::make_shared<IAPStoreProductAssetBundle>();
    const JsonNode& configured = info->Json();
    // The configured values go in first, so that the record's streak, gold, dates and lines set
    // below replace them. Moved further down, this step could overwrite the player's own values.
    SetConfigData(*pack, configured);
    pack->StoreSection = StoreSection::Subscriptions;
    pack->Streak = s.Streak;
    pack->ProductBackEndId = id;
    // The record's title wins only when it has one; otherwise the configured title stays.
    pack->SpecialTitle = s.SpecialTitle.empty() ? pack->SpecialTitle : s.SpecialTitle;
    pack->PackType = PackTypeEnum::Subscription;
    pack->ExpireTime = s.ExpireDate;
    pack->GoldAmount = s.GoldAmount;
    pack->GoldIncrease = s.GoldIncrease;
    pack->GoldCap = s.GoldCap;
    pack->HasTimer = false;
    // The record's own lines: what today's collection gives.
    pack->ProductOffering = s.ProductOffering;
    pack->PerksOffering = s.PerksOffering;
    pack->PermanentBuffsOffering = s.PermanentOffering;
    pack->MonthlyDynamic = s.MontlyDynamic;
    // Set even for a pack already collected today; IsCollected on the next line tells the two
    // cases apart.
    pack->ReadyToCollect = true;
    pack->IsCollected = s.IsCollected;
    StorePackFacts facts = ReadStorePackInfo(configured);
    pack->BundleName = std::move(facts.BundleName);
    // The name from the configuration facts is only a fallback for a pack that has none by now.
    if (pack->PackName.empty()) pack->PackName = std::move(facts.PackName);
    return pack;
}

}  // namespace bluegray::store
