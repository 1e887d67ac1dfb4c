// The commanders' answer to the castle's leader cards (CastleLeaderWidgetsPort): a
// CommanderPopupButton with rank stars, the first specialisation's row and the commander's talent
// slots, built into the card's places and set up for the leader. Main thread only.
#pragma once

#include "city/ports/castle_leader_widgets_port.hpp"

namespace bluegray {

class CastleLeaderWidgets final : public CastleLeaderWidgetsPort {
  public:
    bool BuildLeaderWidgets(SceneObject& button, SceneObject& specialization, SceneObject& talents) override;
    void SetLeaderWidgets(SceneObject& button, SceneObject& specialization, SceneObject& talents,
                          std::optional<std::uint32_t> commanderId,
                          std::function<void(std::uint32_t)> onTap) override;
};

}  // namespace bluegray
