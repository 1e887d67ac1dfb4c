/*
 * Turns a monster set's JSON into compact arrays and answers lookups by level from them.
 * ReadLevels appends the troops and rewards of each level to two shared pools and records in the
 * level's entry where its run starts and how long it is; the entries are then sorted so that Find
 * can search them by halves. The level lookups of MonsterHandler go through Find, and Monsters
 * picks the handler for a kind with Set before passing the call on.
 */
#include "map/definitions/monsters.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/sorted_pairs.hpp"

namespace bluegray {
namespace {

using Type = MonsterCacheResource::MonsterType;
namespace tj = tolerant_json;

constexpr std::int32_t kOlderFormStaminaCost = 2000;
constexpr std::int32_t kSuperKind = 2;

// Gives the pool's current end as the start of the next run. Starts are kept in 32 bits, so a
// larger pool throws instead of wrapping to a wrong offset.
template <typename T>
std::uint32_t PoolSize(const std::vector<T>& pool) {
    if (pool.size() > UINT32_MAX) throw std::length_error("monster table too large");
    return static_cast<std::uint32_t>(pool.size());
}

// Run lengths are kept in 16 bits: 65535 entries fit, while 65536 would wrap to 0 and make the
// level look empty, so it throws.
std::uint16_t RunLength(std::size_t first, std::size_t end) {
    if (end - first > UINT16_MAX) throw std::length_error("monster level lists too many entries");
    return static_cast<std::uint16_t>(end - first);
}

}  // namespace

// The text is also the term that GetMonsterNameReport hands to the translation port, so changing
// it changes the lookup. A configured number that matches no case gives "None".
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

MonsterHandler::MonsterHandler(const JsonNode& set) {
    // The presence of "staminaCost" alone decides which form the set has. A set with a cost but no
    // "levels" keeps a MaxMonsterLevel of 0.
    if (const JsonNode* cost = tj::Member(set, "staminaCost")) {
        StaminaCost = tj::Int(cost, "monster staminaCost");
    } else {
        // The older form: the node is the level table.
        StaminaCost = kOlderFormStaminaCost;
        MaxMonsterLevel = ReadLevels(set);
    }
    if (const JsonNode* levels = tj::Member(set, "levels")) MaxMonsterLevel = ReadLevels(*levels);
}

std::int32_t MonsterHandler::ReadLevels(const JsonNode& table) {
    // The three arrays are emptied together, since the entries of levels_ hold offsets into the
    // two pools.
    levels_ = {};
    troops_ = {};
    rewards_ = {};
    const JsonObject* levels = table.if_object();
    if (levels == nullptr) return 0;
    std::vector<std::pair<std::int32_t, Level>> read;
    read.reserve(levels->size());
    std::int32_t highest = 0;
    for (const auto& [key, value] : *levels) {
        Level level;
        level.level = tj::KeyInt(key);
        if (const JsonNode* type = tj::Member(value, "type")) level.type = tj::Int(type, "monster type");
        // The start is taken before the append and the length after it: with 5 troops in the pool
        // and 3 added, the run is firstTroop 5, troopCount 3. A level without "troops" gets a run
        // of length 0. Rewards work the same way.
        level.firstTroop = PoolSize(troops_);
        if (const JsonNode* troops = tj::Member(value, "troops")) AppendTroopCounts(*troops, troops_);
        level.troopCount = RunLength(level.firstTroop, troops_.size());
        level.firstReward = PoolSize(rewards_);
        const JsonNode* list = tj::Member(value, "rewards");
        if (const JsonArray* array = list != nullptr ? list->if_array() : nullptr) {
            for (const JsonNode& id : *array) rewards_.push_back(tj::Int(&id, "monster reward"));
        }
        level.rewardCount = RunLength(level.firstReward, rewards_.size());
        highest = std::max(highest, level.level);
        read.emplace_back(level.level, level);
    }
    // A level given twice keeps its last entry (the pools keep the runs of both).
    SortCompactEntries(read);
    // The entries now ascend by level without duplicates, which the binary search in Find relies
    // on.
    levels_.reserve(read.size());
    for (const auto& entry : read) levels_.push_back(entry.second);
    // The pools grew without a reserve, so spare room is given back. Runs are offsets, not
    // pointers, and stay right if the arrays move.
    troops_.shrink_to_fit();
    rewards_.shrink_to_fit();
    return highest;
}

const MonsterHandler::Level* MonsterHandler::Find(std::int32_t level) const {
    // The search lands on the first entry not below the level, so the match must still be checked:
    // with levels 1, 5 and 9, asking for 6 lands on 9 and gives null, and asking for 10 lands on
    // the end.
    const auto at = std::lower_bound(levels_.begin(), levels_.end(), level,
                                     [](const Level& entry, std::int32_t l) { return entry.level < l; });
    return at != levels_.end() && at->level == level ? &*at : nullptr;
}

Type MonsterHandler::GetMonsterType(std::int32_t level) const {
    const Level* found = Find(level);
    return found != nullptr ? static_cast<Type>(found->type) : Type::None;
}

std::vector<std::int32_t> MonsterHandler::GetRewardsForLevel(std::int32_t level) const {
    const Level* found = Find(level);
    if (found == nullptr) return {};
    const auto first = rewards_.begin() + found->firstReward;
    // A copy that the caller owns, unlike the troops below.
    return {first, first + found->rewardCount};
}

std::optional<std::span<const TroopCount>> MonsterHandler::GetMonsterTroops(std::int32_t level) const {
    const Level* found = Find(level);
    if (found == nullptr) return std::nullopt;
    // A view into troops_, not a copy: it must not be used after this set is read again or
    // destroyed.
    return std::span<const TroopCount>(troops_).subspan(found->firstTroop, found->troopCount);
}

std::string MonsterHandler::GetMonsterNameReport(std::int32_t level, std::optional<std::int32_t> reportTheme,
                                                 bool superKingdom) const {
    if (!reportTheme) return {};
    // A level that is not configured still goes to the port, under the name "None".
    return Ports::Get<MapEventTermsPort>().MonsterTermTranslation(
        MonsterCacheResource::MonsterTypeName(GetMonsterType(level)), *reportTheme, superKingdom);
}

void Monsters::InitDefault(const JsonNode& set) {
    // The new handler is complete before it is assigned, so a set that throws while being read
    // leaves the old one in place. The assignment replaces everything, LastKilledMonsterLevel
    // included (back to 0), so the killed level has to be set after the set is read.
    DefaultMonsters = MonsterHandler(set);
}

void Monsters::InitSuperWonder(const JsonNode& set) {
    SuperWonderMonsters = MonsterHandler(set);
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
    // The flag comes from the same test as Set, so the name is translated for the set it was
    // looked up in: kind 2 gives true, kinds 1 and 3 give false.
    return Set(kind).GetMonsterNameReport(level, reportTheme, kind == kSuperKind);
}

std::int32_t Monsters::GetStaminaCost(std::int32_t kind) const {
    return Set(kind).StaminaCost;
}

std::optional<std::span<const TroopCount>> Monsters::GetMonsterTroops(std::int32_t level,
                                                                      std::int32_t kind) const {
    return Set(kind).GetMonsterTroops(level);
}

}  // namespace bluegray
