// The event kinds with one participation part: the solo event UserGameEvent and the alliance event
// AllianceGameEvent, each with its Details part, and the small records that travel with events: the
// reader of an item with an amount, the kingdom ranking row KingdomDataModel and the listing row's
// display style.
//
// Points of attention:
// - A login or welcome-back event's points are the whole days since its start, whatever the server
//   sent.
// - Only a solo event reports a rank of its own (GetCurrentRank); the alliance kind keeps 0.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "model/state/game_event.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/shop_event.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class UserGameEvent : public GameEvent {
  public:
    explicit UserGameEvent(const JsonNode& json);

    GameEventComponent Details;

    void ResetPoints() override;
    std::int64_t GetCurrentRank() const override { return Details.Rank; }
    std::int32_t GetClaimableRewardsCount() const override { return Details.GetClaimableRewardsCount(); }
    void GetActionBasedPossibleLoot(std::vector<std::shared_ptr<Item>>& list,
                                    EventLootOrigin origin) override {
        Details.AddUniqueActionBasedPossibleLootToList(list, origin);
    }
    std::int32_t GetMonsterExtraStaminaCost() const override { return Details.MonsterExtraStaminaCost; }

    bool HasPlayerClaimableLeaderBoardPrize() const override {
        return Details.HasClaimableLeaderBoardPrize();
    }
    std::optional<std::int32_t> PiggyBankLevel() const override { return Details.PiggyBankLevel; }
    std::optional<std::vector<std::int32_t>> TasksEventTaskStatuses() const override;
    std::optional<std::int32_t> WheelFreeSpins() const override;
};

// After a points push of a piggy-bank event (the component's UpdatePiggyBankPrizes): the prizes
// before the level are claimed, those after it unavailable, the level's own available from 75 % of
// its threshold.
void UpdatePiggyBankPrizes(const UserGameEvent& userGameEvent, std::vector<GameEventPrize>& prizes);

class AllianceGameEvent : public GameEvent {
  public:
    explicit AllianceGameEvent(const JsonNode& json);

    GameEventComponent Details;

    void ResetPoints() override;
    std::int32_t GetClaimableRewardsCount() const override { return Details.GetClaimableRewardsCount(); }
    void GetActionBasedPossibleLoot(std::vector<std::shared_ptr<Item>>& list,
                                    EventLootOrigin origin) override {
        Details.AddUniqueActionBasedPossibleLootToList(list, origin);
    }
    std::int32_t GetMonsterExtraStaminaCost() const override { return Details.MonsterExtraStaminaCost; }

    bool HasAllianceClaimableLeaderBoardPrize() const override {
        return Details.HasClaimableLeaderBoardPrize();
    }
};

// An item id with an amount read from an entry's "id" and "amount" (ItemDetails is the model's,
// model/state/shop_event.hpp).
ItemDetails ReadItemDetails(const JsonNode& json);

// A row of an event's kingdom ranking.
class KingdomDataModel {
  public:
    KingdomDataModel() = default;
    explicit KingdomDataModel(const JsonNode& json);
    std::string Name;  // "EventKingdom" with the displayed number
    std::int32_t RealKingdomID = 0;
    std::int32_t DisplayKingdomID = 0;
    std::uint32_t Rank = 0;
    std::int64_t Points = 0;
    bool IsMyKingdom = false;
};

// The look of an event listing row: its light colour and background sprite.
struct EventDisplayStyleDefinition {
    std::uint32_t Light = 0xFFFFFFFFu;  // RGBA
    std::string Background;
};

}  // namespace bluegray
