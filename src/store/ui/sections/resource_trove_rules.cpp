/*
 * Sorts the offered packs into trove singles and bundles and derives from them the buy-all rule,
 * the row and toast texts and the daily countdown. Items are resolved through the resourceOf
 * callback and times come in as arguments, so the rules read no clock or catalogue themselves.
 * DayStart yields the moment to pass to CountdownAt as its login.
 */
#include "store/ui/sections/resource_trove_rules.hpp"

#include <algorithm>
#include <chrono>
#include <exception>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"

namespace bluegray::store::trove {
namespace {

bool IsTrove(const std::shared_ptr<IAPStoreProduct>& pack) {
    return pack && pack->StoreSection == StoreSection::ResourceTrove;
}

// The sign is tested before the cast, which would turn a negative type into a huge index. An
// unknown type gives an empty name.
std::string ResourceName(std::int32_t type) {
    const auto& names = ResourcesTypes::names();
    return type >= 0 && static_cast<std::size_t>(type) < names.size() ? names[static_cast<std::size_t>(type)]
                                                                      : std::string();
}

}  // namespace

Packs Singles(const Packs& offered) {
    Packs singles;
    for (const auto& pack : offered) {
        if (IsTrove(pack) && pack->ChildPackIds.empty()) singles.push_back(pack);
    }
    return singles;
}

std::shared_ptr<IAPStoreProduct> Bundle(const Packs& offered) {
    for (const auto& pack : offered) {
        if (IsTrove(pack) && !pack->ChildPackIds.empty()) return pack;
    }
    return nullptr;
}

bool BuyAllShown(const Packs& offered) {
    if (!Bundle(offered)) return false;
    const std::size_t singles = Singles(offered).size();
    return singles == 0 || singles >= 5;
}

std::optional<std::string> Banner(std::uint32_t castleLevel,
                                  const std::unordered_map<std::uint32_t, std::uint32_t>& amounts) {
    // The level must match an entry exactly; there is no fallback to a lower one. Level 12 with an
    // amount of 30 fills in "12" and "30%".
    const auto found = amounts.find(castleLevel);
    if (found == amounts.end()) return std::nullopt;
    return Utils::ReplaceAll(
        Utils::ReplaceAll(texts::Term("resourceTroveBonusBanner"), "{LEVEL}", std::to_string(castleLevel)),
        "{AMOUNT}", std::to_string(found->second) + "%");
}

RowLook RowOf(const IAPStoreProduct& pack, const ResourceOf& resourceOf) {
    std::uint64_t total = 0;
    std::int32_t type = 0;
    RowLook look;
    for (const StoreProductDisplay& line : pack.ProductOffering) {
        const std::optional<Resource> resource = resourceOf(line.id);
        if (!resource) continue;
        // Summed in 64 bits, so two lines of 3,000,000,000 give 6,000,000,000 instead of wrapping.
        total += resource->quantity;
        type = resource->type;
        look.icon = resource->icon;
    }
    look.title = Utils::FormatNumber(total) + " " + ResourceName(type);
    return look;
}

std::vector<std::pair<std::string, std::string>> RewardLines(const IAPStoreProduct& pack,
                                                             const ResourceOf& resourceOf) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const StoreProductDisplay& line : pack.ProductOffering) {
        const std::optional<Resource> resource = resourceOf(line.id);
        if (resource) {
            lines.emplace_back(resource->icon,
                               Utils::FormatNumber(static_cast<std::uint64_t>(resource->quantity)) + " " +
                                   ResourceName(resource->type));
        } else {
            lines.emplace_back(std::string(), "0 ");
        }
    }
    return lines;
}

Countdown CountdownAt(Clock::TimePoint now, Clock::TimePoint login) {
    using namespace std::chrono;
    // Rounds down to midnight: a login at 15:30 makes the end 00:00 of the next day.
    const auto day = floor<days>(login);
    const Clock::TimePoint end = day + days(1);
    if (now > end) return {texts::Term("resourceTroveTimerEnded"), true};
    const std::int64_t left = duration_cast<seconds>(end - now).count();
    // With 10 seconds left the text shows 9. With one second or less the ended text already shows,
    // but the flag stays false until `now` is past the end, so the caller's countdown goes on for
    // that last moment.
    if (left - 1 > 0)
        return {" " + texts::Term("TimeLeft") + ": " + Utils::FormatTime(static_cast<double>(left - 1)),
                false};
    return {texts::Term("resourceTroveTimerEnded"), false};
}

Clock::TimePoint DayStart(Clock::TimePoint login, Clock::TimePoint shown, Clock::TimePoint now) {
    using namespace std::chrono;
    const Clock::TimePoint base = std::max(login, shown);
    // With a login on Monday at 10:00, Monday evening still gives the login, while Tuesday
    // 00:00:01 gives `now`, from which CountdownAt counts to Wednesday.
    return now > floor<days>(base) + days(1) ? now : base;
}

bool SoldOut(const IAPStoreProduct& pack) {
    // A limit of 0 or less means the pack is not sold out, however often it was bought.
    return pack.Limit > 0 && pack.PurchasedCount >= pack.Limit;
}

}  // namespace bluegray::store::trove
