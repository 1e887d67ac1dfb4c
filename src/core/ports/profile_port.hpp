// What the controller asks of the player profile and settings: the side selector, the choose-side
// modal and the push-notification settings of the init data. Provided by the profile subsystem;
// without it none of them exists. Main thread only.
#pragma once

#include "platform/json/json.hpp"

namespace bluegray {

class ProfilePort {
  public:
    virtual ~ProfilePort() = default;
    virtual void ShowPlayerSideSelector() {}
    // Redraws the full-screen choose-side modal when it is loaded; may throw.
    virtual void RedrawChoosePlayerSideModal() {}
    virtual void CreatePushSettingsObject(const JsonNode& /*settings*/) {}
};

}  // namespace bluegray
