// "Modal - Report Troop Buffs": the two sides of a battle report face to face, their names and
// headings in the result's colours, their commanders, and one row per combat bonus type of the
// report with each side's percentage, the higher in green, the lower in red, equal ones orange.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class ReportBattle;
class ScaleButton;
class SceneObject;
class ScrollRect;
class Text;

class UIReportTroopBuffRowListing final : public Component {
  public:
    Weak<Text> _buffName, _attackerValue, _defenderValue;
    Weak<SceneObject> _separator;

    void Set(const std::string& bonusName, std::uint32_t attackerValue, std::uint32_t defenderValue,
             const std::string& suffix, bool isLast);

    static UIReportTroopBuffRowListing* Build(SceneObject& parent, float width);
};

class UIModalReportTroopBuffs final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Report Troop Buffs";

    Weak<Text> _title;
    Weak<Text> _attackerHeaderLabel, _defenderHeaderLabel, _attackerPlayerLabel, _defenderPlayerLabel;
    Weak<Text> _attackerCommanderLabel, _defenderCommanderLabel;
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
};

}  // namespace bluegray
