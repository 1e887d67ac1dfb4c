// The kingdom map's readers of the login data: each landmark of the init data's "landmarks" (the
// loader hands {"kingdom", "id", "landmark"} and has just added the empty entry to the kingdom's
// list in Game::m_Landmarks, which this fills), and the player data's last killed monster level of
// the normal and of the super-kingdom monster set. Main thread only.
#pragma once

#include "platform/json/json.hpp"

namespace bluegray::map_readers {

void Landmark(const JsonNode& node);
void LastKilledMonsterLevel(const JsonNode& level, bool superWonder);

}  // namespace bluegray::map_readers
