#include "military/research/research_answers.hpp"

#include "military/research/research_queues.hpp"
#include "military/research/research_types.hpp"

namespace bluegray::military {

int ResearchAnswers::AvailableResearchesQueues() const { return ResearchQueues::Of().AvailableResearchesQueues(); }

std::string ResearchAnswers::ResearchName(std::int32_t researchType) const { return ResearchTypes::names(researchType); }

}  // namespace bluegray::military
