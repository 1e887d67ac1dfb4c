// The troop catalogue: one Troop per element of the configuration's "troops" array, in array
// order, replaced whole by the next document that holds "troops" (one without it keeps the list).
// The tier count is the model's (Game::MaxTroopsTierLevel: elements / 4, rounded down).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "military/troops/troop.hpp"
#include "model/config/config_document.hpp"
#include "platform/json/json.hpp"

namespace bluegray::military {

class TroopCatalogue {
  public:
    using List = std::vector<std::shared_ptr<Troop>>;

    // GameManager::troops: the catalogue in configuration order.
    static const List& troops();
    static void Publish(List troops);
    // The configuration document's "troops" (when it is an array).
    static void LoadDataFromConfig(const ConfigDocument& config);

    // The troops of one tier, sorted by type ascending.
    static List OfTier(std::uint32_t tier);
    // The troop of a tier and type, or none.
    static std::shared_ptr<Troop> Find(std::uint32_t tier, std::uint32_t type);
};

}  // namespace bluegray::military
