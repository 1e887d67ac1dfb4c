/*
 * Holds the one list of troops, which LoadDataFromConfig builds and Publish swaps in, and which
 * the lookups scan from start to end.
 */
#include "military/troops/troop_catalogue.hpp"

#include <algorithm>

#include "military/military_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray::military {
namespace {

TroopCatalogue::List& Held() {
    static TroopCatalogue::List troops;
    return troops;
}

}  // namespace

const TroopCatalogue::List& TroopCatalogue::troops() {
    return Held();
}

// A reference from troops() shows the new list afterwards, while a shared pointer taken earlier
// keeps its old Troop alive.
void TroopCatalogue::Publish(List troops) {
    Held() = std::move(troops);
}

void TroopCatalogue::LoadDataFromConfig(const ConfigDocument& config) {
    if (!config.Has("troops")) return;
    // Filled aside and published at the end, so a failed read leaves the held list untouched.
    List troops;
    if (!config.ForEachElement("troops", [&troops](const JsonNode& element) {
            troops.push_back(std::make_shared<Troop>(element));
        })) {
        log::Warn("[troops] \"troops\" is not an array; the catalogue is kept");
        return;
    }
    troops.shrink_to_fit();
    Publish(std::move(troops));
}

TroopCatalogue::List TroopCatalogue::OfTier(std::uint32_t tier) {
    List found;
    for (const auto& troop : Held()) {
        if (troop && troop->Tier == tier) found.push_back(troop);
    }
    // The stable sort keeps troops of equal type in configuration order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a->Type < b->Type; });
    return found;
}

// If a tier and type occur twice, the first in configuration order wins.
std::shared_ptr<Troop> TroopCatalogue::Find(std::uint32_t tier, std::uint32_t type) {
    for (const auto& troop : Held()) {
        if (troop && troop->Tier == tier && troop->Type == type) return troop;
    }
    return nullptr;
}

}  // namespace bluegray::military
