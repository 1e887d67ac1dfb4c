/*
 * Turns one VIP node into a state whose two collection dates are cut to their day, so that they
 * compare as whole days.
 */
#include "model/state/vip_state.hpp"

#include <chrono>
#include <optional>

#include "foundation/format/date_format.hpp"
#include "model/config/tolerant_json.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

Clock::TimePoint DateOr(const JsonNode& json, std::string_view key, Clock::TimePoint missing) {
    const std::optional<DateTime> date = Utils::GetDateValue(tj::Member(json, key));
    return date ? *date : missing;
}

}  // namespace

Clock::TimePoint DatePart(Clock::TimePoint moment) {
    // floor rounds to the earlier day even before the epoch: six hours before it gives the
    // midnight 24 hours before it, where a truncating cast would give the epoch itself.
    return std::chrono::time_point_cast<Clock::Ticks>(std::chrono::floor<std::chrono::days>(moment));
}

VIPState::VIPState(const JsonNode& json) {
    Level = tj::Int(tj::Member(json, "level"), "VIP level");
    Points = tj::UInt(tj::Member(json, "points"), "VIP points");
    DaysInARow = tj::UInt(tj::Member(json, "daysInARow"), "VIP daysInARow");
    NineDaysBonus = tj::Bool(tj::Member(json, "nineDaysBonus"));
    if (const std::optional<DateTime> expiry = Utils::GetDateValue(tj::Member(json, "expireAt"))) {
        ExpireDate = *expiry;
        // Decided once, here: the flag does not drop by itself when the expiry passes, and an
        // expiry equal to now is already inactive.
        IsActive = *expiry > Clock::ServerNow();
    }
    LastCollectDay = DatePart(DateOr(json, "lastCollectDay", kMinDateTime));
    LastChestCollectDay = DatePart(DateOr(json, "lastChestCollectDay", kMinDateTime));
}

}  // namespace bluegray
