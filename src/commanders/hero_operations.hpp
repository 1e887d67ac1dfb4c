// The single hero's operations and pushes: assigning the hero's skill points
// ("city.cityHandler.useHeroSkillPoints"), resetting a commander's skills with a reset item
// ("city.cityHandler.useItem"), and the "onRefreshHero" and "onRefreshStamina" pushes. Main thread
// only: the pushes arrive here already posted to the main thread.
//
// Points of attention:
// - Only code 200 is success; any other code (0 too: the connection was replaced) takes the
//   failure path.
// - A refused skill assignment gives the hero back the server's last levels and points, rather
//   than taking the assigned points off again: a hero push may have replaced the levels meanwhile.
// - The stamina record is stored with the player's recovery-speed bonus in its production.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::hero_operations {

inline constexpr const char* kUseHeroSkillPoints = "city.cityHandler.useHeroSkillPoints";
inline constexpr const char* kUseItem = "city.cityHandler.useItem";

// {"skills": skillPoints}.
JsonObject AddSkillPointsBody(const JsonObject& skillPoints);
// {"id": item id as text, "commanderId": number, "spendGold": true only when buying}.
JsonObject ResetSkillPointsBody(const std::string& itemId, std::uint32_t commanderId, bool getAndUse);

// The points the client has already assigned to the hero, skill id (decimal text) to the points
// added; starts IAddHeroSkillPoints.
void AddHeroSkillPoints(JsonObject skillPoints);
Routine IAddHeroSkillPoints(JsonObject skillPoints);
// Resets the commander's skills with the reset item; with `getAndUse` the item is bought in the
// same request, after the gold check (which offers the store when short). `onSucces` runs after
// the server accepted.
void ResetSkillPoints(std::string itemId, std::int64_t goldCost, std::uint32_t commanderId,
                      std::function<void()> onSucces, bool getAndUse);
Routine IResetSkillPoints(std::string itemId, std::uint32_t commanderId, std::function<void()> onSucces,
                          bool getAndUse);

// The pushes.
void OnRefreshHero(const JsonNode& body);
void OnRefreshStamina(const JsonNode& body);
// The init data's "stamina" part.
void ReadStamina(const JsonNode& node);

}  // namespace bluegray::hero_operations
