/*
 * Lets an alliance choose its members and time slot for the duel, then register, update or
 * withdraw. Opening subscribes first and then asks for the members; the list comes in through
 * UpdateAllianceMembers, and Set builds a row for each. Member changes reach SetMembersInfo and
 * slot choices reach SelectTimeSlot, and these two set the flags that the button handlers read.
 * The selection itself lives in Game, in RegisteredUsers and MembersPower, not in the modal. A
 * handler that sends a request closes the modal right after it.
 */
#include "ava/ui/ui_modal_ava_members.hpp"

#include <string>

#include <fmt/format.h>

#include "alliance/ports/alliance_event_members.hpp"
#include "ava/ava_operations.hpp"
#include "ava/ui/ava_screen_rules.hpp"
#include "ava/ui/ui_ava_time_slots.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_close_window_button.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Takes term keys, not finished texts, and looks both up here. Without a notification widget
// nothing is shown.
void AvAMembersToast(const std::string& title, const std::string& text) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), texts::Term(text), "_empty");
}

void AvANoMembersToast() {
    AvAMembersToast("AvaEventRegisterNoMembersErrorTitle", "AvaEventRegisterNoMembersErrorText");
}

// Rank 0 stands for no user, so the button rules get a number in either case.
std::int32_t AvAMembersRank() {
    const auto& user = Game::Instance().m_User;
    return user ? user->AllianceRank : 0;
}

// No event counts as the registration stage. AvAMembersRegistered answers false in that case, so
// the modal then behaves as for an alliance that has not registered yet.
AvAStages::Type AvAMembersStage() {
    const auto& event = Game::Instance().AvAEvent;
    return event ? event->CurrentStage() : AvAStages::Type::Registration;
}

bool AvAMembersRegistered() {
    const auto& event = Game::Instance().AvAEvent;
    return event && event->AllianceRegistered;
}

void AvAMembersHideCurrent() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

}  // namespace

// ---- the modal

void UIModalAvAMembers::OnEnable() {
    const Weak<UIModalAvAMembers> self(this);
    // Subscribed before the members are requested below, so the list cannot arrive unheard.
    whileShown_.push_back(GameManagerEvents::UpdateAllianceMembers.Subscribe(
        [self](const std::vector<std::shared_ptr<AllianceMember>>& members) {
            if (UIModalAvAMembers* modal = self.Get()) modal->Set(members);
        }));
    whileShown_.push_back(GameManagerEvents::OnUpdateAvAMembers.Subscribe([self](bool changed) {
        if (UIModalAvAMembers* modal = self.Get()) modal->SetMembersInfo(changed);
    }));
    whileShown_.push_back(UIAvATimeSlotSelector::OnSelectTimeSlot.Subscribe([self](std::uint32_t slot) {
        if (UIModalAvAMembers* modal = self.Get()) modal->SelectTimeSlot(slot);
    }));
    // The selection is emptied because Set adds the registered members again from the incoming
    // list. Until that list is in, the count reads 0 and, for an alliance not yet registered, a
    // tap on register gives the no-members toast.
    Game::Instance().RegisteredUsers.clear();
    if (const auto& event = Game::Instance().AvAEvent) alliance_event_members::GetAllianceMembers(event->Id);
    _timeSlotChanged = false;
    SetRegisterButton();
    views::Show(_updateMembersButton,
                ava_rules::UpdateButtonShown(AvAMembersRegistered(), AvAMembersStage(), AvAMembersRank()));
    SetMembersInfo(false);
}

// Stops the updates but keeps the rows; they stay until the next Set replaces them.
void UIModalAvAMembers::OnDisable() {
    whileShown_.clear();
}

// Rebuilds the whole list from scratch: old rows out, description and buttons refreshed, then one
// row per member in sorted order. The counts and flags are set at the end, when the registered
// members have been added.
void UIModalAvAMembers::Set(const std::vector<std::shared_ptr<AllianceMember>>& members) {
    const AvAStages::Type stage = AvAMembersStage();
    _membersAvailableCountBySlot.clear();
    for (const auto& [object, row] : _members)
        if (SceneObject* shown = object.Get()) {
            // Hidden before it is destroyed, so an old row is out of sight beside the new ones
            // even if its removal takes effect later.
            shown->SetActive(false);
            Destroy(shown);
        }
    _members.clear();
    const auto& event = Game::Instance().AvAEvent;
    std::string description = texts::Term("AvaEventRegisterDescription");
    // The 19 below is the length of the placeholder with its braces, so the two must change
    // together. With a minimum rank of 3 the placeholder becomes "3"; a text without it is left as
    // it is.
    if (const auto at = description.find("{ALLIANCE_MIN_RANK}"); at != std::string::npos)
        description.replace(at, 19, std::to_string(event ? event->RequirementMinRank : 0));
    views::SetText(_description, description);
    SetRegisterButton();
    views::Show(_updateMembersButton,
                ava_rules::UpdateButtonShown(AvAMembersRegistered(), stage, AvAMembersRank()));
    // The total starts from 0 for each list, so power from an earlier one is not carried along.
    Game::Instance().MembersPower = 0;
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    const std::vector<std::shared_ptr<AllianceMember>> sorted = ava_rules::SortedMembers(members);
    constexpr float kRowHeight = alliance_member_rows::kRowHeight;
    for (const auto& member : sorted) {
        // Comes before the check on the content, so registered members are added even when there
        // is no scroll area to put rows in.
        if (member->AvARegistered) ava::AvAOperations::AddRegisteredMember(member->UserId, member->Value);
        if (content == nullptr) continue;
        AllianceMemberRow* row = alliance_member_rows::BuildMemberRow(content->Object());
        SceneObject& object = row->RowObject();
        object.SetName(fmt::format("Member {}", _members.size()));
        if (auto* rect = object.GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            // The row is anchored to the content's top and _members.size() is its index, as it is
            // stored further down. Index 0 sits half a row below the top and index 2 two and a
            // half rows, so rows touch without overlapping.
            rect->anchoredPosition = {0, -kRowHeight * (static_cast<float>(_members.size()) + 0.5f)};
        }
        row->SetAvARegistration(member, stage == AvAStages::Type::Registration);
        _members.emplace_back(Weak<SceneObject>(&object), row);
    }
    // The content is made as tall as its rows together, which sets how far the list scrolls; an
    // empty list gives 0.
    if (content != nullptr) content->sizeDelta.y = kRowHeight * static_cast<float>(_members.size());
    _membersAvailableCountBySlot = ava_rules::AvailabilityBySlot(sorted);
    if (UIAvATimeSlotSelector* selector = _uiAvATimeSlotSelector.Get())
        selector->SetAvailableInfo(_membersAvailableCountBySlot);
    // Called last with false: a freshly loaded list is no change by the player, so an update is
    // not offered for it.
    SetMembersInfo(false);
}

// Shows the selection's size and power and sets what the buttons may do. A registered alliance can
// always tap the first button, which then withdraws it, while an update needs a change and at
// least one member left: going from 12 to 11 enables it, going down to none does not. An alliance
// not yet registered needs at least one member to register.
void UIModalAvAMembers::SetMembersInfo(bool changeOccured) {
    const Game& game = Game::Instance();
    views::SetText(_membersCount, std::to_string(game.RegisteredUsers.size()));
    views::SetText(_totalPower, Utils::FormatNumber(game.MembersPower));
    _membersChanged = changeOccured;
    const bool any = !game.RegisteredUsers.empty();
    if (AvAMembersRegistered()) {
        _registerEnabled = true;
        _updateEnabled = changeOccured && any;
    } else {
        _registerEnabled = any;
    }
}

// One button serves both ways: red with the unregister caption once the alliance is registered,
// green with the register caption before. Rank and stage decide whether it is shown at all.
void UIModalAvAMembers::SetRegisterButton() {
    const bool shown = ava_rules::RegisterActionShown(AvAMembersRank(), AvAMembersStage());
    views::Show(_registerActionButton, shown);
    const bool registered = AvAMembersRegistered();
    views::SetText(_registerActionButtonText,
                   texts::Term(registered ? "AvaEventRegisterUnregisterButton" : "AvaEventRegister"));
    if (Button* button = _registerActionButton.Get())
        if (auto* image = button->Object().GetComponent<Image>())
            image->color = registered ? Utils::HexToColor("B03A2F") : Utils::HexToColor("3E8E2F");
}

void UIModalAvAMembers::OnRegisterTap() {
    // SetMembersInfo clears this flag only for an unregistered alliance with no member chosen, so
    // the toast fits.
    if (!_registerEnabled) {
        AvANoMembersToast();
        return;
    }
    const bool registration = AvAMembersStage() == AvAStages::Type::Registration;
    if (AvAMembersRegistered()) {
        // The stage is read again at the tap, since it may have moved on while the modal was open.
        // The button then goes away, a toast explains, and the modal stays open.
        if (!registration) {
            views::Show(_registerActionButton, false);
            AvAMembersToast("AvaEventRegisterUnregisterConfirmationTitle",
                            "AvaEventRegisterUnregisterConfirmationText");
            return;
        }
        ava::AvAOperations::UnregisterFromAvA();
        AvAMembersHideCurrent();
        return;
    }
    const auto& user = Game::Instance().m_User;
    const UIAvATimeSlotSelector* selector = _uiAvATimeSlotSelector.Get();
    // Without a selector the slot is 0, and without a user the alliance id is 0.
    ava::AvAOperations::RegisterToAvA(selector != nullptr ? selector->SelectedSlot() : 0,
                                      user ? static_cast<std::uint32_t>(user->AllianceId) : 0);
    AvAMembersHideCurrent();
}

void UIModalAvAMembers::OnUpdateTap() {
    if (!_updateEnabled) {
        AvANoMembersToast();
        return;
    }
    // Registration may have ended since the button was shown, so the tap is refused, the button
    // hidden and nothing sent.
    if (AvAMembersStage() != AvAStages::Type::Registration) {
        views::Show(_updateMembersButton, false);
        AvAMembersToast("Error", "ActionNotCompleted");
        return;
    }
    const UIAvATimeSlotSelector* selector = _uiAvATimeSlotSelector.Get();
    const std::uint32_t slot = selector != nullptr ? selector->SelectedSlot() : 0;
    // A changed selection goes first because this call carries the slot too, so a new slot chosen
    // along with new members needs no second request. A new slot alone goes through
    // SetAvATimeSlot.
    if (_membersChanged) {
        ava::AvAOperations::RegisterToAvA(slot, 0);
        AvAMembersHideCurrent();
    } else if (_timeSlotChanged) {
        ava::AvAOperations::SetAvATimeSlot(slot);
        AvAMembersHideCurrent();
    }
}

void UIModalAvAMembers::SelectTimeSlot(std::uint32_t selectedSlot) {
    const auto& event = Game::Instance().AvAEvent;
    // Compared with the slot stored on the event, not with the last one tapped: with slot 2
    // stored, choosing 4 counts as a change and going back to 2 does not.
    _timeSlotChanged = event && selectedSlot != event->AllianceSelectedSlot;
    if (AvAMembersRegistered())
        _updateEnabled = !Game::Instance().RegisteredUsers.empty() && _timeSlotChanged;
    for (AllianceMemberRow* row : Rows()) {
        // Marks each row by whether its member picked this slot: a member with slots 1 and 3 is
        // available for 3 but not for 2, and one with no slots for none.
        if (!row->RowMember()) continue;
        bool available = false;
        for (std::uint32_t slot : row->RowMember()->AvASelectedSlots)
            available = available || slot == selectedSlot;
        row->SetAvAAvailability(available);
    }
}

// The row pointers are plain and valid only while their objects live, so a row whose weak object
// is gone is left out. Go through here rather than reading _members directly.
std::vector<AllianceMemberRow*> UIModalAvAMembers::Rows() const {
    std::vector<AllianceMemberRow*> rows;
    for (const auto& [object, row] : _members)
        if (object.Get() != nullptr) rows.push_back(row);
    return rows;
}

// ---- the layout

SceneObject* UIModalAvAMembers::Build(SceneObject& parent) {
    using namespace views;
    auto* modal = BuildPopupRoot<UIModalAvAMembers>(parent);
    SceneObject* root = &modal->Object();
    SceneObject* body = MakeRect("Body", root, {1000, 1700});
    body->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    Text* title = Label("Title", body, {700, 70}, {0, 790}, 38, Utils::HexToColor("FFCE54"));
    Localize(title, "Members");
    Button* close = MakeButton("Close", body, {90, 90}, {440, 790}, "X");
    close->Object().AddComponent<UICloseWindowButton>();
    modal->_closeButton = Weak<Button>(close);
    // The help: a tooltip opened by code only, from the info button.
    Button* info = MakeButton("Info", body, {80, 80}, {-450, 790}, "?");
    modal->_infoButton = Weak<Button>(info);
    // The listener holds the button weakly and looks the texts up at each tap, so the tooltip
    // follows the current language.
    info->onClick.AddPersistentListener([object = Weak<SceneObject>(&info->Object())] {
        SceneObject* button = object.Get();
        if (button == nullptr) return;
        TooltipTrigger* trigger = &TooltipTriggerOn(*button);
        trigger->SetText("TitleText", texts::Term("Members"));
        trigger->SetText("BodyText", texts::Term("AvAChooseMembersInfo"));
        trigger->ShowTooltip();
    });
    Text* description = Label("Description", body, {940, 90}, {0, 690}, 22);
    description->enableAutoSizing = true;
    description->fontSizeMin = 12;
    description->fontSizeMax = 22;
    modal->_description = Weak<Text>(description);
    modal->_uiAvATimeSlotSelector =
        Weak<UIAvATimeSlotSelector>(UIAvATimeSlotSelector::Build(*body, {900, 160}, {0, 560}));
    Localize(Label("Count Label", body, {260, 40}, {-330, 450}, 22), "AvaEventRegisteredMembers");
    modal->_membersCount = Weak<Text>(Label("Count", body, {160, 40}, {-130, 450}, 26));
    Localize(Label("Power Label", body, {220, 40}, {110, 450}, 22), "AvaEventTotalPower");
    modal->_totalPower = Weak<Text>(Label("Power", body, {220, 40}, {340, 450}, 26));
    modal->_scrollRect = Weak<ScrollRect>(MakeVerticalScroll("Members", body, {1000, 1040}, {0, -110}));
    const Weak<UIModalAvAMembers> self(modal);
    // Built without a caption; SetRegisterButton fills in text and colour when the modal opens.
    Button* registerButton = MakeButton("Register Button", body, {400, 100}, {-220, -740}, std::string(), 28);
    modal->_registerActionButton = Weak<Button>(registerButton);
    modal->_registerActionButtonText = Weak<Text>(Caption(registerButton));
    registerButton->onClick.AddPersistentListener([self] {
        if (UIModalAvAMembers* m = self.Get()) m->OnRegisterTap();
    });
    Button* update =
        MakeButton("Update Button", body, {400, 100}, {220, -740}, TermKey{"AvaEventUpdateButton"}, 28);
    modal->_updateMembersButton = Weak<Button>(update);
    update->onClick.AddPersistentListener([self] {
        if (UIModalAvAMembers* m = self.Get()) m->OnUpdateTap();
    });
    return root;
}

}  // namespace bluegray
