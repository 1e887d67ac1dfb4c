#include "hud/gold_mine/social_gold_mine.hpp"

#include "city/model/build_requirements_data.hpp"
#include "city/model/requirements.hpp"
#include "city/view/city_view.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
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
    return !id.empty() && id.size() <= 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> SenderQuery(std::string_view senderId) {
    if (!IsSocialId(senderId)) return std::nullopt;
    return std::string(senderId) + "/?fields=name,picture";
}

std::vector<FBGoldReceived>& Received() {
    if (GameManager::HasInstance()) return GameManager::Instance()->fbGoldReceived;
    static std::vector<FBGoldReceived> none;
    none.clear();
    return none;
}

bool IsExpired(const FBGoldReceived& gift) {
    return gift.ExpireTime() <= Clock::ServerNow();
}

std::uint32_t GoldCollectLimit() {
    Game& game = Game::Instance();
    if (!game.hasGoldMineBuilding) return 0;
    CityView* city = CityView::Current();
    const std::optional<std::int32_t> tile =
        city != nullptr ? city->GetBuildingTileId(kGoldMineType) : std::nullopt;
    if (!tile) return 0;
    const auto& buildings = city->CityBuildings();
    if (*tile < 0 || static_cast<std::size_t>(*tile) >= buildings.size() ||
        !buildings[static_cast<std::size_t>(*tile)])
        return 0;
    if (!game.m_Requirements) return 0;
    const std::int32_t level = buildings[static_cast<std::size_t>(*tile)]->Level();
    return static_cast<std::uint32_t>(
        game.m_Requirements->BuildRequirementsData().GetTotalCollectionLimit(level));
}

Routine RequestGoldSent(Response& response) {
    co_await RequestManager::Instance().Send("city.facebookHandler.getGoldSent", JsonObject{}, response);
}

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
