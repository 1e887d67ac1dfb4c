/*
 * Builds and runs two lists of battle time slots, with one row for each entry of the event's
 * Stages.Slots. Each chooser builds its rows when it is first enabled with an event present, and a
 * row stays inactive until its fields are filled. In the alliance list a tap goes from the toggle
 * to OnChoice, which records the slot, raises OnSelectTimeSlot and redraws the marks. In the
 * player's list each row sends its own mark through a routine and is locked until the answer.
 * Marks set by code do not notify, so they do not come back as taps.
 */
#include "ava/ui/ui_ava_time_slots.hpp"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "ava/ava_operations.hpp"
#include "ava/ui/ava_screen_rules.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr float kAvASlotRowHeight = 70;

// Hangs the row from the top centre of its parent, half a row below the start of its band: row 0
// sits at y = -35, row 1 at -105. The rows are built 62 high, so 8 units stay free between
// neighbours.
void AvASlotPlaceRow(SceneObject& row, std::size_t index) {
    if (auto* rect = row.GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = {0, -kAvASlotRowHeight * (static_cast<float>(index) + 0.5f)};
    }
}

// Without a user the rank is 0, and that is what MayChooseSlot then receives.
std::int32_t AvASlotRank() {
    const auto& user = Game::Instance().m_User;
    return user ? user->AllianceRank : 0;
}

// Changes the alpha alone, so the label keeps its colour.
void AvASlotAlpha(const Weak<Text>& text, float alpha) {
    if (Text* t = text.Get()) t->color.a = alpha;
}

// An info button's tap opens the tooltip of these terms (no title where its key is empty), read
// as the tap comes, so that a change of language reaches it; the tooltip is opened by code only.
void AvASlotInfoOnTap(Button& info, std::string titleKey, std::string bodyKey) {
    // The handler holds the button weakly and gives up if it is gone by the time of the tap. The
    // texts are set before ShowTooltip, so the tooltip opens with them in place.
    info.onClick.AddPersistentListener([object = Weak<SceneObject>(&info.Object()),
                                        titleKey = std::move(titleKey), bodyKey = std::move(bodyKey)] {
        SceneObject* button = object.Get();
        if (button == nullptr) return;
        TooltipTrigger* trigger = &TooltipTriggerOn(*button);
        if (!titleKey.empty()) trigger->SetText("TitleText", texts::Term(titleKey));
        trigger->SetText("BodyText", texts::Term(bodyKey));
        trigger->ShowTooltip();
    });
}

}  // namespace

// ---- an alliance slot row

void UIAvATimeSlot::Set(std::uint32_t slotIndex, Clock::TimePoint start, std::uint32_t battleDuration) {
    _slotIndex = slotIndex;
    views::SetText(_dateAvailable, ava_rules::SlotLabel(start, battleDuration));
    // The real counts arrive separately, through the selector's SetAvailableInfo; until then the
    // row shows 0.
    SetAvailableInfo(0);
}

// The limit beside the count is read from the event at each call, and is 0 without an event.
void UIAvATimeSlot::SetAvailableInfo(std::int32_t availableCount) {
    const auto& event = Game::Instance().AvAEvent;
    views::SetText(_countInfo, ava_rules::SlotCount(texts::Term("Available"), availableCount,
                                                    event ? event->RequirementMaxMembers : 0));
}

// The argument is the slot now chosen, not an on/off state. Each row compares it with its own
// index, so the same call on all rows marks the chosen one and clears the others. A notifying set
// would run OnChoice and raise OnSelectTimeSlot again.
void UIAvATimeSlot::OnToggle(std::uint32_t slotIndex) {
    if (Toggle* toggle = _toggle.Get()) toggle->SetIsOnWithoutNotify(slotIndex == _slotIndex);
    SetTextAlpha();
}

void UIAvATimeSlot::SetInteractable(bool interactable) {
    if (Toggle* toggle = _toggle.Get()) toggle->interactable = interactable;
}

// A row whose toggle is missing is dimmed like one that is not chosen.
void UIAvATimeSlot::SetTextAlpha() {
    const Toggle* toggle = _toggle.Get();
    AvASlotAlpha(_dateAvailable, toggle != nullptr && toggle->isOn() ? 1.0f : 0.5f);
}

void UIAvATimeSlot::SetBackgroundAlpha(bool show) {
    if (Image* background = _background.Get()) background->color.a = show ? 0.35f : 0;
}

// The push redraws this row only. The selector's _selectedSlot is not touched here; it is read
// from the event again in the selector's OnEnable.
void UIAvATimeSlot::OnEnable() {
    const Weak<UIAvATimeSlot> self(this);
    slotPush_ = GameManagerEvents::OnUpdateAvATimeSlot.Subscribe([self](std::uint32_t slot) {
        if (UIAvATimeSlot* row = self.Get()) row->OnToggle(slot);
    });
}

// The count goes back to 0 so that an old number does not show at the next opening, before new
// counts arrive.
void UIAvATimeSlot::OnDisable() {
    slotPush_ = {};
    SetAvailableInfo(0);
}

// ---- the alliance chooser

void UIAvATimeSlotSelector::PopulateWithSlots() {
    const auto& event = Game::Instance().AvAEvent;
    ToggleGroup* group = _togglesGroup.Get();
    // populated_ stays false on this path, so the next OnEnable tries again.
    if (!event || group == nullptr) return;
    // Old rows are hidden before they are destroyed, so they are not seen beside the new ones even
    // if Destroy takes effect later.
    for (SceneObject* old : group->Object().Children()) {
        old->SetActive(false);
        Destroy(old);
    }
    _availableSlots.clear();
    const Weak<UIAvATimeSlotSelector> self(this);
    for (const auto& [index, start] : event->Stages.Slots) {
        SceneObject* object = views::MakeRect(fmt::format("Slot {}", index), &group->Object(), {860, 62});
        object->SetActive(false);
        // The number of rows built so far gives the place on screen, not the slot's index, so gaps
        // in the indices leave no empty rows.
        AvASlotPlaceRow(*object, _availableSlots.size());
        Image* background = object->AddComponent<Image>();
        background->color = Utils::HexToColor("FFFFFF");
        // Set after the colour, whose assignment would overwrite the alpha. The background stays
        // invisible until SetBackgroundAlpha shows it.
        background->color.a = 0;
        auto* row = object->AddComponent<UIAvATimeSlot>();
        row->_background = Weak<Image>(background);
        row->_dateAvailable = Weak<Text>(views::Label("Date", object, {460, 56}, {-160, 0}, 26));
        row->_countInfo = Weak<Text>(views::Label("Count", object, {250, 56}, {230, 0}, 24));
        Toggle* toggle = views::MakeToggle("Toggle", object, {80, 56}, {390, 0}, std::string("o"));
        toggle->SetGroup(group);
        row->_toggle = Weak<Toggle>(toggle);
        // A plain copy for the lambda, which outlives this loop; C++17 does not let a lambda
        // capture a structured binding.
        const std::uint32_t slot = index;
        // A change of choice also turns the former row off. Only a turn to on counts as a choice,
        // so one tap raises one event.
        toggle->onValueChanged.AddListener([self, slot](bool on) {
            if (UIAvATimeSlotSelector* selector = self.Get(); selector != nullptr && on)
                selector->OnChoice(slot);
        });
        row->Set(index, start, event->Stages.BattleDuration);
        object->SetActive(true);
        _availableSlots.emplace_back(row);
    }
    populated_ = true;
}

// Reads the alliance's slot at each showing, so a choice made while the list was hidden appears.
// The rows themselves are built once: changed slots need a new call of PopulateWithSlots.
void UIAvATimeSlotSelector::OnEnable() {
    if (!populated_) PopulateWithSlots();
    if (const auto& event = Game::Instance().AvAEvent) _selectedSlot = event->AllianceSelectedSlot;
    SetTogglesStatus(true);
}

// With the check, the rows are also locked or unlocked by stage and rank, and all are locked
// without an event. Without it, as after a tap, only the marks are redrawn and the lock stays as
// it was.
void UIAvATimeSlotSelector::SetTogglesStatus(bool withPermissionCheck) {
    const auto& event = Game::Instance().AvAEvent;
    const bool mayChoose =
        event && ava_rules::MayChooseSlot(withPermissionCheck, event->CurrentStage(), AvASlotRank());
    for (const Weak<UIAvATimeSlot>& weak : _availableSlots) {
        UIAvATimeSlot* row = weak.Get();
        if (row == nullptr) continue;
        row->OnToggle(_selectedSlot);
        if (withPermissionCheck) row->SetInteractable(mayChoose);
    }
}

// A slot missing from the counts keeps the number it showed, and a count for a slot without a row
// is ignored.
void UIAvATimeSlotSelector::SetAvailableInfo(const std::map<std::uint32_t, std::int32_t>& counts) {
    for (const auto& [slot, count] : counts)
        for (const Weak<UIAvATimeSlot>& weak : _availableSlots)
            if (UIAvATimeSlot* row = weak.Get(); row != nullptr && row->SlotIndex() == slot)
                row->SetAvailableInfo(count);
}

// The choice is recorded before the event is raised, so a listener that reads SelectedSlot gets
// the new value. The marks follow the local choice at once, without waiting for any answer.
void UIAvATimeSlotSelector::OnChoice(std::uint32_t slotIndex) {
    _selectedSlot = slotIndex;
    for (const Weak<UIAvATimeSlot>& weak : _availableSlots)
        if (UIAvATimeSlot* row = weak.Get(); row != nullptr && row->SlotIndex() == slotIndex)
            if (Toggle* toggle = row->_toggle.Get()) Utils::ScaleTarget(toggle->Object());
    OnSelectTimeSlot.Invoke(_selectedSlot);
    SetTogglesStatus(false);
}

UIAvATimeSlotSelector* UIAvATimeSlotSelector::Build(SceneObject& parent, Vector2 size, Vector2 at) {
    SceneObject* root = views::MakeRect("Time Slots", &parent, size, at);
    root->SetActive(false);
    auto* selector = root->AddComponent<UIAvATimeSlotSelector>();
    SceneObject* rows = views::Stretched("Rows", root);
    auto* group = rows->AddComponent<ToggleGroup>();
    // Keeps one row chosen: a tap on the chosen row must not leave the alliance without a slot.
    group->allowSwitchOff = false;
    selector->_togglesGroup = Weak<ToggleGroup>(group);
    // The help, beside the first row: a tooltip opened by code only.
    Button* info = views::MakeButton("Info", root, {48, 48}, {size.x / 2 + 26, size.y / 2 - 31}, "?", 26);
    selector->_infoButton = Weak<Button>(info);
    AvASlotInfoOnTap(*info, "Available", "AvAChooseBattleTimeslotInfo");
    // Activation comes last because it runs OnEnable, which needs _togglesGroup to build the rows.
    root->SetActive(true);
    return selector;
}

// ---- a player's slot row

void UIAvAUserTimeSlot::Set(std::uint32_t slotIndex, Clock::TimePoint start, std::uint32_t battleDuration) {
    _slotIndex = slotIndex;
    views::SetText(_dateAvailable, ava_rules::SlotLabel(start, battleDuration));
}

// Clears the listeners before adding its own, so repeated enabling does not stack them and send
// one tap several times.
void UIAvAUserTimeSlot::Listen() {
    Toggle* toggle = _toggle.Get();
    if (toggle == nullptr) return;
    toggle->onValueChanged.RemoveAllListeners();
    const Weak<UIAvAUserTimeSlot> self(this);
    toggle->onValueChanged.AddListener([self](bool on) {
        if (UIAvAUserTimeSlot* row = self.Get()) row->OnToggle(on);
    });
}

void UIAvAUserTimeSlot::OnEnable() {
    Toggle* toggle = _toggle.Get();
    if (toggle == nullptr) return;
    // The listener stays off while the stored mark is restored, and Listen attaches it again at
    // the end.
    toggle->onValueChanged.RemoveAllListeners();
    const auto& event = Game::Instance().AvAEvent;
    bool marked = false;
    if (event)
        for (std::uint32_t slot : event->UserSelectedSlots) marked = marked || slot == _slotIndex;
    // With UserSelectedSlots holding 1 and 3, rows 1 and 3 come up on and the others off. Without
    // an event the row comes up off.
    toggle->SetIsOnWithoutNotify(marked);
    Listen();
}

void UIAvAUserTimeSlot::OnToggle(bool isOn) {
    // Until the answer the row takes no second tap.
    if (Toggle* toggle = _toggle.Get()) toggle->interactable = false;
    StartRoutine(SendMark(isOn));
}

// The second argument is the opposite of the toggle's new state: marking a slot sends false,
// clearing it sends true.
Routine UIAvAUserTimeSlot::SendMark(bool isOn) {
    const bool accepted = co_await ava::AvAOperations::SetUserAvailableSlot(_slotIndex, !isOn);
    OnToggleResult(isOn, accepted);
}

// The row is unlocked whatever the answer. After a refusal it returns to the state before the tap,
// so a refused mark (isOn true) ends up off.
void UIAvAUserTimeSlot::OnToggleResult(bool isOn, bool success) {
    Toggle* toggle = _toggle.Get();
    if (toggle == nullptr) return;
    toggle->interactable = true;
    if (!success) toggle->SetIsOnWithoutNotify(!isOn);
}

// ---- the player's chooser

void UIAvAUserAvailabilitySelector::PopulateWithSlots() {
    const auto& event = Game::Instance().AvAEvent;
    SceneObject* holder = _selectorHolder.Get();
    if (!event || holder == nullptr) return;
    for (SceneObject* old : holder->Children()) {
        old->SetActive(false);
        Destroy(old);
    }
    _availableSlots.clear();
    for (const auto& [index, start] : event->Stages.Slots) {
        SceneObject* object = views::MakeRect(fmt::format("Slot {}", index), holder, {860, 62});
        // Inactive until Set has given the row its index: OnEnable compares that index with the
        // player's marks and would otherwise compare the default 0.
        object->SetActive(false);
        AvASlotPlaceRow(*object, _availableSlots.size());
        auto* row = object->AddComponent<UIAvAUserTimeSlot>();
        row->_dateAvailable = Weak<Text>(views::Label("Date", object, {640, 56}, {-100, 0}, 26));
        row->_toggle =
            Weak<Toggle>(views::MakeToggle("Toggle", object, {90, 56}, {370, 0}, std::string("o")));
        row->Set(index, start, event->Stages.BattleDuration);
        object->SetActive(true);
        _availableSlots.emplace_back(row);
    }
    populated_ = true;
}

void UIAvAUserAvailabilitySelector::OnEnable() {
    if (!populated_) PopulateWithSlots();
    const auto& event = Game::Instance().AvAEvent;
    // A missing event is treated like the registration, so the title asks for a preference and the
    // date line stays hidden.
    const bool registration = !event || event->CurrentStage() == AvAStages::Type::Registration;
    views::SetText(_title,
                   texts::Term(registration ? "AvAChoosePreferredTimeslot" : "AvAYourBattleTimeslot"));
    views::Show(_selectedDate, !registration);
    // After the registration the line names the alliance's battle slot.
    SceneObject* date = _selectedDate.Get();
    Text* text = date != nullptr ? date->GetComponent<Text>() : nullptr;
    if (text == nullptr || !event) return;
    // The alliance's slot may not be among the slots; the line is then emptied instead of keeping
    // an older date.
    const auto slot = event->Stages.Slots.find(event->AllianceSelectedSlot);
    text->text = slot != event->Stages.Slots.end()
                     ? ava_rules::SlotLabel(slot->second, event->Stages.BattleDuration)
                     : std::string();
}

UIAvAUserAvailabilitySelector* UIAvAUserAvailabilitySelector::Build(SceneObject& parent, Vector2 size,
                                                                    Vector2 at) {
    SceneObject* root = views::MakeRect("Availability", &parent, size, at);
    root->SetActive(false);
    auto* selector = root->AddComponent<UIAvAUserAvailabilitySelector>();
    selector->_title = Weak<Text>(views::Label("Title", root, {780, 44}, {-40, size.y / 2 - 24}, 26));
    // The help, at the title's end: what the player's marks mean, a tooltip opened by code only.
    Button* info = views::MakeButton("Info", root, {48, 48}, {size.x / 2 - 50, size.y / 2 - 24}, "?", 26);
    selector->_infoButton = Weak<Button>(info);
    AvASlotInfoOnTap(*info, "", "AvAChoosePreferredTimeslotInfo");
    Text* date = views::Label("Selected Date", root, {860, 36}, {0, size.y / 2 - 64}, 22);
    selector->_selectedDate = Weak<SceneObject>(&date->Object());
    SceneObject* holder = views::MakeRect("Rows", root, {880, size.y - 90}, {0, -45});
    selector->_selectorHolder = Weak<SceneObject>(holder);
    root->SetActive(true);
    return selector;
}

}  // namespace bluegray
