/*
 * Runs the alliance management page, its recruitment settings and the page listing other
 * alliances. UIModalManageAlliance switches between its menu, the recruitment settings and the
 * leave confirmation through HandleActiveView, and passes requests for other pages to CallBack.
 * The settings view draws its toggles from UIWindowAlliance::SelectedAlliance, shared with the
 * alliance window. A new choice changes that record first, is then sent to the server, and is
 * rolled back if the reply is not OK. Subscriptions are taken in OnEnable and dropped in
 * OnDisable, so each OnEnable also redraws from the current state.
 */
#include "alliance/ui/ui_modal_manage_alliance.hpp"

#include "alliance/membership/alliance_membership.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_choose_alliance.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// ---- the recruitment settings

void UIViewAllianceRecruitmentSettings::Awake() {
    using S = Alliance::AllianceStatus;
    // Maps each toggle to the status it stands for, which is how OnSelectToggle turns the group's
    // active toggle back into a status.
    if (Toggle* t = _open.Get()) _toggles[t] = S::open;
    if (Toggle* t = _join.Get()) _toggles[t] = S::join;
    if (Toggle* t = _closed.Get()) _toggles[t] = S::closed;
    Weak<UIViewAllianceRecruitmentSettings> self(this);
    for (const auto& toggle : {_open, _join, _closed}) {
        if (Toggle* t = toggle.Get())
            t->onValueChanged.AddListener([self](bool on) {
                if (UIViewAllianceRecruitmentSettings* view = self.Get()) view->OnSelectToggle(on);
            });
    }
}

void UIViewAllianceRecruitmentSettings::OnEnable() {
    // The menu keeps the shown alliance; a page opened before the menu had the player's record
    // asks for it, and the reply shows its status.
    Weak<UIViewAllianceRecruitmentSettings> self(this);
    // Updates about alliances other than the player's own are ignored. An accepted one replaces
    // the shared record even if this view is already gone; only the redraw needs the view.
    allianceRecord_ = GameManagerEvents::UpdateAlliance.Subscribe([self](std::shared_ptr<Alliance> alliance) {
        const auto& user = Game::Instance().m_User;
        if (!alliance || !user || alliance->ID != user->AllianceId) return;
        UIWindowAlliance::SelectedAlliance = alliance;
        if (UIViewAllianceRecruitmentSettings* view = self.Get()) view->SetToggles(true);
    });
    const auto& user = Game::Instance().m_User;
    const auto& shown = UIWindowAlliance::SelectedAlliance;
    // A request is sent only when no alliance is shown or the shown one is not the player's. Until
    // a reply arrives, the toggles are drawn from whatever record there is, all off if there is
    // none.
    if (!shown || (user && shown->ID != user->AllianceId)) alliance_membership::GetAlliance();
    SetToggles(true);
}

void UIViewAllianceRecruitmentSettings::OnDisable() {
    // Assigning an empty subscription releases the old one, so updates no longer reach the view
    // while it is disabled.
    allianceRecord_ = {};
}

std::string UIViewAllianceRecruitmentSettings::GetToggleText(bool status) {
    return texts::Term(status ? "On" : "Off");
}

void UIViewAllianceRecruitmentSettings::SetToggle(Toggle* toggle, const Weak<Text>& text,
                                                  Alliance::AllianceStatus allianceStatus, bool initialSet) {
    if (toggle == nullptr) return;
    const auto& alliance = UIWindowAlliance::SelectedAlliance;
    // The record keeps its status as text, so it is compared by name. A status matching none of
    // the three leaves every toggle off and _selectedStatus unchanged.
    const bool on = alliance && alliance->Status == AllianceStatusName(allianceStatus);
    // Notifying here would run OnSelectToggle, and a mere redraw could then send a status change
    // to the server.
    toggle->SetIsOnWithoutNotify(on);
    // With initialSet the record is taken as the settled state, and _selectedStatus follows it as
    // the baseline for the next choice. Without it, only the display changes.
    if (initialSet && on) _selectedStatus = allianceStatus;
    views::SetText(text, GetToggleText(on));
}

void UIViewAllianceRecruitmentSettings::SetToggles(bool initialSet) {
    using S = Alliance::AllianceStatus;
    SetToggle(_open.Get(), _openText, S::open, initialSet);
    SetToggle(_join.Get(), _joinText, S::join, initialSet);
    SetToggle(_closed.Get(), _closedText, S::closed, initialSet);
}

// The argument is ignored because a toggle may report being switched off as well as on; the group
// tells which one is active now. With none on, nothing is selected and nothing is sent.
void UIViewAllianceRecruitmentSettings::OnSelectToggle(bool /*status*/) {
    ToggleGroup* group = _togglesGroup.Get();
    if (group == nullptr || !group->AnyTogglesOn()) return;
    Toggle* active = group->ActiveToggle();
    const auto found = active != nullptr ? _toggles.find(active) : _toggles.end();
    if (found == _toggles.end()) return;
    const Alliance::AllianceStatus previous = _selectedStatus;
    _selectedStatus = found->second;
    Utils::ScaleTarget(active->graphic ? *active->graphic.Get() : active->Object());
    // Only a real change is sent. Going from open to join sends once; a further notification for
    // the same switch finds join already selected and stops here.
    if (_selectedStatus != previous) SetAllianceStatus();
}

void UIViewAllianceRecruitmentSettings::SetAllianceStatus() {
    // Copies the shared pointer, so the routine keeps working on this alliance even if another one
    // becomes the selected one before the reply.
    const auto alliance = UIWindowAlliance::SelectedAlliance;
    if (!alliance) return;
    StartRoutine(
        ISetAllianceStatus(Weak<UIViewAllianceRecruitmentSettings>(this), alliance, _selectedStatus));
}

// Takes a weak handle to the view because the view may be gone when the reply arrives; the record
// is still corrected in that case.
Routine UIViewAllianceRecruitmentSettings::ISetAllianceStatus(Weak<UIViewAllianceRecruitmentSettings> self,
                                                              std::shared_ptr<Alliance> alliance,
                                                              Alliance::AllianceStatus status) {
    // Copied before the record is overwritten, since it is needed to undo the change. The new
    // status shows immediately, ahead of the server's answer.
    const std::string previous = alliance->Status;
    alliance->SetStatus(AllianceStatusName(status));
    if (UIViewAllianceRecruitmentSettings* view = self.Get()) view->SetToggles(false);
    Response response;
    co_await alliance_membership::Send(alliance_membership::SetAllianceStatus(status), response);
    // The record already holds the new status, so success needs no further work. Any other code
    // counts as a refusal.
    if (response.Code() == Response::OK) co_return;
    // Refused: the previous status shows again, silently.
    alliance->SetStatus(previous);
    // Passing true also moves _selectedStatus back to the former status. Otherwise choosing the
    // refused status again would look like no change and would not be sent.
    if (UIViewAllianceRecruitmentSettings* view = self.Get()) view->SetToggles(true);
}

UIViewAllianceRecruitmentSettings* UIViewAllianceRecruitmentSettings::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Recruitment Settings", &parent, {1000, 900}, {0, 100});
    auto* view = root->AddComponent<UIViewAllianceRecruitmentSettings>();
    auto* group = root->AddComponent<ToggleGroup>();
    view->_togglesGroup = Weak<ToggleGroup>(group);
    // Pairs each toggle's name and term with pointers to the view's members, so that one loop can
    // build a row and store both of its handles.
    struct Row {
        const char* name;
        const char* term;
        Weak<Toggle> UIViewAllianceRecruitmentSettings::*toggle;
        Weak<Text> UIViewAllianceRecruitmentSettings::*text;
    };
    using V = UIViewAllianceRecruitmentSettings;
    static const Row kRows[] = {{"Open", "AllianceStatusOpen", &V::_open, &V::_openText},
                                {"Join", "AllianceStatusJoin", &V::_join, &V::_joinText},
                                {"Closed", "AllianceStatusClosed", &V::_closed, &V::_closedText}};
    float y = 250;
    for (const Row& row : kRows) {
        Toggle* toggle = MakeToggle(row.name, root, {600, 130}, {-150, y}, TermKey{row.term});
        // The shared group links the three toggles, and OnSelectToggle asks it for the active one.
        // The rows are placed at 250, 70 and -110.
        toggle->SetGroup(group);
        view->*row.toggle = Weak<Toggle>(toggle);
        view->*row.text = Weak<Text>(Label("State", root, {250, 80}, {330, y}, 30));
        y -= 180;
    }
    return view;
}

// ---- the management page

void UIModalManageAlliance::Awake() {
    Weak<UIModalManageAlliance> self(this);
    // Connects a button, if present, to an action on the page. The action is copied into the
    // listener because the listener outlives this call, and the page is resolved again at each
    // click.
    const auto wire = [self](const Weak<Button>& button, auto action) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action] {
                if (UIModalManageAlliance* page = self.Get()) action(*page);
            });
        }
    };
    using T = AllianceWindowType;
    wire(_openAllianceSettings, [](UIModalManageAlliance& p) { p.HandleActiveView(View::Recruitment); });
    wire(_openLeaveAlliance, [](UIModalManageAlliance& p) { p.HandleActiveView(View::Leave); });
    // Leaving takes two steps: the menu button above only opens the confirmation view, and this
    // button inside it starts the actual leave.
    wire(_leaveAlliance, [](UIModalManageAlliance& p) { p.LeaveAlliance(); });
    wire(_openApplicants, [](UIModalManageAlliance& p) { p.CallBack(T::AllianceApplicants); });
    wire(_openInvites, [](UIModalManageAlliance& p) { p.CallBack(T::AllianceInvites); });
    wire(_openOtherAlliances, [](UIModalManageAlliance& p) { p.CallBack(T::OtherAlliances); });
    wire(_closeButton, [](UIModalManageAlliance& p) { p.Object().SetActive(false); });
    wire(_backButton, [](UIModalManageAlliance& p) { p.HandleActiveView(View::Manage); });
}

void UIModalManageAlliance::OnEnable() {
    Weak<UIModalManageAlliance> self(this);
    applications_ = GameManagerEvents::UpdateAllianceApplications.Subscribe([self] {
        if (UIModalManageAlliance* page = self.Get()) page->SetApplicationsNotification();
    });
    // Draws the badge at once, since changes made while the page was disabled were not received.
    SetApplicationsNotification();
    const auto& user = Game::Instance().m_User;
    // Ranks from 4 up see the recruitment, applicants and invitations buttons; without a user
    // record they are hidden. The rank is read only here, so a change shows the next time the page
    // is enabled.
    const bool officer = user && user->AllianceRank > 3;
    views::Show(_openAllianceSettings, officer);
    views::Show(_openApplicants, officer);
    views::Show(_openInvites, officer);
    HandleActiveView(View::Manage);
}

void UIModalManageAlliance::OnDisable() {
    applications_ = {};
    HandleActiveView(View::Manage);
}

void UIModalManageAlliance::SetApplicationsNotification() {
    // The badge label is itself the red dot: at 0 it is hidden and keeps its old text, while at 3
    // it is shown with the new count.
    const auto count = static_cast<std::int64_t>(Game::Instance().AllianceApplications.size());
    views::Show(_applicationsRedDot, count > 0);
    if (count > 0) views::SetText(_applicationsRedDot, Utils::FormatNumber(count));
}

// Shows the one view that matches and hides the other two, with the back button visible everywhere
// but in the menu. Build leaves all three views as created, so the call from OnEnable sets the
// starting state. A new View value would need its own line and title here, as the last title is
// the fallback.
void UIModalManageAlliance::HandleActiveView(View activeView) {
    views::Show(_backButton, activeView != View::Manage);
    views::Show(_manageView, activeView == View::Manage);
    views::Show(_recruitmentSettingsView, activeView == View::Recruitment);
    views::Show(_leaveAllianceView, activeView == View::Leave);
    views::SetText(_title, texts::Term(activeView == View::Manage        ? "ManageAlliance"
                                       : activeView == View::Recruitment ? "AllianceRecruitmentTitle"
                                                                         : "LeaveAlliance"));
}

// During an alliance battlefield the request is not sent, and a message explains why if the
// notification widget exists. Without a user record the check is skipped and the request goes out.
void UIModalManageAlliance::LeaveAlliance() {
    const auto& user = Game::Instance().m_User;
    if (user && user->IsInAvABattlefield()) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), texts::Term("AvABattlefieldErrorCannotLeaveAlliance"),
                         "_empty");
        return;
    }
    alliance_membership::LeaveAlliance();
}

UIModalManageAlliance* UIModalManageAlliance::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Manage Alliance", &parent);
    root->AddComponent<Image>()->spriteName = "window_background";
    // Made inactive before the component and children are added, so the page is assembled hidden.
    root->SetActive(false);
    auto* page = root->AddComponent<UIModalManageAlliance>();
    page->_title = Weak<Text>(Label("Title", root, {700, 80}, {0, 880}, 44));
    page->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));
    page->_backButton = Weak<Button>(MakeButton("Back", root, {100, 100}, {-470, 880}, "<"));

    SceneObject* manage = MakeRect("Manage", root, {1000, 1400}, {0, 0});
    page->_manageView = Weak<SceneObject>(manage);
    // The menu buttons sit at fixed heights 180 apart, so hiding the officer buttons leaves gaps
    // and does not move the others up.
    page->_openAllianceSettings = Weak<Button>(MakeButton("Recruitment Settings", manage, {700, 140},
                                                          {0, 500}, TermKey{"AllianceRecruitmentTitle"}));
    Button* applicants =
        MakeButton("Applicants", manage, {700, 140}, {0, 320}, TermKey{"AllianceViewApplicantsTitle"});
    page->_openApplicants = Weak<Button>(applicants);
    // A child of the applicants button, so the badge disappears with it for players who may not
    // see applications.
    page->_applicationsRedDot = Weak<Text>(Label("Badge", &applicants->Object(), {90, 60}, {290, 0}, 30));
    page->_openInvites = Weak<Button>(
        MakeButton("Invites", manage, {700, 140}, {0, 140}, TermKey{"AllianceViewInvitesTitle"}));
    page->_openOtherAlliances =
        Weak<Button>(MakeButton("Other Alliances", manage, {700, 140}, {0, -40}, TermKey{"OtherAlliances"}));
    page->_openLeaveAlliance =
        Weak<Button>(MakeButton("Leave", manage, {700, 140}, {0, -220}, TermKey{"LeaveAlliance"}));

    // Keeps the view's scene object and not its component, because HandleActiveView only needs to
    // show or hide it.
    page->_recruitmentSettingsView =
        Weak<SceneObject>(&UIViewAllianceRecruitmentSettings::Build(*root)->Object());

    SceneObject* leave = MakeRect("Leave Alliance", root, {1000, 900}, {0, 100});
    page->_leaveAllianceView = Weak<SceneObject>(leave);
    Localize(Label("Question", leave, {900, 200}, {0, 200}, 34), "LeaveAllianceConfirmation");
    page->_leaveAlliance =
        Weak<Button>(MakeButton("Leave Button", leave, {500, 140}, {0, -100}, TermKey{"LeaveAlliance"}));
    return page;
}

// ---- the other alliances

void UIModalOtherAlliances::Awake() {
    Weak<UIModalOtherAlliances> self(this);
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            if (UIModalOtherAlliances* page = self.Get()) page->Object().SetActive(false);
        });
}

UIModalOtherAlliances* UIModalOtherAlliances::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Other Alliances", &parent);
    root->AddComponent<Image>()->spriteName = "window_background";
    root->SetActive(false);
    auto* page = root->AddComponent<UIModalOtherAlliances>();
    Localize(Label("Title", root, {700, 80}, {0, 880}, 44), "OtherAlliances");
    page->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));
    // The list is built under this root, so it appears and disappears together with the page.
    page->_notUsedInScript = Weak<UIViewAlliancesList>(UIViewAlliancesList::Build(*root));
    return page;
}

}  // namespace bluegray
