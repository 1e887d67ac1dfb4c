// The commanders screen ("Window - Commanders"): one commander at a time out of all commanders of
// the game, owned or not, chosen on the picker's strip of commander buttons (each with its
// notification dot) or stepped through with the arrows in the picker's order (with wrap-around):
// its portrait, rarity, name and side, its rank stars and promote button, its level with the
// experience bar and the add-experience button, its nine equipment and supply slots, and the row of
// buttons: info, recruit or skills (with the skill-point badge), auto-equip, unequip all and
// bonuses. What the buttons offer follows the commander's state (commanders_screen_rules). Every
// commander push while the screen is shown sets it up again. Main thread only.
//
// Points of attention:
// - The commander it opens on: a forced one, else the first owned one not seen yet (its description
//   opens two frames later), else the one shown last, else the first owned one. The forced id is
//   forgotten whenever the screen hides.
// - Recruiting blocks the interface until the server answers; the new state arrives by push, and
//   an accepted recruitment opens the commander's description.
// - The screen itself sends nothing: its taps call the commanders' operations.
// - Tooltips: a locked commander's unlock source (an item, or a building or research) is filled one
//   frame after each set-up and opens two frames after a drag that snapped back or a tap on the
//   grey Recruit; the talents' and the equipment's info buttons open theirs; the level's and the
//   promote button's open on a grey tap. Every set-up and hiding closes them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "commanders/ports/commanders_windows.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/widgets/copy_references.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Commander;
class CommanderSpecializationHelper;
class CommanderWindowPresetsHelper;
class CommanderWindowTalentsHelper;
class CommanderWindowExtraItemsHelper;
class CommanderWindowLevelHelper;
class CommanderWindowRanksHelper;
class CommanderImageHelper;
class CommanderPopup;
class CommanderTalentHelper;
class Image;
class RectTransform;
class ScaleButton;
class Slider;
class Text;
class TooltipTrigger;
class UIComponentRedDot;
class UICommanderItemAvatar;
class UICommandersPortraitSwipe;

// The row inside the item-source tooltip: the part item of the commander's first talent over that
// commander's medal, and the count of it the player holds of those needed. It lives on the
// tooltip's style, whose copy the tooltip system shows: the copy points at its own pictures, and its
// medal loads again when it had not arrived by the time the copy was made.
class CommanderEquipmentTooltipHelper : public Component, public ICopyRetargetable {
  public:
    Weak<CommanderTalentHelper> item;
    Weak<Text> itemText;

    void Setup(const ItemsPort::CatalogueEntry& talentItem, const std::string& text, const Commander& cmd);
    // No part item to show: the row is hidden, so nothing of an earlier commander stays in it.
    void Clear();

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
};

class UIWindowCommandersFullscreen : public BaseScreen, public UIWindowCommandersFullscreenSetup {
  public:
    static constexpr const char* kScreenName = commanders_screens::Commanders;
    static constexpr std::size_t kSlots = 9;
    static constexpr std::size_t kStars = 5;

    // A slot is an item tile in its slot mode; its button reports the tap, then the tile acts.
    struct SlotView {
        Weak<UICommanderItemAvatar> tile;
        Weak<Button> button;
    };

    std::uint32_t selectedCommanderId = 0;
    bool selectedCommanderSummoned = false;
    bool selectedCommaderSummonable = false;
    std::uint32_t commanderIdForceOpen = 0;
    std::int32_t swipeDirection = 0;

    Weak<CanvasGroup> uiElements;
    // The picker: one button per commander along the foot, the one on show marked.
    Weak<CommanderPopup> commandersPopup;
    Weak<Image> commanderRarityColorImage, commanderCountryFlag;
    Weak<Text> commanderRarityLabel, commanderNameLabel, commanderCountryLabel;
    Weak<CommanderImageHelper> commanderImage;
    // The portrait area: its two slots, the scenes behind them and the drag between commanders.
    Weak<UICommandersPortraitSwipe> portraitSwipe;
    Weak<Button> closeButton, previousButton, nextButton;
    Weak<Button> commanderInfoButton, recruitSkillsButton, unequipAllButton, bonusesButton;
    // Opens the presets window for an owned commander; the preset slot buttons beside it.
    Weak<Button> presetsButton;
    Weak<CommanderWindowPresetsHelper> commanderPresetsHelper;
    Weak<ScaleButton> autoEquipButton;
    Weak<Text> recruitSkillsButtonLabel;
    Weak<UIComponentRedDot> _redDot;
    // The specializations, one row each on a plate that grows with them, and the talent slots.
    Weak<CommanderSpecializationHelper> commanderSpecializationHelper;
    Weak<RectTransform> specializationsPlate;
    Weak<CommanderWindowTalentsHelper> commanderTalentsHelper;
    Weak<RectTransform> talentsPlate;
    // The level, rank and slot sections, each drawn by its helper.
    Weak<CommanderWindowLevelHelper> commanderLevelHelper;
    Weak<CommanderWindowRanksHelper> commanderRanksHelper;
    Weak<CommanderWindowExtraItemsHelper> commanderEquipmentsHelper;
    // The level section.
    Weak<Text> currentLevelLabel, xpLabel;
    Weak<Slider> slider;
    Weak<Button> addXPButton;
    // The rank section.
    Weak<Text> rankName;
    std::array<Weak<Image>, kStars> rankStars;
    Weak<Button> rankUpButton;
    std::array<SlotView, kSlots> slots;
    // The unlock source's tooltips (on the recruit button), the sections' info tooltips, and the
    // level's and the promote button's.
    Weak<TooltipTrigger> summonCommanderTooltipItem, summonCommanderTooltipBuilding;
    Weak<TooltipTrigger> talentsTooltip, equipmentsTooltip;
    Weak<TooltipTrigger> upgradeCommanderTooltipItem, rankUpTooltip;
    Weak<Button> talentsInfoButton, equipmentsInfoButton;

    // The commander whose id is selectedCommanderId; none when there is none.
    std::shared_ptr<Commander> SelectedCommander() const;
    // The picker's commanders, in its order.
    std::vector<std::uint32_t> PickerIds() const;

    void ForceOpenForCommander(std::uint32_t commanderId) { commanderIdForceOpen = commanderId; }
    void SetSkillPoints() override;
    void SetFirstUnlockedCommander(ItemRarity rarity) override;
    void SetFirstUnlockedCommander(std::shared_ptr<Item> item) override;
    // The commander of the talent part item: the first owned one, else the first one.
    void SetFirstUnlockedCommanderForTalentItem(std::int32_t itemId);

    void RefreshPage(std::uint32_t commanderId);
    void OnRefreshItems();
    void OnCommanderSelected(std::uint32_t id);
    void ScrollThroughCommanders(std::int32_t dir);
    void OnRecruitSkillsButtonPressed();
    void OnAutoEquip();
    void OnDisabledAutoEquip();
    void OnUnequipAll();
    void OpenCommanderDescriptionWindow();
    void OpenBonuses();
    // Opens the locked commander's source tooltip two frames later.
    void CheckAndShowTooltip();
    // Every open tooltip of the tooltip system; the screen's own ones.
    void HideAllTooltips();
    void HideTooltips();
    void OnAddXpPressed();
    void OnUpgradeRankPressed();
    void OnSlotClicked(std::size_t index);
    void SetupCommanderWindow(std::uint32_t commanderId, bool withAnim, std::int32_t direction);

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void BindButtons();
    void BindPortraitSwipe();
    // The picker's list again, with the selection on `selectedId`, then its selection raised.
    void SetupPicker(std::uint32_t selectedId);
    void SetupSpecializations(const Commander& commander);
    void SetupTalents(const std::shared_ptr<Commander>& commander);
    void SetupLevelSection(const Commander& commander);
    void SetupRankSection(const Commander& commander);
    void SetupSlots(Commander& commander);
    static Routine OpenDescriptionLater(Weak<UIWindowCommandersFullscreen> self);
    static Routine ISetupTooltips(Weak<UIWindowCommandersFullscreen> self, std::uint32_t commanderId);
    static Routine IShowTooltip(Weak<UIWindowCommandersFullscreen> self, std::uint32_t commanderId);

    // The subscriptions while shown; a copy of the screen starts without any.
    struct ShownSubscriptions {
        std::vector<Subscription> list;
        ShownSubscriptions() = default;
        ShownSubscriptions(const ShownSubscriptions&) {}
        ShownSubscriptions& operator=(const ShownSubscriptions&) { return *this; }
    };
    ShownSubscriptions whileShown_;
};

}  // namespace bluegray
