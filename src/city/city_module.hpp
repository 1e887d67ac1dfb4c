// The city domain's module: reads the city's share of the configuration (the prices of finishing
// timers, the building level table and the requirements), answers the game model's building
// questions, and takes the building capacities push. Installed once by the composition root;
// main thread only.
#pragma once

#include "city/model/city_model_port.hpp"
#include "core/game/domain_module.hpp"

namespace bluegray {

class CityModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "city"; }
    void Install(DomainContext& context) override;

  private:
    CityModelPort model_;
};

}  // namespace bluegray
