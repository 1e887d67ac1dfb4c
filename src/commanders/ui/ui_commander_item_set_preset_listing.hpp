// A piece of an equipment set in the set details while the player fills a preset: whether the
// player owns it and whether the selected commander's draft preset already holds it, and an equip
// button that puts it into the draft (starting one for the presets window's slot when none is in
// progress). Main thread only.
//
// Points of attention:
// - A piece of another type replaces the draft's piece of its type; an accessory replaces an
//   editable accessory in place 6, then one in place 7, and otherwise goes to the first free one.
// - A place the draft keeps from the saved preset (not editable) is never changed: the button is
//   disabled and its tap says the preset must be reset first.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class CommanderEquipmentItem;
class CommanderPopupButton;
class EquipmentItem;
class ScaleButton;
class SceneObject;
class Text;
class UICommanderItemAvatar;
class UICommanderItemRarityHelper;

namespace commander_set_preset {

// Where a new accessory goes: `first` and `second` are the draft's accessories in slots 1 and 2
// (0: none), `firstSaved` and `secondSaved` whether places 6 and 7 are kept from the saved preset.
struct AccessoryTarget {
    bool refused = false;
    std::int32_t removed = 0;  // the accessory it replaces; 0 for none
    std::int32_t slot = 1;
};
AccessoryTarget AccessoryTargetFor(std::int32_t first, std::int32_t second, bool firstSaved,
                                   bool secondSaved);

}  // namespace commander_set_preset

class UICommanderItemSetPresetListing : public Component {
  public:
    static constexpr float kHeight = 200;

    Weak<Text> _titleLabel;
    Weak<UICommanderItemAvatar> _commanderItemAvatar;
    Weak<UICommanderItemRarityHelper> _rarityHelper;
    Weak<CommanderPopupButton> _commanderPopupButton;
    Weak<SceneObject> _tickImage;
    Weak<Text> _equippedStatusLabel;
    Weak<ScaleButton> _equipButton;
    std::shared_ptr<const EquipmentItem> _equipmentItem;
    std::shared_ptr<CommanderEquipmentItem> _commanderEquipmentItem;

    void Set(std::shared_ptr<const EquipmentItem> equipmentItem);
    void SetButtonActions();
    void SetEquipmentStatus();
    void EquipEquipment();
    void DoEquipAction();
    static void ShowNotificationAction();

    bool HasItemAlreadyEquipped() const;
    std::int32_t EquippedItemId() const;
    bool IsItemSlotSaved(std::int32_t presetItemIndex) const;
    std::int32_t IsFirstAccessoryAvailable() const;
    std::int32_t IsSecondAccessoryAvailable() const;

    static UICommanderItemSetPresetListing* Build(SceneObject& container);

  private:
    std::int32_t AccessoryInSlot(std::int32_t slot) const;
    std::int32_t ItemIndex() const;
};

}  // namespace bluegray
