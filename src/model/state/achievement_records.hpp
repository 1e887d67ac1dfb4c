// The player's achievements as the server's achievements load gives them and its pushes keep them:
// four categories of achievements (each with a requirement, progress, points and a reward), the
// points-threshold chests of each category and of all categories together, and the favourite
// slots of the public profile. Each record reads itself from the server's JSON; the text source
// that writes an achievement's title and description is the quests subsystem's (installed through
// AchievementQuestTranslations).
//
// Points of attention:
// - Every key is optional: a missing or unreadable value leaves the field's initial value (0,
//   none, empty), logged by the tolerant readers; a record is never refused.
// - Achievements, chests and categories are held by shared pointer and never copied: the windows,
//   the favourite placeholders and the pushes all work on the same objects. An achievement owns its
//   text source, which refers back to it, so an achievement cannot be copied or moved.
// - Ids are unique within a category only; the same id exists in several categories.
// - Sorting is stable and replaces a category's list by a new one.
// Main thread only (the pushes and the windows change and read the records there).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/engine/process_hook.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class Achievement;

// What an achievement asks for.
struct AchievementRequirements {
    AchievementRequirements() = default;
    explicit AchievementRequirements(const JsonNode& node);
    std::optional<std::string> Type;  // none when absent ("train", "help", "useItem", ...)
    std::optional<std::string> What;  // none when absent (a troop kind, an event key, a commander id, ...)
    std::int32_t Level = 0;
    std::int64_t HowMany = 0;
    std::int32_t OwnerId = 0;  // nothing sets it for achievements
    std::int32_t Times = 0;
};

// One points-threshold chest of a category or of the overall points.
class AchievementThreshold {
  public:
    // Only the name matters: a chest is collected when its status text is the lower-cased name.
    enum class Status : std::int32_t { Collected = 0 };

    AchievementThreshold(std::int32_t thresholdPoints, const JsonNode& chest);

    std::int32_t ThresholdPoints = 0;
    std::optional<std::string> m_Status;  // as received
    bool IsCollected = false;
    // Set by the windows while they show the chest row.
    bool CanBeCollected = false;
    std::int32_t Key = 0;  // nothing sets it
    // The chest's reward items; none when "rewards" is missing or no array.
    std::optional<JsonArray> Items;

    // Marks the chest collected; the received status text stays as it was.
    void UpdateStatus() { IsCollected = true; }
    // The points reach the chest and it is not collected yet.
    bool AvailableToCollect(std::int32_t currentPointsForCategory) const;
};

// One category with its chests and achievements.
class AchievementCategoryData {
  public:
    // The names are also used in term keys and picture names: spelled exactly.
    enum class Category : std::int32_t {
        None = 0,
        Warfare = 1,
        Coalition = 2,
        Administration = 3,
        Community = 4
    };

    AchievementCategoryData(const JsonNode& node, Category category);

    Category AchievementCategory = Category::None;
    std::optional<std::string> Name;
    std::int32_t Points = 0;
    // In document order; the windows take the last one as the top of the row.
    std::vector<std::shared_ptr<AchievementThreshold>> AchievementThresholds;
    std::vector<std::shared_ptr<Achievement>> CategoryAchievementsList;

    // Achievements Completed or Collected.
    std::int32_t CompletedAchievements() const;
    std::int32_t TotalAmountOfAchievements() const {
        return static_cast<std::int32_t>(CategoryAchievementsList.size());
    }
    // Stable, by ascending id within each group. The edit order puts Collected, then Completed,
    // then the rest; the normal order Completed, then the rest (Collected among them).
    void OrderAchievementsList(bool orderForEdit);
    void UpdatePoints(std::int32_t points) { Points = points; }
    // "AchievementsCategory1WarfareTitle" / "...Description": value, then name.
    std::string GetTitle() const;
    std::string GetDescription() const;
};

// The category's name as term keys and picture names spell it ("Warfare"; "None" for no category).
std::string_view CategoryName(AchievementCategoryData::Category category);

// The text source of one achievement: the title from its category and id; the description from its
// requirement kind, built by the quests subsystem's builders (the base has none and fails).
class AchievementQuestTranslation {
  public:
    AchievementQuestTranslation(std::shared_ptr<const AchievementRequirements> requirements,
                                const Achievement& achievement)
        : _requirements(std::move(requirements)), _achievement(achievement) {}
    virtual ~AchievementQuestTranslation() = default;
    AchievementQuestTranslation(const AchievementQuestTranslation&) = delete;
    AchievementQuestTranslation& operator=(const AchievementQuestTranslation&) = delete;

    std::string GetTitle() const { return GetTitleByCategoryAndId(_achievement); }
    // The text of "AchievementsQuest{category name}Id{id}", e.g. AchievementsQuestWarfareId12.
    static std::string GetTitleByCategoryAndId(const Achievement& achievement);
    std::string GetDescription() const { return GetDescriptionByQuestType(_achievement); }
    // Throws std::runtime_error when the description cannot be built (the base always does).
    virtual std::string GetDescriptionByQuestType(const Achievement& achievement) const;

  protected:
    std::shared_ptr<const AchievementRequirements> _requirements;  // may be none
    const Achievement& _achievement;
};

using AchievementQuestTranslationFactory = std::function<std::unique_ptr<AchievementQuestTranslation>(
    std::shared_ptr<const AchievementRequirements>, const Achievement&)>;
// The factory of the text sources: the quests subsystem's hook.
inline ProcessHook<AchievementQuestTranslationFactory> AchievementQuestTranslations{
    "AchievementQuestTranslations"};

class Achievement {
  public:
    enum class Status : std::int32_t { Unavailable = -1, Active = 0, Completed = 1, Collected = 2 };
    // The kind of requirement, from the requirement's "type" with its first letter upper-cased.
    enum class AchievementsQuestType : std::int32_t {
        None,
        Completed,
        Train,
        Build,
        ResearchMaxLevel,
        Footlocker,
        BlackMarket,
        DailyTask,
        Gather,
        Collect,
        Help,
        UseStamina,
        IncreasePower,
        DonateAllianceResearch,
        Kill,
        UseSpeedUpTime,
        Login,
        Heal,
        Liberate,
        UseItem,
        Craft,
        DefeatMonsterLevel25,
        Defend,
        Reinforce,
        Battle,
        MaxLevel,
        JoinRally,
        Lose,
        LootMoreThan10mInOneAttack,
        Own,
        OwnCommander,
        SavePresets,
        Score100kPoints,
        Score1mPoints,
        Score10mPoints,
        Score200mPoints,
        Scout,
        Start,
        Spend30Days,
        UnlockAllTalents,
        MaxTalent4,
        Win,
        ControlFor24Hours,
        Control8FortsSimultaneously,
        Capture,
        GatherResourceCenter,
        Donate50TimesInADay,
        DonateWithGold,
        BuyAllDistinctItems,
        ReachLastMilestone,
        ReceiveMessages,
        Send,
        SendToDifferentPlayers,
        UnlockTier4Troop,
        UnlockTier5Troop,
        UpgradeFortLevel21,
        Accumulate200GoldenKeys,
        Accumulate500SilverKeys,
        BuildOnEveryTile,
        CollectFromFarms,
        Collect6mResources,
        IncreaseTotalBuildingPowerTo100k,
        IncreaseTotalBuildingPowerTo1m,
        IncreaseTotalBuildingPowerTo10m,
        IncreaseTotalTroopsTo100k,
        IncreaseTotalTroopsTo1m,
        IncreaseTotalTroopsTo10m,
        IncreaseTotalTroopPowerTo500k,
        IncreaseTotalTroopPowerTo5m,
        IncreaseTotalTroopPowerTo100m,
        ReachVipLevel30,
        UpgradeAllBuildingsToLevel21,
        UpgradeAllBuildingsToLevel24,
        UseHoursOf,
        UseDaysOf,
        WinEachSlotWheelOfFortune,
        Celebrate1stBirthday,
        Celebrate2ndBirthday,
        Celebrate3rdBirthday,
        Celebrate4thBirthday,
        Celebrate5thBirthday,
        Celebrate6thBirthday,
        Celebrate7thBirthday,
        CompleteAllDailyTasksInADay,
        CompleteAllDailyTasks100DaysInARow,
        LoginAfter11pm,
        LoginBefore9am,
        MaintainFactionFor10Days,
        PlayedTheGameFor1Year,
        PlayedTheGameFor2Years,
        PlayedTheGameFor3Years,
        PlayedTheGameFor4Years,
        PlayedTheGameFor5Years,
        PlayedTheGameFor6Years,
        PlayedTheGameFor7Years,
        BuyAllItemsVipMarket,
        MaxPointsDailyTasks,
        Refresh,
        RefreshUrbanMarket50TimesIn24h,
        Equip6LegendaryEquipment,
        TopAllianceDonations10Weeks,
        SpendDays,
        MaintainFactionFor365Days,
        Collect2m500kResources,
        Change,
        Miscellaneous
    };

    using Category = AchievementCategoryData::Category;

    // One achievement of a category object.
    Achievement(const JsonNode& node, Category category);
    // The placeholder of an empty favourite slot: id -1, no category, Active, no requirement and no
    // text source.
    explicit Achievement(bool isEmpty);
    ~Achievement();
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    std::uint32_t m_Points = 0;
    std::string m_Type;
    std::string m_What;
    Status m_Status = Status::Active;
    float m_Rarity = 0.0F;  // a percentage
    Category m_Category = Category::None;
    AchievementsQuestType AchievementQuestType = AchievementsQuestType::None;
    // The reward list ("rewards"."items"); none when either is missing.
    std::optional<JsonArray> Items;
    bool IsEmpty = false;
    std::uint32_t HowMany = 0;
    std::uint32_t TimesAmount = 0;
    std::uint32_t Progress = 0;
    std::int32_t Id = 0;

    Status CurrentStatus() const { return m_Status; }
    Category AchievementCategory() const { return m_Category; }
    std::uint32_t Points() const { return m_Points; }
    float Rarity() const { return m_Rarity; }
    // None without a "requirement".
    const AchievementRequirements* AchievementQuestRequirements() const {
        return _achievementRequirements.get();
    }
    const AchievementQuestTranslation* TextSource() const { return _achievementsQuestTranslation.get(); }

    bool IsAvailableToProgress() const { return m_Status == Status::Active; }
    bool IsAvailableForCollect() const { return m_Status == Status::Completed; }
    bool IsCollected() const { return m_Status == Status::Collected; }
    void UpdateProgress(std::uint32_t newProgress) { Progress = newProgress; }
    void UpdateStatus(Status newStatus) { m_Status = newStatus; }

    // The texts of the text source; a placeholder text when it has none or cannot build them.
    std::string GetTitle() const;
    std::string GetDescription() const;
    // "achi_{category in lower case}_{id}", e.g. achi_warfare_12.
    std::string GetSpriteName() const;

    static constexpr std::string_view TitlePlaceholder = "No title for this achievement yet";
    static constexpr std::string_view DescriptionPlaceholder = "No description for this achievement yet";

  private:
    std::shared_ptr<const AchievementRequirements> _achievementRequirements;
    std::unique_ptr<AchievementQuestTranslation> _achievementsQuestTranslation;
};

// The member whose name is exactly `name` (case-sensitive); None for any other text.
Achievement::AchievementsQuestType AchievementsQuestTypeFromName(std::string_view name);
std::string_view AchievementsQuestTypeName(Achievement::AchievementsQuestType type);

// All achievements of the player: one object per login.
class AchievementsData {
  public:
    // A pinned favourite: achievement id, category value, slot number.
    struct FavouriteAchievement {
        std::int32_t AchievementId = -1;
        std::int32_t CategoryId = -1;
        std::int32_t Slot = 0;
        bool operator==(const FavouriteAchievement&) const = default;
    };

    // In the order added (the loader adds Warfare, Coalition, Administration, Community).
    std::vector<std::shared_ptr<AchievementCategoryData>> AchievementCategoriesData;
    std::vector<std::shared_ptr<AchievementThreshold>> TotalAchievementThresholds;
    std::vector<FavouriteAchievement> FavouriteAchievements;
    std::int32_t TotalPoints = 0;

    // Appends one chest per key of the chest map (keys are the chests' points), in its order.
    void SetTotalAchievementThreshold(const JsonNode& chestMap);
    void SetTotalPoints(std::int32_t totalPoints) { TotalPoints = totalPoints; }
    void AddAchievementCategory(std::shared_ptr<AchievementCategoryData> category);
    // Replaces the first entry of the slot, or appends one.
    void UpdateOrAddFavoriteAchievement(std::int32_t achievementId, std::int32_t categoryId,
                                        std::int32_t slotNumber);
    // Removes the first entry of the slot; nothing without one.
    void RemoveFavoriteAchievement(std::int32_t slotNumber);
    // The edit order for the first category of that value; nothing without one.
    void OrderAchievementsListForCategory(std::int32_t categoryId);

    // The first category record of that value, or none.
    AchievementCategoryData* FindCategory(AchievementCategoryData::Category category) const;
};

}  // namespace bluegray
