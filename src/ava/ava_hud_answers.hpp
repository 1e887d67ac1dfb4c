// The map HUD's questions the duel answers (HudEventsPort): its score board's countdown and refresh
// and its battlefield hospital button. Main thread only.
#pragma once

#include "hud/ports/hud_events_port.hpp"

namespace bluegray::ava {

class AvAHudAnswers final : public HudEventsPort {
  public:
    bool HasAvAHospitalButton() const override;
    void ToggleAvAHospitalButton(bool visible) override;
    bool HasInjuredAvATroops() const override;
    void StartAvAStatusTimer() override;
    void RefreshAvAStatus() override;
};

}  // namespace bluegray::ava
