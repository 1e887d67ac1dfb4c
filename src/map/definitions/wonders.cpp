#include "map/definitions/wonders.hpp"

#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

}  // namespace

Wonder::Wonder(const JsonNode& node) {
    if (!node.is_array()) return;
    TypeId = tj::Int(tj::Element(&node, 0), "wonder type");
    const JsonNode* details = tj::Element(&node, 1);
    if (const JsonNode* troops = tj::Member(details, "troops")) Troops.UpdateFromJson(*troops);
    if (const JsonNode* v = tj::Member(details, "contestedPeriod"))
        ContestedDuration = tj::Int(v, "contestedPeriod");
    if (const JsonNode* v = tj::Member(details, "protectedPeriod"))
        ProtectedDuration = tj::Int(v, "protectedPeriod");
    if (const JsonNode* v = tj::Member(details, "forestRadius")) ForestRadius = tj::Int(v, "forestRadius");
    if (const JsonNode* v = tj::Member(details, "size")) Size = tj::Int(v, "size");
    if (const JsonNode* bonuses = tj::Member(details, "bonuses");
        bonuses != nullptr && bonuses->is_object()) {
        for (const auto& [type, value] : bonuses->get_object()) {
            const std::int32_t amount = tj::Int(&value, "wonder bonus");
            if (amount < 1) continue;
            Bonuses.insert_or_assign(tj::KeyInt(type), amount);
            if (!FirstBonus) FirstBonus.emplace(tj::KeyInt(type), amount);
        }
    }
}

WonderTile::WonderTile(std::int32_t kingdomType, const JsonNode& node)
    : KingdomType(GetKingdomType(kingdomType)),
      X(tj::Int(tj::Element(&node, 0), "wonder tile x")),
      Y(tj::Int(tj::Element(&node, 1), "wonder tile y")),
      Coordinates{static_cast<float>(X), static_cast<float>(Y)},
      TypeId(tj::Int(tj::Element(&node, 2), "wonder tile type")) {}

bluegray::KingdomType WonderTile::GetKingdomType(std::int32_t k) {
    if (k == static_cast<std::int32_t>(bluegray::KingdomType::Super)) return bluegray::KingdomType::Super;
    if (k == static_cast<std::int32_t>(bluegray::KingdomType::AvA)) return bluegray::KingdomType::AvA;
    return bluegray::KingdomType::Normal;
}

const Wonder* FindWonder(const Game& game, std::int32_t typeId) {
    for (const auto& wonder : game.Wonders) {
        if (wonder && wonder->TypeId == typeId) return wonder.get();
    }
    return nullptr;
}

WonderTitle::WonderTitle(const JsonNode& bonusesJson) {
    const JsonObject* bonuses = bonusesJson.if_object();
    if (bonuses == nullptr) return;
    for (const auto& [type, value] : *bonuses) {
        AddBonus(tj::KeyInt(type), tj::KeyInt(tj::Text(&value)));
    }
}

void WonderTitle::AssignPlayer(const JsonNode& node) {
    Player player;
    try {
        player.UserId = ConvertJson::ToUInt64(tj::Member(node, "userId"));  // whole, never through a double
    } catch (const std::exception&) {
        player.UserId = 0;  // an unreadable id names nobody
    }
    player.KingdomId = tj::Int(tj::Member(node, "kingdomId"), "title kingdomId");
    player.UserName = tj::Text(tj::Member(node, "userName"));
    player.AllianceAcronym = tj::Text(tj::Member(node, "allianceAcronym"));
    AssignedPlayer = std::move(player);
}

}  // namespace bluegray
