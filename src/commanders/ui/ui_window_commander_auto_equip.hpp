// The automatic equip window ("Window - Commander AutoEquip"): the player picks one purpose and the
// window, by how it was opened, equips the selected commander with the best owned pieces (or
// writes them into the draft preset), spends the commander's free skill points along the purpose
// (or writes them into the draft), or hands the owned pieces or supplies that suit the purpose to
// the commander items window. Beside it the purpose toggle row. Main thread only.
//
// Points of attention:
// - Each showing rebuilds the toggles from the configuration's purposes, the first one on, and
//   recomputes for it; the purpose type stays as the last Setup gave it (None builds nothing).
// - The window is shown over its caller, which stays (the items window keeps its filter listener).
// - The equipment plan takes a piece another commander wears only while the check box is on and
//   that commander is at home; such a plan asks first in the unequip warning.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commanders/ui/commander_auto_equip_rules.hpp"
#include "commanders/ui/commander_item_rules.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "platform/json/json.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Commander;
class ScaleButton;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;

namespace commander_auto_equip_screens {
inline constexpr const char* AutoEquip = "Window - Commander AutoEquip";
}  // namespace commander_auto_equip_screens

// The set-up of the automatic equip window: the commander, the caller's view and the purpose type.
class UIWindowCommanderAutoEquipSetup {
  public:
    virtual ~UIWindowCommanderAutoEquipSetup() = default;
    virtual void Setup(std::shared_ptr<Commander> selectedCommander, commander_item_rules::ItemsView viewType,
                       CommanderPurpose::Type commanderPurposeType) = 0;
};

namespace commander_auto_equip {
// Loads and shows the window over the current screen and sets it up.
void OpenCommanderAutoEquipWindow(std::shared_ptr<Commander> commander,
                                  commander_item_rules::ItemsView viewType,
                                  CommanderPurpose::Type purposeType);
}  // namespace commander_auto_equip

// One purpose toggle of the window.
class UICommanderEquipPurposesListing : public Component {
  public:
    Weak<Toggle> _toggle;
    Weak<Text> _title;

    // Title: the purpose's name; the toggle is named after its NameId, switched to isOn and joins
    // the group.
    void Set(const CommanderPurpose& purpose, ToggleGroup& group, bool isOn);
    // A row named `rowName` under `parent` at `at`.
    static UICommanderEquipPurposesListing* Build(SceneObject& parent, const std::string& rowName,
                                                  Vector2 at);
};

class UIWindowCommanderAutoEquip : public SimpleTweenScreen, public UIWindowCommanderAutoEquipSetup {
  public:
    using CommanderItemType = commander_item_rules::ItemsView;
    static constexpr const char* kScreenName = commander_auto_equip_screens::AutoEquip;

    std::shared_ptr<Commander> SelectedCommander;
    CommanderItemType _viewType = CommanderItemType::Equipment;
    CommanderPurpose::Type _commanderPurposeType = CommanderPurpose::Type::None;
    const CommanderPurpose* CurrentPurpose = nullptr;
    bool _useEquipmentFromOtherCommanders = false;
    commander_auto_equip::Definitions ToBeEquippedItems;
    commander_auto_equip::Definitions ToBeUnEquippedItems;
    JsonObject _skillPointsToBeSent;
    commander_item_rules::Pieces _filteredEquipmentItems;
    commander_item_rules::Stacks _filteredSupplyItems;

    Weak<Text> _windowTitle, _description, _checkBoxLabel, _mainButtonLabel;
    Weak<ToggleGroup> _purposesGroup;
    Weak<SceneObject> _purposesContent, _checkBoxArea;
    Weak<Toggle> _checkBox;
    Weak<ScaleButton> _mainButton;
    Weak<Button> _infoButton, _closeButton;

    void Setup(std::shared_ptr<Commander> selectedCommander, CommanderItemType viewType,
               CommanderPurpose::Type commanderPurposeType) override;
    void OnSelectTabForAutoEquip(bool status);
    void OnSelectTabForAutoSkill(bool status);
    void OnSelectTabForFilter(bool status);
    void UpdateToggle(bool isOn);
    void OnAutoEquipClick();
    void OnAutoSkillClick();
    void OnFilterClick();
    void OnInfoClick();
    std::shared_ptr<EquipmentItem> GetEquipmentBySlot(const CommanderExtraItemSlot& slot) const;
    commander_item_rules::Pieces GetItemsByPurpose() const;
    commander_item_rules::Stacks GetSuppliesItemsByPurpose() const;

    void OnShow() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void BuildContent();
    void AddPurposeRows(const std::vector<std::shared_ptr<CommanderPurpose>>& purposes,
                        const char* rowPrefix);
    // The purpose of the toggle that is on, among `purposes`; none when no toggle is on.
    const CommanderPurpose* PurposeOn(const std::vector<std::shared_ptr<CommanderPurpose>>& purposes) const;
    void ComputeEquipmentPlan();
    void Close();
    std::vector<Weak<UICommanderEquipPurposesListing>> rows_;
};

}  // namespace bluegray
