// The alliance window's buildings page: one row per alliance building with its reserve, the time
// left and the player's own part in it (gathering there, marching there, or free to send troops).
// A row of an alliance without a centre leads to the expertise that creates one. Main thread only.
//
// Points of attention:
// - The rows are asked for each time the page shows; a refused fetch leaves the page empty.
// - The countdown runs on the server-corrected clock and empties its text once the time is up.
#pragma once

#include <memory>
#include <vector>

#include "alliance/buildings/alliance_buildings.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class Text;

class UIAllianceBuildingListItem : public Component {
  public:
    Weak<Text> _title, _coordinates;
    Weak<Image> _icon;
    Weak<Button> _locationButton;
    Weak<SceneObject> _inactiveState, _activeState;
    Weak<Text> _reservesValueLabel, _timerLabel;
    Weak<Button> _actionButton;
    Weak<Text> _actionButtonLabel;
    Weak<SceneObject> _marching, _marchingIndicatorAnimation, _gathering;
    std::shared_ptr<AllianceBuilding> _allianceBuilding;

    void Set(std::shared_ptr<AllianceBuilding> building);
    void UpdateExpiration();
    void OnAction();
    void OnLocation();

    static UIAllianceBuildingListItem* Build(SceneObject& parent);

  protected:
    void OnDisable() override;

  private:
    void Wire();
    void GoToBuilding() const;
    Subscription _expirationTimerObservable;
};

class UIModalAllianceBuildings : public Component {
  public:
    Weak<SceneObject> _content;  // the rows' parent in the scrolled list
    Weak<Button> _closeButton;

    void SetBuildings(const std::vector<std::shared_ptr<AllianceBuilding>>& buildings);
    std::vector<UIAllianceBuildingListItem*> Rows() const;

    static UIModalAllianceBuildings* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void RemoveRows();
};

}  // namespace bluegray
