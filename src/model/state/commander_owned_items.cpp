/*
 * Reads owned equipment and supply records from the player data and answers what can be done with
 * them: upgrade, wear, weigh. Both constructors fill the shared fields through one reader, then
 * add what their kind needs. Upgrade answers and costs go through a definition looked up by ItemId
 * on first use and held by the record. Taking the copies and raising the level are separate calls:
 * the cost is read at CurrentLevel, so the copies must be taken before Upgrade raises it.
 */
#include "model/state/commander_owned_items.hpp"

#include <fmt/format.h>

#include "model/config/commander_item_definitions.hpp"
#include "model/config/tolerant_json.hpp"

namespace bluegray {
namespace {

using tolerant_json::Bool;
using tolerant_json::Int;
using tolerant_json::Int64;
using tolerant_json::Member;
using tolerant_json::UInt;

// Id, level, count, commander, and the slot only with a commander.
void ReadOwned(CommanderOwnedItem& item, const JsonNode& json) {
    item.ItemId = Int(Member(json, "id"), "an owned commander item's id");
    item.CurrentLevel = Int(Member(json, "level"), "an owned commander item's level");
    item.ItemsOwned = Int(Member(json, "amount"), "an owned commander item's amount");
    item.CommanderId = UInt(Member(json, "commanderId"), "an owned commander item's commander");
    item.SlotId = item.CommanderId != 0 ? Int(Member(json, "slot"), "an owned commander item's slot") : 0;
}

// Level six is the top of every commander item, whatever its definition's MaxLevel says.
bool AtMaxLevel(std::int32_t level) {
    return level >= CommanderOwnedItem::kMaxLevel;
}

}  // namespace

CommanderEquipmentItem::CommanderEquipmentItem(const JsonNode& json) {
    ReadOwned(*this, json);
    // An "items" count replaces the "amount" read just before; without the key, "amount" stands.
    if (const JsonNode* items = Member(json, "items")) ItemsOwned = Int(items, "an equipment's items");
    IsEquipped = Bool(Member(json, "equipped"));
    // The lookup goes by ItemId, so it must follow ReadOwned. Without a definition ItemTypeKey
    // stays empty, and ShouldHideAccessoryPreset then answers false.
    if (const EquipmentItem* definition = GetItemDefinition()) ItemTypeKey = definition->ItemType;
}

const EquipmentItem* CommanderEquipmentItem::GetItemDefinition() const {
    // A lookup that finds nothing leaves the pointer empty, so the next call tries again.
    if (!definition_) definition_ = FindEquipmentItemDefinition(ItemId);
    return definition_.get();
}

bool CommanderEquipmentItem::IsMaxLevel() const {
    return AtMaxLevel(CurrentLevel);
}

bool CommanderEquipmentItem::IsUpgradeAvailable() const {
    const EquipmentItem* definition = GetItemDefinition();
    if (definition == nullptr) return false;
    const std::int32_t required = definition->GetRequiredQuantity(CurrentLevel);
    // A requirement of 0 means no upgrade, however many copies are held; without the first test, 0
    // copies would satisfy it.
    return required >= 1 && ItemsOwned >= required;
}

void CommanderEquipmentItem::UpdateOwnedItems() {
    const EquipmentItem* definition = GetItemDefinition();
    if (definition != nullptr) ItemsOwned -= definition->GetRequiredQuantity(CurrentLevel);
}

void CommanderEquipmentItem::Equip(std::uint32_t commanderId) {
    // The old commander's slot is announced empty before the new one is announced filled, even
    // when both are the same commander.
    if (CommanderId != 0) Unequip();
    IsEquipped = true;
    // Commander 0 leaves the piece marked as equipped but on nobody, and no filled slot is
    // announced.
    if (commanderId == 0) return;
    CommanderId = commanderId;
    ExtraItemSlotChanged.Invoke(CommanderId, ItemTypeKey, SlotId, ItemId);
}

void CommanderEquipmentItem::Unequip() {
    IsEquipped = false;
    // Must run before CommanderId is cleared, as the event names the commander who loses the
    // piece.
    if (CommanderId != 0) ExtraItemSlotChanged.Invoke(CommanderId, ItemTypeKey, SlotId, 0);
    CommanderId = 0;
}

bool CommanderEquipmentItem::IsEquippedOnPreset(const std::map<std::int32_t, std::int32_t>* presetEquipments,
                                                std::int32_t itemId) {
    return presetEquipments != nullptr && presetEquipments->count(itemId) != 0;
}

bool CommanderEquipmentItem::IsEquippedOnAnotherCommander(std::uint32_t selectedCommanderId) const {
    // The test for 0 keeps an unworn piece from counting as worn by someone else.
    return CommanderId != 0 && CommanderId != selectedCommanderId;
}

bool CommanderEquipmentItem::ShouldHideAccessoryPreset(
    std::int32_t slotId, const std::map<std::int32_t, std::int32_t>* draftEquipments) const {
    // Accessory ids start at 21; the draft may place one accessory on one of the two slots only.
    constexpr std::int32_t kFirstAccessoryId = 21;
    if (ItemTypeKey != "accessory" || draftEquipments == nullptr) return false;
    for (const auto& [itemId, slot] : *draftEquipments) {
        // With a draft of item 21 on slot 1, piece 21 is hidden for slot 2 but still offered for
        // slot 1.
        if (itemId >= kFirstAccessoryId && itemId == ItemId && slot != slotId) return true;
    }
    return false;
}

CommanderSupplyItem::CommanderSupplyItem(const JsonNode& json) {
    ReadOwned(*this, json);
    const JsonNode* finishAt = Member(json, "finishAt");
    FinishAt = finishAt != nullptr ? Int64(finishAt, "a supply's finishAt") : -1;
}

CommanderSupplyItem& CommanderSupplyItem::Init(std::int32_t suppliesId, std::int32_t currentLevel,
                                               std::int32_t itemsOwned, std::int32_t slotId,
                                               std::int64_t finishAt, std::uint32_t commanderId) {
    ItemId = suppliesId;
    CurrentLevel = currentLevel;
    ItemsOwned = itemsOwned;
    CommanderId = commanderId;
    SlotId = commanderId != 0 ? slotId : 0;
    FinishAt = finishAt;
    // The record may now have another id; a kept definition would go on answering for the old one.
    // Pointers from an earlier GetItemDefinition should not be used after this.
    definition_.reset();
    return *this;
}

const SupplyItem* CommanderSupplyItem::GetItemDefinition() const {
    if (!definition_) definition_ = FindSupplyItemDefinition(ItemId);
    return definition_.get();
}

bool CommanderSupplyItem::IsMaxLevel() const {
    return AtMaxLevel(CurrentLevel);
}

bool CommanderSupplyItem::IsUpgradeAvailable() const {
    const SupplyItem* definition = GetItemDefinition();
    if (definition == nullptr) return false;
    const std::int32_t required = definition->GetRequiredQuantity(CurrentLevel);
    // Holding 10 copies for a need of 10 answers false here, 11 true.
    return required >= 1 && ItemsOwned > required;
}

bool CommanderSupplyItem::CanUpgrade() const {
    const SupplyItem* definition = GetItemDefinition();
    // The limit here is the definition's own MaxLevel, unlike IsMaxLevel, which compares with
    // kMaxLevel.
    if (definition == nullptr || CurrentLevel >= definition->MaxLevel) return false;
    const CommanderItemLevel* next = definition->LevelEntry(CurrentLevel + 1);
    // A missing entry for the next level counts as 0, which the test below turns into false.
    const std::int32_t required = next ? next->QuantityRequired : 0;
    return required > 0 && ItemsOwned >= required;
}

void CommanderSupplyItem::SetUpgradeStart() {
    const SupplyItem* definition = GetItemDefinition();
    // The stock is not checked: with too few copies ItemsOwned goes below 0, so CanUpgrade has to
    // be asked first.
    if (definition != nullptr) ItemsOwned -= definition->GetRequiredQuantity(CurrentLevel);
}

float CommanderSupplyItem::SetItemWeight(const CommanderPurpose* purpose) {
    // Cleared first, so an early return leaves 0 and not the weight for an earlier purpose.
    ItemWeight = 0;
    const SupplyItem* definition = GetItemDefinition();
    if (purpose == nullptr || definition == nullptr || !purpose->AutoEquipBonuses) return ItemWeight;
    const CommanderItemLevel* entry = definition->LevelEntry(CurrentLevel);
    if (entry == nullptr || !entry->BonusesList) return ItemWeight;
    for (const auto& [bonus, value] : *entry->BonusesList) {
        const auto found = purpose->AutoEquipBonuses->find(bonus);
        // Bonuses the purpose does not list add nothing. Values 50 and 20 with purpose weights 4
        // and 5 give 2 + 1 = 3.
        if (found != purpose->AutoEquipBonuses->end())
            ItemWeight += value / 100.0f * static_cast<float>(found->second);
    }
    return ItemWeight;
}

// The last field calls IsUpgradeAvailable, so making this text can trigger the definition lookup.
std::string CommanderSupplyItem::ToString() const {
    return fmt::format(
        "[SuppliesItemState: SuppliesId={0}, CurrentLevel={1}, ItemsOwned={2}, IsEquipped={3}, SlotId={4}, "
        "IsUpgradeAvailable={5}]",
        ItemId, CurrentLevel, ItemsOwned, IsEquipped, SlotId, IsUpgradeAvailable());
}

}  // namespace bluegray
