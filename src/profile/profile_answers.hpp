// What the profile answers: the controller's profile questions (ProfilePort) and the alliance's
// flag choice (AllianceFlagPort: "Modal - Set Country" in its alliance mode, for the alliance's
// leader only). The push settings are the settings' (profile/settings/); the side choice is not the
// profile's to build yet. Main thread only.
#pragma once

#include <memory>

#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "core/ports/profile_port.hpp"
#include "profile/settings/push_settings.hpp"

namespace bluegray::profile {

class ProfileAnswers final : public ProfilePort, public AllianceFlagPort {
  public:
    void ShowAllianceFlagSelector(const std::shared_ptr<Alliance>& alliance) override;
    void CreatePushSettingsObject(const JsonNode& settings) override {
        profile_settings::CreatePushSettingsObject(settings);
    }
};

}  // namespace bluegray::profile
