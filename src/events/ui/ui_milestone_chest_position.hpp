// Places milestone chests and their dividers along a progress bar: the i-th chest and divider stand
// at the bar's width times the i-th prize's points needed read as a percentage. A free-standing
// layout routine; it needs at least as many prizes and dividers as chests (it stops at the shortest
// list). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class GameEventComponent;
class RectTransform;
class UserGameEvent;

class UIMilestoneChestPosition final : public Component {
  public:
    Weak<RectTransform> _sliderTransform;
    std::vector<Weak<RectTransform>> _chestObjects, _pointDividers;
    std::vector<std::int32_t> _chestPointsNeeded;  // not used

    void AdjustChestPositions(const UserGameEvent* gameEvent, const GameEventComponent* gameEventComponent);

  private:
    const UserGameEvent* _gameEvent = nullptr;
    const GameEventComponent* _gameEventComponent = nullptr;
};

}  // namespace bluegray
