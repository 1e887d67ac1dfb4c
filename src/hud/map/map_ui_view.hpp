// The map-view HUD: the layer over the kingdom map with the map's own buttons (kingdom-versus-
// kingdom jump and minimap, the own kingdom's minimap, the battlefield minimap, war zone,
// landmarks, bookmarks, map search or coordinates search, full screen), the battlefield status
// panel and the coordinates strip. It shows its buttons by the build's product, the running events
// and whether the player is in the battlefield, and each button moves the map or opens a map
// screen. Beside it, the two incoming-march handlers keep the warning frame and the HUD's
// incoming-marches button current.
//
// Points of attention:
// - One live layer (Instance()), also registered in the service locator; it follows
//   MainUIView::InCityView for its life: its canvases are off in the city, and every arrival on
//   the map re-runs SetButtonStates.
// - In the battlefield SetButtonStates keeps the kingdom-versus-kingdom and super-wonder events of
//   the last run outside it.
// - The landmark jump visits the landmarks in table order and starts again after the last; with
//   no landmarks it does nothing (the index is never used past the table's end). A
//   kingdom-versus-kingdom jump to an event without other kingdoms does nothing either.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hud/ports/hud_map_screens.hpp"
#include "hud/ports/hud_map_tools.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class RectTransform;
class ScaleButton;
class SceneObject;
class UIComponentCoordinatesNotification;

enum class KingdomType : std::int32_t;

// The jump-to-kingdom modal's set-up is in hud/ports/hud_map_screens.hpp, the minimap window's in
// hud/ports/hud_map_tools.hpp.

class MapUIView final : public Component {
  public:
    static constexpr float kBattlefieldBottomOffset = 200;
    static constexpr std::int32_t kWarZoneX = 256;
    static constexpr std::int32_t kWarZoneY = 512;

    Weak<Button> _jumpToKvKButton;
    Weak<Button> _openMiniMapKvKButton;
    Weak<Button> _openMiniMapAvAButton;
    Weak<Button> _openMiniMapOriginalKingdomButton;
    Weak<Button> _jumpToWarzoneButton;
    Weak<Button> _jumpToLandmarksButton;
    Weak<Button> _bookmarksButton;
    Weak<Button> _fullscreenToggleButton;
    Weak<ScaleButton> _searchCoordinates;
    Weak<UIComponentCoordinatesNotification> CoordinatesNotification;
    Weak<SceneObject> SearchMapButton;
    Weak<SceneObject> AvAHospitalButton;
    std::vector<Weak<SceneObject>> _cityViewHiddenCanvases;
    Weak<SceneObject> _avAStatus;
    Weak<RectTransform> _componentsHolder;

    static MapUIView* Instance();

    void SetButtonStates();
    void UpdateKvKButton();
    void RefreshAvAStatus();
    void OnSwitchView(bool inCityView);
    void ToggleFullscreen();
    void OpenCoordinatesModal();
    void OpenBookmarksWindow();
    void CenterOnCastle();
    void JumpToWarZone();
    void JumpToLandmark();
    void JumpToKvk();
    std::int32_t GetMiniMapKingdom(bool notUserOriginalKingdom) const;
    KingdomType GetKingdomType(bool notUserOriginalKingdom) const;
    void OpenMiniMap(bool notUserOriginalKingdom);
    void OpenAvAMiniMap();

    const std::shared_ptr<GameEvent>& KvKEvent() const { return _kVkEvent; }
    const std::shared_ptr<GameEvent>& SuperWonderEvent() const { return _superWonderEvent; }
    bool IsAvAMiniMap() const { return _isAvAMiniMap; }
    std::uint32_t FocusedLandmarkIndex() const { return _focusedLandmarkIndex; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowStrip(std::int32_t displayKingdom, const std::string& x, const std::string& y);

    std::shared_ptr<GameEvent> _kVkEvent;
    std::shared_ptr<GameEvent> _superWonderEvent;
    bool _isAvAMiniMap = false;
    bool _hasSwOrKvk = false;
    std::uint32_t _focusedLandmarkIndex = 0;
};

// Colours the warning frame around the screen: red while something hostile comes at the player,
// blue for trade and reinforcements alone; hidden when nothing comes.
class UIIncomingMarchFrameHandler final : public Component {
  public:
    UIIncomingMarchFrameHandler() = default;
    // Not copied with its object: its subscriptions are its own.
    UIIncomingMarchFrameHandler(const UIIncomingMarchFrameHandler&) = delete;
    // The frame's sprite object of the older widget kit (GameManager's uiComponents.incomingMarchesFrame).
    Weak<SceneObject> frame;

    void UpdateView();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Subscription> whileShown_;
};

// Shows the HUD's incoming-marches button while something comes at a player with a watchtower.
class UIIncomingMarchButtonHandler final : public Component {
  public:
    UIIncomingMarchButtonHandler() = default;
    // Not copied with its object: its subscriptions are its own.
    UIIncomingMarchButtonHandler(const UIIncomingMarchButtonHandler&) = delete;
    static void ActivateIncomingMarchButton();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Subscription> whileShown_;
};

}  // namespace bluegray
