/*
 * Decides from the game's configuration which rate prompt a trigger gets, and answers small
 * questions about versions, triggers and options. GetRateMyAppVersion returns a fixed version as
 * it is; only Dynamic leads to the day table, where the account's age picks the day's object and
 * the trigger picks a value in it. AccountDays works out that age. The functions keep no state of
 * their own between calls.
 */
#include "services/rate/rate_my_app.hpp"

#include <chrono>
#include <map>

#include "model/config/config_tables.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray::services {

namespace {

// A version read from the table: outside 0 to 6 it is InAppDefault.
RateMyAppVersion FromTable(std::int64_t value) {
    if (value < 0 || value > 6) return RateMyAppVersion::InAppDefault;
    return static_cast<RateMyAppVersion>(value);
}

// The value of `key` of the day's object `table` ("castle", "monsters") for `level`.
std::optional<std::int64_t> LevelValue(const JsonNode& day, const char* table, std::int32_t level) {
    // Each step that finds no object or no entry gives none, which the caller turns into
    // DoNotShow. Levels are text keys, so level 3 is looked up as "3".
    if (!day.is_object()) return std::nullopt;
    const JsonNode* levels = day.get_object().if_contains(table);
    if (levels == nullptr || !levels->is_object()) return std::nullopt;
    const JsonNode* value = levels->get_object().if_contains(std::to_string(level));
    if (value == nullptr) return std::nullopt;
    return ConvertJson::ToInt32(value);
}

}  // namespace

RateMyAppVersion GetRateMyAppVersion(const Game& game, RateMyAppTrigger trigger, std::int32_t level,
                                     std::int64_t accountDays) {
    if (game.RateMyAppVersion != RateMyAppVersion::Dynamic) return game.RateMyAppVersion;
    const auto& days = game.RateMyAppDynamicTriggers;
    if (days.empty()) return RateMyAppVersion::DoNotShow;
    // The age is held between 0 and the last day, so the last day's rules go on for older
    // accounts: with 8 days in the table, an age of 40 reads day 7 and an age of -1 reads day 0.
    // This counts on the keys running from 0 without gaps; a day that is missing means no prompt.
    const std::int64_t last = static_cast<std::int64_t>(days.size()) - 1;
    const auto day =
        days.find(static_cast<std::int32_t>(std::min(std::max<std::int64_t>(accountDays, 0), last)));
    if (day == days.end() || !day->second) return RateMyAppVersion::DoNotShow;
    const JsonNode& entry = *day->second->Json;
    switch (trigger) {
        case RateMyAppTrigger::MoreMenu: {
            const JsonNode* more = entry.is_object() ? entry.get_object().if_contains("moreMenu") : nullptr;
            // Without a "moreMenu" entry the version with the value 0 is returned, whereas the
            // level triggers give DoNotShow when their level is not listed.
            return FromTable(more != nullptr ? ConvertJson::ToInt32(more) : 0);
        }
        case RateMyAppTrigger::CastleLevel:
            if (const auto value = LevelValue(entry, "castle", level)) return FromTable(*value);
            return RateMyAppVersion::DoNotShow;
        case RateMyAppTrigger::ReadFirstMonsterLevel:
            if (const auto value = LevelValue(entry, "monsters", level)) return FromTable(*value);
            return RateMyAppVersion::DoNotShow;
        case RateMyAppTrigger::ReadFirstEventPrize:
            break;
    }
    return RateMyAppVersion::DoNotShow;
}

std::int64_t AccountDays(const Game& game) {
    if (!game.m_User) return 0;
    const auto age = Clock::ServerNow() - game.m_User->CreatedAt;
    // Both steps cut the remainder off: an account 47 hours old counts as 1 day.
    return std::chrono::duration_cast<std::chrono::hours>(age).count() / 24;
}

std::string TriggerText(RateMyAppTrigger trigger, std::int32_t level) {
    // Indexed by the enum's value, so the order must follow RateMyAppTrigger.
    static const char* const kNames[] = {"MoreMenu", "CastleLevel", "ReadFirstMonsterLevel",
                                         "ReadFirstEventPrize"};
    std::string text = kNames[static_cast<std::size_t>(trigger)];
    if (level != 0) text += std::to_string(level);
    return text;
}

std::string OptionName(RateMyAppOption option) {
    switch (option) {
        case RateMyAppOption::YES:
            return "YES";
        case RateMyAppOption::NO:
            return "NO";
        case RateMyAppOption::LATER:
            return "LATER";
    }
    return "LATER";
}

RateMyAppTrigger TriggerNamed(const std::string& name) {
    // Only whole names match: "CastleLevel3", as TriggerText writes it, is not recognised and
    // gives MoreMenu.
    if (name == "CastleLevel") return RateMyAppTrigger::CastleLevel;
    if (name == "ReadFirstMonsterLevel") return RateMyAppTrigger::ReadFirstMonsterLevel;
    if (name == "ReadFirstEventPrize") return RateMyAppTrigger::ReadFirstEventPrize;
    return RateMyAppTrigger::MoreMenu;
}

bool IsInAppVersion(RateMyAppVersion v) {
    return v == RateMyAppVersion::InAppDefault || v == RateMyAppVersion::InAppIntrusiveText ||
           v == RateMyAppVersion::InAppIntrusiveButton;
}

bool IsButtonVersion(RateMyAppVersion v) {
    return v == RateMyAppVersion::StoreIntrusiveButton || v == RateMyAppVersion::InAppIntrusiveButton;
}

bool IsGiftVersion(RateMyAppVersion v) {
    return v == RateMyAppVersion::StoreIntrusiveText || v == RateMyAppVersion::StoreIntrusiveButton ||
           v == RateMyAppVersion::InAppIntrusiveText || v == RateMyAppVersion::InAppIntrusiveButton;
}

}  // namespace bluegray::services
