/*
 * Builds tavern keys from catalogue entries, picks their texts and icons by metal, and hands the
 * rewards of a used key to the tavern. The constructor settles the metal once, and the display
 * methods read it back through one getter that tolerates a null definition. A use passes the
 * reply's loot on without interpreting it.
 */
#include "items/kinds/loot_crate_key.hpp"

#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "items/ports/item_tavern_port.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item_json.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

ItemLootCrateKey::ItemLootCrateKey(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemLootCrateKey>()) {
    ItemCategory() = bluegray::ItemCategory::Commander;
    TypedData()->KeyType = item_json::String(itemObject, "type") == "GOLD" ? Type::Gold : Type::Silver;
}

std::string ItemLootCrateKey::GetIconSpriteName() const {
    return KeyType() == Type::Gold ? "key-gold" : "key-silver";
}

std::string ItemLootCrateKey::GetTitle() const {
    return texts::Term(KeyType() == Type::Gold ? "LootCrateKeyGold" : "LootCrateKeySilver");
}

std::string ItemLootCrateKey::GetDescription() const {
    return texts::Term(KeyType() == Type::Gold ? "LootCrateKeyGoldDescription"
                                               : "LootCrateKeySilverDescription");
}

void ItemLootCrateKey::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                                    const Response& response) {
    const JsonNode* loot = tolerant_json::Member(response.Message(), "loot");
    // The port is called even when the reply has no loot; it then gets a default-constructed node.
    Ports::Get<ItemTavernPort>().SetRewardsToShow(loot != nullptr ? *loot : JsonNode());
}

ItemLootCrateKey::Type ItemLootCrateKey::KeyType() const {
    const BaseItemLootCrateKey* data = TypedData();
    // A null definition counts as silver, the same fallback the constructor takes for an unknown
    // type.
    return data == nullptr ? Type::Silver : data->KeyType;
}

}  // namespace bluegray
