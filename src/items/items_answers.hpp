// The items' answers to every port they provide, in one object that their module provides in one
// block: the player data loader's booster question (BoostersPort, see BoosterDefinitions), the
// interface's catalogue questions and windows (ItemsPort, see CatalogueItems) and the item cell of
// the shared reward lists (RewardCellsPort: the rewards modal's tiles), the donation chances' bonus
// (AllianceDonationsBonusPort) and the quest records' reward items and daily-task sprites
// (QuestItemsPort). Main thread only.
#pragma once

#include "items/bonuses/booster_definitions.hpp"
#include "items/model/catalogue_items.hpp"
#include "model/ports/alliance_donations_bonus_port.hpp"
#include "model/ports/quest_items_port.hpp"
#include "ui/ports/reward_cells_port.hpp"

namespace bluegray {

class ItemsAnswers final : public BoosterDefinitions,
                           public CatalogueItems,
                           public RewardCellsPort,
                           public AllianceDonationsBonusPort,
                           public QuestItemsPort {
  public:
    // QuestItemsPort
    std::optional<QuestRewardItem> RewardItem(std::int32_t id, std::int32_t amount) const override;
    bool CatalogueLoaded() const override;
    std::string DailyTaskSprite(const std::string& what) const override;
    void OpenResourcesWindow(std::int32_t resource, std::uint32_t quantity) override;
    void ShowCommanderItemsReceived(bool supplies,
                                    const std::vector<std::pair<ReceivedItem, std::int32_t>>& items) override;
    SceneObject* BuildItemCell(SceneObject& parent, const std::string& name) override;
    SceneObject* BuildPrizeItemCell(SceneObject& parent, const std::string& name) override;
    float AllianceDonationsCapacityBonus() const override;
};

}  // namespace bluegray
