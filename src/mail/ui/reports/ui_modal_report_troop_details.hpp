// "Modal - Report Troop Details": every member of one side of a battle report (two tabs, attacker
// and defender) or of a fort rally's attackers (no tabs), the player's own row first and expanded:
// name (own in green), troops brought, enemy troops killed and wounded, and the side leader's
// commander. Rows are pooled: made as needed, hidden on close, never destroyed while the popup
// lives. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class MailThreadReport;
class RallyMemberReport;
class ScaleButton;
class SceneObject;
class ScrollRect;
class Text;
class Toggle;

namespace mail {
class ScoutReportCommander;
}

class UIReportTroopDetailsInfoListing final : public Component {
  public:
    Weak<Text> _name, _troopsCounter, _troopsKilledDetails, _troopsInjuredDetails, _commanderName;
    Weak<SceneObject> _toBeFolded, _commanderArea;
    Weak<ScaleButton> _toggleButton;
    bool _isExpanded = false;

    void Set(const std::shared_ptr<RallyMemberReport>& member, bool isExpanded, bool own,
             const mail::ScoutReportCommander* commander);
    void SetExpandedState();
    void OnToggle();

    static UIReportTroopDetailsInfoListing* Build(SceneObject& parent, float width);

  protected:
    // Binds the parts' events; Build calls it once they are set.
    void BindParts();
    void OnDisable() override;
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
