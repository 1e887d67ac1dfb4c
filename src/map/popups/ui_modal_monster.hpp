// The monster content of the tile popup ("Map Modals"): for a monster or a monster fort it shows
// the name and level, the coordinates, a description, the loot it may give, an info line and one
// action (attack a monster, rally against a fort); a fort that expires shows its time left and
// closes the content once it is over.
//
// Points of attention:
// - A monster above one level past the last one killed offers no attack; one in another kingdom
//   offers a disabled attack that only warns.
// - The rally checks stop at the first failing rule for the toast, and the march slots are looked
//   at in any case: no slot left (fewer than one) adds the capacity notice.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class MapCacheResource;
class Text;

namespace monster_popup {

// What the content reads of the tapped target and the player.
struct Target {
    bool isFort = false;
    std::int32_t level = 0;
    std::string name;           // the record's name (a monster's themed name)
    std::int32_t fortType = 0;  // FortDetails::Type
    std::int32_t lastKilledLevel = 0;
    bool sameKingdom = true;  // the tile's displayed kingdom is the player's
    bool superKingdom = false;
    bool superWonderActive = false;
    std::int32_t recommendedAmount = 0;
    std::int32_t recommendedTier = 0;
};

// What it shows: empty texts are hidden lines.
struct View {
    std::string title;
    std::string description;
    std::string info;
    std::string actionTerm;  // "Attack" or "Rally"
    bool actionShown = true;
    bool actionEnabled = true;
    bool helpShown = false;  // a guardian fort's help
};
View Describe(const Target& target);

// The rally rules of a fort, as the player's state answers them.
struct RallyState {
    bool hasHallOfWar = false;
    std::int64_t allianceId = 0;
    bool leadsRally = false;  // the offensive table holds a rally under the player's id
    bool allianceAimsAtTarget = false;
    std::int32_t marchesLeft = 0;
};
struct RallyCheck {
    bool ok = true;
    std::string toastTitle;  // the first failing rule's toast; empty for none
    std::string toastText;
    bool capacityNotice = false;
};
RallyCheck CanRally(const RallyState& state);

// The expiry line of a timed fort: empty once over.
std::string ExpiryText(std::int64_t secondsLeft);

}  // namespace monster_popup

class UIModalMonster : public Component {
  public:
    Weak<Text> _name, _coordinates, _description, _infoLabel, _expireIn;
    Weak<Button> _actionButton, _infoButton;
    Weak<SceneObject> _actionArea, _rewards;

    // Adds the content's widgets and component to a created content panel.
    static UIModalMonster& Attach(SceneObject& panel);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(const std::shared_ptr<MapCacheResource>& record);
    void SetRewards(bool isFort);
    void OnAction();
    void CheckTimeLeft();

    std::shared_ptr<MapCacheResource> _mapCacheResource;
    bool _isFort = false;
    bool actionEnabled_ = true;
    Subscription _timerObservable;
};

}  // namespace bluegray
