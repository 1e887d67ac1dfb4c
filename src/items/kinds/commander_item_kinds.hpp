// The item kinds of the commanders and the saved presets, and the upgrade materials: books of war
// and their packs, golden scrolls, lord and commander experience, equipment parts, talent parts,
// rank points and the preset and skill resets, with the texts, icons and effects after a use of the
// materials, the lord experience, the equipment part and the preset and reset items. The factory
// gives the commander kinds fixed order indexes. Of these only the equipment part has the
// inventory's generic use button: the materials go to upgrade requirements, the presets and resets
// to the commander and march screens, which spend them with requests of their own. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/text/player_side.hpp"
#include "model/items/item.hpp"

namespace bluegray {

// "bookOfWar", "bookOfWarPack", "goldenScroll": materials; Quantity is the number of books or scrolls.
class ItemBookOfWar final : public ItemKindOf<ItemBookOfWar> {
  public:
    explicit ItemBookOfWar(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemBookOfWar(const JsonNode& itemObject);
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "war_scrolls"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};
class ItemBookOfWarPack final : public ItemKindOf<ItemBookOfWarPack> {
  public:
    explicit ItemBookOfWarPack(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemBookOfWarPack(const JsonNode& itemObject);
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "war_scrolls"; }
    // The number of books, a blank and the book of war's name.
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};
class ItemGoldenScroll final : public ItemKindOf<ItemGoldenScroll> {
  public:
    explicit ItemGoldenScroll(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemGoldenScroll(const JsonNode& itemObject);
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "golden_scrolls"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};

// "equipHeroPreset", "resetHeroPreset", "resetHeroSkills", "resetMarchPreset": one use each.
class ItemEquipHeroPreset final : public ItemKindOf<ItemEquipHeroPreset> {
  public:
    explicit ItemEquipHeroPreset(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemEquipHeroPreset(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "useHeroPreset"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};
class ItemResetHeroPreset final : public ItemKindOf<ItemResetHeroPreset> {
  public:
    explicit ItemResetHeroPreset(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemResetHeroPreset(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "resetHeroPreset"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};
class ItemResetHeroSkills final : public ItemKindOf<ItemResetHeroSkills> {
  public:
    explicit ItemResetHeroSkills(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemResetHeroSkills(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "resetHeroSkillTree"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // The hero's skill tree is cleared and the success is told in the general popup.
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;
};
class ItemResetMarchPreset final : public ItemKindOf<ItemResetMarchPreset> {
  public:
    explicit ItemResetMarchPreset(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemResetMarchPreset(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "resetMarchPreset"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};

// "lordXp": experience for the selected commander; Quantity is the points of one item (1 by default).
class ItemLordXp final : public ItemKindOf<ItemLordXp> {
  public:
    explicit ItemLordXp(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemLordXp(const JsonNode& itemObject);
    // The item's server category.
    const std::string& ItemName() const { return ServerCategory(); }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return ServerCategory() + "Item"; }
    // The server category and "ItemTitle" / "ItemDescription", the points in grouped digits in
    // place of "{POINTS}".
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::string GetStoreTypeDisplay() const override;
    // A toast with one item's points, whatever the number used (the use flow's own toast counts them).
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;
};

// "equipmentPart": a piece of commander equipment.
class ItemEquipmentPart final : public ItemKindOf<ItemEquipmentPart, BaseItemEquipmentSupply> {
  public:
    explicit ItemEquipmentPart(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemEquipmentPart(const JsonNode& itemObject);
    // The commander equipment id; 0 without a typed definition.
    std::int32_t EquipmentId() const;
    std::string GetIconSpriteName() const override {
        return "commander_equipment_" + std::to_string(EquipmentId());
    }
    // The equipment definition's name (empty without one).
    std::string GetTitle() const override;
    std::string GetDescription() const override { return {}; }
    // One line per bonus of the definition's first level: the value, the unit (" Seconds" for
    // bonus type 60, else "%"), a blank and the bonus name. Empty without a definition.
    std::string GetTooltipDescription() const override;
};

// "commanderTalentParts": its sources are read from the data, and the black market sells it too.
class ItemCommanderTalentPart final
    : public ItemKindOf<ItemCommanderTalentPart, BaseItemCommanderTalentPart> {
  public:
    explicit ItemCommanderTalentPart(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCommanderTalentPart(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    // "commanderTalent<icon>".
    std::string GetIconSpriteName() const override;
    // The term "CommanderTalent<icon>_Title" with "{COMMANDER_NAME}" replaced by the owning
    // commander's name for the player's side (kept when no commander owns the part).
    std::string GetTitle() const override;
    // The same for a given side.
    std::string GetTitleForSpecificSide(PlayerSide side) const;
    // The term "CommanderTalent_Description": the first of "{RARITYF}", "{RARITYM}", "{RARITYN}"
    // that occurs replaced by the rarity's term with "_F", "_M" or "_N", then "{COMMANDER_NAME}".
    std::string GetDescription() const override;
    std::uint32_t TalentIconID() const;
};
// "commanderUniversalTalentParts".
class ItemCommanderUniversalTalentPart final : public ItemKindOf<ItemCommanderUniversalTalentPart> {
  public:
    explicit ItemCommanderUniversalTalentPart(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCommanderUniversalTalentPart(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    // "commander_universal_talent_" and the rarity in lower case.
    std::string GetIconSpriteName() const override;
    // The terms "CommanderUniversalTalent<rarity>_Title" and
    // "CommanderUniversalTalentItemGenericDescription".
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // The term "CommanderUniversalTalent<rarity>_TooltipDescription".
    std::string GetTooltipDescription() const override;
};
// "rankPoints".
class ItemCommanderRankPoint final : public ItemKindOf<ItemCommanderRankPoint, BaseItemCommanderRankPoint> {
  public:
    explicit ItemCommanderRankPoint(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCommanderRankPoint(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    // "commander_rank_point_" and the rarity as it is written (Rare, Epic, ...).
    std::string GetIconSpriteName() const override;
    // The terms "CommanderRankPoint<rarity>Title" and "...Description" (the points for "{AMOUNT}").
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::uint32_t TalentID() const;
};
// "resetCommanderSkills".
class ItemCommanderResetSkills final : public ItemKindOf<ItemCommanderResetSkills> {
  public:
    explicit ItemCommanderResetSkills(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCommanderResetSkills(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "resetHeroSkillTree"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};
// Commander experience; no category of the factory makes it (Quantity 1 by default).
class ItemCommanderXp final : public ItemKindOf<ItemCommanderXp> {
  public:
    explicit ItemCommanderXp(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCommanderXp(const JsonNode& itemObject);
    // The item's server category.
    const std::string& ItemName() const { return ServerCategory(); }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "lordXpItem"; }
    // The server category and "ItemTitle" / "ItemDescription", the points in grouped digits in
    // place of "{POINTS}".
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // The points in the short thousands form.
    std::string GetStoreTypeDisplay() const override;
    void AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                      const Response& /*response*/) override {}
};

}  // namespace bluegray
