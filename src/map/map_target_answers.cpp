/*
 * Answers questions about the tapped tile, the wonder tiles and the march costs by looking them up
 * afresh on each call in the map cache, the tapped world tile or the game's tables. The one piece
 * of state held here is the position given to SetActiveKingdomTile, and ActiveTarget is its
 * reader; ActiveResourceCentre goes to the touch handler's tile instead, so setting the position
 * does not change its answer. Data that is absent comes back as an empty optional, an empty list
 * or zero rather than as an error.
 */
#include "map/map_target_answers.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/definitions/forts_handler.hpp"
#include "map/definitions/monsters.hpp"
#include "map/definitions/troop_counts.hpp"
#include "map/definitions/wonders.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

std::optional<MapTargetsPort::ResourceCentre> MapTargetAnswers::ActiveResourceCentre() const {
    // The tile the player tapped last, as the tile popup read it.
    SceneObject* active = TouchHandler::activeKingdomTile.Get();
    const WorldTile* tile = active != nullptr ? active->GetComponent<WorldTile>() : nullptr;
    const auto* centre = tile != nullptr
                             ? dynamic_cast<const ResourceCenterCacheResource*>(tile->cacheResource.get())
                             : nullptr;
    // This one check covers four cases: no tapped tile, an object without a WorldTile, a tile with
    // no cached resource, and a resource of another kind. A dynamic_cast of a null pointer gives
    // null, so a non-null centre also proves that tile can be dereferenced below.
    if (centre == nullptr) return std::nullopt;
    ResourceCentre out;
    out.position = tile->GetGridPosition();
    out.localizedName = tile->GetTileDisplayLocalizedNameString();
    out.allianceId = centre->AllianceID;
    out.resourceId = centre->ResourceId;
    out.amountLeft = centre->AmountLeft;
    out.expireAt = centre->ExpireAt;
    out.spriteName = centre->GetMapSpriteName();
    return out;
}

std::optional<MapTargetsPort::Target> MapTargetAnswers::ActiveTarget() const {
    // An empty result means that no position is set. A set position with nothing cached there
    // still yields a target, with the position filled in and the other fields at their defaults.
    if (!active_) return std::nullopt;
    Target target;
    target.position = *active_;
    const auto record = MapCacheStore::GetMapCachedResourceForGridPosition(*active_);
    if (!record) return target;
    target.resourceType = static_cast<std::int32_t>(record->MapResourceType);
    target.level = record->Level;
    // The first matching kind wins, and it fills just the fields that belong to it. The kind of
    // the target is chosen separately below, so a gathering ends up with its gathering flag set
    // and Kind::Other.
    if (const auto* point = dynamic_cast<const GatherPointCacheResource*>(record.get())) {
        target.quantity = point->ResourceQuantity;
        target.hasOwner = !point->OwnerName.empty();
    } else if (const auto* gathering = dynamic_cast<const GatheringCacheResource*>(record.get())) {
        target.gathering = true;
        target.watchtowerLevel = gathering->WatchtowerLevel;
    } else if (const auto* monster = dynamic_cast<const MonsterCacheResource*>(record.get())) {
        target.monsterKingdomType = monster->MonsterKingdomType;
    } else if (const auto* fort = dynamic_cast<const MonsterFortCacheResource*>(record.get())) {
        target.fortType = fort->Type;
        // The remaining time is set only for a fort that has a timer; otherwise the field keeps
        // its default.
        if (fort->HasExpireTimer()) target.fortRemainingSeconds = fort->GetRemainingTime();
    } else if (const auto* building = dynamic_cast<const BuildingCacheResource*>(record.get())) {
        target.allianceId = building->AllianceID;
        target.watchtowerLevel = building->WatchtowerLevel;
    }
    // A second chain, independent of the first: a castle or wonder gets its own kind and details,
    // and everything else becomes Other. Forts are among the others and also receive a display
    // title.
    if (const auto* castle = dynamic_cast<const CastleCacheResource*>(record.get())) {
        target.kind = Target::Kind::Castle;
        target.castleLevel = castle->Level;
        target.castleHasShield = castle->HasShield;
    } else if (const auto* wonder = dynamic_cast<const WonderCacheResource*>(record.get())) {
        target.kind = Target::Kind::Wonder;
        target.wonderStatus = static_cast<std::int32_t>(wonder->Status);
        target.wonderTypeId = wonder->TypeId;
        target.wonderName = wonder->GetName();
    } else {
        target.kind = Target::Kind::Other;
        if (const auto* fort = dynamic_cast<const MonsterFortCacheResource*>(record.get()))
            target.fortTitle = FortTitle(fort->TypeId, fort->Level);
    }
    return target;
}

// Builds the title from the type id, which is first mapped to a fort type; the name lookup needs
// both values. Without a controller the generic theme is used.
std::string MapTargetAnswers::FortTitle(std::int32_t typeId, std::int32_t level) const {
    constexpr std::int32_t kGuardian = 4;
    const std::int32_t type = MonsterFortCacheResource::GetFortType(typeId);
    const EventTheme theme =
        GameManager::HasInstance() ? GameManager::Instance()->EventTheme.Value() : EventTheme::Generic;
    const std::string name = MonsterFortCacheResource::GetFortName(type, level, theme, typeId);
    // This type shows its bare name, with no level. For the others the text term is filled in two
    // passes: with the name "Camp" and level 3, {FORT} becomes "Camp" and then {LEVEL} becomes
    // "3".
    if (type == kGuardian) return name;
    std::string title = Utils::ReplaceAll(texts::Term("FortLevelTitlePopUp"), "{FORT}", name);
    return Utils::ReplaceAll(std::move(title), "{LEVEL}", std::to_string(level));
}

std::vector<GridVector> MapTargetAnswers::MiniWonderPositions() const {
    std::vector<GridVector> positions;
    for (const auto& tile : Game::Instance().WonderTiles) {
        // Entries may be null, so the pointer is tested first. The coordinates are those within a
        // kingdom, the same form WonderTileType compares against.
        if (tile && !tile->IsMainWonder()) positions.push_back(tile->Coordinates);
    }
    return positions;
}

// Splits the position into its place inside the kingdom and the type of that kingdom, and needs
// both to match, because the same coordinates can occur in kingdoms of different types. Returns 0
// when no wonder tile is there.
std::int32_t MapTargetAnswers::WonderTileType(GridVector position) const {
    const GridVector inside = KingdomsHandler::GetDisplayGridPosition(position);
    const KingdomType kind = KingdomsHandler::GetKingdomType(position);
    for (const auto& tile : Game::Instance().WonderTiles) {
        if (tile && tile->KingdomType == kind && tile->Coordinates.x == inside.x &&
            tile->Coordinates.y == inside.y)
            return tile->TypeId;
    }
    return 0;
}

std::int32_t MapTargetAnswers::MonsterStaminaCost(std::int32_t kind) const {
    const auto& monsters = Game::Instance().Monsters;
    // Zero also stands for a monster table that is not there yet, so a caller cannot tell that
    // from a free march.
    return monsters ? monsters->GetStaminaCost(kind) : 0;
}

std::int32_t MapTargetAnswers::FortStaminaCost(std::int32_t fortType, std::int32_t level) const {
    const auto& forts = Game::Instance().Forts;
    if (!forts) return 0;
    // Asked without creating an entry for a type or level the table does not hold.
    const auto type = forts->forts.find(fortType);
    if (type == forts->forts.end()) return 0;
    const auto details = type->second.Details.find(level);
    return details != type->second.Details.end() ? details->second.StaminaCost : 0;
}

// Copies the troops into the port's own type, in table order. The list is empty both without a
// monster table and when the lookup finds nothing for this level and kind.
std::vector<MapMarchCostsPort::MonsterTroop> MapTargetAnswers::MonsterTroops(std::int32_t level,
                                                                             std::int32_t kind) const {
    std::vector<MonsterTroop> troops;
    const auto& monsters = Game::Instance().Monsters;
    if (!monsters) return troops;
    if (const auto data = monsters->GetMonsterTroops(level, kind)) {
        for (const TroopCount& troop : *data) troops.push_back({troop.tier, troop.type, troop.count});
    }
    return troops;
}

bool MapTargetAnswers::IsUserAllowedInSuperKingdom() const {
    return SuperKingdomHelper::IsUserAllowed();
}

}  // namespace bluegray
