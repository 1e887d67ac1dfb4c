/*
 * Answers the marches by looking a troop up in TroopCatalogue and counting it through TroopCounts.
 */
#include "military/troops/marches_troops_answers.hpp"

#include "military/troops/troop_catalogue.hpp"
#include "military/troops/troop_counts.hpp"

namespace bluegray::military {

// A troop missing from the catalogue gives no figures at all, while one with an unknown type gives
// figures with an empty name.
std::optional<MarchesTroopsPort::TroopFigures> MarchesTroopsAnswers::Figures(std::uint32_t tier,
                                                                             std::uint32_t type) const {
    const auto troop = TroopCatalogue::Find(tier, type);
    if (!troop) return std::nullopt;
    TroopFigures figures;
    figures.realSpeed = troop->RealSpeed;
    figures.load = troop->Load;
    figures.power = troop->Power;
    figures.attack = troop->Attack;
    figures.defense = troop->Defense;
    figures.health = troop->Health;
    figures.name = troop->Name().value_or(std::string());
    return figures;
}

std::int64_t MarchesTroopsAnswers::TotalTroops(std::uint32_t tier, std::uint32_t type) const {
    // True limits the count to the troops at home, without the injured or marching ones.
    return TroopCounts::Of().CalculateTotalTroops(tier, type, true);
}

}  // namespace bluegray::military
