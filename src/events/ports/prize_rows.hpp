// The events' prize row of the older widget kit (a prize's icon, name and count over a border) as
// other domains' widget-kit panels fill it: the coupon panel lists a redeemed coupon's prizes in
// it. Main thread only.
#pragma once

#include "platform/json/json.hpp"

namespace bluegray {

class SceneObject;
class WidgetLabel;
class WidgetSprite;

namespace event_prize_rows {

// The row's parts, for a caller that fills them itself (a row that is not an item).
struct PrizeRowParts {
    SceneObject* row = nullptr;
    WidgetLabel* name = nullptr;
    WidgetLabel* multiplier = nullptr;
    WidgetSprite* icon = nullptr;
    SceneObject* border = nullptr;
};

// A prize row (600 by 90) under `parent`.
PrizeRowParts BuildPrizeRow(SceneObject& parent);
// Fills a row made by BuildPrizeRow from a prize {"id", "amount"}: the item's title, icon and
// count; an item the catalogue lacks leaves the row as it was (logged).
void SetPrizeItem(SceneObject& row, const JsonNode& prize);

}  // namespace event_prize_rows
}  // namespace bluegray
