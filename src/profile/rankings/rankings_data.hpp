// The players' and alliances' rankings as the server keeps them: the board names and rank keys, the
// conversion of board rows into ranking rows, the leader and rank texts of the category buttons, and
// the requests that fetch the leaders, one board and a player's own ranks, each handing its result to
// the controller's events (UpdateLeaderboardsLeaders, UpdateLeaderboardDetails) and keeping nothing.
//
// Points of attention:
// - A row keeps the raw name in Name and the alliance tag in AllianceAcronym; DisplayName joins them
//   ("<TAG>name"), escaped for rich text, so the quick profile a row opens gets the raw name.
// - The viewer's own row on a player board is the row whose "id" is the signed-in player's id (names
//   are not unique); on an alliance board every row of the viewer's alliance.
// - A failed leaders or ranks request announces an empty object, a failed board an empty list: the
//   screens then show their not-ranked texts. Rows keep the server's order, except the alliances by
//   power, largest first.
// - A row whose numbers do not read is left out (logged); the rest of the board still shows.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/game_manager_records.hpp"
#include "core/net/response.hpp"
#include "model/state/alliance_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::rankings {

// The two scopes of RankingsScopeType (the controller's records declare the type, its values are
// the rankings' own): the players' boards and the alliances'.
inline constexpr RankingsScopeType kPlayers = static_cast<RankingsScopeType>(0);
inline constexpr RankingsScopeType kAlliances = static_cast<RankingsScopeType>(1);

enum class RankingsFilterType : std::int32_t {
    ByPower = 0,
    ByResourcesGathered = 1,
    ByTroopsKilled = 2,
    ByMonstersKilled = 3,
};

inline constexpr RankingsFilterType kFilters[] = {
    RankingsFilterType::ByPower, RankingsFilterType::ByResourcesGathered, RankingsFilterType::ByTroopsKilled,
    RankingsFilterType::ByMonstersKilled};

using Rows = std::vector<std::shared_ptr<AllianceMember>>;

// "playersByPower", "alliancesByMonstersKilled", ...
std::string BoardName(RankingsScopeType scope, RankingsFilterType filter);
// "byPower", "byTroopsKilled", ...
std::string RankKey(RankingsFilterType filter);
// Both the leaders and a player's ranks arrive through UpdateLeaderboardsLeaders: a leaders reply
// names boards ("playersByPower"), a player's ranks their measures ("byPower"). An empty node (a
// failed request) is neither.
bool IsLeadersReply(const JsonNode& node);
bool IsPlayerRanksReply(const JsonNode& node);
// The measure's term ("RankingsPower", ...) and the scope's ("RankingsPlayers", "Alliance").
std::string_view FilterTerm(RankingsFilterType filter);
std::string_view ScopeTerm(RankingsScopeType scope);

// Who looks: the signed-in player's id and alliance (0 for none).
struct Viewer {
    std::uint64_t userId = 0;
    std::int32_t allianceId = 0;
};
Viewer SignedInViewer();

// The rows of a board reply's "rows" (none without), in the server's order; `scoreKey` is "value"
// for a board and "power" for the players-by-power reply.
Rows BoardRows(const JsonNode& message, std::string_view boardName, const Viewer& viewer,
               std::string_view scoreKey = "value");
// The alliances-by-power reply's rows ("name", "power", "acronym"), largest power first.
Rows AlliancesByPowerRows(const JsonNode& message);

// "<TAG>name" (or the name alone), escaped for rich text.
std::string DisplayName(const AllianceMember& row);
// A leader object's text: the tagged name, then "   <b>value</b>" for a positive value.
std::string LeaderText(const JsonNode& leader);
// A rank object's text: "<b>#rank</b>", or the not-ranked text beyond 100.
std::string RankText(const JsonNode& rank);
// The list header: the viewer's row's rank, or the not-ranked text.
std::string HeaderText(RankingsScopeType scope, const Rows& rows);

// GameManager::GetLeaderboardsLeaders, GetLeaderboard(name), GetPlayerRankings(userId),
// GetPlayersByPowerForLeaderboard, GetAlliancesByPowerForLeaderboard.
void GetLeaderboardsLeaders();
void GetLeaderboard(const std::string& boardName);
void GetPlayerRankings(std::uint64_t userId);
void GetPlayersByPowerForLeaderboard();
void GetAlliancesByPowerForLeaderboard();
// The request operations of the boards by resources gathered and by troops killed: each sends its
// route with an empty body and fills `response` with the reply; nothing in the game sends them yet.
// The response outlives the routine.
Routine RequestPlayersByResourcesGathered(Response& response);
Routine RequestAlliancesByResourcesGathered(Response& response);
Routine RequestPlayersByTroopsKilled(Response& response);
Routine RequestAlliancesByTroopsKilled(Response& response);
// Raises OnUpdateRankingsLeaders when it has subscribers.
void FireOnUpdateRankingsLeaders(const JsonNode& node, RankingsScopeType scope, bool isPlayerProfile);

}  // namespace bluegray::rankings
