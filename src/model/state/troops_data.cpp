/*
 * Fills a troop record from nested JSON (tier, then type, then count) and derives two other forms
 * from plain lists of counts. Reading starts with a reset, then sends each accepted count through
 * the merging AddTroop, which moves the entry, its type sum, its tier sum and the observable total
 * by the same amount. The share-out and the JSON writer are static: they work on the lists handed
 * in and touch no record.
 */
#include "model/state/troops_data.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "model/config/convert_json.hpp"

namespace bluegray {
namespace {

// The whole text as a number of type T (digits, a leading "-" only for signed types), or none.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit and still reports success, so the
    // end must be checked: "12a" reads 12 but leaves the "a" and is refused.
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A new entry starts at 0 so that the caller's += is right in both cases. The reference points
// into the list and holds only until the next append.
template <typename List>
typename List::value_type& FindOrAppend(List& list, std::uint32_t id) {
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const auto& entry) { return entry->id == id; });
    if (found != list.end()) return *found;
    list.push_back(std::make_shared<TroopsData::ToupleHelper>(id, 0));
    return list.back();
}

}  // namespace

std::shared_ptr<TroopsData> TroopsData::Create(const JsonNode* troopsJSON) {
    auto record = std::make_shared<TroopsData>();
    if (troopsJSON != nullptr) record->UpdateFromJson(troopsJSON);
    return record;
}

void TroopsData::Reset() {
    troops.clear();
    troopsPerType.clear();
    troopsPerTier.clear();
    totalTroopsCount.SetValue(0);
}

void TroopsData::UpdateFromJson(const JsonNode* troopsJSON) {
    // The total drops to 0 here and is set again after each count, so it passes through partial
    // sums before the final one.
    Reset();
    if (troopsJSON == nullptr || !troopsJSON->is_object()) return;
    for (const auto& [tierKey, types] : troopsJSON->as_object()) {
        const std::optional<std::uint32_t> tier = ParseWhole<std::uint32_t>(tierKey);
        if (!tier || !types.is_object()) continue;
        for (const auto& [typeKey, count] : types.as_object()) {
            const std::optional<std::uint32_t> type = ParseWhole<std::uint32_t>(typeKey);
            // A number's text or a string's content; objects, arrays and null give the empty text.
            const std::optional<std::int32_t> value =
                count.is_primitive() && !count.is_bool()
                    ? ParseWhole<std::int32_t>(ConvertJson::ToString(&count))
                    : std::nullopt;
            // Keys that read as the same number, such as "1" and "01", merge into one entry.
            if (type && value) AddTroop(*tier, *type, *value);
        }
    }
}

void TroopsData::AddTroop(std::uint32_t tier, std::uint32_t type, std::int32_t count) {
    auto entry = std::find_if(troops.begin(), troops.end(),
                              [&](const auto& troop) { return troop->tier == tier && troop->type == type; });
    if (entry == troops.end()) {
        troops.push_back(std::make_shared<TroopData>(tier, type, 0));
        // push_back may move the list's storage and invalidate `entry`, so it is taken anew.
        entry = std::prev(troops.end());
    }
    (*entry)->count += count;
    FindOrAppend(troopsPerType, type)->count += count;
    FindOrAppend(troopsPerTier, tier)->count += count;
    totalTroopsCount.SetValue(totalTroopsCount.Value() + count);
}

void TroopsData::AddTroop(std::shared_ptr<TroopData> troopData) {
    // Null is dropped because the searches dereference each entry.
    if (troopData) troops.push_back(std::move(troopData));
}

std::vector<std::shared_ptr<TroopsData::ToupleHelper>> TroopsData::GetTroopTiers(std::uint32_t type) const {
    std::vector<std::shared_ptr<ToupleHelper>> tiers;
    for (const auto& troop : troops) {
        if (troop->type == type) tiers.push_back(std::make_shared<ToupleHelper>(troop->tier, troop->count));
    }
    return tiers;
}

std::vector<std::shared_ptr<TroopsData::ToupleHelper>> TroopsData::GetNewListWithCount(
    const std::vector<std::shared_ptr<ToupleHelper>>& orig, std::int32_t totalCount) {
    std::vector<std::shared_ptr<ToupleHelper>> result;
    // 64 bits, so that adding several large 32-bit counts does not overflow.
    std::int64_t sum = 0;
    for (const auto& entry : orig) {
        // Copies, so the caller's entries keep their counts.
        result.push_back(std::make_shared<ToupleHelper>(*entry));
        sum += entry->count;
    }
    const auto n = static_cast<std::int64_t>(result.size());
    for (std::int64_t i = 0; i < n; ++i) {
        ToupleHelper& entry = *result[static_cast<std::size_t>(i)];
        // Single precision and in this order: the worked results depend on it.
        const float share = sum == 0 ? 0.0f
                                     : static_cast<float>(entry.count) / static_cast<float>(sum) *
                                           static_cast<float>(totalCount);
        std::int64_t v = static_cast<std::int64_t>(share);
        // Counts 1, 1, 1 over a total of 2 have shares of 0.67, each raised to 1; the caps 0, 1, 2
        // then give 0, 1, 1.
        if (v == 0) v = 1;
        // The cap leaves one for each later entry; a total smaller than the entries would make it
        // negative, and a negative count used as a size downstream crashes: it stays at 0.
        const std::int64_t cap = std::max<std::int64_t>(0, totalCount - (n - 1 - i));
        entry.count = static_cast<std::int32_t>(std::min(v, cap));
    }
    std::int64_t given = 0;
    for (const auto& entry : result) given += entry->count;
    // Hands out what truncation left, one each from the front: 5, 3, 2 over 7 truncates to 3, 2, 1
    // and ends as 4, 2, 1. The test of n comes before the indexing and the modulo, which an empty
    // list would break.
    for (std::int64_t rest = totalCount - given, i = 0; rest > 0 && n > 0; --rest, i = (i + 1) % n) {
        ++result[static_cast<std::size_t>(i)]->count;
    }
    return result;
}

JsonObject TroopsData::WriteJson(const std::vector<TroopData>& rows) {
    // The tiers that have a count, ascending: the same as walking 1 up to the highest tier.
    std::set<std::uint32_t> tiers;
    for (const TroopData& row : rows) {
        if (row.count != 0 && row.tier != 0) tiers.insert(row.tier);
    }
    JsonObject troopsJson;
    for (const std::uint32_t tier : tiers) {
        JsonObject types;
        for (const TroopData& row : rows) {
            // An assignment, not a sum: a later row of the same tier and type replaces the earlier
            // one.
            if (row.tier == tier && row.count != 0) types[std::to_string(row.type)] = row.count;
        }
        troopsJson[std::to_string(tier)] = std::move(types);
    }
    return troopsJson;
}

}  // namespace bluegray
