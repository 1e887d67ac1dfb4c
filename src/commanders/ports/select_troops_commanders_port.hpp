// What the select-troops window asks of the commanders: the player's commanders with what its
// choice compares (level, rarity, the gathering, march-speed and load bonus sums for the target's
// resource) and shows (name, power), the defender's id, a commander's faster-rally-preparation
// bonus, and the commander picker listing the resting commanders. Provided by the commanders
// subsystem; without it the player has no commander to attach and no picker opens. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/state/neighbour_records.hpp"

namespace bluegray {

class SceneObject;

class SelectTroopsCommandersPort {
  public:
    struct CommanderCard {
        std::uint32_t id = 0;
        std::int32_t level = 0;
        std::int32_t rarity = 0;  // ItemRarity: Common 1 .. Legendary 4
        bool resting = false;     // owned (level 1 or more) and Resting
        std::string name;
        std::uint32_t power = 0;
        // Gathering 10 + the resource's gathering bonus + the skills' Gathering.
        float gathering = 0;
        // GatheringMarchSpeed 30 + MarchSpeed 9 + the skills' MarchSpeed.
        float marchSpeed = 0;
        // TroopLoad 8 + the skills' TroopLoad.
        float load = 0;
        // FasterRallyPreparation 60 (seconds off a rally's preparation).
        float fasterRallyPreparation = 0;
    };

    virtual ~SelectTroopsCommandersPort() = default;
    // Every commander of the collection in its order, the gathering sums with the bonus type
    // `resourceBonusType` (FoodGathering 50, ...).
    virtual std::vector<CommanderCard> Commanders(std::int32_t /*resourceBonusType*/) const { return {}; }
    // What the commander (0: none) makes of the player's figures with every bonus: the march size,
    // a load, a march speed (`wonderMarch`: to a wonder). Unchanged without bonuses.
    virtual std::uint32_t RealMarchSize(std::uint32_t size, std::uint32_t /*commanderId*/) const {
        return size;
    }
    virtual double RealTroopLoad(std::int32_t load, std::uint32_t /*commanderId*/) const { return load; }
    virtual float CommanderMarchRealSpeed(float speed, std::uint32_t /*commanderId*/, March::Type /*type*/,
                                          bool /*wonderMarch*/) const {
        return speed;
    }
    // Builds the commander avatar button (portrait, level, stars) under `parent` for `commanderId`
    // and calls `onTap` when it is tapped; none when there is no button to build.
    virtual SceneObject* BuildCommanderButton(SceneObject& /*parent*/, std::uint32_t /*commanderId*/,
                                              std::function<void()> /*onTap*/) {
        return nullptr;
    }
    // Builds the row of the commander's talent slots under `parent`; none without one.
    virtual SceneObject* BuildCommanderTalents(SceneObject& /*parent*/, std::uint32_t /*commanderId*/) {
        return nullptr;
    }
    // Shows the commander picker of the resting commanders over `parent` with `selectedId`
    // selected; `onSelected` gets each choice (also the one it makes as it opens). False when
    // there is no picker to show.
    virtual bool ShowCommanderPicker(SceneObject& /*parent*/, std::uint32_t /*selectedId*/,
                                     std::function<void(std::uint32_t)> /*onSelected*/) {
        return false;
    }
    virtual void HideCommanderPicker(SceneObject& /*parent*/) {}
};

}  // namespace bluegray
