/*
 * Maps an event's type, theme, scope and state to everything a listing row shows or does: display
 * type, icon, background, info button, bubble count and tap action. DisplayType comes first, since
 * most of the other functions take its result along with the event. Sprite and term names are
 * assembled from the type and theme names, so those spellings are part of the contract with the
 * assets. The functions keep no state apart from two tables built on first use, the name lookup
 * and the display styles.
 */
#include "events/ui/event_listing_rules.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <unordered_map>

#include "foundation/format/duration_format.hpp"
#include "hud/ports/piggy_bank_signature.hpp"
#include "model/state/event_themes.hpp"

namespace bluegray::event_listing {
namespace {

using T = EventListingType;
using Scope = GameEvent::EventScope;
using State = BasicEvent::EventState;
using Theme = EventTheme;

// Indexed by the enumerator's number, so the order must follow EventListingType exactly. A type
// inserted in the enum but not here shifts every later name, and with it the icon and background
// names built from them.
constexpr std::array<std::string_view, kEventListingTypeCount> kTypeNames = {
    "Gather",        "Monsters",      "Train",           "Kill",
    "Build",         "Research",      "Forts",           "SuperWonder",
    "Misc",          "SpecialFort",   "MultiPeaceful",   "MonstersAndForts",
    "BuildResearch", "Challenge",     "SuperShop",       "GenericShop",
    "StPatrickShop", "MultiAction",   "Grind",           "BattlePass",
    "MightyGeneral", "Permanent",     "Login",           "Immigrate",
    "PiggyBank",     "BlackMarket",   "VipShop",         "MiniWonders",
    "ChristmasShop", "EasterShop",    "MonsterProgress", "AvA",
    "WelcomeBack",   "Tasks",         "FathersDayShop",  "WheelOfFortune",
    "CrossPromo",    "HalloweenShop", "ChineseShop",     "BingoWithTasks",
};

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Only the case changes and no separator is added: MightyGeneral becomes mightygeneral, not
// mighty-general.
std::string TypeLower(T type) {
    return Lower(EventTypeName(type));
}

std::string SideName(PlayerSide side) {
    switch (side) {
        case PlayerSide::North:
            return "North";
        case PlayerSide::South:
            return "South";
        default:
            return "None";
    }
}

bool In(T type, std::initializer_list<T> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool Is(const GameEvent& event, std::string_view marker) {
    return event.AdditionalInfo == marker;
}

// The user-event rows' icons by type.
std::string UserIcon(const GameEvent& event, T type, PlayerSide side, bool ebfOrDsk) {
    const Theme theme = event.EventTheme;
    switch (type) {
        case T::WelcomeBack:
            return "eventWelcomeBack";
        case T::Tasks:
        case T::BingoWithTasks:
            // AdditionalInfo holds one marker, so an event is a welcome-back one or a bingo one,
            // not both. The welcome-back names leave the theme out for Generic, while the bingo
            // and tasks names below always carry it.
            if (Is(event, GameEvent::Keys::WelcomeBackEvent)) {
                return theme == Theme::Generic ? "returning-player-event-icon"
                                               : "returning-player-" + ThemeLower(theme) + "-event-icon";
            }
            return (Is(event, GameEvent::Keys::BingoEvent) ? "bingoEvent" : "tasksEvent") + ThemeName(theme);
        case T::WheelOfFortune:
            return "eventWheelOfFortune" + ThemeCapitalised(theme);
        case T::Grind:
            return "eventGrind" + ThemeCapitalised(theme);
        case T::Login:
            if (theme == Theme::NewPlayer) return "loginNewPlayerEvent";
            if (theme == Theme::FathersDay) return "loginFathersDayEvent";
            if (theme == Theme::Anniversary) return "loginAnniversaryEvent";
            return "loginEvent";
        case T::SpecialFort:
            if (theme == Theme::Generic) return "eventFortsAssaultGeneric";
            if (theme == Theme::Halloween) return "eventHalloween";
            return "userEvent";
        case T::PiggyBank:
            // The side keeps its capital and the theme is lowered, so a North player with a theme
            // named Christmas gets PiggybankEventNorth-christmas. A player without a side gets
            // None in its place.
            return "PiggybankEvent" + SideName(side) + "-" + ThemeLower(theme);
        case T::MightyGeneral:
            // ebfOrDsk matters for the Christmas theme and for the last line; the three battle
            // themes between them have a single icon each.
            if (theme == Theme::Christmas)
                return ebfOrDsk ? "mightyGeneralEventWinter" : "userEventChristmas";
            if (theme == Theme::chickamagua) return "eventMightyGeneralChickamagua";
            if (theme == Theme::fisherBattle) return "eventMightyGeneralFisherBattle";
            if (theme == Theme::Wilderness) return "eventMightyGeneralWilderness";
            return ebfOrDsk ? "mightyGeneralEvent" : "userEvent";
        case T::Permanent:
            return "permanentEvent";
        case T::BlackMarket:
            return TypeLower(type) + "-" + ThemeLower(theme) + "-icon";
        case T::MiniWonders:
            return theme == Theme::Christmas ? "miniWondersChristmasEvent" : "miniWondersEvent";
        case T::VipShop:
            return theme == Theme::Christmas ? "eventVipShopChristmas" : "eventVipShop";
        case T::BattlePass:
            return theme == Theme::NewPlayer ? "event" + std::string(EventTypeName(type)) + ThemeName(theme)
                                             : "userEvent";
        case T::CrossPromo:
            return "crosspromoEvent-icon";
        default:
            return "userEvent";
    }
}

// The editor's style table: the light's colour and the background sprite of each display type.
std::array<EventDisplayStyleDefinition, kEventListingTypeCount> MakeDisplayStyles() {
    // Every type starts as gold and is recoloured if it belongs to one of four groups. The groups
    // share no type, so the order of the tests is free today; a type added to two groups would
    // take the colour of the later one.
    std::array<EventDisplayStyleDefinition, kEventListingTypeCount> styles;
    for (std::int32_t i = 0; i < kEventListingTypeCount; ++i) {
        const T type = static_cast<T>(i);
        std::uint32_t light = 0xFFCE54FFu;  // gold: the solo contests
        if (In(type, {T::Grind, T::MiniWonders, T::AvA, T::Immigrate})) light = 0x54B4FFFFu;  // alliance blue
        if (In(type, {T::SuperWonder, T::Forts, T::SpecialFort, T::MonstersAndForts, T::Kill}))
            light = 0xFF6A54FFu;  // battle red
        if (IsShopType(type) || In(type, {T::BlackMarket, T::VipShop, T::PiggyBank}))
            light = 0x7CE07CFFu;  // shop green
        if (In(type, {T::Login, T::WelcomeBack, T::Tasks, T::BingoWithTasks, T::WheelOfFortune, T::CrossPromo,
                      T::BattlePass, T::Permanent, T::MonsterProgress}))
            light = 0xC890FFFFu;  // daily violet
        // Gives names such as gather-event and buildresearch-event. BackgroundSprite falls back to
        // them, and MightyGeneralStageBackground puts a prefix before them.
        styles[static_cast<std::size_t>(i)] = {light, TypeLower(type) + "-event"};
    }
    return styles;
}

}  // namespace

// A number outside the table reads as Misc instead of indexing past the end, so a value cast from
// an unknown number still yields a name.
std::string_view EventTypeName(EventListingType type) {
    const auto i = static_cast<std::int32_t>(type);
    return i >= 0 && i < kEventListingTypeCount ? kTypeNames[static_cast<std::size_t>(i)] : "Misc";
}

// The names are indexed by the scope's number, so they must stay in the order of EventScope, and
// the 9 in the range test has to grow with the list.
std::string_view ScopeName(GameEvent::EventScope scope) {
    static constexpr std::array<std::string_view, 9> names = {
        "None",        "UserEvent", "AllianceEvent", "KVKEvent", "BattleRoyaleEvent",
        "SuperWonder", "ShopEvent", "Immigrate",     "AvA"};
    const auto i = static_cast<std::int32_t>(scope);
    return i >= 0 && i < 9 ? names[static_cast<std::size_t>(i)] : "None";
}

std::string_view StateName(BasicEvent::EventState state) {
    switch (state) {
        case State::Announced:
            return "Announced";
        case State::Active:
            return "Active";
        case State::Finished:
            return "Finished";
    }
    // Reached only by a value that is none of the three enumerators; such a state reads as
    // announced.
    return "Announced";
}

// A theme without a name falls back to its number, so theme 57 would read "57". Names built from
// it stay distinct from theme to theme instead of losing that part.
std::string ThemeName(EventTheme theme) {
    const std::string_view name = EventThemeName(theme);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(theme)) : std::string(name);
}

// Changes the first letter alone, so a theme named fisherBattle becomes FisherBattle, while
// ThemeLower turns it into fisherbattle. Which of the two a name needs depends on the sprite or
// term it builds.
std::string ThemeCapitalised(EventTheme theme) {
    std::string name = ThemeName(theme);
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string ThemeLower(EventTheme theme) {
    return Lower(ThemeName(theme));
}

// The match is exact, including case. Shops and tasks have no entry because their display type
// also depends on the theme or the marker; DisplayType settles them before it comes here. The keys
// are string literals, so the views held by the static map stay valid for the whole run.
std::optional<EventListingType> DisplayTypeOfName(std::string_view type) {
    static const std::unordered_map<std::string_view, T> byText = {
        {"gatherResources", T::Gather},
        {"defeatMonsters", T::Monsters},
        {"train", T::Train},
        {"killTroops", T::Kill},
        {"build", T::Build},
        {"research", T::Research},
        {"rallyMonsters", T::Forts},
        {"superwonder", T::SuperWonder},
        {"specialFort", T::SpecialFort},
        {"multiPeaceful", T::MultiPeaceful},
        {"monstersAndForts", T::MonstersAndForts},
        {"buildResearch", T::BuildResearch},
        {"challenge", T::Challenge},
        {"grind", T::Grind},
        {"battlePass", T::BattlePass},
        {"mightyGeneral", T::MightyGeneral},
        {"permanent", T::Permanent},
        {"login", T::Login},
        {"immigrate", T::Immigrate},
        {"piggyBank", T::PiggyBank},
        {"blackMarket", T::BlackMarket},
        {"vipShop", T::VipShop},
        {"miniWonders", T::MiniWonders},
        {"monsterProgress", T::MonsterProgress},
        {"ava", T::AvA},
        {"welcomeBack", T::WelcomeBack},
        {"wheelOfFortune", T::WheelOfFortune},
        {"cross-promo", T::CrossPromo},
    };
    const auto it = byText.find(type);
    // An unknown type gives no value instead of a default, which leaves it to the caller what to
    // do with an event it cannot show.
    if (it == byText.end()) return std::nullopt;
    return it->second;
}

// The listing tells bingo from plain tasks and has a Chinese shop, two distinctions that the
// calendar's own table does not make. Changes to one table do not reach the other.
std::optional<EventListingType> DisplayType(const GameEvent& event) {
    if (event.Type == "tasks") return Is(event, GameEvent::Keys::BingoEvent) ? T::BingoWithTasks : T::Tasks;
    if (event.Type == "shop") {
        switch (event.EventTheme) {
            case Theme::Halloween:
                return T::HalloweenShop;
            case Theme::Christmas:
                return T::ChristmasShop;
            case Theme::Chinese:
                return T::ChineseShop;
            case Theme::stPatrick:
                return T::StPatrickShop;
            case Theme::easter:
                return T::EasterShop;
            case Theme::supershop:
                return T::SuperShop;
            case Theme::FathersDay:
                return T::FathersDayShop;
            default:
                return T::GenericShop;
        }
    }
    return DisplayTypeOfName(event.Type);
}

// Covers only five contest types. Every other stage, even one whose type DisplayTypeOfName knows,
// such as research, counts as MightyGeneral, which MightyGeneralStageBackground reads as having no
// picture of its own.
EventListingType StageType(const GameEvent& stage) {
    if (stage.Type == "train") return T::Train;
    if (stage.Type == "killTroops") return T::Kill;
    if (stage.Type == "gatherResources") return T::Gather;
    if (stage.Type == "defeatMonsters") return T::Monsters;
    if (stage.Type == "buildResearch") return T::BuildResearch;
    return T::MightyGeneral;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// can be kept. MakeDisplayStyles must not call back into this function, since the static would
// then be re-entered while still being built.
const EventDisplayStyleDefinition& DisplayStyle(EventListingType type) {
    static const auto styles = MakeDisplayStyles();
    const auto i = static_cast<std::int32_t>(type);
    // 8 is the position of Misc in the name table, so an unknown type gets the same fallback here
    // as in EventTypeName. If the enum is reordered, this number has to follow.
    return styles[static_cast<std::size_t>(i >= 0 && i < kEventListingTypeCount ? i : 8)];
}

// BlackMarket and VipShop do not count as shops here. RowActionOf relies on that, as it tests this
// first and gives those two windows of their own.
bool IsShopType(EventListingType type) {
    return In(type, {T::SuperShop, T::GenericShop, T::StPatrickShop, T::ChristmasShop, T::EasterShop,
                     T::FathersDayShop, T::HalloweenShop, T::ChineseShop});
}

bool IsNewPlayerLogin(const GameEvent& event, EventListingType type) {
    return type == T::Login && event.EventTheme == Theme::NewPlayer;
}

// The scope gives a first name, the type may refine it, and the shop themes at the end overrule
// both. None and BattleRoyaleEvent yield no value unless an attached shop supplies one.
std::optional<std::string> IconSprite(const GameEvent& event, EventListingType type, PlayerSide side,
                                      bool ebfOrDsk) {
    const Theme theme = event.EventTheme;
    std::optional<std::string> icon;
    switch (event.GameEventScope) {
        case Scope::UserEvent:
            icon = UserIcon(event, type, side, ebfOrDsk);
            break;
        case Scope::AllianceEvent:
            icon = "allianceEvent";
            // Two grind themes have their own alliance picture; a grind event with another theme
            // keeps the common alliance icon.
            if (type == T::Grind && (theme == Theme::Veldtrek || theme == Theme::MemorialDay))
                icon = "eventGrind" + ThemeCapitalised(theme);
            if (type == T::MiniWonders)
                icon = theme == Theme::Christmas ? "miniWondersChristmasEvent" : "miniWondersEvent";
            break;
        case Scope::KVKEvent:
            icon = "kvkEvent";
            break;
        case Scope::SuperWonder:
            icon = "superWonderEvent";
            break;
        case Scope::ShopEvent:
            icon = theme == Theme::Halloween   ? "shopEventHalloween"
                   : theme == Theme::Christmas ? "shopEventChristmas"
                                               : "shopEvent";
            break;
        case Scope::Immigrate:
            icon = "immigrateEvent";
            break;
        case Scope::AvA:
            icon = "avaEvent";
            break;
        default:
            break;
    }
    // Runs after the scope switch because an attached shop outranks the event's own icon. A
    // UserEvent with a shop and the stPatrick theme shows eventStPatrick whatever its type.
    if (event.HasShopEvent || event.GameEventScope == Scope::ShopEvent) {
        if (theme == Theme::stPatrick) icon = "eventStPatrick";
        if (theme == Theme::FathersDay) icon = "eventFathersDay";
        if (theme == Theme::supershop) icon = "superWonderEvent";
    }
    return icon;
}

// The scope decides first: MiniWonders counts here as a user event but not as an alliance event.
// Of the login events only the new-player one qualifies.
bool ShowsPermanentTime(const GameEvent& event, EventListingType type) {
    if (event.GameEventScope != Scope::UserEvent) return false;
    return IsNewPlayerLogin(event, type) ||
           In(type, {T::Permanent, T::MonsterProgress, T::BlackMarket, T::MiniWonders, T::VipShop});
}

// For MightyGeneral all three conditions are needed, so a themed one keeps its category.
bool HidesCategory(const GameEvent& event, EventListingType type) {
    if (event.GameEventScope == Scope::SuperWonder) return true;
    return event.GameEventScope == Scope::UserEvent && type == T::MightyGeneral &&
           event.EventTheme == Theme::Generic;
}

Information InformationOf(const GameEvent& event, EventListingType type) {
    using K = Information::Kind;
    // These two scopes are settled before the type is looked at, so they open the modal whatever
    // display type they carry.
    if (event.GameEventScope == Scope::Immigrate || event.GameEventScope == Scope::AvA) return {K::Modal, {}};
    switch (type) {
        case T::Login:
        case T::WelcomeBack:
            return {K::Tooltip, "LoginEventDescription"};
        case T::PiggyBank:
            return {K::Tooltip, "PiggyBankGenericOpenTooltipLessThan75"};
        case T::Permanent:
            return {K::Tooltip, "PermanentEventInfoDescription"};
        case T::MonsterProgress:
            return {K::Tooltip, "MonsterProgressEventInfoDescription"};
        case T::MiniWonders:
            return {K::Tooltip, "BlackMarketBlackFridayEventInfo"};
        case T::VipShop:
            return {K::Tooltip, "VipShopEventInfo"};
        case T::BlackMarket:
            // The term is built from the theme, so a theme named Halloween reads
            // BlackMarketHalloweenEventInfo. Each theme used for this type needs such a term.
            return {K::Tooltip, "BlackMarket" + ThemeCapitalised(event.EventTheme) + "EventInfo"};
        case T::Grind:
        case T::BattlePass:
        case T::Tasks:
        case T::BingoWithTasks:
        case T::WheelOfFortune:
        case T::CrossPromo:
            // A modal carries no term; the kind of text for these types comes from HowItWorksKind,
            // so a type added here needs a case there as well.
            return {K::Modal, {}};
        default:
            return {};
    }
}

bool ShowsInformationAnnounced(EventListingType type) {
    return In(type,
              {T::Grind, T::BattlePass, T::Permanent, T::Login, T::Immigrate, T::BlackMarket, T::VipShop,
               T::MonsterProgress, T::WelcomeBack, T::Tasks, T::CrossPromo, T::BingoWithTasks});
}

// Builds on the announced list, so a type added there shows its information while running too.
// WheelOfFortune is the one type that gains it only once it runs.
bool ShowsInformationRunning(EventListingType type) {
    return ShowsInformationAnnounced(type) || type == T::WheelOfFortune;
}

bool ShowsRankings(EventListingType type) {
    return In(type, {T::Gather, T::Monsters, T::Train, T::Kill, T::Build, T::Research, T::Forts,
                     T::SuperWonder, T::Misc, T::MultiPeaceful, T::MonstersAndForts, T::BuildResearch,
                     T::Challenge, T::MultiAction, T::MightyGeneral, T::MiniWonders});
}

bool ShowsClaimTime(const GameEvent& event, EventListingType type) {
    // Tested apart from the list because it depends on the theme: other login events do show a
    // claim time.
    if (IsNewPlayerLogin(event, type)) return false;
    return !In(type, {T::SpecialFort, T::SuperShop, T::GenericShop, T::StPatrickShop, T::ChristmasShop,
                      T::EasterShop, T::FathersDayShop, T::HalloweenShop});
}

// Both tasks types share one kind. An empty string means that the type has no how-it-works text,
// so callers should test for it before using the result.
std::string HowItWorksKind(EventListingType type) {
    switch (type) {
        case T::Grind:
            return "grind";
        case T::Immigrate:
            return "immigrate";
        case T::AvA:
            return "ava";
        case T::Tasks:
        case T::BingoWithTasks:
            return "tasks";
        case T::WheelOfFortune:
            return "wheelOfFortune";
        case T::CrossPromo:
            return "cross-promo";
        case T::BattlePass:
            return "battlePass";
        default:
            return {};
    }
}

// The parts have a fixed order that differs by type, and the result must match a sprite's name. An
// alliance Grind with a side, for a North player and a theme named Veldtrek, gives
// grind-alliance-veldtrek-north-event, while PiggyBank puts the side after the word event, as in
// piggybank-christmas-event-north.
std::string BackgroundSprite(const GameEvent& event, EventListingType type, PlayerSide side) {
    const std::string theme = ThemeLower(event.EventTheme);
    const std::string name = TypeLower(type);
    switch (type) {
        case T::SpecialFort:
            return "forts-assault-" + theme + "-event";
        case T::Grind:
            return name + (event.GameEventScope == Scope::AllianceEvent ? "-alliance" : "") + "-" + theme +
                   (event.HasSide ? "-" + Lower(SideName(side)) : "") + "-event";
        case T::BattlePass:
        case T::Login:
        case T::BlackMarket:
        case T::VipShop:
        case T::MiniWonders:
        case T::MightyGeneral:
            return name + "-" + theme + "-event";
        case T::PiggyBank:
            return name + "-" + theme + "-event-" + Lower(SideName(side));
        case T::WelcomeBack:
            // Generic is the one theme left out of the name here, as it is for the welcome-back
            // tasks below; the other themed types write generic into theirs.
            return event.EventTheme == Theme::Generic ? name + "-event" : name + "-" + theme + "-event";
        case T::Tasks:
        case T::BingoWithTasks:
            if (Is(event, GameEvent::Keys::WelcomeBackEvent)) {
                return event.EventTheme == Theme::Generic ? "returning-players-event"
                                                          : "returning-players-" + theme + "-event";
            }
            return (Is(event, GameEvent::Keys::BingoEvent) ? "bingo-" : "tasks-") + theme + "-event";
        case T::WheelOfFortune:
            return "wheeloffortune-" + theme + "-event";
        default:
            return DisplayStyle(type).Background;
    }
}

bool ShowsWinterFrost(const GameEvent& event, EventListingType type) {
    return type == T::MightyGeneral && event.EventTheme == Theme::Christmas;
}

// A train stage reads train-event without a theme and mightygeneral-christmas-train-event with
// Christmas. The Generic theme counts as themed only when isDsk is set.
std::string MightyGeneralStageBackground(EventTheme theme, const GameEvent& stage, bool isDsk) {
    const T stageType = StageType(stage);
    const EventDisplayStyleDefinition& entry = DisplayStyle(stageType);
    const bool themed = theme == Theme::Christmas || theme == Theme::chickamagua ||
                        theme == Theme::fisherBattle || theme == Theme::Wilderness ||
                        (isDsk && theme == Theme::Generic);
    if (!themed) return entry.Background;
    const std::string prefix = TypeLower(T::MightyGeneral) + "-" + ThemeLower(theme);
    // A stage without a picture of its own takes the event's themed background; the general rule
    // would repeat the type, as in mightygeneral-christmas-mightygeneral-event.
    return stageType == T::MightyGeneral ? prefix + "-event" : prefix + "-" + entry.Background;
}

// No value and 0 are different answers: a PiggyBank with nothing to claim gives no value, whether
// active or not, while an inactive event gives 0 at the end.
std::optional<std::int32_t> BubbleCount(const GameEvent& event, EventListingType type,
                                        const std::vector<std::shared_ptr<GameEvent>>& events,
                                        std::uint64_t userId, bool active) {
    const std::int32_t claimable = event.GetClaimableRewardsCount();
    std::int32_t count = claimable;
    switch (type) {
        case T::MightyGeneral:
            // The event's own count is dropped and its stages are added up instead. The event has
            // to be excluded by id, because a top event names itself as its parent and would
            // otherwise be counted among its stages.
            count = 0;
            for (const auto& stage : events) {
                if (stage && stage->ParentEventId == event.Id && stage->Id != event.Id)
                    count += stage->GetClaimableRewardsCount();
            }
            break;
        case T::AvA:
            // The bool adds 1 when a leaderboard prize is waiting, so 2 rewards and a prize make
            // 3.
            count = claimable +
                    (event.GameEventScope == Scope::AvA && event.HasPlayerClaimableLeaderBoardPrize());
            break;
        case T::Tasks:
        case T::BingoWithTasks: {
            // A negative count is raised to 0 first, so that it cannot swallow finished tasks.
            // With 1 claimable reward and statuses 0, 1, 1, 2 the count is 1 + 2 = 3.
            count = std::max(claimable, 0);
            if (const auto statuses = event.TasksEventTaskStatuses()) {
                for (std::int32_t status : *statuses) count += status == 1 ? 1 : 0;
            }
            // Comes last on purpose: it clears both the rewards and the tasks counted above while
            // the event is only announced.
            if (event.State() == State::Announced) count = 0;
            break;
        }
        case T::WheelOfFortune: {
            count = std::max(claimable, 0);
            const std::int32_t spins = event.WheelFreeSpins().value_or(0);
            // Free spins count only while the event runs: 2 rewards and 3 spins show 5 then, but 2
            // once it has finished.
            if (event.State() == State::Active && spins > 0) count += spins;
            break;
        }
        case T::PiggyBank:
            if (claimable <= 0) return std::nullopt;
            // Rewards whose signature is not new give 0, although there is still something to
            // claim. The signature is worked out only after the test for an empty bank.
            if (!events_button::PiggyRewardsAreNew(events_button::PiggySignature(userId, event, &events)))
                return 0;
            break;
        default:
            break;
    }
    return active ? count : 0;
}

// Tests run from the most specific to the general. Shops and the types in the first switch act the
// same in every state; for the rest, a running or finished event opens its details, and only
// announced ones reach the last tests. A Train event thus gives HowToGetPoints while announced and
// Details afterwards.
RowAction RowActionOf(const GameEvent& event, EventListingType type) {
    if (IsShopType(type)) return RowAction::ShopWindow;
    switch (type) {
        case T::PiggyBank:
            return RowAction::PiggyBankWindow;
        case T::BlackMarket:
            return RowAction::BlackMarket;
        case T::VipShop:
            return RowAction::VipShop;
        case T::AvA:
            return RowAction::AvADetails;
        case T::CrossPromo:
        case T::Tasks:
        case T::BingoWithTasks:
            return RowAction::Details;
        default:
            break;
    }
    if (event.State() != State::Announced) return RowAction::Details;
    // These have nothing to open before they start, so the tap does nothing and LogsOpen reports
    // false for them.
    if (In(type, {T::SpecialFort, T::Login, T::WelcomeBack})) return RowAction::None;
    if (In(type, {T::Grind, T::MightyGeneral})) return RowAction::HowItWorks;
    if (type == T::Immigrate) return RowAction::InformationModal;
    return RowAction::HowToGetPoints;
}

bool MarksSeen(EventListingType type) {
    return IsShopType(type) || In(type, {T::PiggyBank, T::BlackMarket, T::VipShop, T::CrossPromo});
}

// Derived from the row's action, so the two cannot drift apart. An announced Immigrate event opens
// the information modal and is not logged; once it runs, it opens the details and is.
bool LogsOpen(const GameEvent& event, EventListingType type) {
    const RowAction action = RowActionOf(event, type);
    return action != RowAction::None && action != RowAction::InformationModal;
}

AvARunningLine AvARunningLineOf(const AvAGameEvent& event, AvAStages::Type stage) {
    using K = AvARunningLine::Kind;
    // A visible stage timer outranks everything below, even for an alliance that is not
    // registered. After that, registration is tested before matching, so an unregistered alliance
    // is told the first thing it lacks.
    if (event.CanSeeTimer(stage))
        return {K::StageTimer, "AvaEventStageTimer" + std::string(AvAStageName(stage))};
    if (!event.AllianceRegistered) return {K::Text, "AvaEventNotRegistered"};
    if (!event.AllianceMatched) return {K::Text, "AvaEventNotMatched"};
    if (event.AvAFinishedForUser()) return {K::Finished, {}};
    // A text line with an empty term: there is nothing to say at this stage, so callers must not
    // look the term up.
    return {K::Text, {}};
}

std::string AvAFinishedTerm(const AvAGameEvent& event) {
    if (!event.AllianceRegistered) return "AvaEventNotRegistered";
    if (!event.AllianceMatched) return "AvaEventNotMatched";
    // Reached only by an alliance that was registered and matched; HasEventPass then tells the
    // winner from the loser.
    return event.HasEventPass ? "AvaWinner" : "AvaLoser";
}

std::string CountdownText(std::string_view label, double seconds) {
    return std::string(label) + " <b>" + Utils::FormatTime(seconds) + "</b>";
}

}  // namespace bluegray::event_listing
