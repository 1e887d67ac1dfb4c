// What the domains above the marches ask of the player's march slots: whether anything of the
// player's is out (MarchManager::HasActiveMarches), and the march figures on the kingdom map (the
// march manager's list) for a camera to follow. Provided by the marches; without them nothing is
// out and the map shows no march. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

class MarchSlotsPort {
  public:
    virtual ~MarchSlotsPort() = default;
    // Any own march (rally joins and rallies included), gathering, reinforcement sent, or rally
    // the player leads or joined.
    virtual bool HasActiveMarches() const { return false; }

    // A march figure as the map shows it now: its march, its owner, where its moving part stands
    // (view units of the kingdom's container) and its seconds left.
    struct MarchFigure {
        std::uint64_t marchId = 0;
        std::uint64_t userId = 0;
        Vector2 position{};
        double timeLeft = 0;
    };
    // The march manager's figures, in its list's order.
    virtual std::vector<MarchFigure> MarchFigures() const { return {}; }
};

}  // namespace bluegray
