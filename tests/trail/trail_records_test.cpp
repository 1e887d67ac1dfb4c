// The trail's configuration and outcome records read from the server's JSON.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "trail/model/game_data.hpp"
#include "trail/model/trail_records.hpp"
#include "trail/trail_fixture.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using testing::TrailJson;

// Each test works on the one GameData instance. The reference is declared after fresh_, so it is
// bound once the fresh model is in place.
class TrailRecordsTest : public ::testing::Test {
  protected:
    testing::FreshTrailModel fresh_;
    GameData& data = GameData::Instance();
};

TEST_F(TrailRecordsTest, TheHourLastsTheDayDividedByTwentyFourAndOneSecondWithoutADay) {
    // 600 / 24 = 25 and 720 / 24 = 30. A missing, zero or unreadable day gives 1 and not 0, so an
    // hour has a length in every row.
    const std::vector<std::pair<std::string, float>> cases = {
        {R"({})", 1.0f},
        {R"({"clientConfig": {"dayDuration": 600}})", 25.0f},
        {R"({"clientConfig": {"dayDuration": 720}})", 30.0f},
        {R"({"clientConfig": {}})", 1.0f},
        {R"({"clientConfig": {"dayDuration": 0}})", 1.0f},
        {R"({"clientConfig": {"dayDuration": "abc"}})", 1.0f},
    };
    for (const auto& [config, hour] : cases) {
        // The rows load into the same object one after another, so the fourth also shows that the
        // 30 of the row before does not linger when the duration is absent.
        data.LoadConfigData(TrailJson(config));
        EXPECT_FLOAT_EQ(data.ClientConfig.InGameHourToSeconds, hour) << config;
    }
}

TEST_F(TrailRecordsTest, AChoiceLosesADayOnlyWhenEveryOutcomeCostsAWholeDay) {
    // The limit is 24 inclusive: 23 falls short, and 12 beside 30 fails because one outcome is
    // cheaper than a day. An empty list gives false, although a plain "all of them" test over no
    // elements would be true.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"hours": [24, 30]})", true},
        {R"({"hours": [12, 30]})", false},
        {R"({"hours": []})", false},
        {R"({"hours": [23]})", false},
        {R"({})", false},
    };
    for (const auto& [outcome, lost] : cases) {
        // The row's text goes in as outcome "1" of an otherwise fixed choice; the two braces at
        // the end close the outcome map and the choice.
        const EventChoice choice(TrailJson(R"({"id": 1, "actor": 1, "outcome": {"1": )" + outcome + "}}"), 7);
        EXPECT_EQ(choice.HasLostADayOption(), lost) << outcome;
    }
}

TEST_F(TrailRecordsTest, AMemberIsAfflictedAtFiveOrBelowInHealthStaminaOrMorale) {
    // The values arrive as strings, and 5 itself still counts: "5.0" is afflicted, "5.1" is not.
    // Keys 1 to 3 are looked at, so key 4 at 1 changes nothing, and an absent attribute is not
    // taken as zero.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"1": "80", "2": "70", "3": "5.0"})", true},
        {R"({"1": "5", "2": "70", "3": "60"})", true},
        {R"({"1": "80", "2": "4.5", "3": "60"})", true},
        {R"({"1": "80", "2": "70", "3": "5.1"})", false},
        {R"({"4": "1"})", false},
        {R"({"1": "-3"})", true},
    };
    for (const auto& [attributes, afflicted] : cases) {
        const Character member(TrailJson(R"({"id": 1, "name": "A", "attributes": )" + attributes + "}"));
        EXPECT_EQ(member.IsAfflicted(), afflicted) << attributes;
    }
    EXPECT_FALSE(Character().IsAfflicted()) << "a figure without attributes";
}

TEST_F(TrailRecordsTest, PartyOutcomesReadAsNamedChangesInOrderWithTheHourFromOne) {
    // Items come before attributes and the hour comes last, while inside a section the JSON's own
    // order stays: item 3 before item 1 gives Currency, then Food. Zero hours add no entry, "+7"
    // reads as 7, and a text that is no number drops its entry.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::int32_t>>>> cases = {
        {R"({"1": {"items": {"1": "-3"}, "attributes": {"2": "5"}, "hours": 0}})",
         {{"Food", -3}, {"Stamina", 5}}},
        {R"({"1": {"items": {"3": "12", "1": "4"}, "hours": 26}})",
         {{"Currency", 12}, {"Food", 4}, {"hour", 26}}},
        {R"({"1": {"attributes": {"3": "-2", "1": "+7"}, "hours": 1}})",
         {{"Morale", -2}, {"Health", 7}, {"hour", 1}}},
        {R"({"2": {"items": {"1": "-3"}}})", {}},
        {R"({"1": {"items": {"1": "many"}}})", {}},
    };
    for (const auto& [outcome, changes] : cases) {
        // The result is a vector of pairs, so the comparison checks the order of the changes as
        // well as their names and amounts.
        const JsonNode message = TrailJson(R"({"outcome": )" + outcome + "}");
        EXPECT_EQ(GameData::GetEventChoiceOutcomes(message, OutcomeEntity::Party), changes) << outcome;
    }
    // A message with no outcome at all gives an empty list, just like one whose outcome lacks the
    // party's part.
    EXPECT_TRUE(GameData::GetEventChoiceOutcomes(TrailJson("{}"), OutcomeEntity::Party).empty());
}

TEST_F(TrailRecordsTest, AnOutcomeCarriesTheHandOverTheEndAndTheOfferedPack) {
    const EventChoiceOutcome outcome(TrailJson(
        R"({"gameOver": true, "TransitionVeldBrv": true, "triggerPack": {"id": 44, "duration": 3600}, "hours": 3})"));
    EXPECT_TRUE(outcome.IsGameOver);
    EXPECT_TRUE(outcome.TransitionToMainGameEnabled);
    EXPECT_EQ(outcome.StoreProductId, 44);
    // The duration of 3600 s is turned into an end time on the server's clock. The check asks for
    // more than 3590 s ahead, which leaves 10 s for the time between reading and comparing.
    EXPECT_GT(outcome.StoreProductDuration, Clock::ServerNow() + Seconds(3590));
    EXPECT_EQ(outcome.Hours, 3);
}

TEST_F(TrailRecordsTest, TheFirstOfTwoEqualIdsStaysInEveryMap) {
    // The maps are keyed by the id inside each record and not by the JSON key, so "x" and "y"
    // collide and the second record is dropped.
    data.LoadConfigData(TrailJson(R"({
      "characters": {"x": {"id": 1, "name": "First"}, "y": {"id": 1, "name": "Second"}},
      "trails": {"x": {"id": 4, "name": "first"}, "y": {"id": 4, "name": "second"}},
      "events": {"x": {"id": 9, "name": "first"}, "y": {"id": 9, "name": "second"}}})"));
    EXPECT_EQ(data.CharacterDefinitions.at(1).Name, "First");
    EXPECT_EQ(data.TrailDefinitions.at(4).Name, "first");
    EXPECT_EQ(data.EventDefinitions.at(9).Name, "first");

    // The load above replaced the definitions. They are needed again here because the two trail
    // records below carry no name, so the name checked at the end can come from nowhere else.
    data.LoadConfigData(TrailJson(testing::kTrailConfig));
    data.LoadInitData(
        TrailJson(R"({"trails": [{"id": 5, "type": 1, "miles": 3}, {"id": 5, "type": 2, "miles": 9}],
                                    "castleLevel": 6})"));
    // An assertion that stops the test, because at(5) below would throw on an empty map.
    ASSERT_EQ(data.ActiveTrails.size(), 1u);
    EXPECT_EQ(data.ActiveTrails.at(5)->TotalMiles, 3);
    EXPECT_EQ(data.CastleLevel, 6);
    EXPECT_EQ(data.ActiveTrails.at(5)->Name, "onboarding trail")
        << "the definition's name replaces the record's";
}

TEST_F(TrailRecordsTest, ASectionOfTheWrongKindLeavesItsMapEmpty) {
    // The maps are filled first. Otherwise their being empty at the end would not show that a
    // section of the wrong kind clears what an earlier load had put there.
    data.LoadConfigData(TrailJson(testing::kTrailConfig));
    data.LoadConfigData(TrailJson(R"({"characters": [], "trails": 3, "events": null})"));
    EXPECT_TRUE(data.CharacterDefinitions.empty());
    EXPECT_TRUE(data.TrailDefinitions.empty());
    EXPECT_TRUE(data.EventDefinitions.empty());
    // The second load has no clientConfig either, so the hour falls back to 1 and does not keep
    // the earlier value.
    EXPECT_FLOAT_EQ(data.ClientConfig.InGameHourToSeconds, 1.0f);
}

TEST_F(TrailRecordsTest, LandmarksAreFoundByMileInReadingOrderAndByIndex) {
    data.LoadConfigData(TrailJson(testing::kTrailConfig));
    // The landmark lookups take no trail and work on the current one, so it has to be set before
    // them.
    data.SetCurrentTrail(TrailJson(R"({"trail": {"id": 5, "type": 1}})"));
    // Reading order puts mile 30 before mile 10.
    const std::vector<std::pair<std::int32_t, std::int32_t>> byMile = {{0, 3}, {10, 3}, {30, 3}, {31, 3}};
    for (const auto& [mile, type] : byMile)
        EXPECT_EQ(data.GetLandmarkByMile(mile)->LandmarkType, type) << mile;
    // Mile 0 has nothing before it and still gets a landmark. These lookups are dereferenced
    // unchecked, so a null from them would crash the test and not just fail it.
    const std::vector<std::pair<std::int32_t, std::int32_t>> previous = {{0, 3}, {11, 2}, {31, 2}, {20, 2}};
    for (const auto& [mile, type] : previous)
        EXPECT_EQ(data.GetPreviousLandmark(mile)->LandmarkType, type) << mile;
    EXPECT_EQ(data.GetLandmarkByIndex(0)->LandmarkType, 2);
    // The lookup by index gives null for an index that does not exist, so its callers have to
    // check, unlike the lookups by mile tried above.
    EXPECT_EQ(data.GetLandmarkByIndex(7), nullptr);

    const VeldtrekLandmark& locked = *data.GetLandmarkByIndex(0);
    ASSERT_TRUE(locked.Rewards.has_value());
    EXPECT_EQ(locked.Rewards->at(TrailItemDefinition::Chest), std::make_pair(1u, std::string("small_chest")));
    EXPECT_EQ(locked.Rewards->at(TrailItemDefinition::Food).first, 20u);
    // A landmark without rewards holds no value at all, which is different from holding an empty
    // map.
    EXPECT_FALSE(data.GetLandmarkByIndex(1)->Rewards.has_value());
    // The same landmark object is asked twice with only the castle level changed, so the lock is
    // worked out on each call from GameData: locked at 3, open at 4.
    data.CastleLevel = 3;
    EXPECT_TRUE(locked.IsLocked());
    data.CastleLevel = 4;
    EXPECT_FALSE(locked.IsLocked());
}

TEST_F(TrailRecordsTest, ChoiceTextsComeFromTheTermsOrShowTheirKeyInItalics) {
    data.LoadConfigData(TrailJson(testing::kTrailConfig));
    // The text keys are built from the two numbers: event 7 and choice 1 give Event7Choice1. No
    // term is found for them here, so the key itself shows.
    const std::vector<EventChoice> choices = data.GetEventChoices(7);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].Text, "<i>Event7Choice1</i>");
    EXPECT_EQ(choices[1].ActorBrief, "<i>Event7Choice2ActorBrief</i>");
    // The second argument is the choice's id, counted from 1, and not its place in the vector. An
    // unknown event simply answers false.
    EXPECT_TRUE(data.EventChoiceHasLostADayOption(7, 2));
    EXPECT_FALSE(data.EventChoiceHasLostADayOption(7, 1));
    EXPECT_FALSE(data.EventChoiceHasLostADayOption(99, 1));
    EXPECT_TRUE(data.GetEventChoices(99).empty()) << "an unknown event is logged, not a crash";
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
