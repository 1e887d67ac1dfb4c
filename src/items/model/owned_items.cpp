// The owned-item and store tables of ItemsHandler: the map and list readers, the owned-count
// updates with their new-item markers, and the temporary items.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "items/model/items_handler.hpp"
#include "model/config/convert_json.hpp"
#include "model/items/item_json.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

// Reads `count` digits at `at` into `value`; false when a character is not a digit.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    // The bounds are checked before reading, so a caller may ask past the end of a short text and
    // simply get false, with `value` untouched.
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // A sign or blank fails here too, so `value` is never negative; on failure it may hold the
        // digits read so far and must not be used.
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// A strict ISO 8601 date and time: "yyyy-MM-ddTHH:mm:ss" (a blank for the "T" too), an optional
// fraction of 1 to 7 digits, then "Z", "+HH:mm", "-HH:mm" or nothing (taken as UTC). Anything else,
// or a day, hour, minute or second out of its range, gives none.
std::optional<Clock::TimePoint> ParseIso8601(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The order of the tests matters: the length is checked before text[4] is indexed, and the ||
    // chain stops at the first failure, so no later index can run past the 19 characters of the
    // date and time.
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || (text[10] != 'T' && text[10] != ' ') ||
        !Digits(text, 11, 2, hour) || text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' ||
        !Digits(text, 17, 2, second)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses days the calendar lacks, such as 30 February, or 29 February outside a leap
    // year. A second of 60 is refused as well.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    std::size_t at = 19;
    std::int64_t ticks = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // An eighth digit rejects the whole text rather than being rounded off.
            if (++digits > 7) return std::nullopt;
            ticks = ticks * 10 + (text[at] - '0');
            ++at;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to seven places, the unit in which it is added below: ".5" reads
        // as 5 and is multiplied by ten six times, giving 5,000,000, half a second.
        for (std::size_t i = digits; i < 7; ++i) ticks *= 10;
    }
    std::int64_t offsetMinutes = 0;
    // A text that ends here has no zone and keeps the offset of 0, which is how it comes to be
    // read as UTC.
    if (at < text.size()) {
        if (text[at] == 'Z' && at + 1 == text.size()) {
            ++at;
        } else if ((text[at] == '+' || text[at] == '-') && text.size() == at + 6) {
            int offsetHours = 0, offsetMins = 0;
            if (!Digits(text, at + 1, 2, offsetHours) || text[at + 3] != ':' ||
                !Digits(text, at + 4, 2, offsetMins) || offsetHours > 23 || offsetMins > 59) {
                return std::nullopt;
            }
            // Signed minutes east of UTC: "+02:30" gives 150, "-05:00" gives -300.
            offsetMinutes = (offsetHours * 60 + offsetMins) * (text[at] == '-' ? -1 : 1);
            at = text.size();
        } else {
            return std::nullopt;
        }
    }
    const auto days = std::chrono::sys_days(date);
    const auto local = std::chrono::time_point_cast<Clock::Ticks>(days) + std::chrono::hours(hour) +
                       std::chrono::minutes(minute) + std::chrono::seconds(second) + Clock::Ticks(ticks);
    // Local time is ahead of UTC by the offset, so the offset is subtracted: 12:00:00+02:00
    // becomes 10:00 UTC, and 12:00:00-05:00 becomes 17:00.
    return Clock::TimePoint(local - std::chrono::minutes(offsetMinutes));
}

}  // namespace

// Gives callers outside this file the same strict reading that ReadTemporaryItems applies, so both
// accept the same texts.
std::optional<Clock::TimePoint> ItemsHandler::ParseExpiration(std::string_view text) {
    return ParseIso8601(text);
}

void ItemsHandler::PopulateDictionaryFromJSON(OrderedTable<std::int32_t, std::int32_t>& table,
                                              const JsonNode& json) {
    // Cleared before the type is checked, so a node that is not an object leaves an empty table,
    // not the former entries.
    table.Clear();
    const JsonObject* members = json.if_object();
    if (members == nullptr) return;
    table.Reserve(members->size());
    for (const auto& [key, value] : *members) {
        try {
            table.Set(ConvertJson::ToInt32(JsonNode(key)), ConvertJson::ToInt32(value));
        } catch (const std::exception& error) {
            // One member out of range costs only itself.
            log::Warn("[items] table member \"{}\" skipped: {}", std::string_view(key), error.what());
        }
    }
}

void ItemsHandler::PopulateListFromJSON(std::vector<VipShopDetails>& list, const JsonNode& json) {
    // Swapping with an empty vector gives the old storage back, which clear() would keep; input
    // that is not an array leaves the list empty.
    std::vector<VipShopDetails>().swap(list);
    const JsonArray* elements = json.if_array();
    if (elements == nullptr) return;
    list.reserve(elements->size());
    for (const JsonNode& element : *elements) {
        try {
            list.push_back(VipShopDetails::FromJson(element));
        } catch (const std::exception& error) {
            log::Warn("[items] VIP-shop offer skipped: {}", error.what());
        }
    }
    // Skipped offers leave part of the reservation unused; this asks for it back.
    list.shrink_to_fit();
}

// `amount` is the new total, not a change. Only a rise in the total of a catalogued item that is
// not a resource adds to its new-item marker.
void ItemsHandler::RefreshOwnedItem(std::string_view id, std::int32_t amount) {
    const std::int32_t key = ConvertJson::ToInt32(id);
    // Owned items are kept only with a count of at least 1; a total of zero or less removes the
    // entry and leaves the marker alone.
    if (amount < 1) {
        playerOwnedItemsDict.Erase(key);
        return;
    }
    // Read before Set overwrites it, since the gain is measured against it; an item not owned
    // before counts as 0.
    const std::int32_t old = playerOwnedItemsDict.Get(key, 0);
    playerOwnedItemsDict.Set(key, amount);
    if (amount <= old) return;
    const std::shared_ptr<Item>& entry = allItemsDict_->Find(key);
    // The count is already stored at this point; an item missing from the catalogue and a resource
    // merely go without a marker.
    if (!entry || entry->ItemCategory() == bluegray::ItemCategory::Resource) return;
    // Markers add up across pushes until the player looks; they saturate instead of wrapping.
    const std::int64_t grown = static_cast<std::int64_t>(GameManager::_recentItems[key]) + amount - old;
    // With a marker of 2 and a total going from 3 to 5, the marker becomes 4. The sum is made in
    // 64 bits so that the cap is applied before narrowing.
    GameManager::_recentItems[key] =
        static_cast<std::int32_t>(std::min<std::int64_t>(grown, std::numeric_limits<std::int32_t>::max()));
    GameManager::UpdateRecentItems.SetValueAndForceNotify(true);
}

// Adds one copy without touching the new-item markers, unlike RefreshOwnedItem. An item not yet
// owned starts at 1, and a full count stays at its maximum.
void ItemsHandler::AddOwnedItem(std::string_view id) {
    const std::int32_t key = ConvertJson::ToInt32(id);
    const std::int32_t count = playerOwnedItemsDict.Get(key, 0);
    playerOwnedItemsDict.Set(key, count == std::numeric_limits<std::int32_t>::max() ? count : count + 1);
}

void ItemsHandler::SubtractOwnedItem(std::string_view id) {
    const std::int32_t key = ConvertJson::ToInt32(id);
    std::int32_t* count = playerOwnedItemsDict.Find(key);
    if (count == nullptr) return;
    // Taking the last copy erases the entry instead of storing 0, as RefreshOwnedItem does.
    // `count` points into the table, so it must not be used after the erase.
    if (*count - 1 < 1) {
        playerOwnedItemsDict.Erase(key);
    } else {
        --*count;
    }
}

void ItemsHandler::ResetPlayerData() {
    playerOwnedItemsDict.Clear();
    // Once these are gone, GetVipShopItems finds no bought count and leaves the amount each offer
    // carries.
    _playerVipShopItemsDict.Clear();
    TemporaryItems.Clear();
    ResetPlayerTokens();
}

bool ItemsHandler::IsTemporaryItem(std::string_view id) const {
    return temporary_items::IsListed(TemporaryItems, id);
}

std::optional<std::string> ItemsHandler::GetTemporaryItemExpiration(std::string_view id) const {
    return temporary_items::Expiration(TemporaryItems, id);
}

// Adds the unexpired entries of a reply to TemporaryItems and returns the ids that Add accepted. A
// failed reply, or one without a "temporaryItems" object, changes nothing; entries already listed
// are not cleared first.
std::vector<std::string> ItemsHandler::ReadTemporaryItems(std::int32_t code, const JsonNode& message) {
    std::vector<std::string> added;
    if (code != Response::OK) return added;
    const JsonNode* list = item_json::Field(message, "temporaryItems");
    const JsonObject* members = list != nullptr ? list->if_object() : nullptr;
    if (members == nullptr) return added;
    // Read once, so every entry of the reply is judged against the same server time.
    const Clock::TimePoint now = Clock::ServerNow();
    for (const auto& [key, value] : *members) {
        const std::string text = ConvertJson::ToString(value);
        const std::optional<Clock::TimePoint> date = ParseIso8601(text);
        if (!date) {
            log::Warn("[items] temporary item \"{}\" skipped: the date \"{}\" does not read",
                      std::string_view(key), text);
            continue;
        }
        // An entry that expires exactly now counts as expired.
        if (*date <= now) continue;
        // The date is stored as the text received; the parsed value serves only for the check
        // above.
        if (TemporaryItems.Add(std::string(key), text)) added.emplace_back(std::string_view(key));
    }
    return added;
}

void ItemsHandler::UpdateTemporaryItems() {
    try {
        // The reply is handled in the callback, which reaches the handler through Instance() and
        // drops the list of added ids.
        RequestManager::Instance().Request(
            "city.cityHandler.getTemporaryItemsList", JsonObject(), [](Response reply) {
                ItemsHandler::Instance().ReadTemporaryItems(reply.Code(), reply.Message());
            });
    } catch (const std::exception& error) {
        log::Warn("[items] the temporary items could not be asked for: {}", error.what());
    }
}

}  // namespace bluegray
