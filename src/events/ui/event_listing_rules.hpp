// The rules of an event listing row, kept apart from its widgets so that tables can check them:
// the display type from the server's type text, the icon and background sprites, the looks by
// state, the information button, the red bubble's count and what a press on the row opens.
// The editor's display styles (EventDisplay) are a data table here, one entry per display type.
//
// Points of attention:
// - Sprite names are built from the enumerations' names exactly as declared ("PiggybankEventNorth-
//   generic"); a theme without a name (a value the server may send beyond the list) spells its number.
// - An unknown type text keeps the type the row had (Misc on a new row).
// - The piggy-bank count is "untouched" (none) when nothing waits to be claimed.
// Stateless apart from the settings the piggy-bank check reads; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/model/game_event_kinds.hpp"
#include "foundation/text/player_side.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game_event.hpp"

namespace bluegray {

// The listing row's display type; the values are fixed.
enum class EventListingType : std::int32_t {
    Gather = 0,
    Monsters = 1,
    Train = 2,
    Kill = 3,
    Build = 4,
    Research = 5,
    Forts = 6,
    SuperWonder = 7,
    Misc = 8,
    SpecialFort = 9,
    MultiPeaceful = 10,
    MonstersAndForts = 11,
    BuildResearch = 12,
    Challenge = 13,
    SuperShop = 14,
    GenericShop = 15,
    StPatrickShop = 16,
    MultiAction = 17,
    Grind = 18,
    BattlePass = 19,
    MightyGeneral = 20,
    Permanent = 21,
    Login = 22,
    Immigrate = 23,
    PiggyBank = 24,
    BlackMarket = 25,
    VipShop = 26,
    MiniWonders = 27,
    ChristmasShop = 28,
    EasterShop = 29,
    MonsterProgress = 30,
    AvA = 31,
    WelcomeBack = 32,
    Tasks = 33,
    FathersDayShop = 34,
    WheelOfFortune = 35,
    CrossPromo = 36,
    HalloweenShop = 37,
    ChineseShop = 38,
    BingoWithTasks = 39,
};

namespace event_listing {

inline constexpr std::int32_t kEventListingTypeCount = 40;

std::string_view EventTypeName(EventListingType type);
std::string_view ScopeName(GameEvent::EventScope scope);
std::string_view StateName(BasicEvent::EventState state);
// The theme's declared name, its first letter in upper case, and all in lower case.
std::string ThemeName(EventTheme theme);
std::string ThemeCapitalised(EventTheme theme);
std::string ThemeLower(EventTheme theme);

// The display type of a server type text other than "tasks" and "shop" (which depend on more
// than the text); none for a text the row does not know.
std::optional<EventListingType> DisplayTypeOfName(std::string_view type);
// The display type of the event's type text; none for a text the row does not know.
std::optional<EventListingType> DisplayType(const GameEvent& event);
// The display type of one stage of a multi-stage event.
EventListingType StageType(const GameEvent& stage);

// The editor's style entry of a display type: the light colour (RGBA) and the background sprite.
const EventDisplayStyleDefinition& DisplayStyle(EventListingType type);

// Whether the rows of a type are shop rows (shown without a prize preview).
bool IsShopType(EventListingType type);
// A Login row of the new-player theme.
bool IsNewPlayerLogin(const GameEvent& event, EventListingType type);

// The icon of a filled row: the scope's sprite, then the shop theme's; none keeps the icon shown.
std::optional<std::string> IconSprite(const GameEvent& event, EventListingType type, PlayerSide side,
                                      bool ebfOrDsk);
// The row's time text shows "PermanentEvent" from the start (these rows count nothing down).
bool ShowsPermanentTime(const GameEvent& event, EventListingType type);
// Whether the row category line is hidden.
bool HidesCategory(const GameEvent& event, EventListingType type);

// What the information button does.
struct Information {
    enum class Kind { None, Tooltip, Modal };
    Kind kind = Kind::None;
    std::string tooltipTerm;  // the tooltip's term key
};
Information InformationOf(const GameEvent& event, EventListingType type);
// The information button shows while announced, and while running.
bool ShowsInformationAnnounced(EventListingType type);
bool ShowsInformationRunning(EventListingType type);
// The rankings button after a finished or running look.
bool ShowsRankings(EventListingType type);
// The claim countdown shows in the finished look.
bool ShowsClaimTime(const GameEvent& event, EventListingType type);
// The how-it-works modal's kind text of the information button.
std::string HowItWorksKind(EventListingType type);

// The background sprite (SetStyle) and the winter frost over it.
std::string BackgroundSprite(const GameEvent& event, EventListingType type, PlayerSide side);
bool ShowsWinterFrost(const GameEvent& event, EventListingType type);
// The background of a MightyGeneral row for the chosen stage.
std::string MightyGeneralStageBackground(EventTheme theme, const GameEvent& stage, bool isDsk);

// The red bubble's count; none leaves the bubble as it is (a piggy bank with nothing to claim).
// `events` is the model's event list (the stages of a MightyGeneral row).
std::optional<std::int32_t> BubbleCount(const GameEvent& event, EventListingType type,
                                        const std::vector<std::shared_ptr<GameEvent>>& events,
                                        std::uint64_t userId, bool active);

// What a press on the row does.
enum class RowAction {
    None,
    ShopWindow,
    PiggyBankWindow,
    BlackMarket,
    VipShop,
    AvADetails,
    Details,
    HowItWorks,
    InformationModal,
    HowToGetPoints,
};
RowAction RowActionOf(const GameEvent& event, EventListingType type);
// The press marks the event seen (before the black market's level gate).
bool MarksSeen(EventListingType type);
// The press logs "openEventDetails".
bool LogsOpen(const GameEvent& event, EventListingType type);

// What a running alliance-versus-alliance row shows on its time line in `stage`: the stage's
// countdown, a term of its own (not registered, no opponent; an empty term leaves the line as it
// is), or the finished look once the battle is over for the player.
struct AvARunningLine {
    enum class Kind { StageTimer, Text, Finished };
    Kind kind = Kind::StageTimer;
    std::string term;  // the countdown's label term, or the line's own term
};
AvARunningLine AvARunningLineOf(const AvAGameEvent& event, AvAStages::Type stage);
// The finished look's line of an alliance-versus-alliance row.
std::string AvAFinishedTerm(const AvAGameEvent& event);

// "Label <b>time</b>": a countdown line.
std::string CountdownText(std::string_view label, double seconds);

}  // namespace event_listing
}  // namespace bluegray
