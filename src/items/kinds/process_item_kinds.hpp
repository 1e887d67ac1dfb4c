// The item kinds that act on a running process of another subsystem: liberation passes and their
// packs, the instant research item, the march recall and march speed-up, and the mission refresh,
// with their texts and icons. Only the instant research item has the inventory's use button: the
// others are spent by the prison camp, the marches, the speed-up window and the missions. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/items/item.hpp"

namespace bluegray {

// "liberationPass", "liberationPassPack", "instantLiberationPass", "instantLiberationPassPack":
// Quantity is the number of passes.
class ItemLiberationPass final : public ItemKindOf<ItemLiberationPass> {
  public:
    explicit ItemLiberationPass(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemLiberationPass(const JsonNode& itemObject);
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::string GetStoreTypeDisplay() const override;
};
class ItemLiberationPassPack final : public ItemKindOf<ItemLiberationPassPack> {
  public:
    explicit ItemLiberationPassPack(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemLiberationPassPack(const JsonNode& itemObject);
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::string GetStoreTypeDisplay() const override;
};
class ItemInstantLiberationPass final : public ItemKindOf<ItemInstantLiberationPass> {
  public:
    explicit ItemInstantLiberationPass(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemInstantLiberationPass(const JsonNode& itemObject);
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::string GetStoreTypeDisplay() const override;
};
class ItemInstantLiberationPassPack final : public ItemKindOf<ItemInstantLiberationPassPack> {
  public:
    explicit ItemInstantLiberationPassPack(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemInstantLiberationPassPack(const JsonNode& itemObject);
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::string GetStoreTypeDisplay() const override;
};

// "instantResearch": completes the next level (Level) of a research type.
class ItemInstantResearch final : public ItemKindOf<ItemInstantResearch, BaseItemInstantResearch> {
  public:
    explicit ItemInstantResearch(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemInstantResearch(const JsonNode& itemObject);
    std::int32_t ResearchType() const;
    // The research's icon (empty when it has none), from the interface atlas.
    std::string GetIconSpriteName() const override;
    // The server category, the research's string id and "Title" / "Description".
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // Clears Game::ItemInstantResearchInUse.
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;
};

// "marchRecall".
class ItemMarchRecall final : public ItemKindOf<ItemMarchRecall> {
  public:
    explicit ItemMarchRecall(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemMarchRecall(const JsonNode& itemObject);
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "marchRecall"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};

// "marchSpeedUp": Quantity is the speed-up in percent ("multiplier" times 100, truncated).
class ItemMarchSpeedUp final : public ItemKindOf<ItemMarchSpeedUp> {
  public:
    explicit ItemMarchSpeedUp(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemMarchSpeedUp(const JsonNode& itemObject);
    bool CanUseGeneric() const override { return false; }
    bool CanUseMultiple() const override { return false; }
    std::string GetIconSpriteName() const override {
        return Quantity() == 70 ? "march_boots_special" : "march_boots";
    }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::string GetStoreTypeDisplay() const override;
    // Back to the window before the speed-up window.
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;
};

// "refreshMissions": draws new timed missions of one kind.
class ItemRefreshQuests final : public ItemKindOf<ItemRefreshQuests, BaseItemRefreshQuests> {
  public:
    using Type = ItemRefreshQuestsType;
    explicit ItemRefreshQuests(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemRefreshQuests(const JsonNode& itemObject);
    Type QuestType() const;
    // The quest type's member name ("Daily", "Alliance", "Vip", "None").
    std::string TypeName() const;
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "refresh_" + TypeName(); }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // With gold for one item at its GoldCost (else the store is offered and nothing is sent), back
    // one window and buy and use one.
    static void BuyAndUse(const std::shared_ptr<Item>& item);
};

}  // namespace bluegray
