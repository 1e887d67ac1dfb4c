#include "items/bonuses/booster_definitions.hpp"

#include "model/items/booster_catalogue.hpp"

namespace bluegray {

std::optional<std::string> BoosterDefinitions::BoosterDefinitionName(std::string_view kind) const {
    const BoosterItemData* entry = BoosterCatalogue::FindByKind(kind);
    if (entry == nullptr) return std::nullopt;
    return entry->Name;
}

}  // namespace bluegray
