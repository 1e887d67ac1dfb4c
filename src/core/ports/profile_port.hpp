// What the controller asks of the player profile and settings: the push-notification settings of
// the init data. Provided by the profile subsystem; without it they are not kept. Main thread only.
#pragma once

#include "platform/json/json.hpp"

namespace bluegray {

class ProfilePort {
  public:
    virtual ~ProfilePort() = default;
    virtual void CreatePushSettingsObject(const JsonNode& /*settings*/) {}
};

}  // namespace bluegray
