// What the profile answers: the controller's profile questions (ProfilePort). The side choice and
// the push settings are not the profile's to build yet, and keep their neutral answers. Main
// thread only.
#pragma once

#include "core/ports/profile_port.hpp"

namespace bluegray::profile {

class ProfileAnswers final : public ProfilePort {};

}  // namespace bluegray::profile
