/*
 * Fills one row of labels from a single upgrade statistic: a non-zero total gives a before and an
 * after value, and a zero total hides the parts that have no figure.
 */
#include "city/ui/ui_upgrade_stat_row.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIUpgradeStatRow::Set(const UpgradeStatRowData& data) {
    views::SetText(_statNameLabel, data.Text);
    if (data.TotalValue != 0) {
        views::SetText(_currentValueLabel, UIComponentDynamicValuesRow::StatBefore(data));
        views::SetText(_nextLevelValueLabel, UIComponentDynamicValuesRow::StatAfter(data));
        return;
    }
    // With no total there is no value to start from, so the arrow and the left label go; a total
    // of 0 with an upgrade of 5 keeps just the name and the after value.
    views::Show(arrowImage, false);
    views::Show(_currentValueLabel, false);
    if (data.UpgradeValue > 0) {
        views::SetText(_nextLevelValueLabel, UIComponentDynamicValuesRow::StatAfter(data));
    } else {
        views::Show(_statsContainer, false);
    }
}

}  // namespace bluegray
