// Item definitions: what the configuration says about one item id, built by the item factory from
// the "gameItems" object and shared by the catalogue entry and every copy of it, so a change made
// through one copy (its quantity, its black-market offer, its convert id) is seen by all.
// Kinds that need data of their own use one of the definition classes below, reached through the
// kind's typed view.
//
// Points of attention:
// - SetId stores the text and its numeric value; a text that is not a number raises the
//   conversion's ArgumentError ("Cannot convert argument to int32. Value is ..."). Id() gives the
//   text back as it was set: an id spelled as its number ("10045", as the catalogue's keys are) is
//   kept as the number alone, any other spelling ("0045") as a text of its own.
// - Names that later pick pictures (skin types, chest types, token themes) are kept as the data
//   the server sent; nothing here turns them into paths.
// - A definition is laid out to fit the smallest heap block it can, since the catalogue holds one
//   per item: what few items carry (an unusual id, a black-market offer) lives on the heap apart,
//   the names are two-byte numbers of shared texts, the small fields come last, and a kind's own
//   first four bytes go in the room they leave before the 56th byte. A kind adds only the fields
//   it reads.
// Main thread only, like the catalogue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/items/black_market_detail.hpp"
#include "model/items/item_name_text.hpp"
#include "model/items/item_types.hpp"
#include "model/state/event_theme.hpp"
#include "model/state/sorted_pairs.hpp"

namespace bluegray {

class Item;

struct BaseItem {
    BaseItem() = default;
    BaseItem(const BaseItem&) = default;
    BaseItem& operator=(const BaseItem&) = default;
    BaseItem(BaseItem&&) noexcept = default;
    BaseItem& operator=(BaseItem&&) noexcept = default;
    // Definitions are reached through typed views of their kinds.
    virtual ~BaseItem();

    // The text id as it was set; empty when none was.
    std::string Id() const;
    // The text id; also sets IntegerId (ArgumentError for a text that is not a number).
    void SetId(std::string id);
    // The black-market offer; an empty one until the black market lists the item. The mutable form
    // gives the definition room for one first.
    const bluegray::BlackMarketDetail& BlackMarketDetail() const;
    bluegray::BlackMarketDetail& BlackMarketDetail();

  private:
    // What few definitions carry: an id spelled otherwise than as its number (see above), and a
    // black-market offer. On the heap only when there is one of them. First, so that the fields
    // after it leave room for a kind's own before the record's end.
    struct Rare {
        std::string unusualId;
        bluegray::BlackMarketDetail blackMarket;
    };
    Rare& OwnRare();

    HeapOptional<Rare> rare_;

  public:
    std::int32_t OrderIndex = 0;
    std::int32_t IntegerId = 0;
    // The magnitude, in the kind's unit: seconds, an amount, a count, or 1 for single-effect items.
    std::uint32_t Quantity = 0;
    std::int32_t Weight = 0;
    // 0: the item converts into nothing.
    std::uint32_t ConvertItemID = 0;
    std::int32_t Level = 0;
    ItemOrigins howToObtain;
    // The server's name of the category: one text shared by all the items of it.
    ItemNameText ServerCategory;
    bluegray::ItemCategory ItemCategory = bluegray::ItemCategory::None;
    bool IsTemporary : 1 = false;
    // An id was set and it is spelled as IntegerId.
    bool idIsNumber : 1 = false;
    ItemRarity Rarity = ItemRarity::Common;
    // The kinds' own fields follow, a kind's first four bytes in the room left before the 56th.
};

// ---- Enumerations of the kinds (each kind also names its own as Type or Vanity).
enum class ItemChatBubbleVanity : std::int32_t { Default = 0, StPatrick = 1 };
enum class ItemVanityAvatarVanity : std::int32_t {
    Default = 0,
    StPatrick = 1,
    Wof = 2,
    Easter = 3,
    FathersDay = 4
};
enum class ItemLootCrateKeyType : std::int32_t { Silver = 0, Gold = 1 };
enum class ItemRefreshQuestsType : std::int32_t { None = 0, Daily = 1, Alliance = 2, Vip = 3 };
enum class ItemResourcePackType : std::int32_t {
    None = 0,
    ResourcesChest = 1,
    HolidayChest = 2,
    EasterChest = 3,
    ResourcesPack1 = 4,
    ResourcesPack2 = 5,
    ResourcesPack3 = 6,
    SpeedUpPack1 = 7,
    SpeedUpPack2 = 8,
    SpeedUpPack3 = 9,
    HeroEquipment = 10,
    HeroSupplies = 11,
    CommanderPartsChest = 12,
    VeldChest = 13,
};
enum class ItemSpeedUpType : std::int32_t {
    Normal = 0,
    Train = 1,
    Research = 2,
    Upgrade = 3,
    HealTroops = 4
};
enum class ItemTeleportType : std::int32_t { None = 0, Beginner = 1, Advanced = 2, Random = 3, Super = 4 };
enum class TokenType : std::int32_t { None = 0, Common = 1, Rare = 2, Immigrate = 3, Grind = 4, Shop = 5 };
enum class TokenRarity : std::int32_t { None = 0, Common = 1, Rare = 2 };

// ---- Definition classes, each adding only fields.
struct BaseItemBoost : BaseItem {
    ItemNameText BoostName;  // one text shared by all the boosts of the name
    std::uint32_t BonusValue = 0;
};
// No category of the factory creates it.
struct BaseItemBuilderSlot : BaseItem {
    bool IsPermanent = false;
    std::int32_t Slot = 0;
};
struct BaseItemCastleSkin : BaseItem {
    std::string SkinType;
    std::uint32_t BonusValue = 0;
    std::int32_t BonusType = 0;
    std::int32_t CounterBonusType = 0;
    bool IsDefaultSkin = false;
    bool IsPermanent = false;
};
struct BaseItemChatBubble : BaseItem {
    ItemChatBubbleVanity VanityType = ItemChatBubbleVanity::Default;
    bool IsSelected = false;
};
struct BaseItemCommanderRankPoint : BaseItem {
    std::uint32_t TalentID = 0;
};
struct BaseItemCommanderTalentPart : BaseItem {
    std::uint32_t TalentIconID = 0;
};
// An equipment part's equipment id, or a supply part's supply id.
struct BaseItemEquipmentSupply : BaseItem {
    std::int32_t TypeId = 0;
};
struct BaseItemInstantResearch : BaseItem {
    std::int32_t ResearchType = 0;  // the research type (ResearchTypes::Type)
};
struct BaseItemLootChest : BaseItem {
    ItemNameText Type;  // one text shared by all the chests of the type
};
struct BaseItemLootCrateKey : BaseItem {
    ItemLootCrateKeyType KeyType = ItemLootCrateKeyType::Silver;
};
struct BaseItemPackGameToken : BaseItem {
    std::int32_t Price = 0;  // hundredths of a dollar
    std::int32_t GoldValue = 0;
};
struct BaseItemRefreshQuests : BaseItem {
    ItemRefreshQuestsType QuestType = ItemRefreshQuestsType::None;
};
struct BaseItemResource : BaseItem {
    std::uint8_t Type = 0;  // resource type: 1 stone, 2 wood, 3 iron, 4 food, 5 silver
};
// A chest's contents: catalogue copies with their counts, in the order first listed; a repeated
// item keeps its place and takes the later count.
class ItemCounts {
  public:
    void Set(std::shared_ptr<Item> item, std::int32_t count);
    const std::vector<std::pair<std::shared_ptr<Item>, std::int32_t>>& Entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<std::pair<std::shared_ptr<Item>, std::int32_t>> entries_;
};
struct BaseItemResourcePack : BaseItem {
    ItemCounts m_Items;
    ItemCounts m_EquipmentItems;
    ItemCounts m_SuppliesItems;
    std::string serverChestType;
    ItemResourcePackType ChestType = ItemResourcePackType::None;
    std::int32_t chestItemsAmount = 0;
    std::int32_t chestsuppliesAmount = 0;
};
struct BaseItemSpeedUp : BaseItem {
    ItemSpeedUpType SpeedUpType = ItemSpeedUpType::Normal;
};
struct BaseItemSummonMapFort : BaseItem {
    std::int32_t Type = 0;  // a fort type of the map (FortDetails::Type)
    // The fort's level; hides the base's Level, which the kind does not use.
    std::uint32_t Level = 0;
};
struct BaseItemTeleport : BaseItem {
    ItemTeleportType TeleportType = ItemTeleportType::None;
    std::uint32_t Available = 0;  // seconds a beginner teleport lives
};
struct BaseItemToken : BaseItem {
    bluegray::TokenType TokenType = bluegray::TokenType::None;
    bluegray::EventTheme EventTheme = bluegray::EventTheme::Generic;
    bluegray::TokenRarity TokenRarity = bluegray::TokenRarity::None;
};
struct BaseItemTroop : BaseItem {
    std::int32_t Tier = 0;
    std::int32_t Type = 0;  // troop type: 1 infantry, 2 ranged, 3 cavalry, 4 siege
    std::uint32_t TroopAmount = 0;
};
struct BaseItemVanityAvatar : BaseItem {
    ItemVanityAvatarVanity VanityType = ItemVanityAvatarVanity::Default;
    std::int32_t Side = 0;  // a player side; 3 stands for both
    std::int32_t No = 0;
    std::int32_t AvatarId = 0;
    bool DoubleSided = false;
};
struct BaseItemVanityFrame : BaseItem {
    std::int32_t Side = 0;
    std::int32_t FrameId = 0;
    bool IsSelected = false;
};

}  // namespace bluegray
