// The outside services' module: metrics, push messaging, attribution, app links and the install
// referrer, answered from one ServicesAnswers; the attribution's retention days when the player's
// creation date is read. Installed once by the composition root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "services/services_answers.hpp"

namespace bluegray {

class ServicesModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "services"; }
    void Install(DomainContext& context) override;

  private:
    services::ServicesAnswers answers_;
};

}  // namespace bluegray
