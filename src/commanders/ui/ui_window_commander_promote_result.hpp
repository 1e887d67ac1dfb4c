// The promotion result ("Window - Commander Promote Result"), also shown for a talent upgrade: the
// talent's picture with its old and new level, or the commander's button with the old and new
// rank's stars, the new level cap and the picture of the talent the promotion unlocked.
// Main thread only.
//
// Points of attention:
// - The values are stored before the screen becomes active; it draws when it does.
// - The talent rows list the level's bonuses, then its benefits under their researches' names,
//   with the next level's values, a separator between two rows; a talent without the stored slot
//   shows no rows, and a benefit whose key names no research is left out.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Commander;
class CommanderPopupButton;
class CommanderWindowRanksHelper;
class CommanderWindowTalentSlot;
class Text;

class UIWindowCommanderPromoteResult : public BaseScreen {
  public:
    enum class PopupType : std::int32_t { TalentUpgrade = 0, CommandePromote = 1 };
    static constexpr const char* kScreenName = "Window - Commander Promote Result";

    PopupType Type = PopupType::CommandePromote;
    std::shared_ptr<Commander> AttachedCommander;
    std::int32_t TalentSlotIndex = 0;
    std::int32_t PreviousLevel = 0;
    std::int32_t UnlockedTalentSlot = -1;

    Weak<SceneObject> headerTalentUpgradeArea, contentTalentUpgradeArea, headerCommanderPromoteArea,
        contentCommanderPromoteArea, unlockedTalentArea;
    Weak<Text> commanderNameLabel, previousLevelLabel, currentLevelLabel, unlockedTalentLabel;
    Weak<CommanderPopupButton> commanderIcon;
    Weak<CommanderWindowRanksHelper> previousRank, currentRank;
    Weak<CommanderWindowTalentSlot> talent, unlockedTalent;
    Weak<SceneObject> talentBonusesArea, promoteBonusArea;
    Weak<Button> closeButton;

    void Setup(PopupType type, std::shared_ptr<Commander> cmd, std::int32_t talentSlotIndex,
               std::int32_t previousLevel, std::int32_t talentUnlockedSlot);

    void OnShow() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void Draw();
    void SetupAsTalentUpgrade();
    void SetupAsCommanderPromote();
};

// Loads and shows the result, then stores the values and draws.
void OpenCommanderPromoteResult(UIWindowCommanderPromoteResult::PopupType type,
                                std::shared_ptr<Commander> cmd, std::int32_t talentSlotIndex,
                                std::int32_t previousLevel, std::int32_t talentUnlockedSlot);

}  // namespace bluegray
