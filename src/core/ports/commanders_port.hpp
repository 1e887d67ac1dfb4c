// What the account operations ask of the commanders: to forget the current player's commander
// preset choices ("{player}_{commander}_PresetIndex", commander 0: all of them). Provided by the
// commanders subsystem; without it there are no presets to forget. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

class CommandersPort {
  public:
    virtual ~CommandersPort() = default;
    virtual void DeleteCommanderPresetPrefs(std::uint64_t /*commanderId*/) {}
};

}  // namespace bluegray
