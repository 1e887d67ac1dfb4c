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
class Image;
class Item;
class ScrollRect;
class MapCacheResource;
class Text;

namespace monster_popup {

// What the content reads of the tapped target and the player.
struct Target {
    bool isFort = false;
    std::int32_t level = 0;
    std::string name;           // the record's name
    std::string themedName;     // a monster's name under the event theme and its kingdom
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

// One cell of the loot a target may give: a catalogue item, or a reward by its title and icon.
struct RewardCell {
    std::shared_ptr<Item> item;
    std::string title;
    std::string icon;
};
// What the loot is read from: the target and, for a fort, its level's details.
struct RewardsInput {
    bool isFort = false;
    bool superKingdom = false;
    std::int32_t level = 0;
    std::int32_t monsterKingdomType = 1;  // Normal 1, Super 2
    std::int32_t fortType = 0;
    std::int32_t allianceGiftLevel = 0;
    std::int32_t monumentId = 0;
    std::vector<std::int32_t> rewardIds;  // the fort level's rewards or the monster level's
};
// The cells in their order: experience, resources and speed-ups; then a fort's alliance gift, its
// items, the running events' prizes and the guardian's monument or the piggy-bank coin; a
// monster's piggy-bank coin, its items and the events' prizes (with the shop events' tokens for a
// super-kingdom monster). Items the catalogue does not hold are left out.
std::vector<RewardCell> CollectRewards(const RewardsInput& input);

// The expiry line of a timed fort: empty once over.
std::string ExpiryText(std::int64_t secondsLeft);

}  // namespace monster_popup

class UIModalMonster : public Component {
  public:
    Weak<Text> _name, _coordinates, _description, _infoLabel, _expireIn;
    Weak<Image> _icon;
    Weak<Button> _actionButton, _infoButton, _copyButton;
    Weak<SceneObject> _actionArea;
    Weak<ScrollRect> _rewards;

    // Adds the content's widgets and component to a created content panel.
    static UIModalMonster& Attach(SceneObject& panel);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(const std::shared_ptr<MapCacheResource>& record);
    void SetRewards(const monster_popup::RewardsInput& input);
    void OnAction();
    void CheckTimeLeft();

    std::shared_ptr<MapCacheResource> _mapCacheResource;
    bool _isFort = false;
    bool actionEnabled_ = true;
    Subscription _timerObservable;
};

}  // namespace bluegray
