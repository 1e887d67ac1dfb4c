// What the map-view HUD asks of the alliance-versus-alliance screens: the battlefield status
// panel's timer and refresh, and the battlefield hospital button. Provided by the duel's domain;
// without it the panel is only shown and hidden and there is no hospital button. Main thread only.
#pragma once

namespace bluegray {

class HudEventsPort {
  public:
    virtual ~HudEventsPort() = default;
    // UIComponentAvAStatus::StartTimer and Refresh.
    virtual void StartAvAStatusTimer() {}
    virtual void RefreshAvAStatus() {}
    // UIAvAHospitalButton: whether the map HUD has it, and shown or hidden.
    virtual bool HasAvAHospitalButton() const { return false; }
    virtual void ToggleAvAHospitalButton(bool /*visible*/) {}
    // The duel's injured troops exist and are not empty.
    virtual bool HasInjuredAvATroops() const { return false; }
};

}  // namespace bluegray
