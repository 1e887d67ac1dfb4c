// The alliance domain's module: the ports it answers (the HUD's research questions, the loyalty
// points, the boosters window's expertise rows, the help, the own help entries of the timers, the
// marketplace's member list), the alliance research, help and gift pushes in the route list's
// order, and its parts of the initial data (the own help entries of the building timers, the gifts,
// the members' help requests, the research and expertise state) and of the post-init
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
