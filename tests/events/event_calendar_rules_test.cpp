// The event calendar's rules as tables: where a bar lies across the seven day columns, its state
// colour, which events get rows and in which order (a loaded event over its calendar copy), how many
// empty rows follow, the calendar's own type table, the popup's texts and stacked rewards, and the
// exact web-shop link with the cases that open nothing.
#include "events/ui/event_calendar_rules.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/crypto/encoding.hpp"
#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

using namespace std::chrono_literals;
using Scope = GameEvent::EventScope;
using T = EventListingType;

// Gives midnight UTC of a day in December 2026. The tests add hours to it, so Day(10) + 12h is
// noon on the 10th.
Clock::TimePoint Day(int day) {
    return Clock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 12 / day}.time_since_epoch());
}

TEST(EventCalendarRulesTest, ABarCoversTheDaysItTouches) {
    // With the 10th in column 2, column 0 is the 8th and column 6 the 14th. A width of 700 gives
    // 100 for each column.
    const Clock::TimePoint now = Day(10) + 12h;  // today is column 2
    struct Case {
        const char* what;
        Clock::TimePoint start, end;
        std::int32_t column, columns;
    } cases[] = {
        {"starts today, ends in three days at noon", Day(10) + 9h, Day(13) + 12h, 2, 4},
        {"ends exactly at midnight", Day(10) + 9h, Day(13), 2, 3},
        {"started five days ago, ends tomorrow", Day(5) + 9h, Day(11) + 1h, 0, 4},
        {"starts in three days and lasts five", Day(13) + 1h, Day(18) + 1h, 5, 2},
        {"yesterday only", Day(9) + 1h, Day(9) + 20h, 1, 1},
    };
    // The first case covers the 10th to the 13th, so columns 2 to 5, width 390 at x 210. An end at
    // midnight does not touch the new day, so the second case has 3 columns. The third is cut at
    // the left edge and runs from the 8th to the 11th, 4 columns; the fourth is cut at the right
    // edge and keeps columns 5 and 6.
    for (const Case& c : cases) {
        const event_calendar::BarPlace place = event_calendar::PlaceBar(c.start, c.end, now, 700);
        EXPECT_EQ(place.column, c.column) << c.what;
        EXPECT_EQ(place.columns, c.columns) << c.what;
        EXPECT_FLOAT_EQ(place.width, 100.0f * static_cast<float>(c.columns) - 10) << c.what;
        EXPECT_FLOAT_EQ(place.x, 100.0f * static_cast<float>(c.column) + 10) << c.what;
    }
    // The 16th is 6 days after the 10th and lies beyond the last column, yet the bar still gets a
    // width of one column.
    const event_calendar::BarPlace far = event_calendar::PlaceBar(Day(16), Day(18), now, 700);
    EXPECT_EQ(far.howFar, 6);
    EXPECT_EQ(far.columns, 1) << "five or more days ahead: one column";
}

// One event is read at different times: before the start, at the finish, between finish and claim
// date, and after the claim date. The boundary at the finish belongs to the running state.
TEST(EventCalendarRulesTest, TheColourFollowsTheDates) {
    GameEvent event;
    event.StartDate = Day(10);
    event.FinishDate = Day(12);
    event.ClaimByDate = Day(13);
    using C = event_calendar::BarColour;
    EXPECT_EQ(event_calendar::ColourAt(event, Day(9)), C::Announced);
    EXPECT_EQ(event_calendar::ColourAt(event, Day(12)), C::Active) << "the finish itself is still running";
    EXPECT_EQ(event_calendar::ColourAt(event, Day(12) + 1h), C::Claim);
    EXPECT_EQ(event_calendar::ColourAt(event, Day(13) + 1h), C::Finished);
    // The same moment gave the claim colour just above; only the scope has changed.
    event.GameEventScope = Scope::ShopEvent;
    EXPECT_EQ(event_calendar::ColourAt(event, Day(12) + 1h), C::Finished)
        << "a shop event never shows the claim colour";
}

// Parent id and own id are equal, which makes the event a main one; a test sets another parent to
// turn it into a stage. The claim date is a day after the finish.
std::shared_ptr<GameEvent> Listed(int id, std::string type, Clock::TimePoint start, Clock::TimePoint finish) {
    auto event = std::make_shared<GameEvent>();
    event->Id = event->ParentEventId = id;
    event->Type = std::move(type);
    event->StartDate = start;
    event->FinishDate = finish;
    event->ClaimByDate = finish + 24h;
    return event;
}

TEST(EventCalendarRulesTest, RowsAreOrderedByStateAndDeduplicated) {
    // The rows depend on the current time, so the clock is fixed at noon on the 10th while this
    // object lives.
    const ScopedTestClock clock(Day(10) + 12h);
    auto finished = Listed(1, "train", Day(1), Day(3));
    auto running = Listed(2, "build", Day(9), Day(12));
    auto stage = Listed(3, "build", Day(9), Day(12));
    // A parent id of 2 differs from the event's own id 3, so this is a sub-event and gets no row,
    // though its dates are the same as those of event 2.
    stage->ParentEventId = 2;
    auto permanent = Listed(4, "permanent", Day(1), Day(30));
    auto login = Listed(5, "login", Day(9), Day(12));
    login->EventTheme = EventTheme::NewPlayer;
    auto announced = Listed(6, "train", Day(12), Day(14));
    // Shares id 2 with the running event but has dates long past. If the copy won, event 2 would
    // count as finished and lose its first place.
    auto copy = Listed(2, "build", Day(1), Day(2));
    copy->Title = "calendar copy";
    copy->IsCalendarEvent = true;
    auto calendarOnly = Listed(7, "research", Day(13), Day(15));
    calendarOnly->IsCalendarEvent = true;
    calendarOnly->AnnouncedAtDate = Day(11);  // not yet announced: the calendar reads it announced
    // Loaded events go in first and calendar entries last. Event 7 exists only in the calendar and
    // still gets a row, after the announced event 6.
    const auto rows = event_calendar::CalendarRows({finished, running, stage, permanent, login, announced},
                                                   nullptr, {copy, calendarOnly});
    std::string ids;
    for (const auto& row : rows) ids += std::to_string(row->Id) + " ";
    EXPECT_EQ(ids, "2 6 7 1 ")
        << "running, announced, finished; sub-events, permanent, new-player login left out";
    EXPECT_EQ(rows.front(), running) << "the loaded event wins over its calendar copy";
}

TEST(EventCalendarRulesTest, EmptyRowsFillTheVisibleHeightUpToTwenty) {
    // 1000 / 110 is a little over 9, so 10 rows cover the height, and 3 event rows leave 7 to
    // fill. With 12 event rows the result is 0, not negative. 5000 / 110 would need 46 rows, which
    // the limit cuts to 20.
    EXPECT_EQ(event_calendar::EmptyRows(3, 1000, 110), 7);
    EXPECT_EQ(event_calendar::EmptyRows(12, 1000, 110), 0);
    EXPECT_EQ(event_calendar::EmptyRows(0, 5000, 110), 20);
    EXPECT_EQ(event_calendar::EmptyRows(25, 5000, 110), 0) << "event rows are not capped";
}

TEST(EventCalendarRulesTest, TheCalendarKeepsItsOwnTypeTable) {
    GameEvent tasks;
    tasks.Type = "tasks";
    tasks.AdditionalInfo = "bingoEvent";
    EXPECT_EQ(event_calendar::CalendarDisplayType(tasks), T::Tasks) << "a bingo task event is a tasks bar";
    GameEvent shop;
    shop.Type = "shop";
    shop.EventTheme = EventTheme::Chinese;
    // The Chinese theme has no shop type of its own here and falls back to the generic one, unlike
    // Halloween below.
    EXPECT_EQ(event_calendar::CalendarDisplayType(shop), T::GenericShop);
    shop.EventTheme = EventTheme::Halloween;
    EXPECT_EQ(event_calendar::CalendarDisplayType(shop), T::HalloweenShop);
    GameEvent unknown;
    unknown.Type = "somethingNew";
    // A type the table does not know gives an empty result instead of a default, so callers have
    // to check before using it.
    EXPECT_FALSE(event_calendar::CalendarDisplayType(unknown));
}

TEST(EventCalendarRulesTest, BarIconsByScopeAndType) {
    struct Case {
        Scope scope;
        const char* type;
        T display;
        EventTheme theme;
        const char* additional;
        const char* icon;
    } cases[] = {
        {Scope::UserEvent, "grind", T::Grind, EventTheme::Halloween, "", "eventGrindHalloween"},
        {Scope::UserEvent, "tasks", T::Tasks, EventTheme::Halloween, "welcomeBackEvent",
         "returning-player-halloween-event-icon"},
        {Scope::UserEvent, "tasks", T::Tasks, EventTheme::Generic, "bingoEvent", "bingoEventGeneric"},
        {Scope::UserEvent, "recharge-rewards", T::Misc, EventTheme::Generic, "", "storeEventRechargeRewards"},
        {Scope::UserEvent, "blackMarket", T::BlackMarket, EventTheme::Christmas, "",
         "blackmarket-christmas-icon"},
        {Scope::AllianceEvent, "grind", T::Grind, EventTheme::Veldtrek, "", "eventGrindVeldtrek"},
        {Scope::KVKEvent, "killTroops", T::Kill, EventTheme::Generic, "", "kvkEvent"},
        {Scope::ShopEvent, "shop", T::GenericShop, EventTheme::Halloween, "", "shopEventHalloween"},
        {Scope::BattleRoyaleEvent, "challenge", T::Challenge, EventTheme::Generic, "", ""},
    };
    // The scope can outrank the type: the KVK row gets one fixed icon although its type is
    // killTroops. For tasks the additional info picks the icon. The arena row expects an empty
    // name, meaning no icon.
    for (const Case& c : cases) {
        GameEvent event;
        event.GameEventScope = c.scope;
        event.Type = c.type;
        event.EventTheme = c.theme;
        event.AdditionalInfo = c.additional;
        EXPECT_EQ(event_calendar::CalendarIcon(event, c.display, PlayerSide::North, false), c.icon) << c.type;
    }
}

// One event is changed step by step, so each check depends on the fields set before it; moving a
// block changes what the later ones test.
TEST(EventCalendarRulesTest, PopupTexts) {
    GameEvent event;
    event.GameEventScope = Scope::UserEvent;
    event.Type = "blackMarket";
    event.EventTheme = EventTheme::Generic;
    event.Description = "own text";
    EXPECT_TRUE(event_calendar::ReplacesDescription(event));
    EXPECT_EQ(event_calendar::PopupDescription(event, ""), "BlackMarketGenericEventInfo");
    event.Type = "mightyGeneral";
    EXPECT_FALSE(event_calendar::ReplacesDescription(event));
    // The event's own text is not used here although ReplacesDescription is false: two term keys
    // are joined with line breaks instead.
    EXPECT_EQ(event_calendar::PopupDescription(event, ""),
              "MightyGeneralEventHowItWorksDescription1<br><br>MightyGeneralEventHowItWorksDescription2");
    event.GameEventScope = Scope::ShopEvent;
    // In the shop scope the text passed as second argument is used, followed by two line ends.
    EXPECT_EQ(event_calendar::PopupDescription(event, "rules"), "rules\n\n");
    event.Type = "recharge-rewards-webshop";
    EXPECT_EQ(event_calendar::GoToTerm(event), "RechargeRewardsWebshopGoToButton");
    event.EventTheme = EventTheme::Halloween;
    event.GoldRushBuyPacksEventType = true;
    // The title key is made up of the type's title, the theme and a suffix for the any-pack
    // variant, so both fields set above show in it.
    EXPECT_EQ(event_calendar::CalendarTitle(event), "RechargeRewardsWebshopTitleHalloweenAnyPack");
    event.StartDate = Day(1) + 9h + 5min;
    event.FinishDate = Day(3) + 23h;
    // The order is day, month, year, each padded to two digits except the year, and the time is in
    // UTC.
    EXPECT_EQ(event_calendar::PeriodLine(event), "UTC 01/12/2026 09:05 - 03/12/2026 23:00");
}

// Add sums amounts for a known id, so 2 + 5 gives 7 and the entry keeps its first place. AddOnce
// leaves a known id alone, so 3 stays at 1, and enters a new one with amount 0.
TEST(EventCalendarRulesTest, RewardsStackByIdInTheOrderFirstMet) {
    event_calendar::StackedItems stack;
    stack.Add("7", 2);
    stack.Add("3", 1);
    stack.Add("7", 5);
    stack.AddOnce("3");
    stack.AddOnce("9");
    ASSERT_EQ(stack.Entries().size(), 3u);
    EXPECT_EQ(stack.Entries()[0], (std::pair<std::string, std::int32_t>{"7", 7}));
    EXPECT_EQ(stack.Entries()[1], (std::pair<std::string, std::int32_t>{"3", 1}));
    EXPECT_EQ(stack.Entries()[2], (std::pair<std::string, std::int32_t>{"9", 0}));
}

TEST(EventCalendarRulesTest, TheWebShopLinkEncodesBothPartsAndOpensOnlyItsHost) {
    // The space and the ampersand in the token, like those in the name below, show whether values
    // are percent-encoded before they are joined; a raw ampersand would split the parameters.
    const event_calendar::WebShopAuthToken token{"to k&en", Day(10) + 1h};
    const Clock::TimePoint now = Day(10);
    const std::string address = "https://shop.example/signin?redirect";
    const auto link = event_calendar::WebShopLink(address, "shop.example", "Ann & Bo", token, now);
    ASSERT_TRUE(link);
    std::string expected = crypto::Base64Encode(std::string_view("u=Ann%20%26%20Bo&t=to%20k%26en"));
    while (!expected.empty() && expected.back() == '=') expected.pop_back();
    // The expected value is built by hand: Base64 of the joined parameters, the padding removed,
    // then plus and slash replaced by minus and underscore.
    for (char& c : expected) c = c == '+' ? '-' : c == '/' ? '_' : c;
    EXPECT_EQ(*link, address + "=" + expected);
    // The search starts after the address, since the address itself contains slashes.
    EXPECT_EQ(link->find_first_of("+/", address.size()), std::string::npos) << "URL-safe alphabet";

    // The host matches here and only the scheme differs, so plain http alone is enough to get no
    // link; the next case keeps https and changes the host.
    EXPECT_FALSE(
        event_calendar::WebShopLink("http://shop.example/signin?redirect", "shop.example", "A", token, now));
    EXPECT_FALSE(
        event_calendar::WebShopLink("https://evil.example/signin?redirect", "shop.example", "A", token, now));
    // The token expires exactly at the current time, and that already counts as expired.
    EXPECT_FALSE(event_calendar::WebShopLink(address, "shop.example", "A", {"t", now}, now)) << "expired";
    EXPECT_FALSE(event_calendar::WebShopLink(address, "shop.example", "A", {"", now + 1h}, now))
        << "no token";
}

}  // namespace
}  // namespace bluegray
