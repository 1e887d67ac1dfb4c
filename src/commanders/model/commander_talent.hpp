// Two small definition records of a commander's configuration entry: one of its four talents
// (CommanderTalent: the part item that raises it, its levels with their bonuses and benefits, and
// the player's level of it) and one of its ranks (CommanderRank: the level cap and the rank points
// of promotion into it). Main thread only.
//
// Points of attention:
// - Levels count from 1; level k is entry k - 1. The configured maximum makes that many empty
//   levels first; level keys outside 1 to the maximum are ignored.
// - The lookups answer none (a null pointer) where a level does not exist, so a talent configured
//   without levels is read safely.
// - A talent is raised with its own commander's part items only; the part item comes from the
//   item catalogue.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commanders/model/compact_map.hpp"
#include "platform/json/json.hpp"
#include "ui/ports/items_port.hpp"

namespace bluegray {

class CommanderTalent {
  public:
    struct Level {
        std::int32_t PartsRequired = 0;
        CompactMap<std::int32_t, std::int32_t> ReceivedBonuses;  // Bonuses type to value
        CompactMap<std::string, std::int32_t> ReceivedBenefits;
    };

    CommanderTalent() = default;
    explicit CommanderTalent(const JsonNode& json);

    // The level below the current one; the first while the current level is 2 or less.
    const Level* PreviousLevelData() const;
    // The current level; the first while the talent is locked.
    const Level* CurrentLevelData() const;
    // The next level; none at the top.
    const Level* NextLevelData() const;
    // Level `level`; none below 1 or above the last.
    const Level* GetLevelData(std::int32_t level) const;
    // The catalogue's part item when it is a commander's talent part; none otherwise.
    std::optional<ItemsPort::CatalogueEntry> PartItem() const;
    // The part item's title; empty without one.
    std::string Name() const;
    // The term "CommanderTalent" + the part item's talent icon id + "_Description"; empty without one.
    std::string Description() const;
    bool IsUnlocked() const { return CurrentLevel > 0; }
    // Unlocked, below the top level, and the player owns the parts the next level requires.
    bool CanUpgrade() const;
    // The current level's bonus of that type; 0 while locked or when the level gives none.
    float GetBonusValue(std::int32_t type) const;

    std::uint32_t TalentPartGameItemID = 0;
    std::vector<Level> Levels;
    std::int32_t CurrentLevel = 0;  // the player's level of it; 0 = locked
};

class CommanderRank {
  public:
    CommanderRank() = default;
    explicit CommanderRank(const JsonNode& json);

    // The level a commander has reached to be promoted into this rank (the top of the rank below).
    std::uint32_t LevelRequired = 0;
    std::uint32_t PointItemsRequiredForUpgrade = 0;
};

}  // namespace bluegray
