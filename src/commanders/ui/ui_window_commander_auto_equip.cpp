/*
 * Shows a list of purposes and applies the chosen one to the selected commander: it picks
 * equipment, spends skill points or filters the item lists. Setup stores the commander, the view
 * and the kind of purpose, and BuildContent makes the rows, texts and handlers for that kind.
 * Turning a row on sets CurrentPurpose; for equipment and filters this also computes the result
 * that the main button will use, while skill points are worked out at the click. The click
 * handlers close the window when their work is done and return early, leaving it open, when
 * something they need is missing. BuildContent resets the purpose and the handlers, so it must run
 * before a click can do anything.
 */
#include "commanders/ui/ui_window_commander_auto_equip.hpp"

#include <algorithm>

#include "commanders/equipment/equipment_operations.hpp"
#include "commanders/equipment/equipment_state.hpp"
#include "commanders/equipment/supply_state.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_extra_item_slot.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/ui_window_commander_items.hpp"
#include "commanders/ui/ui_window_commander_skills.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The distance from one row to the next. A row is built 10 shorter, so rows are 110 tall with a
// gap of 10 between them.
constexpr float kPurposeRowHeight = 120;

// The planner gets this function by address as its test for the wearer of a piece. A commander the
// handler does not know counts as not at home.
bool AutoEquipWearerAtHome(std::uint32_t commanderId) {
    const auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    return commander && commander->IsHome();
}

// Null without a screen manager, when the tree is not loaded, or when the entry is dead or of
// another type. The callers treat all of these alike.
UIWindowCommanderSkills* AutoEquipTreeWindow() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto& all = screens->Screens();
    const auto found = all.find(commanders_screens::CommanderSkills);
    return found != all.end() ? dynamic_cast<UIWindowCommanderSkills*>(found->second.Get()) : nullptr;
}

// A draft that already exists is used whatever its slot; the slot only serves to create one.
std::shared_ptr<CommanderPreset> AutoEquipDraft(Commander& commander, std::int32_t slot) {
    if (auto draft = commander.GetDraftPreset()) return draft;
    return CommanderPreset::NewDraft(slot);
}

// The prefix and the purpose's NameId together name the row object. The toggle inside is named by
// the NameId alone, which is the name PurposeOn searches for.
const char* PurposeRowPrefix(CommanderPurpose::Type type) {
    switch (type) {
        case CommanderPurpose::Type::Skill:
            return "AutoSkillPurpose";
        case CommanderPurpose::Type::Filter:
            return "FilterPurpose";
        default:
            return "AutoEquipPurpose";
    }
}

}  // namespace

namespace commander_auto_equip {

// The callback holds its own shared pointer to the commander, which keeps the commander alive
// until the window has taken it over in Setup.
void OpenCommanderAutoEquipWindow(std::shared_ptr<Commander> commander,
                                  commander_item_rules::ItemsView viewType,
                                  CommanderPurpose::Type purposeType) {
    if (ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIWindowCommanderAutoEquipSetup>(
        commander_auto_equip_screens::AutoEquip, false,
        screen_opener::StepText("Setup", commander, viewType, purposeType),
        [commander, viewType, purposeType](UIWindowCommanderAutoEquipSetup& window) {
            window.Setup(commander, viewType, purposeType);
        });
}

}  // namespace commander_auto_equip

// ---- the purpose row ----

void UICommanderEquipPurposesListing::Set(const CommanderPurpose& purpose, ToggleGroup& group, bool isOn) {
    // A purpose without a name shows its id, so that a row is not left blank.
    views::SetText(_title, purpose.GetName().empty() ? purpose.NameId : purpose.GetName());
    if (Toggle* toggle = _toggle.Get()) {
        // The object's name is the link from a toggle back to its purpose: PurposeOn compares it
        // with NameId. Changing what is stored here breaks the selection in all three kinds.
        toggle->Object().SetName(purpose.NameId);
        // Set without notifying, because BuildContent calls the handler for the first row itself
        // once all the rows exist.
        toggle->SetIsOnWithoutNotify(isOn);
        toggle->SetGroup(&group);
    }
}

UICommanderEquipPurposesListing* UICommanderEquipPurposesListing::Build(SceneObject& parent,
                                                                        const std::string& rowName,
                                                                        Vector2 at) {
    SceneObject* row = views::MakeRect(rowName, &parent, {860, kPurposeRowHeight - 10}, at);
    auto* rect = row->GetComponent<RectTransform>();
    // Anchored to the top centre of the content, so y is measured from the top edge. The rows
    // therefore keep their places when AddPurposeRows sets the content height after building them.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    auto* listing = row->AddComponent<UICommanderEquipPurposesListing>();
    Toggle* toggle = views::MakeToggle("Toggle", row, {860, kPurposeRowHeight - 10}, {}, std::string());
    listing->_toggle = Weak<Toggle>(toggle);
    // Relies on MakeToggle creating a child named "Text" with a Text component; the lookup is used
    // without a check.
    listing->_title = Weak<Text>(toggle->Object().Find("Text")->GetComponent<Text>());
    return listing;
}

// ---- the window ----

void UIWindowCommanderAutoEquip::Setup(std::shared_ptr<Commander> selectedCommander,
                                       CommanderItemType viewType,
                                       CommanderPurpose::Type commanderPurposeType) {
    // Stores the three choices before building, since BuildContent takes no arguments and reads
    // them from the fields.
    SelectedCommander = std::move(selectedCommander);
    _viewType = viewType;
    _commanderPurposeType = commanderPurposeType;
    BuildContent();
}

// Builds the content again on each show, so the window starts from the first purpose and, for
// equipment, with the check box off. Building after Setup as well does not double the rows,
// because BuildContent removes the old ones first.
void UIWindowCommanderAutoEquip::OnShow() {
    SimpleTweenScreen::OnShow();
    BuildContent();
}

void UIWindowCommanderAutoEquip::Close() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens != nullptr) screens->Hide(this);
}

// Adds one row for each purpose and leaves the first one on. Purposes that are null are skipped
// without leaving a gap or using up the first place.
void UIWindowCommanderAutoEquip::AddPurposeRows(
    const std::vector<std::shared_ptr<CommanderPurpose>>& purposes, const char* rowPrefix) {
    SceneObject* content = _purposesContent.Get();
    ToggleGroup* group = _purposesGroup.Get();
    if (content == nullptr || group == nullptr) return;
    // Starts at half a row, the centre of the first one: rows sit at -60, -180, -300 and so on.
    float y = -kPurposeRowHeight / 2;
    bool first = true;
    for (const auto& purpose : purposes) {
        if (!purpose) continue;
        UICommanderEquipPurposesListing* row =
            UICommanderEquipPurposesListing::Build(*content, rowPrefix + purpose->NameId, {0, y});
        row->Set(*purpose, *group, first);
        rows_.emplace_back(row);
        first = false;
        y -= kPurposeRowHeight;
    }
    // Makes the content as tall as its rows, so that the scroll range fits. After three rows y is
    // -420, which gives 420 - 60 = 360, or 3 times 120; with no rows it gives 60 - 60 = 0.
    if (auto* rect = content->GetComponent<RectTransform>()) rect->sizeDelta.y = -y - kPurposeRowHeight / 2;
}

// Brings the window back to a neutral state and then fills it for the kind of purpose. It can be
// called any number of times, and does nothing without the check box or the main button.
void UIWindowCommanderAutoEquip::BuildContent() {
    Toggle* checkBox = _checkBox.Get();
    ScaleButton* main = _mainButton.Get();
    if (checkBox == nullptr || main == nullptr) return;
    for (const auto& weak : rows_) {
        if (UICommanderEquipPurposesListing* row = weak.Get()) {
            // The group lives on across rebuilds, so a toggle leaves it before its row is
            // destroyed.
            if (Toggle* toggle = row->_toggle.Get()) toggle->SetGroup(nullptr);
            DestroyImmediate(&row->Object());
        }
    }
    rows_.clear();
    // The equipment case adds its listener on each build. Without this removal UpdateToggle would
    // run once for every build so far.
    checkBox->onValueChanged.RemoveAllListeners();
    // Empty actions remove those of the previous kind, so that the None case, which sets none,
    // leaves a button that does nothing.
    main->SetButtonActions({}, {});
    // The filter kind turns the button off when nothing matches, and that state must not carry
    // over into the next build.
    main->SetState(true, false);
    // This is a bare pointer to a purpose owned by the lists in Game. It stays null until a row
    // handler finds the purpose of the row that is on.
    CurrentPurpose = nullptr;
    Weak<UIWindowCommanderAutoEquip> self(this);
    const Game& game = Game::Instance();
    // Turns a member function into a toggle listener that holds the window weakly, so a toggle
    // event after the window is gone does nothing. The click helper below does the same for
    // buttons.
    const auto on = [self](void (UIWindowCommanderAutoEquip::*handler)(bool)) {
        return [self, handler](bool status) {
            if (UIWindowCommanderAutoEquip* window = self.Get()) (window->*handler)(status);
        };
    };
    const auto click = [self](void (UIWindowCommanderAutoEquip::*handler)()) {
        return [self, handler] {
            if (UIWindowCommanderAutoEquip* window = self.Get()) (window->*handler)();
        };
    };
    // Each kind picks its row handler here. None returns from inside the switch, so the pointer is
    // set whenever the code after the switch calls it.
    void (UIWindowCommanderAutoEquip::*tab)(bool) = nullptr;
    switch (_commanderPurposeType) {
        case CommanderPurpose::Type::Equipment:
            views::SetText(_windowTitle, texts::Term("AutoequipMenuTitle"));
            views::SetText(_description, texts::Term("AutoequipMenuDescription"));
            views::SetText(_mainButtonLabel, texts::Term("AutoequipButton"));
            views::SetText(_checkBoxLabel, texts::Term("AutoequipOtherCommandersCheckbox"));
            // The check box is offered only for the equipment worn now. In the preset view it
            // stays hidden, and the flag below remains false.
            views::Show(_checkBoxArea, _viewType == CommanderItemType::Equipment);
            views::Show(_infoButton, false);
            // Cleared without notifying, so UpdateToggle does not run; that is why the flag is set
            // by hand on the next line and the info button is hidden above.
            checkBox->SetIsOnWithoutNotify(false);
            _useEquipmentFromOtherCommanders = false;
            checkBox->onValueChanged.AddListener(on(&UIWindowCommanderAutoEquip::UpdateToggle));
            AddPurposeRows(game.CommanderAutoEquipPurposes, PurposeRowPrefix(_commanderPurposeType));
            main->SetButtonActions(click(&UIWindowCommanderAutoEquip::OnAutoEquipClick), {});
            tab = &UIWindowCommanderAutoEquip::OnSelectTabForAutoEquip;
            break;
        case CommanderPurpose::Type::Skill:
            views::SetText(_windowTitle, texts::Term("SkillPointsAutoassign"));
            views::SetText(_description, texts::Term("SkillPointsAutoassignMenuDescription"));
            views::SetText(_mainButtonLabel, texts::Term("SkillPointsAutoassign"));
            views::Show(_checkBoxArea, false);
            AddPurposeRows(game.CommanderAutoSkillPurposes, PurposeRowPrefix(_commanderPurposeType));
            main->SetButtonActions(click(&UIWindowCommanderAutoEquip::OnAutoSkillClick), {});
            tab = &UIWindowCommanderAutoEquip::OnSelectTabForAutoSkill;
            break;
        // Uses the same purposes as the equipment kind. The button's text is not set here, because
        // OnSelectTabForFilter writes it together with the number of matches.
        case CommanderPurpose::Type::Filter:
            views::SetText(_windowTitle, texts::Term("FilterMenuTitle"));
            views::SetText(_description, texts::Term("FilterMenuDescription"));
            views::Show(_checkBoxArea, false);
            AddPurposeRows(game.CommanderAutoEquipPurposes, PurposeRowPrefix(_commanderPurposeType));
            main->SetButtonActions(click(&UIWindowCommanderAutoEquip::OnFilterClick), {});
            tab = &UIWindowCommanderAutoEquip::OnSelectTabForFilter;
            break;
        case CommanderPurpose::Type::None:
            views::Show(_checkBoxArea, false);
            return;
    }
    // The listeners are added once the rows are complete. The first row was turned on without
    // notifying, so the call after the loop runs the handler once by hand; without it no purpose
    // would be chosen until the player tapped a row.
    for (const auto& weak : rows_) {
        UICommanderEquipPurposesListing* row = weak.Get();
        if (Toggle* toggle = row != nullptr ? row->_toggle.Get() : nullptr)
            toggle->onValueChanged.AddListener(on(tab));
    }
    (this->*tab)(true);
}

// Finds the purpose of the row that is on by comparing the toggle's name with each NameId. The
// list passed must be the one the rows were built from. Gives null when no row is on or no name
// matches; the pointer stays owned by the list.
const CommanderPurpose* UIWindowCommanderAutoEquip::PurposeOn(
    const std::vector<std::shared_ptr<CommanderPurpose>>& purposes) const {
    const ToggleGroup* group = _purposesGroup.Get();
    const Toggle* on = group != nullptr ? group->ActiveToggle() : nullptr;
    if (on == nullptr) return nullptr;
    const std::string& name = on->Object().Name();
    for (const auto& purpose : purposes)
        if (purpose && purpose->NameId == name) return purpose.get();
    return nullptr;
}

// ---- the equipment purpose ----

std::shared_ptr<EquipmentItem> UIWindowCommanderAutoEquip::GetEquipmentBySlot(
    const CommanderExtraItemSlot& slot) const {
    // Answers for a single slot with a planner of its own and leaves the stored plan alone. It
    // works without a commander by passing id 0, while ComputeEquipmentPlan requires one.
    const Game& game = Game::Instance();
    if (CurrentPurpose == nullptr || !game.EquipmentItemsDefinitions) return nullptr;
    const commander_auto_equip::EquipmentPlanner planner(
        game.CommanderEquipmentItems, *game.EquipmentItemsDefinitions, *CurrentPurpose,
        SelectedCommander ? SelectedCommander->CommanderID : 0, _useEquipmentFromOtherCommanders,
        &AutoEquipWearerAtHome);
    return planner.GetEquipmentBySlot(slot.SlotType, slot.SlotID);
}

// Works out which pieces the main button will put on and which have to be taken off others for
// that. It depends on the purpose, the commander and the check box, so it runs again whenever a
// row or the check box changes.
void UIWindowCommanderAutoEquip::ComputeEquipmentPlan() {
    // Both lists are emptied before the checks, so an early return leaves no plan behind and not
    // the plan of an earlier purpose.
    ToBeEquippedItems.clear();
    ToBeUnEquippedItems.clear();
    const Game& game = Game::Instance();
    if (!SelectedCommander || CurrentPurpose == nullptr || !game.EquipmentItemsDefinitions) return;
    const commander_auto_equip::EquipmentPlanner planner(
        game.CommanderEquipmentItems, *game.EquipmentItemsDefinitions, *CurrentPurpose,
        SelectedCommander->CommanderID, _useEquipmentFromOtherCommanders, &AutoEquipWearerAtHome);
    commander_auto_equip::EquipmentPlan plan =
        commander_auto_equip::MakeEquipmentPlan(SelectedCommander->staticData.CommanderExtraItems, planner,
                                                _viewType, SelectedCommander->CommanderID);
    ToBeEquippedItems = std::move(plan.ToBeEquippedItems);
    // Kept apart from the pieces to equip, because OnAutoEquipClick asks for a confirmation
    // exactly when this list has entries.
    ToBeUnEquippedItems = std::move(plan.ToBeUnEquippedItems);
}

void UIWindowCommanderAutoEquip::OnSelectTabForAutoEquip(bool status) {
    // Changing rows notifies the toggle going off as well as the one coming on; only the one
    // coming on selects a purpose.
    if (!status) return;
    const CommanderPurpose* purpose = PurposeOn(Game::Instance().CommanderAutoEquipPurposes);
    if (purpose == nullptr) return;
    CurrentPurpose = purpose;
    ComputeEquipmentPlan();
}

// The flag is stored before the plan is computed, since the planner reads it. The info button
// shows only while the check box is on.
void UIWindowCommanderAutoEquip::UpdateToggle(bool isOn) {
    views::Show(_infoButton, isOn);
    _useEquipmentFromOtherCommanders = isOn;
    ComputeEquipmentPlan();
}

// The tooltip's text is set on the info button's own trigger before it is shown.
void UIWindowCommanderAutoEquip::OnInfoClick() {
    Button* info = _infoButton.Get();
    if (info == nullptr) return;
    TooltipTrigger* trigger = &TooltipTriggerOn(info->Object());
    trigger->SetText("BodyText", texts::Term("AutoequipOtherCommandersCheckboxInfo"));
    trigger->ShowTooltip();
}

void UIWindowCommanderAutoEquip::OnAutoEquipClick() {
    if (!SelectedCommander) return;
    // Copied out as a plain value, because the warning's callback may run when this window is
    // already hidden or gone.
    const std::uint32_t commanderId = SelectedCommander->CommanderID;
    // In the preset view the plan goes into the draft of the selected slot, which is created if
    // needed. No equip operation is called on this path.
    if (_viewType == CommanderItemType::Preset) {
        if (const auto draft = AutoEquipDraft(*SelectedCommander, CommanderPreset::SelectedPresetSlot))
            draft->AddEquipment(ToBeEquippedItems);
    } else if (_viewType == CommanderItemType::Equipment) {
        const std::string purpose = CurrentPurpose != nullptr ? CurrentPurpose->NameId : std::string();
        const bool fromOthers = _useEquipmentFromOtherCommanders;
        auto plan = ToBeEquippedItems;
        // With nothing to equip the player gets a notification instead of a request, and the
        // window still closes below.
        if (plan.empty()) {
            if (UINotification* toasts = UINotification::Instance())
                toasts->Show(texts::Term("AutoequipNoEquipmentAvailableNotificationTitle"),
                             texts::Term("AutoequipNoEquipmentAvailableNotificationText"), "error_icon");
        } else if (ToBeUnEquippedItems.empty()) {
            // No piece has to be taken off another commander, so the plan is sent without asking.
            equipment_operations::AutoEquipEquipment(std::move(plan), commanderId, fromOthers, purpose);
        } else {
            // The warning opens over the caller and stays when this window closes; its OK sends the
            // same plan and closes it.
            const auto shared = std::make_shared<commander_auto_equip::Definitions>(plan);
            // The callback captures copies and not `this`, since the Close at the end hides this
            // window while the warning is still waiting for an answer.
            commander_items_windows::OpenUnequipWarning(
                texts::Term("AutoequipOtherCommandersPopupDescription"), plan,
                [shared, commanderId, fromOthers, purpose] {
                    equipment_operations::AutoEquipEquipment(*shared, commanderId, fromOthers, purpose);
                    ScreenManager* screens = ScreenManager::Find();
                    if (screens == nullptr) return;
                    const auto& all = screens->Screens();
                    // The warning is looked up by name only when its OK runs, because no handle to
                    // it is kept here; if it is already gone there is nothing to hide.
                    const auto found = all.find(commander_items_screens::Unequip);
                    if (found != all.end() && found->second.Get() != nullptr)
                        screens->Hide(found->second.Get());
                });
        }
    }
    CommandersHandler& handler = CommandersHandler::Instance();
    // Only a preset index above 0 has its stored entry deleted; 0 or less is left as it is.
    if (handler.GetCommanderPresetIndex(commanderId) > 0) handler.DeleteCommanderPresetPrefs(commanderId);
    Close();
}

// ---- the skill purpose ----

void UIWindowCommanderAutoEquip::OnSelectTabForAutoSkill(bool status) {
    // Only the purpose is remembered here. The points are worked out at the click, from the budget
    // and levels that hold at that moment.
    if (!status) return;
    if (const CommanderPurpose* purpose = PurposeOn(Game::Instance().CommanderAutoSkillPurposes))
        CurrentPurpose = purpose;
}

// Spends the tree's available points along the purpose's entries. The tree supplies the budget,
// the mode and the slot, and also takes the result, so there is no way around it here.
void UIWindowCommanderAutoEquip::OnAutoSkillClick() {
    UIWindowCommanderSkills* tree = AutoEquipTreeWindow();
    Commander* commander = SelectedCommander.get();
    if (CurrentPurpose == nullptr || tree == nullptr || commander == nullptr) {
        log::Info(
            "[commanders] the automatic skill assignment needs a purpose, the skill tree and a commander");
        return;
    }
    // Reset before the budget is checked, so that a click without points does not leave the result
    // of an earlier one in the field.
    _skillPointsToBeSent = JsonObject();
    const std::int32_t budget = tree->AvailableSkillPoints();
    if (budget <= 0) return;
    const bool isPreset = tree->IsPreset;
    const std::int32_t slot = tree->PresetSlot;
    // Used for a purpose that has no entries, so that the assignment runs over an empty list
    // instead of following a null pointer.
    static const std::vector<AutoSkillPoint> kNoEntries;
    // The assignment itself knows nothing of presets: it reads levels and maximums through the
    // first two callbacks and reports each grant through the third.
    const commander_auto_equip::SkillAssignment assignment = commander_auto_equip::AssignSkillPoints(
        CurrentPurpose->AutoSkillPoints ? *CurrentPurpose->AutoSkillPoints : kNoEntries, budget,
        [&](std::int32_t skill) { return commander_skills::LevelByMode(*commander, skill, isPreset, slot); },
        [&](std::int32_t skill) { return commander->GetSkillMaxLevel(skill); },
        [&](std::int32_t skill, std::int32_t given) {
            // In applied mode each grant changes the commander at once: 3 points at level 4 give
            // level 7 with a difference of 3. In preset mode nothing is changed here, because the
            // draft takes the whole result in one step below.
            if (!isPreset)
                commander->ModifySkillPoints(skill, commander->GetSkillCurrentLevel(skill) + given, given);
        });
    _skillPointsToBeSent = assignment.skillPoints;
    // The tree's button gets true as long as the budget was not used up.
    tree->UpdateAutoSkillButton(!assignment.budgetRanOut);
    if (isPreset) {
        // The draft is filled before the refresh below, so that the tree redraws with the new
        // levels.
        if (const auto draft = AutoEquipDraft(*commander, slot))
            draft->AddOrUpdateSkillPoints(_skillPointsToBeSent);
        tree->RefreshSkillPoints();
    } else {
        // In applied mode the points go out through the tree, in the same way as the confirm of
        // the assign dialog.
        tree->SetSkillPoints(_skillPointsToBeSent, 0);
    }
    Close();
}

// ---- the filter purpose ----

commander_item_rules::Pieces UIWindowCommanderAutoEquip::GetItemsByPurpose() const {
    if (CurrentPurpose == nullptr) return {};
    const Game& game = Game::Instance();
    // Id 0 is passed when there is no commander, and the draft below is then null as well.
    const std::uint32_t selected = SelectedCommander ? SelectedCommander->CommanderID : 0;
    // Held for the whole call, because the candidates are given a bare pointer to the draft's
    // equipment. Without a draft that pointer is null.
    std::shared_ptr<CommanderPreset> draft =
        SelectedCommander ? SelectedCommander->GetDraftPreset() : nullptr;
    // The same candidates as the items window lists for its slot: the selected commander's piece
    // worn in this very slot stays, the one worn in its other slot of the type (accessory 1 when
    // the list is for accessory 2) is left out, so the filter never offers what the list hides.
    const commander_item_rules::Pieces candidates = commander_item_rules::EquipmentCandidates(
        game.CommanderEquipmentItems,
        equipment_state::AvailableEquipmentIds(UIWindowCommanderItems::EquipmentItemType), _viewType,
        selected, draft ? &draft->Equipments : nullptr, UIWindowCommanderItems::SlotId);
    // Narrows the candidates to those that fit the purpose. The full equipment list goes along
    // with them as a separate argument.
    return commander_auto_equip::FilterEquipment(candidates, game.CommanderEquipmentItems, *CurrentPurpose);
}

// Starts from the sorted supplies and needs neither the commander nor a slot, unlike the equipment
// filter.
commander_item_rules::Stacks UIWindowCommanderAutoEquip::GetSuppliesItemsByPurpose() const {
    if (CurrentPurpose == nullptr) return {};
    return commander_auto_equip::FilterSupplies(supply_state::GetSortedSupplyItems(), *CurrentPurpose);
}

// Computes the matches as soon as a row is chosen, so that the button can show their number before
// the player commits.
void UIWindowCommanderAutoEquip::OnSelectTabForFilter(bool status) {
    if (!status) return;
    const CommanderPurpose* purpose = PurposeOn(Game::Instance().CommanderAutoEquipPurposes);
    if (purpose == nullptr) return;
    CurrentPurpose = purpose;
    std::size_t count = 0;
    // Only the list of the current view is filled. OnFilterClick branches on the same view type
    // and so reads the list that was just computed.
    if (_viewType == CommanderItemType::Supply) {
        _filteredSupplyItems = GetSuppliesItemsByPurpose();
        count = _filteredSupplyItems.size();
    } else {
        _filteredEquipmentItems = GetItemsByPurpose();
        count = _filteredEquipmentItems.size();
    }
    views::SetText(_mainButtonLabel,
                   commander_auto_equip::FilterButtonText(texts::Term("FilterButton"), count));
    // With no matches the button takes its disabled state; a later purpose that has matches turns
    // it on again.
    if (ScaleButton* main = _mainButton.Get()) main->SetState(count > 0, false);
}

// Hands the matches to whoever listens for the event and then closes; this window changes no list
// itself. An empty result returns before both steps, so the window stays open for another choice.
void UIWindowCommanderAutoEquip::OnFilterClick() {
    if (_viewType == CommanderItemType::Supply) {
        if (_filteredSupplyItems.empty()) return;
        GameManagerEvents::OnFilterSupplies.Invoke(_filteredSupplyItems);
    } else {
        if (_filteredEquipmentItems.empty()) return;
        GameManagerEvents::OnFilterEquipments.Invoke(_filteredEquipmentItems);
    }
    Close();
}

// ---- the layout ----

SceneObject* UIWindowCommanderAutoEquip::Build(SceneObject& parent) {
    using namespace views;
    // Creates the widgets once and leaves texts, rows and most handlers to BuildContent, so the
    // window shows no purposes until that has run.
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    // A black sheet at 70 percent over the whole screen dims the caller, which stays visible
    // underneath.
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    auto* window = root->AddComponent<UIWindowCommanderAutoEquip>();
    window->hideCurrent = false;  // shown over its caller, which stays
    Weak<UIWindowCommanderAutoEquip> self(window);

    Image* panel = Picture("Panel", root, {1000, 1400}, {});
    panel->color = Color{0.14f, 0.15f, 0.19f, 1};
    // The panel takes the taps that miss its widgets, so they do not reach what lies behind it.
    panel->raycastTarget = true;
    SceneObject* body = &panel->Object();
    Text* title = Label("Title", body, {760, 80}, {-50, 630}, 40);
    title->alignment = Text::Alignment::Center;
    window->_windowTitle = Weak<Text>(title);
    Button* close = MakeButton("Close", body, {100, 100}, {420, 630}, "X");
    close->onClick.AddListener([self] {
        if (UIWindowCommanderAutoEquip* shown = self.Get()) shown->Close();
    });
    window->_closeButton = Weak<Button>(close);
    Text* description = Label("Description", body, {900, 140}, {0, 500}, 28);
    description->alignment = Text::Alignment::Center;
    window->_description = Weak<Text>(description);

    ScrollRect* purposes = MakeVerticalScroll("Purposes", body, {900, 620}, {0, 110});
    window->_purposesContent = Weak<SceneObject>(&purposes->content.Get()->Object());
    // The group sits on the content object and not on a row, so it survives when BuildContent
    // destroys the rows and can take in the new ones.
    auto* group = purposes->content.Get()->Object().AddComponent<ToggleGroup>();
    window->_purposesGroup = Weak<ToggleGroup>(group);

    SceneObject* checkArea = MakeRect("Check Box Area", body, {900, 100}, {0, -300});
    window->_checkBoxArea = Weak<SceneObject>(checkArea);
    // It gets no listener here; BuildContent adds one, and only for the equipment kind.
    Toggle* check = MakeToggle("Check Box", checkArea, {90, 90}, {-400, 0}, std::string("v"));
    window->_checkBox = Weak<Toggle>(check);
    Text* checkLabel = Label("Label", checkArea, {640, 90}, {-20, 0}, 28);
    window->_checkBoxLabel = Weak<Text>(checkLabel);
    Button* info = MakeButton("Info", checkArea, {90, 90}, {400, 0}, "i");
    info->onClick.AddListener([self] {
        if (UIWindowCommanderAutoEquip* shown = self.Get()) shown->OnInfoClick();
    });
    window->_infoButton = Weak<Button>(info);
    // Hidden from the start to match the cleared check box; UpdateToggle brings it up.
    info->Object().SetActive(false);

    // Made without a caption text, since the wording depends on the kind of purpose.
    auto* main = MakeButton<ScaleButton>("Main Button", body, {460, 120}, {0, -560}, std::string(), 32);
    main->Label = Weak<Text>(Caption(main));
    window->_mainButton = Weak<ScaleButton>(main);
    // Shares the handle of the button's own caption, so setting this text changes what the button
    // shows.
    window->_mainButtonLabel = main->Label;
    return root;
}

}  // namespace bluegray
