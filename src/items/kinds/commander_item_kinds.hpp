// The item kinds of the commanders and the saved presets, and the upgrade materials: books of war
// and their packs, golden scrolls, lord and commander experience, equipment parts, talent parts,
// rank points and the preset and skill resets. The factory gives the commander kinds fixed order
// indexes. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "items/model/item.hpp"

namespace bluegray {

// "bookOfWar", "bookOfWarPack", "goldenScroll": materials; Quantity is the number of books or scrolls.
class ItemBookOfWar final : public ItemKindOf<ItemBookOfWar> {
  public:
    explicit ItemBookOfWar(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemBookOfWar(const JsonNode& itemObject);
};
class ItemBookOfWarPack final : public ItemKindOf<ItemBookOfWarPack> {
  public:
    explicit ItemBookOfWarPack(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemBookOfWarPack(const JsonNode& itemObject);
};
class ItemGoldenScroll final : public ItemKindOf<ItemGoldenScroll> {
  public:
    explicit ItemGoldenScroll(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemGoldenScroll(const JsonNode& itemObject);
};

// "equipHeroPreset", "resetHeroPreset", "resetHeroSkills", "resetMarchPreset": one use each.
class ItemEquipHeroPreset final : public ItemKindOf<ItemEquipHeroPreset> {
  public:
    explicit ItemEquipHeroPreset(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemEquipHeroPreset(const JsonNode& itemObject);
};
class ItemResetHeroPreset final : public ItemKindOf<ItemResetHeroPreset> {
  public:
    explicit ItemResetHeroPreset(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemResetHeroPreset(const JsonNode& itemObject);
};
class ItemResetHeroSkills final : public ItemKindOf<ItemResetHeroSkills> {
  public:
    explicit ItemResetHeroSkills(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemResetHeroSkills(const JsonNode& itemObject);
};
class ItemResetMarchPreset final : public ItemKindOf<ItemResetMarchPreset> {
  public:
    explicit ItemResetMarchPreset(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemResetMarchPreset(const JsonNode& itemObject);
};

// "lordXp": experience for the selected commander; Quantity is the points of one item (1 by default).
class ItemLordXp final : public ItemKindOf<ItemLordXp> {
  public:
    explicit ItemLordXp(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemLordXp(const JsonNode& itemObject);
    // The item's server category.
    const std::string& ItemName() const { return ServerCategory(); }
};

// "equipmentPart": a piece of commander equipment.
class ItemEquipmentPart final : public ItemKindOf<ItemEquipmentPart, BaseItemEquipmentSupply> {
  public:
    explicit ItemEquipmentPart(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemEquipmentPart(const JsonNode& itemObject);
    // The commander equipment id; 0 without a typed definition.
    std::int32_t EquipmentId() const;
};

// "commanderTalentParts": its sources are read from the data, and the black market sells it too.
class ItemCommanderTalentPart final : public ItemKindOf<ItemCommanderTalentPart, BaseItemCommanderTalentPart> {
  public:
    explicit ItemCommanderTalentPart(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCommanderTalentPart(const JsonNode& itemObject);
};
// "commanderUniversalTalentParts".
class ItemCommanderUniversalTalentPart final : public ItemKindOf<ItemCommanderUniversalTalentPart> {
  public:
    explicit ItemCommanderUniversalTalentPart(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCommanderUniversalTalentPart(const JsonNode& itemObject);
};
// "rankPoints".
class ItemCommanderRankPoint final : public ItemKindOf<ItemCommanderRankPoint, BaseItemCommanderRankPoint> {
  public:
    explicit ItemCommanderRankPoint(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCommanderRankPoint(const JsonNode& itemObject);
};
// "resetCommanderSkills".
class ItemCommanderResetSkills final : public ItemKindOf<ItemCommanderResetSkills> {
  public:
    explicit ItemCommanderResetSkills(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCommanderResetSkills(const JsonNode& itemObject);
};
// Commander experience; no category of the factory makes it (Quantity 1 by default).
class ItemCommanderXp final : public ItemKindOf<ItemCommanderXp> {
  public:
    explicit ItemCommanderXp(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCommanderXp(const JsonNode& itemObject);
};

}  // namespace bluegray
