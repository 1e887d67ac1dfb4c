// What the profile answers: the controller's profile questions (ProfilePort). The push settings are
// the settings' (profile/settings/); the side choice is not the profile's to build yet. Main
// thread only.
#pragma once

#include "core/ports/profile_port.hpp"
#include "profile/settings/push_settings.hpp"

namespace bluegray::profile {

class ProfileAnswers final : public ProfilePort {
  public:
    void CreatePushSettingsObject(const JsonNode& settings) override {
        profile_settings::CreatePushSettingsObject(settings);
    }
};

}  // namespace bluegray::profile
