// The presets window ("Commander Presets") of the selected commander: one row per open preset slot
// and a locked row after them. A row names its preset, fills its places through the item tiles,
// assigns its skill points in the skill tree's preset mode, saves the draft, applies a saved preset
// with an equip-preset item, clears a slot with a reset item and shows the preset's bonuses.
// Main thread only.
//
// Points of attention:
// - The save's toast follows the server's answer: success on acceptance; on a refusal an error
//   toast, with the draft given back for editing.
// - While a draft exists the other rows, the locked row and the window are covered, and leaving
//   asks first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class CommanderPreset;
class Image;
class InputField;
class ScaleButton;
class ScrollRect;
class Text;
class UICommanderItemAvatar;
struct CommanderPresetItemSlot;

class UICommanderNameHelper : public Component {
  public:
    Weak<Text> _name, _characterCountLabel;
    // Inside the input, shown while it is empty: the name the preset has now.
    Weak<Text> _placeholder;
    Weak<InputField> _inputField;
    Weak<Button> _editButton, _saveButton;
    std::int32_t _presetSlot = 0;
    std::shared_ptr<CommanderPreset> _commanderPreset;

    void Set(std::int32_t presetSlot, std::shared_ptr<CommanderPreset> commanderPreset);
    void SetState(bool inEditMode);
    void OnEditName();
    void OnSaveName();
    void UpdateCharsLeftLabel();
    void UpdatePlaceholder();
};

class UICommanderPresetListing : public Component {
  public:
    enum class ModalAction : std::int32_t { Equip = 0, Reset = 1 };

    Weak<Text> _slotIndexLabel;
    Weak<Image> _background;
    Weak<UICommanderNameHelper> _commanderNameHelper;
    Weak<SceneObject> _overlay, _saveGroup, _presetGroup;
    Weak<ScaleButton> _saveButton;
    Weak<Button> _editButton, _autoEquipButton, _equipButton, _clearPresetButton, _bonusesButton,
        _assignSkillPointsButton;
    std::int32_t _presetSlot = 0;
    std::shared_ptr<CommanderPreset> _commanderPreset;
    std::vector<Weak<UICommanderItemAvatar>> EquipmentSlots;

    void Set(std::int32_t index);
    void Refresh(std::int32_t slot);
    void SetUi();
    void OnSavePreset();
    void SavePreset();
    void OnEquipPreset();
    void OnClearPreset();
    void OpenSkillsWindow();
    void OnEditPreset();
    void OpenAutoEquipWindow();
    void OpenBonusesWindow();

    static UICommanderPresetListing* Build(SceneObject& parent, float y);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetEquipmentItems();
    void SetButtons();
    void GetAndUse(ModalAction action);
    Subscription presetUpdated_;
};

class UICommanderLockedPresetListing : public Component {
  public:
    Weak<SceneObject> _overlay;
    Weak<ScaleButton> _button;

    void SetOverlayStatus();
    void OpenResearchWindow();

    static UICommanderLockedPresetListing* Build(SceneObject& parent, float y);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription presetUpdated_;
};

namespace commander_presets {
// The commanders screen's presets button: the presets window for an owned selected commander,
// else a toast that the commander is locked.
void OpenPresets();
// The same without the log line.
void OpenPresetSettings();
// The open preset slots, by the player's research.
std::int32_t UnlockedPresetSlots();
// Applies the selected commander's preset in `slot`: asks first (listing the pieces it takes off
// other commanders), then uses an owned equip-preset item or offers the store's; `onApplied` runs
// once the server accepted and the local model took the preset, `onBought` right after the request
// with a bought item went out.
void EquipPreset(std::int32_t slot, std::shared_ptr<CommanderPreset> preset, std::function<void()> onApplied,
                 std::function<void()> onBought = {});
void ContinueWithItemCheck(std::int32_t slot, std::function<void()> onApplied,
                           std::function<void()> onBought);
void EquipPresetWithItem(const std::string& itemId, std::int32_t slot, bool getAndUse, std::int64_t goldCost,
                         std::function<void()> onApplied);
// The college's combat research view, which opens more preset slots; without a college the toast
// that the city has none (false).
bool OpenPresetsResearch();
}  // namespace commander_presets

class UIWindowCommanderPresets : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Commander Presets";
    static constexpr float kRowHeight = 330;

    Weak<Text> _titleLabel;
    Weak<ScrollRect> _scroller;
    Weak<Button> _backButton;
    Weak<SceneObject> _overlay;

    void Set();
    void SetOverlayStatus();
    void OnBack();

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    Routine AddPresetsInSteps(Weak<UIWindowCommanderPresets> self);
    void ClearRows();
    Subscription presetUpdated_;
};

}  // namespace bluegray
