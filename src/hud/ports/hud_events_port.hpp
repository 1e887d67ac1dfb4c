// What the map-view HUD asks of the alliance-versus-alliance screens: the battlefield status
// panel's timer and refresh. Provided by the event variants subsystem; without it the panel is only
// shown and hidden. Main thread only.
#pragma once

namespace bluegray {

class HudEventsPort {
  public:
    virtual ~HudEventsPort() = default;
    // UIComponentAvAStatus::StartTimer and Refresh.
    virtual void StartAvAStatusTimer() {}
    virtual void RefreshAvAStatus() {}
};

}  // namespace bluegray
