/*
 * Turns the item id held by a commander's equipment or supply slot into what the game shows and
 * adds up: icon, frame, level, bonus and whether something could fill it. Two lookups feed this:
 * the item's definition, found by id, and the player's owned record, searched in the lists of
 * Game. Both are made on first use and kept in the slot, so the getters are not const and a slot
 * must be cleared before it takes another item. Whether a slot is open is worked out on each call
 * from its state and the city's research level.
 */
#include "commanders/model/commander_extra_item_slot.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "city/ports/city_research_port.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

SpritePtr EquipmentAtlasSprite(const std::string& name) {
    ResourcesHelper* resources = ResourcesHelper::Instance();
    if (resources == nullptr) return nullptr;
    return ResourcesHelper::CreateSpriteFromWidgetSpriteData(resources->HeroEquipmentAtlas, name);
}

// The level entry's bonuses of the owned item's level.
float OwnedBonus(const CommanderItem* definition, std::int32_t level, std::int32_t type) {
    // Taking the base type lets both slot kinds share this; an owned item whose definition is not
    // found adds 0.
    return definition != nullptr ? definition->GetBonusValue(level, type) : 0.0f;
}

}  // namespace

CommanderExtraItemSlot::CommanderExtraItemSlot(std::string slotType, std::int32_t slotId,
                                               std::uint32_t commanderId, UnlockState state,
                                               std::int32_t researchId, std::int32_t researchLevel)
    : SlotType(std::move(slotType)),
      SlotID(slotId),
      CommanderId(commanderId),
      State(state),
      ResearchID(researchId),
      ResearchLevel(researchLevel) {}

bool CommanderExtraItemSlot::IsUnlocked() const {
    // A state value outside the three cases leaves the switch and counts as locked.
    switch (State) {
        case UnlockState::Unlocked:
            return true;
        case UnlockState::UnlockedByResearch:
            // The level is read anew on each call, so the slot opens without being told. With
            // ResearchLevel 3, city level 2 keeps it shut and level 3 opens it.
            return Ports::Get<CityResearchPort>().CurrentLevel(ResearchID) >= ResearchLevel;
        case UnlockState::Locked:
            return false;
    }
    return false;
}

std::string CommanderExtraItemSlot::GetLockedText() const {
    // The text depends on the state alone and is also returned once the research is reached, so
    // ask IsUnlocked before showing it.
    if (State != UnlockState::UnlockedByResearch) return {};
    return Utils::ReplaceAll(texts::Term("ResearchEquipmentSlotNotificationGeneric"), "{RESEARCH_NAME}",
                             Ports::Get<CityResearchPort>().ResearchName(ResearchID));
}

SpritePtr CommanderExtraItemSlot::GetSprite(const std::string& spriteName, bool isWidget) {
    if (isWidget) return EquipmentAtlasSprite(spriteName);
    ResourcesHelper* resources = ResourcesHelper::Instance();
    return resources != nullptr && resources->UIAtlas.HasAtlas() ? resources->UIAtlas.GetSprite(spriteName)
                                                                 : nullptr;
}

std::string CommanderExtraItemSlot::LowerType() const {
    return Lower(SlotType);
}

// ---- Equipment

const EquipmentItem* CommanderEquipmentSlot::Item() {
    // A failed search is not remembered: while the id is at least 1, each call tries again. Once
    // found, the definition is returned without looking at ItemID again.
    if (!item_ && ItemID >= 1) item_ = FindEquipmentItemDefinition(ItemID);
    return item_.get();
}

const CommanderEquipmentItem* CommanderEquipmentSlot::ItemState() {
    if (!itemState_ && ItemID >= 1) {
        for (const auto& owned : Game::Instance().CommanderEquipmentItems) {
            // Equipment is matched by item id alone, and the first such record wins, whichever
            // slot it is in.
            if (owned && owned->ItemId == ItemID) {
                itemState_ = owned;
                break;
            }
        }
    }
    return itemState_.get();
}

std::int32_t CommanderEquipmentSlot::GetLevel() {
    const CommanderEquipmentItem* state = ItemState();
    return state ? state->CurrentLevel : 0;
}

std::string CommanderEquipmentSlot::GetIconName() {
    const EquipmentItem* item = Item();
    // Without a definition the icon is the placeholder of the slot's type: a SlotType of "Head"
    // gives "commander_equipment_head".
    return item ? item->GetIconSpriteName() : "commander_equipment_" + LowerType();
}

SpritePtr CommanderEquipmentSlot::GetIcon() {
    return EquipmentAtlasSprite(GetIconName());
}

std::string CommanderEquipmentSlot::GetFrameIconName() {
    return Item() ? "frame-equipment-active" : "frame-equipment-inactive";
}

SpritePtr CommanderEquipmentSlot::GetFrameIcon(bool isWidget) {
    return GetSprite(GetFrameIconName(), isWidget);
}

void CommanderEquipmentSlot::Clear() {
    // The cached pointers must go together with the id, since Item and ItemState search only when
    // their cache is empty and would otherwise keep answering with the old item.
    item_.reset();
    itemState_.reset();
    ItemID = 0;
}

float CommanderEquipmentSlot::GetBonusValue(std::int32_t type) {
    const CommanderEquipmentItem* state = ItemState();
    // Needs both halves: the record supplies the level, the definition the bonus at that level.
    return state ? OwnedBonus(Item(), state->CurrentLevel, type) : 0.0f;
}

bool CommanderEquipmentSlot::CanBeUpgraded() {
    const CommanderEquipmentItem* state = ItemState();
    return state != nullptr && state->IsUpgradeAvailable();
}

bool CommanderEquipmentSlot::EmptyButCanBeFilled() {
    if (!IsUnlocked() || !IsEmpty()) return false;
    const std::string type = LowerType();
    for (const auto& owned : Game::Instance().CommanderEquipmentItems) {
        // A SlotId of 0 marks a record that sits in no slot; others are passed over.
        if (!owned || owned->SlotId != 0) continue;
        const EquipmentItem* definition = owned->GetItemDefinition();
        // Only the slot's type is lowered here, so a definition's ItemType has to be lower case to
        // match.
        if (definition != nullptr && definition->ItemType == type) return true;
    }
    return false;
}

std::int32_t CommanderEquipmentSlot::GetItemsOfTypeCount() {
    if (!IsUnlocked() || !IsEmpty()) return 0;
    const std::string type = LowerType();
    const Game& game = Game::Instance();
    std::int32_t count = 0;
    for (const auto& owned : game.CommanderEquipmentItems) {
        if (!owned) continue;
        const auto definition = FindEquipmentItemDefinition(owned->ItemId);
        if (definition && definition->ItemType == type) ++count;
    }
    return count;
}

// ---- Supplies

const SupplyItem* CommanderSupplySlot::Item() {
    if (!item_ && ItemID >= 1) item_ = FindSupplyItemDefinition(ItemID);
    return item_.get();
}

const CommanderSupplyItem* CommanderSupplySlot::ItemState() {
    if (!itemState_ && ItemID >= 1) {
        for (const auto& owned : Game::Instance().CommanderSupplyItems) {
            // Unlike equipment, a supply record must also match commander and slot, which tells
            // apart several records of one item. With item 7 recorded in slots 1 and 2 of a
            // commander, slot 2 gets the second record and its level.
            if (owned && owned->ItemId == ItemID && owned->CommanderId == CommanderId &&
                owned->SlotId == SlotID) {
                itemState_ = owned;
                break;
            }
        }
    }
    return itemState_.get();
}

std::int32_t CommanderSupplySlot::GetLevel() {
    const CommanderSupplyItem* state = ItemState();
    return state ? state->CurrentLevel : 0;
}

std::string CommanderSupplySlot::GetIconName() {
    const SupplyItem* item = Item();
    return item ? item->GetIconSpriteName() : "commander_supplies_" + LowerType();
}

SpritePtr CommanderSupplySlot::GetIcon() {
    return EquipmentAtlasSprite(GetIconName());
}

std::string CommanderSupplySlot::GetFrameIconName() {
    return Item() ? "frame-supplies-active" : "frame-supplies-inactive";
}

SpritePtr CommanderSupplySlot::GetFrameIcon(bool isWidget) {
    return GetSprite(GetFrameIconName(), isWidget);
}

void CommanderSupplySlot::Clear() {
    item_.reset();
    itemState_.reset();
    ItemID = 0;
}

float CommanderSupplySlot::GetBonusValue(std::int32_t type) {
    const CommanderSupplyItem* state = ItemState();
    return state ? OwnedBonus(Item(), state->CurrentLevel, type) : 0.0f;
}

bool CommanderSupplySlot::EmptyButCanBeFilled() {
    if (!IsUnlocked() || !IsEmpty()) return false;
    const auto& owned = Game::Instance().CommanderSupplyItems;
    // Supplies are not compared by type: one record in no slot is enough.
    return std::any_of(owned.begin(), owned.end(),
                       [](const auto& item) { return item && item->SlotId == 0; });
}

std::int32_t CommanderSupplySlot::GetItemsOfTypeCount() {
    if (!IsUnlocked() || !IsEmpty()) return 0;
    // The commander left out of the count is the one currently selected, not this slot's
    // CommanderId, so the result changes with the selection.
    const std::uint32_t selected = CommandersHandler::Instance().SelectedCommanderID();
    std::int32_t count = 0;
    for (const auto& item : Game::Instance().CommanderSupplyItems) {
        if (item && item->SlotId == 0 && !item->IsEquipped && item->CommanderId != selected) ++count;
    }
    return count;
}

}  // namespace bluegray
