// The kingdom-versus-kingdom and super wonder kinds: their parts read from the entry, the player's
// own and the other kingdoms as the player moves, the class tests of the map and the teleport
// checks (also as the events answer them through their port), the super wonder's instants and its
// rankings reply.
#include <gtest/gtest.h>

#include "events/model/game_event_reader.hpp"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/net/response.hpp"
#include "events/events_answers.hpp"
#include "events/ui/ui_event_custom_actions.hpp"
#include "events/variants/kvk/kvk_event_kind.hpp"
#include "events/variants/superwonder/super_wonder_event_kind.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

JsonNode KvkParse(const std::string& json) {
    return boost::json::parse(json);
}

// The kingdoms go in as raw JSON, so a test can pass "null" as well as a list. Further parts are
// pasted in just before the closing brace and must therefore begin with a comma.
std::shared_ptr<KvKEventKind> KvkEntry(std::int32_t id, const std::string& kingdoms,
                                       const std::string& parts = "",
                                       const std::string& type = "killTroops") {
    return std::make_shared<KvKEventKind>(KvkParse(R"({"id": )" + std::to_string(id) +
                                                   R"(, "scope": "kvk", "type": ")" + type +
                                                   R"(", "kingdoms": )" + kingdoms + parts + "}"));
}

// Puts a player of kingdom 12 into the shared game state. The test and the game hold the same user
// object, so a change made through user_ is what the code under test reads next.
class KvkSuperWonderTest : public ::testing::Test {
  protected:
    KvkSuperWonderTest() {
        user_ = std::make_shared<User>();
        user_->KingdomId = 12;
        Game::Instance().m_User = user_;
    }
    // The game instance outlives the test, so events and user are cleared here. The super kingdom
    // is replaced by a record with id -1 instead of being left null, and that id matches none of
    // the kingdoms used in these tests.
    ~KvkSuperWonderTest() override {
        Game& game = Game::Instance();
        game.m_User.reset();
        game.m_GameEvents.clear();
        game.SuperWonderEvent.reset();
        game.SuperKingdom = std::make_shared<KingdomData>(-1, -1, "");
    }
    std::shared_ptr<User> user_;
};

TEST_F(KvkSuperWonderTest, AKingdomEventReadsItsKingdomsAndParts) {
    struct Case {
        const char* kingdoms;
        bool multi;
    };
    // Two kingdoms make an ordinary event and three a multi-kingdom one; a null list is accepted
    // and counts as not multi.
    for (const Case& c : {Case{"[12, 40]", false}, Case{"[12, 40, 7]", true}, Case{"null", false}})
        EXPECT_EQ(KvkEntry(1, c.kingdoms)->IsMultiKvkEvent, c.multi) << c.kingdoms;

    const auto event = KvkEntry(1, "[12, 40]", R"(, "solo": {"points": 5, "prizesTop100": {"1": []}},
        "alliance": {"points": 9})");
    EXPECT_EQ(event->GameEventScope, GameEvent::EventScope::KVKEvent);
    EXPECT_EQ(event->Category, "KvkEventTitle");
    ASSERT_TRUE(event->SoloParticipation() && event->AllianceParticipation());
    EXPECT_FALSE(event->KingdomParticipation()) << "no \"kingdom\", no kingdom part";
    EXPECT_EQ(event->SoloDetails->Points(), 5);
    EXPECT_EQ(event->SoloDetails->TopPrizesParsed().size(), 1u);
    // Clears the points of the solo and alliance parts, 5 and 9 here, and copes with the kingdom
    // part being absent.
    event->ResetPoints();
    EXPECT_EQ(event->SoloDetails->Points(), 0);
    EXPECT_EQ(event->AllianceDetails->Points(), 0);
}

TEST_F(KvkSuperWonderTest, TheClaimableCountLeavesTheKingdomPartOut) {
    // One prize reached and not yet claimed. The same part is given to solo, alliance and kingdom,
    // so any difference in the counts comes from how each part is read.
    const std::string prize = R"({"prizes": {"prize1": {"pointsNeeded": 1, "items": []}},
        "claimablePrizes": {"prize1": {"claimed": 0}}})";
    const auto event = KvkEntry(
        1, "[12, 40]", ", \"solo\": " + prize + ", \"alliance\": " + prize + ", \"kingdom\": " + prize);
    EXPECT_EQ(event->SoloDetails->GetClaimableRewardsCount(), 1);
    EXPECT_EQ(event->KingdomDetails->GetClaimableRewardsCount(), 0) << "the kingdom part reads no prizes";
    // Solo and alliance add one each and the kingdom part adds none: 1 + 1 + 0 = 2.
    EXPECT_EQ(event->GetClaimableRewardsCount(), 2);
}

TEST_F(KvkSuperWonderTest, TheOwnAndOtherKingdomsFollowThePlayer) {
    const auto event = KvkEntry(1, "[30, 12, 7]");
    EXPECT_EQ(event->MyKingdom(), 12);
    // The other kingdoms keep the order of the entry, with the player's own taken out.
    EXPECT_EQ(event->OtherKingdoms(), (std::vector<std::int32_t>{30, 7}));
    // The event is not built again, so the answers have to come from the player's present kingdom
    // and not from one stored at construction.
    user_->KingdomId = 30;  // the player moved
    EXPECT_EQ(event->MyKingdom(), 30);
    EXPECT_EQ(event->OtherKingdoms(), (std::vector<std::int32_t>{12, 7}));
    user_->KingdomId = 99;  // not among them
    // 0 means that the player's kingdom takes no part, and then every kingdom of the event counts
    // as another one.
    EXPECT_EQ(event->MyKingdom(), 0);
    EXPECT_EQ(event->OtherKingdoms(), (std::vector<std::int32_t>{30, 12, 7}));
}

TEST_F(KvkSuperWonderTest, OnlyTheFirstKingdomEventDecidesOutlandersAndInvolvement) {
    EventsAnswers answers;
    for (std::int32_t kingdom : {12, 30, 7}) {
        EXPECT_FALSE(KvKEventKind::IsOutlander(kingdom));
        EXPECT_FALSE(answers.IsInvolvedInKvK(kingdom)) << "no kingdom event: " << kingdom;
    }
    // Both events include the player's kingdom 12, but 7 stands in the second one only. Its two
    // false answers show that later events are not consulted, while 12 is involved without being
    // an outlander.
    Game::Instance().m_GameEvents = {KvkEntry(1, "[12, 30]"), KvkEntry(2, "[12, 7]")};
    struct Case {
        std::int32_t kingdom;
        bool outlander, involved;
    };
    for (const Case& c : {Case{30, true, true}, Case{12, false, true}, Case{7, false, false}}) {
        EXPECT_EQ(KvKEventKind::IsOutlander(c.kingdom), c.outlander) << c.kingdom;
        EXPECT_EQ(answers.IsOutlander(c.kingdom), c.outlander) << "the map's question: " << c.kingdom;
        EXPECT_EQ(answers.IsInvolvedInKvK(c.kingdom), c.involved) << c.kingdom;
    }
}

TEST_F(KvkSuperWonderTest, TheCombatantsAreListedByDisplayedNumber) {
    // The numbers go in unsorted, so the order in the title comes from the helper and not from the
    // input.
    EXPECT_EQ(UIEventCustomActions::KvkTitle(KvkDisplayNumbersAscending({31, 7, 19})),
              "KvkCombatants 7, 19, 31");
}

// The type "anything" is deliberately not the real one: the kind has to set its type by itself,
// whatever the entry says.
std::shared_ptr<SuperWonderEventKind> WonderEntry(const std::string& parts = "") {
    return std::make_shared<SuperWonderEventKind>(
        KvkParse(R"({"id": 9, "scope": "superwonder", "type": "anything")" + parts + "}"));
}

TEST_F(KvkSuperWonderTest, ASuperWonderEventReadsItsParts) {
    const auto event = WonderEntry(R"(, "solo": {"claimableLeaderboardPrize": {"claimed": 0}})");
    EXPECT_EQ(event->Type, "superwonder");
    EXPECT_EQ(event->Title, "SuperWonderEventTitle");
    EXPECT_EQ(GetEventTitle(*event, event->Type, event->EventTheme), "SuperWonderEventTitle")
        << "the calendar reads the title again by the event's type";
    EXPECT_EQ(event->GameEventScope, GameEvent::EventScope::SuperWonder);
    EXPECT_TRUE(event->SoloParticipation());
    EXPECT_FALSE(event->AllianceParticipation());
    // A leaderboard prize with "claimed" at 0 is still to be collected. The alliance query has to
    // answer false when there is no alliance part at all.
    EXPECT_TRUE(event->SoloDetails->HasClaimableLeaderBoardPrize());
    EXPECT_FALSE(event->HasAllianceClaimableLeaderBoardPrize());
}

TEST_F(KvkSuperWonderTest, TheSuperWonderInstantsDecideActiveAndRunning) {
    // A fixed instant keeps the boundary rows exact. With a moving clock, the row that starts
    // "now" would already lie in the past when it is checked.
    const Clock::TimePoint now =
        std::chrono::sys_days{std::chrono::year{2027} / 3 / 1} + std::chrono::hours(12);
    const ScopedTestClock clock(now);
    Game& game = Game::Instance();
    game.SuperKingdom = std::make_shared<KingdomData>(300, 900, "Super");
    // With no event, nothing is active and nobody is an outlander. Teleports to ordinary kingdoms
    // stay open, and 300, the super kingdom, is closed.
    EXPECT_FALSE(super_wonder::IsActive());
    EXPECT_FALSE(super_wonder::IsActiveAndRunning());
    EXPECT_FALSE(super_wonder::IsOutlander(40));
    EXPECT_TRUE(super_wonder::CanTeleport(40));
    EXPECT_FALSE(super_wonder::CanTeleport(300)) << "the super kingdom is closed without an event";

    const auto event = WonderEntry();
    // The game and the test share this event, so the dates set in the loop are seen at once
    // without storing it again.
    game.SuperWonderEvent = event;
    using std::chrono::seconds;
    struct Case {
        seconds sinceStart, untilFinish;
        bool active, running;
    };
    // The start is exclusive and the finish inclusive: at the start instant the event is not yet
    // active, at the finish instant it still runs. Past the finish, running ends but active stays
    // true. A negative offset moves the instant to the other side of now, so -10 since the start
    // means it begins in ten seconds.
    const Case cases[] = {
        {seconds(-10), seconds(100), false, false},  // announced
        {seconds(0), seconds(100), false, false},    // the start instant itself
        {seconds(10), seconds(100), true, true},
        {seconds(10), seconds(0), true, true},    // the finish instant still runs
        {seconds(10), seconds(-5), true, false},  // finished: still open for teleports
    };
    for (const Case& c : cases) {
        event->StartDate = now - c.sinceStart;
        event->FinishDate = now + c.untilFinish;
        EXPECT_EQ(super_wonder::IsActive(), c.active) << c.sinceStart.count() << " " << c.untilFinish.count();
        EXPECT_EQ(super_wonder::IsActiveAndRunning(), c.running)
            << c.sinceStart.count() << " " << c.untilFinish.count();
        // Entry to the super kingdom follows active and not running, so it is still open in the
        // last row.
        EXPECT_EQ(super_wonder::CanTeleport(300), c.active);
    }
    // The dates are still those of the last row, active but finished, so the outlander test also
    // goes by active and not by running.
    EXPECT_TRUE(super_wonder::IsOutlander(40));
    EXPECT_FALSE(super_wonder::IsOutlander(12)) << "the player's own kingdom";
    EventsAnswers answers;
    EXPECT_TRUE(answers.IsOutlander(40)) << "the map's question";
}

TEST_F(KvkSuperWonderTest, TheCastlesPositionDecidesTheSuperKingdomWithOrWithoutAnEvent) {
    Game& game = Game::Instance();
    user_->X = 700;
    user_->Y = 2100;
    // The kingdom is worked out from the castle's coordinates and not from the user's KingdomId,
    // which stays 12 throughout. Taking the id from the same function spares the test any
    // knowledge of the map's layout.
    const std::int32_t here = KingdomsHandler::GetRealKingdomId(GridVector{700, 2100});
    game.SuperKingdom = std::make_shared<KingdomData>(here, 900, "Super");
    EventsAnswers answers;
    EXPECT_TRUE(answers.UserIsLocatedInSuperWonderKingdom()) << "no event is needed";
    // The castle stays where it is and the super kingdom's id moves up by one, so the answer has
    // to turn false.
    game.SuperKingdom = std::make_shared<KingdomData>(here + 1, 900, "Super");
    EXPECT_FALSE(answers.UserIsLocatedInSuperWonderKingdom());
}

TEST_F(KvkSuperWonderTest, TheRankingsReplyFillsTheSuperWonderListsOnlyOnSuccess) {
    Game& game = Game::Instance();
    // Wraps a message in the code and msg envelope that a reply has, so that success and refusal
    // differ in the code.
    const auto reply = [](std::int32_t code, const std::string& message) {
        Response response;
        JsonObject full;
        full["code"] = code;
        full["msg"] = KvkParse(message);
        response.Set(JsonNode(full));
        return response;
    };
    // The "wonder" rows fill the alliance time list, while "alliances" fills the alliance list.
    // Kingdom rows are sent too, to show that they are not taken over.
    super_wonder::ReadSuperWonderRankings(reply(200, R"({"rows": {"users": [{"userId": 1}, {"userId": 2}],
        "alliances": [{"allianceId": 3}], "wonder": [{"allianceId": 4}], "kingdoms": [{"id": 5}]}})"));
    EXPECT_EQ(game.UserSuperWonderEventLeaderboard.size(), 2u);
    EXPECT_EQ(game.AllianceSuperWonderEventLeaderboard.size(), 1u);
    EXPECT_EQ(game.AllianceTimeSuperWonderEventLeaderboard.size(), 1u);
    EXPECT_TRUE(game.KingdomSuperWonderEventLeaderboard.empty()) << "the kingdom list stays empty";
    // Has to come while the lists are full; on empty lists an unchanged result would prove
    // nothing.
    super_wonder::ReadSuperWonderRankings(reply(500, "{}"));
    EXPECT_EQ(game.UserSuperWonderEventLeaderboard.size(), 2u) << "a refusal changes nothing";
    // A success replaces the lists even when it carries no rows, so old rankings do not stay on
    // show. A refusal differs in keeping them.
    super_wonder::ReadSuperWonderRankings(reply(200, "{}"));
    EXPECT_TRUE(game.UserSuperWonderEventLeaderboard.empty() &&
                game.AllianceSuperWonderEventLeaderboard.empty() &&
                game.AllianceTimeSuperWonderEventLeaderboard.empty())
        << "a reply without rows leaves the lists empty";
    EXPECT_EQ(boost::json::serialize(super_wonder::RankingsBody()), R"({"type":"superwonder"})");
}

}  // namespace
}  // namespace bluegray
