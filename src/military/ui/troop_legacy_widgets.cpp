/*
 * Writes a troop's name and grouped amount into two weakly held labels, skipping on its own
 * whichever is gone.
 */
#include "military/ui/troop_legacy_widgets.hpp"

#include "foundation/format/number_format.hpp"
#include "platform/widgetkit/widget.hpp"

namespace bluegray::military {

void UITroopDetailContainer::Set(const std::string& name, std::int64_t amount) {
    if (WidgetLabel* label = troopName.Get()) label->text = name;
    if (WidgetLabel* label = troopAmount.Get()) label->text = Utils::FormatNumber(amount);
}

}  // namespace bluegray::military
