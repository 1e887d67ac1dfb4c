/*
 * Turns events into the calendar's rows, bar geometry, colours, icon names and texts, as plain
 * values with no widget involved. CalendarRows merges and orders the lists by RowState. PlaceBar
 * and the date text share one floor division into UTC days, so a bar and its written period agree
 * on where a day begins. CalendarIcon needs a display type, which CalendarDisplayType yields when
 * it knows the event's type. Titles and descriptions are looked up by term keys, some of them
 * built from theme names. WebShopLink checks the token and the address before WebShopQueryLink
 * builds the query.
 */
#include "events/ui/event_calendar_rules.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "events/model/game_event_reader.hpp"
#include "foundation/text/links.hpp"
#include "model/state/texts.hpp"
#include "platform/crypto/encoding.hpp"
#include "platform/net/web_address.hpp"

namespace bluegray::event_calendar {
namespace {

using State = BasicEvent::EventState;
using Scope = GameEvent::EventScope;
using ServerType = BasicEvent::EventServerType;
using T = EventListingType;
constexpr std::int64_t kDaySeconds = 86400;

// The fraction of a second is cut off. CalendarDate hands the resulting day count to sys_days,
// which counts from 1 January 1970, so the clock's epoch has to be that day as well.
std::int64_t CalendarSeconds(Clock::TimePoint at) {
    return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

// Division that rounds down, also before the epoch, where plain integer division would round up
// toward zero. Second -1 gives (-1 - 86399) / 86400 = -1, the day before the epoch, while a plain
// -1 / 86400 would give day 0.
std::int64_t CalendarDay(Clock::TimePoint at) {
    const std::int64_t s = CalendarSeconds(at);
    return s >= 0 ? s / kDaySeconds : (s - kDaySeconds + 1) / kDaySeconds;
}

std::string CalendarTerm(std::string_view key) {
    return texts::Term(key);
}

// The heading brings its own line break, so callers append the body text directly after it.
std::string CalendarBold(std::string_view key) {
    return "<b>" + CalendarTerm(key) + "</b><br>";
}

// Writes day first, in UTC, with no conversion to the player's time zone. Second 90061 is day 1
// with 3661 seconds left over, so the text reads 02/01/1970 01:01.
std::string CalendarDate(Clock::TimePoint at) {
    const std::int64_t s = CalendarSeconds(at);
    const std::chrono::sys_days day{std::chrono::days{CalendarDay(at)}};
    const std::chrono::year_month_day ymd{day};
    // Because CalendarDay rounds down, this remainder stays within 0 to 86399 for dates before the
    // epoch too, and hours and minutes never come out negative.
    const std::int64_t inDay = s - CalendarDay(at) * kDaySeconds;
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()),
                  static_cast<int>(inDay / 3600), static_cast<int>(inDay % 3600 / 60));
    return text;
}

}  // namespace

// ---- rows

BasicEvent::EventState RowState(const GameEvent& event) {
    // Sorting and naming both go through this choice, so a row's place in the list and the state
    // written on it cannot disagree.
    return event.IsCalendarEvent ? event.GetEventStateForCalendar() : event.State();
}

Events CalendarRows(const Events& gameEvents, const Events* shopEvents, const Events& calendarEvents) {
    Events list;
    // A top event carries its own id as ParentEventId, while a stage carries the id of the event
    // it belongs to. An event 10 with stages 11 and 12 therefore gives one row, not three.
    for (const auto& event : gameEvents)
        if (event && event->Type != ServerType::Permanent && event->Type != ServerType::MonsterProgress &&
            event->Id == event->ParentEventId)
            list.push_back(event);
    // A null list means that there are no shop events to add. Those that are there are appended
    // without comparing ids.
    if (shopEvents != nullptr)
        for (const auto& event : *shopEvents)
            if (event) list.push_back(event);
    // Runs last so that the loaded and shop events are already in the list and win over a copy
    // with the same id. As the list grows inside the loop, a second calendar event with a repeated
    // id is dropped too.
    for (const auto& event : calendarEvents) {
        if (!event) continue;
        const bool listed =
            std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->Id == event->Id; });
        if (!listed) list.push_back(event);
    }
    // The rank is taken once per event, before sorting, so the comparison sees fixed numbers even
    // if an event's state changes with the clock meanwhile.
    std::vector<std::pair<int, std::shared_ptr<GameEvent>>> keyed;
    for (const auto& event : list) {
        const State state = RowState(*event);
        keyed.emplace_back(state == State::Active ? 0 : state == State::Announced ? 1 : 2, event);
    }
    // Stability matters: within one rank the merge order survives, so game events stay ahead of
    // shop events, and those ahead of calendar-only ones.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Events rows;
    for (const auto& [rank, event] : keyed) {
        // Filtering after the merge covers all three sources with one test. It also keeps a loaded
        // new-player login in the list long enough to block its calendar copy.
        if (event->Type == ServerType::Login && event->EventTheme == EventTheme::NewPlayer) continue;
        rows.push_back(event);
    }
    return rows;
}

// Counts on from the rows already present until the height is filled or the list reaches 20 rows.
// With 3 rows, a height of 500 and rows of 100, counters 3 and 4 pass and 5 fails (500 is not
// above 500), so 2 are added. The cap also ends the loop when rowHeight is 0, and 20 or more rows
// add none.
std::int32_t EmptyRows(std::int32_t rows, float visibleHeight, float rowHeight) {
    std::int32_t added = 0;
    for (std::int32_t counter = rows; counter < 20 && visibleHeight > rowHeight * static_cast<float>(counter);
         ++counter)
        ++added;
    return added;
}

// ---- a bar

BarPlace PlaceBar(Clock::TimePoint start, Clock::TimePoint end, Clock::TimePoint now, float holderWidth) {
    // Example for a holder 700 wide, so w is 100, with now at noon: an event that began three days
    // ago and touches 5 days has howFar -3 and c -1. Its first column is 0 and its last 3, which
    // gives 4 columns, x 10 and width 390.
    BarPlace place;
    const float w = holderWidth / 7;
    const double startOfDay = static_cast<double>(CalendarDay(start) * kDaySeconds);
    // The distance runs from now to the start day's midnight, in days, rounded down. At noon, a
    // start today gives -0.5, so -1 + 1 = 0, and a start tomorrow gives 0.5, so 0 + 1 = 1.
    place.howFar =
        static_cast<std::int32_t>(std::floor((startOfDay - static_cast<double>(CalendarSeconds(now))) /
                                             static_cast<double>(kDaySeconds))) +
        1;
    // From Monday 10:00 to Wednesday 00:00 is 2 days, Monday and Tuesday; an end at Wednesday
    // 12:00 adds the extra day and makes it 3.
    const bool endsAtMidnight = CalendarSeconds(end) % kDaySeconds == 0;
    place.howLong =
        static_cast<std::int32_t>(CalendarDay(end) - CalendarDay(start)) + (endsAtMidnight ? 0 : 1);
    // Today is the third column, index 2, so the offset is moved by two. The result may be
    // negative or above 6, and the steps below clip it.
    const std::int32_t c = place.howFar + 2;
    // A start on the window's first day or earlier lies at the left edge, x 10. An offset of -2
    // needs no case of its own, since w * 0 + 10 is also 10.
    place.x = place.howFar >= -1 && place.howFar <= 4 ? w * static_cast<float>(c) + 10 : 10;
    // Clipping both ends to 0 and 6 keeps a long event from reaching past the seven columns.
    const std::int32_t first = std::max(c, 0);
    const std::int32_t last = std::min(c + place.howLong - 1, 6);
    place.column = place.howFar >= -1 && place.howFar <= 4 ? c : 0;
    // A bar that ended before the window has last below first; the minimum of 1 keeps its width
    // from dropping to zero or less.
    place.columns = std::max(last - first + 1, 1);
    // A start beyond the last column still gets a place: column 0, one column wide. A caller that
    // wants no bar there has to look at howFar.
    if (place.howFar > 4) place.columns = 1;
    // The 10 taken off here matches the 10 added to x, so a bar leaves its gap on the left and
    // ends flush with the right edge of its last column.
    place.width = static_cast<float>(place.columns) * w - 10;
    return place;
}

// ColourAt tests against this same end, so the claim colour and the bar's length come from one
// rule.
Clock::TimePoint BarEnd(const GameEvent& event) {
    return event.GameEventScope == Scope::ShopEvent ? event.FinishDate : event.ClaimByDate;
}

// Both limits belong to the earlier phase: at the very start moment the bar is Active, and at the
// exact finish date it still is. For a shop event BarEnd equals the finish date, so it goes from
// Active straight to Finished and never shows Claim.
BarColour ColourAt(const GameEvent& event, Clock::TimePoint now) {
    if (now < event.StartDate) return BarColour::Announced;
    if (now <= event.FinishDate) return BarColour::Active;
    return now <= BarEnd(event) ? BarColour::Claim : BarColour::Finished;
}

// ---- the bar's look

std::optional<EventListingType> CalendarDisplayType(const GameEvent& event) {
    // Shops are split by theme before the name lookup, because DisplayTypeOfName has no entry for
    // them. Themes without a case here, Chinese among them, become GenericShop, whereas
    // event_listing::DisplayType has a ChineseShop.
    if (event.Type == ServerType::Shop) {
        switch (event.EventTheme) {
            case EventTheme::Halloween:
                return T::HalloweenShop;
            case EventTheme::Christmas:
                return T::ChristmasShop;
            case EventTheme::stPatrick:
                return T::StPatrickShop;
            case EventTheme::easter:
                return T::EasterShop;
            case EventTheme::supershop:
                return T::SuperShop;
            case EventTheme::FathersDay:
                return T::FathersDayShop;
            default:
                return T::GenericShop;
        }
    }
    // The calendar shows a tasks event as one, bingo or not.
    if (event.Type == "tasks") return T::Tasks;
    // A type name missing from the table gives no value, so callers must handle an event that has
    // no display type.
    return event_listing::DisplayTypeOfName(event.Type);
}

// The name is settled in layers, and a later layer overwrites an earlier one: first the scope,
// then store or web shop, then the display type, and last the shop themes. Moving a layer changes
// which icon wins. Sprite names must match letter for letter, so the mixed spellings below are to
// be kept.
std::string CalendarIcon(const GameEvent& event, EventListingType type, PlayerSide side, bool ebfOrDsk) {
    using event_listing::EventTypeName;
    using event_listing::ThemeCapitalised;
    using event_listing::ThemeLower;
    using event_listing::ThemeName;
    const EventTheme theme = event.EventTheme;
    std::string icon;
    switch (event.GameEventScope) {
        case Scope::UserEvent:
            icon = "userEvent";
            // These store and web-shop names survive only if the type switch below leaves icon
            // alone; a Grind event, for instance, replaces them.
            if (event.IsStoreEvent()) {
                icon = event.Type == ServerType::RechargeRewards ? "storeEventRechargeRewards"
                       : event.Type == ServerType::ChainPromo    ? "storeEventChainDeal"
                                                                 : "storeEventDefault";
            }
            if (event.IsWebshopEvent()) icon = "eventRechargeRewardsWebshopDefault";
            switch (type) {
                case T::Grind:
                    icon = "event" + std::string(EventTypeName(type)) + ThemeCapitalised(theme);
                    break;
                case T::Login:
                    icon = theme == EventTheme::NewPlayer     ? "loginNewPlayerEvent"
                           : theme == EventTheme::FathersDay  ? "loginFathersDayEvent"
                           : theme == EventTheme::Anniversary ? "loginAnniversaryEvent"
                                                              : "loginEvent";
                    break;
                case T::WelcomeBack:
                    icon = "eventWelcomeBack";
                    break;
                case T::Tasks:
                    // The welcome-back marker is tested first and picks a different family of
                    // names. Its Generic theme has a name without a theme part, while the bingo
                    // and tasks names take the theme's name even when it is Generic.
                    if (event.AdditionalInfo == GameEvent::Keys::WelcomeBackEvent)
                        icon = theme == EventTheme::Generic
                                   ? "returning-player-event-icon"
                                   : "returning-player-" + ThemeLower(theme) + "-event-icon";
                    else
                        icon =
                            std::string(event.AdditionalInfo == GameEvent::Keys::BingoEvent ? "bingoEvent"
                                                                                            : "tasksEvent") +
                            ThemeName(theme);
                    break;
                case T::WheelOfFortune:
                    icon = "eventWheelOfFortune" + ThemeCapitalised(theme);
                    break;
                case T::SpecialFort:
                    icon = theme == EventTheme::Generic     ? "eventFortsAssaultGeneric"
                           : theme == EventTheme::Halloween ? "eventHalloween"
                                                            : "userEvent";
                    break;
                case T::PiggyBank:
                    icon = "PiggybankEvent" +
                           (side == PlayerSide::North   ? std::string("North")
                            : side == PlayerSide::South ? std::string("South")
                                                        : std::string("None")) +
                           "-" + ThemeLower(theme);
                    break;
                case T::MightyGeneral:
                    // ebfOrDsk counts only for the Christmas theme and for themes not named here;
                    // the three battle themes have one icon either way.
                    if (theme == EventTheme::Christmas)
                        icon = ebfOrDsk ? "mightyGeneralEventWinter" : "userEventChristmas";
                    else if (theme == EventTheme::chickamagua)
                        icon = "eventMightyGeneralChickamagua";
                    else if (theme == EventTheme::fisherBattle)
                        icon = "eventMightyGeneralFisherBattle";
                    else if (theme == EventTheme::Wilderness)
                        icon = "eventMightyGeneralWilderness";
                    else
                        icon = ebfOrDsk ? "mightyGeneralEvent" : "userEvent";
                    break;
                case T::Permanent:
                    icon = "permanentEvent";
                    break;
                case T::MonsterProgress:
                    icon = "userEvent";
                    break;
                case T::BlackMarket: {
                    // The type's name is lowered as a whole, so BlackMarket becomes blackmarket;
                    // with a theme named Halloween the result is blackmarket-halloween-icon.
                    std::string name(EventTypeName(type));
                    std::transform(name.begin(), name.end(), name.begin(),
                                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                    icon = name + "-" + ThemeLower(theme) + "-icon";
                    break;
                }
                case T::MiniWonders:
                    icon = theme == EventTheme::Christmas ? "miniWondersChristmasEvent" : "miniWondersEvent";
                    break;
                case T::VipShop:
                    icon = theme == EventTheme::Christmas ? "eventVipShopChristmas" : "eventVipShop";
                    break;
                case T::BattlePass:
                    // Other themes keep whatever the store and web-shop steps set, or userEvent if
                    // neither applied.
                    if (theme == EventTheme::NewPlayer)
                        icon = "event" + std::string(EventTypeName(type)) + ThemeCapitalised(theme);
                    break;
                case T::CrossPromo:
                    icon = "crosspromoEvent-icon";
                    break;
                default:
                    break;
            }
            break;
        case Scope::AllianceEvent:
            icon = "allianceEvent";
            if (type == T::Grind && (theme == EventTheme::Veldtrek || theme == EventTheme::MemorialDay))
                icon = "event" + std::string(EventTypeName(type)) + ThemeCapitalised(theme);
            if (type == T::MiniWonders)
                icon = theme == EventTheme::Christmas ? "miniWondersChristmasEvent" : "miniWondersEvent";
            break;
        case Scope::KVKEvent:
            icon = "kvkEvent";
            break;
        case Scope::SuperWonder:
            icon = "superWonderEvent";
            break;
        case Scope::ShopEvent:
            icon = theme == EventTheme::Christmas ? "shopEventChristmas" : "shopEvent";
            break;
        case Scope::Immigrate:
            icon = "immigrateEvent";
            break;
        case Scope::AvA:
            icon = "avaEvent";
            break;
        // These scopes leave the name empty unless the shop themes below fill it, so callers must
        // expect an empty result.
        case Scope::BattleRoyaleEvent:
        case Scope::None:
            break;
    }
    // Applies to any scope with a shop attached, not just to shop events. An event has one theme,
    // so at most one of these four tests holds and their order is free. Halloween counts here for
    // every such event, while event_listing::IconSprite uses its Halloween shop icon for the
    // ShopEvent scope alone.
    if (event.HasShopEvent || event.GameEventScope == Scope::ShopEvent) {
        if (theme == EventTheme::Halloween) icon = "shopEventHalloween";
        if (theme == EventTheme::stPatrick) icon = "eventStPatrick";
        if (theme == EventTheme::supershop) icon = "superWonderEvent";
        if (theme == EventTheme::FathersDay) icon = "eventFathersDay";
    }
    return icon;
}

namespace {

// The keys are spelled out by theme because they do not all follow the theme's name: Christmas
// uses Winter. A theme without a case shares the plain title.
std::string RechargeRewardTitle(const GameEvent& event) {
    std::string key;
    switch (event.EventTheme) {
        case EventTheme::Halloween:
            key = "RechargeRewardsTitleHalloween";
            break;
        case EventTheme::Christmas:
            key = "RechargeRewardsTitleWinter";
            break;
        case EventTheme::stPatrick:
            key = "RechargeRewardsTitleStPatrick";
            break;
        case EventTheme::BlackFriday:
            key = "RechargeRewardsTitleBlackFriday";
            break;
        case EventTheme::Valentine:
            key = "RechargeRewardsTitleValentine";
            break;
        case EventTheme::Spring:
            key = "RechargeRewardsTitleSpring";
            break;
        default:
            key = "RechargeRewardsTitle";
            break;
    }
    // The suffix comes after the theme part, so a Halloween event with the flag set reads
    // RechargeRewardsTitleHalloweenAnyPack. Every key above therefore needs a second term with
    // this ending.
    if (event.GoldRushBuyPacksEventType) key += "AnyPack";
    return CalendarTerm(key);
}

// Here the key is built from the theme's name, so every non-Generic theme in use needs a term of
// its own, with and without AnyPack.
std::string RechargeRewardWebshopTitle(const GameEvent& event) {
    std::string key = "RechargeRewardsWebshopTitle";
    if (event.EventTheme != EventTheme::Generic) key += event_listing::ThemeCapitalised(event.EventTheme);
    if (event.GoldRushBuyPacksEventType) key += "AnyPack";
    return CalendarTerm(key);
}

}  // namespace

// The three promotion types are answered by type alone and never reach the fallback to the event's
// own title.
std::string CalendarTitle(const GameEvent& event) {
    if (event.Type == ServerType::RechargeRewards) return RechargeRewardTitle(event);
    if (event.Type == ServerType::RechargeRewardsWebshop) return RechargeRewardWebshopTitle(event);
    if (event.Type == ServerType::ChainPromo) return CalendarTerm("ChainDealTitle");
    // Titles come from the term table; one read before the table arrived is read again.
    const std::string title = GetEventTitle(event, event.Type, event.EventTheme);
    // An empty lookup falls back to the title stored in the event, so the bar keeps a name while
    // the term is missing.
    return title.empty() ? event.Title : title;
}

// ---- the popup

bool ReplacesDescription(const GameEvent& event) {
    // Besides an empty description, three types are replaced even when the event brings a text of
    // its own.
    return event.Description.empty() || event.Type == ServerType::VipShop ||
           event.Type == ServerType::BlackMarket || event.Type == ServerType::BattlePass;
}

// Chooses by scope first and by type or theme after that, so the same type can give different
// texts in different scopes. shopRules is used for the ShopEvent scope alone. An empty result
// means that no how-it-works text applies.
std::string PopupDescription(const GameEvent& event, const std::string& shopRules) {
    const EventTheme theme = event.EventTheme;
    const std::string& type = event.Type;
    switch (event.GameEventScope) {
        case Scope::UserEvent: {
            if (type == ServerType::BlackMarket) {
                std::string name = type;
                // Raises the first letter to form the key: blackMarket with the Halloween theme
                // gives BlackMarketHalloweenEventInfo. The type has just matched a known name, so
                // there is a first letter to change.
                name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
                return CalendarTerm(name + event_listing::ThemeCapitalised(theme) + "EventInfo");
            }
            if (type == ServerType::WelcomeBack || type == ServerType::Login)
                return CalendarTerm("LoginEventDescription");
            if (type == ServerType::RechargeRewards) return CalendarTerm("RechargeRewardsDescription");
            if (type == ServerType::ChainPromo) return CalendarTerm("ChainDealHowItWorksDescription");
            // Personal and alliance grind events have separate theme lists. A Christmas grind
            // finds a text in the alliance scope below but gives an empty one here.
            if (type == ServerType::Grind) {
                if (theme == EventTheme::ThanksGiving)
                    return CalendarTerm("GrindThanksGivingInfoDescription");
                if (theme == EventTheme::stPatrick) return CalendarTerm("GrindstPatrickInfoDescription");
                if (theme == EventTheme::easter) return CalendarTerm("GrindEasterInfoDescription");
                if (theme == EventTheme::gettysburg) return CalendarTerm("GrindGettysburgInfoDescription");
                return {};
            }
            if (type == ServerType::MightyGeneral)
                return CalendarTerm("MightyGeneralEventHowItWorksDescription1") + "<br><br>" +
                       CalendarTerm("MightyGeneralEventHowItWorksDescription2");
            if (type == ServerType::PiggyBank) return CalendarTerm("PiggyBankGenericOpenTooltipLessThan75");
            if (type == ServerType::VipShop) return CalendarTerm("VipShopEventInfo");
            if (type == ServerType::RechargeRewardsWebshop)
                return CalendarTerm(event.GoldRushBuyPacksEventType
                                        ? "RechargeRewardsWebshopDescriptionAnyPack"
                                        : "RechargeRewardsWebshopDescription");
            if (type == ServerType::BattlePass) return CalendarTerm("BattlePassInfoDescription");
            if (type == ServerType::CrossPromo) return CalendarTerm("CrossPromoHowItWorksDescription");
            if (type == ServerType::WheelOfFortune) return CalendarTerm("WheelOfFortuneInfoDescription");
            if (type == ServerType::Tasks)
                return CalendarTerm(event.AdditionalInfo == GameEvent::Keys::WelcomeBackEvent
                                        ? "ReturnTasksEventDescription"
                                        : "FiveDayTasksEventDescription");
            return {};
        }
        case Scope::AllianceEvent:
            if (type != ServerType::Grind) return {};
            if (theme == EventTheme::Christmas) return CalendarTerm("GrindChristmasInfoDescription");
            if (theme == EventTheme::Valentine) return CalendarTerm("GrindValentineInfoDescription");
            if (theme == EventTheme::MemorialDay) return CalendarTerm("GrindMemorialDayInfoDescription");
            if (theme == EventTheme::Veldtrek) return CalendarTerm("GrindVeldtrekInfoDescription");
            return {};
        case Scope::KVKEvent:
            return CalendarTerm("KvkHowItWorksDescription") + "\n\n" +
                   CalendarBold("KvkHowItWorksWinningKingdomTitle") +
                   CalendarTerm("KvkHowItWorksWinningKingdomDescription") + "\n\n" +
                   CalendarBold("KvkHowItWorksLeaderboardTitle") +
                   CalendarTerm("KvkHowItWorksLeaderboardsDescription") + "\n\n";
        case Scope::SuperWonder:
            return CalendarBold("SuperWonderHowItWorksTitle") +
                   CalendarTerm("SuperWonderHowItWorksDescription") + "\n\n" +
                   CalendarBold("SuperWonderHowItWorksParticipationRequirementsTitle") +
                   CalendarTerm("SuperWonderHowItWorksParticipationRequirementsDescription1") + "\n" +
                   CalendarTerm("SuperWonderHowItWorksParticipationRequirementsDescription2") + "\n\n" +
                   CalendarBold("SuperWonderHowItWorksNotesTitle") +
                   CalendarTerm("SuperWonderHowItWorksNotesDescription") + "<br>";
        case Scope::ShopEvent:
            return shopRules + "\n\n";
        case Scope::Immigrate: {
            // The terms are numbered from 1 to 6; adding a paragraph means adding a term and
            // raising the limit.
            std::string text = "<b>" + CalendarTerm("ImmigrateEventInfoTitle") + "</b><br>\n";
            for (int i = 1; i <= 6; ++i)
                text += CalendarTerm("ImmigrateEventInfoText" + std::to_string(i)) + "\n\n";
            return text;
        }
        case Scope::AvA: {
            // Paragraph 0 has a text but no title of its own, as it follows the main heading.
            // Paragraphs 1 to 4 have both, and paragraph 5 is a closing text without a title.
            std::string text =
                CalendarBold("AvaEventInfoTitle") + CalendarTerm("AvaEventInfoParagraph0Text") + "\n\n";
            for (int i = 1; i <= 4; ++i) {
                const std::string n = std::to_string(i);
                text += CalendarBold("AvaEventInfoParagraph" + n + "Title") +
                        CalendarTerm("AvaEventInfoParagraph" + n + "Text") + (i == 4 ? "<br>" : "\n\n");
            }
            return text + CalendarTerm("AvaEventInfoParagraph5Text") + "<br>";
        }
        case Scope::BattleRoyaleEvent:
        case Scope::None:
            return {};
    }
    return {};
}

// Always ends at the finish date, even where the bar itself runs on to the claim-by date.
std::string PeriodLine(const GameEvent& event) {
    return "UTC " + CalendarDate(event.StartDate) + " - " + CalendarDate(event.FinishDate);
}

std::string GoToTerm(const GameEvent& event) {
    return event.Type == ServerType::RechargeRewardsWebshop ? "RechargeRewardsWebshopGoToButton"
                                                            : "EventCalendarGoTo";
}

// A linear search keeps the order of first meeting, which a map would lose. Adding 5 and later 3
// of one id leaves a single entry of 8 in its first position.
void StackedItems::Add(const std::string& id, std::int32_t amount) {
    for (auto& [known, total] : entries_)
        if (known == id) {
            total += amount;
            return;
        }
    entries_.emplace_back(id, amount);
}

// Lists an id without an amount: a new entry starts at 0 and a known one keeps its total. A later
// Add raises that same entry, so 0 plus 5 gives 5.
void StackedItems::AddOnce(const std::string& id) {
    for (const auto& entry : entries_)
        if (entry.first == id) return;
    entries_.emplace_back(id, 0);
}

// Both values are encoded before they are joined, so an ampersand or equals sign in a name stays
// inside its own parameter. The name "a b" with the token "t" gives u=a%20b&t=t, which is 11
// bytes, so its Base64 has one padding sign to remove.
std::string WebShopQueryLink(const std::string& playerName, const std::string& token) {
    const std::string query =
        "u=" + Utils::UrlEncode(playerName, false) + "&t=" + Utils::UrlEncode(token, false);
    std::string link = crypto::Base64Encode(std::string_view(query));
    while (!link.empty() && link.back() == '=') link.pop_back();
    // The plus and the slash have meanings of their own in an address, so the URL-safe alphabet
    // puts a minus and an underscore in their place. The receiver has to decode that alphabet and
    // cope without padding.
    for (char& c : link) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return link;
}

std::optional<std::string> WebShopLink(const std::string& address, const std::string& allowedHost,
                                       const std::string& playerName, const WebShopAuthToken& token,
                                       Clock::TimePoint now) {
    // A token that expires exactly now counts as expired. A default token fails here on both
    // counts, since it is empty and its expiry is the minimum date.
    if (token.Token.empty() || token.ExpireAt <= now) return std::nullopt;
    const auto parsed = ParseWebAddress(address);
    // The host must equal the allowed one as a whole, so a subdomain or a longer name that merely
    // contains it is refused. Without the test for an empty host, an empty allowedHost would match
    // an address that has none.
    if (!parsed || parsed->scheme != "https" || parsed->host.empty() || parsed->host != allowedHost)
        return std::nullopt;
    // The link holds only Base64 letters, digits, minus and underscore, so what is appended cannot
    // change the host just checked.
    return address + "=" + WebShopQueryLink(playerName, token.Token);
}

}  // namespace bluegray::event_calendar
