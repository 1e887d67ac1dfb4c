/*
 * Turns the JSON of one participation part into prizes, loot and tasks, and keeps the prizes'
 * claim states in step with the points. The constructor copies the JSON and reads the plain
 * values; the Add methods later read their sections from that copy by key. Points, the piggy-bank
 * level, Type and AdditionalInfo have to be in place before AddRewards, which derives claim states
 * from them. After that, SetPoints unlocks prizes as their thresholds are crossed. Leaderboard
 * prizes stay raw until they are first read as reward items, and changing them drops the parsed
 * form.
 */
#include "model/state/game_event_component.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_external_task.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;
using Status = GameEventPrize::ClaimedStatus;

// A missing node and a node of another type both give null, so callers need a single test for "no
// list here".
const JsonArray* ArrayAt(const JsonNode* node) {
    return node != nullptr ? node->if_array() : nullptr;
}

// The first run of decimal digits in `key` as a number; 0 when there is none.
std::int32_t FirstNumber(std::string_view key) {
    const auto begin = std::find_if(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); });
    if (begin == key.end()) {
        log::Warn("milestone prize key \"{}\" names no prize id; read as 0", key);
        return 0;
    }
    // Stops at the first non-digit, so "prize12b3" gives 12 and the later 3 is ignored.
    const auto end = std::find_if(begin, key.end(), [](unsigned char c) { return !std::isdigit(c); });
    return tj::KeyInt(std::string_view(&*begin, static_cast<std::size_t>(end - begin)));
}

// Compares without regard to case, so "free" and "FREE" match "Free". The size test comes first
// because std::equal takes only the start of the second range and would otherwise read past a
// shorter b. The unsigned char parameters keep std::tolower defined for bytes above 127.
bool UnlockNameIs(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Whether the store offers a pack with this back-end id.
bool StoreHasPack(const std::string& packId) {
    const auto& products = Game::Instance().m_InAppPurchaseStoreItems;
    return std::any_of(products.begin(), products.end(), [&packId](const auto& product) {
        return product && product->ProductBackEndId == packId;
    });
}

}  // namespace

// ---- GameEventPrize

GameEventPrize::GameEventPrize(bool /*isEmpty*/) : IsEmpty(true) {}

GameEventPrize::GameEventPrize(const JsonNode& json, std::int32_t prizeId) : Id(prizeId) {
    PointsNeeded = tj::Int64(tj::Member(json, "pointsNeeded"), "pointsNeeded");
    if (const JsonNode* pack = tj::Member(json, "packId")) PackId = tj::Text(pack);
    if (const JsonNode* bonus = tj::Member(json, "bonusAmount")) BonusAmount = tj::Text(bonus);
    if (const JsonNode* unlocked = tj::Member(json, "unlockedBy")) {
        const std::string name = tj::Text(unlocked);
        if (UnlockNameIs(name, "Free")) {
            UnlockedByType = UnlockedBy::Free;
        } else if (UnlockNameIs(name, "Purchase")) {
            UnlockedByType = UnlockedBy::Purchase;
        } else if (UnlockNameIs(name, "VideoAd")) {
            UnlockedByType = UnlockedBy::VideoAd;
        } else {
            log::Warn("prize {}: unlockedBy \"{}\" names no way of unlocking; read as Free", prizeId, name);
        }
    }
    if (const JsonArray* items = ArrayAt(tj::Member(json, "items"))) {
        PrizeType = EventPrizeType::Item;
        Items = *items;
    }
    if (const JsonArray* items = ArrayAt(tj::Member(json, "seasonPass"))) {
        PrizeType = EventPrizeType::Item;
        // Having entries here is also what makes SetClaimedValue look at "seasonPassClaimed" for
        // the pass track.
        SeasonPassItems = *items;
    }
    if (const JsonNode* gold = tj::Member(json, "goldValue")) GoldValue = tj::Int(gold, "goldValue");
    if (const JsonNode* packs = tj::Member(json, "packsByMilestone")) {
        PacksByMilestone = *packs;
        // Comes after "packId" was read, so an entry under "75" replaces that pack id.
        if (const JsonNode* pack75 = tj::Member(*packs, "75")) PackId = tj::Text(pack75);
    }
    if (const JsonArray* winner = ArrayAt(tj::Member(json, "winnerTrack"))) WinnerItems = *winner;
}

// Merges the claim flags of the tracks into one state. Here a is the free track's flag and b the
// second track's, with -1 meaning not reported. For a prize with pass items, a = 1 and b = 0 gives
// PartiallyClaimed, a = 0 and b = 0 gives Available, and b = 1 gives Claimed whatever a says. Both
// result fields are reset first, so nothing survives from an earlier call.
void GameEventPrize::SetClaimedValue(const JsonNode* json) {
    Claimed = Status::Unavailable;
    IsPartiallyClaimed = false;
    std::int32_t a = -1;
    std::int32_t b = -1;
    if (const JsonNode* claimed = tj::Member(json, "claimed")) {
        a = tj::Int(claimed, "claimed");
        Claimed = a == 1 ? Status::Claimed : a == 0 ? Status::Available : Status::Unavailable;
    }
    const JsonNode* pass = tj::Member(json, "seasonPassClaimed");
    if (!SeasonPassItems.empty() && pass != nullptr) {
        b = tj::Int(pass, "seasonPassClaimed");
        if (b == 1) {
            Claimed = Status::Claimed;
        } else if (b != 0) {
            Claimed = Status::Unavailable;
        } else if (a == 1) {
            Claimed = Status::PartiallyClaimed;
            IsPartiallyClaimed = true;
        } else {
            Claimed = Status::Available;
        }
    }
    // Runs last, so for a prize with a winner track this result replaces the one above. With no
    // "seasonPassClaimed" value b is still -1, the final test fails and the state from "claimed"
    // stands.
    if (!WinnerItems.empty()) {
        if (pass != nullptr) {
            const std::int32_t c = tj::Int(pass, "seasonPassClaimed");
            if (c == 1) {
                Claimed = Status::Claimed;
                return;
            }
            if (c != 0) {
                Claimed = Status::Unavailable;
                return;
            }
            Claimed = Status::Available;
            b = 0;
        }
        if (a == 1 && b == 0) {
            Claimed = Status::PartiallyClaimed;
            IsPartiallyClaimed = true;
        }
    }
}

void GameEventPrize::SetClaimedStatus(std::int32_t claimedInt) {
    Claimed = claimedInt == 0 ? Status::Available : claimedInt == 1 ? Status::Claimed : Status::Unavailable;
}

void GameEventPrize::CheckClaimedStatus(std::int64_t oldValue, std::int64_t crtPoints) {
    // Reacts only to a crossing: with a threshold of 100, going from 80 to 120 unlocks the prize,
    // while going from 120 to 150 does nothing. The Unavailable test keeps a Claimed or
    // PartiallyClaimed prize from being offered again.
    if (oldValue < PointsNeeded && crtPoints >= PointsNeeded && Claimed == Status::Unavailable)
        Claimed = Status::Available;
}

// ---- ItemWithChance and EventRewardItem

ItemWithChance::ItemWithChance(const JsonNode& json) {
    Id = tj::Int(tj::Member(json, "id"), "loot item id");
    Chance = tj::Float(tj::Member(json, "chance"), "loot chance");
}

const std::shared_ptr<Item>& ItemWithChance::ItemDefinition() {
    // A separate flag records the lookup because the result may be null; testing _item instead
    // would repeat the search for an unknown id on each call. The returned reference points into
    // this object and lives no longer than it does.
    if (!looked_up_) {
        _item = Ports::Get<ItemCataloguePort>().GetItemConfig(Id);
        looked_up_ = true;
    }
    return _item;
}

EventRewardItem::EventRewardItem(const JsonNode& json) {
    Id = tj::Text(tj::Member(json, "id"));
    Amount = tj::Int(tj::Member(json, "amount"), "reward amount");
}

std::shared_ptr<Item> EventRewardItem::GetGameItem() const {
    return Ports::Get<ItemCataloguePort>().GetItem(std::string_view(Id));
}

std::string EventRewardItem::ToString() const {
    return "Id: " + Id + ", Amount: " + std::to_string(Amount);
}

// ---- GameEventComponent

GameEventComponent::~GameEventComponent() = default;
// Declaring the moves removes the implicit copy operations, so a component can be moved but not
// copied.
GameEventComponent::GameEventComponent(GameEventComponent&&) noexcept = default;
GameEventComponent& GameEventComponent::operator=(GameEventComponent&&) noexcept = default;

GameEventComponent::GameEventComponent(const JsonNode& json, bool hasEventPass, std::string eventType)
    : Type(std::move(eventType)), _hasEventPass(hasEventPass), componentjson(json) {
    // Rewards is still empty here, so this stores the points without unlocking anything. Prizes
    // added later get their first state in AddRewards.
    if (const JsonNode* points = tj::Member(json, "points")) SetPoints(tj::Int64(points, "points"));
    if (const JsonNode* rank = tj::Member(json, "rank")) Rank = tj::Int64(rank, "rank");
    if (const JsonNode* commander = tj::Member(json, "showEventCommander"))
        EventCommanderId = tj::UInt(commander, "showEventCommander");
    if (const JsonNode* stamina = tj::Member(json, "monsterExtraStaminaCost"))
        MonsterExtraStaminaCost = tj::Int(stamina, "monsterExtraStaminaCost");
    // The loot reader works on componentjson rather than on the parameter, which is fine here
    // because the initialiser list has already filled it.
    if (tj::Member(json, "extraRewardsByMarchType") != nullptr)
        AddActionBasedPossibleLoot("extraRewardsByMarchType");
    if (const JsonNode* level = tj::Member(json, "piggyBankLevel"))
        PiggyBankLevel = tj::Int(level, "piggyBankLevel");
    if (const JsonNode* ads = tj::Member(json, "videoAds")) {
        VideoAds = *ads;
        VideoAdsTimerSeconds = tj::Int(tj::Member(*ads, "interval"), "videoAds interval");
        AmountOfGoldToReceive = tj::Int(tj::Member(*ads, "gold"), "videoAds gold");
        // A date that gives no value becomes kMinDateTime, the same mark as for no ad viewed yet.
        LastAdViewedAtTimestamp = Utils::GetDateValue(tj::Member(*ads, "viewedAt")).value_or(kMinDateTime);
    }
    PointsPerMinute = tj::UInt(tj::Member(json, "pointsPerMinute"), "pointsPerMinute");
    SetTopPrizes({});
}

void GameEventComponent::SetPoints(std::int64_t value) {
    // The prizes are checked before _points is overwritten, since each check needs the old value
    // to see a crossing. Placeholders are skipped because they stand for no prize.
    for (GameEventPrize& prize : Rewards) {
        if (!prize.IsEmpty) prize.CheckClaimedStatus(_points, value);
    }
    _points = value;
}

void GameEventComponent::SetTopPrizes(std::vector<std::pair<std::string, JsonArray>> topPrizes) {
    topPrizes_ = std::move(topPrizes);
    // Dropping the cache here is what keeps TopPrizesParsed in line with the raw list, so changes
    // to topPrizes_ should go through this method. It also ends the life of references that
    // TopPrizesParsed handed out.
    topPrizesParsed_.reset();
}

const ParsedTopPrizes& GameEventComponent::TopPrizesParsed() const {
    // The optional tells "not built yet" from "built and empty", so a part without leaderboard
    // prizes is parsed once too.
    if (!topPrizesParsed_) {
        ParsedTopPrizes parsed;
        parsed.reserve(topPrizes_.size());
        for (const auto& [key, array] : topPrizes_) {
            EventRewardItems items;
            items.reserve(array.size());
            for (const JsonNode& element : array) items.emplace_back(element);
            parsed.emplace_back(key, std::move(items));
        }
        topPrizesParsed_ = std::move(parsed);
    }
    return *topPrizesParsed_;
}

void GameEventComponent::AddTopPrizes(std::string_view keyString, std::string_view claimedKeyString, bool) {
    // The flag is updated even when the prize section turns out to be missing. Without a claimed
    // node it keeps its earlier value.
    if (const JsonNode* claimed = tj::Member(componentjson, claimedKeyString))
        hasClaimableLeaderBoardPrize_ = tj::Int(tj::Member(*claimed, "claimed"), "claimed") != 1;
    const JsonNode* prizes = tj::Member(componentjson, keyString);
    if (prizes == nullptr) return;
    const JsonObject* object = prizes->if_object();
    if (object == nullptr) {
        log::Warn("{} is no object; no leaderboard prizes read", keyString);
        return;
    }
    // Starts from the prizes already held, so several calls add up and a key repeated across calls
    // is caught as well; the first entry wins. The finished list goes back through SetTopPrizes to
    // reset the cache.
    auto topPrizes = topPrizes_;
    for (const auto& [key, value] : *object) {
        const JsonArray* array = value.if_array();
        const bool repeated = std::any_of(topPrizes.begin(), topPrizes.end(),
                                          [&key = key](const auto& entry) { return entry.first == key; });
        if (array == nullptr || repeated) {
            log::Warn("{}: leaderboard prize \"{}\" skipped (not an array, or repeated)", keyString,
                      std::string_view(key));
            continue;
        }
        topPrizes.emplace_back(std::string(key), *array);
    }
    SetTopPrizes(std::move(topPrizes));
}

void GameEventComponent::AddRewards(std::string_view keyString, std::string_view claimedKeyString,
                                    bool isAlliancePrize) {
    const JsonNode* prizes = tj::Member(componentjson, keyString);
    if (prizes == nullptr) return;
    const JsonObject* object = prizes->if_object();
    if (object == nullptr) {
        log::Warn("{} is no object; no milestone prizes read", keyString);
        return;
    }
    const JsonNode* claimedNode = tj::Member(componentjson, claimedKeyString);
    std::int32_t i = 0;
    for (const auto& [key, node] : *object) {
        GameEventPrize prize(node, FirstNumber(key));
        prize.IsAlliancePrize = isAlliancePrize;
        // Without a claimed node, or for a bingo event, the prize keeps its default of Unavailable
        // and skips the rules for the event types below.
        if (claimedNode != nullptr && AdditionalInfo != GameEvent::Keys::BingoEvent) {
            prize.SetClaimedValue(tj::Member(*claimedNode, key));
            if (Type == BasicEvent::EventServerType::PiggyBank) {
                // The piggy bank goes by the prize's position, counted from 1 within this call,
                // and overrides the claimed value just read. At level 3 of five prizes, the first
                // two are Claimed, the third depends on the store, and the last two are
                // Unavailable.
                ++i;
                if (i < PiggyBankLevel) {
                    prize.Claimed = Status::Claimed;
                } else if (i > PiggyBankLevel) {
                    prize.Claimed = Status::Unavailable;
                } else {
                    prize.Claimed = StoreHasPack(prize.PackId) ? Status::Available : Status::Claimed;
                }
            } else if (Type == BasicEvent::EventServerType::Login ||
                       Type == BasicEvent::EventServerType::WelcomeBack ||
                       Type == BasicEvent::EventServerType::Tasks) {
                // These types unlock by points already held, a case SetPoints cannot catch because
                // it only sees later crossings. With 7 points, a prize needing 5 becomes Available
                // at once, and so does one needing exactly 7.
                if (prize.Claimed == Status::Unavailable && prize.PointsNeeded <= _points)
                    prize.Claimed = Status::Available;
            }
        }
        Rewards.push_back(std::move(prize));
    }
}

void GameEventComponent::AddActionBasedPossibleLoot(std::string_view keyString) {
    const JsonNode* node = tj::Member(componentjson, keyString);
    ReadPossibleLoot(tj::Member(node, "gathering"), LootOrigin::Gather);
    ReadPossibleLoot(tj::Member(node, "defeatMonster"), LootOrigin::KillMonster);
    ReadPossibleLoot(tj::Member(node, "defeatFort"), LootOrigin::KillMonsterFort);
}

void GameEventComponent::AddMonsterPossibleLoot(std::string_view keyString) {
    ReadPossibleLoot(tj::Member(componentjson, keyString), LootOrigin::KillMonster);
}

void GameEventComponent::ReadPossibleLoot(const JsonNode* json, LootOrigin origin) {
    const JsonArray* array = ArrayAt(json);
    if (array == nullptr) return;
    // Appends without looking for duplicates, so reading the same section twice lists its loot
    // twice.
    for (const JsonNode& element : *array) AddPossibleLoot(origin, ItemWithChance(element));
}

void GameEventComponent::AddPossibleLoot(LootOrigin origin, ItemWithChance itm) {
    actionBasedPossibleLoot[origin].push_back(std::move(itm));
}

std::vector<ItemWithChance>& GameEventComponent::GetPossibleRewards(LootOrigin origin) {
    // Indexing creates an empty list for an origin not seen before, and the caller gets the stored
    // list itself, so edits change this component.
    return actionBasedPossibleLoot[origin];
}

const std::vector<ItemWithChance>* GameEventComponent::MonsterPossibleLoot() const {
    // Uses find because a const method cannot insert. Null means the origin has no list at all; a
    // list that exists but is empty comes back as a pointer to it.
    const auto it = actionBasedPossibleLoot.find(LootOrigin::KillMonster);
    return it != actionBasedPossibleLoot.end() ? &it->second : nullptr;
}

void GameEventComponent::AddUniqueActionBasedPossibleLootToList(std::vector<std::shared_ptr<Item>>& list,
                                                                LootOrigin origin) {
    const auto it = actionBasedPossibleLoot.find(origin);
    if (it == actionBasedPossibleLoot.end()) return;
    for (ItemWithChance& loot : it->second) {
        const std::shared_ptr<Item>& item = loot.ItemDefinition();
        if (!item) continue;
        // Compares catalogue ids rather than pointers, and against the whole list, so a caller can
        // pass one list through several components without getting an item twice.
        const bool listed = std::any_of(list.begin(), list.end(), [&item](const std::shared_ptr<Item>& held) {
            return held && held->IntegerId() == item->IntegerId();
        });
        if (!listed) list.push_back(item);
    }
}

void GameEventComponent::AddCrossPromoTasks(std::string_view keyString) {
    const JsonArray* array = ArrayAt(tj::Member(componentjson, keyString));
    if (array == nullptr) return;
    // Clears only once a new array is found, so a missing key leaves the current tasks alone.
    CrossPromoExternalTasks.clear();
    for (const JsonNode& element : *array)
        CrossPromoExternalTasks.push_back(std::make_shared<GameEventExternalTask>(element));
}

void GameEventComponent::UpdateCrossPromoTasks(const JsonArray& tasksArray) {
    for (const JsonNode& element : tasksArray) {
        const std::int32_t id = tj::Int(tj::Member(element, "id"), "external task id");
        // Updates tasks in place by id, so holders of the shared pointers see the change. Ids
        // without a matching task are ignored and no task is added or removed.
        for (const auto& task : CrossPromoExternalTasks) {
            if (task && task->Id == id) task->Update(element);
        }
    }
}

std::int32_t GameEventComponent::GetClaimableRewardsCount() const {
    std::int32_t count = 0;
    for (const GameEventPrize& prize : Rewards) {
        if (prize.Claimed == Status::Available) ++count;
        // A partly claimed prize has only its second track left, which counts only with the event
        // pass. Two Available and one PartiallyClaimed prize give 3 with the pass and 2 without.
        if (prize.Claimed == Status::PartiallyClaimed && _hasEventPass) ++count;
    }
    return count;
}

bool GameEventComponent::HasGotAllRewards() const {
    // Only the last prize is tested, so this relies on Rewards being ordered by rising threshold.
    // No prizes counts as having them all.
    return Rewards.empty() || _points >= Rewards.back().PointsNeeded;
}

bool GameEventComponent::HasGotAllRewardsStrictComparison() const {
    // Differs from HasGotAllRewards only on the exact threshold: with a last prize at 100, 100
    // points give true there and false here.
    return Rewards.empty() || _points > Rewards.back().PointsNeeded;
}

// Finds the index of the first prize still out of reach. With thresholds 10, 20 and 30, 20 points
// give 2, since a threshold that is just met counts as passed.
std::int32_t GameEventComponent::GetCurrentRewardStep() const {
    const auto count = static_cast<std::int32_t>(Rewards.size());
    std::int32_t step = count;
    for (std::int32_t i = 0; i < count; ++i) {
        if (Rewards[static_cast<std::size_t>(i)].PointsNeeded > _points) {
            step = i;
            break;
        }
    }
    // Past the last threshold step equals count, and the clamp brings it back to the last index:
    // 35 points in that example give 2. With no prizes the result is -1, so check for it before
    // indexing Rewards.
    return std::min(step, count - 1);
}

}  // namespace bluegray
