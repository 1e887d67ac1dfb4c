/*
 * Prices the seconds left on a timer in gold from a table loaded once by the constructor. The
 * constructor fills rows_ and then settles monotone_, and getGoldNeeded reads that flag to pick
 * one of two look-ups. Both look-ups fall through to Extrapolate when no row is long enough, so
 * the empty table is handled there and nowhere else.
 */
#include "city/model/instant_build_costs.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "city/model/city_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

InstantBuildCosts::InstantBuildCosts(const JsonNode& instantBuildCosts) {
    // Returning here leaves rows_ empty and monotone_ true, so later queries take the search, find
    // nothing and end in Extrapolate's price of 0.
    if (!instantBuildCosts.is_array()) {
        log::Error("\"instantBuild\" is not an array: no price rows");
        return;
    }
    rows_.reserve(instantBuildCosts.as_array().size());
    for (const JsonNode& element : instantBuildCosts.as_array()) {
        const JsonNode* time = city_json::Member(&element, "time");
        const JsonNode* amount = city_json::Member(&element, "amount");
        if (time == nullptr || amount == nullptr) continue;
        rows_.push_back(Row{city_json::Int(time, "\"instantBuild\" time"),
                            city_json::Int(amount, "\"instantBuild\" amount")});
    }
    rows_.shrink_to_fit();
    // The strict comparison lets equal neighbours pass: 60, 60, 300 counts as sorted, 300, 60 does
    // not. This must run after the rows are filled, because the halving search relies on it.
    monotone_ = std::is_sorted(rows_.begin(), rows_.end(),
                               [](const Row& a, const Row& b) { return a.seconds < b.seconds; });
}

std::vector<std::int32_t> InstantBuildCosts::Seconds() const {
    std::vector<std::int32_t> out;
    for (const Row& row : rows_) out.push_back(row.seconds);
    return out;
}

std::int32_t InstantBuildCosts::getGoldNeeded(std::int32_t realTime) const {
    return monotone_ ? SearchGoldNeeded(realTime) : ScanGoldNeeded(realTime);
}

// Zero or negative seconds match the first row that reaches them, so with a first row of 60
// seconds a finished timer still costs that row's amount.
std::int32_t InstantBuildCosts::ScanGoldNeeded(std::int32_t realTime) const {
    for (const Row& row : rows_) {
        if (row.seconds >= realTime) return row.gold;
    }
    return Extrapolate(realTime);
}

std::int32_t InstantBuildCosts::SearchGoldNeeded(std::int32_t realTime) const {
    // With rows of 60, 300 and 900 seconds, 200 and 300 both land on the 300 row. Among equal
    // times it stops at the first, as the scan does.
    const auto row = std::lower_bound(rows_.begin(), rows_.end(), realTime,
                                      [](const Row& r, std::int32_t seconds) { return r.seconds < seconds; });
    if (row != rows_.end()) return row->gold;
    return Extrapolate(realTime);
}

std::int32_t InstantBuildCosts::Extrapolate(std::int32_t realTime) const {
    if (rows_.empty()) {
        log::Error("InstantBuildCosts: the \"instantBuild\" table has no rows; the price is 0");
        return 0;
    }
    // The last row in document order sets the rate, even when an unsorted table holds a longer one
    // earlier.
    const std::int32_t lastTime = rows_.back().seconds;
    const std::int32_t lastAmount = rows_.back().gold;
    if (lastTime <= 0) {
        log::Error("InstantBuildCosts: the last \"instantBuild\" row lasts {} seconds and gives no rate",
                   lastTime);
        return 0;
    }
    // The rate in single precision, as the table's authors price it.
    const float rate = static_cast<float>(lastAmount) / static_cast<float>(lastTime);
    // For a last row of 1,000 seconds and 50 gold, 1,510 seconds give about 75.5, which is cut to
    // 75.
    const double x = static_cast<double>(realTime) * static_cast<double>(rate);
    const double rounded = std::nearbyint(x * 10.0) / 10.0;  // ties to even
    // Converting a double outside the integer's range is undefined, so both limits are tested
    // before the cast.
    if (!(rounded < static_cast<double>(std::numeric_limits<std::int32_t>::max()))) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(std::trunc(rounded));
}

}  // namespace bluegray
