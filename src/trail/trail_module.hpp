// The trail journey mode's module: the city's trail office and the game's trail questions
// (CityTrailPort, TrailPort) and the trail scene "Veldtrek", whose controller runs the journey.
// The trail has no push routes: everything arrives in replies. Installed once by the composition
// root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "trail/trail_answers.hpp"

namespace bluegray {

class TrailModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "trail"; }
    void Install(DomainContext& context) override;

  private:
    ZOLT::Veldtrek::TrailAnswers answers_;
};

}  // namespace bluegray
