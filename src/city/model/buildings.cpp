/*
 * Turns type ids into building objects and computes what the kinds report about production and
 * capacity. The factory picks the class from the id, and that class's constructor passes its own
 * constant down to the base, so the id given to the factory serves only to choose the case. The
 * castle's text reads the shared game state on each call and keeps nothing.
 */
#include "city/model/buildings.hpp"

#include "city/model/city_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

std::int32_t BuildingKind::GetProduction() const {
    // 32-bit arithmetic as the server computes it; levels stay far below the overflow.
    const std::int32_t level = _level;
    // The product of two consecutive integers is even, so halving it loses nothing. Level 4 gives
    // 4 x 5 / 2 = 10, then 500.
    return 50 * (level * (level + 1) / 2);
}

std::string Castle::GetDetails() const {
    const Game& game = Game::Instance();
    // The line break goes before each block except the first, so the text neither starts nor ends
    // with one.
    const auto line = [&](std::int32_t type, const char* name, bool first) {
        const auto resource = game.getResource(type);
        // A resource the game does not have still gets its two lines, with 0 for both numbers.
        const std::uint32_t production = resource ? resource->OverallHourlyIncome() : 0;
        const std::uint64_t capacity = resource ? resource->Capacity() : 0;
        return std::string(first ? "" : "\n") + name + " Production: " + std::to_string(production) + "\n" +
               name + " Capacity: " + std::to_string(capacity);
    };
    // The ids are out of numeric order because the calls set the display order; each id must stay
    // paired with its own name.
    return line(2, "Wood", true) + line(1, "Stone", false) + line(3, "Ore", false) + line(4, "Food", false) +
           line(5, "Silver", false);
}

std::shared_ptr<Building> BuildingFactory::make(std::int32_t type, std::int32_t tile) {
    switch (type) {
        case BuildingsTypes::CASTLE:
            return std::make_shared<Castle>(tile);
        case BuildingsTypes::WALLS:
            return std::make_shared<Walls>(tile);
        case BuildingsTypes::PRISON_CAMP:
            return std::make_shared<PrisonCamp>(tile);
        case BuildingsTypes::STOREHOUSE:
            return std::make_shared<Storehouse>(tile);
        case BuildingsTypes::HOUSE:
            return std::make_shared<House>(tile);
        case BuildingsTypes::FARM:
            return std::make_shared<Farm>(tile);
        case BuildingsTypes::LUMBER_CAMP:
            return std::make_shared<LumberCamp>(tile);
        case BuildingsTypes::IRON_MINE:
            return std::make_shared<IronMine>(tile);
        case BuildingsTypes::QUARRY:
            return std::make_shared<Quarry>(tile);
        case BuildingsTypes::BARRACKS:
            return std::make_shared<Barracks>(tile);
        case BuildingsTypes::UNIVERSITY:
            return std::make_shared<University>(tile);
        case BuildingsTypes::HOSPITAL:
            return std::make_shared<Hospital>(tile);
        case BuildingsTypes::WATCHTOWER:
            return std::make_shared<Watchtower>(tile);
        case BuildingsTypes::MARKETPLACE:
            return std::make_shared<Marketplace>(tile);
        case BuildingsTypes::GOLD_MINE:
            return std::make_shared<GoldMine>(tile);
        case BuildingsTypes::EMBASSY:
            return std::make_shared<Embassy>(tile);
        case BuildingsTypes::HALL_OF_WAR:
            return std::make_shared<HallOfWar>(tile);
        default:
            log::Error("Building type does not exist.");
            // The result is a usable object even here, so a caller notices an unknown id only by
            // comparing the building's type with the one it asked for.
            return std::make_shared<Castle>(tile);
    }
}

UpgradeBuildingData::UpgradeBuildingData(const JsonNode* node) {
    // The null test must come first, as the second test dereferences the node. Returning early
    // keeps the zeros of the member initialisers.
    if (node == nullptr || !node->is_array()) return;
    // The fields are read by position: [12, 5, 3] gives tile 12, type 5, level 3.
    TileId = city_json::Int(city_json::Element(node, 0), "finished building's tile");
    TypeId = city_json::Int(city_json::Element(node, 1), "finished building's type");
    Level = city_json::Int(city_json::Element(node, 2), "finished building's level");
}

}  // namespace bluegray
