#include "profile/record/kill_counters.hpp"

#include "foundation/engine/ports.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/state/game.hpp"

namespace bluegray::profile {

void OnRefreshCounters(const JsonNode& body) {
    const JsonObject* object = body.if_object();
    if (object == nullptr) return;
    Game& game = Game::Instance();
    const JsonNode* troops = object->if_contains("troopsKilled");
    const JsonNode* monsters = object->if_contains("monstersKilled");
    if (troops != nullptr) game.m_TotalTroopsKilled = ConvertJson::ToUInt32(troops);
    if (monsters != nullptr) game.m_TotalMonstersKilled = ConvertJson::ToUInt32(monsters);
    PlayGamesPort& games = Ports::Get<PlayGamesPort>();
    games.PostToLeaderboard(
        GameCentersData::ForActiveProduct(GameCentersData::Leaderboards::TotalTroopsKilled),
        game.m_TotalTroopsKilled);
    games.PostToLeaderboard(
        GameCentersData::ForActiveProduct(GameCentersData::Leaderboards::TotalMonstersKilled),
        game.m_TotalMonstersKilled);
}

}  // namespace bluegray::profile
