// The quest records the controller, the HUD and the quests keep: town quests with their rewards and
// requirement, the timed daily, alliance and VIP missions, the daily tasks and their activity
// chests, and the text sources that write a quest's short and long description. Each record reads
// itself from the server's JSON.
//
// Points of attention:
// - Every key is optional: a missing or unreadable value leaves the field's initial value (0,
//   false, empty), logged by the tolerant readers; a record is never refused.
// - Reward items are copies from the item catalogue (QuestItemsPort), built on first use; an id the
//   catalogue does not know adds nothing.
// - A text source is chosen once per quest from its own requirement and category and rebuilds its
//   texts on every call, so a language change shows at the next call. The sources themselves are
//   the quests subsystem's (MakeCityQuestTranslation goes through the factory it installs); without
//   it every source answers "not set".
// - Constructing a record touches no shared state but the catalogue read; the lists that hold the
//   records are changed on the main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/engine/process_hook.hpp"
#include "model/ports/quest_items_port.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// The index into a quest's reward values.
enum class QuestReward : std::int32_t {
    Power = 0,
    Experience = 1,
    Loyalty = 2,
    Food = 3,
    Stone = 4,
    Iron = 5,
    Wood = 6,
    Silver = 7,
    Gold = 8,
    AlliancePoints = 9,
    Item = 19,
    Max = 20
};

enum class QuestStatus : std::int32_t { None = 0, Available = 1, Started = 2, Completed = 3 };

// One displayable reward line; its icon is also the key reward notices group it under.
struct MissionReward {
    // The texts are copied in (g++ 12 at -O3 misreads moves of short temporaries here as overruns).
    MissionReward(std::string_view icon, std::int32_t value, std::string_view name)
        : Icon(icon), Name(name), Value(value) {}
    std::string Icon;
    std::string Name;
    std::int32_t Value = 0;
};

// What a quest, a tasks-event task or a chapter-book task asks for.
struct QuestRequirements {
    QuestRequirements() = default;
    explicit QuestRequirements(const JsonNode& node);
    std::optional<std::string> Type;  // none when absent
    std::optional<std::string> What;
    std::int32_t Level = 0;
    std::int64_t HowMany = 0;
    std::int32_t OwnerId = 0;
    std::int32_t Times = 0;

    const std::string& TypeText() const;
    const std::string& WhatText() const;
};

// ---- Text sources

// The base of the text sources: "not set" for both texts.
class CityQuestTranslation {
  public:
    explicit CityQuestTranslation(QuestRequirements requirements) : _requirements(std::move(requirements)) {}
    virtual ~CityQuestTranslation() = default;
    virtual std::string GetShortDescription() const { return "not set"; }
    virtual std::string GetLongDescription() const { return "not set"; }

  protected:
    QuestRequirements _requirements;
};

// The members of the family, one per class of text source.
enum class QuestTextSource : std::int32_t {
    Default,
    Build,
    Train,
    Research,
    Gather,
    Monster,
    Equipement,
    Veld,
    AllianceHelp,
    BingoEventTask,
    BlackMarket,
    CollectAllianceGift,
    DailyTask,
    DonateAllianceResearch,
    IncreasePower,
    JoinAlliance,
    Login,
    LootCrate,
    UseSpeedUpTime,
    UseStamina,
};

using CityQuestTranslationFactory =
    std::function<std::shared_ptr<CityQuestTranslation>(QuestTextSource, const QuestRequirements&)>;
// The factory of the text sources: the quests subsystem's hook.
inline ProcessHook<CityQuestTranslationFactory> CityQuestTranslations{"CityQuestTranslations"};
// The text source of that class over the requirement; the base ("not set") without a factory.
std::shared_ptr<CityQuestTranslation> MakeCityQuestTranslation(QuestTextSource source,
                                                               const QuestRequirements& requirements);

// ---- Quests

class BaseQuest {
  public:
    struct ItemReward {
        std::int32_t ID = 0;
        std::int32_t Ammount = 0;
    };

    BaseQuest() = default;
    // The reward reader.
    explicit BaseQuest(const JsonNode& node);
    virtual ~BaseQuest() = default;

    std::vector<MissionReward> Rewards;
    std::array<std::int32_t, static_cast<std::size_t>(QuestReward::Max)> m_Rewards{};
    std::vector<ItemReward> ItemsReward;
    bool IsRecommendedQuest = false;
    std::string origJSON;

    // The catalogue copies of ItemsReward, built on first read; the same list afterwards.
    const std::vector<QuestRewardItem>& Items() const;
    // Amount x quantity summed over the commander-experience items.
    std::int64_t GetXPValueFromItems() const;
    std::int32_t GetRewardValue(QuestReward reward) const;

  private:
    mutable std::optional<std::vector<QuestRewardItem>> _items;
};

class CityQuest final : public BaseQuest {
  public:
    enum class Category : std::int32_t {
        None = 0,
        Completed = 1,
        Train = 2,
        Build = 3,
        Research = 4,
        Miscellaneous = 5
    };

    // A quest of a list: QuestCategory is the list's, JSONCategory the quest's own.
    CityQuest(const JsonNode& node, Category category);
    // A single completed quest: both categories are the quest's own.
    explicit CityQuest(const JsonNode& node);

    Category QuestCategory = Category::None;
    Category JSONCategory = Category::None;
    std::int32_t ID = 0;
    std::optional<QuestRequirements> Requirements;
    bool Skippable = false;
    JsonNode m_json;

    std::string GetShortDescription() const { return _cityQuestTranslation->GetShortDescription(); }
    std::string GetLongDescription() const { return _cityQuestTranslation->GetLongDescription(); }
    bool ShowGuideMeButton() const { return true; }
    const CityQuestTranslation& TextSource() const { return *_cityQuestTranslation; }

    // "build" gives Build; anything but the five names with the first letter upper-cased, None.
    static Category CategoryFromText(std::string_view text);

  private:
    void Read(const JsonNode& node);
    std::shared_ptr<CityQuestTranslation> _cityQuestTranslation;
};

// Which text source a town quest uses, from its own category and requirement (none: no
// "requirement", which reads as the default source over an empty requirement).
QuestTextSource CityQuestTextSource(CityQuest::Category category, const QuestRequirements* requirements);

// ---- Timed missions

enum class TimeBasedQuestType : std::int32_t { Daily = 0, Alliance = 1, VIP = 2 };

class TimeBasedQuest final : public BaseQuest {
  public:
    enum class Category : std::int32_t {
        None = 0,
        Basic = 1,
        Common = 2,
        Uncommon = 3,
        Rare = 4,
        Epic = 5,
        Legendary = 6
    };

    TimeBasedQuest() = default;
    explicit TimeBasedQuest(const JsonNode& node);

    std::string SpriteName;
    std::int32_t Id = 0;
    bluegray::QuestStatus QuestStatus = bluegray::QuestStatus::None;
    std::int32_t TimeNeeded = 0;
    Category QuestRarity = Category::None;

    std::string GetTitle() const;
    // Completed, or Available while the player's active VIP level auto-completes that kind. A VIP
    // level the definitions do not hold cannot collect.
    bool CanCollect(TimeBasedQuestType kind) const;
    bool CanCollect(std::int32_t kind) const;
};

// The mission title of a rarity ("LegendaryDailyQuest" for every kind); empty for None.
std::string MissionTitle(std::int32_t rarity);
// "available", "started", "completed"; any other text None.
QuestStatus QuestStatusFromText(std::string_view text);

// ---- Daily tasks and activity chests

class DailyTask {
  public:
    enum class Reward : std::int32_t { Points = 0, Food = 1, Stone = 2, Iron = 3, Wood = 4, Silver = 5 };
    static constexpr std::string_view CompletedStatus = "completed";

    DailyTask() = default;
    explicit DailyTask(const JsonNode& node);

    std::int32_t Id = 0;
    std::int32_t m_Points = 0;
    std::int32_t Progress = 0;
    std::int32_t HowMany = 0;
    std::string m_Type;
    std::string m_What;
    std::string m_Status;
    std::vector<MissionReward> Rewards;
    std::array<std::int32_t, 6> m_Rewards{};

    std::string GetTitle() const;
    std::string GetSpriteName() const;
    bool IsAvailableForCollect() const { return m_Status == CompletedStatus; }
    void UpdateProgress(std::int32_t newProgress) { Progress = newProgress; }
    void UpdateStatus() { m_Status = std::string(CompletedStatus); }
    std::int32_t GetRewardValue(Reward reward) const { return m_Rewards[static_cast<std::size_t>(reward)]; }
};

// "DailyTasks" + Type + What (each first letter upper-cased), "Single" for one monster.
std::string DailyTaskTitleTerm(std::string_view type, std::string_view what, std::int64_t howMany);

class DailyTaskThreshold {
  public:
    static constexpr std::array<std::int32_t, 5> DailyTasksThresholdValues{20, 40, 60, 80, 100};

    DailyTaskThreshold() = default;
    // Files the chest's "rewards" into `rewardsByKey` under `key` when given.
    DailyTaskThreshold(const JsonNode& node, std::int32_t key,
                       std::unordered_map<std::int32_t, JsonArray>* rewardsByKey = nullptr);

    std::int32_t Key = 0;
    bool IsCollected = false;
    bool CanBeCollected = false;

    void UpdateStatus() { IsCollected = true; }
    // The chest's threshold value: the key'th of the five (key 1 to 5); 0 outside them.
    std::int32_t ThresholdValue() const;
};

class DailyTaskThresholdReward {
  public:
    enum class ThresholdRewardType : std::int32_t { Item = 0, Points = 1 };

    explicit DailyTaskThresholdReward(const JsonNode& node);  // an item reward
    explicit DailyTaskThresholdReward(std::int32_t amount);   // a points reward

    std::int32_t Id = 0;
    std::int32_t m_Amount = 0;
    ThresholdRewardType _thresholdRewardType = ThresholdRewardType::Item;

    std::string GetRewardName() const;
    std::int32_t GetRewardItemType() const;  // the item's category; 0 (None) for points
    std::string GetRewardSprite() const;
    std::int32_t GetAmount() const { return m_Amount; }
};

}  // namespace bluegray
