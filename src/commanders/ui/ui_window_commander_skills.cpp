/*
 * Shows the skill tree of the selected commander and handles its points, either for the live
 * levels or for a preset slot. OnEnablePresets chooses the mode, and level and point lookups
 * follow it: the live values, or the draft preset if there is one, or else the saved values.
 * UpdateView is the full redraw; it builds the tree when the commander has changed and then hands
 * the mode to each node. While the window is shown, a subscription redraws it when the selected
 * commander is refreshed. Hiding it leaves preset mode and opens the commanders window.
 */
#include "commanders/ui/ui_window_commander_skills.hpp"

#include <algorithm>
#include <map>
#include <string>

#include "commanders/commander_operations.hpp"
#include "commanders/hero_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ports/commanders_windows.hpp"
#include "commanders/presets/preset_operations.hpp"
#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/commander_skill_rules.hpp"
#include "commanders/ui/ui_window_commander_auto_equip.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "items/ports/item_use_list_port.hpp"
#include "items/ports/march_items_port.hpp"
#include "military/ports/skill_tree_items_port.hpp"
#include "model/items/item_types.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// A node is 300 high in a row of 380, which leaves 80 between rows. BuildTree passes that
// remainder to the nodes below the first depth.
constexpr Vector2 kSkillNodeSize{280, 300};
constexpr float kSkillRowHeight = 380;
constexpr int kSkillColumns = 3;

// Returns a plain pointer that holds no share of the commander, or null when none is selected.
// Callers fetch it anew on each call; code that runs later keeps the commander's id instead.
Commander* SkillsSelected() {
    return CommandersHandler::Instance().SelectedCommander.get();
}

// The depth of a skill in its prerequisite chain: 0 without prerequisites.
int SkillDepth(const Commander& commander, std::int32_t skill, int guard = 0) {
    // Ends the recursion if prerequisites form a loop or a chain runs deeper than 16 steps; the
    // call past that limit counts as depth 0.
    if (guard > 16) return 0;
    int depth = 0;
    // The longest chain counts. A skill that needs one skill of depth 0 and one of depth 2 gets
    // depth 3, so it is placed below all its prerequisites. The required level has no influence
    // here.
    for (const auto& [required, level] : commander.GetSkillUnlockedBy(skill))
        depth = std::max(depth, SkillDepth(commander, required, guard + 1) + 1);
    return depth;
}

}  // namespace

namespace commander_skills {

std::int32_t LevelByMode(const Commander& commander, std::int32_t skill, bool isPreset,
                         std::int32_t presetSlot) {
    if (!isPreset) return commander.GetSkillCurrentLevel(skill);
    // A draft wins over the saved slot, so edits not yet saved are what the tree shows. The slot
    // number is used just when no draft exists.
    if (const auto draft = commander.GetDraftPreset()) return draft->GetSkillCurrentLevel(skill);
    return commander.GetSkillCurrentLevel(skill, presetSlot);
}

bool RequirementsMet(const Commander& commander, std::int32_t skill, bool isPreset, std::int32_t presetSlot) {
    // Checks the direct prerequisites alone, each against its level in the same mode as the skill
    // itself. A skill without prerequisites passes.
    for (const auto& [required, level] : commander.GetSkillUnlockedBy(skill)) {
        if (LevelByMode(commander, required, isPreset, presetSlot) < level) return false;
    }
    return true;
}

void OpenCommanderSkillsWindow(std::int32_t presetSlot) {
    if (ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIWindowCommanderSkills>(commanders_screens::CommanderSkills, false,
                                                 screen_opener::StepText("OnEnablePresets", presetSlot),
                                                 [presetSlot](UIWindowCommanderSkills& window) {
                                                     // A slot of 0 means the normal tree, so the window
                                                     // is left as OnHide reset it. A positive slot
                                                     // switches it to preset mode and redraws it.
                                                     if (presetSlot > 0) window.OnEnablePresets(presetSlot);
                                                 });
}

}  // namespace commander_skills

void UIWindowCommanderSkills::OnEnablePresets(std::int32_t presetSlot) {
    // Slots count from 1 here: 0 or less turns preset mode off. Both fields are set before the
    // redraw, which reads them.
    IsPreset = presetSlot > 0;
    PresetSlot = presetSlot;
    UpdateView();
}

// Follows the same order as LevelByMode, so the points and the levels on screen come from the same
// source. Without a selected commander it returns 0, which also switches off auto assign.
std::int32_t UIWindowCommanderSkills::AvailableSkillPoints() const {
    const Commander* commander = SkillsSelected();
    if (commander == nullptr) return 0;
    if (!IsPreset) return commander->playerData.AvailableSkillPoints;
    if (const auto draft = commander->GetDraftPreset()) return draft->AvailableSkillPoints;
    return commander->playerData.AvailableServerSkillPoints;
}

void UIWindowCommanderSkills::OnShow() {
    BaseScreen::OnShow();
    // Each showing starts from the same scroll position, whatever the player left it at.
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
    UpdateView();
    Weak<UIWindowCommanderSkills> self(this);
    // The handler holds the window weakly, and the subscription is kept in a member so that OnHide
    // can end it. The event carries a commander id, which the overload of UpdateView compares with
    // the selection.
    refreshed_ = GameManagerEvents::CommanderRefreshed.Subscribe([self](std::uint32_t id) {
        if (auto* window = self.Get()) window->UpdateView(id);
    });
}

void UIWindowCommanderSkills::OnHide() {
    // Ended first, so a refresh raised during the steps below no longer redraws a window that is
    // closing.
    refreshed_ = Subscription();
    // Must run before IsPreset is cleared. A draft with neither skills nor equipment is dropped,
    // because its mere existence would make the lookups prefer it to the saved slot; a draft with
    // either of them is kept.
    if (IsPreset) {
        if (Commander* commander = SkillsSelected()) {
            const auto draft = commander->GetDraftPreset();
            if (draft && draft->Skills.empty() && draft->Equipments.empty()) commander->DeleteDraftPreset();
        }
    }
    // The mode is reset because opening with slot 0 does not call OnEnablePresets. Without this, a
    // window used again after a preset would still show that preset.
    IsPreset = false;
    PresetSlot = 0;
    commanders_windows::OpenCommandersWindow(0, true, ItemRarity::None, nullptr);
}

void UIWindowCommanderSkills::UpdateView(std::uint32_t commanderId) {
    // Refreshes of other commanders are ignored, since the tree shows the selected one.
    if (commanderId == CommandersHandler::Instance().SelectedCommanderID()) UpdateView();
}

void UIWindowCommanderSkills::BuildTree() {
    SceneObject* tree = _skillTree.Get();
    const Commander* commander = SkillsSelected();
    // The tree is built once per commander: treeOf_ remembers whose nodes stand there, so the many
    // redraws just update them. Levels and mode are not part of the build and need no new nodes.
    if (tree == nullptr || commander == nullptr || treeOf_ == commander->CommanderID) return;
    treeOf_ = commander->CommanderID;
    // The old nodes go at once, so they do not share the tree with the new ones. The weak
    // references to them are dropped with items_.
    for (SceneObject* child : tree->Children()) DestroyImmediate(child);
    items_.clear();
    // The configured skills, a row per depth, in id order within a row.
    std::map<int, std::vector<std::int32_t>> rows;
    const auto& skills = commander->staticData.SkillsDefinition;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // An entry without levels is not a configured skill and gets no node, but it still uses up
        // its id.
        if (skills[i].maxlevels <= 0) continue;
        // Skill ids start at 1 while the definitions are indexed from 0, so entry 0 is skill 1.
        const auto skill = static_cast<std::int32_t>(i + 1);
        rows[SkillDepth(*commander, skill)].push_back(skill);
    }
    // The centre of the first row, half a row below the top edge: -190. The next rows follow at
    // -570, -950 and so on.
    float y = -kSkillRowHeight / 2;
    for (const auto& [depth, ids] : rows) {
        // A depth with more than three skills is broken into several rows: five skills give a row
        // of three and a row of two.
        for (std::size_t start = 0; start < ids.size(); start += kSkillColumns) {
            const std::size_t count = std::min<std::size_t>(kSkillColumns, ids.size() - start);
            for (std::size_t k = 0; k < count; ++k) {
                // Centres the row whatever its count: three nodes stand at -320, 0 and 320, two at
                // -160 and 160, one at 0. The division must be done in floats, or two nodes would
                // stand at 0 and 320.
                const float x = (static_cast<float>(k) - static_cast<float>(count - 1) / 2) * 320;
                Component* node = Ports::Get<military::SkillTreeItemsPort>().BuildCommanderSkillItem(
                    *tree, ids[start + k], {x, y}, kSkillNodeSize,
                    depth > 0 ? kSkillRowHeight - kSkillNodeSize.y : 0);
                // A node that could not be built leaves its place empty; the others keep their
                // positions.
                if (node == nullptr) continue;
                items_.emplace_back(node);
                auto* rect = node->Object().GetComponent<RectTransform>();
                // Anchored to the top centre of the tree, which is what makes the negative y
                // values count downwards from its upper edge.
                rect->anchorMin = rect->anchorMax = {0.5f, 1};
            }
            y -= kSkillRowHeight;
        }
    }
    // After n rows y is -190 - 380n, so the height comes to 380n: three rows give 1140, and no
    // rows give 0. The scroll view needs this to reach the last row.
    if (auto* rect = tree->GetComponent<RectTransform>()) rect->sizeDelta.y = -y - kSkillRowHeight / 2;
}

void UIWindowCommanderSkills::RefreshItems() {
    // Does nothing when the tree already belongs to the selected commander, so this method can be
    // called on each redraw.
    BuildTree();
    SceneObject* tree = _skillTree.Get();
    if (tree == nullptr) return;
    military::SkillTreeItemsPort& items = Ports::Get<military::SkillTreeItemsPort>();
    for (const Weak<Component>& weak : items_) {
        Component* node = weak.Get();
        // Nodes that are not active are skipped here and take their state from a later redraw. The
        // mode is passed each time, so switching to a preset needs no rebuild.
        if (node != nullptr && node->Object().ActiveInHierarchy())
            items.SetAsCommanderSkillPointItem(*node, IsPreset, PresetSlot);
    }
}

void UIWindowCommanderSkills::WritePoints() {
    const std::int32_t points = AvailableSkillPoints();
    // The number is coloured by PointsLeftColor through a rich text tag, while the caption keeps
    // the label's own colour.
    views::SetText(_skillPointsLeftLabel,
                   fmt::format("{}: <color=#{}>{}</color>", texts::Term("SkillPointsAvailable"),
                               commander_skills::PointsLeftColor(points), Utils::FormatNumber(points)));
}

void UIWindowCommanderSkills::UpdateView() {
    RefreshItems();
    UpdateAutoSkillButton(AvailableSkillPoints() > 0);
    const Commander* commander = SkillsSelected();
    if (ScaleButton* reset = _resetSkillsButton.Get()) {
        // Resetting applies to the live skills alone, so the button is hidden in preset mode.
        // Otherwise it can be pressed once at least one live skill has a level above 0.
        reset->Object().SetActive(!IsPreset);
        const bool any =
            commander != nullptr && std::any_of(commander->playerData.SkillsCurrentLevel.begin(),
                                                commander->playerData.SkillsCurrentLevel.end(),
                                                [](const auto& entry) { return entry.second > 0; });
        reset->interactable = any;
    }
    WritePoints();
}

void UIWindowCommanderSkills::RefreshSkillPoints() {
    // A lighter redraw than UpdateView: it leaves the reset button alone, so a caller that changes
    // whether there is anything to reset must set that button itself.
    WritePoints();
    RefreshItems();
    UpdateAutoSkillButton(AvailableSkillPoints() > 0);
}

void UIWindowCommanderSkills::SetSkillPoints(const JsonObject& skillPointsToBeSent, std::int32_t slotIndex) {
    const Commander* commander = SkillsSelected();
    // Points are sent to the operations for slot 0 alone, and not when the object is empty. For a
    // preset slot nothing is sent from here and the call just redraws.
    if (slotIndex == 0 && !skillPointsToBeSent.empty() && commander != nullptr) {
        preset_operations::FireOnRemoveAppliedPreset(0);
        commander_operations::AddCommanderSkillPoints(skillPointsToBeSent, commander->CommanderID);
        // Points have just been spent on the live tree, so there is something to reset. It is set
        // here because RefreshSkillPoints does not touch this button.
        if (ScaleButton* reset = _resetSkillsButton.Get()) reset->interactable = true;
    }
    RefreshSkillPoints();
}

void UIWindowCommanderSkills::UpdateAutoSkillButton(bool condition) {
    if (ScaleButton* button = _autoAssignButton.Get()) button->SetState(condition, false);
}

void UIWindowCommanderSkills::AutoAssignSkillPoints() {
    commander_auto_equip::OpenCommanderAutoEquipWindow(CommandersHandler::Instance().SelectedCommander,
                                                       commander_item_rules::ItemsView::Equipment,
                                                       CommanderPurpose::Type::Skill);
}

void UIWindowCommanderSkills::ResetSkillPoints() {
    const Commander* commander = SkillsSelected();
    if (commander == nullptr) return;
    // The id is captured and not the pointer, since the callbacks below run later, when the
    // commander may have been replaced or the selection changed.
    const std::uint32_t commanderId = commander->CommanderID;
    Weak<UIWindowCommanderSkills> self(this);
    const auto onSuccess = [self, commanderId] {
        // The commander is looked up again and its skills are reset in the model first, then the
        // window is redrawn from it. The model part does not depend on the window, so it also runs
        // when that is already gone.
        if (const auto reset = CommandersHandler::Instance().GetCommander(commanderId))
            reset->ResetHeroSkillTree(true);
        if (auto* window = self.Get()) window->UpdateView();
    };
    UIWindowGeneralPopup::ShowGeneral(
        [commanderId, onSuccess] {
            ItemUseListPort& uses = Ports::Get<ItemUseListPort>();
            MarchItemsPort& items = Ports::Get<MarchItemsPort>();
            // An owned reset item is used straight away with a cost of 0. Without one, the item
            // that can be offered is shown with its gold cost, and the request goes out from that
            // dialog's callback. With neither, confirming has no further effect.
            if (const auto owned = uses.SkillResetItem(false)) {
                hero_operations::ResetSkillPoints(items.ItemId(*owned), 0, commanderId, onSuccess, false);
                return;
            }
            const auto offered = uses.SkillResetItem(true);
            if (!offered) return;
            // Id and cost are copied before the dialog opens, so its callback does not refer to
            // the local `offered`, which is gone by then.
            const std::string id = items.ItemId(*offered);
            const std::int64_t cost = items.GoldCost(*offered);
            items.ShowItemNeededOnTop(
                [id, cost, commanderId, onSuccess] {
                    hero_operations::ResetSkillPoints(id, cost, commanderId, onSuccess, true);
                },
                texts::Term("YouDoNotHaveAResetSkillItem"), offered);
        },
        [] {
            if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
        },
        texts::Term("ResetHeroSkillTreeModalTitle"), texts::Term("ResetHeroSkillTreeItemDescription"));
}

void UIWindowCommanderSkills::ShowNotEnoughPointsNotification() {
    // Uses no window state, which lets the auto assign button call it from a lambda without
    // captures. Without a notification instance no toast is shown.
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Notice"), texts::Term("SkillPointsNoPointsTooltip"), "");
}

// Creates the frame and its buttons but no skill nodes, as those depend on the selected commander
// and come with the first UpdateView.
SceneObject* UIWindowCommanderSkills::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowCommanderSkills>();
    Weak<UIWindowCommanderSkills> self(window);

    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, "X");
    // The vertical position comes from this call, so the button stays at the top edge whatever the
    // height of the screen; the points plate and the lower buttons are anchored in the same way.
    AnchorToTop(close->Object(), -80);
    close->onClick.AddListener([self] {
        ScreenManager* screens = ScreenManager::Find();
        if (screens != nullptr && self.Get() != nullptr) screens->Hide(self.Get());
    });
    window->closeButton = Weak<Button>(close);
    Text* title = Label("Title", root, {700, 70}, {-60, 0}, 40);
    title->alignment = Text::Alignment::Center;
    title->text = texts::Term("Skills");
    AnchorToTop(title->Object(), -80);
    // The points on a light plate: their number is written in red or green.
    SceneObject* plate = MakeRect("Points Left", root, {900, 66}, {0, 0});
    plate->AddComponent<Image>()->color = Color{0.92f, 0.92f, 0.92f, 1};
    AnchorToTop(*plate, -180);
    Text* points = Label("Text", plate, {880, 60}, {}, 32, Color{0.1f, 0.1f, 0.12f, 1});
    points->alignment = Text::Alignment::Center;
    window->_skillPointsLeftLabel = Weak<Text>(points);

    ScrollRect* scroll = MakeVerticalScroll("Tree", root, {1000, 1380}, {0, 20});
    window->_scrollRect = Weak<ScrollRect>(scroll);
    // The tree is the scroll view's content object itself, so the height BuildTree writes to it is
    // the height that can be scrolled.
    window->_skillTree = Weak<SceneObject>(&scroll->content.Get()->Object());

    auto* reset = MakeButton<ScaleButton>("Reset", root, {320, 120}, {-200, 0}, TermKey{"Reset"}, 30);
    reset->Label = Weak<Text>(Caption(reset));
    AnchorToBottom(reset->Object(), 130);
    reset->onClick.AddListener([self] {
        if (auto* shown = self.Get()) shown->ResetSkillPoints();
    });
    window->_resetSkillsButton = Weak<ScaleButton>(reset);
    auto* autoAssign =
        MakeButton<ScaleButton>("Auto Assign", root, {320, 120}, {200, 0}, TermKey{"AutoAssign"}, 30);
    autoAssign->Label = Weak<Text>(Caption(autoAssign));
    AnchorToBottom(autoAssign->Object(), 130);
    // The button gets two actions, the assignment and the toast about missing points.
    // UpdateAutoSkillButton sets its state from the points left on each redraw.
    autoAssign->SetButtonActions(
        [self] {
            if (auto* shown = self.Get()) shown->AutoAssignSkillPoints();
        },
        [] { ShowNotEnoughPointsNotification(); });
    window->_autoAssignButton = Weak<ScaleButton>(autoAssign);
    return root;
}

}  // namespace bluegray
