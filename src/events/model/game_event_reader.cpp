/*
 * Fills a GameEvent from one JSON entry and composes its localised texts from type, theme and
 * marker. ReadGameEvent drives everything, and its order matters: the theme and type come before
 * the texts, a marker makes the title and description be built again, and the points per action
 * give the spend token whose key then selects the reward items. The text functions look terms up
 * and store nothing in the event, so they can be called again whenever their inputs change.
 */
#include "events/model/game_event_reader.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "events/model/event_variant_records.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/event_themes.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;
using ServerType = BasicEvent::EventServerType;
constexpr std::string_view kDateFormat = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";

Clock::TimePoint Date(const JsonNode& entry, std::string_view key) {
    const JsonNode* node = tj::Member(entry, key);
    // A date that is absent, no string or not in the expected format ends up as the same
    // kMinDateTime, so callers cannot tell these cases apart.
    if (node == nullptr || !node->is_string()) return kMinDateTime;
    return Utils::ParseExactUtc(std::string_view(node->as_string()), kDateFormat).value_or(kMinDateTime);
}

EventTheme ThemeOf(const JsonNode* node) {
    if (node == nullptr) return EventTheme::Generic;
    const std::int32_t value = tj::Int(node, "specialEvent");
    const auto theme = static_cast<EventTheme>(value);
    // An empty name marks a value outside the known themes. The check keeps such a value out of
    // the term keys, which are built from the name.
    if (EventThemeName(theme).empty()) {
        log::Warn("event theme {} is unknown; read as Generic", value);
        return EventTheme::Generic;
    }
    return theme;
}

std::string FirstUpper(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values. Empty
    // text is returned as it is.
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string ThemePart(EventTheme theme) {
    return FirstUpper(EventThemeName(theme));
}

// The text of `key`, or the key itself when the term has no translation.
std::string TermOrKey(const std::string& key) {
    std::string text = texts::Term(key);
    return text.empty() ? key : text;
}

bool IsBingo(const GameEvent& event) {
    // Depends on the marker ReadGameEvent stores in AdditionalInfo; before that is set, a bingo
    // event is titled like an ordinary tasks event.
    return event.AdditionalInfo == GameEvent::Keys::BingoEvent;
}

// "Return" for a welcome-back tasks event, "FiveDay" for the others.
std::string_view TasksPrefix(const GameEvent& event) {
    return event.AdditionalInfo == GameEvent::Keys::WelcomeBackEvent ? "Return" : "FiveDay";
}

// The rest of a "spendToken<id>" key as a token id; -1 when it is no whole number.
std::int32_t SpendTokenOf(std::string key) {
    // "spendToken12" leaves "12" and gives 12. A bare "spendToken" leaves nothing and gives -1.
    const std::string rest = Utils::ReplaceAll(std::move(key), "spendToken", "");
    std::int32_t id = -1;
    const char* begin = rest.data();
    const char* end = begin + rest.size();
    // from_chars accepts no leading plus sign, so it is stepped over here.
    if (begin != end && *begin == '+') ++begin;
    const auto [last, error] = std::from_chars(begin, end, id);
    // Requiring the parse to reach the end rejects "12x", and the error test rejects a number too
    // large for 32 bits.
    return error == std::errc() && last == end && begin != end ? id : -1;
}

void ReadHowToEarnPoints(GameEvent& event, const JsonObject& object) {
    for (const auto& [name, value] : object) {
        const std::string key(name);
        const float points = tj::Float(&value, key);
        // A key that is already listed has its points updated in place, so Requirements holds no
        // key twice and keeps the order in which keys were first met.
        auto it = std::find_if(event.Requirements.begin(), event.Requirements.end(),
                               [&key](const auto& entry) { return entry.first == key; });
        if (it == event.Requirements.end()) {
            event.Requirements.emplace_back(key, points);
        } else {
            it->second = points;
        }
        if (key.find("spendToken") != std::string::npos) {
            const std::int32_t id = SpendTokenOf(key);
            // Ids of 0 or less, including the -1 for an unreadable key, are left out of the token
            // fields. With several tokens SpendTokenId keeps the last one met, while
            // SpendRequirements holds the points of each.
            if (id > 0) {
                event.SpendTokenId = id;
                event.SpendRequirements[id] = points;
            }
        }
        // A makePurchase of 1 sets the flag and a buyGold of 1 clears it. When an entry has both
        // keys, the one met later decides.
        if (key == "makePurchase") event.GoldRushBuyPacksEventType = tj::Int(&value, key) == 1;
        if (key == "buyGold") event.GoldRushBuyPacksEventType = tj::Int(&value, key) != 1;
        if (key == "buildings") {
            const JsonObject* buildings = value.if_object();
            if (buildings == nullptr) continue;
            for (const auto& [building, node] : *buildings) {
                // Building names are matched with an upper-case first letter; a name without a
                // known building type is passed over.
                if (const auto type = AvABuildingTypeFromName(FirstUpper(building)))
                    event.AvABuildingRequirements.push_back(
                        std::make_shared<AvABuildingRequirement>(*type, node));
            }
        }
    }
}

// The items the spend token buys: "sources"."spendToken<id>"[*]."items"[*].
void ReadRewardItems(GameEvent& event, const JsonNode& sources) {
    // Uses the SpendTokenId found in "howToEarnPoints": token 7 selects the list under
    // "spendToken7". Other tokens' sources are not read.
    const std::string key = "spendToken" + std::to_string(event.SpendTokenId);
    const JsonNode* list = tj::Member(sources, key);
    if (list == nullptr || !list->is_array()) return;
    for (const JsonNode& source : list->as_array()) {
        const JsonNode* items = tj::Member(source, "items");
        if (items == nullptr || !items->is_array()) continue;
        // Items of all the sources go into one flat list; an item sold by two sources appears
        // twice, its amounts not added up.
        for (const JsonNode& item : items->as_array()) {
            ItemModel model;
            model.Id = tj::Text(tj::Member(item, "id"));
            model.Amount = tj::UInt64(tj::Member(item, "amount"), "reward amount");
            event.RewardItems.push_back(std::move(model));
        }
    }
}

bool Flag(const JsonNode& entry, std::string_view key) {
    const JsonNode* node = tj::Member(entry, key);
    return node != nullptr && tj::Bool(node);
}

}  // namespace

void ReadGameEvent(GameEvent& event, const JsonNode& entry) {
    // Rewards show by default; just an explicit "showRewards" further down can turn them off.
    event.ShowRewards = true;
    event.StartDate = Date(entry, "startAt");
    event.FinishDate = Date(entry, "finishAt");
    event.ClaimByDate = Date(entry, "claimBy");
    event.AnnouncedAtDate = Date(entry, "announceAt");
    event.EventTheme = ThemeOf(tj::Member(entry, "specialEvent"));
    event.Id = tj::Int(tj::Member(entry, "id"), "event id");
    event.Type = tj::Text(tj::Member(entry, "type"));
    // Type and EventTheme must already be set, as both texts are looked up from them.
    event.Title = GetEventTitle(event, event.Type, event.EventTheme);
    event.Description = GetEventDescription(event, event.Type, event.EventTheme);
    event.Category = GetEventCategory(event.Type);
    event.Difficulty = tj::Text(tj::Member(entry, "difficulty"));
    event.DifficultyTitle = GetEventDifficulty(event.Difficulty);
    // The later blocks assign these only when their key is present, so they are reset first.
    // Without the reset, reading into an event that was already filled would keep its old pass,
    // tasks, items or wheel.
    event.HasEventPass = false;
    event.HasSide = false;
    event.RewardItems.clear();
    event.TasksEventTasks.clear();
    event.WheelOfFortuneData.reset();

    // From here on, List, EventPassCost, CurrentPrizeId and BattlePassPackId keep the value the
    // event had when their key is absent.
    if (const JsonNode* list = tj::Member(entry, "list")) event.List = tj::Text(list);
    if (const JsonNode* pass = tj::Member(entry, "eventPass")) event.HasEventPass = tj::Bool(pass);
    if (const JsonNode* side = tj::Member(entry, "hasSide")) event.HasSide = tj::Bool(side);
    // Finding the key is enough; its value is not looked at here.
    event.HasShopEvent = tj::Member(entry, "shopEvent") != nullptr;
    if (const JsonNode* cost = tj::Member(entry, "eventPassGoldPrice"))
        event.EventPassCost = tj::Int(cost, "eventPassGoldPrice");
    const JsonNode* parent = tj::Member(entry, "parentEventId");
    // An event without a parent counts as its own: id 42 gives ParentEventId 42. Id must be read
    // before this.
    event.ParentEventId = parent != nullptr ? tj::Int(parent, "parentEventId") : event.Id;
    if (const JsonNode* show = tj::Member(entry, "showRewards")) event.ShowRewards = tj::Bool(show);

    if (const JsonNode* how = tj::Member(entry, "howToEarnPoints")) {
        if (const JsonObject* object = how->if_object()) ReadHowToEarnPoints(event, *object);
    }
    if (const JsonNode* prize = tj::Member(entry, "currentPrizeId"))
        event.CurrentPrizeId = tj::Int(prize, "currentPrizeId");
    if (const JsonNode* pack = tj::Member(entry, "battlePassPackId")) event.BattlePassPackId = tj::Text(pack);

    // With both markers the bingo marker stands.
    for (std::string_view marker : {GameEvent::Keys::WelcomeBackEvent, GameEvent::Keys::BingoEvent}) {
        if (!Flag(entry, marker)) continue;
        event.AdditionalInfo = std::string(marker);
        // The tasks texts depend on AdditionalInfo, so the title and description built above are
        // out of date once a marker is stored.
        event.Title = GetEventTitle(event, event.Type, event.EventTheme);
        event.Description = GetEventDescription(event, event.Type, event.EventTheme);
    }

    if (const JsonNode* tasks = tj::Member(entry, "tasks"); tasks != nullptr && tasks->is_array()) {
        for (const JsonNode& task : tasks->as_array())
            event.TasksEventTasks.push_back(std::make_shared<TasksEventTask>(task));
        // Sorting waits until the whole list has been read.
        OrderTasksList(event);
    }
    if (const JsonNode* wheel = tj::Member(entry, "wheel"))
        event.WheelOfFortuneData = std::make_shared<WheelOfFortuneData>(*wheel);
    // Has to follow "howToEarnPoints", which supplies the token id for the lookup.
    if (const JsonNode* sources = tj::Member(entry, "sources"); sources != nullptr && sources->is_object())
        ReadRewardItems(event, *sources);
}

std::shared_ptr<GameEvent> MakeGameEvent(const JsonNode& entry) {
    auto event = std::make_shared<GameEvent>();
    ReadGameEvent(*event, entry);
    return event;
}

std::string GetEventTitle(const GameEvent& event, std::string_view eventType, EventTheme eventTheme) {
    // Types are compared as the server sent them; the upper-cased form serves only to build keys.
    // The first matching branch wins, and a type without a branch falls to the plain key at the
    // end.
    const std::string type = FirstUpper(eventType);
    const std::string theme = ThemePart(eventTheme);
    const bool generic = eventTheme == EventTheme::Generic;
    if (eventType == ServerType::BlackMarket || eventType == ServerType::VipShop ||
        eventType == ServerType::DefeatMonsters || eventType == ServerType::DefeatForts)
        return texts::Term(type + theme + "EventTitle");
    if (eventType == ServerType::WelcomeBack) return texts::Term("LoginWelcomeBackEventTitle");
    if (eventType == ServerType::Grind) return texts::Term("Grind" + theme + "Title");
    // Generic must be left out here because its key has no theme part; with stPatrick the key is
    // "MightyGeneralStPatrickEventTitle".
    if (eventType == ServerType::MightyGeneral)
        return texts::Term(generic ? std::string("MightyGeneralEventTitle")
                                   : "MightyGeneral" + theme + "EventTitle");
    if (eventType == ServerType::DefeatSpecialForts)
        return texts::Term("SpecialFort" + std::string(EventThemeName(eventTheme)) + "EventTitle");
    if (eventType == ServerType::PiggyBank) return texts::Term("PiggyBank" + theme);
    if (eventType == ServerType::BattlePass)
        return texts::Term(eventTheme == EventTheme::NewPlayer ? "BattlePassEventTitleNewPlayer"
                                                               : "BattlePassEventTitle");
    if (eventType == ServerType::CrossPromo) return texts::Term("CrossPromoEventTitle");
    // The super wonder's own term, as its kind names it.
    if (eventType == ServerType::SuperWonder) return texts::Term("SuperWonderEventTitle");
    // The theme goes at the end here, not in the middle as for MightyGeneral:
    // "WheelOfFortuneEventTitleStPatrick".
    if (eventType == ServerType::WheelOfFortune)
        return texts::Term(generic ? std::string("WheelOfFortuneEventTitle")
                                   : "WheelOfFortuneEventTitle" + theme);
    if (eventType == ServerType::Tasks) {
        // Bingo keys carry the theme even when it is Generic, while the other tasks keys drop it:
        // a tasks event without a marker gives "FiveDayTasksEventTitle" for Generic and
        // "FiveDayTasksEventTitleStPatrick" for stPatrick.
        if (IsBingo(event)) return TermOrKey("BingoTasksEventTitle" + theme);
        return TermOrKey(std::string(TasksPrefix(event)) + "TasksEventTitle" + (generic ? "" : theme));
    }
    if (eventType == ServerType::Login) {
        if (generic) return texts::Term("LoginEventTitle");
        // An untranslated themed title would leave the event nameless, hence the second lookup.
        std::string themed = texts::Term("LoginEventTitle" + theme);
        return themed.empty() ? texts::Term("LoginEventTitle") : themed;
    }
    return texts::Term(type + "EventTitle");
}

std::string GetEventDescription(const GameEvent& event, std::string_view eventType, EventTheme eventTheme) {
    const std::string type = FirstUpper(eventType);
    const std::string theme = ThemePart(eventTheme);
    if (eventType == ServerType::DefeatSpecialForts)
        return texts::Term("SpecialFort" + std::string(EventThemeName(eventTheme)) + "EventDescription");
    if (eventType == ServerType::Grind || eventType == ServerType::PiggyBank)
        return texts::Term(type + theme + "Description");
    if (eventType == ServerType::Tasks) {
        if (IsBingo(event)) return TermOrKey("BingoTasksEventDescription" + theme);
        // In descriptions the theme stands before "EventDescription", not after it as in titles:
        // "FiveDayTasksStPatrickEventDescription".
        const std::string themed = eventTheme == EventTheme::Generic ? std::string() : theme;
        return TermOrKey(std::string(TasksPrefix(event)) + "Tasks" + themed + "EventDescription");
    }
    if (eventType == ServerType::CrossPromo) return texts::Term("CrossPromoEventDescription");
    // Types that reach this point ignore the theme, so a themed login or wheel event shares its
    // description with the plain one.
    return texts::Term(type + "EventDescription");
}

std::string GetEventCategory(std::string_view eventType) {
    // The first two types use their description as category, and MightyGeneral its title without a
    // theme. Everything else, an empty type included, gets the general player event text.
    if (eventType == ServerType::BlackMarket) return texts::Term("BlackMarketEventDescription");
    if (eventType == ServerType::VipShop) return texts::Term("VipShopEventDescription");
    if (eventType == ServerType::MightyGeneral) return texts::Term("MightyGeneralEventTitle");
    return texts::Term("PlayerEventButton");
}

std::string GetEventDifficulty(std::string_view eventDifficulty) {
    static constexpr std::pair<std::string_view, std::string_view> kLevels[] = {
        {"easy", "EventsDifficultyEasy"},
        {"normal", "EventsDifficultyNormal"},
        {"hard", "EventsDifficultyHard"},
        {"impossible", "EventsDifficultyImpossible"},
    };
    for (const auto& [difficulty, term] : kLevels) {
        // The match is exact and case-sensitive: "hard" puts the text of "EventsDifficultyHard"
        // into the placeholder, while "Hard" or an absent difficulty gives empty text.
        if (difficulty == eventDifficulty)
            return Utils::ReplaceAll(texts::Term("EventsDifficulty"), "{DIFFICULTY}", texts::Term(term));
    }
    return {};
}

}  // namespace bluegray
