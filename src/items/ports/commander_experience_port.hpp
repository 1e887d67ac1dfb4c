// What the item use asks of the commanders before experience items are used: how much experience
// the selected commander can still take before its rank's level limit, so that a use that would
// waste much of it asks first. Provided by the commanders subsystem; without it there is no
// selected commander and the use goes ahead without asking. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

namespace bluegray {

class CommanderExperiencePort {
  public:
    virtual ~CommanderExperiencePort() = default;
    // None without a selected commander.
    virtual std::optional<std::int64_t> SelectedCommanderRemainingExperience() const { return std::nullopt; }
};

}  // namespace bluegray
