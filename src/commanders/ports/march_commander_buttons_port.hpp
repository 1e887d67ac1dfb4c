// What the marches' popups and the mail's reports ask of the commanders: the commander avatar of a
// march (its own level and rank stars) and of a wonder's defender or a report's commander (the level
// the report names, without stars, on its side), and a report commander's talent slots, each built
// under a parent the caller lays out, and a commander's avatar picture on a side. Provided by the commanders
// subsystem; without it no avatar is built and the popups leave the place empty. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace bluegray {

class SceneObject;

class MarchCommanderButtonsPort {
  public:
    virtual ~MarchCommanderButtonsPort() = default;
    // The avatar of commander `commanderId` under `parent`, `size` wide, with the commander's own
    // level and stars; none when the commander is not in the player's table.
    virtual SceneObject* BuildMarchCommanderButton(SceneObject& /*parent*/, float /*size*/,
                                                   std::uint32_t /*commanderId*/) {
        return nullptr;
    }
    // The avatar of a reinforcing commander at `level`, on side `side` (North 1, South 2) when the
    // commander has sides, without rank stars; none when the commander is not in the table.
    virtual SceneObject* BuildReinforcementCommanderButton(SceneObject& /*parent*/, float /*size*/,
                                                           std::uint32_t /*commanderId*/,
                                                           std::int32_t /*level*/, std::int32_t /*side*/) {
        return nullptr;
    }
    // The talent slots of a commander a report names, `size` each, under `parent`: each slot shows
    // the level `talents` (slot number from 1 to level) gives it, on side `side`; none when the
    // commander is not in the table.
    virtual SceneObject* BuildReportCommanderTalents(
        SceneObject& /*parent*/, float /*size*/, std::uint32_t /*commanderId*/, std::int32_t /*side*/,
        const std::map<std::int32_t, std::int32_t>& /*talents*/) {
        return nullptr;
    }
    // The sprite of commander `commanderId`'s avatar picture on side `side` (North 1, South 2; its
    // own when it has no sides); empty when the commander is not in the table.
    virtual std::string CommanderAvatarPicture(std::uint32_t /*commanderId*/, std::int32_t /*side*/) const {
        return {};
    }
};

}  // namespace bluegray
