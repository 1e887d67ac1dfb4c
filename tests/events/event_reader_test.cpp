// Reading an event from its server entry: the texts' term keys by type, theme and marker, the
// points per action with the spend token, and the defaults of absent keys.
#include <gtest/gtest.h>

#include "events/model/event_variant_records.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/model/game_event_reader.hpp"
#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

// Goes through the factory, as opposed to the tests that construct AllianceGameEvent or
// UserGameEvent directly to fix the kind.
std::shared_ptr<GameEvent> Read(std::string_view json) {
    return MakeGameEvent(boost::json::parse(json));
}

// The expected values are term keys, not translated texts. Their spelling follows no single
// pattern: theme 5 gives "GrindStPatrickTitle" but "SpecialFortstPatrickEventTitle", so a key
// cannot be composed from type and theme by one rule.
TEST(EventReader, TitleAndDescriptionKeysFollowTypeAndTheme) {
    struct Case {
        const char* json;
        const char* title;
        const char* description;
    };
    // A theme may change both texts, only the title, as with mightyGeneral and theme 2, or
    // neither, as with train and theme 11. For tasks the welcome back marker selects the "Return"
    // keys, and the bingo marker wins when both are set.
    const Case cases[] = {
        {R"({"type": "vipShop"})", "VipShopGenericEventTitle", "VipShopEventDescription"},
        {R"({"type": "grind", "specialEvent": 5})", "GrindStPatrickTitle", "GrindStPatrickDescription"},
        {R"({"type": "specialFort", "specialEvent": 5})", "SpecialFortstPatrickEventTitle",
         "SpecialFortstPatrickEventDescription"},
        {R"({"type": "piggyBank", "specialEvent": 6})", "PiggyBankEaster", "PiggyBankEasterDescription"},
        {R"({"type": "mightyGeneral"})", "MightyGeneralEventTitle", "MightyGeneralEventDescription"},
        {R"({"type": "mightyGeneral", "specialEvent": 2})", "MightyGeneralChristmasEventTitle",
         "MightyGeneralEventDescription"},
        {R"({"type": "battlePass", "specialEvent": 15})", "BattlePassEventTitleNewPlayer",
         "BattlePassEventDescription"},
        {R"({"type": "wheelOfFortune", "specialEvent": 7})", "WheelOfFortuneEventTitleFourthofjuly",
         "WheelOfFortuneEventDescription"},
        {R"({"type": "tasks"})", "FiveDayTasksEventTitle", "FiveDayTasksEventDescription"},
        {R"({"type": "tasks", "specialEvent": 1, "welcomeBackEvent": true})",
         "ReturnTasksEventTitleHalloween", "ReturnTasksHalloweenEventDescription"},
        {R"({"type": "tasks", "welcomeBackEvent": true, "bingoEvent": true})", "BingoTasksEventTitleGeneric",
         "BingoTasksEventDescriptionGeneric"},
        {R"({"type": "killTroops"})", "KillTroopsEventTitle", "KillTroopsEventDescription"},
        {R"({"type": "cross-promo"})", "CrossPromoEventTitle", "CrossPromoEventDescription"},
        {R"({"type": "welcomeBack"})", "LoginWelcomeBackEventTitle", "WelcomeBackEventDescription"},
        {R"({"type": "login", "specialEvent": 20})", "LoginEventTitleAnniversary", "LoginEventDescription"},
        {R"({"type": "train", "specialEvent": 11})", "TrainEventTitle", "TrainEventDescription"},
    };
    for (const Case& c : cases) {
        const auto event = Read(c.json);
        EXPECT_EQ(event->Title, c.title) << c.json;
        EXPECT_EQ(event->Description, c.description) << c.json;
    }
}

TEST(EventReader, UntranslatedTermsFallBackWhereTheTextsSaySo) {
    // This is a reference to state shared with other tests, so the set has to be emptied at the
    // end. The checks between are EXPECT and not ASSERT, which lets the clearing run even after
    // one of them fails.
    auto& missing = testing::UntranslatedTerms();
    missing = {"FiveDayTasksEventTitle", "LoginEventTitleHalloween", "TrainEventTitle"};
    EXPECT_EQ(Read(R"({"type": "tasks"})")->Title, "FiveDayTasksEventTitle") << "the key itself";
    // A themed login title without a translation falls back to the plain login title, not to its
    // own key.
    EXPECT_EQ(Read(R"({"type": "login", "specialEvent": 1})")->Title, "LoginEventTitle");
    EXPECT_EQ(Read(R"({"type": "train"})")->Title, "") << "other titles stay empty";
    missing.clear();
}

TEST(EventReader, CategoryAndDifficulty) {
    EXPECT_EQ(Read(R"({"type": "blackMarket"})")->Category, "BlackMarketEventDescription");
    EXPECT_EQ(Read(R"({"type": "train"})")->Category, "PlayerEventButton");
    // The entry is the same as on the previous check, so the different category comes from the
    // event's class and not from its type.
    EXPECT_EQ(AllianceGameEvent(boost::json::parse(R"({"type": "train"})")).Category, "AllianceEventTitle");
    EXPECT_EQ(GetEventDifficulty("hard"), "EventsDifficulty");  // the placeholder is in the term's text
    // An unknown difficulty gives an empty text, not the term.
    EXPECT_EQ(GetEventDifficulty("extreme"), "");
}

TEST(EventReader, PointsPerActionAndTheSpendToken) {
    const auto event = Read(R"({"howToEarnPoints": {"gather": 1.5, "spendToken775": 2, "spendTokenabc": 3,
                                "makePurchase": 1, "buyGold": 1},
                              "sources": {"spendToken775": [{"items": [{"id": 9, "amount": 4}]}, {"other": 1}]}})");
    // The id is the number after "spendToken". The suffix "abc" is no number, so that entry stays
    // an ordinary requirement: RequirementOf finds it, but it neither replaces the id nor enters
    // SpendRequirements.
    EXPECT_EQ(event->SpendTokenId, 775);
    EXPECT_EQ(event->SpendRequirements, (std::map<std::int32_t, float>{{775, 2.0f}}));
    EXPECT_EQ(event->RequirementOf("spendToken775"), 2.0f);
    EXPECT_EQ(event->RequirementOf("spendTokenabc"), 3.0f);
    EXPECT_EQ(event->RequirementOf("gather"), 1.5f);
    EXPECT_EQ(event->Requirements.front().first, "gather") << "in the entry's order";
    // The flag follows whichever of the two keys is read last: makePurchase sets it and buyGold
    // clears it. The reversed entry further down therefore ends with the flag set, so the order of
    // the keys must survive parsing.
    EXPECT_FALSE(event->GoldRushBuyPacksEventType) << "buyGold 1, read last, clears it";
    // The items come from the source named after the token. The second element there has no
    // "items" and is passed over, and the numeric id 9 is stored as text.
    ASSERT_EQ(event->RewardItems.size(), 1u);
    EXPECT_EQ(event->RewardItems[0].Id, "9");
    EXPECT_EQ(event->RewardItems[0].Amount, 4u);

    EXPECT_TRUE(Read(R"({"howToEarnPoints": {"buyGold": 1, "makePurchase": 1}})")->GoldRushBuyPacksEventType);
    // Without a token the items of "spendToken0" are read.
    EXPECT_EQ(
        Read(R"({"sources": {"spendToken0": [{"items": [{"id": 1, "amount": 1}]}]}})")->RewardItems.size(),
        1u);
}

TEST(EventReader, AbsentKeysTakeTheirDefaults) {
    const auto event =
        Read(R"({"id": 40, "shopEvent": false, "specialEvent": 99, "startAt": "2026-12-29T10:00:00Z"})");
    EXPECT_EQ(event->ParentEventId, 40) << "its own id without a parent";
    // Only the presence of the key counts, so even "shopEvent": false sets the flag.
    EXPECT_TRUE(event->HasShopEvent) << "whatever its value";
    EXPECT_EQ(event->EventTheme, EventTheme::Generic) << "an unknown theme";
    // A start date that cannot be read gives the minimum date and does not fail the whole event.
    EXPECT_EQ(event->StartDate, kMinDateTime) << "a date without milliseconds";
    EXPECT_TRUE(event->ShowRewards);
    EXPECT_EQ(Read(R"({"id": 40, "parentEventId": 39})")->ParentEventId, 39);
    // Rewards are shown by default, and an explicit false turns them off.
    EXPECT_FALSE(Read(R"({"showRewards": false})")->ShowRewards);
}

// Tasks are sorted by day first. Within a day the completed ones lead, those without a status
// follow and the collected ones come last, so day 1 gives 4, 5, 2 and day 2 adds 3.
TEST(EventReader, TasksAreOrderedAndTheBuildingsNamed) {
    const auto event = Read(R"({"type": "tasks", "tasks": [
        {"id": 3, "day": 2, "requirement": {}},
        {"id": 2, "day": 1, "requirement": {}, "status": "collected"},
        {"id": 5, "day": 1, "requirement": {}},
        {"id": 4, "day": 1, "requirement": {}, "status": "completed"}],
        "howToEarnPoints": {"buildings": {"townHall": {"points": 1}, "castle": {}}}})");
    std::vector<std::int32_t> ids;
    for (const auto& task : event->TasksEventTasks) ids.push_back(task->Id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{4, 5, 2, 3}));
    // The castle has no "points" and is left out, so one requirement remains.
    ASSERT_EQ(event->AvABuildingRequirements.size(), 1u);
    EXPECT_EQ(event->AvABuildingRequirements[0]->BuildingType, AvABuildingType::TownHall);
}

}  // namespace
}  // namespace bluegray

namespace bluegray {
namespace {

// An empty optional and zero mean different things. Zero is returned when the spins object exists
// without a "free" count; the empty value is returned when "spins" is absent or is not an object,
// as with the text "none".
TEST(WheelOfFortuneFreeSpins, AreReadFromTheWheelsSpins) {
    struct Case {
        const char* wheel;
        std::optional<std::int32_t> spins;
    };
    const Case cases[] = {
        {R"({"spins": {"free": 2, "discount": 1}})", 2},
        {R"({"spins": {"discount": 1}})", 0},
        {R"({"items": []})", std::nullopt},
        {R"({"spins": "none"})", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WheelOfFortuneData(boost::json::parse(c.wheel)).FreeSpins(), c.spins) << c.wheel;
    }
    // The solo event answers them for the badges and rows.
    const UserGameEvent wheel(
        boost::json::parse(R"({"type": "wheelOfFortune", "wheel": {"spins": {"free": 4}}})"));
    EXPECT_EQ(wheel.WheelFreeSpins(), 4);
    // An event without a wheel answers with the empty value, not with zero spins.
    EXPECT_EQ(UserGameEvent(boost::json::parse(R"({"type": "login"})")).WheelFreeSpins(), std::nullopt);
}

}  // namespace
}  // namespace bluegray
