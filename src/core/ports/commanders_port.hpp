// What the account operations ask of the commanders: to forget the current player's commander
// preset choices ("{player}_{commander}_PresetIndex", commander 0: all of them); and what the event
// pass modal asks: the large picture of the first commander one of whose talents is unlocked by
// an item. Provided by the commanders subsystem; without it there are no presets to forget and no
// item is a commander's talent part. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bluegray {

class CommandersPort {
  public:
    virtual ~CommandersPort() = default;
    virtual void DeleteCommanderPresetPrefs(std::uint64_t /*commanderId*/) {}
    // The large picture's address of the first commander with a talent whose part is that item;
    // none when no commander's talent part is that item.
    virtual std::optional<std::string> TalentPartCommanderImage(std::uint32_t /*itemId*/) const {
        return std::nullopt;
    }
};

}  // namespace bluegray
