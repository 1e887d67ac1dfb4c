// "Window - AvA MiniMap": the battlefield minimap, which also serves normal and super kingdoms:
// pooled markers for the buildings, wagons and alliance members of the server's reply, placed by
// grid coordinates in a zone kept at its map type's ratio, and a marker for the player; on a
// battlefield, switches for names, points and the status bar.
//
// Points of attention:
// - The switches (MiniMapSettings) are reset to on when the window is created and kept between
//   shows; every marker follows them while active.
// - The pool starts with 10 markers and grows only when a reply has more.
// - An unknown map type is sized and placed as a normal kingdom.
// - A wagon marker never shows a name or points.
// - Occupants' names come from the server and are escaped before they meet the colour markup.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "map/ports/map_ava_minimap.hpp"
#include "map/ports/map_windows.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/map_tools_records.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class RectTransform;
class Slider;
class Text;

class UIMiniMapBuilding final : public Component {
  public:
    static constexpr const char* _doubleValuesFormat = "<color=#{0}><{1}> {2}</color>";
    static constexpr const char* _singleValueFormat = "<color=#{0}>{1}</color>";

    Weak<SceneObject> _building;
    Weak<SceneObject> _allianceMember;
    Weak<Image> _buildingImage;
    Weak<Text> _buildingName;
    Weak<Text> _buildingDescription;
    Weak<Text> _points;
    Weak<Image> _pointsColor;
    Weak<SceneObject> _pointsContainer;
    Weak<SceneObject> _buildingInfoPlate;
    Weak<SceneObject> _glow;
    Weak<SceneObject> _sliderContainer;
    Weak<Slider> _slider;
    Weak<Button> _button;

    // The sprite of each building type id.
    static std::string BuildingSpriteById(std::int32_t typeId);

    void Set(std::shared_ptr<MiniMapBuilding> building, KingdomType mapType, std::int32_t displayKingdomID);
    void Set(std::shared_ptr<MiniMapAllianceMember> member, std::int32_t displayKingdomID);
    void OnTogglePoints(bool visible);
    void OnToggleNames(bool visible);
    void UpdateTimer();
    void OnTap();

    bool IsResource() const { return _isResource; }
    const std::shared_ptr<MiniMapBuilding>& Record() const { return _record; }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    std::shared_ptr<MiniMapBuilding> _record;
    bool _isResource = false;
    std::int32_t _displayKingdomID = 0;
    Subscription _timerObservable;
    std::vector<Subscription> _switches;
};

class UIWindowAvAMiniMap final : public SimpleTweenScreen, public UIWindowAvAMiniMapSetup {
  public:
    static constexpr const char* kScreenName = map_screens::AvaMiniMap;
    static constexpr int kPoolSize = 10;

    static inline Event<bool> OnTogglePoints;
    static inline Event<bool> OnToggleNames;
    // The duel's widgets listen to it through the map's ports.
    static inline Event<bool>& OnChangeVisibility = map_ava_minimap::OnChangeVisibility;

    Weak<Text> _title;
    Weak<RectTransform> _mapZone;
    Weak<RectTransform> _mapBounds;
    Weak<RectTransform> _playerPos;
    Weak<Button> _toggleButtonsButton;
    Weak<Button> _toggleNamesButton;
    Weak<Button> _togglePointsButton;
    Weak<Button> _toggleStatusButton;
    Weak<SceneObject> _toggleNamesCheck;
    Weak<SceneObject> _togglePointsCheck;
    Weak<SceneObject> _toggleStatusCheck;
    Weak<SceneObject> _buttonsHolder;
    Weak<Button> _close;
    std::vector<Weak<RectTransform>> _pooledObjects;

    static SceneObject* Build(SceneObject& parent);

    void Set(std::int32_t kingdomId, KingdomType mapType) override;
    void AddBuildingsOnMap();
    void ToggleNames();
    void TogglePoints();
    void ToggleStatus();
    void ToggleButtons();

    KingdomType MapType() const { return _mapType; }
    std::int32_t DisplayKingdomID() const { return _displayKingdomID; }
    std::vector<UIMiniMapBuilding*> ActiveMarkers() const;

  protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

  private:
    UIMiniMapBuilding* GetPooledObject();
    Vector2 GetBuildingCoords(GridVector coordinates) const;
    void SetSizeFromRation();
    void RequestMapBuildings();
    void SetPlayerPosition();
    void ShowChecks();

    KingdomType _mapType = KingdomType::AvA;
    GridVector _mapCenter{256, 512};
    std::int32_t _displayKingdomID = 0;
};

}  // namespace bluegray
