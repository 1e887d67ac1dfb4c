// The fort table of the kingdom map: per fort type and level, the recommended troops of an attack,
// the alliance gift level, the stamina an attack costs, the monument it is tied to and its reward
// items, built from the configuration's "newForts" ({type: {"staminaCost", "levels": {level: ..}}}).
//
// Points of attention:
// - Looking up a type or level that is not configured adds an empty entry (all numbers 0, no
//   rewards) and returns it: a lookup never gives none.
// - An update of a type clears its levels first; each level's details are read afresh.
// - The tables are sorted arrays (a live world has thousands of levels): a returned entry stays
//   where it is until an entry is added to the same table.
// Main thread only, like the model that holds the table (Game::Forts).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/state/sorted_pairs.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// A fort level's reward item ids in their order: two are held in place (most levels give one or two),
// more in an array of their own, so that the thousands of levels of a live world cost no allocation
// each. Reads like a vector of ids.
class FortRewards {
  public:
    FortRewards() = default;
    FortRewards(const FortRewards& other) { Assign(other.begin(), other.end()); }
    FortRewards& operator=(const FortRewards& other);
    // A moved-from list is empty.
    FortRewards(FortRewards&& other) noexcept { *this = std::move(other); }
    FortRewards& operator=(FortRewards&& other) noexcept;
    ~FortRewards() = default;

    void Assign(const std::int32_t* first, const std::int32_t* last);
    void clear() { Assign(nullptr, nullptr); }

    const std::int32_t* begin() const { return more_ ? more_.get() : inPlace_.data(); }
    const std::int32_t* end() const { return begin() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // A copy as a plain list (for the screens that take one).
    operator std::vector<std::int32_t>() const {
        return {begin(), end()};
    }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const FortRewards& a, const std::vector<std::int32_t>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    std::array<std::int32_t, 2> inPlace_{};
    std::unique_ptr<std::int32_t[]> more_;  // none while the ids fit in place
    std::uint32_t size_ = 0;
};

class FortLevelDetails {
  public:
    struct AttackRecommendedTroops {
        std::int32_t Tier = 0;
        std::int32_t Amount = 0;
    };

    FortLevelDetails() = default;
    explicit FortLevelDetails(const JsonNode& node) { Update(node); }
    // Clears the troops, the gift level and the rewards, then reads the members present.
    void Update(const JsonNode& node);

    std::int32_t AllianceGiftLevel = 0;
    std::int32_t StaminaCost = 0;
    std::int32_t MonumentId = 0;
    AttackRecommendedTroops RecommendedTroops;
    FortRewards Rewards;
};

class FortDetails {
  public:
    // The fort types (also the fort object's type on the map).
    enum class Type : std::int32_t {
        Normal = 1,
        SuperWonder = 2,
        FortsAssaultHalloween = 3,
        Guardian = 4,
        FortsAssaultGeneric = 20,
    };

    // The level's details; a level not in the table gets a new empty entry, which is kept.
    FortLevelDetails& GetLevelDetails(std::int32_t level);
    // Clears the levels and the stamina cost, then reads "staminaCost" and "levels".
    void UpdateDetails(const JsonNode& node);

    std::int32_t StaminaCost = 0;
    SortedPairs<std::int32_t, FortLevelDetails> Details;
};

class FortsHandler {
  public:
    FortsHandler() = default;
    // The "newForts" node: each type key in order.
    explicit FortsHandler(const JsonNode& node);

    // The type's details; a type not in the table gets a new empty entry, which is kept.
    FortDetails& GetDetails(std::int32_t type);
    FortLevelDetails& GetFortLevelDetails(std::int32_t type, std::int32_t level);

    SortedPairs<std::int32_t, FortDetails> forts;
};

}  // namespace bluegray
