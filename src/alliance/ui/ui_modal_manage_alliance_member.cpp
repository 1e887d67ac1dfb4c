/*
 * Builds and drives two panels laid over the member list: one acts on a single alliance member,
 * the other shows what a given rank may do. Build leaves both inactive and Awake hooks up their
 * buttons; SetUser fills the first, while the second rebuilds its rows from the stored rank when
 * it is enabled. In the first panel the manage view and the change-rank view exclude each other,
 * and hiding the panel brings the manage view back. Rank changes and transfers report through
 * callbacks that hold weak references, because the panel may be gone when the answer comes.
 */
#include "alliance/ui/ui_modal_manage_alliance_member.hpp"

#include "alliance/membership/alliance_membership.hpp"
#include "alliance/model/alliance_member_records.hpp"
#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "alliance/ui/alliance_member_rules.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace rules = alliance_member_rules;

// Replaces each occurrence in place and resumes the search after the inserted text, so a
// replacement that itself contains the pattern, such as a player named "{Player}", is not expanded
// again. The pattern must not be empty: an empty one matches at every position and the loop would
// never end.
void ManageReplace(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Both arguments are term keys that are looked up here, not finished text. Without a notification
// instance the toast is silently dropped.
void ManageToast(const char* title, const char* text) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), texts::Term(text), "_empty");
}

void ManageHideCurrent() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// Rank 0 stands for a missing user, which lies below the ranks 1 to 5 that the selectors offer.
std::int32_t ManageOwnRank() {
    const auto& user = Game::Instance().m_User;
    return user ? user->AllianceRank : 0;
}

// The root of a child modal of the member list: a shade stretched over the list that takes the
// touches meant for what lies under the modal.
SceneObject* ModalShade(const std::string& name, SceneObject& parent) {
    SceneObject* root = views::Stretched(name, &parent);
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    return root;
}

const Color kReachableColor{0.2f, 0.45f, 0.75f, 1};
const Color kUnreachableColor{0.35f, 0.35f, 0.35f, 1};

}  // namespace

// ---- UIComponentAllianceRank

void UIComponentAllianceRank::Reset() {
    // Brings a selector back to neutral before Set gives it a state. The toggle is switched off
    // without notifying, so OnSelectRank does not run while the view is being filled. The
    // background colour and _rank are left alone; SetReachable or SetUnreachable has to follow.
    if (Toggle* toggle = _extensionsToggle.Get()) {
        toggle->interactable = true;
        toggle->SetIsOnWithoutNotify(false);
    }
    views::Show(_currentRank, false);
}

void UIComponentAllianceRank::SetReachable(std::int32_t rank) {
    if (Toggle* toggle = _extensionsToggle.Get()) {
        toggle->SetIsOnWithoutNotify(false);
        toggle->interactable = true;
    }
    // GetRank hands this value to OnSelectRank, so it must be the rank the selector stands for,
    // counted from 1.
    _rank = rank;
    if (Image* background = _background.Get()) background->color = kReachableColor;
}

// Leaves _rank as it was. That does no harm to the selection, since OnSelectRank reads the rank
// only of a toggle that is on, and this one is switched off and locked.
void UIComponentAllianceRank::SetUnreachable() {
    if (Toggle* toggle = _extensionsToggle.Get()) {
        toggle->SetIsOnWithoutNotify(false);
        toggle->interactable = false;
    }
    if (Image* background = _background.Get()) background->color = kUnreachableColor;
}

// Locks the toggle of the rank the member already holds and shows its mark. It has to come after
// SetReachable, which would make the toggle interactable again; the background keeps the colour
// chosen before.
void UIComponentAllianceRank::SetCurrent() {
    if (Toggle* toggle = _extensionsToggle.Get()) {
        toggle->interactable = false;
        toggle->SetIsOnWithoutNotify(false);
    }
    views::Show(_currentRank, true);
}

// ---- UIViewAllianceChangeRank

void UIViewAllianceChangeRank::Awake() {
    // The listeners are attached to the buttons and toggles assigned at this moment, so the fields
    // that Build fills must be in place before this runs. A selector without a toggle is skipped.
    Weak<UIViewAllianceChangeRank> self(this);
    if (Button* change = _changeRankButton.Get()) {
        change->onClick.AddListener([self] {
            if (UIViewAllianceChangeRank* view = self.Get()) view->ChangeRank();
        });
    }
    for (const auto& weak : _rankSelectors) {
        UIComponentAllianceRank* selector = weak.Get();
        Toggle* toggle = selector != nullptr ? selector->_extensionsToggle.Get() : nullptr;
        if (toggle == nullptr) continue;
        toggle->onValueChanged.AddListener([self](bool on) {
            if (UIViewAllianceChangeRank* view = self.Get()) view->OnSelectRank(on);
        });
    }
}

void UIViewAllianceChangeRank::OnEnable() {
    // The button stays locked until OnSelectRank finds a chosen rank. Together with the reset in
    // OnDisable this makes each opening of the view start without a choice.
    views::SetInteractable(_changeRankButton, false);
}

void UIViewAllianceChangeRank::OnDisable() {
    // Set does not clear the choice itself. Without this reset, a rank picked for one member would
    // still be stored when the view opens for the next.
    _selectedRank = -1;
}

// Prepares the view for one member: the title, then the five selectors. Slot k stands for rank k +
// 1, so slot 0 is rank 1 and slot 4 is rank 5, and the same index reads the choices.
void UIViewAllianceChangeRank::Set(std::uint64_t userId, const std::string& userName, std::uint32_t rank) {
    _userId = userId;
    std::string title = texts::Term("RankChangeDescriptionModal");
    // The name is escaped before it goes into the title, so markup typed into a player name is not
    // read as rich text.
    ManageReplace(title, "{Player}", Utils::EscapeRichText(userName));
    ManageReplace(title, "{rankLevel}", std::to_string(rank));
    views::SetText(_title, title);
    // The choices depend on both ranks: the player's own, and the one the member holds now.
    const auto choices = rules::RankChoices(ManageOwnRank(), static_cast<std::int32_t>(rank));
    for (std::size_t k = 0; k < _rankSelectors.size(); ++k) {
        UIComponentAllianceRank* selector = _rankSelectors[k].Get();
        if (selector == nullptr) continue;
        selector->Reset();
        // The rank's name as the terms read now.
        if (SceneObject* caption = selector->Object().Find("Text"))
            if (auto* text = caption->GetComponent<Text>())
                text->text = std::to_string(k + 1) + " - " +
                             Utils::EscapeRichText(rules::RankName(static_cast<std::uint32_t>(k + 1)));
        if (choices[k].reachable)
            selector->SetReachable(static_cast<std::int32_t>(k + 1));
        else
            selector->SetUnreachable();
        // Reachable and current are separate answers, so this is no further else branch. Applied
        // last, it locks the member's present rank even when that rank counts as reachable.
        if (choices[k].current) selector->SetCurrent();
    }
}

// The argument is ignored because one click in the group can change two toggles, the old one going
// off and the new one coming on. Scanning for the toggle that is on gives the same result
// whichever of them reported.
void UIViewAllianceChangeRank::OnSelectRank(bool /*on*/) {
    for (const auto& weak : _rankSelectors) {
        UIComponentAllianceRank* selector = weak.Get();
        Toggle* toggle = selector != nullptr ? selector->_extensionsToggle.Get() : nullptr;
        if (toggle == nullptr || !toggle->isOn()) continue;
        views::SetInteractable(_changeRankButton, true);
        _selectedRank = selector->GetRank();
        return;
    }
}

void UIViewAllianceChangeRank::ChangeRank() {
    // Catches the -1 that stands for no choice, so no request is sent with it.
    if (_selectedRank < 1) {
        InterfaceBlocking::Instance().ShowGeneralModal("", "", texts::Term("PleaseSelectNewRankFirst"), true);
        return;
    }
    Weak<UIViewAllianceChangeRank> self(this);
    // A refusal only shows a toast and leaves the panel open for another try. On success the
    // member list is fetched again, even if this view has gone in the meantime.
    alliance_membership::SetAllianceUserRank(_userId, _selectedRank, [self](bool success) {
        if (!success) return ManageToast("RankNotChanged", "RankNotChangedDescription");
        // The view lies on the manage modal's panel: the modal, shade and all, goes.
        if (UIViewAllianceChangeRank* view = self.Get()) {
            if (auto* modal = view->Object().GetComponentInParent<UIModalManageAllianceMember>())
                modal->Object().SetActive(false);
        }
        alliance_membership::GetAllianceMembers(0, 0);
        ManageToast("RankChanged", "RankChangedDescription");
    });
}

// ---- UIModalManageAllianceMember

void UIModalManageAllianceMember::Awake() {
    Weak<UIModalManageAllianceMember> self(this);
    // Ties a button to a member function through a weak reference, so a click after the modal is
    // destroyed does nothing. Buttons that were not assigned are passed over.
    const auto wire = [self](const Weak<Button>& button, void (UIModalManageAllianceMember::*action)()) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action] {
                if (UIModalManageAllianceMember* modal = self.Get()) (modal->*action)();
            });
        }
    };
    wire(_goToButton, &UIModalManageAllianceMember::GoToUser);
    wire(_messageButton, &UIModalManageAllianceMember::MessageUser);
    wire(_modifyRankButton, &UIModalManageAllianceMember::PromoteOrDemoteUser);
    wire(_transferLeadershipButton, &UIModalManageAllianceMember::TransferLeadershipToUser);
    wire(_kickButton, &UIModalManageAllianceMember::KickUser);
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            if (UIModalManageAllianceMember* modal = self.Get()) modal->Object().SetActive(false);
        });
    }
    if (Button* back = _backButton.Get()) {
        back->onClick.AddListener([self] {
            if (UIModalManageAllianceMember* modal = self.Get()) modal->HandleActiveView(false);
        });
    }
}

void UIModalManageAllianceMember::OnDisable() {
    // However the panel is closed, it opens on the manage view next time. Hiding the change-rank
    // view also lets that view drop its selected rank.
    HandleActiveView(false);
}

// Keeps exactly one of the two views showing. The back button belongs to the change-rank view, as
// the manage view has nothing to go back to.
void UIModalManageAllianceMember::HandleActiveView(bool showChangeRank) {
    views::Show(_backButton, showChangeRank);
    views::Show(_changeRankView, showChangeRank);
    views::Show(_manageView, !showChangeRank);
}

// Stores the member and shows the buttons the player's rank allows for them. With a null member
// the old captions and buttons stay, but going, messaging, transferring and kicking then do
// nothing. The panel itself is not activated here.
void UIModalManageAllianceMember::SetUser(std::shared_ptr<AllianceMember> member) {
    _allianceMember = std::move(member);
    if (!_allianceMember) return;
    const auto& user = Game::Instance().m_User;
    // Without a user, rank and alliance are both 0, and the rules decide the buttons from those
    // values.
    const std::int32_t myRank = user ? user->AllianceRank : 0;
    const std::int32_t myAlliance = user ? user->AllianceId : 0;
    const rules::ManageButtons buttons = rules::ManageButtonsFor(myRank, myAlliance, *_allianceMember);
    views::SetText(_userName, Utils::EscapeRichText(_allianceMember->Name));
    views::Show(_messageButton, buttons.message);
    views::Show(_modifyRankButton, buttons.modifyRank);
    // The change-rank view is filled only when its button shows, since that button is the way into
    // it.
    if (buttons.modifyRank) {
        if (UIViewAllianceChangeRank* view = _changeRankView.Get())
            view->Set(_allianceMember->UserId, _allianceMember->Name, _allianceMember->Rank);
    }
    views::Show(_goToButton, buttons.goTo);
    views::Show(_transferLeadershipButton, buttons.transferLeadership);
    views::Show(_kickButton, buttons.kick);
    // Comes back to the manage view when the panel was still showing the change-rank view for an
    // earlier member.
    HandleActiveView(false);
}

void UIModalManageAllianceMember::GoToUser() {
    if (!_allianceMember) return;
    // The position is passed in display coordinates, so the kingdom has to be turned from the real
    // id into the display id as well.
    Ports::Get<MapPort>().GoToMapCoordinates(_allianceMember->DisplayX, _allianceMember->DisplayY,
                                             KingdomsHandler::GetDisplayKingdomId(_allianceMember->RealK));
}

void UIModalManageAllianceMember::MessageUser() {
    if (_allianceMember)
        Ports::Get<AllianceMailPort>().ComposeMessage(_allianceMember->UserId, _allianceMember->Name);
}

void UIModalManageAllianceMember::PromoteOrDemoteUser() {
    HandleActiveView(true);
}

void UIModalManageAllianceMember::TransferLeadershipToUser() {
    if (!_allianceMember) return;
    // The id is copied now, so the confirmation acts on the member the popup was opened for, even
    // if SetUser has since put another in the modal.
    const std::uint64_t userId = _allianceMember->UserId;
    Weak<UIModalManageAllianceMember> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self, userId] {
            // Handing over the leadership is a rank change to 5. Nothing is sent until the player
            // confirms.
            alliance_membership::SetAllianceUserRank(userId, 5, [self](bool success) {
                if (!success)
                    return ManageToast("LeadershipTransferFailed", "LeadershipTransferedFailedDescription");
                alliance_membership::GetAllianceMembers(0, 0);
                // The alliance is fetched again along with its members, which an ordinary rank
                // change does not do.
                alliance_membership::GetAlliance();
                if (UIModalManageAllianceMember* modal = self.Get()) modal->Object().SetActive(false);
                ManageToast("LeadershipTransferSuccesful", "LeadershipTransferedSuccesfulDescription");
            });
        },
        [] { ManageHideCurrent(); }, texts::Term("TransferLeadership"), texts::Term("TransferLeadership"));
}

void UIModalManageAllianceMember::KickUser() {
    // The routine gets its own shared reference to the member, so the record outlives the wait
    // even when the modal moves on to another member.
    if (_allianceMember) StartRoutine(IKickUser(Weak<UIModalManageAllianceMember>(this), _allianceMember));
}

Routine UIModalManageAllianceMember::IKickUser(Weak<UIModalManageAllianceMember> /*self*/,
                                               std::shared_ptr<AllianceMember> member) {
    Response response;
    // Asks about the member's castle position first, so the confirmation can mention
    // reinforcements. Coordinates are raised to at least 0 because converting a negative float to
    // an unsigned integer is undefined; -1 becomes 0 and 12.7 becomes 12.
    co_await alliance_membership::Send(alliance_membership::CheckAllianceMemberInfo(
                                           static_cast<std::uint32_t>(std::max(0.0f, member->Coordinates.x)),
                                           static_cast<std::uint32_t>(std::max(0.0f, member->Coordinates.y))),
                                       response);
    // The plain wording is the fallback. It stays when the request fails or reports no
    // reinforcements, so the player can still go on to kick.
    std::string header = texts::Term("Kick");
    std::string text = texts::Term("KickUserPopUp");
    if (response.Code() == Response::OK) {
        const AllianceMemberInfo info(response.Message());
        const char* headerTerm = nullptr;
        const char* textTerm = nullptr;
        // Reinforcements the member receives are tested first. A member who both receives and
        // sends some therefore gets the reinforced wording, not the reinforcer one.
        if (info.HasReinforcementsReceived() || info.HasIncomingReinforcements()) {
            headerTerm = "AllianceKickReinforcedMemberTitle";
            textTerm = "AllianceKickReinforcedMemberDescription";
        } else if (info.HasReinforcementsSent() || info.HasOutgoingReinforcements() ||
                   info.HasWonderReinforcementsSent()) {
            headerTerm = "AllianceKickReinforcerMemberTitle";
            textTerm = "AllianceKickReinforcerMemberDescription";
        }
        // The two terms are set together, so testing the header is enough.
        if (headerTerm != nullptr) {
            header = texts::Term(headerTerm);
            text = texts::Term(textTerm);
            ManageReplace(text, "{Player}", Utils::EscapeRichText(member->Name));
        }
    }
    const std::uint64_t userId = member->UserId;
    UIWindowGeneralPopup::ShowGeneral([userId] { alliance_membership::KickAllianceUser(userId); },
                                      [] { ManageHideCurrent(); }, header, text);
}

void UIModalManageAllianceMember::GiftUser() {
    InterfaceBlocking::Instance().ShowComingSoonNotification();
}

// Returns the modal with its root inactive, so nothing shows until a caller activates it.
UIModalManageAllianceMember* UIModalManageAllianceMember::Build(SceneObject& parent) {
    using namespace views;
    // A shade over the whole list keeps the rows under the modal from taking touches.
    SceneObject* root = ModalShade("Manage Member", parent);
    auto* modal = root->AddComponent<UIModalManageAllianceMember>();
    SceneObject* body = MakeRect("Panel", root, {900, 1100}, {0, 0});
    body->AddComponent<Image>()->spriteName = "panel_background";
    modal->_userName = Weak<Text>(Label("Name", body, {640, 80}, {0, 460}, 40));
    modal->_closeButton = Weak<Button>(MakeButton("Close", body, {100, 100}, {380, 470}, "X"));
    modal->_backButton = Weak<Button>(MakeButton("Back", body, {100, 100}, {-380, 470}, "<"));

    SceneObject* panel = MakeRect("Buttons", body, {900, 900}, {0, -60});
    modal->_manageView = Weak<SceneObject>(panel);
    modal->_goToButton = Weak<Button>(MakeButton("Go To", panel, {600, 110}, {0, 300}, TermKey{"GoTo"}));
    modal->_messageButton = Weak<Button>(
        MakeButton("Message", panel, {600, 110}, {0, 160}, TermKey{"SendMessagePlayerProfileCastlePopUP"}));
    modal->_modifyRankButton =
        Weak<Button>(MakeButton("Modify Rank", panel, {600, 110}, {0, 20}, TermKey{"ChangeRank"}));
    modal->_transferLeadershipButton = Weak<Button>(
        MakeButton("Transfer Leadership", panel, {600, 110}, {0, -120}, TermKey{"TransferLeadership"}));
    modal->_kickButton = Weak<Button>(MakeButton("Kick", panel, {600, 110}, {0, -260}, TermKey{"Kick"}));

    // Takes the same size and place as the buttons panel. The two may overlap because
    // HandleActiveView shows one at a time.
    SceneObject* changeObject = MakeRect("Change Rank", body, {900, 900}, {0, -60});
    auto* change = changeObject->AddComponent<UIViewAllianceChangeRank>();
    change->_title = Weak<Text>(Label("Title", changeObject, {820, 120}, {0, 360}, 30));
    auto* group = changeObject->AddComponent<ToggleGroup>();
    // Having no toggle on must be allowed, because Set begins with all five off.
    group->allowSwitchOff = true;
    change->_toggleGroup = Weak<ToggleGroup>(group);
    for (std::size_t k = 0; k < 5; ++k) {
        // The toggles run downwards 110 apart: k = 0 gives 220, k = 2 gives 0 and k = 4 gives
        // -220.
        const float y = 220.0f - 110.0f * static_cast<float>(k);
        // The caption is written by Set, with the rank's name in the terms of that moment.
        Toggle* toggle = MakeToggle("Rank " + std::to_string(k + 1), changeObject, {600, 100}, {0, y},
                                    std::to_string(k + 1));
        toggle->SetGroup(group);
        auto* selector = toggle->Object().AddComponent<UIComponentAllianceRank>();
        selector->_extensionsToggle = Weak<Toggle>(toggle);
        selector->_background = Weak<Image>(toggle->Object().GetComponent<Image>());
        SceneObject* current = MakeRect("Current", &toggle->Object(), {40, 40}, {270, 0});
        current->AddComponent<Image>()->spriteName = "check_dropshadow";
        current->SetActive(false);
        selector->_currentRank = Weak<SceneObject>(current);
        change->_rankSelectors[k] = Weak<UIComponentAllianceRank>(selector);
    }
    change->_changeRankButton =
        Weak<Button>(MakeButton("Change", changeObject, {500, 110}, {0, -380}, TermKey{"ChangeRank"}));
    // The change-rank view and the back button start hidden, the same state that
    // HandleActiveView(false) sets.
    changeObject->SetActive(false);
    modal->_changeRankView = Weak<UIViewAllianceChangeRank>(change);
    modal->_backButton.Get()->Object().SetActive(false);
    root->SetActive(false);
    return modal;
}

// ---- UIModalAllianceRanksPrivileges

void UIModalAllianceRanksPrivileges::Awake() {
    Weak<UIModalAllianceRanksPrivileges> self(this);
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            if (UIModalAllianceRanksPrivileges* modal = self.Get()) modal->Object().SetActive(false);
        });
    }
}

void UIModalAllianceRanksPrivileges::OnEnable() {
    // SetRank only stores the number, so it has to be called before the panel is activated; a
    // later call shows no effect until Set runs again.
    Set();
}

void UIModalAllianceRanksPrivileges::Set() {
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    // The rows of the previous rank are removed first, or the new ones would be laid on top of
    // them.
    for (SceneObject* child : content->Children()) DestroyImmediate(child);
    for (std::size_t row = 0; row < rules::kPrivilegeCaptions.size(); ++row) {
        // The height depends on the index alone, 450 for row 0 and 290 for row 2, so a row hidden
        // below does not move the others.
        const float y = 450.0f - 80.0f * static_cast<float>(row);
        SceneObject* line =
            views::MakeRect("Privilege " + std::to_string(row + 1), content, {820, 70}, {0, y});
        views::Label("Caption", line, {680, 60}, {-60, 0}, 26)->text =
            texts::Term(rules::kPrivilegeCaptions[row]);
        // The answer may be empty, and then the row has a caption without a mark. Testing it only
        // says that there is an answer; the value inside picks the tick or the cross.
        if (const auto allowed = rules::HasPrivilege(_rank, row)) {
            Image* mark = views::Picture("Mark", line, {50, 50}, {370, 0},
                                         *allowed ? "check_dropshadow" : "x_dropshadow");
            mark->color = *allowed ? Color{0, 0xC0 / 255.0f, 0x0D / 255.0f, 1}
                                   : Color{0xC0 / 255.0f, 0, 0x21 / 255.0f, 1};
        }
        line->SetActive(rules::PrivilegeRowShown(_rank, row));
    }
}

UIModalAllianceRanksPrivileges* UIModalAllianceRanksPrivileges::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = ModalShade("Rank Privileges", parent);
    auto* modal = root->AddComponent<UIModalAllianceRanksPrivileges>();
    SceneObject* body = MakeRect("Panel", root, {900, 1200}, {0, 0});
    body->AddComponent<Image>()->spriteName = "panel_background";
    modal->_closeButton = Weak<Button>(MakeButton("Close", body, {100, 100}, {380, 520}, "X"));
    modal->_content = Weak<SceneObject>(MakeRect("Rows", body, {860, 1000}, {0, -40}));
    root->SetActive(false);
    return modal;
}

}  // namespace bluegray
