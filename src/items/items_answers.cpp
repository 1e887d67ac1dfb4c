#include "items/items_answers.hpp"

#include "items/bonuses/bonuses.hpp"
#include "items/ui/items_windows.hpp"

namespace bluegray {

void ItemsAnswers::OpenResourcesWindow(std::int32_t resource, std::uint32_t quantity) {
    items_windows::OpenResourcesWindow(resource, quantity);
}

float ItemsAnswers::AllianceDonationsCapacityBonus() const {
    return Bonuses::Current()->GetAllianceDonationsCapacityBonus();
}

}  // namespace bluegray
