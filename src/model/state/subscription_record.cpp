#include "model/state/subscription_record.hpp"

#include <chrono>
#include <ctime>
#include <string>

#include <fmt/format.h>

namespace bluegray::store {

std::string Subscription::ToString() const {
    // Whole seconds from the epoch: the zero date (year 1) does not fit a count of nanoseconds.
    const std::time_t seconds = static_cast<std::time_t>(
        std::chrono::floor<std::chrono::seconds>(ExpireDate.time_since_epoch()).count());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format(
        "[Subscription]: packId: {}, isCollected: {}, specialTitle: {}, expireDate: "
        "{:04}-{:02}-{:02} {:02}:{:02}:{:02}",
        PackId, IsCollected, SpecialTitle, utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
        utc.tm_min, utc.tm_sec);
}

}  // namespace bluegray::store
