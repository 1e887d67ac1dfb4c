// What the profile answers: the controller's profile questions (ProfilePort) and the alliance's
// flag choice (AllianceFlagPort: "Modal - Set Country" in its alliance mode, for the alliance's
// leader only). The side choice and the push settings are not the profile's to build yet, and keep
// their neutral answers. Main thread only.
#pragma once

#include <memory>

#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "core/ports/profile_port.hpp"

namespace bluegray::profile {

class ProfileAnswers final : public ProfilePort, public AllianceFlagPort {
  public:
    void ShowAllianceFlagSelector(const std::shared_ptr<Alliance>& alliance) override;
};

}  // namespace bluegray::profile
