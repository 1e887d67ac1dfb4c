// One of a commander's nine item slots: where it belongs (type, number, commander), whether it is
// open, the item in it, and the answers for that item (icon, frame, level, bonus, upgrade) and for
// the empty slot (whether the player holds an item that could fill it). Equipment slots and supply
// slots answer differently. Main thread only.
//
// Points of attention:
// - The definition and the owned record of the item are looked up once and kept until Clear, also
//   when ItemID changes to another item without being emptied first.
// - A slot opened by a research asks the research subsystem for the player's level of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/assets.hpp"

namespace bluegray {

class CommanderEquipmentItem;
class CommanderSupplyItem;
class EquipmentItem;
class SupplyItem;

class CommanderExtraItemSlot {
  public:
    enum class UnlockState : std::int32_t { Unlocked = 0, UnlockedByResearch = 1, Locked = 2 };

    CommanderExtraItemSlot(std::string slotType, std::int32_t slotId, std::uint32_t commanderId,
                           UnlockState state = UnlockState::Unlocked, std::int32_t researchId = 0,
                           std::int32_t researchLevel = 0);
    virtual ~CommanderExtraItemSlot() = default;

    virtual std::int32_t GetLevel() { return 0; }
    virtual SpritePtr GetIcon() { return nullptr; }
    virtual SpritePtr GetFrameIcon(bool /*isWidget*/) { return nullptr; }
    virtual void Clear() { ItemID = 0; }
    virtual float GetBonusValue(std::int32_t /*type*/) { return 0; }
    virtual bool CanBeUpgraded() { return false; }
    virtual bool EmptyButCanBeFilled() { return false; }
    virtual std::int32_t GetItemsOfTypeCount() { return 0; }
    // The sprite names behind GetIcon and GetFrameIcon.
    virtual std::string GetIconName() { return {}; }
    virtual std::string GetFrameIconName() { return {}; }

    bool IsEmpty() const { return ItemID == 0; }
    bool IsUnlocked() const;
    // The research notice of a slot that a research opens; empty for the others.
    std::string GetLockedText() const;
    // The sprite of that name: from the older kit's equipment atlas with isWidget, else from the
    // interface atlas.
    static SpritePtr GetSprite(const std::string& spriteName, bool isWidget);
    // The slot type in lower case.
    std::string LowerType() const;

    std::string SlotType;  // "Helmet", "BodyArmor", "Boots", "Gauntlet", "Weapon", "Accessory", "Supply"
    std::int32_t SlotID = 1;
    std::uint32_t CommanderId = 0;
    UnlockState State = UnlockState::Unlocked;
    std::int32_t ResearchID = 0;
    std::int32_t ResearchLevel = 0;
    std::int32_t ItemID = 0;  // 0 = empty
};

class CommanderEquipmentSlot final : public CommanderExtraItemSlot {
  public:
    using CommanderExtraItemSlot::CommanderExtraItemSlot;

    // The definition and the owned piece of the item in the slot; none while empty or unknown.
    const EquipmentItem* Item();
    const CommanderEquipmentItem* ItemState();

    std::int32_t GetLevel() override;
    SpritePtr GetIcon() override;
    SpritePtr GetFrameIcon(bool isWidget) override;
    void Clear() override;
    float GetBonusValue(std::int32_t type) override;
    bool CanBeUpgraded() override;
    bool EmptyButCanBeFilled() override;
    std::int32_t GetItemsOfTypeCount() override;
    std::string GetIconName() override;
    std::string GetFrameIconName() override;

  private:
    std::shared_ptr<const EquipmentItem> item_;
    std::shared_ptr<const CommanderEquipmentItem> itemState_;
};

class CommanderSupplySlot final : public CommanderExtraItemSlot {
  public:
    using CommanderExtraItemSlot::CommanderExtraItemSlot;

    const SupplyItem* Item();
    const CommanderSupplyItem* ItemState();

    std::int32_t GetLevel() override;
    SpritePtr GetIcon() override;
    SpritePtr GetFrameIcon(bool isWidget) override;
    void Clear() override;
    float GetBonusValue(std::int32_t type) override;
    bool EmptyButCanBeFilled() override;
    std::int32_t GetItemsOfTypeCount() override;
    std::string GetIconName() override;
    std::string GetFrameIconName() override;

  private:
    std::shared_ptr<const SupplyItem> item_;
    std::shared_ptr<const CommanderSupplyItem> itemState_;
};

}  // namespace bluegray
