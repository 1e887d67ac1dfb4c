/*
 * Parses wonder definitions, wonder positions and title data from JSON and finds definitions by
 * type id. The Wonder constructor collects troops and bonuses in scratch vectors, then packs both
 * into one array of exactly the needed length. Troops, Bonuses and FirstBonus decode that array by
 * the same layout, so a change to the layout has to be made in all four places.
 */
#include "map/definitions/wonders.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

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
    std::vector<TroopCount> troops;
    if (const JsonNode* list = tj::Member(details, "troops")) AppendTroopCounts(*list, troops);
    if (const JsonNode* v = tj::Member(details, "contestedPeriod"))
        ContestedDuration = tj::Int(v, "contestedPeriod");
    if (const JsonNode* v = tj::Member(details, "protectedPeriod"))
        ProtectedDuration = tj::Int(v, "protectedPeriod");
    if (const JsonNode* v = tj::Member(details, "forestRadius")) ForestRadius = tj::Int(v, "forestRadius");
    if (const JsonNode* v = tj::Member(details, "size")) Size = tj::Int(v, "size");
    std::vector<std::pair<std::int32_t, std::int32_t>> bonuses;
    if (const JsonNode* list = tj::Member(details, "bonuses"); list != nullptr && list->is_object()) {
        for (const auto& [type, value] : list->get_object()) {
            const std::int32_t amount = tj::Int(&value, "wonder bonus");
            if (amount >= 1) bonuses.emplace_back(tj::KeyInt(type), amount);
        }
    }
    // The counts are kept in 16 bits. A longer list would be cut by the casts below, and the
    // readers would then look for the bonuses at the wrong index, so it throws before anything is
    // packed.
    if (troops.size() > UINT16_MAX || bonuses.size() > UINT16_MAX)
        throw std::length_error("a wonder definition lists too many troops or bonuses");
    troopCount_ = static_cast<std::uint16_t>(troops.size());
    bonusCount_ = static_cast<std::uint16_t>(bonuses.size());
    // Three numbers per troop and two per bonus: 4 troops and 3 bonuses take 18 numbers, with the
    // first bonus at index 12.
    const std::size_t numbers = 3 * troops.size() + 2 * bonuses.size();
    // Leaves the array null with both counts 0; the readers then loop zero times or return early
    // and never read through it.
    if (numbers == 0) return;
    numbers_ = std::make_unique<std::int32_t[]>(numbers);
    std::int32_t* at = numbers_.get();
    for (const TroopCount& troop : troops) {
        *at++ = static_cast<std::int32_t>(troop.tier);
        *at++ = static_cast<std::int32_t>(troop.type);
        *at++ = troop.count;
    }
    for (const auto& [type, value] : bonuses) {
        *at++ = type;
        *at++ = value;
    }
}

// Tier and type are unsigned but stored in signed slots; casting back restores them exactly, also
// above 2147483647.
std::vector<TroopCount> Wonder::Troops() const {
    std::vector<TroopCount> troops;
    troops.reserve(troopCount_);
    for (std::size_t i = 0; i < troopCount_; ++i) {
        const std::int32_t* troop = numbers_.get() + 3 * i;
        troops.push_back(
            {static_cast<std::uint32_t>(troop[0]), static_cast<std::uint32_t>(troop[1]), troop[2]});
    }
    return troops;
}

// Builds a new table on each call, so a caller that needs several values should keep the result.
SortedPairs<std::int32_t, std::int32_t> Wonder::Bonuses() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> bonuses;
    bonuses.reserve(bonusCount_);
    const std::int32_t* first = numbers_.get() + 3 * std::size_t{troopCount_};
    for (std::size_t i = 0; i < bonusCount_; ++i) bonuses.emplace_back(first[2 * i], first[2 * i + 1]);
    return SortedPairs<std::int32_t, std::int32_t>::FromEntries(std::move(bonuses));
}

// Reads the pair straight from the array without building the table. The count check matters:
// without bonuses this place lies past the end of the troops, or the array is null.
std::optional<std::pair<std::int32_t, std::int32_t>> Wonder::FirstBonus() const {
    if (bonusCount_ == 0) return std::nullopt;
    const std::int32_t* first = numbers_.get() + 3 * std::size_t{troopCount_};
    return std::pair{first[0], first[1]};
}

// Members are initialised in the order the class declares them, so X and Y are set before
// Coordinates is made from them. Moving Coordinates above them in the class would break that.
WonderTile::WonderTile(std::int32_t kingdomType, const JsonNode& node)
    : KingdomType(GetKingdomType(kingdomType)),
      X(tj::Int(tj::Element(&node, 0), "wonder tile x")),
      Y(tj::Int(tj::Element(&node, 1), "wonder tile y")),
      Coordinates{static_cast<float>(X), static_cast<float>(Y)},
      TypeId(tj::Int(tj::Element(&node, 2), "wonder tile type")) {}

// The enum is written with its namespace because the member of the same name hides it inside the
// class.
bluegray::KingdomType WonderTile::GetKingdomType(std::int32_t k) {
    if (k == static_cast<std::int32_t>(bluegray::KingdomType::Super)) return bluegray::KingdomType::Super;
    if (k == static_cast<std::int32_t>(bluegray::KingdomType::AvA)) return bluegray::KingdomType::AvA;
    return bluegray::KingdomType::Normal;
}

// Scans the list from the front and skips empty entries. The result still belongs to the game's
// list and holds only as long as that entry does.
const Wonder* FindWonder(const Game& game, std::int32_t typeId) {
    for (const auto& wonder : game.Wonders) {
        if (wonder && wonder->TypeId == typeId) return wonder.get();
    }
    return nullptr;
}

// Entries are appended in the object's order and not merged; a node that is not an object leaves
// the list empty.
WonderTitle::WonderTitle(const JsonNode& bonusesJson) {
    const JsonObject* bonuses = bonusesJson.if_object();
    if (bonuses == nullptr) return;
    BonusesList.reserve(bonuses->size());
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
    // Stored last, once the whole record is read, so a read that throws leaves the previous holder
    // in place.
    AssignedPlayer.emplace(std::move(player));
}

}  // namespace bluegray
