// The square item tile of the commander screens (`UICommanderItemAvatar`): one equipment piece or
// supply (icon, rarity tint, level, owned count, upgrade arrow), or one slot of a commander with its
// lock, red badge, set marker, supply border and the countdown of a running supply, or one place of
// a preset. Each fill sets the parts it names and leaves the others as the previous fill left them.
// A slot or preset tile's tap opens the items window for its slot. Main thread only.
//
// Points of attention:
// - A supply slot's countdown ticks once a second from the fill; when it ends, or the server says
//   the supply expired, the tile turns into an empty supply slot.
// - SlotIndex is the tile's place among its siblings until set, computed once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "commanders/ui/commander_item_rules.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Commander;
class CommanderEquipmentItem;
class CommanderExtraItemSlot;
class CommanderItem;
class CommanderSupplyItem;
class EquipmentItem;
class Image;
class SupplyItem;
class Text;
class UIComponentRedDot;
struct CommanderOwnedItem;
struct CommanderPresetItemSlot;
enum class ItemRarity : std::int32_t;

// A subscription a component holds; a copy of the component starts without it.
struct HeldSubscription {
    Subscription held;
    HeldSubscription() = default;
    HeldSubscription(const HeldSubscription&) {}
    HeldSubscription& operator=(const HeldSubscription&) { return *this; }
};

struct CommanderAvatarStyleDefinition {
    Color Background;
    Color Gradient;
};

class UICommanderItemAvatar : public Component {
  public:
    static constexpr Color kNeutralBackground{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color kNeutralGradient{1, 1, 1, 67.0f / 255.0f};
    static constexpr Color kEmptyPresetGradient{1, 1, 1, 1};

    Weak<Text> _levelLabel;
    Weak<Text> _itemsCountLabel;
    Weak<SceneObject> _upgradeArrow;
    Weak<Image> _itemImage;
    Weak<Image> _itemBackgroundImage, _itemGradientImage;
    Weak<SceneObject> _locked;
    Weak<UIComponentRedDot> _redDot;
    std::map<ItemRarity, CommanderAvatarStyleDefinition> _avatarDisplay;
    std::string _disabledMaterial = "grayscale";
    Weak<SceneObject> _setIndicator;
    Weak<SceneObject> _border;
    Weak<Text> _timerLabel;
    std::int32_t _slotIndex = -1;
    std::shared_ptr<Commander> _attachedCommander;
    CommanderExtraItemSlot* _attachedSlot = nullptr;
    std::shared_ptr<CommanderSupplyItem> _commanderSupplyItem;

    std::int32_t SlotIndex();

    void Set(const EquipmentItem& definition, const CommanderEquipmentItem& owned, bool toBeUnEquipped);
    void Set(const SupplyItem& definition, const CommanderSupplyItem& owned);
    void SetCraftSupply(const SupplyItem& definition, const CommanderSupplyItem& owned);
    void SetImageAndLevel(const CommanderItem& item, const CommanderOwnedItem& owned, bool isPreset);
    void SetNotFound(const EquipmentItem& definition);
    void SetAsEquipmentSlot(std::shared_ptr<Commander> cmd);
    // `equippedItem` none: the place is empty.
    void Set(const CommanderEquipmentItem* equippedItem, const CommanderPresetItemSlot& slot,
             std::int32_t presetSlot);
    void SetBackgroundStyle(const CommanderItem* item);

    bool CountdownRunning() const { return _activeSupplyDisposable.held.IsActive(); }
    void StopCountdown();
    void OnSlotClicked();

    // A tile `size` wide and high under `parent`, with a button when `clickable`.
    static UICommanderItemAvatar* Build(SceneObject& parent, float size, bool clickable);

  protected:
    void OnDisable() override;

  private:
    void ShowStyle(const CommanderAvatarStyleDefinition& style);
    void HideMarkers();
    void CountdownStep();
    void BindClick(std::function<void()> action);
    void OpenPresetList(const CommanderPresetItemSlot& slot, std::int32_t presetSlot);

    HeldSubscription _activeSupplyDisposable;
    HeldSubscription supplyExpired_;
};

}  // namespace bluegray
