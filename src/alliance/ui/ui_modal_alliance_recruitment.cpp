/*
 * Shows one of two lists, the applications to an alliance or the invites it has sent, as rows
 * whose buttons hand the user's Id to alliance_membership. SetViewType picks the list and
 * subscribes to its update event. Each event reads the list from Game again and rebuilds the rows
 * from nothing. Pressing accept, reject, invite or cancel does not alter the row itself; the page
 * redraws when its event arrives. Disabling the page drops both rows and subscription, so
 * SetViewType has to be called again before it can fill.
 */
#include "alliance/ui/ui_modal_alliance_recruitment.hpp"

#include <chrono>

#include <fmt/core.h>

#include "alliance/membership/alliance_membership.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The distance from one row to the next. Build makes the plate 10 shorter (220), which leaves the
// gap between rows.
constexpr float kRecruitmentRowHeight = 230;

}  // namespace

// ---- a row

void UIComponentRecruitmentUser::Wire() {
    // Runs once per row, from Build. Set does not clear this button's listeners, so a second call
    // would make one click jump to the map twice. The weak handle makes a click do nothing once
    // the row is gone.
    Weak<UIComponentRecruitmentUser> self(this);
    if (Button* map = _coordinatesButton.Get())
        map->onClick.AddListener([self] {
            if (UIComponentRecruitmentUser* row = self.Get()) row->SeeOnMap();
        });
}

// Ends the countdown. Enabling the row again does not restart it; that takes another Set.
void UIComponentRecruitmentUser::OnDisable() {
    _timerObservable = {};
}

// Can be called again on a row that already shows someone: the button state, listeners and timer
// of the previous user are replaced.
void UIComponentRecruitmentUser::Set(std::shared_ptr<AllianceRecruitmentUser> user) {
    // UpdateTimer disables both buttons when an invite expires, so a reused row has to get them
    // back here.
    views::SetInteractable(_actionButton, true);
    views::SetInteractable(_rejectButton, true);
    views::SetText(_expiresIn, "");
    _user = std::move(user);
    // A null user ends here. The button actions and UpdateTimer test _user themselves and then do
    // nothing.
    if (!_user) return;
    const AllianceRecruitmentUser& shown = *_user;
    views::SetText(_power, shown.Power);
    views::SetText(_kills, shown.TroopsDestroyed);
    views::SetText(_coordinates, HandleCoordinates(shown.Coordinates));
    // Dropped before the two kinds part, because the application path returns without starting a
    // timer and an earlier invite's countdown would keep writing over it.
    _timerObservable = {};
    Button* action = _actionButton.Get();
    Button* reject = _rejectButton.Get();
    // Without this, a second Set would add to the old listeners, and one click could both accept
    // an application and resend an invite.
    if (action != nullptr) action->onClick.RemoveAllListeners();
    if (reject != nullptr) reject->onClick.RemoveAllListeners();
    Weak<UIComponentRecruitmentUser> self(this);
    // The listener captures the row and the action but not the user, so _user is read at the
    // moment of the click.
    const auto bind = [self](Button* button, void (UIComponentRecruitmentUser::*act)()) {
        if (button == nullptr) return;
        button->onClick.AddListener([self, act] {
            if (UIComponentRecruitmentUser* row = self.Get()) (row->*act)();
        });
    };
    // An application has no countdown: its expiry text stays empty and its buttons stay enabled.
    if (!shown.IsInvitation) {
        views::SetText(_userName, shown.Name);
        bind(action, &UIComponentRecruitmentUser::AcceptApplication);
        views::SetText(_actionButtonText, texts::Term("AllianceAcceptButton"));
        bind(reject, &UIComponentRecruitmentUser::RejectApplication);
        return;
    }
    views::SetText(_userName, fmt::format("{}<color=#775343>{}</color>", shown.Name, shown.InvitedBy));
    bind(action, &UIComponentRecruitmentUser::ResendInvite);
    views::SetText(_actionButtonText, texts::Term("AllianceInviteAgainButton"));
    bind(reject, &UIComponentRecruitmentUser::CancelSentInvite);
    // Started last, since the first tick comes at once and needs _user. It fills the expiry text
    // without a second's wait, and disables the buttons straight away if the invite has already
    // run out.
    _timerObservable = Interval(1,
                                [self](std::int64_t tick) {
                                    if (UIComponentRecruitmentUser* row = self.Get()) row->UpdateTimer(tick);
                                },
                                {.tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
}

// Besides building the text, this stores the decoded position in _coords, which SeeOnMap uses.
// With x 120, y 45 and z 3 the text ends in "3 X: 120 Y: 45", after the term and the kingdom
// letter.
std::string UIComponentRecruitmentUser::HandleCoordinates(std::uint64_t coordinates1D) {
    _coords = KingdomsHandler::GetVectorDisplayCoordinatesFrom1D(coordinates1D);
    return fmt::format("{}: {}: {} X: {} Y: {}", texts::Term("KingdomCoord"),
                       KingdomsHandler::KingdomLetter(), _coords.z, _coords.x, _coords.y);
}

void UIComponentRecruitmentUser::SeeOnMap() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(_coords.x), static_cast<int>(_coords.y),
                                             static_cast<int>(_coords.z));
}

void UIComponentRecruitmentUser::AcceptApplication() {
    if (_user) alliance_membership::AllianceMemberActions("accept", _user->Id);
}
void UIComponentRecruitmentUser::RejectApplication() {
    if (_user) alliance_membership::AllianceMemberActions("reject", _user->Id);
}
void UIComponentRecruitmentUser::ResendInvite() {
    if (_user) alliance_membership::AllianceMemberActions("invite", _user->Id);
}
void UIComponentRecruitmentUser::CancelSentInvite() {
    if (_user) alliance_membership::AllianceMemberActions("cancel", _user->Id);
}

// The time left is worked out afresh from ExpireDate and the server clock, so late or skipped
// ticks add no drift and the tick number is not needed.
void UIComponentRecruitmentUser::UpdateTimer(std::int64_t /*notUsed*/) {
    if (!_user) return;
    const double left = std::chrono::duration<double>(_user->ExpireDate - Clock::ServerNow()).count();
    // Exactly zero counts as expired. The interval goes on ticking and repeats the same result
    // until the row is disabled or Set again.
    if (left <= 0) {
        views::SetText(_expiresIn, texts::Term("ExpiredGoldGift"));
        views::SetInteractable(_actionButton, false);
        views::SetInteractable(_rejectButton, false);
        return;
    }
    // The line break travels with the time, so it starts a new line wherever the translated term
    // places {TIME}.
    views::SetText(_expiresIn, Utils::ReplaceAll(texts::Term("AllianceInvitationTimer"), "{TIME}",
                                                 fmt::format("\n{}", Utils::FormatTime(left))));
}

// Returns a row with no user and no position in the list; PopulateList supplies both.
UIComponentRecruitmentUser* UIComponentRecruitmentUser::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Row", &parent, {1000, kRecruitmentRowHeight - 10});
    // A light plate, on which the inviter's brown stands out.
    object->AddComponent<Image>()->spriteName = "requirement_row";
    auto* row = object->AddComponent<UIComponentRecruitmentUser>();
    constexpr Color kInk{0.07f, 0.07f, 0.07f, 1};
    const auto left = [](Text* text) {
        text->alignment = Text::Alignment::Left;
        return Weak<Text>(text);
    };
    row->_userName = left(Label("Name", object, {560, 50}, {-200, 75}, 28, kInk));
    row->_power = left(Label("Power", object, {560, 40}, {-200, 25}, 24, kInk));
    row->_kills = left(Label("Kills", object, {560, 40}, {-200, -20}, 24, kInk));
    row->_expiresIn = left(Label("Expires", object, {300, 90}, {-330, -70}, 22, kInk));
    row->_coordinatesButton = Weak<Button>(MakeButton("Coordinates", object, {240, 70}, {-20, -70}, "", 20));
    row->_coordinates = Weak<Text>(Caption(row->_coordinatesButton.Get()));
    Button* action = MakeButton("Action", object, {290, 80}, {330, 45}, "", 26);
    row->_actionButton = Weak<Button>(action);
    row->_actionButtonText = Weak<Text>(Caption(action));
    // This caption is the same for applications and invites, so it is fixed here, while the action
    // button's is left empty for Set.
    row->_rejectButton =
        Weak<Button>(MakeButton("Reject", object, {290, 80}, {330, -55}, TermKey{"Reject"}, 26));
    // Wired here: a row is built inside a shown list, where it wakes before its parts are set.
    row->Wire();
    return row;
}

// ---- the page

void UIModalAllianceRecruitment::Awake() {
    Weak<UIModalAllianceRecruitment> self(this);
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            if (UIModalAllianceRecruitment* page = self.Get()) page->Object().SetActive(false);
        });
}

// Assigning updates_ replaces the previous subscription, so the page follows one list at a time.
// Any other view type is stored but loads nothing.
void UIModalAllianceRecruitment::SetViewType(AllianceWindowType viewType) {
    _viewType = viewType;
    Weak<UIModalAllianceRecruitment> self(this);
    if (viewType == AllianceWindowType::AllianceApplicants) {
        updates_ = GameManagerEvents::UpdateAllianceApplications.Subscribe([self] {
            if (UIModalAllianceRecruitment* page = self.Get()) page->SetApplicationsData();
        });
        // Applications are drawn at once from what Game already holds.
        SetApplicationsData();
    } else if (viewType == AllianceWindowType::AllianceInvites) {
        updates_ = GameManagerEvents::OnUpdateAllianceInvites.Subscribe([self] {
            if (UIModalAllianceRecruitment* page = self.Get()) page->SetInvitesData();
        });
        // Invites are requested first and drawn when the event fires. The subscription is made
        // before the request so that a prompt answer is not missed.
        alliance_membership::GetAllianceInvites();
    }
}

void UIModalAllianceRecruitment::OnDisable() {
    RemoveRows();
    updates_ = {};
}

void UIModalAllianceRecruitment::SetApplicationsData() {
    _data = Game::Instance().AllianceApplications;
    PopulateList();
    SetCounter();
    views::SetText(_title, texts::Term("AllianceViewApplicantsTitle"));
}

void UIModalAllianceRecruitment::SetInvitesData() {
    _data = Game::Instance().AllianceInvites;
    SetCounter();
    PopulateList();
    views::SetText(_title, texts::Term("AllianceViewInvitesTitle"));
}

// Deactivating a row stops its timer through OnDisable and hides it from Rows(), which skips
// inactive children, even if it is still listed under the content.
void UIModalAllianceRecruitment::RemoveRows() {
    SceneObject* content = _scroller.Get();
    if (content == nullptr) return;
    for (SceneObject* child : content->Children()) {
        child->SetActive(false);
        Destroy(child);
    }
}

void UIModalAllianceRecruitment::PopulateList() {
    RemoveRows();
    SceneObject* content = _scroller.Get();
    if (content == nullptr) return;
    // Rows go down from the top edge: three users sit at -115, -345 and -575.
    float y = -kRecruitmentRowHeight / 2;
    for (const auto& user : _data) {
        // Skipped before y moves on, so a null entry leaves no gap between rows.
        if (!user) continue;
        UIComponentRecruitmentUser* row = UIComponentRecruitmentUser::Build(*content);
        if (auto* rect = row->Object().GetComponent<RectTransform>()) {
            // Anchored to the top centre, so y is measured from the top edge and stays right when
            // the content's height changes after the loop.
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, y};
        }
        row->Set(user);
        y -= kRecruitmentRowHeight;
    }
    // Sets how far the list can scroll: three users give 690, an empty list gives 0.
    if (auto* rect = content->GetComponent<RectTransform>())
        rect->sizeDelta.y = kRecruitmentRowHeight * static_cast<float>(_data.size());
}

// Reads _viewType and _data, so both must be set beforehand. Seven invites end in "7/20"; the 20
// is just text here and limits nothing.
void UIModalAllianceRecruitment::SetCounter() {
    const bool invites = _viewType == AllianceWindowType::AllianceInvites;
    if (_data.empty()) {
        views::SetText(_usersCounter, texts::Term(invites ? "NoInvites" : "NoApplications"));
        return;
    }
    views::SetText(_usersCounter, fmt::format("{} {}/20",
                                              texts::Term(invites ? "AllianceInvitesCounter"
                                                                  : "AllianceApplicationsCounter"),
                                              _data.size()));
}

std::vector<UIComponentRecruitmentUser*> UIModalAllianceRecruitment::Rows() const {
    std::vector<UIComponentRecruitmentUser*> rows;
    if (SceneObject* content = _scroller.Get())
        for (SceneObject* child : content->Children())
            if (auto* row = child->GetComponent<UIComponentRecruitmentUser>();
                row != nullptr && child->ActiveSelf())
                rows.push_back(row);
    return rows;
}

UIModalAllianceRecruitment* UIModalAllianceRecruitment::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Alliance Recruitment", &parent);
    root->AddComponent<Image>()->spriteName = "window_background";
    // Deactivated before the page component is added, so that Awake finds _closeButton already
    // set. The page is returned inactive, and the caller has to activate it.
    root->SetActive(false);
    auto* page = root->AddComponent<UIModalAllianceRecruitment>();
    page->_title = Weak<Text>(Label("Title", root, {700, 80}, {0, 880}, 44));
    page->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));
    page->_usersCounter = Weak<Text>(Label("Counter", root, {900, 60}, {0, 780}, 30));
    ScrollRect* scroll = MakeVerticalScroll("Scroll", root, {1020, 1500}, {0, -40}, 1000);
    // If the scroll has no content this handle stays empty, and RemoveRows, PopulateList and Rows
    // then do nothing.
    page->_scroller =
        Weak<SceneObject>(scroll->content.Get() != nullptr ? &scroll->content.Get()->Object() : nullptr);
    return page;
}

}  // namespace bluegray
