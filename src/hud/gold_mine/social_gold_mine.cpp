/*
 * Answers the gold mine panels' questions about gifts and limits from the game state, and wraps
 * the three gift requests as routines. The rule functions return at once and read GameManager,
 * Game and two ports on each call, so nothing here needs refreshing. The request routines finish
 * when the server call does and leave the result in the caller's Response, which the caller then
 * judges.
 */
#include "hud/gold_mine/social_gold_mine.hpp"

#include "city/ports/city_buildings_port.hpp"
#include "city/ports/city_view_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <algorithm>

namespace bluegray {

namespace social_gold_mine {

bool IsSocialId(std::string_view id) {
    // The length is checked before the characters, and the digits are compared directly, so the
    // result doesn't depend on the locale. "12345" passes; "12/34", "-5" and an empty id don't.
    return !id.empty() && id.size() <= 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> SenderQuery(std::string_view senderId) {
    if (!IsSocialId(senderId)) return std::nullopt;
    return std::string(senderId) + "/?fields=name,picture";
}

// With a controller this is its own list, so changes through the reference change the game state.
// Without one, the shared fallback is emptied on each call, so entries a caller added to it don't
// reach the next caller.
std::vector<FBGoldReceived>& Received() {
    if (GameManager::HasInstance()) return GameManager::Instance()->fbGoldReceived;
    static std::vector<FBGoldReceived> none;
    none.clear();
    return none;
}

bool IsExpired(const FBGoldReceived& gift) {
    // A gift whose expiry time equals the server's present time already counts as expired.
    return gift.ExpireTime() <= Clock::ServerNow();
}

std::uint32_t GoldCollectLimit() {
    Game& game = Game::Instance();
    // Besides a missing mine, no shown level and no loaded requirements also give 0, so a caller
    // can't tell these cases apart by the result.
    if (!game.hasGoldMineBuilding) return 0;
    // The level of the gold mine the city view shows.
    const std::optional<std::int32_t> level = Ports::Get<CityViewPort>().ShownBuildingLevel(kGoldMineType);
    if (!level) return 0;
    if (!game.m_Requirements) return 0;
    return static_cast<std::uint32_t>(Ports::Get<CityBuildingsPort>().GetTotalCollectionLimit(*level));
}

Routine RequestGoldSent(Response& response) {
    co_await RequestManager::Instance().Send("city.facebookHandler.getGoldSent", JsonObject{}, response);
}

// The users and the name are taken by value because the routine outlives the call that starts it;
// both are then moved into the body instead of being copied again.
Routine SendGold(JsonArray users, std::string myFBUserName, Response& response) {
    JsonObject body;
    body["fbUsers"] = std::move(users);
    body["fbName"] = std::move(myFBUserName);
    co_await RequestManager::Instance().Send("city.facebookHandler.sendGold", std::move(body), response);
}

Routine CollectGoldReceived(Response& response) {
    co_await RequestManager::Instance().Send("city.facebookHandler.collectGoldReceived", JsonObject{},
                                             response);
}

}  // namespace social_gold_mine
}  // namespace bluegray
