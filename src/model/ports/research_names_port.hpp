// What the model's research timer asks of the research subsystem: a research type's localised name
// (for the timer's description). Provided by the research subsystem; without it a research has no
// name. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class ResearchNamesPort {
  public:
    virtual ~ResearchNamesPort() = default;

    virtual std::string ResearchName(std::int32_t /*researchType*/) const { return {}; }
};

}  // namespace bluegray
