// The events' prize row for other domains' panels.
#include "events/ports/prize_rows.hpp"

#include "events/ui/ui_game_event_prize_rows.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::event_prize_rows {

// The returned pointers are borrowed from the built listing and own nothing; `row` is the object
// to pass to SetPrizeItem.
PrizeRowParts BuildPrizeRow(SceneObject& parent) {
    UIGameEventPrizeListing* listing = UIGameEventPrizeListing::Build(parent);
    return {&listing->Object(), listing->itemName.Get(), listing->multiplierLabel.Get(), listing->icon.Get(),
            listing->border.Get()};
}

// The listing is looked up on the object, so a row without one is left alone.
void SetPrizeItem(SceneObject& row, const JsonNode& prize) {
    if (auto* listing = row.GetComponent<UIGameEventPrizeListing>()) listing->SetItem(prize);
}

}  // namespace bluegray::event_prize_rows
