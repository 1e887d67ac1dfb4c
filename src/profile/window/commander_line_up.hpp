// The commander line-up's record, rules and server operations: a fetched line-up entry, the save's
// body, the slots numbered into a line-up (gaps close up), and the fetch and save, each answering
// its callback on the main thread.
//
// Points of attention:
// - A fetch of any code but 200, or a message that is not an array, is an empty line-up; an entry
//   the converters refuse is left out (logged).
// - The save is a success only on 200.
// - Without a main-scene controller nothing is sent (logged) and no callback is called.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray::profile {

inline constexpr std::size_t kLineUpSlots = 3;

struct LineUpCommander {
    std::uint32_t CommanderId = 0;
    std::int32_t Level = 0;
    std::int32_t Rank = 0;
    std::int32_t LineUpPosition = 0;
};

// (position from 1, commander id), in list order.
using CommanderLineUp = std::vector<std::pair<std::int32_t, std::uint32_t>>;

std::vector<LineUpCommander> ReadLineUp(const JsonNode& message);
// {"<position>": id, ...} in list order: the save body's "commanders".
JsonObject LineUpBody(const CommanderLineUp& lineUp);
// The filled slots (id not 0) numbered 1, 2, 3 in slot order.
CommanderLineUp CurrentLineUp(const std::array<std::uint32_t, kLineUpSlots>& slotIds);

void GetCommanderLineUp(std::uint64_t userId, std::function<void(std::vector<LineUpCommander>)> callback);
void ChangeCommanderLineUp(const CommanderLineUp& lineUp, std::function<void(bool)> callback);

}  // namespace bluegray::profile
