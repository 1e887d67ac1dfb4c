/*
 * Fetches the ranking boards, turns the replies into rows and texts, and hands the results to the
 * game manager's events. A Get function starts a routine on the controller's host; the routine
 * sends its route, waits for the response, converts it where needed and raises an event. No reply
 * is stored, so a listener has to be subscribed when it arrives or the result is dropped.
 */
#include "profile/rankings/rankings_data.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray::rankings {
namespace {

constexpr const char* kLeadersRoute = "city.leaderboardHandler.getLeaderboards";
constexpr const char* kBoardRoute = "city.leaderboardHandler.getLeaderboard";
constexpr const char* kPlayersByPowerRoute = "city.leaderboardHandler.getPlayersByPower";
constexpr const char* kAlliancesByPowerRoute = "city.leaderboardHandler.getAlliancesByPower";
constexpr const char* kPlayerRankingsRoute = "city.profileHandler.getPlayerRankings";
constexpr const char* kBoardNotRanked = "EventLeaderboardPlayerNotRanked";

// These names are also parts of the server's keys: BoardName and RankKey both build on them, so an
// edit here changes both. A value outside the enum gives an empty view.
std::string_view BoardFilterName(RankingsFilterType filter) {
    switch (filter) {
        case RankingsFilterType::ByPower:
            return "ByPower";
        case RankingsFilterType::ByResourcesGathered:
            return "ByResourcesGathered";
        case RankingsFilterType::ByTroopsKilled:
            return "ByTroopsKilled";
        case RankingsFilterType::ByMonstersKilled:
            return "ByMonstersKilled";
    }
    return {};
}

const JsonNode* BoardField(const JsonObject& object, std::string_view key) {
    const auto found = object.find(key);
    return found != object.end() ? &found->value() : nullptr;
}

std::string BoardText(const JsonObject& object, std::string_view key, std::string fallback = {}) {
    const JsonNode* node = BoardField(object, key);
    return node != nullptr && !node->is_null() ? ConvertJson::ToString(node) : fallback;
}

// The angle brackets are raw here. DisplayName and LeaderText escape the result, as rich text
// could take "<ABC>" for markup.
std::string BoardTagged(const std::string& tag, const std::string& name) {
    return tag.empty() ? name : "<" + tag + ">" + name;
}

// A whole number of the row, 0 when the key is absent or null; text that does not read throws.
std::uint64_t BoardCount(const JsonObject& row, std::string_view key) {
    const JsonNode* node = BoardField(row, key);
    return node == nullptr || node->is_null() ? 0 : ConvertJson::ToUInt64(node);
}

// A conversion that throws leaves this function and is caught for that row in BoardRows, so a
// half-filled member does not reach the list.
AllianceMember OneBoardRow(const JsonObject& row, bool isAlliance, const Viewer& viewer,
                           std::string_view scoreKey) {
    AllianceMember member;
    member.Name = BoardText(row, "name");
    member.AllianceAcronym = BoardText(row, "allianceAcronym");
    member.Value = BoardCount(row, scoreKey);
    member.UserId = BoardCount(row, "id");
    member.AvatarId = ConvertJson::ToInt32(BoardField(row, "avatarId"));
    member.Rank = ConvertJson::ToUInt32(BoardField(row, "rank"));
    member.CountryCode = BoardText(row, "countryCode", "XX");
    member.AllianceStatus = BoardText(row, "allianceStatus");
    member.AllianceId = ConvertJson::ToInt32(BoardField(row, "allianceId"));
    member.AllianceName = BoardText(row, "allianceName");
    member.Side = ConvertJson::ToInt32(BoardField(row, "side"));
    member.IsAllianceData = isAlliance;
    // Zero means no viewer or no alliance and has to be ruled out first: with a viewer alliance of
    // 0, a row whose alliance id also reads 0 would otherwise be highlighted.
    member.IsHighlighted = isAlliance ? viewer.allianceId != 0 && member.AllianceId == viewer.allianceId
                                      : viewer.userId != 0 && member.UserId == viewer.userId;
    return member;
}

// A message that is no object, or has no array under "rows", gives null, which the readers turn
// into an empty list. The pointer looks into the message and is valid only as long as the message
// is.
const JsonArray* BoardRowsOf(const JsonNode& message) {
    if (!message.is_object()) return nullptr;
    const JsonNode* rows = BoardField(message.as_object(), "rows");
    return rows != nullptr && rows->is_array() ? &rows->as_array() : nullptr;
}

// The routines run on this component. Without one the request is not sent and no event is raised,
// so the log entry is the only sign.
Component* RankingsHost() {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) log::Error("[rankings] no routine host (no main-scene controller)");
    return host;
}

// Serves both the leaders and a player's ranks, so listeners tell them apart with IsLeadersReply
// and IsPlayerRanksReply. The empty object sent on failure makes both false, yet still tells
// listeners that the request has ended.
void AnnounceLeaders(const Response& response) {
    if (!GameManagerEvents::UpdateLeaderboardsLeaders.HasSubscribers()) return;
    if (response.Code() == Response::OK) {
        GameManagerEvents::UpdateLeaderboardsLeaders.Invoke(response.Message());
    } else {
        GameManagerEvents::UpdateLeaderboardsLeaders.Invoke(JsonNode(JsonObject()));
    }
}

void AnnounceRows(const Rows& rows) {
    if (GameManagerEvents::UpdateLeaderboardDetails.HasSubscribers())
        GameManagerEvents::UpdateLeaderboardDetails.Invoke(rows);
}

Routine ILeaders() {
    Response response;
    co_await RequestManager::Instance().Send(kLeadersRoute, JsonObject(), response);
    AnnounceLeaders(response);
}

// The name is taken by value because the routine still reads it after the wait, when the caller's
// string may be gone.
Routine IBoard(std::string boardName) {
    Response response;
    JsonObject body;
    body["type"] = boardName;
    co_await RequestManager::Instance().Send(kBoardRoute, std::move(body), response);
    // The response code is not consulted: a message without rows converts to an empty list, which
    // is announced too. The viewer is read after the wait, so highlighting follows whoever is
    // signed in when the reply arrives.
    AnnounceRows(BoardRows(response.Message(), boardName, SignedInViewer()));
}

Routine IPlayerRankings(std::uint64_t userId) {
    Response response;
    JsonObject body;
    body["userId"] = userId;
    co_await RequestManager::Instance().Send(kPlayerRankingsRoute, std::move(body), response);
    AnnounceLeaders(response);
}

// Blocks the interface during the request, which the other fetches here do not do, and unblocks it
// after the rows are announced.
Routine IByPower(bool alliances) {
    InterfaceBlocking::Instance().BlockUI("");
    Response response;
    co_await RequestManager::Instance().Send(alliances ? kAlliancesByPowerRoute : kPlayersByPowerRoute,
                                             JsonObject(), response);
    AnnounceRows(alliances ? AlliancesByPowerRows(response.Message())
                           : BoardRows(response.Message(), "playersByPower", SignedInViewer(), "power"));
    InterfaceBlocking::Instance().UnBlockUI("");
}

}  // namespace

std::string BoardName(RankingsScopeType scope, RankingsFilterType filter) {
    // A scope other than kAlliances counts as players; kAlliances with ByTroopsKilled gives
    // "alliancesByTroopsKilled".
    return std::string(scope == kAlliances ? "alliances" : "players") + std::string(BoardFilterName(filter));
}

std::string RankKey(RankingsFilterType filter) {
    std::string key(BoardFilterName(filter));
    // Only the first letter differs from the form used in board names: "ByPower" becomes
    // "byPower". An empty name has no first letter to replace and is left alone.
    if (!key.empty()) key[0] = 'b';
    return key;
}

// One known board name is enough. Whole keys are compared, so "byPower" in a player's ranks does
// not pass for "playersByPower".
bool IsLeadersReply(const JsonNode& node) {
    if (!node.is_object()) return false;
    for (RankingsScopeType scope : {kPlayers, kAlliances})
        for (RankingsFilterType filter : kFilters)
            if (node.as_object().contains(BoardName(scope, filter))) return true;
    return false;
}

bool IsPlayerRanksReply(const JsonNode& node) {
    if (!node.is_object()) return false;
    for (RankingsFilterType filter : kFilters)
        if (node.as_object().contains(RankKey(filter))) return true;
    return false;
}

std::string_view FilterTerm(RankingsFilterType filter) {
    switch (filter) {
        case RankingsFilterType::ByPower:
            return "RankingsPower";
        case RankingsFilterType::ByResourcesGathered:
            return "RankingsResourceGather";
        case RankingsFilterType::ByTroopsKilled:
            return "RankingsTroopsKilled";
        case RankingsFilterType::ByMonstersKilled:
            return "RankingsMonstersKilled";
    }
    return {};
}

std::string_view ScopeTerm(RankingsScopeType scope) {
    return scope == kAlliances ? "Alliance" : "RankingsPlayers";
}

// Without a user both ids stay 0, which OneBoardRow treats as nobody, so no row is highlighted.
Viewer SignedInViewer() {
    const auto& user = Game::Instance().m_User;
    return user ? Viewer{user->Id, user->AllianceId} : Viewer{};
}

Rows BoardRows(const JsonNode& message, std::string_view boardName, const Viewer& viewer,
               std::string_view scoreKey) {
    Rows rows;
    const JsonArray* array = BoardRowsOf(message);
    if (array == nullptr) return rows;
    // The scope is taken from the board's name: "alliancesByPower" contains "alliances", so its
    // rows are matched by alliance id. A new alliance board has to keep that word in its name.
    const bool isAlliance = boardName.find("alliances") != std::string_view::npos;
    for (const JsonNode& row : *array) {
        if (!row.is_object()) continue;
        try {
            rows.push_back(
                std::make_shared<AllianceMember>(OneBoardRow(row.as_object(), isAlliance, viewer, scoreKey)));
        } catch (const std::exception& error) {
            log::Warn("[rankings] a row of {} does not read: {}", boardName, error.what());
        }
    }
    return rows;
}

// This reply calls the tag "acronym", not "allianceAcronym", and only name, tag and power are read
// from it, so no id, rank or highlight is set here.
Rows AlliancesByPowerRows(const JsonNode& message) {
    Rows rows;
    const JsonArray* array = BoardRowsOf(message);
    if (array == nullptr) return rows;
    for (const JsonNode& row : *array) {
        if (!row.is_object()) continue;
        try {
            auto member = std::make_shared<AllianceMember>();
            member->Value = BoardCount(row.as_object(), "power");
            member->Name = BoardText(row.as_object(), "name");
            member->AllianceAcronym = BoardText(row.as_object(), "acronym");
            member->IsAllianceData = true;
            rows.push_back(std::move(member));
        } catch (const std::exception& error) {
            log::Warn("[rankings] an alliance row does not read: {}", error.what());
        }
    }
    // The sort is stable, so alliances of equal power keep the server's order: powers 50, 90, 50
    // come out as 90, the first 50, the second 50.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Value > b->Value; });
    return rows;
}

std::string DisplayName(const AllianceMember& row) {
    return Utils::EscapeRichText(BoardTagged(row.AllianceAcronym, row.Name));
}

std::string LeaderText(const JsonNode& leader) {
    if (!leader.is_object()) return {};
    const JsonObject& object = leader.as_object();
    // Escaping comes before the bold tags are added, so brackets in a name show as text while the
    // tags added below still work as markup.
    std::string text =
        Utils::EscapeRichText(BoardTagged(BoardText(object, "allianceAcronym"), BoardText(object, "name")));
    std::int64_t value = 0;
    // A value that does not convert counts as 0 and only drops the number; the name is still
    // shown.
    try {
        value = ConvertJson::ToInt64(BoardField(object, "value"));
    } catch (const std::exception&) {
        value = 0;
    }
    if (value > 0) text += "   <b>" + Utils::FormatNumber(value) + "</b>";
    return text;
}

std::string RankText(const JsonNode& rank) {
    std::int64_t position = 0;
    if (rank.is_object()) {
        try {
            position = ConvertJson::ToInt64(BoardField(rank.as_object(), "rank"));
        } catch (const std::exception&) {
            position = 0;
        }
    }
    // Rank 100 still gets its number; 101 gives the not-ranked text.
    if (position > 100) return texts::Term(kBoardNotRanked);
    return "<b>#" + Utils::FormatNumber(position) + "</b>";
}

std::string HeaderText(RankingsScopeType scope, const Rows& rows) {
    for (const auto& row : rows) {
        // The first highlighted row decides, and empty pointers are skipped. A viewer missing from
        // the list falls through to the not-ranked text.
        if (!row || !row->IsHighlighted) continue;
        return texts::Term(scope == kAlliances ? "MyAllianceRankLeaderboard" : "MyRankLeaderboard") + ": " +
               Utils::FormatNumber(static_cast<std::uint64_t>(row->Rank));
    }
    return texts::Term(kBoardNotRanked);
}

void GetLeaderboardsLeaders() {
    if (Component* host = RankingsHost()) host->StartRoutine(ILeaders());
}

void GetLeaderboard(const std::string& boardName) {
    if (Component* host = RankingsHost()) host->StartRoutine(IBoard(boardName));
}

void GetPlayerRankings(std::uint64_t userId) {
    if (Component* host = RankingsHost()) host->StartRoutine(IPlayerRankings(userId));
}

void GetPlayersByPowerForLeaderboard() {
    if (Component* host = RankingsHost()) host->StartRoutine(IByPower(false));
}

void GetAlliancesByPowerForLeaderboard() {
    if (Component* host = RankingsHost()) host->StartRoutine(IByPower(true));
}

// This and the three requests below only send and fill the response: the caller has to run the
// routine and read the result, as no host is looked up and no event is raised.
Routine RequestPlayersByResourcesGathered(Response& response) {
    co_await RequestManager::Instance().Send("city.leaderboardHandler.getPlayersByResourcesGathered",
                                             JsonObject(), response);
}

Routine RequestAlliancesByResourcesGathered(Response& response) {
    co_await RequestManager::Instance().Send("city.leaderboardHandler.getAlliancesByResourcesGathered",
                                             JsonObject(), response);
}

Routine RequestPlayersByTroopsKilled(Response& response) {
    co_await RequestManager::Instance().Send("city.leaderboardHandler.getPlayersByTroopsKilled", JsonObject(),
                                             response);
}

Routine RequestAlliancesByTroopsKilled(Response& response) {
    co_await RequestManager::Instance().Send("city.leaderboardHandler.getAlliancesByTroopsKilled",
                                             JsonObject(), response);
}

void FireOnUpdateRankingsLeaders(const JsonNode& node, RankingsScopeType scope, bool isPlayerProfile) {
    if (GameManagerEvents::OnUpdateRankingsLeaders.HasSubscribers())
        GameManagerEvents::OnUpdateRankingsLeaders.Invoke(node, scope, isPlayerProfile);
}

}  // namespace bluegray::rankings
