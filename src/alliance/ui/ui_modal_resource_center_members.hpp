// "Modal - Resource Center Members": opened from the map's popup of the alliance's resource centre,
// it shows the centre's resource, reserve and expiry, the members gathering there or marching there,
// the player's own gathering as a bar, and one action: join, speed up the player's march, or recall.
//
// Points of attention:
// - Everything is rebuilt on each show from the tapped tile and a fresh members list; a tile that
//   holds no resource centre closes the modal with the error toast.
// - The bar and the march countdowns run on the server-corrected clock.
// - A member row turns from marching to gathering once its march has arrived, never back; the
//   player's own arrival turns the action from speed-up into recall.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/buildings/alliance_buildings.hpp"
#include "map/ports/map_targets_port.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class Slider;
class Text;

namespace centre_members {

// The action's term: "Join" away from the centre, "SpeedUp" while the march is on the way,
// "RecallTroops" while gathering there.
std::string ActionTerm(bool userInBuilding, bool userMarching);

// The player's own bar: what was gathered since the start, capped by the gathering's total and the
// centre's reserve.
struct Progress {
    std::int64_t shown = 0;
    std::int64_t cap = 0;
    float value = 0;
    std::string label;
};
Progress OwnProgress(double elapsedSeconds, std::int32_t currentAmount, float speed, std::int32_t totalAmount,
                     std::uint32_t amountLeft);

// Whole seconds from `now` to `finishAt` (Unix seconds); 0 once reached.
std::int64_t SecondsToArrival(std::uint32_t finishAt, Clock::TimePoint now);

}  // namespace centre_members

class UIResourceCenterListItem : public Component {
  public:
    enum class ItemType : std::int32_t {
        None = 0,
        UserMarching = 1,
        AllianceMemberMarching = 2,
        Gathering = 3
    };
    // The player's own march in a row arrived.
    static inline Event<> OnUpdateUserMarchingStatus;

    Weak<Text> _username, _troopsCount, _userMarchingMarchingTime, _allianceMemberMarchingTime;
    Weak<Image> _flag;
    Weak<SceneObject> _marchingAnimation, _userIndicator, _gatheringIndicator, _userMarchingIndicator,
        _allianceMemberMarchingIndicator;
    Weak<Button> _speedUpUserMarchButton;
    ResourceCenterMember _resourceCenterMember;
    ItemType _itemType = ItemType::None;

    // A row with its parts under `parent`.
    static UIResourceCenterListItem* Make(SceneObject& parent);
    void Set(const ResourceCenterMember& member);
    void OnDisable() override { _marchTimer = {}; }

  private:
    void Tick();
    void TurnToGathering();
    Subscription _marchTimer;
};

class UIModalResourceCenterMembers : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Resource Center Members";

    Weak<Text> _title, _description, _quantity, _membersCountText, _expirationTime, _actionButtonText,
        _sliderLabel;
    Weak<Image> _icon;
    Weak<SceneObject> _sliderContainer, _layoutGroup;
    Weak<Slider> _slider;
    Weak<Button> _actionButton;
    Weak<UIResourceCenterListItem> _prefab;
    std::optional<MapTargetsPort::ResourceCentre> _resourceCenterCacheResource;
    bool _userInBuilding = false;
    bool _userMarching = false;
    std::uint32_t _userMarchId = 0;

    static SceneObject* Build(SceneObject& parent);

    void OnShow() override;
    void OnHide() override;
    std::vector<UIResourceCenterListItem*> Rows() const;

  private:
    void Fill(const std::vector<ResourceCenterMember>& members);
    void SetActionButton();
    void OnAction();
    void UpdateProgress();
    void UpdateExpiration();

    Subscription _expirationTimer, _timerObservable;
    Subscription _arrival;
    std::uint64_t generation_ = 0;
};

}  // namespace bluegray
