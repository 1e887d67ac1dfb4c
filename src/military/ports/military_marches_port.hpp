// What research asks of the marches: the active march capacity after the march-slot research
// changed (Game::UpdateMarchesCapacity). Provided by the marches subsystem; without it the capacity
// is left as the castle set it. Main thread only.
#pragma once

namespace bluegray {
class Game;
}

namespace bluegray::military {

class MilitaryMarchesPort {
  public:
    virtual ~MilitaryMarchesPort() = default;

    virtual void UpdateMarchesCapacity(Game& /*game*/) {}
};

}  // namespace bluegray::military
