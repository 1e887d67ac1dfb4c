// "Modal - Report Troop Details": every member of one side of a battle report (two tabs, attacker
// and defender) or of a fort rally's attackers (no tabs), the player's own row first and expanded:
// name (own in green), troops brought, enemy troops killed and wounded, and the side leader's
// commander. Rows are pooled: made as needed, hidden on close, never destroyed while the popup
// lives. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/state/troops_data.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class MailThreadReport;
class RallyMemberReport;
class ScaleButton;
class SceneObject;
class ScrollRect;
class Image;
class Text;
class Toggle;
class TooltipTrigger;

namespace mail {
class ScoutReportCommander;
}

// One line of a member's troop table: the troop's picture (tier and type) and its dead, wounded,
// imprisoned and survived counts.
class UIReportTroopDetailsRowListing final : public Component {
  public:
    Weak<Text> _deadTroopsCount, _injuredTroopsCount, _imprisonedTroopsCount, _survivedTroopsCount;
    Weak<Image> _troopImage, _troopTypeImage;
    Weak<SceneObject> _separator;

    void Set(const TroopsData::TroopData& troop, const RallyMemberReport& member, bool isLast,
             bool showImprisonedTroops);

    static UIReportTroopDetailsRowListing* Build(SceneObject& parent, float width);
};

class UIReportTroopDetailsInfoListing final : public Component {
  public:
    Weak<Text> _name, _troopsCounter, _troopsKilledDetails, _troopsInjuredDetails, _commanderName;
    Weak<SceneObject> _toBeFolded, _commanderArea, _troopsArea, _troopDetailsRowRoot;
    // The commander's portrait, the commanders' own; none for a commander the player's table lacks.
    Weak<SceneObject> _commanderButton;
    Weak<ScaleButton> _toggleButton;
    // The expand button's arrow: pointing right while collapsed, turned down while expanded.
    Weak<Text> _toggleIcon;
    // The troop table's column heads and their tooltips.
    Weak<ScaleButton> _deathTroopsBtn, _injuredTroopsBtn, _imprisonedTroopsBtn, _survivedTroopsBtn;
    Weak<TooltipTrigger> _deathTroops, _injuredTroops, _imprisonedTroops, _survivedTroops;
    bool _isExpanded = false;

    void Set(const std::shared_ptr<RallyMemberReport>& member, bool isExpanded, bool own,
             const mail::ScoutReportCommander* commander, bool showImprisonedTroops = false);
    void SetExpandedState();
    void OnToggle();
    // The column heads' tooltips, set up without being shown.
    void SetTriggers();
    void OnShowTooltip(TooltipTrigger* trigger, const std::string& text, bool showTooltip);
    // The troop table's lines shown, in order.
    std::vector<UIReportTroopDetailsRowListing*> TroopLines() const;

    static UIReportTroopDetailsInfoListing* Build(SceneObject& parent, float width);

  protected:
    // Binds the parts' events; Build calls it once they are set.
    void BindParts();
    void OnDisable() override;

  private:
    float expandedHeight_ = 250;
    // The arrow's angle about the screen axis, in degrees, and its running turn.
    float arrowAngle_ = 0;
    TweenPtr arrowTurn_;
};

class UIModalReportTroopDetails final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Report Troop Details";
    enum class TabCategory : std::int32_t { Attacker = 1, Defender = 2 };

    Weak<Text> _title;
    Weak<ScrollRect> _scrollRect;
    Weak<SceneObject> _toggleGroupRoot;
    Weak<Toggle> _attackerTabButton, _defenderTabButton;
    Weak<ScaleButton> _closeButton;
    std::shared_ptr<MailThreadReport> _currentReport;
    TabCategory SelectedCategory = TabCategory::Attacker;
    std::vector<Weak<UIReportTroopDetailsInfoListing>> _pooledObjects;

    void SetAsBattleReport(std::shared_ptr<MailThreadReport> report);
    void SetAsFortReport(std::shared_ptr<MailThreadReport> report);
    // The member rows shown, in order.
    std::vector<UIReportTroopDetailsInfoListing*> ShownRows() const;

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    // Binds the parts' events; Build calls it once they are set.
    void BindParts();

  private:
    void OnSelectTab(bool isOn);
    void SetTabs();
    void SetTroops();
    void HideRows();
    UIReportTroopDetailsInfoListing* TakeRow();
};

}  // namespace bluegray
