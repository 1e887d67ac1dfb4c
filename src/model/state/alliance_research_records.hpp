// The alliance research records: the configuration's definition of every alliance research (its
// levels, costs, prerequisites, bonuses and expertise data), the alliance's progress in each, the
// running research, the recommended one, the alliance storage's donation settings and prizes, and
// the player's donation state of the day with the clock that refills the donation chances. The
// game model holds them (Game::AllianceResearchDefinitions and the fields beside it); the alliance
// domain fills them from the configuration, the initial data and its pushes, and the queue display,
// the bottom menu, the requirement rows and the research screens read them.
//
// Points of attention:
// - Research types are the server's numbers 0 to 52; 1 to 23 form the economy tree, 24 to 44 the
//   military tree and 45 to 52 the expertises.
// - A research is built from a configuration object with at least one level; one without levels is
//   logged and given an empty level, so that nothing reads past the end.
// - Donation chances are counted by the server in thousandths; one refills every 1800 seconds up
//   to the daily maximum, so the chances available are computed on each read from the clock.
// - Times are UTC on the server-corrected clock; the minimum date stands for "never".
// Main thread only, like the model that holds them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/text/interned_text.hpp"
#include "model/state/compact_pairs.hpp"
#include "model/state/sorted_pairs.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// The research id shared with the server.
enum class AllianceResearchType : std::int32_t {
    None = 0,
    AllianceHelp,
    GreaterAlliance,
    Construction,
    Research,
    MonsterAttack,
    CommanderXp,
    MonsterMarchSpeed,
    FoodGathering,
    WoodGathering,
    StoneGathering,
    IronGathering,
    SilverGathering,
    TroopLoad,
    GatheringMarchSpeed,
    MonsterAttack2,
    MonsterMarchSpeed2,
    TroopHealing,
    FoodGathering2,
    WoodGathering2,
    StoneGathering2,
    IronGathering2,
    SilverGathering2,
    GreaterAlliance2,
    InfantryAttack,
    RangedAttack,
    CavalryAttack,
    SiegeAttack,
    MonsterMarchSpeed3,
    InfantryDefense,
    RangedDefense,
    CavalryDefense,
    SiegeDefense,
    RallyMarchSpeed,
    InfantryHealth,
    RangedHealth,
    CavalryHealth,
    SiegeHealth,
    RallyMarchSpeed2,
    InfantryHealthDebuff,
    RangedHealthDebuff,
    CavalryHealthDebuff,
    SiegeHealthDebuff,
    AllRallyCapacity,
    FasterRallyPreparation,
    TroopAttackExpertise,
    MonsterMarchSpeedExpertise,
    HospitalCapacityExpertise,
    TroopDefenseExpertise,
    MoreLordXpExpertise,
    GatheringSpeedExpertise,
    ResourcePointExpertise,
    AllianceShieldExpertise,
};
inline constexpr std::int32_t kAllianceResearchTypeCount = 53;
// The member name of a type ("TroopLoad"); empty outside 0 to 52.
std::string_view AllianceResearchTypeName(std::int32_t type);

// A state of a research in its tree.
enum class ResearchState : std::int32_t { Active = 0, Locked = 1, InProgress = 2, MaxLevel = 3 };

// What an expertise's activation costs.
struct ExpertiseActivateData {
    ExpertiseActivateData() = default;
    // {"researchPoints", "alliancePoints", "resources": {resource type: amount}}
    explicit ExpertiseActivateData(const JsonNode& node);
    std::int32_t AlliancePoints = 0;
    std::int32_t ResearchPoints = 0;
    SortedPairs<std::int32_t, std::int32_t> ResourceRequirements;
};

// The expertise data of one level.
struct AllianceExpertise {
    AllianceExpertise() = default;
    // "donate" (the last member wins), "activate", "duration", "bonus", "cooldown".
    explicit AllianceExpertise(const JsonNode& node);
    std::int32_t DonateResourceId = 0;
    std::int32_t DonateResourceAmount = 0;
    std::int32_t Bonus = 0;
    std::uint32_t Duration = 0;  // seconds
    std::uint32_t Cooldown = 0;  // seconds
    std::optional<ExpertiseActivateData> ActivateData;
};

// One level of a research: 80 bytes, its small maps one allocation each while they hold anything.
struct AllianceResearchLevel {
    struct Requirements {
        // Alliance-storage key (one of a few names) to the amount the start consumes.
        CompactPairs<InternedText, std::int32_t> ResourceRequirements;
        std::int32_t ResearchPointsRequirements = 0;
    };
    AllianceResearchLevel() = default;
    explicit AllianceResearchLevel(const JsonNode& node);

    std::int32_t DonateResourceId = 0;
    std::int32_t DonateResourceAmount = 0;
    std::int32_t TimeToComplete = 0;
    std::int32_t Bonus = 0;
    std::int32_t Benefit = 0;
    std::int32_t TotalBonus = 0;
    std::int32_t TotalBenefit = 0;
    std::int32_t BonusId = 0;
    bool HasBenefit = false;
    bool HasBonus = false;
    std::optional<Requirements> LevelRequirements;
    // Only the expertises have it: held apart, so that the other levels do not carry its room.
    HeapOptional<AllianceExpertise> Expertise;
    // Research type to the level it must have reached.
    CompactPairs<std::int32_t, std::int32_t> PrerequisitesRequirements;
};

// The definition of one research.
struct AllianceResearchConfig {
    AllianceResearchConfig() = default;
    // One level per member of the node, in order; a non-empty id text sets ResearchId and Type.
    AllianceResearchConfig(const JsonNode& node, std::string_view researchId);

    std::vector<AllianceResearchLevel> Levels;
    std::int32_t MaxLevel = 0;
    std::uint32_t ResearchId = 0;
    AllianceResearchType Type = AllianceResearchType::None;

    // Icon sprite names by type (the reports' icons); entry 0 is empty.
    static const std::array<std::string, kAllianceResearchTypeCount>& Icons();
    // Sprite name and atlas by type, as the research trees show them.
    static const std::array<std::pair<std::string, std::string>, kAllianceResearchTypeCount>&
    SpriteNameAtlasList();
    // Empty (or an empty pair) outside 0 to 52.
    static std::string GetAllianceResearchIconName(AllianceResearchType type);
    static std::pair<std::string, std::string> GetAllianceResearchIconAtlasPair(AllianceResearchType type);
    static std::pair<std::string, std::string> GetAllianceResearchIconAtlasPair(std::int32_t index);
};

// The alliance's progress in one research.
struct AllianceResearchPlayer {
    std::int32_t CurrentLevel = 0;
    std::int32_t CurrentExpertiseLevel = 0;
    std::int32_t CurrentResearchPoints = 0;
    std::int32_t CurrentExpertiseResearchPoints = 0;
    bool ResearchInProgress = false;
    bool ResearchAtMaxLevel = false;
    bool ExpertiseAtMaxLevel = false;
    std::int32_t CurrentLevelBonus = 0;
    std::int32_t CurrentLevelBenefit = 0;
    Clock::TimePoint ExpertiseActivatedAt = kMinDateTime;
    Clock::TimePoint ResourceCenterExpireAt = kMinDateTime;
    std::int32_t ExpertiseResourceId = 0;

    void UpdateResearchLevel(std::int32_t level) { CurrentLevel = level; }
    void UpdateResearchPoints(std::int32_t points) { CurrentResearchPoints = points; }
    void UpdateResearchMaxLevel(bool flag) { ResearchAtMaxLevel = flag; }
    void SetIsInProgress(bool flag) { ResearchInProgress = flag; }
    // Clears the flag and the game's running research.
    void EndResearchInProgress();
    // Bonus of the completed levels: the total minus the next level's own (-1: no next level, 0).
    void SetCurrentLevelBonus(std::int32_t totalBonus, std::int32_t nextBonus);
    void SetCurrentLevelBenefit(std::int32_t totalBenefit, std::int32_t nextBenefit);

    void UpdateExpertiseLevel(std::int32_t level) { CurrentExpertiseLevel = level; }
    void UpdateExpertiseResearchPoints(std::int32_t points) { CurrentExpertiseResearchPoints = points; }
    void UpdateExpertiseMaxLevel(bool flag) { ExpertiseAtMaxLevel = flag; }
    void SetExpertiseResource(std::int32_t resourceId) { ExpertiseResourceId = resourceId; }
    // "yyyy-MM-dd'T'HH:mm:ss.fff'Z'" as UTC; another text leaves the time as it was.
    void SetExpertiseLastActivatedTime(std::string_view text);
    void SetExpertiseBuildingExpireAt(std::string_view text);
};

// One research: its definition joined with the alliance's progress in it.
struct AllianceResearch {
    enum class ResearchType : std::int32_t { None = 0, Economy = 1, Military = 2, Expertise = 3 };
    enum class DonationType : std::int32_t { Resources = 0, Currency = 1 };

    AllianceResearch() = default;
    // The definition from the configuration; the progress empty, with level 1's bonus and benefit
    // as the totals of level 0.
    AllianceResearch(const JsonNode& node, std::string_view researchId);

    AllianceResearchConfig Config;
    AllianceResearchPlayer Player;

    // The term "AllianceResearch<TypeName>Title" (or "Description"); empty when it has no text.
    std::string GetResearchTitle() const;
    std::string GetResearchDescription() const;
    // Level CurrentLevel + 1 (the last level once every level is done).
    const AllianceResearchLevel& GetResearchNextLevel() const;
    // The last completed level; the first while none is.
    const AllianceResearchLevel& GetCurrentResearchLevel() const;
    ResearchState GetState() const;
    // A prerequisite of the next level is below its level (a research the definitions lack counts
    // as level 0). False at the maximum level.
    bool IsLocked() const;
    bool HasExpertise() const;

    // ---- Expertise (now is the server-corrected clock)
    const AllianceExpertise& GetCurrentExpertiseLevel() const;
    std::int32_t GetCurrentExpertiseLevelIndex() const;
    Clock::TimePoint GetExpertiseExpireAt() const;
    bool IsExpertiseActive() const;
    Clock::TimePoint GetExpertiseCooldownExpireAt() const;
    bool IsExpertiseInCooldown() const;
};

// The research the alliance's officers recommend (None for none).
struct RecommendedAllianceResearch {
    RecommendedAllianceResearch() = default;
    RecommendedAllianceResearch(AllianceResearchType type, bool isExpertise)
        : Type(type), IsExpertise(isExpertise) {}
    AllianceResearchType Type = AllianceResearchType::None;
    bool IsExpertise = false;
};

// The research the alliance is running.
struct AllianceResearchInProgress {
    AllianceResearchInProgress() = default;
    // "type", "level", "time_left": marks its own research as running and makes the game's queue
    // timer of it (a type the definitions lack gets no timer, logged).
    explicit AllianceResearchInProgress(const JsonNode& node);
    std::int32_t ResearchType = 0;
    std::int32_t ResearchLevel = 0;
    std::int32_t ResearchTimeLeft = 0;
    Clock::TimePoint ResearchExpireAt = kMinDateTime;
};

// The player's donation state of the day.
struct AllianceResearchDonated {
    // The seconds one chance takes to refill.
    static constexpr std::int32_t kRefillSeconds = 1800;

    class Chance {
      public:
        // Amounts 0, no update time text.
        Chance() = default;
        // {"amount": thousandths, "updatedAt": time}; a parsed time becomes the game's server
        // update time.
        explicit Chance(const JsonNode& node);

        // The chances available now: the whole chances plus those refilled since the server's
        // update, up to the maximum.
        std::int32_t ChanceAmount() const;
        void SetChanceAmount(std::int32_t value) { m_ChanceAmount = value < 0 ? 0 : value; }
        // Seconds until the next chance, 0 to 1800.
        std::int32_t RemainingSeconds() const;
        // The start of the refill period now running.
        Clock::TimePoint InitialTime() const;
        const std::string& UpdatedAtString() const { return m_UpdatedAtString; }
        bool HasTimer() const;
        // The server's new amount, valid now.
        void UpdateServerChance(std::int32_t newValue);
        std::int32_t ServerChanceAmount() const { return m_ServerChanceAmount; }

      private:
        std::int32_t SecondsFromPoints() const;
        mutable std::int32_t m_ChanceAmount = 0;
        std::int32_t m_ServerChanceAmount = 0;
        std::string m_UpdatedAtString;
    };

    // Empty; the game's server update time goes back to the minimum date.
    AllianceResearchDonated();
    // {"researchPoints", "goldAmount", "chance"}
    explicit AllianceResearchDonated(const JsonNode& node);

    // Adds a donation reply's points: R for each ordinary donation, m x R for each critical one.
    void UpdateDonatedPoints(const std::vector<std::int32_t>& criticalMultipliers,
                             std::int32_t donationsCount);
    // {"chances": chance object}
    void UpdateChance(const JsonNode& data);

    std::int32_t DonatedPoints = 0;
    std::int32_t GoldAmount = 0;
    Chance DonateChances;
    std::optional<JsonNode> ChanceReceived;
    std::int32_t GoldReceived = 0;
};

// The critical-donation table: chance in percent to multiplier, in document order.
struct AllianceResearchCriticalChances {
    AllianceResearchCriticalChances() = default;
    explicit AllianceResearchCriticalChances(const JsonNode& node);
    std::vector<std::uint32_t> chance;
    std::vector<std::uint32_t> amount;
    // The multiplier of the draw r in [0, 1]; the last one when no running sum exceeds r, 0 for an
    // empty table.
    std::uint32_t GetRandomAlliancePointsAmount(float r) const;
    std::uint32_t GetRandomAlliancePointsAmount(std::mt19937& source) const;
};

// The configuration's "allianceDonation".
struct AllianceResearchSettings {
    struct Gold {
        std::int32_t Amount = 0;
        std::int32_t IncreaseBy = 0;
    };
    struct DefaultRewards {
        std::int32_t ResearchPoints = 0;
        std::int64_t LoyaltyPoints = 0;
    };
    struct DefaultStorageCapacity {
        std::int64_t Iron = 0;
        std::int64_t Food = 0;
        std::int64_t Wood = 0;
        std::int64_t Stone = 0;
        std::int64_t Silver = 0;
    };
    AllianceResearchSettings() = default;
    explicit AllianceResearchSettings(const JsonNode& json);

    float StoragePercent = 0;
    std::optional<Gold> GoldToDonate;
    std::optional<DefaultRewards> AllianceDefaultRewards;
    std::optional<DefaultStorageCapacity> AllianceDefaultStorageCapacity;
    std::int32_t MaxDonateChances = 0;
    std::optional<AllianceResearchCriticalChances> CriticalChances;

    // The daily maximum plus the player's donations-capacity bonus, truncated.
    std::int32_t GetMaxDonateChances() const;
};

// The configuration's "donationPrizes": rank to the item ids of its prize.
struct DonationPrizes {
    DonationPrizes() = default;
    // "daily" and "weekly": members keyed "first-last" (or one rank) with an "items" array.
    explicit DonationPrizes(const JsonNode& data);
    std::map<std::uint32_t, std::vector<std::string>> DailyPrizes;
    std::map<std::uint32_t, std::vector<std::string>> WeeklyPrizes;
};

}  // namespace bluegray
