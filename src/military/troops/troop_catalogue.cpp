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

void TroopCatalogue::Publish(List troops) {
    Held() = std::move(troops);
}

void TroopCatalogue::LoadDataFromConfig(const JsonNode& config) {
    const JsonNode* node = json::Member(config, "troops");
    if (node == nullptr) return;
    if (!node->is_array()) {
        log::Warn("[troops] \"troops\" is not an array; the catalogue is kept");
        return;
    }
    List troops;
    for (const JsonNode& element : node->as_array()) troops.push_back(std::make_shared<Troop>(element));
    Publish(std::move(troops));
}

TroopCatalogue::List TroopCatalogue::OfTier(std::uint32_t tier) {
    List found;
    for (const auto& troop : Held()) {
        if (troop && troop->Tier == tier) found.push_back(troop);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a->Type < b->Type; });
    return found;
}

std::shared_ptr<Troop> TroopCatalogue::Find(std::uint32_t tier, std::uint32_t type) {
    for (const auto& troop : Held()) {
        if (troop && troop->Tier == tier && troop->Type == type) return troop;
    }
    return nullptr;
}

}  // namespace bluegray::military
