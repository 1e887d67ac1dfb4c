// The item upgrade modal ("Modal - Commander Equipment Upgrade"): raises an owned equipment piece by
// one or more levels for copies and silver, over the server's timer or at once for gold, or crafts a
// supply of a higher level out of lower-level supplies. A row of level selectors picks the target;
// the modal shows the copies, silver, time and gold price of the jump, the bonuses before and
// after, and for supplies the craft plan's lines. Main thread only.
//
// Points of attention:
// - The top level is the definition's MaxLevel; selectors above it are checkmarked and take no tap.
// - The instant price is that of the target level's own upgrade time, not of every level crossed.
// - Short of silver opens the resources window, short of gold the go-to-store popup, short of
//   copies or supplies the disabled button's toast; no request goes out then.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "commanders/equipment/supply_craft_plan.hpp"
#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class CommanderItem;
class Image;
class ScaleButton;
class Text;
class Toggle;
class ToggleGroup;
class UICommanderItemRarityHelper;

class UICommanderItemLevelSelector : public Component {
  public:
    Weak<SceneObject> _checkmark;
    Weak<Text> _levelNumberIndicator;
    Weak<Toggle> _extensionsToggle;
    Weak<Image> background;
    Color selectedColor{0.35f, 0.6f, 0.2f, 1}, reachableColor{0.25f, 0.45f, 0.15f, 1},
        unreachableColor{0.45f, 0.2f, 0.2f, 1};
    bool isReachable = false;

    void Reset();
    void SetDisabled();
    void SetIsOn();
    void SetColor();
    bool Disabled() const;
};

class UIModalCommanderItemUpgrade : public BaseScreen, public UIModalCommanderItemUpgradeSetup {
  public:
    enum class CommanderItemType : std::int32_t { Equipment = 0, Supply = 1 };
    static constexpr const char* kScreenName = commander_items_screens::Upgrade;
    static constexpr std::size_t kSelectors = 5;

    Weak<Text> _titleLabel, _itemNameLabel, _descriptionLabel;
    Weak<UICommanderItemRarityHelper> _rarityHelper;
    Weak<UICommanderItemAvatar> _commanderItemAvatar;
    Weak<SceneObject> _requirements;
    Weak<ScaleButton> _upgradeButton, _supplyUpgradeButton, _instantUpgradeButton;
    Weak<Text> _upgradeButtonLabel, _instantUpgradeButtonLabel;
    Weak<SceneObject> _buttonContainer, _maxLevelReachedContainer, _bonusesGroup;
    Weak<ToggleGroup> _toggleGroup;
    std::array<Weak<UICommanderItemLevelSelector>, kSelectors> _levelSelectors;
    Weak<Text> _modalScopeLabel;
    std::shared_ptr<CommanderEquipmentItem> _commanderEquipmentItem;
    std::shared_ptr<CommanderSupplyItem> _commanderSupplyItem;
    std::shared_ptr<const CommanderItem> _commanderItem;
    std::int32_t _selectedLevel = 0;
    CommanderItemType _commanderItemType = CommanderItemType::Equipment;
    std::int32_t _currentLevel = 0;
    std::int32_t _itemsOwned = 0;
    bool _isItemMaxLevel = false;
    supply_craft_plan::Plan _plan;
    std::int32_t _silverCost = 0;
    std::int32_t _instantPrice = 0;

    void Set(std::shared_ptr<CommanderEquipmentItem> piece,
             std::shared_ptr<const EquipmentItem> definition) override;
    void Set(std::shared_ptr<CommanderSupplyItem> stack,
             std::shared_ptr<const SupplyItem> definition) override;
    void Refresh();
    void ApplySelection();

    void OnUpgrade();
    void OnInstantUpgrade();
    void OnDisabledUpgrade();
    void OnDisabledSupplyUpgrade();

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void SetLevelSelectors();
    void SetUpgradeData();
    void AddRequirement(const std::string& text, const std::string& icon, bool button);
    std::int32_t OwnedAtLevel(std::int32_t level) const;
    static Routine ApplyAtEndOfFrame(Weak<UIModalCommanderItemUpgrade> self);

    HeldSubscription resources_;
};

}  // namespace bluegray
