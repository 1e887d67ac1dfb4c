// What the profile's commander line-up asks of the commanders: the own line-up (the owned
// commanders' positions 1 to 3), setting it after a save the server took, a commander's card for a
// slot, and the line-up picker (every owned commander, those in the line-up marked, at most three
// marked at once). Provided by the commanders; without them the line-up is empty and there is no
// picker. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/state/user.hpp"

namespace bluegray {

class Image;
class SceneObject;

class LineUpCommandersPort {
  public:
    // One slot's commander as drawn.
    struct Card {
        std::uint32_t Id = 0;
        std::string Name;
        std::string Picture;  // sprite name
        std::string RarityText;
        std::int32_t Level = 0;
        std::int32_t Rank = 0;
        std::int32_t MaxRanks = 0;
    };
    // (position from 1, commander id), by position.
    using LineUp = std::vector<std::pair<std::int32_t, std::uint32_t>>;

    virtual ~LineUpCommandersPort() = default;
    virtual LineUp OwnLineUp() const { return {}; }
    // The pairs' positions on their commanders; every other commander leaves the line-up.
    virtual void SetOwnLineUp(const LineUp& /*lineUp*/) {}
    // The commander drawn for `side`; a level or rank of -1 takes the own commander's. None for an
    // id the configuration does not know.
    virtual std::optional<Card> CommanderCard(std::uint32_t /*id*/, PlayerSide /*side*/,
                                              std::int32_t /*level*/, std::int32_t /*rank*/) const {
        return std::nullopt;
    }
    // The picker under `parent` (made on first need, then reused), filled afresh; `onChosen` hears
    // each commander marked (true) or let go (false) until the picker is hidden. None without the
    // commanders.
    virtual SceneObject* ShowLineUpPicker(SceneObject& /*parent*/,
                                          std::function<void(std::uint32_t, bool)> /*onChosen*/) {
        return nullptr;
    }
    virtual void HideLineUpPicker(SceneObject& /*parent*/) {}
    // Loads the commander's portrait for `side` into `picture` (a loading circle over it until it
    // is in); false, with `picture` untouched, without the commanders or for an unknown id.
    virtual bool ShowLineUpPortrait(Image& /*picture*/, std::uint32_t /*id*/, PlayerSide /*side*/) {
        return false;
    }
};

}  // namespace bluegray
