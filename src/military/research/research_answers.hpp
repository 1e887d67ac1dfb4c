// The research subsystem's answers to the layers below: the interface's research queue count and
// the model's research names (the research timer's description). Main thread only.
#pragma once

#include "model/ports/research_names_port.hpp"
#include "ui/ports/research_port.hpp"

namespace bluegray::military {

class ResearchAnswers final : public ResearchPort, public ResearchNamesPort {
  public:
    int AvailableResearchesQueues() const override;
    std::string ResearchName(std::int32_t researchType) const override;
};

}  // namespace bluegray::military
