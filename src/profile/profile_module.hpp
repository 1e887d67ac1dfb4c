// The profile's module: its answers (ProfilePort), the own profile's castle level and troops killed
// from the initial data, and its screens (the profile window, the quick profile and the titles).
// Installed once by the composition root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "profile/profile_answers.hpp"

namespace bluegray {

class ProfileModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "profile"; }
    void Install(DomainContext& context) override;

  private:
    profile::ProfileAnswers answers_;
};

}  // namespace bluegray
