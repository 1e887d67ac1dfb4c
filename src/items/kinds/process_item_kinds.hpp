// The item kinds that act on a running process of another subsystem: liberation passes and their
// packs, the instant research item, the march recall and march speed-up, and the mission refresh.
// Main thread only.
#pragma once

#include <memory>

#include "items/model/item.hpp"

namespace bluegray {

// "liberationPass", "liberationPassPack", "instantLiberationPass", "instantLiberationPassPack":
// Quantity is the number of passes.
class ItemLiberationPass final : public ItemKindOf<ItemLiberationPass> {
  public:
    explicit ItemLiberationPass(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemLiberationPass(const JsonNode& itemObject);
};
class ItemLiberationPassPack final : public ItemKindOf<ItemLiberationPassPack> {
  public:
    explicit ItemLiberationPassPack(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemLiberationPassPack(const JsonNode& itemObject);
};
class ItemInstantLiberationPass final : public ItemKindOf<ItemInstantLiberationPass> {
  public:
    explicit ItemInstantLiberationPass(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemInstantLiberationPass(const JsonNode& itemObject);
};
class ItemInstantLiberationPassPack final : public ItemKindOf<ItemInstantLiberationPassPack> {
  public:
    explicit ItemInstantLiberationPassPack(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemInstantLiberationPassPack(const JsonNode& itemObject);
};

// "instantResearch": completes the next level (Level) of a research type.
class ItemInstantResearch final : public ItemKindOf<ItemInstantResearch, BaseItemInstantResearch> {
  public:
    explicit ItemInstantResearch(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemInstantResearch(const JsonNode& itemObject);
};

// "marchRecall".
class ItemMarchRecall final : public ItemKindOf<ItemMarchRecall> {
  public:
    explicit ItemMarchRecall(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemMarchRecall(const JsonNode& itemObject);
};

// "marchSpeedUp": Quantity is the speed-up in percent ("multiplier" times 100, truncated).
class ItemMarchSpeedUp final : public ItemKindOf<ItemMarchSpeedUp> {
  public:
    explicit ItemMarchSpeedUp(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemMarchSpeedUp(const JsonNode& itemObject);
};

// "refreshMissions": draws new timed missions of one kind.
class ItemRefreshQuests final : public ItemKindOf<ItemRefreshQuests, BaseItemRefreshQuests> {
  public:
    using Type = ItemRefreshQuestsType;
    explicit ItemRefreshQuests(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemRefreshQuests(const JsonNode& itemObject);
};

}  // namespace bluegray
