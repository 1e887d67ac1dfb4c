// The kingdom map's readers of the login data: the init data's landmarks, the player's own
// kingdom's landmarks, and the player data's last killed monster level of the normal and of the
// super-kingdom monster set. Main thread only.
//
// Points of attention:
// - "landmarks" maps a kingdom id to its landmarks by id. Each kingdom's list in Game::m_Landmarks is
//   made anew; a kingdom whose key, or one of whose ids, is not a number is reported, and that
//   kingdom keeps the landmarks read before it.
// - Game::KingdomLandmarks holds four (KingdomLandmarkCount) whatever the init data holds: the first
//   four of the player's own kingdom, and empty landmarks for the rest; more are reported and left
//   out, never written past the end.
// - "killedMonsterLevelByType" wins: "killedMonsterLevel" is read only when that key is absent.
#pragma once

#include <cstddef>

#include "model/state/login_data_readers.hpp"
#include "platform/json/json.hpp"

namespace bluegray::map_readers {

inline constexpr std::size_t KingdomLandmarkCount = 4;

// The init data's "landmarks" (run with or without the key), then the player's own kingdom's.
void Landmarks(const LoginValue& value);
// The player object's "killedMonsterLevelByType" ("1" the normal set, "2" the super-kingdom set)
// and "killedMonsterLevel" (the normal set).
void KilledMonsterLevelByType(const LoginValue& value);
void KilledMonsterLevel(const LoginValue& value);

void LastKilledMonsterLevel(const JsonNode& level, bool superWonder);

}  // namespace bluegray::map_readers
