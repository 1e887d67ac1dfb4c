// The items' answers to every port they provide, in one object that their module provides in one
// block: the player data loader's booster question (BoostersPort, see BoosterDefinitions) and the
// interface's catalogue questions and windows (ItemsPort, see CatalogueItems). Main thread only.
#pragma once

#include "items/bonuses/booster_definitions.hpp"
#include "items/model/catalogue_items.hpp"

namespace bluegray {

class ItemsAnswers final : public BoosterDefinitions, public CatalogueItems {
  public:
    void OpenResourcesWindow(std::int32_t resource, std::uint32_t quantity) override;
};

}  // namespace bluegray
