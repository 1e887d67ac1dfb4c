// The player's commander requests: recruiting, raising a talent, assigning skill points and making
// a commander mayor or defender, each a routine on the main-scene controller that sends one request
// and handles its reply; and the "onRefreshCommander" push that applies a commander's new state.
// Main thread only: the pushes arrive here already posted to the main thread.
//
// Points of attention:
// - Only code 200 is success. Every other code (0 too: the connection was replaced) is a failure
//   that recruiting and talent upgrades show as a toast with the server's message, or
//   "ActionNotCompleted" when the reply has none; the talent upgrade's attribution event counts
//   only accepted upgrades.
// - A refused skill assignment gives the commander back the levels and points the server last
//   sent, rather than taking the assigned points off again: a commander push may have replaced
//   the levels meanwhile.
// - A refused role change is silent and leaves the roles as they were.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::commander_operations {

inline constexpr const char* kCreate = "city.commanderHandler.create";
inline constexpr const char* kUpgradeTalent = "city.commanderHandler.upgradeTalent";
inline constexpr const char* kUseSkillPoints = "city.commanderHandler.useHeroSkillPoints";
inline constexpr const char* kSetRole = "city.commanderHandler.setRole";

using ResultCallback = std::function<void(std::int32_t code)>;

// {"commanderId", "talent"}.
JsonObject TalentBody(std::uint64_t commanderId, std::int32_t talentSlotIndex);
// {"skills": skill id to points as decimal text, "commanderId"}.
JsonObject SkillPointsBody(const JsonObject& skillPoints, std::uint32_t commanderId);
// {"role", "commanderId"}.
JsonObject RoleBody(std::uint32_t role, std::uint32_t commanderId);

// Blocks the interface while the request runs; `onResult` gets the reply's code.
void RecruitCommander(std::uint64_t commanderId, std::int32_t talentSlotIndex, ResultCallback onResult);
Routine IRecruitCommander(std::uint64_t commanderId, std::int32_t talentSlotIndex, ResultCallback onResult);
// `talentSlotIndex` counts from 1.
void UpgradeCommanderTalent(std::uint64_t commanderId, std::int32_t talentSlotIndex, ResultCallback onResult);
Routine IUpgradeCommanderTalent(std::uint64_t commanderId, std::int32_t talentSlotIndex,
                                ResultCallback onResult);
// The points the skill windows have already assigned on the commander.
void AddCommanderSkillPoints(JsonObject skillPoints, std::uint32_t commanderId);
Routine IAddCommanderSkillPoints(JsonObject skillPoints, std::uint32_t commanderId);
// `callback` runs only when the server accepted; a refusal changes nothing and is told in a toast.
void SetCommanderRole(std::uint32_t role, std::uint32_t commanderId, std::function<void()> callback);
Routine ISetCommanderRole(std::uint32_t role, std::uint32_t commanderId, std::function<void()> callback);

// Sends nothing: the commander windows' action log is kept only as a call.
void LogCommanderWindowAction(const JsonObject& extraParams);

// The push: applies the state and fires CommanderRefreshed with its id (0 without one).
void OnRefreshCommander(const JsonNode& body);

}  // namespace bluegray::commander_operations
