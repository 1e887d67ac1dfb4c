// The research and troops domain's module: reads the research level table of the configuration,
// handles the research pushes (levels, each queue's timer and end) on the main thread, and answers
// the interface's research queue count and the model's research names. Installed once by the
// composition root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "military/research/research_answers.hpp"

namespace bluegray::military {

class MilitaryModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "military"; }
    void Install(DomainContext& context) override;

  private:
    ResearchAnswers research_;
};

}  // namespace bluegray::military
