// The city domain's module: reads the city's share of the configuration (the prices of finishing
// timers, the building level table and the requirements), answers the game model's building
// questions, the interface's city questions and what the domains above ask of its buildings, its
// view and its badges, builds the city view with the main scene, shows the player's buildings and
// construction timers on its tiles, and takes the city's pushes (the builder slots' refresh and
// finish, the buildings finished at once, the building capacities). Installed once by the
// composition root; main thread only.
#pragma once

#include "city/city_answers.hpp"
#include "city/military_city_answers.hpp"
#include "core/game/domain_module.hpp"

namespace bluegray {

class CityModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "city"; }
    void Install(DomainContext& context) override;

    // The city's push routes, in the order of the route list.
    static const std::vector<std::string>& PushRoutes();

  private:
    CityAnswers answers_;
    military::CityAnswers militaryAnswers_;
};

}  // namespace bluegray
