// What the marches answer today: the troops out on the player's marches and gatherings (for the
// troop counts), and the marches the kingdom map hands over from its zone contents and march
// refreshes, kept by march id until the march figures take them. The march-slot capacity keeps its
// neutral answer until the march slots are built. Provided by the marches module; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "map/ports/map_marches_port.hpp"
#include "marches/core/march_cache_resource.hpp"
#include "military/ports/military_marches_port.hpp"

namespace bluegray {

class MarchesAnswers final : public military::MilitaryMarchesPort, public MapMarchesPort {
  public:
    std::vector<const JsonNode*> MarchAndGatheringTroops() const override;

    // A march of the same id is replaced.
    void AddMarch(const JsonNode& march) override;
    void ClearMarches() override;
    void CleanMarchesNotInView() override;

    // The map's marches, in the order they first arrived.
    const std::vector<std::shared_ptr<MarchCacheResource>>& MapMarches() const { return mapMarches_; }

  private:
    std::vector<std::shared_ptr<MarchCacheResource>> mapMarches_;
};

}  // namespace bluegray
