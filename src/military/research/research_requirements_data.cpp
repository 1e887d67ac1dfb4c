/*
 * Turns the nested configuration JSON into flat sorted arrays and answers look-ups on them by
 * binary search. Builder::AddType parses types into nested scratch vectors; Finish then sorts,
 * counts and appends them to the shared arrays. A level record stores just where its runs end, and
 * the accessors take the beginnings from the neighbouring end. The order in which Finish appends
 * and the ends the accessors pair up must therefore change together.
 */
#include "military/research/research_requirements_data.hpp"

#include <algorithm>
#include <iterator>

#include "military/military_json.hpp"
#include "military/research/research_types.hpp"
#include "model/state/sorted_pairs.hpp"
#include "platform/log/log.hpp"

namespace bluegray::military {
namespace {

using IntPair = ResearchRequirementsData::IntPair;

// A missing node passes silently, since optional parts may be absent; a node of another shape is
// logged. Callers get null in both cases and treat them alike.
const JsonObject* AsObject(const JsonNode* node, std::string_view what) {
    if (node == nullptr) return nullptr;
    if (!node->is_object()) {
        log::Warn("[research] {} is not an object; skipped", what);
        return nullptr;
    }
    return &node->as_object();
}

// Appends to what the vector already holds, so several objects can feed one collection. Order and
// repeated keys are left as they come; the level's constructor settles them at its end.
void ReadIntPairs(const JsonNode* node, std::vector<IntPair>& into, std::string_view what) {
    const JsonObject* object = AsObject(node, what);
    if (object == nullptr) return;
    for (const auto& [key, value] : *object) into.emplace_back(json::KeyInt(key), json::Int(&value, what));
}

// An index into one of the table's arrays (a configuration text holds far fewer than 2^32 values).
std::uint32_t Index(std::size_t size) {
    return static_cast<std::uint32_t>(size);
}

template <typename T>
void Append(std::vector<T>& into, const std::vector<T>& from) {
    into.insert(into.end(), from.begin(), from.end());
}

}  // namespace

// One level as read, before the table is laid out flat.
struct ResearchLevelScratch {
    // Level and the run ends stay 0 here. Finish sets them on its own copy, once the level's place
    // in the arrays is known.
    ResearchRequirementLevel record;
    std::vector<IntPair> items, buildings, resources, researches;
    // Kept in the order given, repeats included: unlike the pair collections, this list is not
    // sorted or compacted.
    std::vector<std::uint32_t> commanders;
    std::vector<std::pair<std::string, float>> rewards;

    ResearchLevelScratch() = default;
    explicit ResearchLevelScratch(const JsonNode& node);
};

ResearchLevelScratch::ResearchLevelScratch(const JsonNode& node) {
    record.TimeToComplete = json::Int(json::Member(node, "timeToComplete"), "timeToComplete");
    record.Bonus = json::Int(json::Member(node, "bonus"), "bonus");
    record.TotalBonus = json::Int(json::Member(node, "totalBonus"), "totalBonus");
    record.TotalPower = json::Int(json::Member(node, "totalPower"), "totalPower");
    record.Benefits = json::Int(json::Member(node, "benefits"), "benefits");
    record.TotalBenefits = json::Int(json::Member(node, "totalBenefits"), "totalBenefits");
    if (const JsonObject* given = AsObject(json::Member(node, "rewards"), "\"rewards\"")) {
        for (const auto& [key, value] : *given) {
            // Three reward keys have a place of their own; any other key becomes a named reward
            // with a float amount.
            if (key == "items") {
                if (!value.is_array()) continue;
                // Reward items come as an array of objects, merged into one collection. [{"5": 1},
                // {"7": 2}, {"5": 3}] ends as 5 to 3 and 7 to 2 after the compaction below.
                for (const JsonNode& element : value.as_array())
                    ReadIntPairs(&element, items, "reward items");
            } else if (key == "power") {
                record.RewardPower = json::UInt(&value, "reward power");
            } else if (key == "commanders") {
                if (!value.is_array()) continue;
                for (const JsonNode& id : value.as_array())
                    commanders.push_back(json::UInt(&id, "reward commander"));
            } else {
                // The name is copied, so the scratch does not depend on the JSON node still
                // existing when Finish runs.
                rewards.emplace_back(std::string(key), json::Float(&value, key));
            }
        }
    }
    if (const JsonObject* requirements = AsObject(json::Member(node, "requirements"), "\"requirements\"")) {
        ReadIntPairs(requirements->if_contains("buildings"), buildings, "required buildings");
        ReadIntPairs(requirements->if_contains("resources"), resources, "required resources");
        ReadIntPairs(requirements->if_contains("researches"), researches, "required researches");
    }
    // Each collection as the map it stands for: by key, a key given twice keeping its last value.
    for (auto* pairs : {&items, &buildings, &resources, &researches}) SortCompactEntries(*pairs);
    SortCompactEntries(rewards);
}

// Types in the order they were added, possibly unsorted and with repeats until Finish compacts
// them.
struct ResearchRequirementsData::Builder::Scratch {
    std::vector<std::pair<std::int32_t, std::vector<std::pair<std::int32_t, ResearchLevelScratch>>>> types;
};

ResearchRequirementsData::Builder::Builder() : scratch_(std::make_unique<Scratch>()) {}
// Defined here because destroying the unique_ptr needs the complete Scratch type, which the header
// only declares.
ResearchRequirementsData::Builder::~Builder() = default;

// A levels node that is not an object still records the type, with no levels: HasResearchOfType
// then finds it while Levels is empty.
void ResearchRequirementsData::Builder::AddType(std::string_view key, const JsonNode& levels) {
    std::vector<std::pair<std::int32_t, ResearchLevelScratch>> read;
    if (const JsonObject* object = AsObject(&levels, "a research type's levels")) {
        for (const auto& [levelKey, value] : *object) {
            // Checked before anything is stored, so a malformed level leaves no entry and cannot
            // displace an earlier valid one of the same number.
            if (!value.is_object()) {
                log::Warn("[research] level {} is not an object; skipped", std::string_view(levelKey));
                continue;
            }
            read.emplace_back(json::KeyInt(levelKey), ResearchLevelScratch(value));
        }
        // Level searches this order by halves, so levels must be ascending and unique within their
        // type.
        SortCompactEntries(read);
    }
    // A type added twice is replaced whole in Finish: the later set of levels wins and the two
    // sets are not merged.
    scratch_->types.emplace_back(json::KeyInt(key), std::move(read));
}

ResearchRequirementsData ResearchRequirementsData::Builder::Finish() {
    auto& types = scratch_->types;
    // Must come before the counting and filling, so that dropped duplicates take no room and the
    // types end up in the order Levels searches.
    SortCompactEntries(types);
    // Exactly sized arrays: counted first, then filled.
    std::size_t levels = 0, pairs = 0, commanders = 0, rewards = 0;
    // Gathers the names with repeats, then sorts and thins them. A name's position in this list
    // becomes the index stored with each reward amount.
    std::vector<std::string> names;
    for (const auto& [type, read] : types) {
        levels += read.size();
        for (const auto& [level, scratch] : read) {
            pairs += scratch.items.size() + scratch.buildings.size() + scratch.resources.size() +
                     scratch.researches.size();
            commanders += scratch.commanders.size();
            rewards += scratch.rewards.size();
            for (const auto& reward : scratch.rewards) names.push_back(reward.first);
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());

    ResearchRequirementsData table;
    table.types_.reserve(types.size());
    table.levels_.reserve(levels);
    table.pairs_.reserve(pairs);
    table.commanders_.reserve(commanders);
    table.rewards_.reserve(rewards);
    table.rewardNames_.reserve(names.size());
    for (const auto& [type, read] : types) {
        for (const auto& [level, scratch] : read) {
            // Works on a copy: the scratch is read-only in this loop, and the level number comes
            // from the pair's key.
            ResearchRequirementLevel record = scratch.record;
            record.Level = level;
            // The four runs follow one another in pairs_. If the first level has 2 items, 1
            // building, 3 resources and no researches, its ends are 2, 3, 6 and 6, and the next
            // level's items begin at 6. An empty run simply repeats the previous end.
            Append(table.pairs_, scratch.items);
            record.itemsEnd_ = Index(table.pairs_.size());
            Append(table.pairs_, scratch.buildings);
            record.buildingsEnd_ = Index(table.pairs_.size());
            Append(table.pairs_, scratch.resources);
            record.resourcesEnd_ = Index(table.pairs_.size());
            Append(table.pairs_, scratch.researches);
            record.researchesEnd_ = Index(table.pairs_.size());
            Append(table.commanders_, scratch.commanders);
            record.commandersEnd_ = Index(table.commanders_.size());
            for (const auto& [name, amount] : scratch.rewards) {
                // The search cannot miss, because names was collected from these same rewards.
                // With names "a", "b" and "c", reward "b" is stored as index 1.
                const auto at = std::lower_bound(names.begin(), names.end(), name);
                table.rewards_.emplace_back(Index(static_cast<std::size_t>(at - names.begin())), amount);
            }
            record.rewardsEnd_ = Index(table.rewards_.size());
            table.levels_.push_back(record);
        }
        // Recorded after the type's levels are in, so the end counts them. Type 3 with 4 levels
        // and type 8 with 2 give ends 4 and 6; a type without levels repeats the end before it.
        table.types_.push_back({type, Index(table.levels_.size())});
    }
    // The names can be moved out only now, since the searches above still read them. Their order
    // is kept, so the stored indexes stay right.
    for (auto& name : names) {
        name.shrink_to_fit();
        table.rewardNames_.push_back(std::move(name));
    }
    // Frees the parsed levels and leaves the builder empty but usable for another table.
    scratch_ = std::make_unique<Scratch>();
    return table;
}

// A node that is not an object leaves the table empty, so look-ups on it find nothing.
ResearchRequirementsData::ResearchRequirementsData(const JsonNode& node) {
    const JsonObject* types = AsObject(&node, "\"researches\"");
    if (types == nullptr) return;
    Builder builder;
    for (const auto& [key, value] : *types) builder.AddType(key, value);
    *this = builder.Finish();
}

// The type's levels lie between the previous type's end and its own. With ends 4 for type 3 and 6
// for type 8, type 8 begins at 4 and spans 2 levels. The view points into levels_ and must not
// outlive the table.
std::span<const ResearchRequirementLevel> ResearchRequirementsData::Levels(std::int32_t researchType) const {
    const auto at =
        std::lower_bound(types_.begin(), types_.end(), researchType,
                         [](const TypeEntry& entry, std::int32_t type) { return entry.Type < type; });
    // The search stops at the first type not below the one asked for, which may be a higher one,
    // so equality is checked as well.
    if (at == types_.end() || at->Type != researchType) return {};
    const std::uint32_t begin = at == types_.begin() ? 0 : std::prev(at)->LevelsEnd;
    return std::span<const ResearchRequirementLevel>(levels_.data() + begin, at->LevelsEnd - begin);
}

// Type 0 is answered as absent without a search; Levels applies no such rule. The 0 in the probe
// entry is a filler, as the comparison looks at Type alone.
bool ResearchRequirementsData::HasResearchOfType(std::int32_t researchType) const {
    return researchType != 0 &&
           std::binary_search(types_.begin(), types_.end(), TypeEntry{researchType, 0},
                              [](const TypeEntry& a, const TypeEntry& b) { return a.Type < b.Type; });
}

bool ResearchRequirementsData::HasResearchOfLevel(std::int32_t researchType, std::int32_t level) const {
    return Level(researchType, level) != nullptr;
}

// The pointer leads into the table's own array, which Previous relies on; it is valid as long as
// the table is neither destroyed nor assigned over.
const ResearchRequirementLevel* ResearchRequirementsData::Level(std::int32_t researchType,
                                                                std::int32_t level) const {
    if (level == 0) return nullptr;
    const auto levels = Levels(researchType);
    const auto at =
        std::lower_bound(levels.begin(), levels.end(), level,
                         [](const ResearchRequirementLevel& r, std::int32_t l) { return r.Level < l; });
    return at == levels.end() || at->Level != level ? nullptr : &*at;
}

// Needs a reference to the element inside levels_, not a copy, because it compares and steps by
// address. For a type's first level it steps back into the type before, which is right: the runs
// continue across types.
const ResearchRequirementLevel* ResearchRequirementsData::Previous(
    const ResearchRequirementLevel& level) const {
    return &level == levels_.data() ? nullptr : &level - 1;
}

// The range is half open: end is the index after the last pair, and equal bounds give an empty
// view.
ResearchRequirementsData::IntPairs ResearchRequirementsData::Pairs(std::uint32_t begin,
                                                                   std::uint32_t end) const {
    return IntPairs(pairs_.data() + begin, end - begin);
}

// Items are the first run of a level and researches the last, so the items begin where the
// previous level's researches end. In the layout example of Finish, the second level's items begin
// at 6.
std::optional<ResearchRequirementsData::IntPairs> ResearchRequirementsData::GetRewardItems(
    std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    if (level == nullptr) return std::nullopt;
    const auto* previous = Previous(*level);
    return Pairs(previous ? previous->researchesEnd_ : 0, level->itemsEnd_);
}
// This run and the two after it begin at an end stored in the same record, so the previous level
// is not needed.
std::optional<ResearchRequirementsData::IntPairs> ResearchRequirementsData::GetBuildingsNeeded(
    std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    if (level == nullptr) return std::nullopt;
    return Pairs(level->itemsEnd_, level->buildingsEnd_);
}
std::optional<ResearchRequirementsData::IntPairs> ResearchRequirementsData::GetResourcesNeeded(
    std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    if (level == nullptr) return std::nullopt;
    return Pairs(level->buildingsEnd_, level->resourcesEnd_);
}
std::optional<ResearchRequirementsData::IntPairs> ResearchRequirementsData::GetResearchesNeeded(
    std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    if (level == nullptr) return std::nullopt;
    return Pairs(level->resourcesEnd_, level->researchesEnd_);
}
// Commanders have an array of their own with one run per level, so the beginning is the previous
// level's end in that same array.
std::optional<std::span<const std::uint32_t>> ResearchRequirementsData::GetCommanders(std::int32_t t,
                                                                                      std::int32_t l) const {
    const auto* level = Level(t, l);
    if (level == nullptr) return std::nullopt;
    const auto* previous = Previous(*level);
    const std::uint32_t begin = previous ? previous->commandersEnd_ : 0;
    return std::span<const std::uint32_t>(commanders_.data() + begin, level->commandersEnd_ - begin);
}
// Builds a new map on each call, unlike the views of the other collections, turning name indexes
// back into text. The caller owns the result.
std::optional<std::map<std::string, float>> ResearchRequirementsData::GetRewards(std::int32_t t,
                                                                                 std::int32_t l) const {
    const auto* level = Level(t, l);
    if (level == nullptr) return std::nullopt;
    const auto* previous = Previous(*level);
    std::map<std::string, float> rewards;
    for (std::uint32_t i = previous ? previous->rewardsEnd_ : 0; i < level->rewardsEnd_; ++i)
        rewards.emplace(rewardNames_[rewards_[i].first], rewards_[i].second);
    return rewards;
}
// Here and in the number accessors below, 0 may mean an absent level or a real 0;
// HasResearchOfLevel tells them apart.
std::uint32_t ResearchRequirementsData::GetRewardPower(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->RewardPower : 0;
}
std::int32_t ResearchRequirementsData::GetTimeNeeded(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->TimeToComplete : 0;
}
std::int32_t ResearchRequirementsData::GetBonus(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->Bonus : 0;
}
std::int32_t ResearchRequirementsData::GetTotalBonus(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->TotalBonus : 0;
}
std::int32_t ResearchRequirementsData::GetBenefits(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->Benefits : 0;
}
std::int32_t ResearchRequirementsData::GetTotalBenefits(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->TotalBenefits : 0;
}

std::optional<std::map<std::string, std::int32_t>> ResearchRequirementsData::GetBonuses(
    std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    // A bonus of 0 or below gives no map at all, the same answer as for an absent level.
    if (level == nullptr || level->Bonus < 1) return std::nullopt;
    return std::map<std::string, std::int32_t>{{ResearchTypes::details(t), level->Bonus}};
}

}  // namespace bluegray::military
