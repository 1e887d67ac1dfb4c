/*
 * Takes troop and monster kill counts from the login data and from counter refreshes, keeps the
 * totals in Game and posts them to the Play Games leaderboards. Login values pass through
 * KillCount, which reports a bad one as a LoginShapeError with its key, while a refresh converts
 * directly and ignores a body that is not an object.
 */
#include "profile/record/kill_counters.hpp"

#include "foundation/engine/ports.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"

namespace bluegray::profile {
namespace {

// A count of the login data: a single unsigned value, or a LoginShapeError naming `name`.
std::uint32_t KillCount(const JsonNode& node, std::string_view name) {
    if (node.is_object() || node.is_array() || node.is_null())
        throw LoginShapeError("\"" + std::string(name) + "\": expected a single value, found " +
                              JsonKindName(node));
    try {
        // ConvertJson does not know which key it is reading, so its error is thrown again with the
        // name in front.
        return ConvertJson::ToUInt32(&node);
    } catch (const std::exception& error) {
        throw LoginShapeError("\"" + std::string(name) + "\": " + error.what());
    }
}

void PostKillTotal(const GameCentersData::Entry& board, std::uint32_t total) {
    Ports::Get<PlayGamesPort>().PostToLeaderboard(GameCentersData::ForActiveProduct(board), total);
}

}  // namespace

void ReadTroopsKilled(const LoginValue& value) {
    // Converted before the user is looked up, so a bad value is reported even when there is no
    // profile to store it in.
    const std::uint32_t killed = KillCount(value.Value(), TroopsKilledKey);
    const auto& user = Game::Instance().m_User;
    if (user && user->PlayerProfile) user->PlayerProfile->SetTroopsKilled(killed);
}

void ReadCounters(const LoginValue& value) {
    const JsonObject& counters = value.Object();
    Game& game = Game::Instance();
    // An absent counter leaves its total alone and posts nothing.
    if (const JsonNode* troops = counters.if_contains("troopsKilled")) {
        game.m_TotalTroopsKilled = KillCount(*troops, "troopsKilled");
        const auto& user = game.m_User;
        if (user && user->PlayerProfile) user->PlayerProfile->SetTroopsKilled(game.m_TotalTroopsKilled);
        PostKillTotal(GameCentersData::Leaderboards::TotalTroopsKilled, game.m_TotalTroopsKilled);
    }
    if (const JsonNode* monsters = counters.if_contains("monstersKilled")) {
        game.m_TotalMonstersKilled = KillCount(*monsters, "monstersKilled");
        PostKillTotal(GameCentersData::Leaderboards::TotalMonstersKilled, game.m_TotalMonstersKilled);
    }
}

void OnRefreshCounters(const JsonNode& body) {
    const JsonObject* object = body.if_object();
    if (object == nullptr) return;
    Game& game = Game::Instance();
    const JsonNode* troops = object->if_contains("troopsKilled");
    const JsonNode* monsters = object->if_contains("monstersKilled");
    if (troops != nullptr) game.m_TotalTroopsKilled = ConvertJson::ToUInt32(troops);
    if (monsters != nullptr) game.m_TotalMonstersKilled = ConvertJson::ToUInt32(monsters);
    // Both totals are posted whichever keys arrived. A body with only monstersKilled 12 posts 12
    // and the troop total already stored.
    PlayGamesPort& games = Ports::Get<PlayGamesPort>();
    games.PostToLeaderboard(
        GameCentersData::ForActiveProduct(GameCentersData::Leaderboards::TotalTroopsKilled),
        game.m_TotalTroopsKilled);
    games.PostToLeaderboard(
        GameCentersData::ForActiveProduct(GameCentersData::Leaderboards::TotalMonstersKilled),
        game.m_TotalMonstersKilled);
}

}  // namespace bluegray::profile
