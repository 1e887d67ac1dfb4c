// The quest guide: turns a quest's requirement into the place where it can be fulfilled. It picks
// the building, tile, troop type, research or map resource the requirement names, writes the
// guide parameters of the interface manager and switches the guide graph to the state that shows
// the player where to tap. It also keeps the tile the city view highlights (the active tile and
// the free tile chosen for a building), and offers the older widget-kit city view its own tile
// highlight and scroll to a tile. Registered in the service locator (as the HUD's UIQuestHelper)
// while it lives; one lives with the main scene's interface.
//
// Points of attention:
// - A guide asked while the map shows goes to the city first (half a second), except for the map
//   targets ("destroy", "gather", "useStamina").
// - A requirement with no place to guide to ends without effect.
// - An upgrade guide for a building whose window is not on the canvas layer (the gold mine) is
//   reported to the crash reporter and shows nothing.
// - One building pulse at a time: a highlight asked during one shows without another pulse.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hud/ports/quest_helper.hpp"
#include "model/state/quest_records.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Building;
class WidgetScrollView;

namespace quest_helper {

// The map's resource types the guide names (MapCacheResource::ResourceType).
enum class MapResourceType : std::int32_t {
    Empty = 0,
    Stone = 1,
    Wood = 2,
    Iron = 3,
    Food = 4,
    Silver = 5,
    GoldKvK = 6,
    Arena = 7,
    Monster = 8,
    Fort = 9,
    Monument = 10,
    Wagon = 27
};

// The requirement's building kind: its naming name ("farm") or number.
std::int32_t BuildingTypeOf(const QuestRequirements& requirements);
// "FARM" for 6; "NONE" for anything that is no kind.
std::string BuildingEnumName(std::int32_t type);
// Every kind but the gold mine has its window on the canvas layer.
bool IsCanvasUiBuilding(std::int32_t type);
// The first tile holding a building of the kind.
std::optional<std::int32_t> FirstTileOf(const std::vector<std::shared_ptr<Building>>& tiles,
                                        std::int32_t type);
// The last tile holding a building of the kind.
std::optional<std::int32_t> LastTileOf(const std::vector<std::shared_ptr<Building>>& tiles,
                                       std::int32_t type);
// The upgrade's choice among the tiles holding the kind: the highest at or above the level asked,
// else the highest below it; none without such a building.
std::optional<std::int32_t> UpgradeTileOf(const std::vector<std::shared_ptr<Building>>& tiles,
                                          std::int32_t type, std::int32_t level);
// The resource a map requirement names ("wood" Wood, "monsterFort" Fort); Food for another name.
MapResourceType MapResourceOf(const std::string& what);
// The map level a "destroy" (the lower of the next monster and the level asked) or "gather" (the
// level asked) requirement needs.
std::int32_t MapGuideLevel(const std::string& type, std::int32_t nextMonsterLevel, std::int32_t level);

}  // namespace quest_helper

class UIQuestHelperComponent final : public Component, public UIQuestHelper {
  public:
    static constexpr const char* kGuideLogPrefix = "[UIQuestHelper] Start quest guide: ";
    static constexpr std::int32_t kSecureAccountOwner = 910;
    // The kinds built on the city's urban and rural tiles.
    static constexpr std::array<std::int32_t, 12> urbanBuildings{1, 2, 4, 5, 10, 11, 12, 13, 14, 16, 17, 3};
    static constexpr std::array<std::int32_t, 5> ruralBuildings{6, 7, 8, 9, 15};

    Weak<SceneObject> emptyTile;
    Weak<SceneObject> tile;
    // The "Highlight" child of the tile highlighted last.
    Weak<SceneObject> currentHighlight;
    // The older city view's scroll view, which ScrollView centres on a tile (none: no scrolling).
    Weak<WidgetScrollView> scrollView;
    bool canAnimateTile = true;
    QuestRequirements _requirements;

    void QuestGuide(const CityQuest& quest) override;
    // The guide routine (the chapter book's and event tasks' go buttons start it directly).
    Routine QuestGuideIE(QuestRequirements requirements);
    // The tile chosen for the requirement's (or the given) kind, highlighted by the city.
    bool FindBuilding(bool lookForUpgrade, std::int32_t buildingTypeExplicit);
    bool FindBuilding() { return FindBuilding(false, -1); }
    // The older city view: scrolls to the last tile holding a building of the kind and
    // highlights it with the building's pulse.
    bool FindBuilding(std::int32_t buildingTypeExplicit);
    std::int32_t GetBuildingType(std::int32_t buildingType) const;
    bool IsUrbanBuilding() const;
    bool IsRuralBuilding() const;
    // The first tile holding the barracks, the university; none without one.
    SceneObject* GetBarracksTile() const;
    SceneObject* GetCollegeTile() const;

    // The older city view's highlight of a tile: the highlight bounces in; with `scaleBuilding`
    // the building pulses first (four half-second swings after half a second) and the highlight
    // goes with the pulse's end; without, the highlight goes after five seconds.
    void HighlightTile(SceneObject& highlighted, bool scaleBuilding = false);
    // Scrolls to and highlights the city's tile of that number.
    void HighLightTile(std::int32_t tileId);
    // Centres the older city view on the tile, kept within its bounds.
    void ScrollView(SceneObject& target);
    void OnScroll();
    void OnScrollComplete();

    void SetActiveTile(SceneObject* activeTile) { tile = Weak<SceneObject>(activeTile); }
    SceneObject* GetActiveTile() const { return tile.Get(); }
    void SetEmptyTile(SceneObject* free) { emptyTile = Weak<SceneObject>(free); }
    SceneObject* GetEmptyTile() const { return emptyTile.Get(); }
    void HideCurrentHighlight();

    static UIQuestHelperComponent* Find();
    static UIQuestHelperComponent* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void BuildTarget(std::int32_t type);
    void MissingBuilding(std::int32_t type);
    void MapTarget();
    std::optional<std::int32_t> _chosenTile;
};

}  // namespace bluegray
