// What the profile answers: the controller's profile questions and the lower domains' openers of
// the profile window and the quick profile (ProfilePort), and the alliance's flag choice and flag
// sprite (AllianceFlagPort: "Modal - Set Country" in its alliance mode, for the alliance's leader
// only; the flags atlas's sprite of a code). The push settings are the settings'
// (profile/settings/); the side choice is not the profile's to build yet. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "core/ports/profile_port.hpp"
#include "profile/ports/profile_windows.hpp"
#include "profile/settings/push_settings.hpp"

namespace bluegray::profile {

class ProfileAnswers final : public ProfilePort, public AllianceFlagPort {
  public:
    void ShowAllianceFlagSelector(const std::shared_ptr<Alliance>& alliance) override;
    std::string FlagSpriteName(const std::string& code) const override;
    void CreatePushSettingsObject(const JsonNode& settings) override {
        profile_settings::CreatePushSettingsObject(settings);
    }
    void OpenWindowPlayerProfile(std::uint64_t userId, std::optional<PlayerProfileModal> modal) override {
        profile_windows::OpenWindowPlayerProfile(userId, modal);
    }
    void OpenModalPlayerProfile(const PlayerProfile& profile) override {
        profile_windows::OpenModalPlayerProfile(profile);
    }
};

}  // namespace bluegray::profile
