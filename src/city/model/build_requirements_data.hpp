// The building level table of the configuration ("buildings"): per building type whether it may be
// demolished or built more than once, and per level what it needs (buildings, resources, items),
// how long it takes, what it gives (power, resources, items, named rewards, bonuses) and the
// capacities and rates it grants. Parsed once per configuration; read-only afterwards.
//
// Points of attention:
// - A level counts only while Game::constructionMaxLevel (the number of castle levels) is at least
//   its number, so nothing is above the castle's highest level and nothing is present before the
//   configuration has been read. An absent type, level or key answers 0, false or nothing.
// - Number fields of a level start at -1 and stay so when their key is absent (the unsigned ones
//   at 0); numbers and numeric keys go through the model's tolerant conversions (not a plain
//   decimal number: 0). A key given twice (a type, a level, an entry of a list) keeps its later value.
// - Kept compact, as a live world's table has hundreds of levels: the types and their levels in
//   sorted arrays, each level's numbers only where they differ from their start value and its lists
//   (buildings, resources, rewards, bonuses, items) as ranges of one shared array of (key, value)
//   entries, the names of the named lists once each. No level holds a map or a JSON tree of its own.
// - Copies share one table. The entry lists handed out (Entries) are views of it, valid while a copy
//   of the table lives; the named lists and Level() are copies made when asked.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"

namespace bluegray {

// The numbers of one level, as the table answers them (the start value for an absent key).
struct BuildRequirementLevel {
    std::int32_t Time = -1;
    std::int32_t MarchCapacity = -1;
    std::int32_t ActiveMarchesCapacity = -1;
    std::int32_t ActiveScoutsCapacity = -1;
    std::int32_t MaxAllianceHelp = -1;
    std::int32_t TotalPower = -1;
    std::uint32_t RewardPower = 0;
    std::int32_t TrapCapacity = -1;
    std::int32_t Production = -1;
    std::int32_t Capacity = -1;
    std::int32_t TotalScout = -1;
    std::int32_t TotalTax = -1;
    float KingTax = -1.0f;
    std::int32_t TotalResourceHelpCapacity = -1;
    std::int32_t TotalCollectionLimit = -1;
    std::int32_t TotalReinforceCapacity = -1;
    std::int32_t TotalRallyCapacity = -1;
    std::uint32_t ImprisonedKilledPercentage = 0;
    std::uint32_t LiberateCapacity = 0;
    std::uint32_t LiberateTime = 0;
};

class BuildRequirementsData {
  public:
    using IntMap = std::map<std::int32_t, std::int32_t>;

    // One entry of a level's list: a building type, resource type or item id and its amount.
    struct Entry {
        std::int32_t first = 0;
        std::int32_t second = 0;
    };
    // A level's list of entries, sorted by key, each key once.
    class Entries {
      public:
        Entries() = default;
        Entries(const Entry* begin, const Entry* end) : begin_(begin), end_(end) {}
        const Entry* begin() const { return begin_; }
        const Entry* end() const { return end_; }
        std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
        bool empty() const { return begin_ == end_; }
        // The entry of `key`, or end().
        const Entry* find(std::int32_t key) const;
        bool contains(std::int32_t key) const { return find(key) != end_; }
        // The amount of `key`; throws std::out_of_range when it is not listed.
        std::int32_t at(std::int32_t key) const;
        IntMap ToMap() const;

      private:
        const Entry* begin_ = nullptr;
        const Entry* end_ = nullptr;
    };

    // Builds a table a building type at a time (as a large configuration gives its members one by
    // one), so that no tree of the whole table is needed.
    class Builder {
      public:
        Builder();
        ~Builder();
        Builder(const Builder&) = delete;
        Builder& operator=(const Builder&) = delete;
        // One member of "buildings": the type's key and its object.
        void Add(std::string_view typeKey, const JsonNode& type);
        // The table of the types added, each array exactly as long as it needs.
        BuildRequirementsData Finish();

      private:
        struct Scratch;
        std::unique_ptr<Scratch> scratch_;
    };

    // An empty table.
    BuildRequirementsData();
    // The "buildings" object; anything else gives an empty table (logged).
    explicit BuildRequirementsData(const JsonNode& buildings);

    // The number of building types in the table.
    std::size_t BuildingTypeCount() const;

    bool HasBuildingOfType(std::int32_t type) const;
    bool HasBuildingOfLevel(std::int32_t type, std::int32_t level) const;
    // The number of level entries of the type (at most 255); 0 when absent or without levels.
    std::uint8_t GetMaxLevel(std::int32_t type) const;
    bool CanDemolish(std::int32_t type) const;
    bool CanBuildMoreThanOne(std::int32_t type) const;

    std::optional<Entries> GetResourcesNeeded(std::int32_t type, std::int32_t level) const;
    std::optional<Entries> GetBuildingsNeeded(std::int32_t type, std::int32_t level) const;
    std::optional<Entries> GetItems(std::int32_t type, std::int32_t level) const;
    std::int32_t GetTimeNeeded(std::int32_t type, std::int32_t level) const;
    std::optional<std::map<std::string, float>> GetRewards(std::int32_t type, std::int32_t level) const;
    float GetReward(std::int32_t type, std::int32_t level, std::string_view key) const;
    std::optional<Entries> GetRewardItems(std::int32_t type, std::int32_t level) const;
    std::optional<Entries> GetResourcesRewards(std::int32_t type, std::int32_t level) const;
    std::uint32_t GetRewardPower(std::int32_t type, std::int32_t level) const;
    std::optional<std::map<std::string, std::int32_t>> GetBonuses(std::int32_t type,
                                                                  std::int32_t level) const;
    std::int32_t GetTotalBonusesValue(std::int32_t type, std::int32_t level, std::string_view key) const;
    bool DisplayDetailsAsBonus(std::int32_t type, std::int32_t level) const;
    std::int32_t GetProduction(std::int32_t type, std::int32_t level) const;
    // The level's capacity with the capacity bonus of the prison camp (68), storehouse (67) or
    // hospital (62): (bonus / 100 + 1) x capacity in single precision, truncated; 0 below 0.
    std::uint32_t GetCapacity(std::int32_t type, std::int32_t level) const;
    // The storehouse's protected capacity of the resource with the vault bonus (67).
    std::uint32_t GetVaultCapacity(std::int32_t resourceType, std::int32_t level) const;
    std::uint32_t GetImprisonedKilledPercentage(std::int32_t type, std::int32_t level) const;
    std::uint32_t GetLiberateCapacity(std::int32_t type, std::int32_t level) const;
    std::uint32_t GetLiberateTime(std::int32_t type, std::int32_t level) const;
    // The gold mine's collection limit: -1 when the level lacks the key, 0 when the level is absent.
    std::int32_t GetTotalCollectionLimit(std::int32_t level) const;
    std::uint32_t GetMarchSize(std::int32_t level) const;
    std::int32_t GetMaxAllianceHelp(std::int32_t level) const;
    std::int32_t GetActiveMarchesCapacity(std::int32_t level) const;
    std::int32_t GetResourceHelpCapacity(std::int32_t level) const;
    std::int32_t GetTradeTax(std::int32_t level) const;
    float GetKingTax(std::int32_t level) const;
    std::int32_t GetEmbassyReinforceCapacity(std::int32_t level) const;
    std::int32_t GetScoutCost(std::int32_t level) const;
    std::int32_t GetHallOfWarRallyCapacity(std::int32_t level) const;

    // The level's numbers, or none when it is not present.
    std::optional<BuildRequirementLevel> Level(std::int32_t type, std::int32_t level) const;

    // The storage, defined beside the reading.
    struct Table;
    struct LevelRecord;

  private:
    explicit BuildRequirementsData(std::shared_ptr<const Table> table) : table_(std::move(table)) {}
    const LevelRecord* Find(std::int32_t type, std::int32_t level) const;

    std::shared_ptr<const Table> table_;
};

}  // namespace bluegray
