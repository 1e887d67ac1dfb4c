// The event data every screen, badge and calendar cell reads: a timed event's dates, theme, scope,
// texts, points per action and the records its kind keeps. BasicEvent is the base record; GameEvent
// adds what every event kind shares. The events subsystem reads an event from its server entry
// (events/model/) and derives the kinds with participation parts; what the HUD and the map ask of
// a kind (claimable rewards, leaderboard prizes, the piggy-bank level, task statuses, free spins) is
// a virtual query here that the kinds answer.
//
// Points of attention:
// - State is never stored on a GameEvent: every read computes it from the dates against the
//   server-corrected clock (Clock::ServerNow), so a view that ticks sees Announced turn into Active
//   and Finished with no refresh. The rule is one function, StateAt.
// - A date that the server left out or that did not parse is kMinDateTime.
// - The variant records (tasks, wheel, alliance-versus-alliance buildings) are the event variants'
//   own classes; the model only holds them.
// Main thread only, like the model that holds the events.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/state/event_theme.hpp"
#include "model/state/item_model.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {

class Item;
// The event variants' records that travel inside an event entry (events/model/).
class TasksEventTask;
class WheelOfFortuneData;
class AvABuildingRequirement;

// The kind of march whose extra loot an event adds (GameEventComponent::LootOrigin).
enum class EventLootOrigin : std::int32_t { Gather = 0, KillMonster = 1, KillMonsterFort = 2 };

class BasicEvent {
  public:
    enum class EventState : std::int32_t { Announced = 0, Active = 1, Finished = 2 };

    // The server's event types (the entry's "type").
    struct EventServerType {
        static constexpr std::string_view Gather = "gatherResources";
        static constexpr std::string_view Train = "train";
        static constexpr std::string_view Build = "build";
        static constexpr std::string_view Research = "research";
        static constexpr std::string_view Challenge = "challenge";
        static constexpr std::string_view Kill = "killTroops";
        static constexpr std::string_view DefeatMonsters = "defeatMonsters";
        static constexpr std::string_view DefeatForts = "rallyMonsters";
        static constexpr std::string_view DefeatSpecialForts = "specialFort";
        static constexpr std::string_view SuperWonder = "superwonder";
        static constexpr std::string_view MultiPeaceful = "multiPeaceful";
        static constexpr std::string_view MonstersAndForts = "monstersAndForts";
        static constexpr std::string_view BuildResearch = "buildResearch";
        static constexpr std::string_view Shop = "shop";
        static constexpr std::string_view Grind = "grind";
        static constexpr std::string_view RechargeRewards = "recharge-rewards";
        static constexpr std::string_view MightyGeneral = "mightyGeneral";
        static constexpr std::string_view Login = "login";
        static constexpr std::string_view Immigrate = "immigrate";
        static constexpr std::string_view PiggyBank = "piggyBank";
        static constexpr std::string_view BlackMarket = "blackMarket";
        static constexpr std::string_view VipShop = "vipShop";
        static constexpr std::string_view MiniWonders = "miniWonders";
        static constexpr std::string_view MonsterProgress = "monsterProgress";
        static constexpr std::string_view AvA = "ava";
        static constexpr std::string_view WelcomeBack = "welcomeBack";
        static constexpr std::string_view Tasks = "tasks";
        static constexpr std::string_view WheelOfFortune = "wheelOfFortune";
        static constexpr std::string_view CrossPromo = "cross-promo";
        static constexpr std::string_view ChainPromo = "chainPromo";
        static constexpr std::string_view RechargeRewardsWebshop = "recharge-rewards-webshop";
        static constexpr std::string_view Chinese = "chinese";
        static constexpr std::string_view BattlePass = "battlePass";
        static constexpr std::string_view Permanent = "permanent";
    };

    BasicEvent() = default;
    virtual ~BasicEvent() = default;

    Clock::TimePoint StartDate = kMinDateTime;        // "startAt"
    Clock::TimePoint FinishDate = kMinDateTime;       // "finishAt": the end of scoring
    Clock::TimePoint ClaimByDate = kMinDateTime;      // "claimBy": the end of claiming
    Clock::TimePoint AnnouncedAtDate = kMinDateTime;  // "announceAt"
    bluegray::EventTheme EventTheme = bluegray::EventTheme::Generic;
    std::int32_t Id = 0;
    std::string Title;
    std::string Type;  // one of EventServerType
    std::string Category;
    std::string Description;
    std::string List;  // the server's list name (the offers of a VIP-shop event)
    bool HasShopEvent = false;
    bool ShowRewards = true;
    bool IsCalendarEvent = false;

    // The stored state; GameEvent computes it instead.
    virtual EventState State() const { return state_; }
    virtual void SetState(EventState state) { state_ = state; }
    virtual void ResetPoints() {}
    virtual std::int64_t GetCurrentRank() const { return 0; }
    virtual std::int32_t GetClaimableRewardsCount() const { return 0; }

  private:
    EventState state_ = EventState::Announced;
};

class GameEvent : public BasicEvent {
  public:
    enum class EventScope : std::int32_t {
        None = 0,
        UserEvent = 1,
        AllianceEvent = 2,
        KVKEvent = 3,
        BattleRoyaleEvent = 4,
        SuperWonder = 5,
        ShopEvent = 6,
        Immigrate = 7,
        AvA = 8,
    };
    // The markers kept in AdditionalInfo.
    struct Keys {
        static constexpr std::string_view WelcomeBackEvent = "welcomeBackEvent";
        static constexpr std::string_view BingoEvent = "bingoEvent";
    };

    GameEvent() = default;
    // A section header of an event list: no real event.
    explicit GameEvent(std::string headerText);

    // The state at `now` of an event with these dates: Announced before the start, Active until the
    // finish, Finished after it (the claim-by date does not change the state).
    static EventState StateAt(Clock::TimePoint start, Clock::TimePoint finish, Clock::TimePoint now);

    // Computed on every read against the server-corrected clock.
    EventState State() const override;
    // The calendar's state: Active while started, before claim-by and finish (scopes other than
    // the super wonder and the shop event); else Announced before the announcement, Finished
    // after the finish, Active between.
    virtual EventState GetEventStateForCalendar() const;

    bool IsKillEvent() const { return Type == BasicEvent::EventServerType::Kill; }
    bool IsStoreEvent() const {
        return Type == BasicEvent::EventServerType::RechargeRewards ||
               Type == BasicEvent::EventServerType::ChainPromo;
    }
    bool IsWebshopEvent() const { return Type == BasicEvent::EventServerType::RechargeRewardsWebshop; }
    void ModifyFinishDate(Clock::TimePoint newFinishDate) { FinishDate = newFinishDate; }
    // The points of an action key, or none.
    std::optional<float> RequirementOf(std::string_view key) const;

    // The participation parts' operations; the kinds with parts override them.
    void ResetPoints() override {}
    virtual void GetActionBasedPossibleLoot(std::vector<std::shared_ptr<Item>>& /*list*/,
                                            EventLootOrigin /*origin*/) {}
    virtual std::int32_t GetMonsterExtraStaminaCost() const { return 0; }

    // What the HUD's badges and buttons ask of a kind (none or false for a kind without parts): a
    // leaderboard prize of the player's or of the alliance's waiting, the piggy-bank level of the
    // player's part, the statuses of a tasks event's tasks (1: ready to collect), a wheel's free
    // spins.
    virtual bool HasPlayerClaimableLeaderBoardPrize() const { return false; }
    virtual bool HasAllianceClaimableLeaderBoardPrize() const { return false; }
    virtual std::optional<std::int32_t> PiggyBankLevel() const { return std::nullopt; }
    virtual std::optional<std::vector<std::int32_t>> TasksEventTaskStatuses() const { return std::nullopt; }
    virtual std::optional<std::int32_t> WheelFreeSpins() const { return std::nullopt; }

    // Points per action, one entry per key of "howToEarnPoints" in the entry's order.
    std::vector<std::pair<std::string, float>> Requirements;
    std::map<std::int32_t, float> SpendRequirements;  // token item id -> points per token
    std::string Difficulty;
    EventScope GameEventScope = EventScope::None;
    std::string DifficultyTitle;
    bool IsEmpty = false;
    bool HasEventPass = false;
    std::int32_t CurrentPrizeId = 0;
    std::int32_t EventPassCost = 0;
    std::int32_t ParentEventId = 0;
    std::int32_t SpendTokenId = 0;
    std::string BattlePassPackId;
    bool GoldRushBuyPacksEventType = false;
    bool HasSide = false;
    std::string AdditionalInfo;  // a Keys marker or empty
    std::vector<std::shared_ptr<AvABuildingRequirement>> AvABuildingRequirements;
    std::vector<ItemModel> RewardItems;  // what the spend token buys
    std::vector<std::shared_ptr<TasksEventTask>> TasksEventTasks;
    std::shared_ptr<bluegray::WheelOfFortuneData> WheelOfFortuneData;  // none without a wheel
};

// The events a list shows: those not finished, and the finished ones until their claim-by date
// (their rewards can still be claimed), by start date; equal starts keep their order. Empty for
// none. The HUD's events button and Game::ActiveGameEvents list by this one rule.
template <typename E>
std::vector<std::shared_ptr<GameEvent>> ListedUntilClaimBy(const std::vector<std::shared_ptr<E>>* events,
                                                           Clock::TimePoint now) {
    std::vector<std::shared_ptr<GameEvent>> listed;
    if (events == nullptr) return listed;
    for (const auto& e : *events) {
        if (e && (e->State() != BasicEvent::EventState::Finished || e->ClaimByDate > now))
            listed.push_back(e);
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a->StartDate < b->StartDate; });
    return listed;
}

}  // namespace bluegray
