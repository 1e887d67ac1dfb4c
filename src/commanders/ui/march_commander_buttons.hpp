// The commanders' answer to the marches' popups (MarchCommanderButtonsPort): a CommanderPopupButton
// set up for a march (SetupForceEnabled) or for a reinforcing defender (SetupForReinforcements), and
// a report commander's talent slots (SetupForReport), and a commander's avatar picture on a side.
// Main thread only.
#pragma once

#include "commanders/ports/march_commander_buttons_port.hpp"

namespace bluegray {

class MarchCommanderButtons final : public MarchCommanderButtonsPort {
  public:
    SceneObject* BuildMarchCommanderButton(SceneObject& parent, float size,
                                           std::uint32_t commanderId) override;
    SceneObject* BuildReinforcementCommanderButton(SceneObject& parent, float size, std::uint32_t commanderId,
                                                   std::int32_t level, std::int32_t side) override;
    SceneObject* BuildReportCommanderTalents(SceneObject& parent, float size, std::uint32_t commanderId,
                                             std::int32_t side,
                                             const std::map<std::int32_t, std::int32_t>& talents) override;
    std::string CommanderAvatarPicture(std::uint32_t commanderId, std::int32_t side) const override;
};

}  // namespace bluegray
