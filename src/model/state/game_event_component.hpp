// One participation part of an event (the solo part of a user event, the alliance part of an
// alliance event, the parts of the kinds with rules of their own): points and rank, the milestone
// prizes with their claim states, the leaderboard prizes by rank range, the extra loot marches bring
// during the event, the piggy-bank level, the video-ad settings and the cross-promotion tasks. Also
// the prize record GameEventPrize, the loot record ItemWithChance, the reward item EventRewardItem
// and the reward rows of the rewards list.
//
// Points of attention:
// - The points setter unlocks every prize whose threshold the new value reaches from below; a lower
//   value never locks a prize again, and a claimed prize stays claimed.
// - TopPrizesParsed is built once and kept until the leaderboard prizes change.
// - A milestone key without digits gives prize id 0; an "unlockedBy" that names no way of
//   unlocking is logged and read as Free.
// Main thread only (push handlers change points and ranks in their main-thread tasks).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/state/game_event.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class Item;
class GameEventExternalTask;

class GameEventPrize {
  public:
    enum class EventPrizeType : std::int32_t { Item = 0, Gift = 1 };
    enum class ClaimedStatus : std::int32_t {
        Unavailable = 0,
        Available = 1,
        Claimed = 2,
        PartiallyClaimed = 3
    };
    enum class UnlockedBy : std::int32_t { Free = 0, Purchase = 1, VideoAd = 2 };

    GameEventPrize() = default;
    // A placeholder with no prize, whatever the argument.
    explicit GameEventPrize(bool isEmpty);
    GameEventPrize(const JsonNode& json, std::int32_t prizeId);

    // The claim states of the free ("claimed") and the pass or winner track ("seasonPassClaimed").
    void SetClaimedValue(const JsonNode* json);
    // 0 Available, 1 Claimed, anything else Unavailable.
    void SetClaimedStatus(std::int32_t claimedInt);
    // The points setter's rule for this prize.
    void CheckClaimedStatus(std::int64_t oldValue, std::int64_t crtPoints);

    EventPrizeType PrizeType = EventPrizeType::Item;
    std::int64_t PointsNeeded = 0;
    JsonArray Items;            // the free track
    JsonArray SeasonPassItems;  // the event-pass track
    JsonNode PacksByMilestone;  // milestone -> store pack id
    JsonArray WinnerItems;      // the winner track
    std::string PackId;
    bool IsAlliancePrize = false;
    std::int32_t Id = 0;
    ClaimedStatus Claimed = ClaimedStatus::Unavailable;
    bool IsEmpty = false;
    bool IsPartiallyClaimed = false;
    std::int32_t GoldValue = 0;
    UnlockedBy UnlockedByType = UnlockedBy::Free;
    std::string BonusAmount;
};

// An item that may drop, with its chance.
class ItemWithChance {
  public:
    explicit ItemWithChance(const JsonNode& json);
    std::int32_t Id = 0;
    float Chance = 0;
    // The catalogue's definition, looked up once (none for an unknown item).
    const std::shared_ptr<Item>& ItemDefinition();

  private:
    std::shared_ptr<Item> _item;
    bool looked_up_ = false;
};

// One item of a leaderboard reward.
struct EventRewardItem {
    explicit EventRewardItem(const JsonNode& json);
    EventRewardItem(std::string id, std::int32_t amount) : Id(std::move(id)), Amount(amount) {}
    std::string Id;
    std::int32_t Amount = 0;
    std::shared_ptr<Item> GetGameItem() const;
    // "Id: {0}, Amount: {1}"
    std::string ToString() const;
    friend bool operator==(const EventRewardItem&, const EventRewardItem&) = default;
};

using EventRewardItems = std::vector<EventRewardItem>;
// Rank-range key -> rewards, in the server's order.
using ParsedTopPrizes = std::vector<std::pair<std::string, EventRewardItems>>;

// The rows of the rewards list.
struct EventRewardData {
    virtual ~EventRewardData() = default;
};
struct EventRewardHeader : EventRewardData {
    std::string Title;
};
struct EventReward : EventRewardData {
    std::pair<std::string, EventRewardItems> ParsedData;
    std::pair<std::string, JsonArray> Data;
};
struct EventRewardClaimable : EventRewardData {
    bool ForAlliance = false;
    std::pair<std::string, EventRewardItems> ParsedData;
    std::pair<std::string, JsonArray> Data;
};
struct ReferralReward : EventRewardData {
    std::pair<std::string, JsonNode> Data;
};

class GameEventComponent {
  public:
    using LootOrigin = EventLootOrigin;

    GameEventComponent() = default;
    // The participation values of an event entry; the kinds then add prizes, loot and tasks.
    GameEventComponent(const JsonNode& json, bool hasEventPass, std::string eventType);
    ~GameEventComponent();
    GameEventComponent(GameEventComponent&&) noexcept;
    GameEventComponent& operator=(GameEventComponent&&) noexcept;

    std::int64_t Points() const { return _points; }
    // Stores the points, first making Available every prize whose threshold they reach.
    void SetPoints(std::int64_t value);

    // Leaderboard prizes from componentjson[keyString]; the claimable flag from claimedKeyString.
    void AddTopPrizes(std::string_view keyString, std::string_view claimedKeyString, bool debug = false);
    // Milestone prizes from componentjson[keyString] with claim states from claimedKeyString.
    void AddRewards(std::string_view keyString, std::string_view claimedKeyString, bool isAlliancePrize);
    void AddActionBasedPossibleLoot(std::string_view keyString);
    void AddMonsterPossibleLoot(std::string_view keyString);
    void ReadPossibleLoot(const JsonNode* json, LootOrigin origin);
    void AddPossibleLoot(LootOrigin origin, ItemWithChance itm);
    std::vector<ItemWithChance>& GetPossibleRewards(LootOrigin origin);
    // Appends each loot definition of `origin` that `list` does not hold yet.
    void AddUniqueActionBasedPossibleLootToList(std::vector<std::shared_ptr<Item>>& list, LootOrigin origin);
    void AddCrossPromoTasks(std::string_view keyString);
    void UpdateCrossPromoTasks(const JsonArray& tasksArray);

    std::int32_t GetClaimableRewardsCount() const;
    bool HasGotAllRewards() const;
    bool HasGotAllRewardsStrictComparison() const;
    std::int32_t GetCurrentRewardStep() const;
    const std::vector<std::pair<std::string, JsonArray>>& TopPrizes() const { return topPrizes_; }
    void SetTopPrizes(std::vector<std::pair<std::string, JsonArray>> topPrizes);
    // The leaderboard prizes as reward items; built on first read after a change.
    const ParsedTopPrizes& TopPrizesParsed() const;
    const std::vector<ItemWithChance>* MonsterPossibleLoot() const;
    bool HasClaimableLeaderBoardPrize() const { return hasClaimableLeaderBoardPrize_; }
    void SetHasClaimableLeaderBoardPrize(bool value) { hasClaimableLeaderBoardPrize_ = value; }
    bool HasEventPass() const { return _hasEventPass; }
    const JsonNode& ComponentJson() const { return componentjson; }

    std::int64_t Rank = 0;
    std::uint32_t EventCommanderId = 0;
    std::vector<GameEventPrize> Rewards;
    std::vector<std::shared_ptr<GameEventExternalTask>> CrossPromoExternalTasks;
    std::int32_t MonsterExtraStaminaCost = 0;
    std::string Type;
    std::string AdditionalInfo;
    std::int32_t PiggyBankLevel = 0;
    JsonNode VideoAds;
    Clock::TimePoint LastAdViewedAtTimestamp = kMinDateTime;
    std::int32_t VideoAdsTimerSeconds = 0;
    std::int32_t AmountOfGoldToReceive = 0;
    std::uint32_t PointsPerMinute = 0;

  private:
    std::int64_t _points = 0;
    bool _hasEventPass = false;
    std::map<LootOrigin, std::vector<ItemWithChance>> actionBasedPossibleLoot;
    bool hasClaimableLeaderBoardPrize_ = false;
    JsonNode componentjson;
    std::vector<std::pair<std::string, JsonArray>> topPrizes_;
    mutable std::optional<ParsedTopPrizes> topPrizesParsed_;
};

}  // namespace bluegray
