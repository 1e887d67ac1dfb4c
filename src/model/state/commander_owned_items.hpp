// The player's commander equipment and supplies: one record per equipment piece (its level, the
// copies held as upgrade material, the commander and slot that wear it) and one per supply stack in
// stock or running supply (its level, count, commander, slot and end time), read from the player
// data's "equipment" and "supplies" arrays and from the equipment pushes. Main thread only.
//
// Points of attention:
// - A slot is kept only with a commander: "slot" without "commanderId" reads as slot 0.
// - Equip and Unequip tell the wearing commander's slot through ExtraItemSlotChanged, which the
//   commanders answer; nothing else changes a commander's slot from here.
// - FinishAt is 64-bit seconds since 1970, so an end time after 2038 reads as it is.
// - The definition lookups answer none for an id the configuration lacks; then the record's upgrade
//   answers are false and its requirements 0.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/json/json.hpp"
#include "platform/reactive/event.hpp"

namespace bluegray {

class CommanderPurpose;
class EquipmentItem;
class SupplyItem;

// What both records share.
struct CommanderOwnedItem {
    // The highest level of a record whose id has no definition.
    static constexpr std::int32_t kMaxLevel = 6;
    std::int32_t ItemId = 0;
    std::int32_t CurrentLevel = 0;
    std::int32_t ItemsOwned = 0;
    bool IsEquipped = false;
    std::int32_t SlotId = 0;  // 0: on no commander
    std::uint32_t CommanderId = 0;
};

// One equipment piece of the player.
class CommanderEquipmentItem : public CommanderOwnedItem {
  public:
    // (commander id, slot type in lower case, slot id, item id): the commander's slot now holds
    // that item (0: empty).
    static inline Event<std::uint32_t, std::string, std::int32_t, std::int32_t> ExtraItemSlotChanged;

    CommanderEquipmentItem() = default;
    explicit CommanderEquipmentItem(const JsonNode& json);

    // The first definition of this id, kept after the first lookup that finds one.
    const EquipmentItem* GetItemDefinition() const;
    // The piece is at level kMaxLevel (or above it), the top of every commander item.
    bool IsMaxLevel() const;
    // The next step needs at least one copy and the player holds that many.
    bool IsUpgradeAvailable() const;
    void Upgrade() { ++CurrentLevel; }
    void SetCurrentLevel(std::int32_t level) { CurrentLevel = level; }
    void UpdateOwnedItems(std::int32_t count) { ItemsOwned = count; }
    // Takes the copies of the next step.
    void UpdateOwnedItems();
    // Off the commander it is on (if any), then on this one; SlotId is the caller's.
    void Equip(std::uint32_t commanderId);
    // Off its commander; SlotId stays, so a later Equip refills the same slot.
    void Unequip();
    bool IsEquippedOnCommander(std::uint32_t commanderId) const { return CommanderId == commanderId; }
    // Whether a preset's equipment (item id to slot) has the item; false without a preset.
    static bool IsEquippedOnPreset(const std::map<std::int32_t, std::int32_t>* presetEquipments,
                                   std::int32_t itemId);
    // On a commander other than `selectedCommanderId`.
    bool IsEquippedOnAnotherCommander(std::uint32_t selectedCommanderId) const;
    // An accessory the draft preset (item id to slot) already places on a slot other than slotId;
    // false for other pieces and without a draft.
    bool ShouldHideAccessoryPreset(std::int32_t slotId,
                                   const std::map<std::int32_t, std::int32_t>* draftEquipments) const;

    std::string ItemTypeKey;  // the definition's ItemType: the slot type the piece is worn under

  private:
    mutable std::shared_ptr<const EquipmentItem> definition_;
};

// One supply stack in stock (FinishAt -1) or one running supply.
class CommanderSupplyItem : public CommanderOwnedItem {
  public:
    CommanderSupplyItem() = default;
    explicit CommanderSupplyItem(const JsonNode& json);
    CommanderSupplyItem& Init(std::int32_t suppliesId, std::int32_t currentLevel, std::int32_t itemsOwned,
                              std::int32_t slotId, std::int64_t finishAt, std::uint32_t commanderId);

    const SupplyItem* GetItemDefinition() const;
    bool IsMaxLevel() const;
    // Strictly more copies than the next step needs (read by the diagnostic text only).
    bool IsUpgradeAvailable() const;
    // At least the copies of the next step, which needs one or more; false at MaxLevel.
    bool CanUpgrade() const;
    void Upgrade() { ++CurrentLevel; }
    void SetUpgradeStart();
    void SetFinishAt(std::int64_t t) { FinishAt = t; }
    void SetCounterTime(std::int64_t t) { FinishAt = t; }
    void AddCounterTime(std::int64_t seconds) { FinishAt += seconds; }
    void UpdateOwnedItems(std::int32_t count) { ItemsOwned = count; }
    void DecreaseOwnedItemsBy(std::int32_t n) { ItemsOwned -= n; }
    void IncreaseOwnedItemsBy(std::int32_t n) { ItemsOwned += n; }
    // The weight of this record at its own level for a purpose; stored in ItemWeight.
    float SetItemWeight(const CommanderPurpose* purpose);
    std::string ToString() const;

    std::int64_t FinishAt = -1;
    float ItemWeight = 0;

  private:
    mutable std::shared_ptr<const SupplyItem> definition_;
};

}  // namespace bluegray
