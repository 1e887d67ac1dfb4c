// The wonder tables of the kingdom map: the wonder definitions ("wonders": [type id, {"troops",
// "contestedPeriod", "protectedPeriod", "forestRadius", "size", "bonuses"}]), the wonder positions
// per kingdom type ("wonderTilesPerKingdomType": {kingdom type: [[x, y, type id], ..]}), the
// kingdom titles a wonder holder hands out ("newKingdomTitles": "1" normal, "2" super wonder).
//
// Points of attention:
// - A wonder definition that is not an array stays empty (type id 0); bonuses below 1 are not kept.
// - A wonder tile's kingdom type is Super (10) or AvA (20) as given, anything else Normal (1).
// - Lookups by type id take the first definition with that id (Game::Wonders keeps the order).
// - A definition keeps its troops and its bonuses in one array of numbers; the troops and the
//   bonus table are made from it when asked (only the first bonus and the numbers are read often).
// Main thread only, like the model that holds the tables.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "map/definitions/troop_counts.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/sorted_pairs.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class Game;

class Wonder {
  public:
    Wonder() = default;
    explicit Wonder(const JsonNode& node);

    // The troops that hold it, in the order TroopsData reads them.
    std::vector<TroopCount> Troops() const;
    // Bonus type -> value (at least 1); a type given twice keeps its last value.
    SortedPairs<std::int32_t, std::int32_t> Bonuses() const;
    // The first of them as the definition lists it (type, value); none without bonuses.
    std::optional<std::pair<std::int32_t, std::int32_t>> FirstBonus() const;

    std::int32_t TypeId = 0;
    std::int32_t ContestedDuration = 0;  // the server's units
    std::int32_t ProtectedDuration = 0;  // the server's units
    std::int32_t ForestRadius = 0;       // grid units
    std::int32_t Size = 0;               // tiles nearer than this (x plus y difference) are the footprint

  private:
    // The troops as (tier, type, count), then the bonuses as listed, (type, value) each.
    std::unique_ptr<std::int32_t[]> numbers_;
    std::uint16_t troopCount_ = 0;
    std::uint16_t bonusCount_ = 0;
};

class WonderTile {
  public:
    WonderTile() = default;
    // [x, y, type id] of a wonder in kingdoms of type `kingdomType`.
    WonderTile(std::int32_t kingdomType, const JsonNode& node);

    bool IsMainWonder() const { return TypeId == 1 || TypeId == 10; }
    static bluegray::KingdomType GetKingdomType(std::int32_t k);

    bluegray::KingdomType KingdomType = bluegray::KingdomType::Normal;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    GridVector Coordinates;  // (X, Y)
    std::int32_t TypeId = 0;
};

// The first definition with that type id, or none.
const Wonder* FindWonder(const Game& game, std::int32_t typeId);

// A player who holds a title.
struct Player {
    std::uint64_t UserId = 0;
    std::int32_t KingdomId = 0;
    std::string UserName;
    std::string AllianceAcronym;
};

class WonderTitle {
  public:
    WonderTitle() = default;
    // {bonus type: value}: each value read as text, then as a whole number.
    explicit WonderTitle(const JsonNode& bonusesJson);

    // "userId", "kingdomId", "userName" and "allianceAcronym" of the server's title data.
    void AssignPlayer(const JsonNode& node);
    void Reset() { AssignedPlayer.reset(); }
    void AddBonus(std::int32_t type, std::int32_t value) { BonusesList.emplace_back(type, value); }

    std::vector<std::pair<std::int32_t, std::int32_t>> BonusesList;
    // On the heap while someone holds the title: the configuration's titles are held by nobody.
    HeapOptional<Player> AssignedPlayer;
};

}  // namespace bluegray
