// The alliance domain's module: the ports it answers (the HUD's research questions, the loyalty
// points, the boosters window's expertise rows), the alliance research pushes in the route list's
// order, and its parts of the initial data (the research and expertise state) and of the post-init
// data (the applications to the player's alliance, each element filling the record the intake
// appended). Installed once by the composition root; main thread only.
#pragma once

#include "alliance/alliance_answers.hpp"
#include "core/game/domain_module.hpp"

namespace bluegray {

class AllianceModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "alliance"; }
    void Install(DomainContext& context) override;

  private:
    AllianceAnswers answers_;
};

}  // namespace bluegray
