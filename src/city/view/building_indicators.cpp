/*
 * Puts badges and upgrade arrows on the city's tiles, picks the tile a guide leads to, and works
 * out which sprite shows a building. Buildings are read afresh at every call, from GameBuildings
 * or GameManager::buildingTiles, and matched by tile index to the tile components of the current
 * CityView. HighlightBuilding and GuideBuildingUpgrade share ChooseBuildingTile, so both lead to
 * the same tile. Picture names run from PutBuildingPicture through GetBuildingSpriteName, which
 * falls back to GetBuildingLevelSpriteName.
 */
#include "city/view/building_indicators.hpp"

#include <algorithm>

#include "city/model/buildings.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/ports/city_hud_port.hpp"
#include "city/ports/city_marches_port.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "foundation/format/date_format.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray::building_indicators {
namespace {

// An index beyond the tile list reads as an empty tile. The shared pointer keeps the building
// alive while the caller works on it.
std::shared_ptr<Building> HeldOn(std::size_t tile) {
    const auto& tiles = GameManager::buildingTiles;
    return tile < tiles.size() ? tiles[tile] : nullptr;
}

// Runs `f` on the tile component of each of the 53 tiles whose model building is of the type.
template <typename F>
void EachTileOfType(std::int32_t type, F&& f) {
    CityView* view = CityView::Current();
    if (view == nullptr) return;
    GameBuildings buildings = GameBuildings::Of();
    for (std::int32_t i = 0; i < CityView::TileCount; ++i) {
        const auto building = buildings.GetBuilding(i);
        if (!building || building->Type() != type) continue;
        if (UICityTileComponent* tile = view->GetCityTileScript(i)) {
            // The callback's result says whether to go on: false ends the walk after this tile. A
            // matching building whose tile has no component never reaches the callback, so a
            // callback that stops at once marks the first matching tile that has a view.
            if (!f(*tile)) return;
        }
    }
}

UIManager* Manager() {
    return ServiceLocator::Has<UIManager>() ? ServiceLocator::Get<UIManager>() : nullptr;
}

}  // namespace

void SetPrisonCampIndicator() {
    EachTileOfType(BuildingsTypes::PRISON_CAMP, [](UICityTileComponent& tile) {
        tile.SetPrisonCampIndicator();
        return true;
    });
    // Outside the walk, so it runs even when no prison camp stands or no city view is current.
    Ports::Get<CityHudPort>().InitQueueTimers();
}

void SetGarrisonIndicator() {
    EachTileOfType(BuildingsTypes::EMBASSY, [](UICityTileComponent& tile) {
        tile.SetGarrisonIndicator();
        return false;  // the first embassy only
    });
}

void SetHospitalIndicatorForInjuredTroops() {
    EachTileOfType(BuildingsTypes::HOSPITAL, [](UICityTileComponent& tile) {
        tile.SetHospitalIndicatorForInjuredTroops();
        return true;
    });
}

void SetBarracksIndicatorForTroopTraining() {
    EachTileOfType(BuildingsTypes::BARRACKS, [](UICityTileComponent& tile) {
        tile.SetBarracksIndicatorForTroopTraining();
        return true;
    });
}

void SetResearchIndicatorForAvailableResearch(std::int32_t tileId) {
    CityView* view = CityView::Current();
    if (view == nullptr) return;
    if (UICityTileComponent* tile = view->GetCityTileScript(tileId))
        tile->SetResearchIndicatorForAvailableResearch();
}

void SetRallyIndicator() {
    EachTileOfType(BuildingsTypes::HALL_OF_WAR, [](UICityTileComponent& tile) {
        tile.SetBuildingRallyIndicator();
        return false;
    });
}

void SetUpgradeArrowsForAvailableUpgrade() {
    CityView* view = CityView::Current();
    if (view == nullptr) return;
    GameBuildings buildings = GameBuildings::Of();
    const bool builderFree = buildings.GetFreeBuilder() != 0;
    for (std::size_t i = 0; i < GameManager::buildingTiles.size(); ++i) {
        const auto building = HeldOn(i);
        UICityTileComponent* tile = view->GetCityTileScript(static_cast<std::int32_t>(i));
        if (!building || tile == nullptr) continue;
        const std::int32_t next = building->Level() + 1;
        // The level cap is inclusive. With constructionMaxLevel 21, a level 20 building may show
        // the arrow (next is 21), while one at level 21 may not (next is 22).
        tile->SetUpgradeArrow(builderFree &&
                              buildings.areConstructionRequirementsMet(building->Type(), next) &&
                              Game::constructionMaxLevel >= next);
    }
}

bool BuildingsMaxLevelReached() {
    CityView* view = CityView::Current();
    for (std::size_t i = 0; i < GameManager::buildingTiles.size(); ++i) {
        const auto building = HeldOn(i);
        if (!building || view == nullptr || view->GetCityTileScript(static_cast<std::int32_t>(i)) == nullptr)
            continue;
        // Tile 2 and the gold mines don't count, so their levels never hold back the answer.
        if (i == 2 || building->Type() == BuildingsTypes::GOLD_MINE) continue;
        if (building->Level() + 1 <= Game::constructionMaxLevel) return false;
    }
    return true;
}

std::int32_t ChooseBuildingTile(std::int32_t buildingType, std::int32_t maxLevel) {
    std::int32_t chosen = 0;
    std::int32_t floor = 1;
    // 0 is a real tile index, so this flag, not `chosen`, tells whether a building of the type
    // stands.
    bool found = false;
    for (std::size_t i = 0; i < GameManager::buildingTiles.size() && i < CityView::TileCount; ++i) {
        const auto building = HeldOn(i);
        if (!building || building->Type() != buildingType) continue;
        if (building->Level() >= maxLevel) {
            maxLevel = building->Level();
            chosen = static_cast<std::int32_t>(i);
        } else if (building->Level() >= floor) {
            // Below maxLevel the floor climbs with the best level seen. Levels 3, 7 and 5 with
            // maxLevel 10 move the floor to 3, then 7, and the 5 is passed over, so the 7 is
            // chosen. Equal levels pass the >= test, so the later tile wins.
            chosen = static_cast<std::int32_t>(i);
            floor = building->Level();
        }
        found = true;
    }
    return found ? chosen : -1;
}

void HighlightBuilding(std::int32_t buildingType, std::int32_t maxLevel) {
    CityView* view = CityView::Current();
    if (view == nullptr) return;
    const std::int32_t tile = ChooseBuildingTile(buildingType, maxLevel);
    if (tile >= 0) {
        view->HighlightTile(tile, true);
    } else {
        view->FindEmptyTile(buildingType);
    }
}

void GuideBuildingUpgrade(std::int32_t buildingType, std::int32_t maxLevel) {
    CityView* view = CityView::Current();
    if (view == nullptr) return;
    UIManager* manager = Manager();
    const std::int32_t tile = ChooseBuildingTile(buildingType, maxLevel);
    if (tile >= 0) {
        view->HighlightTile(tile, true);
        if (BuildingsTypes::IsCanvasUiBuilding(buildingType)) {
            if (manager != nullptr) manager->Guide("Upgrade Guide New City");
        } else {
            // Types outside the canvas interface start no guide here: the tile is highlighted, and
            // the request is logged and recorded with the crash reporter.
            const std::string text = "[GM] Start quest guide: " + std::to_string(buildingType);
            log::Error("{}", text);
            CrashReporter::Instance().RecordException(text);
        }
        return;
    }
    view->FindEmptyTile(buildingType);
    if (manager != nullptr) {
        if (buildingType > 0)
            manager->BuildGuideBuildingName = std::string(BuildingsTypes::EnumName(buildingType));
        manager->Guide("Build Guide New City");
    }
}

std::int32_t GetMaxLevelBuilding(std::int32_t buildingType) {
    std::int32_t highest = 0;
    for (const auto& building : GameManager::buildingTiles) {
        if (building && building->Type() == buildingType) highest = std::max(highest, building->Level());
    }
    return highest;
}

std::string GetBuildingSpriteName(std::int32_t buildingType, std::int32_t level) {
    // A temporary building carries the type and level, so this overload follows the same naming
    // rules as the other. For a castle that includes the active skin: its picture then replaces
    // the one of the level asked for.
    auto building = BuildingFactory::make(buildingType, 0);
    building->Level(level);
    return GetBuildingSpriteName(*building);
}

std::string GetBuildingSpriteName(const Building& building) {
    if (building.Type() == BuildingsTypes::CASTLE) {
        // The picture of a skin in use; the holiday skin keeps the level's picture.
        // A skin whose item is unknown keeps the level's picture.
        const auto& skin = Game::Instance().ActiveSkin;
        if (skin && !skin->IsDefaultSkin && (skin->IsPermanent || Utils::GetTimeLeft(skin->ExpireDate) > 0) &&
            !skin->IsFourthOfJuly()) {
            if (auto item = std::dynamic_pointer_cast<ItemCastleSkin>(
                    Ports::Get<ItemCataloguePort>().GetItem(std::string_view(skin->SkinItemId)))) {
                return "castle_" + item->SkinType();
            }
        }
    }
    return GetBuildingLevelSpriteName(building);
}

void PutBuildingPicture(Image* image, SpriteAtlasCacher& atlas, const Building& building) {
    if (image == nullptr) return;
    const std::string own = GetBuildingLevelSpriteName(building);
    SpritePtr sprite;
    if (atlas.HasAtlas()) {
        const std::string name = GetBuildingSpriteName(building);
        sprite = atlas.GetSprite(name);
        // A second lookup is needed only when a skin changed the name; for other buildings both
        // names are equal and a miss is final.
        if (!sprite && name != own) sprite = atlas.GetSprite(own);
    }
    // Three outcomes: a found sprite gives its own name and texture; a loaded atlas without the
    // picture gives an empty name, which disables the image below; an atlas not yet loaded gives
    // the level name with no atlas name, and the image is enabled.
    image->spriteName = sprite ? RemoveClone(sprite->name) : atlas.HasAtlas() ? std::string() : own;
    image->atlasName = sprite ? sprite->texture : std::string();
    image->SetEnabled(!image->spriteName.empty());
}

std::string GetBuildingLevelSpriteName(const Building& building) {
    const std::int32_t level = building.Level();
    // Each upper bound belongs to the next stage: level 4 is "_1", level 5 is "_2", level 19 is
    // "_4". Level 20 has "_5" to itself and 21 starts "_6".
    const char* stage = level < 5     ? "_1"
                        : level < 10  ? "_2"
                        : level < 15  ? "_3"
                        : level < 20  ? "_4"
                        : level == 20 ? "_5"
                                      : "_6";
    // Emberfall draws its buildings in more stages above level 20; beyond its last one there is no
    // picture.
    if (ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf() && level > 21) {
        // Returned bare, without the building's id in front. Level 21 never gets here and keeps
        // "_6"; 22 to 25 take the stages below.
        if (level > 25) return "_empty";
        stage = level == 25 && building.Type() == BuildingsTypes::CASTLE ? "_8" : "_7";
    }
    std::string name = building.StringId();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return name + stage;
}

bool IsResearchInProgress() {
    for (const auto& [slot, timer] : Game::Instance().ResearchTimers) {
        // A slot may be present with an empty timer; that counts as idle.
        if (timer) return true;
    }
    return false;
}

std::int32_t ReceivedReinforcements() {
    return Ports::Get<CityMarchesPort>().ReceivedReinforcementsCount();
}

}  // namespace bluegray::building_indicators
