#include "hud/gold_mine/social_gold_mine.hpp"

#include "city/model/build_requirements_data.hpp"
#include "model/state/building.hpp"
#include "city/model/requirements.hpp"
#include "city/view/city_view.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <algorithm>

namespace bluegray {
namespace {

namespace tj = tolerant_json;

const JsonNode* Path(const JsonNode& node, std::initializer_list<std::string_view> keys) {
    const JsonNode* at = &node;
    for (std::string_view key : keys) {
        at = tj::Member(at, key);
        if (at == nullptr) return nullptr;
    }
    return at;
}

}  // namespace

FBUser FBUser::FromJson(const JsonNode& friendJson) {
    FBUser user;
    user.m_UserId = tj::Text(tj::Member(friendJson, "id"));
    user.m_UserName = tj::Text(tj::Member(friendJson, "name"));
    user.m_UserPictureURL = tj::Text(Path(friendJson, {"picture", "data", "url"}));
    user.UserPictureIsSilhouette = tj::Bool(Path(friendJson, {"picture", "data", "is_silhouette"}));
    return user;
}

FBGoldReceived FBGoldReceived::FromJson(const JsonNode& giftJson) {
    FBGoldReceived gift;
    gift.m_SenderId = tj::Text(tj::Member(giftJson, "senderId"));
    gift.m_TimeLeft = tj::Int(tj::Member(giftJson, "timeLeft"), "timeLeft");
    gift.m_IsCollected = tj::Text(tj::Member(giftJson, "collected")) == "yes";
    if (const auto sent = Utils::ParseExactUtc(tj::Text(tj::Member(giftJson, "sentOn")), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'")) {
        gift.m_ExpireTime = *sent + std::chrono::hours(24);
    }
    return gift;
}

namespace social_gold_mine {

bool IsSocialId(std::string_view id) {
    return !id.empty() && id.size() <= 32 && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> SenderQuery(std::string_view senderId) {
    if (!IsSocialId(senderId)) return std::nullopt;
    return std::string(senderId) + "/?fields=name,picture";
}

std::vector<FBGoldReceived>& Received() {
    static std::vector<FBGoldReceived> gifts;
    return gifts;
}

void LoadReceived(const JsonNode& gifts) {
    std::vector<FBGoldReceived> list;
    if (const JsonArray* array = gifts.if_array()) {
        for (const JsonNode& element : *array) {
            FBGoldReceived gift = FBGoldReceived::FromJson(element);
            if (!IsSocialId(gift.m_SenderId)) {
                log::Warn("gold mine: a gift of a sender whose id is not a social-network id is left out");
                continue;
            }
            list.push_back(std::move(gift));
        }
    }
    Received() = std::move(list);
}

bool OnGoldReceived(const JsonNode& push) {
    const std::string sender = tj::Text(tj::Member(push, "fbSenderId"));
    if (!IsSocialId(sender)) {
        log::Warn("gold mine: a gift push whose sender id is not a social-network id is refused");
        return false;
    }
    auto& gifts = Received();
    const bool known = std::any_of(gifts.begin(), gifts.end(), [&](const FBGoldReceived& g) { return g.m_SenderId == sender; });
    if (!known) {
        FBGoldReceived gift;
        gift.m_SenderId = sender;
        gift.m_ExpireTime = Clock::UtcNow() + std::chrono::hours(24);
        gifts.push_back(std::move(gift));
    }
    const std::string name = Utils::EscapeRichText(tj::Text(tj::Member(push, "fbName")));
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show("Gift received", "You have received a gift from " + name + "!", "gold_l");
    }
    return true;
}

std::uint32_t GoldCollectLimit() {
    Game& game = Game::Instance();
    if (!game.hasGoldMineBuilding) return 0;
    CityView* city = CityView::Current();
    const std::optional<std::int32_t> tile = city != nullptr ? city->GetBuildingTileId(kGoldMineType) : std::nullopt;
    if (!tile) return 0;
    const auto& buildings = city->CityBuildings();
    if (*tile < 0 || static_cast<std::size_t>(*tile) >= buildings.size() || !buildings[static_cast<std::size_t>(*tile)]) return 0;
    if (!game.m_Requirements) return 0;
    const std::int32_t level = buildings[static_cast<std::size_t>(*tile)]->Level();
    return static_cast<std::uint32_t>(game.m_Requirements->BuildRequirementsData().GetTotalCollectionLimit(level));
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
    co_await RequestManager::Instance().Send("city.facebookHandler.collectGoldReceived", JsonObject{}, response);
}

}  // namespace social_gold_mine
}  // namespace bluegray
