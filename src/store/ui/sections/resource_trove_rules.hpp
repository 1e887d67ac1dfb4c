// The resource trove's rules, pure: which offered packs are its singles and its bundle, when the
// buy-all button shows, the bonus banner by castle level, a single's row (its resources summed
// and named), the lines of the purchase toast, and the countdown to the next daily reset. The
// store's resource trove section reads them; tests give the packs and items directly.
//
// Points of attention:
// - The buy-all button hides while 1 to 4 singles are left; with none (the day's singles bought)
//   or 5 and more it shows again, as long as a bundle is offered.
// - The reset is 00:00:00 of the calendar day (UTC, server-corrected) after the login, or after
//   the refresh that came past the previous reset; the countdown shows one second less than is
//   left, and the ended text once it has passed.
// - A row's resources are the items of its content lines that are resource items; the last one
//   names the row's kind and icon.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/state/store_records.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray::store::trove {

using Packs = std::vector<std::shared_ptr<IAPStoreProduct>>;

// The offered trove packs without children, in order, and the first with children.
Packs Singles(const Packs& offered);
std::shared_ptr<IAPStoreProduct> Bundle(const Packs& offered);
bool BuyAllShown(const Packs& offered);

// "resourceTroveBonusBanner" with the level and the percent; none without an entry for the level.
std::optional<std::string> Banner(std::uint32_t castleLevel,
                                  const std::unordered_map<std::uint32_t, std::uint32_t>& amounts);

// One content line's resource: its type and quantity and icon; none for an item that is not a
// resource item (or not in the catalogue).
struct Resource {
    std::int32_t type = 0;
    std::uint32_t quantity = 0;
    std::string icon;
};
using ResourceOf = std::function<std::optional<Resource>(std::int32_t itemId)>;

struct RowLook {
    std::string title;  // the summed quantity and the resource's name
    std::string icon;
};
RowLook RowOf(const IAPStoreProduct& pack, const ResourceOf& resourceOf);
// The purchase toast's lines (icon, text), one per content line; a line that is not a resource
// item reads "0 " without an icon.
std::vector<std::pair<std::string, std::string>> RewardLines(const IAPStoreProduct& pack,
                                                             const ResourceOf& resourceOf);

// The countdown: the text and whether the reset has passed (the countdown then stops).
struct Countdown {
    std::string text;
    bool ended = false;
};
Countdown CountdownAt(Clock::TimePoint now, Clock::TimePoint login);
// The moment the countdown's day starts from: the later of the login and the day shown so far,
// or `now` once the reset after it has passed (the trove offered now is the next day's).
Clock::TimePoint DayStart(Clock::TimePoint login, Clock::TimePoint shown, Clock::TimePoint now);
// Bought up to its limit (a limit above 0) for the day.
bool SoldOut(const IAPStoreProduct& pack);

}  // namespace bluegray::store::trove
