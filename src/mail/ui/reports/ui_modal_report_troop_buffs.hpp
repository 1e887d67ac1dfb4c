// "Modal - Report Troop Buffs": the two sides of a battle report face to face, their names and
// headings in the result's colours, their commanders, and one row per combat bonus type of the
// report with each side's percentage, the higher in green, the lower in red, equal ones orange, and
// under them the bonus comparison: each side's stars and the viewing player's win or lose mark.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mail/reports/report_battle_side.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class ReportBattle;
class ScaleButton;
class SceneObject;
class ScrollRect;
class Text;
class UIBonusListing;

namespace mail {
class ScoutReportCommander;
}

class UIReportTroopBuffRowListing final : public Component {
  public:
    Weak<Text> _buffName, _attackerValue, _defenderValue;
    Weak<SceneObject> _separator;
    Weak<UIBonusListing> _comparison;

    void Set(const std::string& bonusName, std::uint32_t attackerValue, std::uint32_t defenderValue,
             const std::string& suffix, bool isLast);
    // The stars and marks of the two bonuses (shares: 0.25 is 25 %) as `playerSide` sees them.
    void SetComparison(const std::string& bonusName, float attackerBonus, float defenderBonus,
                       ReportBattleSide playerSide);

    static UIReportTroopBuffRowListing* Build(SceneObject& parent, float width);
};

class UIModalReportTroopBuffs final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Report Troop Buffs";

    Weak<Text> _title;
    Weak<Text> _attackerHeaderLabel, _defenderHeaderLabel, _attackerPlayerLabel, _defenderPlayerLabel;
    Weak<Text> _attackerCommanderLabel, _defenderCommanderLabel;
    // Each side's part, and its commander's portrait and talent slots (the commanders' own; none
    // without a commander, or for one the player's table lacks).
    Weak<SceneObject> _attackerColumn, _defenderColumn;
    Weak<SceneObject> _attackerCommanderButton, _defenderCommanderButton, _attackerTalents, _defenderTalents;
    Weak<ScrollRect> _scrollRect;
    Weak<ScaleButton> _closeButton;
    std::shared_ptr<ReportBattle> _reportBattle;

    // Fills the popup; a null report leaves it as it was.
    void Set(std::shared_ptr<ReportBattle> report);
    std::vector<UIReportTroopBuffRowListing*> Rows() const;

    void OnShow() override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    // Binds the parts' events; Build calls it once they are set.
    void BindParts();

  private:
    static constexpr float kPortrait = 90;
    static constexpr float kTalentSlot = 64;
    static constexpr float kCommanderRow = -90;
    void SetCommander(const std::shared_ptr<mail::ScoutReportCommander>& snapshot,
                      const Weak<SceneObject>& column, Weak<SceneObject>& portrait,
                      Weak<SceneObject>& talents);
};

}  // namespace bluegray
