/*
 * Packs the building configuration into a few flat arrays and answers questions about a type and
 * level from them. Builder::Add reads each type into scratch arrays, where ReadLevel collects a
 * level and Keep appends its numbers and lists; Finish then drops replaced records and copies the
 * rest into a table of exact size. A query goes through Find to a LevelRecord, whose bit mask
 * leads to its numbers and whose counts lead to its lists. Numbers equal to their start value are
 * not stored. The table is shared and is not written to after Finish.
 */
#include "city/model/build_requirements_data.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "city/model/buildings_types.hpp"
#include "city/model/city_bonuses.hpp"
#include "city/model/city_json.hpp"
#include "model/state/game.hpp"
#include "model/state/sorted_pairs.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

// The numbers of a level by their place in BuildRequirementLevel (see EachLevelNumber).
enum class LevelNumber : std::uint8_t {
    // The place in this enum is the bit in LevelRecord::present and also decides the order of the
    // kept values. A new number goes before Count and at the same place in EachLevelNumber, or
    // values are read back under the wrong name.
    Time,
    MarchCapacity,
    ActiveMarchesCapacity,
    ActiveScoutsCapacity,
    MaxAllianceHelp,
    TotalPower,
    RewardPower,
    TrapCapacity,
    Production,
    Capacity,
    TotalScout,
    TotalTax,
    KingTax,
    TotalResourceHelpCapacity,
    TotalCollectionLimit,
    TotalReinforceCapacity,
    TotalRallyCapacity,
    ImprisonedKilledPercentage,
    LiberateCapacity,
    LiberateTime,
    Count,
};

// The lists of a level, in the order their ranges follow one another in the table's entries. The
// named ones (rewards, bonuses) hold the index of their name in Table::names as their key, and the
// rewards their amount's float bits as their value.
enum class LevelList : std::uint8_t {
    // Table::List finds a list by adding up the counts of those before it, so this order and the
    // order in which Keep writes must agree. Both follow the enum, and Count stays last.
    Buildings,
    Resources,
    ItemsRequired,
    RewardResources,
    RewardItems,
    StoreCapacity,
    Rewards,
    Bonuses,
    TotalBonuses,
    Count,
};

namespace {

constexpr std::size_t kLevelNumbers = static_cast<std::size_t>(LevelNumber::Count);
constexpr std::size_t kLevelLists = static_cast<std::size_t>(LevelList::Count);
// There are 20 numbers now, which leaves room for 12 more before the mask needs a wider type; a
// shift by 32 would be undefined.
static_assert(kLevelNumbers <= 32, "a level's present numbers are one 32-bit mask");

// `f(number, field)` for each number of a level, in the order of LevelNumber.
template <typename Level, typename F>
constexpr void EachLevelNumber(Level& l, F&& f) {
    // The level may be const (Keep and LevelStartBits read from it) or not
    // (BuildRequirementsData::Level writes into it), so the fields are handed on by reference. The
    // order matters beyond tidiness: Level takes the kept values one after another as the calls
    // arrive.
    f(LevelNumber::Time, l.Time);
    f(LevelNumber::MarchCapacity, l.MarchCapacity);
    f(LevelNumber::ActiveMarchesCapacity, l.ActiveMarchesCapacity);
    f(LevelNumber::ActiveScoutsCapacity, l.ActiveScoutsCapacity);
    f(LevelNumber::MaxAllianceHelp, l.MaxAllianceHelp);
    f(LevelNumber::TotalPower, l.TotalPower);
    f(LevelNumber::RewardPower, l.RewardPower);
    f(LevelNumber::TrapCapacity, l.TrapCapacity);
    f(LevelNumber::Production, l.Production);
    f(LevelNumber::Capacity, l.Capacity);
    f(LevelNumber::TotalScout, l.TotalScout);
    f(LevelNumber::TotalTax, l.TotalTax);
    f(LevelNumber::KingTax, l.KingTax);
    f(LevelNumber::TotalResourceHelpCapacity, l.TotalResourceHelpCapacity);
    f(LevelNumber::TotalCollectionLimit, l.TotalCollectionLimit);
    f(LevelNumber::TotalReinforceCapacity, l.TotalReinforceCapacity);
    f(LevelNumber::TotalRallyCapacity, l.TotalRallyCapacity);
    f(LevelNumber::ImprisonedKilledPercentage, l.ImprisonedKilledPercentage);
    f(LevelNumber::LiberateCapacity, l.LiberateCapacity);
    f(LevelNumber::LiberateTime, l.LiberateTime);
}

constexpr std::size_t Index(LevelNumber n) {
    return static_cast<std::size_t>(n);
}
constexpr std::size_t Index(LevelList l) {
    return static_cast<std::size_t>(l);
}

// The bits of each number's start value, which a level keeps no copy of.
constexpr std::array<std::uint32_t, kLevelNumbers> LevelStartBits() {
    std::array<std::uint32_t, kLevelNumbers> out{};
    // The start values are the member initialisers of BuildRequirementLevel, so changing one there
    // changes what is stored and what is returned for an absent number. The bit_cast also demands
    // that each field is exactly 32 bits wide.
    const BuildRequirementLevel start;
    EachLevelNumber(start,
                    [&](LevelNumber n, auto value) { out[Index(n)] = std::bit_cast<std::uint32_t>(value); });
    return out;
}
constexpr std::array<std::uint32_t, kLevelNumbers> kLevelStartBits = LevelStartBits();

using city_json::KeyInt;
using city_json::Member;

std::int32_t LevelInt(const JsonNode* node) {
    return city_json::Int(node, "\"buildings\" value");
}

// Members of an object node; nothing for another node.
template <typename F>
void EachLevelMember(const JsonNode* node, F&& f) {
    // Lets callers pass the result of a lookup directly: an optional section that is absent simply
    // yields no members.
    if (node == nullptr || !node->is_object()) return;
    for (const auto& [key, value] : node->as_object()) f(std::string_view(key), value);
}

using ScratchList = std::vector<std::pair<std::int32_t, std::int32_t>>;

void ReadIntList(const JsonNode* node, ScratchList& into) {
    // Appends without clearing, so several objects can be gathered into one list, as the reward
    // items are. A node that is a plain number adds nothing, which is how a single "capacity"
    // leaves the storehouse list empty.
    EachLevelMember(node, [&](std::string_view key, const JsonNode& value) {
        into.emplace_back(KeyInt(key), LevelInt(&value));
    });
}

// Stable-sorts [first, records.end()) by `key` and keeps the last of each key, as a map written in
// that order would hold them.
template <typename T, typename Key>
void SortKeepingLast(std::vector<T>& records, std::size_t first, Key key) {
    // Only the tail from `first` on is touched; records before it belong to types read earlier.
    // With keys 3, 1, 3 the sort gives 1, 3, 3 and the pass below leaves 1 and the second 3.
    const auto begin = records.begin() + static_cast<std::ptrdiff_t>(first);
    const auto byKey = [&](const T& a, const T& b) { return key(a) < key(b); };
    // The sort must be stable, since "last" means last in reading order and equal keys have to
    // keep that order. Input already in order, equal neighbours included, skips the sort.
    if (!std::is_sorted(begin, records.end(), byKey)) std::stable_sort(begin, records.end(), byKey);
    std::size_t kept = first;
    for (std::size_t i = first; i < records.size(); ++i) {
        // The test against `first` keeps the first record of the tail from being compared with,
        // and overwriting, a record of another type.
        if (kept > first && key(records[kept - 1]) == key(records[i])) {
            records[kept - 1] = std::move(records[i]);
        } else {
            // Skipping kept == i avoids moving a record onto itself.
            if (kept != i) records[kept] = std::move(records[i]);
            ++kept;
        }
    }
    records.resize(kept);
}

std::uint32_t Unsigned(std::int32_t value) {
    return value > 0 ? static_cast<std::uint32_t>(value) : 0u;
}

// (bonus / 100 + 1) x value in single precision, truncated toward zero; 0 below 0.
std::uint32_t WithBonus(std::int32_t value, std::int32_t bonusType) {
    // Type 0 stands for "no bonus" and asks for no value. A bonus of 25 on 50 gives 1.25 x 50 =
    // 62.5, so 62. The arithmetic is in float, so values above 16777216 may lose their last digits
    // even without a bonus.
    const float bonus = bonusType != 0 ? city_bonuses::Value(bonusType) : 0.0f;
    const float result = std::trunc((bonus / 100.0f + 1.0f) * static_cast<float>(value));
    // Written as a negated comparison so that a NaN also ends up as 0.
    if (!(result > 0.0f)) return 0;
    // Converting a float outside the range of the target type is undefined, so large results stop
    // at the maximum. The float constant itself rounds up to 4294967296, the first value that no
    // longer fits.
    if (result >= 4294967295.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(result);
}

}  // namespace

struct BuildRequirementsData::LevelRecord {
    std::int32_t number = 0;
    std::uint32_t present = 0;      // bit n: number n differs from its start value and is kept
    std::uint32_t firstNumber = 0;  // the kept numbers, in Table::numbers, in the order of LevelNumber
    std::uint32_t firstEntry = 0;   // the lists, in Table::entries, one after another
    // Sixteen bits per list keep the record small; Keep cuts longer lists so that a count cannot
    // wrap.
    std::array<std::uint16_t, kLevelLists> counts{};

    // The count is not stored but follows from the mask: a level with bits 0 and 5 set owns two
    // consecutive values from firstNumber on.
    std::size_t NumberCount() const { return static_cast<std::size_t>(std::popcount(present)); }
    std::size_t EntryCount() const {
        std::size_t total = 0;
        for (const std::uint16_t count : counts) total += count;
        return total;
    }
};

struct BuildRequirementsData::Table {
    struct Type {
        std::int32_t type = 0;
        std::uint32_t firstLevel = 0;  // in levels, sorted by number
        std::uint32_t levelCount = 0;
        // Set as soon as the type has a "levels" member, even an empty one. levelCount is then 0
        // and a level lookup still finds nothing.
        bool hasLevels = false;
        bool canDemolish = false;
        bool canBuildMoreThanOne = false;
    };
    std::vector<Type> types;  // sorted by type
    std::vector<LevelRecord> levels;
    std::vector<std::uint32_t> numbers;  // each kept number's bits
    std::vector<Entry> entries;
    std::vector<std::string> names;  // the keys of the named lists

    std::uint32_t NumberBits(const LevelRecord& level, LevelNumber n) const {
        // The place of a kept number is the count of present bits below its own. With Time (bit 0)
        // and TotalPower (bit 5) kept, TotalPower has one bit below it and sits at firstNumber +
        // 1; Production (bit 8) is absent and comes from the start values.
        const std::uint32_t bit = 1u << Index(n);
        if ((level.present & bit) == 0) return kLevelStartBits[Index(n)];
        return numbers[level.firstNumber +
                       static_cast<std::uint32_t>(std::popcount(level.present & (bit - 1)))];
    }
    // Int, UInt and Real reinterpret the same 32 bits without converting them, so the caller must
    // choose the one that matches the field's type in BuildRequirementLevel. Reading KingTax with
    // Int would return the float's bit pattern.
    std::int32_t Int(const LevelRecord& level, LevelNumber n) const {
        return std::bit_cast<std::int32_t>(NumberBits(level, n));
    }
    std::uint32_t UInt(const LevelRecord& level, LevelNumber n) const { return NumberBits(level, n); }
    float Real(const LevelRecord& level, LevelNumber n) const {
        return std::bit_cast<float>(NumberBits(level, n));
    }
    Entries List(const LevelRecord& level, LevelList list) const {
        // With counts 2, 3, 1 for the first three lists, ItemsRequired starts at firstEntry + 5
        // and holds one entry. The result points into `entries` and copies nothing, so it is valid
        // only as long as the table lives.
        std::size_t first = level.firstEntry;
        for (std::size_t l = 0; l < Index(list); ++l) first += level.counts[l];
        const Entry* begin = entries.data() + first;
        return Entries(begin, begin + level.counts[Index(list)]);
    }
    // The index of a name of the named lists; none when no level has it.
    std::optional<std::int32_t> Name(std::string_view key) const {
        // A linear search, because the names stand in the order they were first read and their
        // index is what the entries refer to; sorting them would break those references.
        const auto found = std::find(names.begin(), names.end(), key);
        if (found == names.end()) return std::nullopt;
        return static_cast<std::int32_t>(found - names.begin());
    }
    template <typename Value>
    std::map<std::string, Value> Named(const LevelRecord& level, LevelList list) const {
        // The entries are ordered by name index, the map by text, so each name is inserted at its
        // own place. Value must be the type the list was written with: float for Rewards,
        // std::int32_t for the two bonus lists.
        std::map<std::string, Value> out;
        for (const Entry& entry : List(level, list))
            out.emplace(names[static_cast<std::size_t>(entry.first)], std::bit_cast<Value>(entry.second));
        return out;
    }
    template <typename Value>
    Value NamedValue(const LevelRecord& level, LevelList list, std::string_view key) const {
        // Two steps: the text becomes an index, then the index is looked up in the level's list. A
        // name unknown to the whole table and a name this level lacks both give 0.
        const auto name = Name(key);
        if (!name) return Value{};
        const Entries named = List(level, list);
        const Entry* found = named.find(*name);
        return found == named.end() ? Value{} : std::bit_cast<Value>(found->second);
    }
};

// ---- Entries

const BuildRequirementsData::Entry* BuildRequirementsData::Entries::find(std::int32_t key) const {
    // Halving relies on the entries being sorted by key, which Keep sees to. A missing key returns
    // end_, not null, so callers compare with end().
    const Entry* at = std::lower_bound(begin_, end_, key,
                                       [](const Entry& entry, std::int32_t k) { return entry.first < k; });
    return at != end_ && at->first == key ? at : end_;
}

std::int32_t BuildRequirementsData::Entries::at(std::int32_t key) const {
    // For callers that know the key is there: unlike find, a missing key throws std::out_of_range.
    const Entry* found = find(key);
    if (found == end_) throw std::out_of_range("BuildRequirementsData::Entries::at: no such key");
    return found->second;
}

BuildRequirementsData::IntMap BuildRequirementsData::Entries::ToMap() const {
    IntMap out;
    // The entries ascend by key, so each one belongs at the end of the map and the hint spares the
    // search for its place.
    for (const Entry& entry : *this) out.emplace_hint(out.end(), entry.first, entry.second);
    return out;
}

// ---- Reading

struct BuildRequirementsData::Builder::Scratch {
    Table table;  // types in the order added; levels, numbers and entries as read
    // Mirrors Table::names for quick lookup while reading; NameIndex adds to both together so that
    // they stay in step. std::less<> allows a search by string_view without building a string.
    std::map<std::string, std::int32_t, std::less<>> nameIndex;
    std::array<ScratchList, kLevelLists> lists;  // one level's lists, reused level after level

    std::int32_t NameIndex(std::string_view key) {
        // One index per name across all types, levels and named lists, so a name used by many
        // levels is stored once.
        const auto found = nameIndex.find(key);
        if (found != nameIndex.end()) return found->second;
        const auto index = static_cast<std::int32_t>(table.names.size());
        table.names.emplace_back(key);
        nameIndex.emplace(std::string(key), index);
        return index;
    }
    void ReadBonusList(const JsonNode* node, ScratchList& into) {
        EachLevelMember(node, [&](std::string_view key, const JsonNode& value) {
            const std::int32_t amount = LevelInt(&value);
            // Amounts of 0 or less are dropped here, before the name gets an index. A level whose
            // bonuses are all 0 therefore looks like one without bonuses, which
            // DisplayDetailsAsBonus depends on.
            if (amount >= 1) into.emplace_back(NameIndex(key), amount);
        });
    }
    LevelRecord ReadLevel(std::int32_t number, const JsonNode& level);
    void Keep(LevelRecord& record, const BuildRequirementLevel& numbers);
};

BuildRequirementsData::LevelRecord BuildRequirementsData::Builder::Scratch::ReadLevel(std::int32_t number,
                                                                                      const JsonNode& level) {
    // The lists are shared by all levels; without the clearing, entries of the previous level
    // would be added to this one. Clearing keeps their memory for reuse.
    for (ScratchList& list : lists) list.clear();
    const JsonNode* l = &level;
    BuildRequirementLevel n;
    const auto read = [&](const char* key, std::int32_t& field) {
        // An absent key leaves the start value in the field, and Keep then stores nothing for it.
        if (const JsonNode* v = Member(l, key)) field = LevelInt(v);
    };
    read("time", n.Time);
    read("marchCapacity", n.MarchCapacity);
    read("activeMarchesCapacity", n.ActiveMarchesCapacity);
    read("activeScoutMarchesCapacity", n.ActiveScoutsCapacity);
    read("maxAllianceHelp", n.MaxAllianceHelp);
    read("totalPower", n.TotalPower);
    read("trapCapacity", n.TrapCapacity);
    read("production", n.Production);
    if (const JsonNode* capacity = Member(l, "capacity")) {
        // A number is the single capacity; an object the storehouse's capacity per resource (and
        // then the number reads as 0).
        n.Capacity = LevelInt(capacity);
        ReadIntList(capacity, lists[Index(LevelList::StoreCapacity)]);
    }
    read("totalScout", n.TotalScout);
    read("totalTax", n.TotalTax);
    if (const JsonNode* v = Member(l, "kingTax")) n.KingTax = city_json::Float(v, "\"buildings\" kingTax");
    read("totalResourceHelpCapacity", n.TotalResourceHelpCapacity);
    read("totalCollectionLimit", n.TotalCollectionLimit);
    read("totalReinforceCapacity", n.TotalReinforceCapacity);
    read("totalRallyCapacity", n.TotalRallyCapacity);
    ReadIntList(Member(l, "buildings"), lists[Index(LevelList::Buildings)]);
    ReadIntList(Member(l, "resources"), lists[Index(LevelList::Resources)]);
    // Three reward keys have a meaning of their own; any other key is taken as a named reward with
    // a float amount. A new structured reward needs its own branch before the last one.
    EachLevelMember(Member(l, "rewards"), [&](std::string_view key, const JsonNode& value) {
        if (key == "resources") {
            ReadIntList(&value, lists[Index(LevelList::RewardResources)]);
        } else if (key == "items") {
            if (!value.is_array()) return;
            for (const JsonNode& element : value.as_array())
                ReadIntList(&element, lists[Index(LevelList::RewardItems)]);
        } else if (key == "power") {
            n.RewardPower = city_json::UInt(&value, "\"buildings\" power reward");
        } else {
            const float amount = city_json::Float(&value, "\"buildings\" reward");
            // The lists hold integers, so the float travels as its bit pattern (1.5 becomes
            // 1069547520) and Named<float> turns it back exactly. Such a value must not be used as
            // a number in between.
            lists[Index(LevelList::Rewards)].emplace_back(NameIndex(key),
                                                          std::bit_cast<std::int32_t>(amount));
        }
    });
    ReadBonusList(Member(l, "bonuses"), lists[Index(LevelList::Bonuses)]);
    ReadBonusList(Member(l, "totalBonuses"), lists[Index(LevelList::TotalBonuses)]);
    if (const JsonNode* items = Member(Member(l, "requirements"), "items");
        items != nullptr && items->is_array()) {
        for (const JsonNode& element : items->as_array()) {
            // Required items come as an array of objects rather than as members keyed by id, so
            // the id is taken from the element and becomes the entry's key.
            lists[Index(LevelList::ItemsRequired)].emplace_back(LevelInt(Member(&element, "id")),
                                                                LevelInt(Member(&element, "amount")));
        }
    }
    if (const JsonNode* v = Member(l, "imprisonedKilledPercentage"))
        n.ImprisonedKilledPercentage = city_json::UInt(v);
    if (const JsonNode* v = Member(l, "resurrectCapacity")) n.LiberateCapacity = city_json::UInt(v);
    if (const JsonNode* v = Member(l, "reviveTime")) n.LiberateTime = city_json::UInt(v);

    LevelRecord record;
    record.number = number;
    Keep(record, n);
    return record;
}

// Appends the level's numbers that differ from their start values and its lists, each sorted with
// one entry per key, to the table's arrays.
void BuildRequirementsData::Builder::Scratch::Keep(LevelRecord& record,
                                                   const BuildRequirementLevel& numbers) {
    // Noted before anything is appended: the level's values start at the current end of the array,
    // and the same goes for firstEntry below.
    record.firstNumber = static_cast<std::uint32_t>(table.numbers.size());
    EachLevelNumber(numbers, [&](LevelNumber n, auto value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        // The bits are compared, not the values, which works alike for integers and floats. A
        // configuration that states the start value explicitly is stored just like one that leaves
        // the key out.
        if (bits == kLevelStartBits[Index(n)]) return;
        record.present |= 1u << Index(n);
        table.numbers.push_back(bits);
    });
    record.firstEntry = static_cast<std::uint32_t>(table.entries.size());
    for (std::size_t l = 0; l < kLevelLists; ++l) {
        ScratchList& list = lists[l];
        // Sorted by key with one entry per key, as Entries::find requires; the order in the
        // configuration is lost.
        SortCompactEntries(list);
        constexpr std::size_t kMostEntries = std::numeric_limits<std::uint16_t>::max();
        if (list.size() > kMostEntries) {
            log::Error("a level of \"buildings\" lists {} entries of one kind; the first {} are kept",
                       list.size(), kMostEntries);
            // Must happen before the count is stored: 65536 entries would wrap to a count of 0 and
            // shift all lists after this one. As the list is sorted by now, the entries kept are
            // those with the smallest keys.
            list.resize(kMostEntries);
        }
        record.counts[l] = static_cast<std::uint16_t>(list.size());
        for (const auto& [key, value] : list) table.entries.push_back(Entry{key, value});
    }
}

BuildRequirementsData::Builder::Builder() : scratch_(std::make_unique<Scratch>()) {}

BuildRequirementsData::Builder::~Builder() = default;

// Reads one building type with all its levels into the scratch table. A number added before is not
// looked for here; both records stay until Finish keeps the later one. Flags that are absent stay
// false.
void BuildRequirementsData::Builder::Add(std::string_view typeKey, const JsonNode& type) {
    Table& table = scratch_->table;
    Table::Type record;
    record.type = KeyInt(typeKey);
    if (const JsonNode* v = Member(&type, "canBuildMoreThanOne"))
        record.canBuildMoreThanOne = city_json::Bool(v);
    if (const JsonNode* v = Member(&type, "canDemolish")) record.canDemolish = city_json::Bool(v);
    if (const JsonNode* levels = Member(&type, "levels")) {
        record.hasLevels = true;
        // Marks where this type's levels begin, so that sorting and removing duplicates leaves the
        // earlier types alone. The numbers and entries of a replaced level stay in the scratch
        // arrays, unreferenced, until Finish copies around them.
        const std::size_t first = table.levels.size();
        EachLevelMember(levels, [&](std::string_view key, const JsonNode& value) {
            table.levels.push_back(scratch_->ReadLevel(KeyInt(key), value));
        });
        SortKeepingLast(table.levels, first, [](const LevelRecord& l) { return l.number; });
        record.firstLevel = static_cast<std::uint32_t>(first);
        record.levelCount = static_cast<std::uint32_t>(table.levels.size() - first);
    }
    table.types.push_back(record);
}

// Works in two passes: the first counts what the remaining types own, the second copies it. The
// builder is empty afterwards and can take another configuration.
BuildRequirementsData BuildRequirementsData::Builder::Finish() {
    Table& read = scratch_->table;
    // Two keys of one number ("1" and "01") leave the later one.
    SortKeepingLast(read.types, 0, [](const Table::Type& t) { return t.type; });
    std::size_t levels = 0, numbers = 0, entries = 0;
    for (const Table::Type& type : read.types) {
        levels += type.levelCount;
        for (std::uint32_t i = 0; i < type.levelCount; ++i) {
            numbers += read.levels[type.firstLevel + i].NumberCount();
            entries += read.levels[type.firstLevel + i].EntryCount();
        }
    }
    // The kept types' levels copied into arrays of their exact sizes (a later type of one number
    // leaves the earlier one's levels behind in the scratch arrays).
    auto table = std::make_shared<Table>();
    table->types.reserve(read.types.size());
    table->levels.reserve(levels);
    table->numbers.reserve(numbers);
    table->entries.reserve(entries);
    for (Table::Type type : read.types) {
        // Kept aside because the next line overwrites it with the place in the new table, while
        // the loop still reads from the old one.
        const std::uint32_t firstLevel = type.firstLevel;
        type.firstLevel = static_cast<std::uint32_t>(table->levels.size());
        for (std::uint32_t i = 0; i < type.levelCount; ++i) {
            LevelRecord level = read.levels[firstLevel + i];
            // Both source positions are taken from the old offsets before these are rewritten. A
            // level whose 3 values began at 40 in the scratch array and that lands when the new
            // array holds 12 gets firstNumber 12.
            const auto numberFrom = read.numbers.begin() + level.firstNumber;
            const auto entryFrom = read.entries.begin() + level.firstEntry;
            level.firstNumber = static_cast<std::uint32_t>(table->numbers.size());
            level.firstEntry = static_cast<std::uint32_t>(table->entries.size());
            table->numbers.insert(table->numbers.end(), numberFrom,
                                  numberFrom + static_cast<std::ptrdiff_t>(level.NumberCount()));
            table->entries.insert(table->entries.end(), entryFrom,
                                  entryFrom + static_cast<std::ptrdiff_t>(level.EntryCount()));
            table->levels.push_back(level);
        }
        table->types.push_back(type);
    }
    // Moved as a whole so that the indices in the copied entries stay right. A name used only by a
    // dropped level may remain; looking it up then finds no entry and gives 0.
    table->names = std::move(read.names);
    table->names.shrink_to_fit();
    // The names have been moved out, so the old nameIndex would point to places that no longer
    // exist; a fresh scratch puts both back in step.
    scratch_ = std::make_unique<Scratch>();
    return BuildRequirementsData(std::move(table));
}

// An empty table instead of a null pointer, so that queries need no check of their own and answer
// as for an unknown type.
BuildRequirementsData::BuildRequirementsData() : table_(std::make_shared<Table>()) {}

BuildRequirementsData::BuildRequirementsData(const JsonNode& buildings) {
    if (!buildings.is_object()) {
        log::Error("the configuration's \"buildings\" is not an object: no building levels");
    }
    Builder builder;
    // For a node that is not an object this visits nothing, and the result is the same empty table
    // as after default construction.
    EachLevelMember(&buildings,
                    [&](std::string_view key, const JsonNode& value) { builder.Add(key, value); });
    table_ = builder.Finish().table_;
}

// ---- Queries

std::size_t BuildRequirementsData::BuildingTypeCount() const {
    return table_->types.size();
}

namespace {

// The record of `key` among `count` records sorted by key: first where the keys run on one by one
// from the first (as the configuration numbers its types and levels), else by halving.
template <typename T, typename Key>
const T* FindSorted(const T* records, std::size_t count, std::int32_t key, Key keyOf) {
    // The first record is read just below, so an empty range has to leave here.
    if (count == 0) return nullptr;
    // Taken in 64 bits because the difference of two 32-bit keys may overflow. For levels 1 to 30,
    // level 7 gives position 6 and matches at once; for keys 1, 2, 4, key 4 gives position 3, out
    // of range, and the halving search finds it.
    const std::int64_t guess = static_cast<std::int64_t>(key) - keyOf(records[0]);
    if (guess >= 0 && guess < static_cast<std::int64_t>(count) &&
        keyOf(records[static_cast<std::size_t>(guess)]) == key)
        return records + guess;
    const T* end = records + count;
    const T* found = std::lower_bound(records, end, key,
                                      [&](const T& record, std::int32_t k) { return keyOf(record) < k; });
    return found != end && keyOf(*found) == key ? found : nullptr;
}

const BuildRequirementsData::Table::Type* FindBuildingType(const BuildRequirementsData::Table& table,
                                                           std::int32_t type) {
    return FindSorted(table.types.data(), table.types.size(), type,
                      [](const BuildRequirementsData::Table::Type& t) { return t.type; });
}

}  // namespace

// The common way to a level for the getters below, which turn null into 0, false or nullopt. The
// record lies inside the table, so the pointer must not outlive it.
const BuildRequirementsData::LevelRecord* BuildRequirementsData::Find(std::int32_t type,
                                                                      std::int32_t level) const {
    const Table::Type* found = FindBuildingType(*table_, type);
    if (found == nullptr || !found->hasLevels) return nullptr;
    // Levels above the game's construction limit are treated as absent although the table holds
    // them. The limit applies to lookups by level, not to GetMaxLevel.
    if (static_cast<std::int32_t>(Game::constructionMaxLevel) < level) return nullptr;
    return FindSorted(table_->levels.data() + found->firstLevel, found->levelCount, level,
                      [](const LevelRecord& l) { return l.number; });
}

std::optional<BuildRequirementLevel> BuildRequirementsData::Level(std::int32_t type,
                                                                  std::int32_t level) const {
    const LevelRecord* l = Find(type, level);
    if (l == nullptr) return std::nullopt;
    BuildRequirementLevel out;
    // Walks through the level's kept values, moving on by one for each present bit. This works
    // because EachLevelNumber visits the fields in the order in which Keep stored them; absent
    // fields keep the start value they have from construction.
    const std::uint32_t* kept = table_->numbers.data() + l->firstNumber;
    EachLevelNumber(out, [&](LevelNumber n, auto& field) {
        if ((l->present & (1u << Index(n))) != 0)
            field = std::bit_cast<std::remove_reference_t<decltype(field)>>(*kept++);
    });
    return out;
}

// True also for a type that has no levels at all; HasBuildingOfLevel is the question to ask before
// relying on a level.
bool BuildRequirementsData::HasBuildingOfType(std::int32_t type) const {
    return FindBuildingType(*table_, type) != nullptr;
}

bool BuildRequirementsData::HasBuildingOfLevel(std::int32_t type, std::int32_t level) const {
    return Find(type, level) != nullptr;
}

std::uint8_t BuildRequirementsData::GetMaxLevel(std::int32_t type) const {
    const Table::Type* found = FindBuildingType(*table_, type);
    if (found == nullptr || !found->hasLevels) return 0;
    // The number of levels, which equals the highest level while they are numbered from 1 without
    // gaps. It is capped at 255 because 256 would become 0 in the 8-bit result.
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(found->levelCount, 255));
}

bool BuildRequirementsData::CanDemolish(std::int32_t type) const {
    const Table::Type* found = FindBuildingType(*table_, type);
    return found != nullptr && found->canDemolish;
}

bool BuildRequirementsData::CanBuildMoreThanOne(std::int32_t type) const {
    const Table::Type* found = FindBuildingType(*table_, type);
    return found != nullptr && found->canBuildMoreThanOne;
}

std::optional<BuildRequirementsData::Entries> BuildRequirementsData::GetResourcesNeeded(
    std::int32_t type, std::int32_t level) const {
    // The optional tells two cases apart, here and in the other list getters: nullopt when there
    // is no such level, an empty range when the level exists but lists nothing.
    const auto* l = Find(type, level);
    return l ? std::optional(table_->List(*l, LevelList::Resources)) : std::nullopt;
}
std::optional<BuildRequirementsData::Entries> BuildRequirementsData::GetBuildingsNeeded(
    std::int32_t type, std::int32_t level) const {
    const auto* l = Find(type, level);
    return l ? std::optional(table_->List(*l, LevelList::Buildings)) : std::nullopt;
}
std::optional<BuildRequirementsData::Entries> BuildRequirementsData::GetItems(std::int32_t type,
                                                                              std::int32_t level) const {
    const auto* l = Find(type, level);
    return l ? std::optional(table_->List(*l, LevelList::ItemsRequired)) : std::nullopt;
}
std::int32_t BuildRequirementsData::GetTimeNeeded(std::int32_t type, std::int32_t level) const {
    const auto* l = Find(type, level);
    // The 0 stands for a missing level. A level that exists without the figure gives the start
    // value of BuildRequirementLevel instead, which need not be 0; the other number getters behave
    // alike.
    return l ? table_->Int(*l, LevelNumber::Time) : 0;
}
std::optional<std::map<std::string, float>> BuildRequirementsData::GetRewards(std::int32_t type,
                                                                              std::int32_t level) const {
    const auto* l = Find(type, level);
    if (l == nullptr) return std::nullopt;
    // Builds a new map at each call, which the caller owns; GetReward answers for a single name
    // without that cost.
    return table_->Named<float>(*l, LevelList::Rewards);
}
float BuildRequirementsData::GetReward(std::int32_t type, std::int32_t level, std::string_view key) const {
    const auto* l = Find(type, level);
    return l ? table_->NamedValue<float>(*l, LevelList::Rewards, key) : 0;
}
std::optional<BuildRequirementsData::Entries> BuildRequirementsData::GetRewardItems(
    std::int32_t type, std::int32_t level) const {
    const auto* l = Find(type, level);
    return l ? std::optional(table_->List(*l, LevelList::RewardItems)) : std::nullopt;
}
std::optional<BuildRequirementsData::Entries> BuildRequirementsData::GetResourcesRewards(
    std::int32_t type, std::int32_t level) const {
    const auto* l = Find(type, level);
    return l ? std::optional(table_->List(*l, LevelList::RewardResources)) : std::nullopt;
}
std::uint32_t BuildRequirementsData::GetRewardPower(std::int32_t type, std::int32_t level) const {
    const auto* l = Find(type, level);
    return l ? table_->UInt(*l, LevelNumber::RewardPower) : 0;
}
std::optional<std::map<std::string, std::int32_t>> BuildRequirementsData::GetBonuses(
    std::int32_t type, std::int32_t level) const {
    const auto* l = Find(type, level);
    if (l == nullptr) return std::nullopt;
    return table_->Named<std::int32_t>(*l, LevelList::Bonuses);
}
std::int32_t BuildRequirementsData::GetTotalBonusesValue(std::int32_t type, std::int32_t level,
                                                         std::string_view key) const {
    const auto* l = Find(type, level);
    return l ? table_->NamedValue<std::int32_t>(*l, LevelList::TotalBonuses, key) : 0;
}
bool BuildRequirementsData::DisplayDetailsAsBonus(std::int32_t type, std::int32_t level) const {
    const auto* l = Find(type, level);
    // Asks only whether the list has entries; as ReadBonusList keeps amounts from 1 up, one entry
    // means a real bonus.
    return l != nullptr && l->counts[Index(LevelList::Bonuses)] != 0;
}
std::int32_t BuildRequirementsData::GetProduction(std::int32_t type, std::int32_t level) const {
    const auto* l = Find(type, level);
    return l ? table_->Int(*l, LevelNumber::Production) : 0;
}
std::uint32_t BuildRequirementsData::GetCapacity(std::int32_t type, std::int32_t level) const {
    const auto* l = Find(type, level);
    if (l == nullptr) return 0;
    // Other types keep 0 and get no bonus, but their value still passes through WithBonus, so a
    // negative capacity comes out as 0. A storehouse with capacities per resource is answered by
    // GetVaultCapacity instead.
    std::int32_t bonus = 0;
    if (type == BuildingsTypes::PRISON_CAMP) bonus = city_bonuses::PrisonCapacity;
    if (type == BuildingsTypes::STOREHOUSE) bonus = city_bonuses::VaultCapacity;
    if (type == BuildingsTypes::HOSPITAL) bonus = city_bonuses::HospitalCapacity;
    return WithBonus(table_->Int(*l, LevelNumber::Capacity), bonus);
}
std::uint32_t BuildRequirementsData::GetVaultCapacity(std::int32_t resourceType, std::int32_t level) const {
    const auto* l = Find(BuildingsTypes::STOREHOUSE, level);
    if (l == nullptr) return 0;
    const Entries capacities = table_->List(*l, LevelList::StoreCapacity);
    const Entry* found = capacities.find(resourceType);
    // The vault bonus is applied to each resource's capacity separately and truncated there; a
    // resource the level does not list has capacity 0.
    return found == capacities.end() ? 0 : WithBonus(found->second, city_bonuses::VaultCapacity);
}
std::uint32_t BuildRequirementsData::GetImprisonedKilledPercentage(std::int32_t type,
                                                                   std::int32_t level) const {
    const auto* l = Find(type, level);
    return l ? table_->UInt(*l, LevelNumber::ImprisonedKilledPercentage) : 0;
}
std::uint32_t BuildRequirementsData::GetLiberateCapacity(std::int32_t type, std::int32_t level) const {
    const auto* l = Find(type, level);
    return l ? table_->UInt(*l, LevelNumber::LiberateCapacity) : 0;
}
std::uint32_t BuildRequirementsData::GetLiberateTime(std::int32_t type, std::int32_t level) const {
    const auto* l = Find(type, level);
    return l ? table_->UInt(*l, LevelNumber::LiberateTime) : 0;
}
std::int32_t BuildRequirementsData::GetTotalCollectionLimit(std::int32_t level) const {
    // This getter and those after it take only a level, because the figure belongs to one fixed
    // building type; the level meant is that building's.
    const auto* l = Find(BuildingsTypes::GOLD_MINE, level);
    return l ? table_->Int(*l, LevelNumber::TotalCollectionLimit) : 0;
}
std::uint32_t BuildRequirementsData::GetMarchSize(std::int32_t level) const {
    // A level without the figure (-1) has no march size rather than four billion.
    const auto* l = Find(BuildingsTypes::CASTLE, level);
    return l ? Unsigned(table_->Int(*l, LevelNumber::MarchCapacity)) : 0;
}
std::int32_t BuildRequirementsData::GetMaxAllianceHelp(std::int32_t level) const {
    const auto* l = Find(BuildingsTypes::CASTLE, level);
    // Returned as stored, without the clamping GetMarchSize does, so a negative start value would
    // reach the caller.
    return l ? table_->Int(*l, LevelNumber::MaxAllianceHelp) : 0;
}
std::int32_t BuildRequirementsData::GetActiveMarchesCapacity(std::int32_t level) const {
    const auto* l = Find(BuildingsTypes::CASTLE, level);
    return l ? table_->Int(*l, LevelNumber::ActiveMarchesCapacity) : 0;
}
std::int32_t BuildRequirementsData::GetResourceHelpCapacity(std::int32_t level) const {
    const auto* l = Find(BuildingsTypes::MARKETPLACE, level);
    return l ? table_->Int(*l, LevelNumber::TotalResourceHelpCapacity) : 0;
}
std::int32_t BuildRequirementsData::GetTradeTax(std::int32_t level) const {
    const auto* l = Find(BuildingsTypes::MARKETPLACE, level);
    return l ? table_->Int(*l, LevelNumber::TotalTax) : 0;
}
float BuildRequirementsData::GetKingTax(std::int32_t level) const {
    const auto* l = Find(BuildingsTypes::MARKETPLACE, level);
    // KingTax is the one number stored as a float and so the only one read with Real; GetTradeTax
    // next to it is a whole number.
    return l ? table_->Real(*l, LevelNumber::KingTax) : 0;
}
std::int32_t BuildRequirementsData::GetEmbassyReinforceCapacity(std::int32_t level) const {
    const auto* l = Find(BuildingsTypes::EMBASSY, level);
    return l ? table_->Int(*l, LevelNumber::TotalReinforceCapacity) : 0;
}
std::int32_t BuildRequirementsData::GetScoutCost(std::int32_t level) const {
    const auto* l = Find(BuildingsTypes::WATCHTOWER, level);
    return l ? table_->Int(*l, LevelNumber::TotalScout) : 0;
}
std::int32_t BuildRequirementsData::GetHallOfWarRallyCapacity(std::int32_t level) const {
    // Find applies the construction limit here too, so a level above it has a capacity of 0 even
    // if the configuration lists it.
    const auto* l = Find(BuildingsTypes::HALL_OF_WAR, level);
    return l ? table_->Int(*l, LevelNumber::TotalRallyCapacity) : 0;
}

}  // namespace bluegray
