// What each level of each research type costs, needs and gives: the configuration's "researches"
// table read once into compact records, and its accessors. Nothing looks the raw JSON up later.
//
// Points of attention:
// - Every accessor is a look-up of type, then level; an absent type or level answers nothing (no
//   collection) or 0. Level 0 never has a definition.
// - A level object without "rewards" or "requirements" has empty collections (a level without
//   requirements has none to meet), never nothing.
// - Values the tolerant conversions refuse read as 0 (logged); a node of the wrong shape (a type or
//   level that is not an object, a collection that is not an object or array) is skipped, logged.
// - A type or level key given twice (or two keys of one number, "1" and "01") keeps the last one
//   read, as does a key given twice inside a collection; every collection is ordered by key.
// - The table is kept flat, as a live world holds thousands of levels: the types and their levels in
//   two sorted arrays, and each level's collections as runs of shared arrays (a level's runs start
//   where the previous level's end); the reward names are kept once each. The collections are
//   handed out as read-only views into the table.
// Built once per configuration document, then read on the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray::military {

// One level's figures, and where its collections end in the table's arrays.
struct ResearchRequirementLevel {
    std::int32_t Level = 0;
    std::int32_t TimeToComplete = 0;
    std::int32_t Bonus = 0;
    std::int32_t TotalBonus = 0;
    std::int32_t TotalPower = 0;
    std::int32_t Benefits = 0;
    std::int32_t TotalBenefits = 0;
    std::uint32_t RewardPower = 0;

  private:
    friend class ResearchRequirementsData;
    // Ends of the runs in the pairs array (reward items, then buildings, resources and researches
    // required), in the commanders array and in the rewards array.
    std::uint32_t itemsEnd_ = 0;
    std::uint32_t buildingsEnd_ = 0;
    std::uint32_t resourcesEnd_ = 0;
    std::uint32_t researchesEnd_ = 0;
    std::uint32_t commandersEnd_ = 0;
    std::uint32_t rewardsEnd_ = 0;
};

class ResearchRequirementsData {
  public:
    using IntMap = std::map<std::int32_t, std::int32_t>;
    using IntPair = std::pair<std::int32_t, std::int32_t>;
    // One collection of a level (id to amount or level), ascending by id.
    using IntPairs = std::span<const IntPair>;

    // Reads one "researches" table type by type (a type's value as its levels object), then makes
    // the table. Its scratch is gone once Finish has run.
    class Builder {
      public:
        Builder();
        ~Builder();
        Builder(const Builder&) = delete;
        Builder& operator=(const Builder&) = delete;

        void AddType(std::string_view key, const JsonNode& levels);
        ResearchRequirementsData Finish();

      private:
        struct Scratch;
        std::unique_ptr<Scratch> scratch_;
    };

    ResearchRequirementsData() = default;
    // The "researches" node: research type (decimal text) to levels (decimal text) to level objects.
    explicit ResearchRequirementsData(const JsonNode& node);

    static IntMap ToMap(IntPairs pairs) { return IntMap(pairs.begin(), pairs.end()); }

    // How many types the table holds, and a type's levels in ascending order (none for an absent
    // type).
    std::size_t TypeCount() const { return types_.size(); }
    std::span<const ResearchRequirementLevel> Levels(std::int32_t researchType) const;

    bool HasResearchOfType(std::int32_t researchType) const;
    bool HasResearchOfLevel(std::int32_t researchType, std::int32_t level) const;
    // The level's record, or none.
    const ResearchRequirementLevel* Level(std::int32_t researchType, std::int32_t level) const;

    std::optional<IntPairs> GetResourcesNeeded(std::int32_t researchType, std::int32_t level) const;
    std::optional<IntPairs> GetBuildingsNeeded(std::int32_t researchType, std::int32_t level) const;
    std::optional<IntPairs> GetResearchesNeeded(std::int32_t researchType, std::int32_t level) const;
    // The rewards other than items, power and commanders, by name.
    std::optional<std::map<std::string, float>> GetRewards(std::int32_t researchType,
                                                           std::int32_t level) const;
    std::optional<IntPairs> GetRewardItems(std::int32_t researchType, std::int32_t level) const;
    std::optional<std::span<const std::uint32_t>> GetCommanders(std::int32_t researchType,
                                                                std::int32_t level) const;
    std::uint32_t GetRewardPower(std::int32_t researchType, std::int32_t level) const;
    std::int32_t GetTimeNeeded(std::int32_t researchType, std::int32_t level) const;
    std::int32_t GetBonus(std::int32_t researchType, std::int32_t level) const;
    std::int32_t GetTotalBonus(std::int32_t researchType, std::int32_t level) const;
    std::int32_t GetBenefits(std::int32_t researchType, std::int32_t level) const;
    std::int32_t GetTotalBenefits(std::int32_t researchType, std::int32_t level) const;
    // One entry, the type's details text to the level's bonus, when that bonus is at least 1.
    std::optional<std::map<std::string, std::int32_t>> GetBonuses(std::int32_t researchType,
                                                                  std::int32_t level) const;

  private:
    struct TypeEntry {
        std::int32_t Type = 0;
        std::uint32_t LevelsEnd = 0;
    };
    // Where a level's runs begin: the previous level's ends (zeros for the first).
    const ResearchRequirementLevel* Previous(const ResearchRequirementLevel& level) const;
    IntPairs Pairs(std::uint32_t begin, std::uint32_t end) const;

    std::vector<TypeEntry> types_;
    std::vector<ResearchRequirementLevel> levels_;
    std::vector<IntPair> pairs_;
    std::vector<std::uint32_t> commanders_;
    std::vector<std::pair<std::uint32_t, float>> rewards_;  // reward name index, amount
    std::vector<std::string> rewardNames_;
};

}  // namespace bluegray::military
