// The gather content of the tile popup ("Map Modals"), for every tile troops gather on: resource and
// gold tiles, monuments, the battlefield's blacksmith wagon and alliance resource centres. On each
// show it reads the tapped tile and its record again, shows the amount left, the owner, the load the
// player's troops carry, a monument's bonus, status and expiry, a super-kingdom tile's items, a
// centre's gatherers, the player's own gathering as a bar, and the actions that fit the tile.
//
// Points of attention:
// - The popup sends one request of its own, the monument status; its answer may come after the
//   popup was hidden and only sets the status row.
// - The progress and expiry timers end when the content is hidden.
// - The popup closes itself when the tile has no record, a monument has no configuration, an
//   occupied tile is exhausted, the player's wagon load is complete, and after attack, scout and
//   recall.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/state/grid_vector.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class ScrollRect;
class MapCacheResource;
class Slider;
class Text;
class UIComponentModalInfo;

namespace gather_popup {

enum class ViewType : std::int32_t { Resource = 0, Monument = 1, AvA = 2, ResourceCenter = 3 };

// What the buttons read of the tile and the player.
struct ButtonsInput {
    ViewType view = ViewType::Resource;
    bool occupied = false;
    bool userIsOwner = false;
    bool differentAllianceIsOwner = false;
    bool goldTile = false;
    bool inPlayersKingdom = false;   // the tile's real kingdom is the player's
    bool inOriginalKingdom = false;  // ... is the kingdom the player came from (or stands in)
    bool attackable = false;         // the tile's type and level are listed as attackable
    bool battleStage = false;        // the battlefield event is in its battle stage
    bool centreOfPlayersAlliance = false;
    bool bookmarked = false;  // one of the player's bookmarks is at the tile
};
struct Buttons {
    bool occupy = false, occupyEnabled = true;
    bool attack = false, attackEnabled = true;
    std::optional<bool> enter;  // none: left as it is
    bool scout = false, recall = false, info = false, bookmark = true, injuredWarning = false;
};
Buttons SetButtons(const ButtonsInput& in);

// The amount an occupied tile has left when shown: the total less what the gathering took since it
// started (speed times the seconds, truncated). At 0 or below the tile is exhausted.
std::int64_t OccupiedAmountLeft(std::int32_t total, float speed, double secondsSinceStart);
// The same for the wagon: points per whole minute since the start.
std::int64_t WagonAmountLeft(std::int32_t total, std::uint32_t pointsPerMinute, double secondsSinceStart);

// One step of the player's own gathering bar.
struct Progress {
    std::int64_t gathered = 0;
    std::int64_t total = 0;
    float bar = 0;          // 0 to 1
    std::int64_t left = 0;  // what the tile has left (a centre's own quantity is shown instead)
    float goldBar = 1;      // a gold unit's share of the next one; full once done or on other tiles
    std::string label;      // "gathered / total"
};
// `centreAmountLeft` caps the total on a resource centre.
Progress Advance(double elapsedSeconds, std::int32_t currentAmount, float speed, std::int32_t totalAmount,
                 std::optional<std::uint32_t> centreAmountLeft, bool goldTile);
// The wagon's step: points per whole minute added to what was there, at most the total.
Progress AdvanceWagon(double elapsedSeconds, std::int32_t currentAmount, std::uint32_t pointsPerMinute,
                      std::int32_t totalAmount);

// The load the player's troops carry: each tier and type's count times the catalogue troop's load,
// summed, then the load bonus (with the lord's while he rests at home).
std::uint32_t TotalTroopsLoadCapacity(const JsonNode& userTroops, bool includeCommander);

// The expiry row's text: the clock form of the time left, empty once over.
std::string ExpiryText(std::uint32_t secondsLeft);

// "map.mapHandler.isMonumentGathered": `done` receives the answer; a refused or bad reply calls
// nothing, so that the row keeps what it showed.
void RequestMonumentStatus(std::uint64_t monumentId, std::function<void(bool)> done);

}  // namespace gather_popup

class UIModalGather : public Component {
  public:
    static constexpr const char* kOccupyButton = "Gather Button";
    enum class TileStatus : std::int32_t { Empty = 0, Occupied = 1 };

    Weak<Text> _title, _coordinates, _description, _sliderLabel, _injuredTroopsWarning;
    Weak<Image> _icon;
    Weak<UIComponentModalInfo> _quantity, _owner, _totalLoad, _expireTimer, _eventPointsStatus,
        _resourceCenterGatherers, _bonus;
    Weak<SceneObject> _sliderContainer, _goldSliderContainer;
    Weak<ScrollRect> _items;
    Weak<Slider> _slider, _goldSlider;
    Weak<Button> _copyCoordinates, _bookmark, _attack, _scout, _occupy, _recall, _info, _enter;

    // Adds the content's widgets and component to a created content panel.
    static UIModalGather& Attach(SceneObject& panel);

    gather_popup::ViewType ViewKind() const { return _viewType; }
    TileStatus Status() const { return _tileStatus; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set();
    void SetView();
    void SetTitle();
    void SetDescription();
    void SetIcon();
    void SetLoad();
    void SetQuantity();
    void SetOwner();
    void SetBonusItem();
    void SetExpirationTimer();
    void SetItems();
    void SetButtons();
    void SetTimer();
    void UpdateTimer();
    void UpdateExpirationTimer();
    void ClosePopup();
    void OpenBookmarkModal();
    void RecallGatheringTroops();
    void Bind();

    std::shared_ptr<MapCacheResource> _mapCacheResource;
    std::string _localizedName;
    GridVector _position{-1, -1};  // the tapped tile's
    std::int32_t _monumentLoad = 0;
    bool _userIsOwner = false;
    bool _differentAllianceIsOwner = false;
    bool _closing = false;
    gather_popup::ViewType _viewType = gather_popup::ViewType::Resource;
    TileStatus _tileStatus = TileStatus::Empty;
    std::int32_t _kingdomType = 1;
    Subscription _timerObservable, _expirationTimerObservable;
    std::uint64_t _statusAsked = 0;  // the show whose monument answer the row still takes
};

}  // namespace bluegray
