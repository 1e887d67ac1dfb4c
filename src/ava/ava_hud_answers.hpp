// The map HUD's questions the duel answers (HudEventsPort): its battlefield hospital button. The
// battlefield status panel's timer and refresh stay the port's neutral answers until the duel has
// that panel. Main thread only.
#pragma once

#include "hud/ports/hud_events_port.hpp"

namespace bluegray::ava {

class AvAHudAnswers final : public HudEventsPort {
  public:
    bool HasAvAHospitalButton() const override;
    void ToggleAvAHospitalButton(bool visible) override;
    bool HasInjuredAvATroops() const override;
};

}  // namespace bluegray::ava
