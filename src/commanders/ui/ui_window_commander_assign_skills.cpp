/*
 * Runs the dialog that raises one skill of the selected commander, either on the commander itself
 * (applied mode) or in its draft preset (preset mode). OpenAssignSkills opens the screen and calls
 * Set, which reads the skill's levels, chooses the areas to show and puts the slider at the
 * current level. Slider moves then refresh the bonus and weigh the buttons against the points
 * available. Confirm raises the one skill, while the two "to here" buttons close the dialog, ask
 * in a popup and raise a set of skills through RaiseAll. Applied changes alter the local commander
 * before they go to AssignSend; preset changes are written to the draft, and the tree window is
 * redrawn if it is loaded.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "commanders/commander_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/presets/preset_operations.hpp"
#include "commanders/ui/commander_skill_rules.hpp"
#include "commanders/ui/ui_window_commander_skills.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Gives a borrowed pointer, null when no commander is selected. The handlers fetch it anew on each
// call instead of storing it, because the selection can change while the dialog or its popup is
// open.
Commander* AssignSelected() {
    return CommandersHandler::Instance().SelectedCommander.get();
}

// The tree window when it is loaded.
UIWindowCommanderSkills* AssignTreeWindow() {
    // Gives null without a screen manager, without an entry of that name, or when the entry is
    // dead or of another type. dynamic_cast passes a null pointer on, so callers need a single
    // null check.
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto& all = screens->Screens();
    const auto found = all.find(commanders_screens::CommanderSkills);
    return found != all.end() ? dynamic_cast<UIWindowCommanderSkills*>(found->second.Get()) : nullptr;
}

// A plain function, so that its address can be handed to SetButtonActions as the action for a
// button in its disabled look.
void AssignNotEnoughPoints() {
    UIWindowCommanderSkills::ShowNotEnoughPointsNotification();
}

// The applied mode's changes go out through the tree, which redraws; without it they are sent
// directly, so that a change applied to the commander always reaches the server.
void AssignSend(UIWindowCommanderSkills* tree, const JsonObject& object, std::uint32_t commanderId) {
    if (tree != nullptr) {
        // The object goes to the tree even when it is empty; only the direct way below filters
        // that case out.
        tree->SetSkillPoints(object, 0);
    } else if (!object.empty()) {
        // Reached only with something to send. An empty object, which RaiseAll produces when no
        // skill had to rise, neither fires this event nor causes a request.
        preset_operations::FireOnRemoveAppliedPreset(0);
        commander_operations::AddCommanderSkillPoints(object, commanderId);
    }
}

// The working preset in preset mode: the draft, or a new one of the slot.
std::shared_ptr<CommanderPreset> AssignDraft(Commander& commander, std::int32_t slot) {
    // An existing draft is returned whatever slot it belongs to; the slot argument matters only
    // when there is no draft yet.
    if (auto draft = commander.GetDraftPreset()) return draft;
    return CommanderPreset::NewDraft(slot);
}

}  // namespace

namespace commander_skills {

// The callback copies the four arguments, so it does not depend on this call still being on the
// stack when the dialog is ready for Set.
void OpenAssignSkills(std::int32_t skill, bool requirementsMet, bool isPreset, std::int32_t presetSlot) {
    if (ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIWindowCommanderAssignSkills>(
        commanders_screens::AssignSkills, false,
        screen_opener::StepText("Set", skill, requirementsMet, isPreset, presetSlot),
        [=](UIWindowCommanderAssignSkills& dialog) {
            dialog.Set(skill, requirementsMet, isPreset, presetSlot);
        });
}

}  // namespace commander_skills

// Preset mode counts the draft's own points, so spending in a draft is weighed apart from the
// commander's. With 12 points on the commander and 5 left in the draft, applied mode gives 12 and
// preset mode 5. Before a draft exists, preset mode starts from the commander's points.
std::int32_t UIWindowCommanderAssignSkills::AvailablePoints() const {
    const Commander* commander = AssignSelected();
    if (commander == nullptr) return 0;
    if (!_isPreset) return commander->playerData.AvailableServerSkillPoints;
    const auto draft = commander->GetDraftPreset();
    return draft ? draft->AvailableSkillPoints : commander->playerData.AvailableServerSkillPoints;
}

// The slider holds a float, so floor turns it into a whole level. Without a slider the current
// level is returned, which makes the difference computed in OnConfirm zero.
std::int32_t UIWindowCommanderAssignSkills::SliderLevel() const {
    const Slider* bar = slider.Get();
    return bar != nullptr ? static_cast<std::int32_t>(std::floor(bar->value())) : _skillCurrentLevel;
}

// Prepares the dialog for one skill and may run again for another, so it sets every area, text and
// limit anew. Skill 0 or no selected commander leaves the previous content untouched.
void UIWindowCommanderAssignSkills::Set(std::int32_t skillType, bool areRequirementsMet, bool isPreset,
                                        std::int32_t presetSlot) {
    Commander* commander = AssignSelected();
    if (skillType == 0 || commander == nullptr) return;
    Weak<UIWindowCommanderAssignSkills> self(this);
    // Binds the three buttons that need two actions: one for the normal state and one for the
    // disabled look. The weak handle is checked at the tap, since a button action may outlive the
    // dialog. Plus, minus and cancel are bound once in Build instead.
    const auto bind = [self](const Weak<ScaleButton>& weak, void (UIWindowCommanderAssignSkills::*action)()) {
        if (ScaleButton* button = weak.Get()) {
            button->SetButtonActions(
                [self, action] {
                    if (auto* dialog = self.Get()) (dialog->*action)();
                },
                &AssignNotEnoughPoints);
        }
    };
    bind(confirmButton, &UIWindowCommanderAssignSkills::OnConfirm);
    bind(maxToHereButton, &UIWindowCommanderAssignSkills::OnMaxToHere);
    bind(unlockToHereButton, &UIWindowCommanderAssignSkills::OnUnlockToHere);

    // These fields come first because ShowBonus, CheckForAvailablePoints and FillRequirements
    // below read them rather than taking arguments for them.
    _skillId = skillType;
    _isPreset = isPreset;
    _presetSlot = presetSlot;
    _requirementsMet = areRequirementsMet;
    // Can be empty, so each use below checks it and falls back to an empty string.
    CurrentHeroSkillDetails = HeroSkillTypes::HeroSkillDetails(skillType);
    _skillMaxLevel = commander->GetSkillMaxLevel(skillType);
    // The level comes from the commander or from the preset, depending on the mode. It stays fixed
    // while the slider moves and is the base from which added points are counted.
    _skillCurrentLevel = commander_skills::LevelByMode(*commander, skillType, isPreset, presetSlot);
    const auto type = static_cast<HeroSkillTypes::Type>(skillType);
    // Done before Details is read below, so that the description is taken after the update to this
    // level and mode.
    if (CurrentHeroSkillDetails)
        CurrentHeroSkillDetails->UpdateDetail(type, _skillCurrentLevel, _skillMaxLevel, isPreset, presetSlot);

    views::SetText(windowTitle, texts::Term("AssignSkillPoints"));
    views::SetText(skillTitle, CurrentHeroSkillDetails ? CurrentHeroSkillDetails->Name : std::string());
    views::SetText(skillDescription,
                   CurrentHeroSkillDetails ? CurrentHeroSkillDetails->Details : std::string());
    views::SetText(levelText, areRequirementsMet
                                  ? fmt::format("Lvl. {}/{}", _skillCurrentLevel, _skillMaxLevel)
                                  : texts::Term("Locked"));
    if (Image* icon = skillIcon.Get()) {
        icon->spriteName = CurrentHeroSkillDetails ? CurrentHeroSkillDetails->SpriteName : std::string();
        icon->atlasName = "UIAtlas";
    }
    // Two facts pick the look: whether the skill still has levels to gain, and whether its
    // requirements are met. The visibility of all the areas and buttons follows from this one
    // result.
    const commander_skills::AssignLook look =
        commander_skills::AssignLookFor(_skillMaxLevel != _skillCurrentLevel, areRequirementsMet);
    views::Show(lockedArea, look.lockedArea);
    views::Show(sliderArea, look.sliderArea);
    views::Show(requirementsArea, look.requirementsArea);
    views::Show(cancelButton, look.cancelAndConfirm);
    views::Show(confirmButton, look.cancelAndConfirm);
    views::Show(maxToHereButton, look.maxToHere);
    views::Show(unlockToHereButton, look.unlockToHere);
    views::Show(buttonsArea, look.buttonsArea);
    if (Slider* bar = slider.Get()) {
        bar->wholeNumbers = true;
        // The current level is the lower limit, so the slider cannot take back levels already
        // held. At level 3 of 10 the range is 3 to 10 and starts at 3.
        bar->minValue = static_cast<float>(_skillCurrentLevel);
        // Keeps the range from turning around when the current level is above the maximum: level 6
        // with a maximum of 5 gives the range 6 to 6.
        bar->maxValue = static_cast<float>(std::max(_skillMaxLevel, _skillCurrentLevel));
        // Set without notifying, so OnSliderChanged does not run here; the bonus and the buttons
        // are refreshed by the direct calls below.
        bar->SetValueWithoutNotify(static_cast<float>(_skillCurrentLevel));
    }
    ShowBonus(_skillCurrentLevel);
    CheckForAvailablePoints(_skillCurrentLevel, _skillMaxLevel, _skillCurrentLevel);
    FillRequirements(*commander);
}

// Lists the skills that must reach a level before this one opens. Relies on Set having stored the
// skill, the mode and the slot.
void UIWindowCommanderAssignSkills::FillRequirements(const Commander& commander) {
    SceneObject* list = requirementsList.Get();
    if (list == nullptr) return;
    // The old rows go before the early return, so a skill whose requirements are met does not keep
    // the rows of the skill shown before it.
    for (SceneObject* child : list->Children()) DestroyImmediate(child);
    if (_requirementsMet) return;
    float y = 60;
    // Rows are placed 56 apart going down from y 60: 60, 4, -52 and so on.
    for (const auto& [required, level] : commander.GetSkillUnlockedBy(_skillId)) {
        const auto row = HeroSkillTypes::HeroSkillDetails(required);
        // A requirement counts as done from exactly the required level: level 5 satisfies a
        // required 5 and turns the row green, level 4 leaves it white. The level is read in the
        // dialog's mode, so a draft is judged by its own levels.
        const bool done = commander_skills::LevelByMode(commander, required, _isPreset, _presetSlot) >= level;
        Text* text = views::Label(fmt::format("Requirement {}", required), list, {800, 50}, {0, y}, 28,
                                  done ? Color{0.4f, 0.85f, 0.4f, 1} : Color::White());
        text->text = fmt::format("{} {} {}", row ? row->Name : std::string(), texts::Term("Level"), level);
        y -= 56;
    }
}

// Shows the reward at the given level and, below the maximum, the reward of the next level after
// it. At level 3 of 10 the line has the rewards of levels 3 and 4; at level 10 there is no next
// level, so only one value is written.
void UIWindowCommanderAssignSkills::ShowBonus(std::int32_t level) {
    const Commander* commander = AssignSelected();
    if (commander == nullptr) return;
    const float now = commander->GetSkillReward(_skillId, level);
    std::string text = fmt::format("{}: {}%", texts::Term("Bonus"), now);
    if (level < _skillMaxLevel)
        text += fmt::format(" > <color=#378300>{}%</color>", commander->GetSkillReward(_skillId, level + 1));
    views::SetText(bonusLabel, text);
}

bool UIWindowCommanderAssignSkills::CanMaxToHere() {
    Commander* commander = AssignSelected();
    if (commander == nullptr) return false;
    // The set is a member of the commander and outlives this call, so it is cleared before each
    // gathering, here and in OnMaxToHere. Entries gathered for another skill would otherwise be at
    // risk of being counted too.
    commander->AllSkillsMaxToHere.clear();
    const auto targets = commander->GetAllSkillsMaxToHere(_skillId);
    const auto current = [&](std::int32_t s) {
        return commander_skills::LevelByMode(*commander, s, _isPreset, _presetSlot);
    };
    // The whole set has to be affordable, and an exact match is enough: a cost of 6 passes with 6
    // points and fails with 5.
    return AvailablePoints() >= commander_skills::RaiseCost(targets, current);
}

// Works like CanMaxToHere, but the set is gathered for the given mode and slot. It compares the
// cost of the full set, whereas OnUnlockToHere cuts the set down to the points available at that
// moment.
bool UIWindowCommanderAssignSkills::CanUnlockToHere() {
    Commander* commander = AssignSelected();
    if (commander == nullptr) return false;
    commander->AllSkillsUnlockToHere.clear();
    const auto targets = commander->GetAllSkillsUnlockToHere(_skillId, _isPreset, _presetSlot);
    const auto current = [&](std::int32_t s) {
        return commander_skills::LevelByMode(*commander, s, _isPreset, _presetSlot);
    };
    return AvailablePoints() >= commander_skills::RaiseCost(targets, current);
}

// Takes the level held as min and the slider's level as current, so their difference is what a
// confirm would spend. The two set checks are made again on each call, which also clears and
// refills the commander's gathered sets.
void UIWindowCommanderAssignSkills::CheckForAvailablePoints(std::int32_t min, std::int32_t max,
                                                            std::int32_t current) {
    const commander_skills::AssignButtons buttons =
        commander_skills::ButtonsFor(min, max, current, AvailablePoints(), CanMaxToHere(), CanUnlockToHere());
    // stateLook chooses how a button is turned off: SetState changes its look and leaves it able
    // to run its second action, while interactable stops it from reacting.
    const auto set = [](const Weak<ScaleButton>& weak, bool on, bool stateLook) {
        ScaleButton* button = weak.Get();
        if (button == nullptr) return;
        if (stateLook) {
            button->SetState(on, false);
        } else {
            button->interactable = on;
        }
    };
    set(plusButton, buttons.plus, false);
    set(minusButton, buttons.minus, false);
    // These three keep taking taps in their disabled look, which tells the points do not suffice.
    set(confirmButton, buttons.confirm, true);
    set(maxToHereButton, buttons.maxToHere, true);
    set(unlockToHereButton, buttons.unlockToHere, true);
}

// Refreshes everything that depends on the chosen level. _skillCurrentLevel is left alone, because
// OnConfirm needs it to compute the points added.
void UIWindowCommanderAssignSkills::OnSliderChanged(float value) {
    const auto level = static_cast<std::int32_t>(std::floor(value));
    if (CurrentHeroSkillDetails)
        CurrentHeroSkillDetails->UpdateDetail(static_cast<HeroSkillTypes::Type>(_skillId), level,
                                              _skillMaxLevel, _isPreset, _presetSlot);
    ShowBonus(level);
    CheckForAvailablePoints(_skillCurrentLevel, _skillMaxLevel, level);
}

// SetValue notifies, so the refresh goes through OnSliderChanged just as it does for a drag. In a
// range of 3 to 10 a tap at 9 gives 10, and a tap at 10 does nothing.
void UIWindowCommanderAssignSkills::OnPlus() {
    Slider* bar = slider.Get();
    if (bar != nullptr && bar->value() < bar->maxValue) bar->SetValue(bar->value() + 1);
}

// Stops at minValue, the level held when Set ran, so only levels added in this dialog can be taken
// off again.
void UIWindowCommanderAssignSkills::OnMinus() {
    Slider* bar = slider.Get();
    if (bar != nullptr && bar->value() > bar->minValue) bar->SetValue(bar->value() - 1);
}

// Hides the dialog but leaves its fields as they are. The popup actions of OnMaxToHere and
// OnUnlockToHere read those fields afterwards.
void UIWindowCommanderAssignSkills::Close() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide(this);
}

void UIWindowCommanderAssignSkills::OnCancel() {
    Close();
}

void UIWindowCommanderAssignSkills::OnConfirm() {
    Commander* commander = AssignSelected();
    if (commander == nullptr) return;
    const std::int32_t level = SliderLevel();
    // With the slider moved from 3 to 7, level is 7 and added is 4. The local commander takes both
    // numbers, while the object to send carries only the 4.
    const std::int32_t added = level - _skillCurrentLevel;
    UIWindowCommanderSkills* tree = AssignTreeWindow();
    if (!_isPreset) {
        // The commander is changed before the send, so that the tree, which redraws on it, finds
        // the new level.
        commander->ModifySkillPoints(_skillId, level, added);
        const JsonObject object = commander_skills::SkillPointsObject({{_skillId, added}});
        AssignSend(tree, object, commander->CommanderID);
    } else if (const auto draft = AssignDraft(*commander, _presetSlot)) {
        // The draft takes the new and the old level, here 7 and 3, where ModifySkillPoints takes
        // the new level and the difference.
        draft->AddOrUpdateSkillPoints(_skillId, level, _skillCurrentLevel);
        if (tree != nullptr) tree->RefreshSkillPoints();
    }
    Close();
}

// Raises several skills in one go. The map holds the level each skill is to reach, not the points
// to add, so callers that have points must add the current level first.
void UIWindowCommanderAssignSkills::RaiseAll(const std::map<std::int32_t, std::int32_t>& targets) {
    Commander* commander = AssignSelected();
    if (commander == nullptr) return;
    std::map<std::int32_t, std::int32_t> added;
    // Fetched once before the loop, so that all targets land in the same draft even when it had to
    // be created here.
    const auto draft = _isPreset ? AssignDraft(*commander, _presetSlot) : nullptr;
    for (const auto& [skill, level] : targets) {
        // Read before the change below, since the change moves the level that the difference is
        // computed from.
        const std::int32_t current = commander_skills::LevelByMode(*commander, skill, _isPreset, _presetSlot);
        const std::int32_t more = level - current;
        // Only real raises are collected for sending. A target of 5 from level 3 adds 2, and a
        // skill already at its target gets no entry.
        if (more > 0) added[skill] = more;
        if (!_isPreset) {
            commander->ModifySkillPoints(skill, level, more);
        } else if (draft) {
            draft->AddOrUpdateSkillPoints(skill, level, current);
        }
    }
    UIWindowCommanderSkills* tree = AssignTreeWindow();
    if (_isPreset) {
        if (tree != nullptr) tree->RefreshSkillPoints();
    } else {
        // One object carries all the raises, so the change goes out once after the loop and not
        // once per skill.
        AssignSend(tree, commander_skills::SkillPointsObject(added), commander->CommanderID);
    }
}

// The dialog closes before the popup asks, so declining leaves it closed with nothing changed.
void UIWindowCommanderAssignSkills::OnMaxToHere() {
    Close();
    Weak<UIWindowCommanderAssignSkills> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self] {
            // The commander and the targets are read when the popup is answered, not when the
            // button was tapped. Both pointers are checked because the dialog or the selection may
            // be gone by then.
            UIWindowCommanderAssignSkills* dialog = self.Get();
            Commander* commander = AssignSelected();
            if (dialog == nullptr || commander == nullptr) return;
            commander->AllSkillsMaxToHere.clear();
            dialog->RaiseAll(commander->GetAllSkillsMaxToHere(dialog->_skillId));
        },
        [] {}, texts::Term("AssignSkillPoints"), texts::Term("SkillPointsMaxToHerePopupText"));
}

// Follows the same steps as OnMaxToHere, but spends only what the points allow instead of raising
// the whole set.
void UIWindowCommanderAssignSkills::OnUnlockToHere() {
    Close();
    Weak<UIWindowCommanderAssignSkills> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self] {
            UIWindowCommanderAssignSkills* dialog = self.Get();
            Commander* commander = AssignSelected();
            if (dialog == nullptr || commander == nullptr) return;
            commander->AllSkillsUnlockToHere.clear();
            const auto targets =
                commander->GetAllSkillsUnlockToHere(dialog->_skillId, dialog->_isPreset, dialog->_presetSlot);
            const auto current = [&](std::int32_t s) {
                return commander_skills::LevelByMode(*commander, s, dialog->_isPreset, dialog->_presetSlot);
            };
            // Only the entries within the points available, each to its required level.
            std::map<std::int32_t, std::int32_t> raised;
            // UnlockWithin gives points to add, while RaiseAll expects target levels. A skill at
            // level 2 that is granted 3 points becomes target 5, from which RaiseAll gets the 3
            // back.
            for (const auto& [skill, more] :
                 commander_skills::UnlockWithin(targets, current, dialog->AvailablePoints()))
                raised[skill] = current(skill) + more;
            dialog->RaiseAll(raised);
        },
        [] {}, texts::Term("AssignSkillPoints"), texts::Term("SkillPointsUnlockToHerePopupText"));
}

// Creates the widgets once and leaves their content to Set. The dialog keeps weak handles to them,
// which is why the other methods check each one before use.
SceneObject* UIWindowCommanderAssignSkills::Build(SceneObject& parent) {
    using namespace views;
    // Over the tree, which stays open under it.
    auto* dialog = BuildPopupRoot<UIWindowCommanderAssignSkills>(parent);
    SceneObject* root = &dialog->Object();
    Weak<UIWindowCommanderAssignSkills> self(dialog);
    SceneObject* body = MakeRect("Body", root, {1000, 1300}, {0, 0});
    body->AddComponent<Image>()->spriteName = "popup_background";
    // Used for minus, plus and cancel, which need a single action. Confirm and the two "to here"
    // buttons have no action until Set has run.
    const auto bind = [self](ScaleButton* button, void (UIWindowCommanderAssignSkills::*action)()) {
        button->onClick.AddListener([self, action] {
            if (auto* shown = self.Get()) (shown->*action)();
        });
    };

    Text* title = Label("Title", body, {800, 70}, {0, 580}, 40);
    title->alignment = Text::Alignment::Center;
    dialog->windowTitle = Weak<Text>(title);
    dialog->skillIcon = Weak<Image>(Picture("Icon", body, {160, 160}, {-360, 420}));
    Text* name = Label("Skill", body, {640, 60}, {120, 460}, 34);
    name->alignment = Text::Alignment::Left;
    dialog->skillTitle = Weak<Text>(name);
    Text* level = Label("Level", body, {640, 50}, {120, 390}, 28);
    level->alignment = Text::Alignment::Left;
    dialog->levelText = Weak<Text>(level);
    dialog->skillDescription = Weak<Text>(Label("Description", body, {900, 110}, {0, 250}, 28));
    // The bonus on a light plate: its next value is written in the highlight green.
    SceneObject* bonusPlate = MakeRect("Bonus", body, {900, 56}, {0, 160});
    bonusPlate->AddComponent<Image>()->color = Color{0.92f, 0.92f, 0.92f, 1};
    dialog->bonusLabel =
        Weak<Text>(Label("Text", bonusPlate, {880, 50}, {}, 30, Color{0.1f, 0.1f, 0.12f, 1}));

    SceneObject* locked = MakeRect("Locked Area", body, {900, 60}, {0, 90});
    Label("Text", locked, {900, 60}, {}, 30, Color{1, 0.45f, 0.45f, 1})->text = texts::Term("Locked");
    dialog->lockedArea = Weak<SceneObject>(locked);
    SceneObject* requirements = MakeRect("Requirements Area", body, {900, 260}, {0, -60});
    // The rows get a list object of their own, so FillRequirements can destroy all its children
    // without touching the area around them.
    dialog->requirementsList = Weak<SceneObject>(MakeRect("List", requirements, {900, 260}, {}));
    dialog->requirementsArea = Weak<SceneObject>(requirements);

    // Lies over the same part of the body as the requirements area, so the look chosen in Set
    // decides which of them is seen.
    SceneObject* sliderArea = MakeRect("Slider Area", body, {900, 120}, {0, -20});
    auto* minus = MakeButton<ScaleButton>("Minus", sliderArea, {100, 100}, {-400, 0}, "-");
    bind(minus, &UIWindowCommanderAssignSkills::OnMinus);
    dialog->minusButton = Weak<ScaleButton>(minus);
    Slider* bar = MakeSlider("Slider", sliderArea, {600, 50}, {0, 0});
    bar->wholeNumbers = true;
    bar->onValueChanged.AddListener([self](float value) {
        if (auto* shown = self.Get()) shown->OnSliderChanged(value);
    });
    dialog->slider = Weak<Slider>(bar);
    auto* plus = MakeButton<ScaleButton>("Plus", sliderArea, {100, 100}, {400, 0}, "+");
    bind(plus, &UIWindowCommanderAssignSkills::OnPlus);
    dialog->plusButton = Weak<ScaleButton>(plus);
    dialog->sliderArea = Weak<SceneObject>(sliderArea);

    SceneObject* buttons = MakeRect("Buttons", body, {960, 280}, {0, -420});
    auto* cancel = MakeButton<ScaleButton>("Cancel", buttons, {300, 110}, {-320, 70}, TermKey{"Cancel"}, 30);
    bind(cancel, &UIWindowCommanderAssignSkills::OnCancel);
    dialog->cancelButton = Weak<ScaleButton>(cancel);
    auto* confirm = MakeButton<ScaleButton>("Confirm", buttons, {300, 110}, {0, 70}, TermKey{"Confirm"}, 30);
    confirm->Label = Weak<Text>(Caption(confirm));
    dialog->confirmButton = Weak<ScaleButton>(confirm);
    auto* maxTo =
        MakeButton<ScaleButton>("Max To Here", buttons, {300, 110}, {320, 70}, TermKey{"MaxToHere"}, 30);
    maxTo->Label = Weak<Text>(Caption(maxTo));
    dialog->maxToHereButton = Weak<ScaleButton>(maxTo);
    auto* unlock =
        MakeButton<ScaleButton>("Unlock To Here", buttons, {300, 110}, {0, -70}, TermKey{"UnlockToHere"}, 30);
    unlock->Label = Weak<Text>(Caption(unlock));
    dialog->unlockToHereButton = Weak<ScaleButton>(unlock);
    dialog->buttonsArea = Weak<SceneObject>(buttons);
    auto* close = MakeButton("Close", body, {90, 90}, {440, 580}, "X");
    // This is a plain Button and not a ScaleButton, so the helper above does not fit and the
    // listener is written out. It takes the same way out as Cancel.
    close->onClick.AddListener([self] {
        if (auto* shown = self.Get()) shown->OnCancel();
    });
    return root;
}

}  // namespace bluegray
