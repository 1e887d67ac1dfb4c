// The selected commander's skill tree ("Window - Commander Skills") and the dialog that assigns
// points to one skill ("Modal - Commander Assign Skills"). Both work on the commander itself
// (applied mode: each change applies at once and is sent) or on the draft preset of one preset slot
// (preset mode: nothing is sent; the presets window saves the draft). Main thread only.
//
// Points of attention:
// - The tree shows the commander's configured skills, a row per depth of their prerequisites.
// - Leaving the tree reopens the commanders screen and, in preset mode, deletes a draft that holds
//   neither skills nor equipment.
// - A button pressed in its disabled look tells that the points do not suffice.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "commanders/model/hero_skill_types.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Commander;
class Image;
class ScaleButton;
class ScrollRect;
class Slider;
class Text;

namespace commanders_screens {
inline constexpr const char* CommanderSkills = "Window - Commander Skills";
inline constexpr const char* AssignSkills = "Modal - Commander Assign Skills";
}  // namespace commanders_screens

namespace commander_skills {

// A skill's level by mode: the commander's working level, or the draft's (the slot's preset without
// a draft).
std::int32_t LevelByMode(const Commander& commander, std::int32_t skill, bool isPreset,
                         std::int32_t presetSlot);
// Every prerequisite of the skill at its required level, by mode.
bool RequirementsMet(const Commander& commander, std::int32_t skill, bool isPreset, std::int32_t presetSlot);

// Shows the tree (in preset mode for `presetSlot` above 0).
void OpenCommanderSkillsWindow(std::int32_t presetSlot);
// Shows the dialog for the skill.
void OpenAssignSkills(std::int32_t skill, bool requirementsMet, bool isPreset, std::int32_t presetSlot);

}  // namespace commander_skills

class UIWindowCommanderSkills : public BaseScreen {
  public:
    static constexpr const char* kScreenName = commanders_screens::CommanderSkills;

    Weak<ScrollRect> _scrollRect;
    Weak<SceneObject> _skillTree;
    Weak<Text> _skillPointsLeftLabel;
    Weak<ScaleButton> _resetSkillsButton, _autoAssignButton;
    Weak<Button> closeButton;
    bool IsPreset = false;
    std::int32_t PresetSlot = 0;

    void OnEnablePresets(std::int32_t presetSlot);
    void UpdateView();
    void UpdateView(std::uint32_t commanderId);
    void RefreshSkillPoints();
    void SetSkillPoints(const JsonObject& skillPointsToBeSent, std::int32_t slotIndex);
    void UpdateAutoSkillButton(bool condition);
    void AutoAssignSkillPoints();
    // Resets every skill of the selected commander with a reset item (bought when none is owned).
    void ResetSkillPoints();
    static void ShowNotEnoughPointsNotification();
    // The points left in the tree, by mode.
    std::int32_t AvailableSkillPoints() const;

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void BuildTree();
    void RefreshItems();
    void WritePoints();
    std::uint32_t treeOf_ = 0;
    std::vector<Weak<Component>> items_;
    Subscription refreshed_;
};

class UIWindowCommanderAssignSkills : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = commanders_screens::AssignSkills;

    bool _isPreset = false;
    std::int32_t _presetSlot = 0;
    std::int32_t _skillId = 0;
    std::int32_t _skillCurrentLevel = 0;
    std::int32_t _skillMaxLevel = 0;
    bool _requirementsMet = false;
    std::optional<HeroSkillTypes::HeroSkillDetail> CurrentHeroSkillDetails;

    Weak<Text> windowTitle, skillTitle, skillDescription, levelText, bonusLabel;
    Weak<Image> skillIcon;
    Weak<SceneObject> lockedArea, sliderArea, requirementsArea, requirementsList, buttonsArea;
    Weak<Slider> slider;
    Weak<ScaleButton> plusButton, minusButton, cancelButton, confirmButton, maxToHereButton,
        unlockToHereButton;

    void Set(std::int32_t skillType, bool areRequirementsMet, bool isPreset, std::int32_t presetSlot);
    void OnPlus();
    void OnMinus();
    void OnSliderChanged(float value);
    void OnCancel();
    void OnConfirm();
    void OnMaxToHere();
    void OnUnlockToHere();
    // Points the dialog may spend, by mode.
    std::int32_t AvailablePoints() const;
    bool CanMaxToHere();
    bool CanUnlockToHere();

    static SceneObject* Build(SceneObject& parent);

  private:
    std::int32_t SliderLevel() const;
    void CheckForAvailablePoints(std::int32_t min, std::int32_t max, std::int32_t current);
    void ShowBonus(std::int32_t level);
    void FillRequirements(const Commander& commander);
    // Raises each skill to its target, by mode; the applied mode sends what was added.
    void RaiseAll(const std::map<std::int32_t, std::int32_t>& targets);
    void Close();
};

}  // namespace bluegray
