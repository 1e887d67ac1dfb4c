// The commander upgrade window ("Window - Commander Upgrade") in its two modes: the level mode
// spends experience items (server category "lordXp"), the promotion mode rank-point items of the
// commander's rarity. It shows the progress towards the next level or rank, the player's usable
// items (with a use-several offer for the item used last) or, without any, where such items come
// from. Every commander push for its commander redraws it; the level mode closes at the rank's
// level cap, the promotion mode at the first rank change, handing over to the promotion result.
// Main thread only.
//
// Points of attention:
// - The item list and the use belong to the items (ItemUseListPort); without them the window
//   shows the source rows.
// - A use in the level mode once the cap is reached does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "commanders/ui/commander_upgrade_rules.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Commander;
class CommanderPopupButton;
class CommanderWindowRanksHelper;
class Item;
class Slider;
class Text;

namespace commanders_screens {
inline constexpr const char* CommanderUpgrade = "Window - Commander Upgrade";
inline constexpr const char* CommanderPromoteResult = "Window - Commander Promote Result";
}  // namespace commanders_screens

class UIWindowCommanderUpgrade : public BaseScreen {
  public:
    using PopupType = commander_upgrade::PopupType;
    static constexpr const char* kScreenName = commanders_screens::CommanderUpgrade;

    PopupType Type = PopupType::IncreaseLevel;
    std::shared_ptr<Commander> AttachedCommander;
    std::uint32_t maxReachableLevel = 0;
    bool multipleUseEnabled = false;
    std::shared_ptr<Item> lastUsedItem;
    std::vector<bool> commanderSlotsStatus;
    std::int32_t rankAtOpen = 1;

    Weak<Text> windowTitleLabel, commanderNameLabel, commanderIncreaseLevelDescription;
    Weak<Text> CommanderPromotionTitleLabel, CommanderPromotionDescriptionLabel, commanderRankItemRequired;
    Weak<Text> progressLabel, commanderCurrentLevel, commanderNextLevel;
    Weak<Slider> progressSlider;
    Weak<SceneObject> CurrentNextLevelArea, sourcesArea;
    Weak<Component> itemsList;
    Weak<Button> closeButton, tavernButton;
    // The commander's button of each mode, and the rank stars of the promotion mode.
    Weak<CommanderPopupButton> levelCommanderIcon, rankCommanderIcon;
    Weak<CommanderWindowRanksHelper> rankStarsHelper;
    std::int32_t shownItems = 0;

    void SetupForIncreaseLevel(std::shared_ptr<Commander> commander);
    void SetupForIncreaseRank(std::shared_ptr<Commander> commander);
    void OnUseItem(std::shared_ptr<Item> item, std::int32_t count);
    void OnCommanderRefreshed(std::uint32_t commanderId);
    // The tavern button: every screen hidden, the tavern shown.
    void OnClickGoToTavern();

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void SetVisibility();
    void FillItems();
    void SetupCommanderData();
    void ShowHowToGetSources();

    struct ShownSubscription {
        Subscription refreshed;
        ShownSubscription() = default;
        ShownSubscription(const ShownSubscription&) {}
        ShownSubscription& operator=(const ShownSubscription&) { return *this; }
    };
    ShownSubscription whileShown_;
};

// Opens the upgrade window on the commander in the mode, once it is loaded and shown.
void OpenCommanderUpgradeWindow(std::shared_ptr<Commander> commander, commander_upgrade::PopupType type);

}  // namespace bluegray
