// The rules of the event calendar, kept apart from its widgets so that tables can check them: the
// rows it lists and their order, where a bar lies across the seven day columns (two days back,
// today, four days ahead, in UTC days of the server-corrected clock) and its state colour, the
// calendar's own display-type table (not the listing row's), the bar's icon and name, and the
// details popup's title, description, reward list and web-shop link.
//
// Points of attention:
// - A loaded event wins over its calendar copy (same id); the new-player login event, sub-events
//   and "permanent" and "monsterProgress" events get no row.
// - An end exactly at 00:00 does not cover the day that begins then.
// - The web-shop link percent-encodes the player's name and the token (RFC 3986, a blank as %20)
//   before the URL-safe Base64, so that neither can add parameters; it opens only an https address
//   on the configured web-shop host, and a token past its expiry opens nothing. The token never
//   reaches a log.
// Stateless; main thread only (the texts read the localisation service).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "events/ui/event_listing_rules.hpp"
#include "model/state/game_event.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray::event_calendar {

// ---- rows

using Events = std::vector<std::shared_ptr<GameEvent>>;
// The listed top events (no "permanent", "monsterProgress" or sub-events) and the shop events, then
// the calendar-only events; ordered running, announced, finished (stable); new-player logins left out.
Events CalendarRows(const Events& gameEvents, const Events* shopEvents, const Events& calendarEvents);
// The state a calendar row is sorted and named by.
BasicEvent::EventState RowState(const GameEvent& event);
// How many empty rows follow `rows` rows in a list `visibleHeight` tall of rows `rowHeight` tall.
std::int32_t EmptyRows(std::int32_t rows, float visibleHeight, float rowHeight);

// ---- a bar

struct BarPlace {
    std::int32_t howFar = 0;   // the start day's offset from today
    std::int32_t howLong = 0;  // days touched
    std::int32_t column = 0;   // the first column covered (0 to 6)
    std::int32_t columns = 1;  // columns covered
    float x = 0;               // local x of the bar's left edge
    float width = 0;
};
BarPlace PlaceBar(Clock::TimePoint start, Clock::TimePoint end, Clock::TimePoint now, float holderWidth);
// The end of a bar: the finish date of a shop event, the claim-by date otherwise.
Clock::TimePoint BarEnd(const GameEvent& event);

enum class BarColour { Announced, Active, Claim, Finished };
BarColour ColourAt(const GameEvent& event, Clock::TimePoint now);

// ---- the bar's look

std::optional<EventListingType> CalendarDisplayType(const GameEvent& event);
std::string CalendarIcon(const GameEvent& event, EventListingType type, PlayerSide side, bool ebfOrDsk);
// The bar's and the popup's title, read from the terms when shown (a list read before the term
// table arrived would keep empty titles or term keys).
std::string CalendarTitle(const GameEvent& event);

// ---- the popup

// The description assembled from how-it-works terms by scope and type (may be empty).
std::string PopupDescription(const GameEvent& event, const std::string& shopRules);
// Whether the popup replaces the event's own description.
bool ReplacesDescription(const GameEvent& event);
// "UTC dd/MM/yyyy HH:mm - dd/MM/yyyy HH:mm"
std::string PeriodLine(const GameEvent& event);
// The go-to button's caption term.
std::string GoToTerm(const GameEvent& event);

// Item ids with their summed amounts, in the order first met.
class StackedItems {
  public:
    void Add(const std::string& id, std::int32_t amount);
    void AddOnce(const std::string& id);
    const std::vector<std::pair<std::string, std::int32_t>>& Entries() const { return entries_; }

  private:
    std::vector<std::pair<std::string, std::int32_t>> entries_;
};

// The web shop's sign-in token.
struct WebShopAuthToken {
    std::string Token;
    Clock::TimePoint ExpireAt = kMinDateTime;
};
// The address to open: `address` (the setting, ending in "?redirect") + "=" + the link, or none
// when the address is no https address on `allowedHost`, the token has expired or is empty.
std::optional<std::string> WebShopLink(const std::string& address, const std::string& allowedHost,
                                       const std::string& playerName, const WebShopAuthToken& token,
                                       Clock::TimePoint now);
// The Base64 of the sign-in query, URL-safe, without padding.
std::string WebShopQueryLink(const std::string& playerName, const std::string& token);

}  // namespace bluegray::event_calendar
