// One reinforcement as a JSON object lists it (ActiveReinforcement): the player with the alliance
// tag, where the troops stand and how many they are. A negative player id marks a reinforcement at
// the kingdom's main wonder (the war zone's centre, display position 256, 512).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray {

class ActiveReinforcement {
  public:
    explicit ActiveReinforcement(const JsonNode& json);

    const std::string& PlayerName() const { return _playerName; }
    std::int32_t PlayerID() const { return _playerId; }
    std::uint32_t DisplayK() const { return _displayK; }
    std::uint32_t DisplayX() const { return _displayX; }
    std::uint32_t DisplayY() const { return _displayY; }
    std::uint32_t Troops() const { return _troops; }
    std::uint32_t CommanderID() const { return _commanderId; }

  private:
    std::string _playerName;
    std::int32_t _playerId = 0;
    std::uint32_t _displayK = 0;
    std::uint32_t _displayX = 0;
    std::uint32_t _displayY = 0;
    std::uint32_t _troops = 0;
    std::uint32_t _commanderId = 0;
};

}  // namespace bluegray
