/*
 * Shows an alliance's members in a recycling list, grouped, as statistics or for sending
 * reinforcements, and provides the row that the duel's registration and report use too. Enabling
 * the screen subscribes to the game's events and requests the members; SetData stores the list it
 * is given, and Rebuild turns it into rows, headers included. The list then asks for cells, and
 * GetCellView fills each through Set. Cells are reused, so every way of filling a row begins with
 * Reset. A row's clicks reach the screen through two function members. _viewType has to be set
 * before SetData runs, as it chooses the rows.
 */
#include "alliance/ui/ui_modal_alliance_members.hpp"

#include "alliance/membership/alliance_membership.hpp"
#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "alliance/ui/ui_modal_manage_alliance_member.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "marches/ports/alliance_reinforce_port.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using alliance_members_screens::AllianceWindowType;
namespace rules = alliance_member_rules;

// Holds for headers and members alike. Both frames are 110 high, which leaves 10 between
// neighbours.
constexpr float kMembersRowHeight = 120;
// Used for the scroll's frame and for the list's viewport, which have to agree for the list to
// know what is in view. At 120 a row, 12 rows fit.
constexpr float kMembersListHeight = 1440;

// Without a loaded user the rank is 0, which fails the duel toggle's test for rank 4 or 5.
std::int32_t MembersOwnRank() {
    const auto& user = Game::Instance().m_User;
    return user ? user->AllianceRank : 0;
}

// Without a loaded user no member counts as the player, so no row is highlighted.
bool MembersIsPlayer(const AllianceMember& member) {
    const auto& user = Game::Instance().m_User;
    return user && member.UserId == user->Id;
}

}  // namespace

// ---- UIComponentUserDisplay

void UIComponentUserDisplay::Reset() {
    // Cancels a colour change still waiting from SetAvAAvailability. A reused row can show another
    // member within that half second, and the late change would colour the wrong line.
    availabilityColour_ = {};
    avaMember_ = nullptr;
    if (Toggle* toggle = _toggle.Get()) {
        // Each fill adds its own listener. Without this a reused row would collect them, and one
        // press would act for earlier members as well.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->Object().SetActive(false);
    }
    views::Show(_activeIndicator, false);
    views::Show(_overlay, false);
    views::Show(_header, false);
    if (Button* action = _actionButton.Get()) {
        // Cleared for the same reason as the toggle. The header's privileges button is left alone:
        // Build wires it once, and it reads the rank when clicked.
        action->onClick.RemoveAllListeners();
        action->Object().SetActive(false);
    }
    views::Show(_flag, false);
    views::Show(_lastSeen, false);
    views::Show(_availabilityPlate, false);
    // The duel view uses this label in grey, green or red, so the colour has to be put back for an
    // ordinary last-seen line.
    if (Text* lastSeen = _lastSeen.Get()) lastSeen->color = Color::White();
    views::Show(_backgroundMyPlayer, false);
}

void UIComponentUserDisplay::Set(const Data& data) {
    Reset();
    // Kept because the privileges button asks for the shown rank at the click, long after this
    // call.
    data_ = data;
    views::Show(_header, data.IsHeader());
    views::Show(_member, !data.IsHeader());
    if (data.IsHeader()) {
        views::SetText(_headerTitle, data.Title);
        // Only the grouped Members view of the player's own alliance offers the rank privileges;
        // visitors and the other views get a plain header.
        const bool button = data.ViewType == AllianceWindowType::Members && !data.IsVisitor;
        views::Show(_headerButton, button);
        return;
    }
    // A row that is not a header must carry a member: it is dereferenced unchecked here and in the
    // two helpers below.
    const AllianceMember& member = *data.AllianceMember;
    views::SetText(_rank, std::to_string(data.Index));
    views::SetText(_name, rules::MemberName(member));
    views::SetText(_points, Utils::FormatNumber(member.Value));
    // Two conditions: the member is the player, and the record asks for the highlight. The same
    // person can therefore appear in a row without it.
    views::Show(_backgroundMyPlayer, MembersIsPlayer(member) && member.IsHighlighted);
    switch (data.ViewType) {
        case AllianceWindowType::Reinforce: {
            Button* action = _actionButton.Get();
            // The player's own row gets no button. Leaving is enough, since Reset has already
            // hidden it.
            if (action == nullptr || MembersIsPlayer(member)) break;
            views::SetText(_actionButtonText, texts::Term("Reinforce"));
            action->Object().SetActive(true);
            // Copied by value, so the click depends neither on the row nor on the member record,
            // which may both have been replaced by then.
            const GridVector at = member.Coordinates;
            action->onClick.AddListener(
                [at] { Ports::Get<AllianceReinforcePort>().ShowReinforceStatus(at); });
            break;
        }
        case AllianceWindowType::MembersStats:
            // The country code serves as the sprite's name, so an empty code leaves the flag
            // hidden.
            if (Image* flag = _flag.Get(); flag != nullptr && !member.CountryCode.empty()) {
                flag->spriteName = member.CountryCode;
                flag->Object().SetActive(true);
            }
            // Statistics rows differ from grouped ones only by the flag; the button and the
            // last-seen line are the same.
            [[fallthrough]];
        case AllianceWindowType::Members:
            SetManageButton(data);
            SetLastSeen(data);
            break;
        default:  // the window's pages, not member-list views
            break;
    }
}

void UIComponentUserDisplay::SetManageButton(const Data& data) {
    Button* action = _actionButton.Get();
    // A copy of the shared pointer, which the listeners capture: the member stays alive for the
    // click even after a new list has replaced the old one.
    const auto member = data.AllianceMember;
    if (action == nullptr || MembersIsPlayer(*member)) return;
    action->Object().SetActive(true);
    if (data.IsVisitor) {
        views::SetText(_actionButtonText, texts::Term("SendMessagePlayerProfileCastlePopUP"));
        action->onClick.AddListener(
            [member] { Ports::Get<AllianceMailPort>().ComposeMessage(member->UserId, member->Name); });
    } else {
        views::SetText(_actionButtonText, texts::Term("Manage"));
        Weak<UIComponentUserDisplay> self(this);
        // OpenManageModal is read at the click, so the row uses the function it was given last,
        // and a row without one ignores the click.
        action->onClick.AddListener([self, member] {
            if (UIComponentUserDisplay* row = self.Get(); row != nullptr && row->OpenManageModal)
                row->OpenManageModal(member);
        });
    }
}

void UIComponentUserDisplay::SetLastSeen(const Data& data) {
    // The online mark shows whatever the viewer's rank. The last-seen line below depends on that
    // rank and on whether the viewer is a visitor.
    views::Show(_activeIndicator, data.AllianceMember->IsOnline);
    if (!rules::ShowsLastSeen(MembersOwnRank(), data.IsVisitor)) return;
    views::Show(_lastSeen, true);
    views::SetText(_lastSeen, rules::FormatLastSeen(data.AllianceMember->LastSeen));
}

// Only covers the row; the member stays in the list until new data arrives. Reset takes the cover
// off when the cell is used again.
void UIComponentUserDisplay::SetRemoved() {
    views::Show(_overlay, true);
}

void UIComponentUserDisplay::SetAvARegistration(std::shared_ptr<AllianceMember> member, bool canRegister) {
    // A null member leaves the row blank, and with avaMember_ empty a toggle change would do
    // nothing.
    Reset();
    if (!member) return;
    avaMember_ = member;
    Toggle* toggle = _toggle.Get();
    if (toggle != nullptr) {
        toggle->Object().SetActive(true);
        // Set without a change event, because showing a member's state must not send a
        // registration.
        toggle->SetIsOnWithoutNotify(member->AvARegistered);
    }
    const auto& event = Game::Instance().AvAEvent;
    if (!event) return;
    if (toggle != nullptr) {
        const std::int32_t rank = MembersOwnRank();
        // Both conditions count. A player of rank 3 sees the toggle in its right state but cannot
        // press it, even when canRegister is true.
        toggle->interactable = canRegister && (rank == 4 || rank == 5);
        if (canRegister) {
            Weak<UIComponentUserDisplay> self(this);
            toggle->onValueChanged.AddListener([self](bool on) {
                if (UIComponentUserDisplay* row = self.Get()) row->OnAvAToggle(on);
            });
        }
    }
    views::Show(_header, false);
    views::Show(_member, true);
    views::Show(_activeIndicator, member->IsOnline);
    views::SetText(_rank, "");
    views::SetText(_name, rules::MemberName(*member));
    views::SetText(_points, Utils::FormatNumber(member->Value));
    views::Show(_backgroundMyPlayer, MembersIsPlayer(*member) && member->IsHighlighted);
    if (Image* flag = _flag.Get(); flag != nullptr && !member->CountryCode.empty()) {
        flag->spriteName = member->CountryCode;
        flag->Object().SetActive(true);
    }
    // One match is enough: with slots 2 and 5 chosen and the alliance on slot 5 the member is
    // available. A member who chose no slot is not.
    bool available = false;
    for (std::uint32_t slot : member->AvASelectedSlots)
        available = available || slot == event->AllianceSelectedSlot;
    SetAvAAvailability(available);
}

// Borrows the last-seen label for the duel's availability line and shows the light plate beneath
// it. Reset undoes both.
void UIComponentUserDisplay::SetAvAAvailability(bool isAvailable) {
    Text* label = _lastSeen.Get();
    if (label == nullptr) return;
    label->Object().SetActive(true);
    views::Show(_availabilityPlate, true);
    label->text = texts::Term(isAvailable ? "AvATimeSlotAvailable" : "AvATimeSlotNotAvailable");
    label->color = Color{0.2f, 0.2f, 0.2f, 1};
    // The colour follows half a second later.
    const Weak<Text> weak(label);
    // Stored so that Reset can cancel it. The callback needs only the label and captures just
    // that, weakly.
    availabilityColour_ =
        After(0.5,
              [weak, isAvailable] {
                  if (Text* text = weak.Get())
                      text->color = isAvailable ? Utils::HexToColor("136113") : Color{1, 0, 0, 1};
              },
              {.owner = &Object()});
}

void UIComponentUserDisplay::SetAvAMatchmakingReport(int rank, const std::string& memberName) {
    Reset();
    views::Show(_header, false);
    views::Show(_member, true);
    views::SetText(_rank, Utils::FormatNumber(rank));
    // A name from the server: shown as written, never as mark-up.
    views::SetText(_name, Utils::EscapeRichText(memberName));
    views::SetText(_points, "");
    const auto& user = Game::Instance().m_User;
    // The report gives a name and no id, so the player's row is found by name. The name is
    // compared as received, since the escaped form could differ from the user's own. An empty name
    // never matches.
    views::Show(_backgroundMyPlayer, user && !memberName.empty() && memberName == user->Name);
}

void UIComponentUserDisplay::OnAvAToggle(bool isOn) {
    const auto& event = Game::Instance().AvAEvent;
    if (!avaMember_ || !event) return;
    auto& registration = Ports::Get<AllianceAvARegistrationPort>();
    // Unregistering is handled before the limit is checked, so places can be freed when the list
    // is full.
    if (!isOn) {
        registration.UnRegisterUserFromAva(avaMember_->UserId, avaMember_->Value);
        return;
    }
    // The limit itself is allowed: with a maximum of 30, a thirtieth member is accepted while 29
    // are registered, and a thirty-first is refused.
    if (Game::Instance().RegisteredUsers.size() >= event->RequirementMaxMembers) {
        // Put back without an event. An ordinary change would call this method again with false
        // and send an unregistration for a member who was just refused.
        if (Toggle* toggle = _toggle.Get()) toggle->SetIsOnWithoutNotify(false);
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("AvaTooManyMembersErrorTitle"),
                         texts::Term("AvaTooManyMembersErrorText"), "_empty");
        return;
    }
    registration.RegisterUserToAvA(avaMember_->UserId, avaMember_->Value);
}

UIComponentUserDisplay* UIComponentUserDisplay::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Row", &parent, {1000, kMembersRowHeight});
    auto* row = object->AddComponent<UIComponentUserDisplay>();

    SceneObject* header = MakeRect("Header", object, {1000, 110});
    header->AddComponent<Image>()->spriteName = "list_header";
    row->_header = Weak<SceneObject>(header);
    row->_headerTitle = Weak<Text>(Label("Title", header, {740, 80}, {-110, 0}, 32));
    Button* privileges = MakeButton("Privileges", header, {200, 90}, {380, 0}, TermKey{"Privileges"}, 26);
    row->_headerButton = Weak<Button>(privileges);
    Weak<UIComponentUserDisplay> self(row);
    privileges->onClick.AddListener([self] {
        if (UIComponentUserDisplay* r = self.Get(); r != nullptr && r->OpenRankPrivilegesModal)
            r->OpenRankPrivilegesModal(r->Shown().Rank);
    });

    SceneObject* member = MakeRect("Member", object, {1000, 110});
    member->AddComponent<Image>()->spriteName = "list_row";
    row->_member = Weak<SceneObject>(member);
    SceneObject* mine = MakeRect("Own Row", member, {1000, 110});
    mine->AddComponent<Image>()->spriteName = "list_row_highlight";
    row->_backgroundMyPlayer = Weak<SceneObject>(mine);
    row->_rank = Weak<Text>(Label("Rank", member, {70, 60}, {-455, 0}, 30));
    row->_flag = Weak<Image>(Picture("Flag", member, {50, 36}, {-390, 20}));
    // The name begins after the online mark, clear of it, and a long one shrinks to its frame.
    Text* name = Label("Name", member, {380, 50}, {-115, 22}, 30);
    name->enableAutoSizing = true;
    name->fontSizeMax = 30;
    name->fontSizeMin = 20;
    row->_name = Weak<Text>(name);
    // A light plate under the duel's availability line, whose green and red need it to stand out.
    Image* plate = Picture("Availability Plate", member, {420, 40}, {-145, -28});
    plate->color = Color{0.93f, 0.9f, 0.82f, 1};
    plate->Object().SetActive(false);
    row->_availabilityPlate = Weak<SceneObject>(&plate->Object());
    // Same size and place as the plate above, so that the plate lies exactly behind the text. Move
    // the two together.
    row->_lastSeen = Weak<Text>(Label("Last Seen", member, {420, 40}, {-145, -28}, 22));
    row->_points = Weak<Text>(Label("Power", member, {190, 50}, {170, 0}, 28));
    SceneObject* online = MakeRect("Online", member, {24, 24}, {-330, 22});
    online->AddComponent<Image>()->spriteName = "online_indicator";
    row->_activeIndicator = Weak<SceneObject>(online);
    Button* action = MakeButton("Action", member, {210, 90}, {380, 0}, "", 26);
    row->_actionButton = Weak<Button>(action);
    row->_actionButtonText = Weak<Text>(Caption(action));
    // The duel's registration toggle where the action button stands (the two never show together).
    Toggle* registration = MakeToggle("Registration", member, {120, 90}, {400, 0}, std::string("\u2713"));
    row->_toggle = Weak<Toggle>(registration);
    SceneObject* removed = MakeRect("Removed", member, {1000, 110});
    removed->AddComponent<Image>()->spriteName = "removed_overlay";
    row->_overlay = Weak<SceneObject>(removed);
    // Brings a new cell to the same state as a reused one: the optional parts start hidden.
    row->Reset();
    return row;
}

// ---- UIModalAllianceMembers

void UIModalAllianceMembers::Awake() {
    BaseScreen::Awake();
    // Makes this screen the source of the list's cells; the list calls back into the three methods
    // GetNumberOfCells, GetCellViewSize and GetCellView.
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    Weak<UIModalAllianceMembers> self(this);
    if (Toggle* sort = _sortSelector.Get()) {
        sort->onValueChanged.AddListener([self](bool on) {
            if (UIModalAllianceMembers* modal = self.Get()) modal->ToggleSortOrder(on);
        });
    }
}

void UIModalAllianceMembers::OnEnable() {
    BaseScreen::OnEnable();
    Weak<UIModalAllianceMembers> self(this);
    // Subscribed before the request at the end of this method, so that an update arriving at once
    // is not missed.
    whileActive_[0] = (GameManagerEvents::UpdateAllianceMembers.Subscribe([self](const auto& members) {
        if (UIModalAllianceMembers* modal = self.Get()) modal->SetData(members);
    }));
    whileActive_[1] = (GameManagerEvents::OnKickAllianceMember.Subscribe([self](std::uint64_t id) {
        if (UIModalAllianceMembers* modal = self.Get()) modal->KickUser(id);
    }));
    // The headers carry the rank names: rebuilt in the terms that load while the list shows.
    const int localize = Localization::Instance().AddLocalizeListener([self] {
        // With the view at None there are no rows to rebuild, so newly loaded terms are ignored.
        if (UIModalAllianceMembers* modal = self.Get();
            modal != nullptr && modal->_oldView != AllianceWindowType::None)
            modal->Rebuild(modal->_oldView);
    });
    // The listener is removed by its number. Wrapping the removal in a Subscription lets it end
    // together with the other two.
    whileActive_[2] = Subscription([localize] { Localization::Instance().RemoveLocalizeListener(localize); });
    alliance_membership::GetAllianceMembers(_allianceId, 0);
}

void UIModalAllianceMembers::OnDisable() {
    // Replacing the array ends all three subscriptions, so events no longer reach a hidden list.
    // OnEnable makes new ones.
    whileActive_ = {};
    // A reinforcement sent from the list counts on the main screen's march button.
    Ports::Get<AllianceReinforcePort>().CheckMarchMenuButton();
    // The id lasts for one showing. Whoever opens the screen for a particular alliance has to set
    // it again before enabling.
    _allianceId = 0;
    // Both modals lie inside this screen, so one left open would reappear with it at the next
    // showing.
    views::Show(_manageModal, false);
    views::Show(_ranksPrivilegesModal, false);
    BaseScreen::OnDisable();
}

void UIModalAllianceMembers::SetData(const std::vector<std::shared_ptr<AllianceMember>>& members) {
    _allianceMembers = members;
    _data.clear();
    _allianceMembersObjs.clear();
    Toggle* sort = _sortSelector.Get();
    switch (_viewType) {
        case AllianceWindowType::Reinforce:
            if (sort != nullptr) sort->Object().SetActive(false);
            views::SetText(_title, texts::Term("Reinforce"));
            break;
        case AllianceWindowType::MembersStats:
        case AllianceWindowType::Members:
            if (sort != nullptr) {
                sort->Object().SetActive(true);
                // The toggle mirrors the view: on for Members, off for MembersStats. A change
                // event here would start ToggleSortOrder for a view that is already being built.
                sort->SetIsOnWithoutNotify(_viewType == AllianceWindowType::Members);
            }
            views::SetText(
                _title, texts::Term(_viewType == AllianceWindowType::Members ? "Members" : "MembersStats"));
            break;
        default:  // the window's pages, not member-list views
            return;
    }
    // Records the view on show, by which ToggleSortOrder sees whether anything changes and the
    // language listener knows what to rebuild.
    _oldView = _viewType;
    Rebuild(_viewType);
}

void UIModalAllianceMembers::Rebuild(AllianceWindowType view) {
    // Has to be emptied before the reload: GetCellView adds with try_emplace, which keeps an
    // existing entry, so a member would stay tied to the cell used before.
    _allianceMembersObjs.clear();
    _data = view == AllianceWindowType::MembersStats
                ? rules::StatisticsRows(_allianceMembers, IsVisitor())
                : rules::GroupedRows(_allianceMembers, view, IsVisitor());
    // Comes last because the list takes its count and its cells from _data.
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
}

void UIModalAllianceMembers::ToggleSortOrder(bool on) {
    Weak<UIModalAllianceMembers> self(this);
    StartRoutine([](Weak<UIModalAllianceMembers> weak, bool isOn) -> Routine {
        co_await NextFrame{};
        UIModalAllianceMembers* modal = weak.Get();
        if (modal == nullptr) co_return;
        const AllianceWindowType view = isOn ? AllianceWindowType::Members : AllianceWindowType::MembersStats;
        // Stored even if the view on show is the same, because the next SetData reads it and so
        // keeps the order the player chose.
        modal->_viewType = view;
        if (view == modal->_oldView) co_return;
        modal->_oldView = view;
        // Works from the members already held, so changing the order needs no new request.
        modal->Rebuild(view);
    }(self, on));
}

void UIModalAllianceMembers::KickUser(std::uint64_t allianceMemberId) {
    const auto found = _allianceMembersObjs.find(allianceMemberId);
    // The map holds members whose cells were requested since the last Rebuild. Anyone else has no
    // row to mark, and the event passes without effect.
    if (found == _allianceMembersObjs.end()) return;
    if (UIComponentUserDisplay* row = found->second.Get()) row->SetRemoved();
}

void UIModalAllianceMembers::ShowManageMemberModal(const std::shared_ptr<AllianceMember>& member) {
    UIModalManageAllianceMember* manage = _manageModal.Get();
    if (manage == nullptr || !member) return;
    // The member is set before the modal is switched on, so it never appears with the previous
    // one.
    manage->SetUser(member);
    manage->Object().SetActive(true);
}

void UIModalAllianceMembers::ShowAllianceRankPrivileges(std::uint32_t rank) {
    UIModalAllianceRanksPrivileges* privileges = _ranksPrivilegesModal.Get();
    if (privileges == nullptr) return;
    privileges->SetRank(rank);
    // Switched off first so that enabling runs again even if the modal was already open;
    // SetActive(true) alone would change nothing on an active object.
    privileges->Object().SetActive(false);
    privileges->Object().SetActive(true);
}

std::int32_t UIModalAllianceMembers::GetNumberOfCells(RecyclingList&) {
    // Headers are entries of _data too: 2 headers and 7 members make 9 cells.
    return static_cast<std::int32_t>(_data.size());
}

float UIModalAllianceMembers::GetCellViewSize(RecyclingList&, std::int32_t) {
    return kMembersRowHeight;
}

RecyclingCellView* UIModalAllianceMembers::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(
        [](SceneObject& parent) -> RecyclingCellView* { return UIComponentUserDisplay::Build(parent); });
    auto* row = dynamic_cast<UIComponentUserDisplay*>(view);
    // An index outside _data gives back the cell unfilled, so the list still has a view to place.
    if (row == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _data.size()) return view;
    row->Object().SetName("Cell " + std::to_string(dataIndex));
    const auto& data = _data[static_cast<std::size_t>(dataIndex)];
    // Headers have no member and stay out of the map.
    if (data.AllianceMember)
        _allianceMembersObjs.try_emplace(data.AllianceMember->UserId, Weak<UIComponentUserDisplay>(row));
    Weak<UIModalAllianceMembers> self(this);
    // The row knows only these two functions, not the screen, which lets the duel's views use it
    // without them. The screen is held weakly, as a cell's click must not reach one that is gone.
    row->OpenManageModal = [self](const std::shared_ptr<AllianceMember>& member) {
        if (UIModalAllianceMembers* modal = self.Get()) modal->ShowManageMemberModal(member);
    };
    row->OpenRankPrivilegesModal = [self](std::uint32_t rank) {
        if (UIModalAllianceMembers* modal = self.Get()) modal->ShowAllianceRankPrivileges(rank);
    };
    row->Set(data);
    return row;
}

SceneObject* UIModalAllianceMembers::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* modal = root->AddComponent<UIModalAllianceMembers>();
    modal->_title = Weak<Text>(Label("Title", root, {800, 80}, {0, 880}, 44));
    Button* close = MakeButton("Close", root, {100, 100}, {470, 880}, "X");
    Weak<UIModalAllianceMembers> self(modal);
    close->onClick.AddListener([self] {
        UIModalAllianceMembers* m = self.Get();
        // Closes through the manager and not by switching the object off, so the manager's own
        // state stays in step. Without a manager the click does nothing.
        if (ScreenManager* manager = m ? m->screenManager.Get() : nullptr) manager->Hide();
    });
    Toggle* sort = MakeToggle("Sort", root, {420, 90}, {-280, 770}, TermKey{"SortByRank"});
    // On stands for the grouped Members view, the same meaning as in SetData and ToggleSortOrder.
    sort->SetIsOnWithoutNotify(true);
    modal->_sortSelector = Weak<Toggle>(sort);

    ScrollRect* scroll = MakeVerticalScroll("Scroll", root, {1000, kMembersListHeight}, {0, -60}, 1000);
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    list->viewportHeight = kMembersListHeight;
    modal->_scroller = Weak<RecyclingList>(list);

    // Both modals are built once as children of the root and reused for each member or rank, so
    // they share the screen's lifetime.
    modal->_manageModal = Weak<UIModalManageAllianceMember>(UIModalManageAllianceMember::Build(*root));
    modal->_ranksPrivilegesModal =
        Weak<UIModalAllianceRanksPrivileges>(UIModalAllianceRanksPrivileges::Build(*root));
    return root;
}

}  // namespace bluegray
