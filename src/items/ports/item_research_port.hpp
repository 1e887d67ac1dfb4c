// What the instant research item asks of the research subsystem: a research type's string id (its
// text keys are built from it) and its icon sprite. Provided by the research subsystem; without it
// a research has no string id and no icon. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class ItemResearchPort {
  public:
    virtual ~ItemResearchPort() = default;
    virtual std::string ResearchStringId(std::int32_t /*type*/) const { return {}; }
    virtual std::string ResearchIcon(std::int32_t /*type*/) const { return {}; }
};

}  // namespace bluegray
