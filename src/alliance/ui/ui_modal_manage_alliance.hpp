// The alliance window's management page: the menu of management actions (the recruitment settings,
// the applicants, the invitations, the other alliances, leaving), the recruitment settings view
// that sets the alliance's admission status (open, join on application, closed) and the leave
// confirmation; and the other-alliances page with its list of alliances. Main thread only.
//
// Points of attention:
// - The settings, applicants and invitations entries show only to ranks 4 and 5; the server
//   refuses the status change below rank 4 as well.
// - A status change shows at once; a refusal (any code but 200) restores the previous status.
// - Leaving is refused in the client while the player stands in the battlefield kingdom.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "alliance/ports/alliance_windows.hpp"
#include "model/state/alliance_records.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Text;
class Toggle;
class ToggleGroup;
class UIViewAlliancesList;

class UIViewAllianceRecruitmentSettings : public Component {
  public:
    Weak<ToggleGroup> _togglesGroup;
    Weak<Toggle> _open, _join, _closed;
    Weak<Text> _openText, _joinText, _closedText;
    std::map<const Toggle*, Alliance::AllianceStatus> _toggles;
    Alliance::AllianceStatus _selectedStatus = Alliance::AllianceStatus::open;

    void SetToggles(bool initialSet);
    void SetToggle(Toggle* toggle, const Weak<Text>& text, Alliance::AllianceStatus allianceStatus,
                   bool initialSet);
    static std::string GetToggleText(bool status);
    void OnSelectToggle(bool status);
    void SetAllianceStatus();

    static UIViewAllianceRecruitmentSettings* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription allianceRecord_;
    static Routine ISetAllianceStatus(Weak<UIViewAllianceRecruitmentSettings> self,
                                      std::shared_ptr<Alliance> alliance, Alliance::AllianceStatus status);
};

class UIModalManageAlliance : public Component {
  public:
    enum class View : std::int32_t { Manage = 0, Recruitment = 1, Leave = 2 };

    Weak<Button> _closeButton, _backButton;
    Weak<Button> _openAllianceSettings, _openApplicants, _openInvites, _openOtherAlliances,
        _openLeaveAlliance, _leaveAlliance;
    Weak<Text> _applicationsRedDot;
    Weak<Text> _title;
    Weak<SceneObject> _manageView, _recruitmentSettingsView, _leaveAllianceView;
    std::function<void(AllianceWindowType)> Callback;

    void SetCallback(std::function<void(AllianceWindowType)> action) { Callback = std::move(action); }
    void HandleActiveView(View activeView);
    void SetApplicationsNotification();
    void LeaveAlliance();

    static UIModalManageAlliance* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void CallBack(AllianceWindowType type) const {
        if (Callback) Callback(type);
    }
    Subscription applications_;
};

// The other alliances, as the choosing page lists them, for a member to look at.
class UIModalOtherAlliances : public Component {
  public:
    Weak<Button> _closeButton;
    Weak<UIViewAlliancesList> _notUsedInScript;

    static UIModalOtherAlliances* Build(SceneObject& parent);

  protected:
    void Awake() override;
};

}  // namespace bluegray
