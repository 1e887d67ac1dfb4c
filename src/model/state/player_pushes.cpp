/*
 * Copies values from a push body into the game model. Each route finds its member through one
 * shared lookup that treats a missing key and a null alike, then converts the value and stores it.
 * Power and user data need a player record that already exists, while gold and resources go
 * straight to the game object.
 */
#include "model/state/player_pushes.hpp"

#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/resource.hpp"
#include "platform/log/log.hpp"

#include <memory>

namespace bluegray::PlayerPushes {

namespace {

// The result points at a value held elsewhere, so it is for use while the body is alive. Both
// {"gold": null} and {} give a null pointer.
const JsonNode* Member(const JsonNode& body, std::string_view key) {
    const JsonNode* value = DictionaryExtensions::GetValue(body, key);
    return value != nullptr && !value->is_null() ? value : nullptr;
}

}  // namespace

bool HasMember(const JsonNode& body, std::string_view key) {
    return Member(body, key) != nullptr;
}

void ApplyResources(Game& game, const JsonNode& body) {
    // Wood first, as the server's own listing does; the order matters only when a member fails.
    for (const char* key : {"2", "1", "3", "4", "5"}) {
        if (const JsonNode* member = Member(body, key)) game.setResource(std::make_shared<Resource>(*member));
    }
}

bool ApplyPower(Game& game, const JsonNode& body) {
    const JsonNode* power = Member(body, "power");
    if (power == nullptr) return false;
    if (!game.m_User) {
        log::Warn("onRefreshPower before the player record exists; ignored");
        return false;
    }
    // The conversion runs before the assignment, so if it throws, the old power stays.
    game.m_User->Power = ConvertJson::ToInt64(*power);
    return true;
}

std::optional<UserRefresh> ApplyUser(Game& game, const JsonNode& body) {
    const JsonNode* user = Member(body, "user");
    if (user == nullptr) return std::nullopt;
    if (!game.m_User) {
        log::Warn("onRefreshUser before the player record exists; ignored");
        return std::nullopt;
    }
    User& record = *game.m_User;
    UserRefresh refresh;
    // The old alliance and side must be copied before the update rewrites this same record; read
    // afterwards, they would equal the new ones.
    refresh.previousAllianceId = record.AllianceId;
    refresh.previousSide = record.PlayerSide;
    record.UpdateUserData(*user, record.KingdomPass, record.PlayerProfile);
    refresh.allianceId = record.AllianceId;
    refresh.side = record.PlayerSide;
    return refresh;
}

bool ApplyGold(Game& game, const JsonNode& body) {
    const JsonNode* gold = Member(body, "gold");
    const JsonNode* amount = gold != nullptr ? Member(*gold, "amount") : nullptr;
    if (amount == nullptr) return false;
    game.GoldAmount() = ConvertJson::ToUInt32(*amount);
    return true;
}

}  // namespace bluegray::PlayerPushes
