#include "map/definitions/monsters.hpp"

#include <algorithm>

#include "foundation/engine/ports.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "model/config/tolerant_json.hpp"

namespace bluegray {
namespace {

using Type = MonsterCacheResource::MonsterType;
namespace tj = tolerant_json;

constexpr std::int32_t kOlderFormStaminaCost = 2000;
constexpr std::int32_t kSuperKind = 2;

// The level table's entries by level, and its highest level (0 for an empty table).
std::int32_t Parse(const JsonNode& table, MonstersData& parsed) {
    parsed.data.clear();
    std::int32_t highest = 0;
    const JsonObject* levels = table.if_object();
    if (levels == nullptr) return 0;
    for (const auto& [key, value] : *levels) {
        MonstersData::Monster monster;
        monster.level = tj::KeyInt(key);
        if (const JsonNode* type = tj::Member(value, "type"))
            monster.type = static_cast<Type>(tj::Int(type, "monster type"));
        if (const JsonNode* troops = tj::Member(value, "troops")) monster.troopsData->UpdateFromJson(*troops);
        highest = std::max(highest, monster.level);
        parsed.data.insert_or_assign(monster.level, std::move(monster));
    }
    return highest;
}

}  // namespace

std::string MonsterCacheResource::MonsterTypeName(MonsterType type) {
    switch (type) {
        case MonsterType::Wraith:
            return "Wraith";
        case MonsterType::Ogre:
            return "Ogre";
        case MonsterType::Dragon:
            return "Dragon";
        default:
            return "None";
    }
}

MonsterHandler::MonsterHandler(const JsonNode& set, const std::shared_ptr<const JsonNode>& shared) {
    if (const JsonNode* cost = tj::Member(set, "staminaCost")) {
        StaminaCost = tj::Int(cost, "monster staminaCost");
    } else {
        // The older form: the node is the level table.
        StaminaCost = kOlderFormStaminaCost;
        m_Monsters = JsonRef(shared, set);
        MaxMonsterLevel = Parse(set, monstersData);
    }
    if (const JsonNode* levels = tj::Member(set, "levels")) {
        m_Monsters = JsonRef(shared, *levels);
        MaxMonsterLevel = Parse(*levels, monstersData);
    }
}

const JsonNode* MonsterHandler::Level(std::int32_t level) const {
    return tj::Member(m_Monsters.get(), std::to_string(level));
}

Type MonsterHandler::GetMonsterType(std::int32_t level) const {
    const JsonNode* type = tj::Member(Level(level), "type");
    return type != nullptr ? static_cast<Type>(tj::Int(type, "monster type")) : Type::None;
}

std::vector<std::int32_t> MonsterHandler::GetRewardsForLevel(std::int32_t level) const {
    std::vector<std::int32_t> rewards;
    const JsonNode* list = tj::Member(Level(level), "rewards");
    if (const JsonArray* array = list != nullptr ? list->if_array() : nullptr) {
        for (const JsonNode& id : *array) rewards.push_back(tj::Int(&id, "monster reward"));
    }
    return rewards;
}

const TroopsData* MonsterHandler::GetMonsterTroops(std::int32_t level) const {
    const auto found = monstersData.data.find(level);
    return found != monstersData.data.end() ? found->second.troopsData.get() : nullptr;
}

std::string MonsterHandler::GetMonsterNameReport(std::int32_t level, std::optional<std::int32_t> reportTheme,
                                                 bool superKingdom) const {
    if (!reportTheme) return {};
    return Ports::Get<MapEventTermsPort>().MonsterTermTranslation(
        MonsterCacheResource::MonsterTypeName(GetMonsterType(level)), *reportTheme, superKingdom);
}

void Monsters::InitDefault(const JsonNode& set, const std::shared_ptr<const JsonNode>& shared) {
    DefaultMonsters = MonsterHandler(set, shared);
}

void Monsters::InitSuperWonder(const JsonNode& set, const std::shared_ptr<const JsonNode>& shared) {
    SuperWonderMonsters = MonsterHandler(set, shared);
}

MonsterHandler& Monsters::Set(std::int32_t kind) {
    return kind == kSuperKind ? SuperWonderMonsters : DefaultMonsters;
}

const MonsterHandler& Monsters::Set(std::int32_t kind) const {
    return kind == kSuperKind ? SuperWonderMonsters : DefaultMonsters;
}

Type Monsters::GetMonsterType(std::int32_t level, std::int32_t kind) const {
    return Set(kind).GetMonsterType(level);
}

std::int32_t Monsters::MaxMonsterLevel(std::int32_t kind) const {
    return Set(kind).MaxMonsterLevel;
}

void Monsters::SetLastKilledMonsterLevel(std::int32_t level, std::int32_t kind) {
    Set(kind).LastKilledMonsterLevel = level;
}

std::int32_t Monsters::GetLastKilledMonsterLevel(std::int32_t kind) const {
    return Set(kind).LastKilledMonsterLevel;
}

std::vector<std::int32_t> Monsters::GetRewardsForLevel(std::int32_t level, std::int32_t kind) const {
    return Set(kind).GetRewardsForLevel(level);
}

std::string Monsters::GetMonsterNameReport(std::int32_t level, std::int32_t kind,
                                           std::optional<std::int32_t> reportTheme) const {
    return Set(kind).GetMonsterNameReport(level, reportTheme, kind == kSuperKind);
}

std::int32_t Monsters::GetStaminaCost(std::int32_t kind) const {
    return Set(kind).StaminaCost;
}

const TroopsData* Monsters::GetMonsterTroops(std::int32_t level, std::int32_t kind) const {
    return Set(kind).GetMonsterTroops(level);
}

}  // namespace bluegray
