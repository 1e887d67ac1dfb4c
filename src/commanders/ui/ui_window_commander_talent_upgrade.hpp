// The talent window ("Commander Talent Upgrade") of one talent slot of a commander: the talent's
// name, level, description and bonus rows with the next level's values, the parts owned against
// the next level's need, and the upgrade, exchange and get-more buttons; a talent that is not
// active yet says how it becomes active and shows that requirement. A successful upgrade closes it
// and opens the talent-upgrade result. Main thread only.
//
// Points of attention:
// - It redraws each time it becomes active and after Setup; the bonus rows go when it hides.
// - One upgrade request at a time; a refusal leaves the window as it was.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Commander;
class CommanderWindowTalentSlot;
class Image;
class Slider;
class Text;

class UIWindowCommanderTalentUpgrade : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Commander Talent Upgrade";

    std::uint32_t SelectedCommanderId = 0;
    std::shared_ptr<Commander> SelectedCommander;
    std::int32_t SelectedTalentSlot = 0;
    bool canUpgradeTalent = false;
    bool doingUpgrade = false;

    Weak<CommanderWindowTalentSlot> headerTalent, upgradeAreaTalent;
    Weak<Text> talentNameLabel, talentLevelLabel, talentLockedHeaderText, talentDescriptionLabel;
    Weak<SceneObject> bonusesArea, talentUpgradeArea, talentUpgradeLevelArea, talentLockedArea;
    Weak<Text> talentUpgradeCurrentLevel, talentUpgradeNextLevel, talentUpgradePartsLabel,
        talentLockedAreaLabel;
    Weak<Slider> talentUpgradeSlider;
    Weak<Button> HowToGetButton, upgradeButton, exchangeButton, closeButton;
    Weak<Text> exchangeButtonCountLabel;
    Weak<Image> exchangeButtonIcon;
    std::string disabledMaterial = "grayscale";

    void Setup(std::uint32_t commanderId, std::int32_t slotIndex);
    void Refresh();
    void OnUpgradeButtonPressed();
    void OnExchangeButtonPressed();
    void OnGetMorePartsButtonPressed();

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void ClearBonusRows();
    void AddBonusRow(const std::string& name, const std::string& value);
};

}  // namespace bluegray
