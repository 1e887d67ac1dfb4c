// What the model's research timer asks of the research subsystem: a research type's localised name
// (for the timer's description, and by its string id for the quest texts). Provided by the research
// subsystem; without it a research has no name. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class ResearchNamesPort {
  public:
    virtual ~ResearchNamesPort() = default;

    virtual std::string ResearchName(std::int32_t /*researchType*/) const { return {}; }
    // The localised name of the research whose string id is `stringId` (quest texts); empty for
    // an id the research table does not hold.
    virtual std::string ResearchNameByStringId(const std::string& /*stringId*/) const { return {}; }
    // The research type of a research key (a quest requirement's "what") and that type's category;
    // {0, 0} for a key that names no research.
    struct TypeAndCategory {
        std::int32_t type = 0;
        std::int32_t category = 0;
    };
    virtual TypeAndCategory ResearchTypeOfKey(const std::string& /*key*/) const { return {}; }
};

}  // namespace bluegray
