// The marches domain's module: reads the player's marches, gatherings and alliance gathering from
// the player data into the controller's lists (with their queue timers), takes the marches the
// kingdom map hands over, and answers the troops out on marches and the player's marches out.
// Installed once by the composition root, after the map and the commanders; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "marches/marches_answers.hpp"

namespace bluegray {

class MarchesModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "marches"; }
    void Install(DomainContext& context) override;

    const MarchesAnswers& Answers() const { return answers_; }

  private:
    MarchesAnswers answers_;
    MarchesAllianceAnswers allianceAnswers_;
};

}  // namespace bluegray
