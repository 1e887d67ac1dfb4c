/*
 * Works on the building and timer state of the Game it wraps: the buildings by tile, the upgrade
 * timers by builder slot, and values derived from the buildings, such as the highest level by
 * type, presence flags and capacities. AddBuilding and DemolishBuilding change a tile and adjust
 * derived values in the same call, so writing to m_Buildings directly would leave those values
 * stale. Timer queries go through EachCountedTimer, which sees the slots the player may use now.
 * Numbers by level come from the configuration's requirements.
 */
#include "city/model/game_buildings.hpp"

#include <algorithm>

#include "city/model/buildings_types.hpp"
#include "city/model/city_items.hpp"
#include "city/model/requirements.hpp"
#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_store_port.hpp"
#include "core/ports/accounts_port.hpp"
#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

// GetBuildingLevel walks tiles 0 to 52 by this number, so m_Buildings must have at least 53
// entries; the other tile loops use the container's own size.
constexpr std::int32_t kCityTiles = 53;

// The static empty table stands in while the game has no requirements, so callers need no null
// test.
const BuildRequirementsData& LevelDefinitions(const Game& game) {
    static const BuildRequirementsData empty;
    return game.m_Requirements ? game.m_Requirements->BuildRequirementsData() : empty;
}

bool IsModelTile(const Game& game, std::int32_t tile) {
    return tile >= 0 && tile < static_cast<std::int32_t>(game.m_Buildings.size());
}

// Null means that the kind has no flag in the game, so callers test the pointer before writing.
bool* PresenceFlag(Game& game, std::int32_t type) {
    switch (type) {
        case BuildingsTypes::STOREHOUSE:
            return &game.hasStorehouseBuilding;
        case BuildingsTypes::UNIVERSITY:
            return &game.hasUniversityBuilding;
        case BuildingsTypes::WATCHTOWER:
            return &game.hasWatchtowerBuilding;
        case BuildingsTypes::MARKETPLACE:
            return &game.hasMarketplaceBuilding;
        case BuildingsTypes::GOLD_MINE:
            return &game.hasGoldMineBuilding;
        case BuildingsTypes::EMBASSY:
            return &game.hasEmbassyBuilding;
        case BuildingsTypes::HALL_OF_WAR:
            return &game.hasHallOfWarBuilding;
        default:
            return nullptr;
    }
}

// Turns a negative value into 0; a plain cast would make 4294967295 of -1.
std::uint32_t Unsigned(std::int32_t value) {
    return value > 0 ? static_cast<std::uint32_t>(value) : 0u;
}

}  // namespace

// Calls f with slot and timer in ascending slot order until f returns true. A slot that is absent
// from the map or holds null is passed over, and so is a timer in slot 2 while NrOfBuilders is 1.
template <typename F>
void GameBuildings::EachCountedTimer(F&& f) const {
    const std::int32_t builders = NrOfBuilders();
    for (std::int32_t slot = 1; slot <= builders; ++slot) {
        const auto found = game_.m_buildingTimers.find(slot);
        if (found != game_.m_buildingTimers.end() && found->second) {
            if (f(slot, found->second)) return;
        }
    }
}

std::int32_t GameBuildings::NrOfBuilders() const {
    return Ports::Get<CityStorePort>().IsPerkAvailable("secondBuilder") ? 2 : 1;
}

std::int32_t GameBuildings::GetFreeBuilder() const {
    const std::int32_t builders = NrOfBuilders();
    for (std::int32_t slot = 1; slot <= builders; ++slot) {
        const auto found = game_.m_buildingTimers.find(slot);
        if (found == game_.m_buildingTimers.end() || !found->second) return slot;
    }
    // Slots are numbered from 1, so 0 can mean that none is free.
    return 0;
}

bool GameBuildings::IsBuilding() const {
    bool any = false;
    // The assignment is intended: it records the hit and, being true, also ends the walk.
    EachCountedTimer([&](std::int32_t, const auto&) { return any = true; });
    return any;
}

std::shared_ptr<UpgradeBuildingTimer> GameBuildings::IsBuildingOnTile(std::int32_t tileId) const {
    std::shared_ptr<UpgradeBuildingTimer> result;
    EachCountedTimer([&](std::int32_t, const auto& timer) {
        if (timer->m_TileId != tileId) return false;
        result = timer;
        return true;
    });
    return result;
}

std::vector<std::int32_t> GameBuildings::IsBuildingOnAnyTile() const {
    std::vector<std::int32_t> tiles;
    EachCountedTimer([&](std::int32_t, const auto& timer) {
        tiles.push_back(timer->m_TileId);
        // Returning false keeps the walk going, so the tiles of all counted timers are gathered in
        // slot order.
        return false;
    });
    return tiles;
}

std::shared_ptr<UpgradeBuildingTimer> GameBuildings::IsBuildingType(std::int32_t type) const {
    std::shared_ptr<UpgradeBuildingTimer> result;
    EachCountedTimer([&](std::int32_t, const auto& timer) {
        if (timer->m_TypeId != type) return false;
        result = timer;
        return true;
    });
    return result;
}

std::shared_ptr<UpgradeBuildingTimer> GameBuildings::GetFastestBuildTimer() const {
    std::shared_ptr<UpgradeBuildingTimer> fastest;
    std::int32_t least = 0;
    EachCountedTimer([&](std::int32_t, const auto& timer) {
        const std::int32_t left = timer->TimeLeft();
        // The test for no timer yet comes first, because least starts at 0 and no positive time
        // would be below it. With 300 left in slot 1 and 120 in slot 2, slot 2 wins.
        if (!fastest || left < least) {  // equal time keeps the lower slot
            fastest = timer;
            least = left;
        }
        return false;
    });
    return fastest;
}

// Uses the index directly and not the number of builders, so slot 2 can be freed even when it is
// no longer counted. The map entry stays with a null timer, which GetFreeBuilder reads as free.
void GameBuildings::FreeUpgradeTimer(std::int32_t index) {
    const auto found = game_.m_buildingTimers.find(index);
    if (found == game_.m_buildingTimers.end() || !found->second) return;
    found->second->ExpireTimer();
    found->second = nullptr;
}

std::shared_ptr<Building> GameBuildings::GetBuilding(std::int32_t tile) const {
    return IsModelTile(game_, tile) ? game_.m_Buildings[static_cast<std::size_t>(tile)] : nullptr;
}

// Gives the level of the building on the lowest tile of that type, not the highest level: with
// level 3 on tile 20 and level 7 on tile 30 the result is 3. The highest is kept in
// m_BuildingsMaxLevel.
std::int32_t GameBuildings::GetBuildingLevel(std::int32_t buildingType) const {
    for (std::int32_t tile = 0; tile < kCityTiles; ++tile) {
        const auto& building = game_.m_Buildings[static_cast<std::size_t>(tile)];
        if (building && building->Type() == buildingType) return building->Level();
    }
    return 0;
}

std::int32_t GameBuildings::GetWatchtowerTileId() const {
    for (std::size_t tile = 0; tile < game_.m_Buildings.size(); ++tile) {
        const auto& building = game_.m_Buildings[tile];
        if (building && building->Type() == BuildingsTypes::WATCHTOWER)
            return static_cast<std::int32_t>(tile);
    }
    // Tile 0 is a valid tile, so -1 stands for no watchtower.
    return -1;
}

bool GameBuildings::HasBuildingBuilt(std::int32_t buildingType) const {
    return std::any_of(game_.m_Buildings.begin(), game_.m_Buildings.end(),
                       [&](const auto& building) { return building && building->Type() == buildingType; });
}

void GameBuildings::AddBuilding(const std::shared_ptr<Building>& building) {
    if (!building) return;
    const std::int32_t tile = building->Tile();
    if (!IsModelTile(game_, tile)) {
        log::Error("AddBuilding: tile {} is not a tile of the city; the building is not added", tile);
        return;
    }
    const BuildRequirementsData& levels = LevelDefinitions(game_);
    const std::int32_t type = building->Type();
    const std::int32_t level = building->Level();
    auto& slot = game_.m_Buildings[static_cast<std::size_t>(tile)];
    // The replaced barracks' share must come off before the slot is overwritten, as its level is
    // read from the old object. If level 4 gives 40 and level 5 gives 55, a total of 100 becomes
    // 60 here and 115 below. The upgraded building therefore has to be a separate object. The
    // subtraction stops at 0 because the unsigned total would otherwise wrap.
    if (slot && slot->Type() == BuildingsTypes::BARRACKS) {
        const std::uint32_t old = levels.GetCapacity(BuildingsTypes::BARRACKS, slot->Level());
        game_.m_TrainCapacity = game_.m_TrainCapacity > old ? game_.m_TrainCapacity - old : 0;
    }
    slot = building;
    switch (type) {
        case BuildingsTypes::CASTLE:
            game_.m_MarchSize = levels.GetMarchSize(level);
            game_.m_ActiveMarchesCapacity = levels.GetActiveMarchesCapacity(level);
            // Called after both march values are stored, so the port receives a game that already
            // has them.
            Ports::Get<CityMarchesPort>().UpdateMarchesCapacity(game_);
            break;
        case BuildingsTypes::BARRACKS:
            game_.m_TrainCapacity += levels.GetCapacity(BuildingsTypes::BARRACKS, level);
            break;
        default:
            break;
    }
    // The entry is only ever raised here: a new level 1 farm beside one of level 7 leaves 7.
    auto [entry, added] = game_.m_BuildingsMaxLevel.try_emplace(type, level);
    if (!added && entry->second < level) entry->second = level;
    if (bool* flag = PresenceFlag(game_, type)) *flag = true;
    if (type == BuildingsTypes::MARKETPLACE) {
        game_.m_MarketplaceCapacity = Unsigned(levels.GetResourceHelpCapacity(level));
        game_.m_MarketplaceTax = levels.GetKingTax(level) + static_cast<float>(levels.GetTradeTax(level));
    } else if (type == BuildingsTypes::EMBASSY) {
        game_.EmbassyDetails = Ports::Get<CityMarchesPort>().MakeEmbassyDetails(level);
    }
}

void GameBuildings::DemolishBuilding(std::int32_t tile) {
    if (!IsModelTile(game_, tile)) {
        log::Error("DemolishBuilding: tile {} is not a tile of the city", tile);
        return;
    }
    auto& slot = game_.m_Buildings[static_cast<std::size_t>(tile)];
    const BuildRequirementsData& levels = LevelDefinitions(game_);
    if (!slot || !levels.CanDemolish(slot->Type())) return;
    // The slot is emptied before the highest level is worked out below, so the removed building is
    // not counted; the local pointer keeps it alive for its type and level.
    const std::shared_ptr<Building> removed = std::exchange(slot, nullptr);
    const std::int32_t type = removed->Type();
    if (type == BuildingsTypes::BARRACKS) {
        const std::uint32_t capacity = levels.GetCapacity(BuildingsTypes::BARRACKS, removed->Level());
        game_.m_TrainCapacity = game_.m_TrainCapacity > capacity ? game_.m_TrainCapacity - capacity : 0;
    }
    if (bool* flag = PresenceFlag(game_, type)) *flag = false;
    if (const auto entry = game_.m_BuildingsMaxLevel.find(type); entry != game_.m_BuildingsMaxLevel.end()) {
        // Searches the remaining buildings afresh: of farms at 7 and 4, removing the 7 gives 4.
        // After the last one the entry stays in the map with 0.
        std::int32_t highest = 0;
        for (const auto& building : game_.m_Buildings) {
            if (building && building->Type() == type) highest = std::max(highest, building->Level());
        }
        entry->second = highest;
    }
}

// Tests buildings, resources and items in turn and stops at the first shortfall; a list that is
// not there sets no condition. Buildings are compared with the highest level of their type, so one
// farm of level 5 meets a need for 5 whatever the others have. Whether a builder is free is not
// part of the answer.
bool GameBuildings::areConstructionRequirementsMet(std::int32_t buildingType, std::int32_t level) const {
    const BuildRequirementsData& levels = LevelDefinitions(game_);
    if (const auto buildings = levels.GetBuildingsNeeded(buildingType, level)) {
        for (const auto& [type, needed] : *buildings) {
            const auto found = game_.m_BuildingsMaxLevel.find(type);
            if (found == game_.m_BuildingsMaxLevel.end() || found->second < needed) return false;
        }
    }
    if (const auto resources = levels.GetResourcesNeeded(buildingType, level)) {
        for (const auto& [type, needed] : *resources) {
            const auto resource = game_.getResource(type);
            const std::uint64_t have = resource ? resource->Amount() : 0;
            // A negative need is raised to 0 before the cast, since it would otherwise become a
            // huge unsigned number that no amount could reach. A resource the game does not have
            // counts as 0.
            if (have < static_cast<std::uint64_t>(std::max(needed, 0))) return false;
        }
    }
    if (const auto items = levels.GetItems(buildingType, level)) {
        for (const auto& [item, needed] : *items) {
            if (GetItemsNoOwned(item) < needed) return false;
        }
    }
    // The gold mine has one more condition outside the level table, asked after the table's needs
    // are met.
    if (buildingType == BuildingsTypes::GOLD_MINE) return Ports::Get<AccountsPort>().IsFbAuthenticated();
    return true;
}

std::int32_t GameBuildings::GetItemsNoOwned(std::int32_t itemId) {
    return city_items::GetItemsNoOwned(itemId);
}

}  // namespace bluegray
