/*
 * Builds sorted arrays of resource tile loot and monument bonuses from the "resourceTiles" table
 * and looks them up by key and level. The constructor makes two passes: one counts the entries to
 * reserve room, the other reads them, sorting each key's levels as soon as the key is done. Loot
 * entries refer to their item ids by offset and count in the shared items_ pool. Because the keys
 * are visited in ascending order, each array ends up ordered by key and then level, the order the
 * binary searches in FindLoot and GetMonumentData need.
 */
#include "map/definitions/resource_tiles_config.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "model/config/tolerant_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// Keys 1 to 5 are read as resources and 11 to 26 as monuments, both ends included. Keys between or
// beyond these ranges, such as 7 or 27, are ignored without a log line.
constexpr std::int32_t kFirstResource = 1;
constexpr std::int32_t kLastResource = 5;
constexpr std::int32_t kFirstMonument = 11;
constexpr std::int32_t kLastMonument = 26;

// The level entries of one key, or none (logged) when the key's value is not an object.
const JsonObject* Levels(const JsonObject& table, std::int32_t key) {
    // An absent key is normal and gives null quietly; only a value of the wrong shape is logged.
    const JsonNode* value = table.if_contains(std::to_string(key));
    if (value == nullptr) return nullptr;
    if (!value->is_object()) log::Warn("[map] \"resourceTiles\" \"{}\" is not an object; skipped", key);
    return value->if_object();
}

}  // namespace

TileBonus::TileBonus(std::int32_t neededLoad, std::int32_t bonusType, std::int32_t bonusValue,
                     std::int32_t duration)
    : NeededLoad(neededLoad), BonusType(bonusType), BonusValue(bonusValue), BonusDuration(duration) {}

// NeededLoad is not read here: it stands beside the booster in the level's node, not inside it,
// and the monument loop fills it in.
TileBonus::TileBonus(const JsonNode& booster)
    : BonusType(tj::Int(tj::Member(booster, "bonusType"), "booster bonusType")),
      BonusValue(tj::Int(tj::Member(booster, "bonusValue"), "booster bonusValue")),
      BonusDuration(tj::Int(tj::Member(booster, "seconds"), "booster seconds")) {}

ResourceTilesConfig::ResourceTilesConfig(const JsonNode& dataObj) {
    const JsonObject* table = dataObj.if_object();
    if (table == nullptr) {
        log::Warn("[map] \"resourceTiles\" is not an object; no resource tile is defined");
        return;
    }
    // Each key's levels sorted by level, a level given twice keeping its last entry (the item pool
    // keeps the runs of both).
    const auto byLevel = [](auto& entries, std::size_t first) {
        // Only the tail that starts at `first` belongs to the current key; sorting from the front
        // would mix the levels of earlier keys into it.
        const auto begin = entries.begin() + static_cast<std::ptrdiff_t>(first);
        // The sort must be stable: equal levels stay in reading order, so the later one overwrites
        // the earlier in the loop below. Levels 3 (a), 1, 3 (b) sort to 1, 3 (a), 3 (b) and are
        // kept as 1, 3 (b).
        std::stable_sort(begin, entries.end(),
                         [](const auto& a, const auto& b) { return a.level < b.level; });
        auto kept = begin;
        for (auto at = begin; at != entries.end(); ++at) {
            if (kept != begin && (kept - 1)->level == at->level) {
                *(kept - 1) = *at;
            } else {
                *kept++ = *at;
            }
        }
        entries.erase(kept, entries.end());
    };
    // Reserved exactly first, so that no grown array is left behind.
    std::size_t lootCount = 0;
    std::size_t itemCount = 0;
    std::size_t monumentCount = 0;
    // This pass has to follow the same ranges and shape checks as the reading loops for the counts
    // to fit. It skips wrong shapes silently, as Levels logs them in the second pass.
    for (std::int32_t key = kFirstResource; key <= kLastMonument; ++key) {
        const JsonNode* value = table->if_contains(std::to_string(key));
        const JsonObject* levels = value != nullptr ? value->if_object() : nullptr;
        if (levels == nullptr || (key > kLastResource && key < kFirstMonument)) continue;
        (key <= kLastResource ? lootCount : monumentCount) += levels->size();
        if (key > kLastResource) continue;
        for (const auto& level : *levels) {
            const JsonNode* items = tj::Member(level.value(), "items");
            if (const JsonArray* array = items != nullptr ? items->if_array() : nullptr)
                itemCount += array->size();
        }
    }
    loot_.reserve(lootCount);
    items_.reserve(itemCount);
    monuments_.reserve(monumentCount);
    for (std::int32_t type = kFirstResource; type <= kLastResource; ++type) {
        const JsonObject* levels = Levels(*table, type);
        if (levels == nullptr) continue;
        // Counts each key whose value is an object, even one without levels; the monument loop
        // adds to the same counter.
        ++typeCount_;
        const std::size_t first = loot_.size();
        for (const auto& [level, value] : *levels) {
            Loot loot;
            loot.type = type;
            loot.level = tj::KeyInt(level);
            loot.minItems = tj::Int(tj::Member(value, "minItems"), "minItems");
            loot.maxItems = tj::Int(tj::Member(value, "maxItems"), "maxItems");
            // The run starts at the pool's current end, and its length is known once the ids are
            // added: with 4 ids in the pool and 2 more read, firstItem is 4 and itemCount 2.
            // Sorting loot_ later does not disturb this, because items_ keeps its order.
            loot.firstItem = static_cast<std::uint32_t>(items_.size());
            const JsonNode* items = tj::Member(value, "items");
            if (const JsonArray* array = items != nullptr ? items->if_array() : nullptr) {
                for (const JsonNode& id : *array) items_.push_back(tj::Int(&id, "resource tile item"));
            }
            loot.itemCount = static_cast<std::uint32_t>(items_.size() - loot.firstItem);
            loot_.push_back(loot);
        }
        byLevel(loot_, first);
    }
    for (std::int32_t monument = kFirstMonument; monument <= kLastMonument; ++monument) {
        const JsonObject* levels = Levels(*table, monument);
        if (levels == nullptr) continue;
        ++typeCount_;
        const std::size_t first = monuments_.size();
        for (const auto& [level, value] : *levels) {
            Monument entry;
            entry.id = monument;
            entry.level = tj::KeyInt(level);
            if (const JsonNode* booster = tj::Member(value, "booster")) entry.bonus = TileBonus(*booster);
            // Must come after the booster: assigning a new TileBonus replaces the whole bonus and
            // would wipe a load set earlier. A level without a booster still gets its load.
            entry.bonus.NeededLoad = tj::Int(tj::Member(value, "neededLoad"), "neededLoad");
            monuments_.push_back(entry);
        }
        byLevel(monuments_, first);
    }
    // Dropped duplicate levels can leave the arrays shorter than what was reserved.
    loot_.shrink_to_fit();
    items_.shrink_to_fit();
    monuments_.shrink_to_fit();
}

const ResourceTilesConfig::Loot* ResourceTilesConfig::FindLoot(std::int32_t type, std::int32_t level) const {
    // Pairs compare by type first and level second, so {2, 9} comes before {3, 1}. The search may
    // stop at a neighbour, hence the check of both fields before the entry is returned.
    const auto at = std::lower_bound(loot_.begin(), loot_.end(), std::pair{type, level},
                                     [](const Loot& entry, const std::pair<std::int32_t, std::int32_t>& key) {
                                         return std::pair{entry.type, entry.level} < key;
                                     });
    return at != loot_.end() && at->type == type && at->level == level ? &*at : nullptr;
}

std::int32_t ResourceTilesConfig::GetMinItems(std::int32_t type, std::int32_t level) const {
    const Loot* loot = FindLoot(type, level);
    // A tile that is not configured gives 0, which a caller can't tell from a configured 0; the
    // same holds for GetMaxItems.
    return loot != nullptr ? loot->minItems : 0;
}

std::int32_t ResourceTilesConfig::GetMaxItems(std::int32_t type, std::int32_t level) const {
    const Loot* loot = FindLoot(type, level);
    return loot != nullptr ? loot->maxItems : 0;
}

std::vector<std::int32_t> ResourceTilesConfig::GetItems(std::int32_t type, std::int32_t level) const {
    const Loot* loot = FindLoot(type, level);
    if (loot == nullptr) return {};
    const auto first = items_.begin() + loot->firstItem;
    return {first, first + loot->itemCount};
}

const TileBonus* ResourceTilesConfig::GetMonumentData(std::int32_t monumentId, std::int32_t level) const {
    const auto at =
        std::lower_bound(monuments_.begin(), monuments_.end(), std::pair{monumentId, level},
                         [](const Monument& entry, const std::pair<std::int32_t, std::int32_t>& key) {
                             return std::pair{entry.id, entry.level} < key;
                         });
    // The pointer leads into monuments_, so it is valid only while this configuration object
    // lives. A new load puts another object in its place, so the pointer should not be kept across
    // loads.
    return at != monuments_.end() && at->id == monumentId && at->level == level ? &at->bonus : nullptr;
}

}  // namespace bluegray
