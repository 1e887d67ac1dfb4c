// The tutorial's module: the tutorial's answers (TutorialPort, military::MilitaryTutorialPort), the
// player data's onboarding variant, the two side-choice screens, the city tutorial's facade on
// the main scene's interface, and the per-login reset of a pending side choice. Installed once by
// the composition root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "tutorial/tutorial_answers.hpp"

namespace bluegray {

class TutorialModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "tutorial"; }
    void Install(DomainContext& context) override;

  private:
    tutorial::TutorialAnswers answers_;
};

}  // namespace bluegray
