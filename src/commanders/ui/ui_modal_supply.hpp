// The supply screens: the confirmation of putting a supply into a commander's slot ("Modal - Equip
// Supply"), which says what happens to the supply there now; the chooser of the supplies that can
// be crafted up a level ("Modal - Select Supply Type"), opened by the items window's craft button;
// and one requirement line of the upgrade modal (`UISupplyUpgradeRequirement`). Main thread only.
//
// Points of attention:
// - The chooser lists each supply once, with its first stack in the display order, and rebuilds
//   itself whenever the supplies change while it shows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class ScrollRect;
class Text;
class UICommanderItemRarityHelper;

class UISupplyUpgradeRequirement : public Component {
  public:
    static constexpr float kHeight = 60;

    Weak<Text> _label;
    Weak<Image> _icon;

    void Set(std::int32_t itemId, std::int32_t level, std::int32_t quantityRequired, bool hasEnough);
    void SetNotEnough(std::int32_t level, std::int32_t quantityRequired, std::int32_t totalItems);
    void Set(const std::string& text, const std::string& icon, bool buttonEnabled,
             std::function<void()> callback);

    // A line appended under the container's earlier lines, with a button when `button`.
    static UISupplyUpgradeRequirement* Build(SceneObject& container, bool button);
};

class UIModalEquipSupply : public BaseScreen {
  public:
    static constexpr const char* kScreenName = commander_items_screens::EquipSupply;

    Weak<Text> _titleLabel, _firstDescriptionLabel, _secondDescriptionLabel;
    Weak<UICommanderItemAvatar> _commanderItemAvatar;
    Weak<UICommanderItemRarityHelper> _rarityHelper;
    Weak<Button> _confirmButton, _cancelButton;
    std::shared_ptr<CommanderSupplyItem> _newCommanderSupplyItem;
    std::shared_ptr<CommanderSupplyItem> _existingCommanderSupplyItem;
    std::int32_t _slotId = 0;

    void Set(const std::shared_ptr<CommanderSupplyItem>& stack, std::int32_t slotId);
    void OnConfirm();

    static SceneObject* Build(SceneObject& parent);
};

class UIModalSelectSupplyType : public BaseScreen {
  public:
    static constexpr const char* kScreenName = commander_items_screens::SelectSupplyType;

    Weak<ScrollRect> _scroller;
    std::int32_t _slot = 0;

    void Set(std::int32_t slot);

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    HeldSubscription supplies_;
};

}  // namespace bluegray
