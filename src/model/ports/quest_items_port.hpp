// What the quest records ask of the item catalogue: a copy of a catalogue item for a reward line,
// with the reward's amount set, and whether the catalogue is loaded yet (the quest lists wait for
// it), and the sprite of a daily task's subject. Provided by the items subsystem; without it no reward item
// is known and the catalogue is never loaded. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace bluegray {

class Item;

// One reward item as a quest shows and sums it.
struct QuestRewardItem {
    std::shared_ptr<Item> item;  // the catalogue copy (its Amount set to the reward's)
    std::string IconSpriteName;
    std::string Title;
    std::int32_t Category = 0;  // the item's category value
    std::int32_t Amount = 0;
    std::uint32_t Quantity = 0;
    bool IsCommanderXp = false;  // a commander-experience item
};

class QuestItemsPort {
  public:
    virtual ~QuestItemsPort() = default;
    // A fresh copy of the catalogue item `id` with its amount set to `amount`; none for an unknown id.
    virtual std::optional<QuestRewardItem> RewardItem(std::int32_t /*id*/, std::int32_t /*amount*/) const {
        return std::nullopt;
    }
    virtual bool CatalogueLoaded() const { return false; }
    // The sprite of a daily task's subject (the daily-task sprite table); empty when it has none.
    virtual std::string DailyTaskSprite(const std::string& /*what*/) const { return {}; }
};

}  // namespace bluegray
