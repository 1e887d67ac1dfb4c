/*
 * Converts the points of an event's prizes into x positions on the bar, moving the divider and
 * chest of one index together and leaving heights alone.
 */
#include "events/ui/ui_milestone_chest_position.hpp"

#include <algorithm>

#include "model/state/game_event_component.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

void UIMilestoneChestPosition::AdjustChestPositions(const UserGameEvent* gameEvent,
                                                    const GameEventComponent* gameEventComponent) {
    _gameEvent = gameEvent;
    _gameEventComponent = gameEventComponent;
    RectTransform* bar = _sliderTransform.Get();
    if (bar == nullptr || gameEventComponent == nullptr) return;
    // Fewer prizes or dividers than chests would read past their lists: stop at the shortest.
    const std::size_t count =
        std::min({_chestObjects.size(), _pointDividers.size(), gameEventComponent->Rewards.size()});
    for (std::size_t i = 0; i < count; ++i) {
        // The cast keeps the fraction: on a bar 800 wide, a prize needing 25 points stands at 800
        // * 0.25 = 200, and one above 100 lands past the width.
        const float x =
            bar->rect().width * (static_cast<float>(gameEventComponent->Rewards[i].PointsNeeded) / 100.0f);
        for (const Weak<RectTransform>* weak : {&_pointDividers[i], &_chestObjects[i]}) {
            if (RectTransform* rect = weak->Get()) rect->anchoredPosition.x = x;
        }
    }
}

}  // namespace bluegray
