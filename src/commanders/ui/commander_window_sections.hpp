// The commanders screen's level, rank and item-slot sections, and a slot cell of its own:
// - CommanderWindowLevelHelper: the level of the rank's cap, the experience bar, and the
//   add-experience button (with its bubble while experience items are owned) that opens the
//   level-up window, or its tooltip while the commander waits for a promotion;
// - CommanderWindowRanksHelper: the rank name, the rank stars (which the upgrade window and the
//   promotion result draw as well) and the promote button that opens the promotion window, or its
//   tooltip naming the level still to reach;
// - CommanderWindowExtraItemsHelper: the equipment and supply slots, each an item tile in its slot
//   mode, collected from its children;
// - CommanderWindowExtraItemSlot: one slot drawn by its own pictures (icon, frame, level, lock,
//   upgrade arrow, the badge of an empty slot an owned item could fill), with the same tap rules as
//   the item tile's slot mode.
// Every tap is reported to the commander window's action record first. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Commander;
class CommanderExtraItemSlot;
class Image;
class Slider;
class Text;
class TooltipTrigger;
class UICommanderItemAvatar;

class CommanderWindowLevelHelper : public Component {
  public:
    Weak<Text> currentLevelLabel, xpLabel;
    Weak<Slider> slider;
    Weak<Button> addXPButton;
    Weak<SceneObject> addXPButtonBubble;  // optional
    Weak<TooltipTrigger> upgradeCommanderTooltipItem;
    std::shared_ptr<Commander> AttachedCommander;

    void Setup(std::shared_ptr<Commander> commander);
    // Green: the level-up window; grey (at the rank's cap): the tooltip.
    void OnAddXpPressed();
};

class CommanderWindowRanksHelper : public Component {
  public:
    Weak<Text> rankName;                // optional
    Weak<Button> rankUpButton;          // optional
    Weak<TooltipTrigger> trigger;       // the promote button's tooltip, optional
    Weak<SceneObject> rankStarsParent;  // the stars are its images, in child order
    std::shared_ptr<Commander> AttachedCommander;
    std::uint32_t maxReachableLevel = 0;

    void Setup(std::shared_ptr<Commander> cmd);
    // The stars of `rank` of `maxRanks` (also without a commander), the name and the promote button.
    void SetupForRank(std::int32_t rank, std::int32_t maxRanks);
    void SetUpTooltip(std::uint32_t maxReachableLevel);
    // Green: the promotion window; grey: the tooltip.
    void OnUpgradeRankPressed();
    // The star images, collected once.
    const std::vector<Weak<Image>>& RankStars();

  private:
    std::vector<Weak<Image>> rankStars_;
};

class CommanderWindowExtraItemsHelper : public Component {
  public:
    std::shared_ptr<Commander> AttachedCommander;

    void Setup(std::shared_ptr<Commander> cmd);
    // The item tiles among the children, inactive ones included; collected again while none is kept.
    const std::vector<Weak<UICommanderItemAvatar>>& Slots();

  private:
    std::vector<Weak<UICommanderItemAvatar>> slots_;
};

class CommanderWindowExtraItemSlot : public Component {
  public:
    Weak<Image> backgroundImage, itemImage;
    Weak<Text> itemLevel;
    Weak<SceneObject> lockedObject, upgradeArrow, equipmentAvailableNotification;
    std::int32_t slotIndex = -1;  // -1: its position among its siblings, kept once read
    std::shared_ptr<Commander> AttachedCommander;

    std::int32_t SlotIndex();
    // The commander's slot of SlotIndex; none without a commander.
    CommanderExtraItemSlot* AttachedSlot();
    void Setup(std::shared_ptr<Commander> cmd);
    void OnClick();
    // The commanders screen turns its drawing, its alpha and its taps on or off.
    static void SetCommandersWindowVisible(bool visible);

    // A cell of `size` under `parent`, its tap bound to OnClick.
    static CommanderWindowExtraItemSlot* Build(SceneObject& parent, float size);
};

}  // namespace bluegray
