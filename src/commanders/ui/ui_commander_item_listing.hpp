// One expandable row of the commander items window, of the unequip warning and of the supply-type
// chooser (`UICommanderItemListing`): an owned equipment piece or supply stack with its tile, name,
// rarity badge and equipped status and, expanded, its bonuses and the bar of a running upgrade; its
// equip, unequip, upgrade and set buttons act for the selected commander, or in the preset view for
// its draft preset. Main thread only.
//
// Points of attention:
// - Equipment changes go into the pending edit at once; the requests go out when the items window
//   closes. Taking a piece from another commander asks first, and a commander away from the city
//   (the selected one, or the one who wears the piece) refuses with a toast.
// - A row of the unequip warning (toBeUnEquipped) only shows its piece: its taps do nothing.
// - The buttons are set a frame later, once the row is active in the scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "commanders/ui/ui_commander_item_rarity_helper.hpp"
#include "commanders/ui/ui_commander_item_upgrade_helper.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class CommanderEquipmentItem;
class CommanderPopupButton;
class CommanderSupplyItem;
class EquipmentItem;
class Image;
class ScaleButton;
class Slider;
class SupplyItem;
class Text;
enum class ItemRarity : std::int32_t;

class UICommanderItemListing : public Component {
  public:
    enum class CommanderItemType : std::int32_t { Equipment = 0, Supply = 1 };
    static constexpr float kCollapsedHeight = 220;
    static constexpr float kExpandedHeight = 520;

    Weak<Text> _titleLabel;
    Weak<UICommanderItemAvatar> _commanderItemAvatar;
    Weak<UICommanderItemUpgradeHelper> _upgradeHelper;
    Weak<UICommanderItemRarityHelper> _rarityHelper;
    Weak<SceneObject> _expandedContainer;
    Weak<CommanderPopupButton> _commanderPopupButton;
    Weak<SceneObject> _tickImage;
    Weak<Text> _equippedStatusLabel;
    Weak<Text> _activeSupplyLabel;
    Weak<Image> _background;
    Weak<SceneObject> _setInfoContainer;
    Weak<Button> _setInfoButton;
    Weak<Button> _expandButton;
    Weak<ScaleButton> _upgradeButton, _equipButton, _unEquipButton;
    Weak<SceneObject> _bonusesGroup;
    std::shared_ptr<CommanderEquipmentItem> _commanderEquipmentItem;
    std::shared_ptr<const EquipmentItem> _equipmentItem;
    std::shared_ptr<CommanderSupplyItem> _commanderSupplyItem;
    std::shared_ptr<const SupplyItem> _supplyItem;
    std::int32_t _slotId = 0;
    bool _toBeUnEquipped = false;
    CommanderItemType _commanderItemType = CommanderItemType::Equipment;

    void SetEquipment(std::shared_ptr<CommanderEquipmentItem> item, std::int32_t slotId, bool toBeUnEquipped);
    void SetSupply(std::shared_ptr<CommanderSupplyItem> item, std::int32_t slotId, std::int32_t finishAt);
    void SetCraftSupply(std::shared_ptr<CommanderSupplyItem> item, std::int32_t slotId);
    void SetExpandedState(bool currentState);
    bool GetExpandedState() const;

    // The taps.
    void OnEquip();
    void OnUnequip();
    void OnUpgrade();
    void OnSetInfo();
    void OnSupplyEquip();
    void OnExpandPressed();

    // A row under `parent` (the list's content), collapsed.
    static UICommanderItemListing* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool InPresetView() const;
    bool WornHere() const;
    void ItemFill();
    void PresetFill();
    void SetButtons();
    void ApplyButtons();
    void SetEquippedStatus();
    // A supply row's shared start: the supply, its slot and definition, and the title; false when
    // the supply or its definition is missing.
    bool BindSupply(std::shared_ptr<CommanderSupplyItem> item, std::int32_t slotId);
    void SetSupplyState();
    void StartCountdown();
    void RebuildBonuses();
    void AddTimeRows();
    void Refresh(std::int32_t itemId);
    void Resize();
    void EquipStep();
    void ApplyEquip();
    static Routine EquipStepRoutine(Weak<UICommanderItemListing> self);
    static Routine ButtonsRoutine(Weak<UICommanderItemListing> self);

    HeldSubscription _activeSupplyDisposable;
    HeldSubscription itemChanged_, setChanged_;
};

}  // namespace bluegray
