// Three small pieces that show a commander outside the commander screens: the event prize cell
// (`CommanderEventPrize`: the avatar of the commander an event awards, whose tap opens a tooltip
// naming it), and two widgets of the older widget kit: `CommanderButtonWidget` (avatar on its rarity
// frame, level and rank stars, a tap reporting the id) and `CommanderTalentWidget` (a talent part's
// icon, its lock, and the owning commander's medal or a rarity frame). Main thread only.
//
// Points of attention:
// - The prize cell shows nothing for a commander the player does not have, and empties itself
//   whenever it is hidden; each set-up while shown adds one more avatar.
// - The medal loads by address without waiting: transparent under a loading circle until the
//   sprite arrives; a widget gone by then takes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine/resource_loader.hpp"
#include "foundation/text/player_side.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Commander;
class CommanderPopupButton;
class TooltipTrigger;
class WidgetLabel;
class WidgetSprite;

class CommanderEventPrize : public Component {
  public:
    static constexpr float kAvatarSize = 160;

    Weak<SceneObject> _rewardsHolder;
    std::shared_ptr<Commander> _commander;
    Weak<CommanderPopupButton> _rewardListing;
    Weak<TooltipTrigger> _tooltipTrigger;
    std::vector<Weak<SceneObject>> _rewardList;

    void SetupCommander(std::uint32_t commanderId);
    void SetTooltip();
    void ShowTooltip();
    void ClearCommanderPrize();

  protected:
    void OnDisable() override;
};

class CommanderButtonWidget : public ResourceLoaderHelper {
  public:
    static constexpr int kStarStep = 20;
    static constexpr int kStarsBase = 40;

    Weak<WidgetSprite> avatar, avatarBackgroundFrame, starsContainer;
    Weak<WidgetLabel> levelLabel;
    std::vector<Weak<WidgetSprite>> stars;
    Event<std::uint32_t> onUserSelectedCommander;
    std::shared_ptr<Commander> AttachedCommander;

    void Setup(std::shared_ptr<Commander> cmd);
    void Setup(std::uint32_t commanderId, PlayerSide side);
    void SetStars(std::int32_t rank);
    void OnClick();

    // A widget with five stars under `parent`.
    static CommanderButtonWidget* Build(SceneObject& parent);
};

class CommanderTalentWidget : public Component {
  public:
    Weak<WidgetSprite> background, icon, lockedStatus, backgroundForTalentImage;
    Weak<SceneObject> loadingCircle;

    // The talent part item of `itemId`; its lock shows unless `isEnabled`.
    void Setup(std::int32_t itemId, bool isEnabled);
    void SetupTalentBackground(const Commander& cmd);

    static CommanderTalentWidget* Build(SceneObject& parent);

  private:
    Routine LoadMedal(std::string address, unsigned generation);
    unsigned generation_ = 0;
};

}  // namespace bluegray
