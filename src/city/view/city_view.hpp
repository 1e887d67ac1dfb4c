// The player's city on the screen: the 53 city tiles (tile 0 holds the castle), the building shown
// on each, the camera and scroll view over them, and the tile lookups, highlights and refreshes that
// the building operations, the HUD, the quest guide and the walking agents ask of it.
//
// Points of attention:
// - One live city view (Current()); it is also registered in the service locator. Tiles are
//   numbered by their place in CityTiles; GetCityTileScript answers none outside 0 to 52.
// - The buildings per tile are the controller's (GameManager::buildingTiles): the operations write
//   them, the view reads them.
// - Becoming visible centres the castle tile 0.1 s + 0.1 s later, every time.
// - The walking agents are not the view's: it tells them when to spawn and when to re-fit the
//   builders to the builder slots (once the game is loaded, the perks are in and the agents exist;
//   one waiting re-fit at a time).
// - With city animations on, the constructions under way stand in their scaffoldings from the start
//   and again after every refresh of the player record.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/engine/resources_helper.hpp"
#include "foundation/text/player_side.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Building;
class Camera;
class Canvas;
class ScrollRect;
class ScrollRectEnsureVisible;
class SceneObject;
class UICityBackgroundComponent;
class UICityTileComponent;
class UICityViewHelper;

class CityView final : public Component {
  public:
    static constexpr std::int32_t TileCount = 53;

    static CityView* Current();

    // --- scene references
    Weak<Canvas> _canvas;
    Weak<Camera> _cityCamera;
    Weak<UICityViewHelper> CityViewHelper;
    Weak<ScrollRectEnsureVisible> _scrollRectEnsureVisible;
    Weak<ScrollRect> _scrollRect;
    Weak<SceneObject> _agentSpawnPoint;
    Weak<SceneObject> _birdsAnimation;
    // The side's background pictures and flag, and the holder of the small looping scenes.
    Weak<UICityBackgroundComponent> _cityBackgroundComponent;
    Weak<SceneObject> _animationsHolder;
    std::vector<Weak<SceneObject>> CityTiles;
    // The three fixed buildings beside the tiles: the black market, the VIP shop, the trail office.
    Weak<UICityTileComponent> UrbanShopBuilding;
    Weak<UICityTileComponent> VipShopBuilding;
    Weak<UICityTileComponent> VeldtrekBuilding;
    // The tavern beside them, its button the store's.
    Weak<SceneObject> TavernBuilding;
    // The older kit's atlases of the simple scaffold's frames and of the castle flag's frames (all
    // three sides, named after them).
    static inline const WidgetAtlas kBuildingScaffold{"Building Scaffold", "BuildingScaffold"};
    static inline const WidgetAtlas kPlayerSideFlags{"Player Side", "PlayerSide"};
    WidgetAtlas BuildingScaffold = kBuildingScaffold;
    WidgetAtlas PlayerSideFlags = kPlayerSideFlags;
    // The walking builder agents, one per builder slot, as the agents keep them.
    std::vector<Weak<Component>> BuilderAgents;

    // The agents are created once after the game has loaded (city animations on).
    Event<> SpawnAgentsRequested;
    // The builder agents are to be re-fitted to the builder slots.
    Event<> RefitBuildersRequested;
    // A tile's building changed (the path graph's notice).
    Event<std::int32_t> TileUpdated;

    bool IsVisible() const { return _isVisible.Value(); }
    // Shown while its object is off (a view switch put it away without lowering the flag: an
    // overlapping switch, the older windows' switch to the map), the city comes back on.
    void SetIsVisible(bool visible);
    ReactiveProperty<bool>& IsVisibleRx() { return _isVisible; }
    void Show() { SetIsVisible(true); }
    void Hide() { SetIsVisible(false); }
    Camera* CityCamera() const { return _cityCamera.Get(); }

    UICityTileComponent* GetCityTileScript(std::int32_t tileNo) const;
    SceneObject* GetCityTileObject(std::int32_t tileNo) const;
    const std::vector<std::shared_ptr<Building>>& CityBuildings() const;
    // The tile of the highest-level building of the type (the lowest tile among equals).
    std::optional<std::int32_t> GetBuildingTileId(std::int32_t buildingType) const;
    static std::int32_t GetBuildingElement(const std::vector<std::int32_t>& list, std::int32_t index);

    void HighlightTile(std::int32_t tileNo, bool scaleBuilding);
    void CenterOnTile(std::int32_t tileNo);
    void FindEmptyTile(std::int32_t buildingType);
    std::int32_t GetEmptyTileNo(std::int32_t buildingType) const;
    void NotifyTileUpdate(std::int32_t tileId) { TileUpdated.Invoke(tileId); }
    // Fades the names of every built tile and of the three fixed buildings in (the drag of the city
    // starts it too).
    void FadeInTileName();
    void OnStartDrag() { FadeInTileName(); }
    void RefreshCityTileAnimations();
    // A frame later the canvas interface's camera draws above the city's; the names fade in at once.
    void UpdateCameraDepth();
    // The city seen through the canvas interface's camera (while the tutorial leads) or through its
    // own camera; the interface camera draws the city's layer only in the first case.
    void SetCameraForTutorial();
    void SetCameraForCityView();
    void ChangeCanvasUiRootCameraCullingMask(bool hasGameTutorial);
    // A frame later the city scrolls exactly while the tutorial is off.
    void OnEnableGameTutorial(bool isOn);
    // Shows the trail office's tile: every screen closed, the city shown, the tile highlighted and
    // centred, 0.1 s later.
    void HighlightAndCenterOnVeldtrek();
    void SetCityEnvironment(PlayerSide side);
    void SetUrbanMarketBuilding();
    void SetVipShopBuilding();
    void SetVeldtrekBuilding();
    void RefreshBuilders();
    // Clears every scaffolding and, once the game is loaded, stands one on each tile under
    // construction (run on the controller).
    void SetScaffoldings();
    // Whether the builders can be re-fitted: the game is loaded, the perks are in and the agents exist.
    bool BuildersReady() const;
    bool IsRefitWaiting() const { return refit_.IsRunning(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnVisible(bool visible);
    Routine StartSequence();
    Routine CenterCastleSoon();
    Routine CenterAfter(std::int32_t tileNo, double seconds);
    Routine SetBuildersOnUserRefresh();
    static Routine SetScaffoldingsCoroutine();
    Routine CameraDepthNextFrame();
    Routine ScrollingNextFrame(bool isOn);
    Routine CenterOnVeldtrekSoon();
    void FadeInNameOf(UICityTileComponent* tile);

    ReactiveProperty<bool> _isVisible{true};
    std::vector<Subscription> lifetime_;
    std::vector<Subscription> enabled_;
    Subscription tutorialActive_;
    RoutineHandle refit_;
};

}  // namespace bluegray
