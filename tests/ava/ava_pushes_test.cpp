// The duel's pushes on a scene with the map's notice layer: matchmaking with and without an
// opponent (rankings replaced by user id, not appended again), scores and bonuses, the occupied
// building banner (band, icon, escaped label), contested buildings, battlefield membership, the
// time slot, lost troops, the battlefield heal timer kept in place while it runs, and the pushes
// dropped without a duel.
#include "ava/ava_pushes.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ava/ava_event_kind.hpp"
#include "ava/ui/ui_ava_notification.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "events/events_answers.hpp"
#include "events/loading/event_loading.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using ava::AvAPushes;
using std::chrono::seconds;

// Midnight UTC of the entry's startAt, so each "+N s" in this file counts seconds from here.
const Clock::TimePoint kAvAPushStart = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29};

// Matchmaking ended at +5400 s; the preparation until +6000 s, then 1200 s of battle.
constexpr const char* kAvAPushEntry = R"([{"id": 9, "scope": "ava", "type": "ava",
    "startAt": "2026-12-29T00:00:00.000Z", "finishAt": "2026-12-29T02:00:00.000Z",
    "claimBy": "2026-12-29T05:33:20.000Z",
    "stages": {"registrationStage": {"duration": 3600}, "matchmakingStage": {"duration": 1800},
               "preparationStage": {"duration": 600}, "battleStage": {"battleDuration": 1200},
               "claimByStage": {"duration": 7200}},
    "mapData": {"width": 40, "height": 60, "startingLocation": {"width": 10, "height": 6,
                "top": {"x": 251, "y": 560}, "bottom": {"x": 251, "y": 458}}},
    "alliance": {"points": 0, "prizes": {"prize1": {"pointsNeeded": 500}}},
    "solo": {"points": 0, "prizes": {"prize1": {"pointsNeeded": 50}}},
    "playerRankings": [{"userId": 5, "points": 10}]}])";

// boost::json::parse throws on malformed text, so a typo in a test's body ends that test with an
// exception instead of reaching the push.
JsonNode AvAPushBody(std::string_view json) {
    return boost::json::parse(json);
}

// Each test starts with a live duel 100 s into its preparation stage: registration 3600 s plus
// matchmaking 1800 s end at +5400 s, and the clock stands at +5500 s. The members are built before
// the constructor's body runs, so the port and the clock are in place when the hooks and the event
// list are set up.
class AvAPushesTest : public testing::SceneTest {
  protected:
    AvAPushesTest() : clock_(kAvAPushStart + seconds(5500)) {
        // Terms come back as their own keys, so a test compares a banner's text with the key and
        // depends on no language.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildScene<>();
        ProvideController();
        notices = BuildAvANotificationLayer(*SceneObject::Create("Map Interface"));
        Game& game = Game::Instance();
        game.ResetGameData();
        // The user's ids decide which side a push is about: alliance 77 is the own one, and user 5
        // is the player already ranked with 10 points in the entry.
        game.m_User = std::make_shared<User>();
        game.m_User->Id = 5;
        game.m_User->AllianceId = 77;
        game.m_User->AllianceAcronym = "BGR";
        game.m_User->AllianceName = "Blue Gray Riders";
        // Hooks are static and could be left from elsewhere; they are cleared first, then the
        // duel's are installed, and only then is the list loaded. Nothing here sets AvAEvent
        // directly, yet Duel() dereferences it, so this order matters.
        GameEventLoading::ClearHooks();
        ava::InstallEventHooks();
        const JsonNode list = boost::json::parse(kAvAPushEntry);
        GameEventLoading::SetGameEvents(&list);
        // A static flag that ResetGameData is not relied on to clear, hence the explicit reset
        // here and in the destructor.
        GameManager::isAvAHealingTroopsInProgress = false;
        Steps(1);
    }
    // Undoes the global state so the next test starts clean. The body runs before the members are
    // destroyed, so the hooks are gone before the port and the clock are released.
    ~AvAPushesTest() override {
        ava::ClearEventHooks();
        GameEventLoading::ClearHooks();
        Game::Instance().ResetGameData();
        GameManager::isAvAHealingTroopsInProgress = false;
        texts::SetTermLookup({});
    }
    // Looks the duel up again at each call and dereferences it without a check; a test that sets
    // AvAEvent to null must not call it.
    static AvAGameEvent& Duel() { return *Game::Instance().AvAEvent; }
    // The banner on screen after the frames of its turn.
    UIAvANotificationItem* Shown() {
        // Null covers three cases: nothing queued, a head object that no longer exists, and a head
        // that is not active. Only the front of the queue is examined, so a later banner stays
        // unseen until the earlier ones are gone.
        Steps(2);
        if (notices->Queued().empty()) return nullptr;
        SceneObject* head = notices->Queued().front().Get();
        return head != nullptr && head->ActiveInHierarchy() ? head->GetComponent<UIAvANotificationItem>()
                                                            : nullptr;
    }

    // The events answer the duel's hooks, as EventsModule provides them in the program.
    EventsAnswers eventsAnswers_;
    // Declared after eventsAnswers_, which it refers to: it is built later and destroyed earlier,
    // so the port does not outlive its answers.
    testing::ScopedPort<EventKindsPort> eventKinds_{eventsAnswers_};
    ScopedTestClock clock_;
    UIAvANotification* notices = nullptr;
};

// The body carries a side and a kingdom but no opponent, and neither value may reach the duel.
// Subscribers are still told once, because the match flag has been settled.
TEST_F(AvAPushesTest, MatchmakingWithoutAnOpponentOnlyClearsTheMatch) {
    int raised = 0;
    const Subscription counted = GameManagerEvents::OnAvAMatchmakingFinished.Subscribe([&] { ++raised; });
    // Set to true beforehand, otherwise the check for false would pass even if the push did
    // nothing.
    Duel().SetAllianceMatched(true);
    AvAPushes::OnMatchmakingFinished(AvAPushBody(R"({"side": 2, "k": 600})"));
    EXPECT_FALSE(Duel().AllianceMatched);
    EXPECT_EQ(Duel().ZonePosition, 0) << "nothing else changes";
    EXPECT_EQ(Duel().KingdomId, 0u);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Shown(), nullptr);
}

// The push replaces the planned start at +6000 s by +5625 s, and everything that hangs on the
// battle's start has to follow.
TEST_F(AvAPushesTest, MatchmakingWithAnOpponentMovesTheBattleAndCountsDownToIt) {
    int raised = 0;
    const Subscription counted = GameManagerEvents::OnAvAMatchmakingFinished.Subscribe([&] { ++raised; });
    // The battle is put at +5625 s, 125 s from now.
    const std::string body = R"({"opponent": {"allianceId": 88, "name": "Red Dust", "acronym": "RDG",
        "alliancePoints": 30}, "battleStartAt": "2026-12-29T01:33:45.000Z", "k": 600, "side": 1,
        "numberOfRegisteredMembers": 12, "numberOfPlayersInsideBattlefield": 4, "teleportsRemaining": 2,
        "playerRankings": [{"userId": 5, "points": 40}, {"userId": 6, "points": 20}]})";
    AvAPushes::OnMatchmakingFinished(AvAPushBody(body));
    // The same push again: assigned values stay the same, rankings must not grow, and the event is
    // raised a second time.
    AvAPushes::OnMatchmakingFinished(AvAPushBody(body));
    AvAGameEvent& duel = Duel();
    EXPECT_TRUE(duel.AllianceMatched);
    EXPECT_TRUE(duel.AllianceQualified);
    // The acronym is stored with its angle brackets, although the push sends it bare.
    EXPECT_EQ(duel.OpponentAlliance.AllianceAcronym, "<RDG>");
    EXPECT_EQ(duel.OpponentAlliance.Points, 30u);
    // The end moves with the start while the battle keeps its 1200 s: 5625 + 1200 = +6825 s.
    EXPECT_EQ(duel.Stages.EndOf(AvAStages::Type::Battle), kAvAPushStart + seconds(5625 + 1200));
    EXPECT_EQ(duel.KingdomId, 600u);
    ASSERT_NE(duel.MapData, nullptr);
    EXPECT_TRUE(duel.MapData->TopZoneCoords.has_value()) << "the map data is rebuilt for the battlefield";
    EXPECT_EQ(duel.ZonePosition, 1);
    EXPECT_EQ(duel.UserAlliance.RegisteredMembers, 12u);
    EXPECT_EQ(duel.UserAlliance.BattlefieldMembers, 4u);
    EXPECT_EQ(duel.UserAlliance.TeleportsAvailable, 2u);
    // The fixture's ranked player and the push's two, each once although the push came twice.
    ASSERT_EQ(duel.Rankings.size(), 2u);
    // User 5 had 10 points from the entry; the push replaces that entry, so 40 is neither a sum
    // nor a second row.
    EXPECT_EQ(duel.Rankings[0]->Points, 40u);
    EXPECT_EQ(duel.Rankings[1]->UserId, 6u);
    EXPECT_EQ(raised, 2);

    UIAvANotificationItem* banner = Shown();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->_title->text, "AvaBattlefieldOpenNotification");
    // The countdown runs from now to the new start: 5625 - 5500 = 125 s, which is 2 minutes and 5
    // seconds.
    EXPECT_EQ(banner->_infoText->text, "02:05");
    EXPECT_FLOAT_EQ(notices->DisplayDuration(), 5);
}

// The own alliance's score lands in the event kind's prizes, the opponent's in the duel itself,
// and each push raises only its own side's event.
TEST_F(AvAPushesTest, ScoresAndBonusesOfEitherAlliance) {
    // Bonus 13 has a value before the push so that the 0 sent for it can be told apart from a
    // missing entry; bonus 12 is new and is stored as 5.
    Game::Instance().AllianceBonuses = {{13, 7}};
    int own = 0;
    int opponent = 0;
    const Subscription a = GameManagerEvents::OnUpdateAvAAllianceStats.Subscribe([&] { ++own; });
    const Subscription b = GameManagerEvents::OnUpdateAvAOpponent.Subscribe([&] { ++opponent; });
    AvAPushes::OnUpdateAllianceStats(AvAPushBody(
        R"({"points": 600, "pointsPerMinute": 9, "teleportsRemaining": 3, "bonuses": {"12": 5, "13": 0}})"));
    // This push has no wonderType, so it is taken as a score; the building banner comes through
    // the same method when wonderType is present.
    AvAPushes::OnUpdateAvAOpponent(AvAPushBody(R"({"points": 250, "pointsPerMinute": 4})"));
    auto* kind = ava::CurrentAvAKind();
    // A failed ASSERT returns from the test, which keeps the dereferences below from running on
    // null.
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->AlliancePrizes->Points(), 600);
    EXPECT_EQ(kind->AlliancePrizes->PointsPerMinute, 9u);
    EXPECT_EQ(Duel().UserAlliance.TeleportsAvailable, 3u);
    EXPECT_EQ(Duel().OpponentAlliance.Points, 250u);
    EXPECT_EQ(Duel().OpponentAlliance.PointsPerMinute, 4u);
    EXPECT_EQ(Game::Instance().AllianceBonuses.at(12), 5);
    EXPECT_EQ(Game::Instance().AllianceBonuses.at(13), 7) << "a bonus below 1 keeps the earlier value";
    EXPECT_EQ(own, 1);
    EXPECT_EQ(opponent, 1);
}

// The acronym decides the side: BGR is the user's own and gives the blue band and icon, RDG gives
// the red ones. Each "<" in the label is wrapped in noparse so that a name cannot open a rich-text
// tag. The second case has three: one before RDG and two from the name "<b>Red</b>".
TEST_F(AvAPushesTest, AnOccupiedBuildingSaysWhoTookItWithAnEscapedLabel) {
    struct Case {
        const char* body;
        const char* icon;
        Color band;
        const char* title;
    };
    const Case cases[] = {
        {R"({"wonderType": 27, "allianceAcronym": "BGR", "allianceName": "Blue Gray Riders"})",
         "ava_townhall_blue", UIAvANotificationItem::Blue(),
         "<color=#FFE000><b><noparse><</noparse>BGR>Blue Gray Riders</b></color>"},
        {R"({"wonderType": 31, "allianceAcronym": "RDG", "allianceName": "<b>Red</b>"})", "ava_bank_red",
         UIAvANotificationItem::Red(),
         "<color=#FFE000><b><noparse><</noparse>RDG><noparse><</noparse>b>Red<noparse><</noparse>/b></b></"
         "color>"},
    };
    for (const Case& c : cases) {
        // The fixture's lookup would return the bare key, with no {ALLIANCE} to fill in; this one
        // supplies the placeholder for that single term.
        texts::SetTermLookup([](std::string_view key, bool) {
            return key == "AvaBuildingOccupiedNotification" ? std::string("{ALLIANCE} took it")
                                                            : std::string(key);
        });
        // Without this the first case's banner would still head the queue, and Shown() would
        // return it for the second case.
        notices->StopShowingNotifications();
        AvAPushes::OnUpdateAvAOpponent(AvAPushBody(c.body));
        UIAvANotificationItem* banner = Shown();
        ASSERT_NE(banner, nullptr) << c.body;
        EXPECT_EQ(banner->_title->text, std::string(c.title) + " took it") << c.body;
        EXPECT_EQ(banner->_icon->spriteName, c.icon) << c.body;
        EXPECT_EQ(banner->_gradient->color, c.band) << c.body;
        // rfind with position 0 is a "starts with" test: the info line must begin with the
        // building's term, and what follows is left open.
        EXPECT_EQ(banner->_infoText->text.rfind("WonderName", 0), 0u) << c.body;
    }
}

// The body is a bare JSON array of building numbers, not an object. Each number becomes the term
// "WonderName" plus that number, and the comma follows the last name too.
TEST_F(AvAPushesTest, ContestedBuildingsAreNamedEachWithAComma) {
    AvAPushes::OnContestBuildings(AvAPushBody("[27, 29]"));
    UIAvANotificationItem* banner = Shown();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->_title->text, "AvaBuildingsContestedNotification");
    EXPECT_EQ(banner->_infoText->text, "WonderName27,WonderName29,");
}

// Three small pushes share one test; the counters and the slot list show which event each of them
// raises.
TEST_F(AvAPushesTest, MembershipTimeSlotAndLostTroops) {
    int own = 0;
    int opponent = 0;
    std::vector<std::uint32_t> slots;
    const Subscription a = GameManagerEvents::OnUpdateAvAAllianceStats.Subscribe([&] { ++own; });
    const Subscription b = GameManagerEvents::OnUpdateAvAOpponent.Subscribe([&] { ++opponent; });
    const Subscription c =
        GameManagerEvents::OnUpdateAvATimeSlot.Subscribe([&](std::uint32_t s) { slots.push_back(s); });
    // No allianceId, so the count of 9 belongs to neither side and no event may be raised.
    AvAPushes::OnBattlefieldMembersUpdated(AvAPushBody(R"({"numberOfPlayersInsideBattlefield": 9})"));
    EXPECT_EQ(own + opponent, 0) << "without an alliance id nothing changes";
    // Alliance 88 is taken as the opponent because it is not the user's 77; no matchmaking push
    // has come before in this test.
    AvAPushes::OnBattlefieldMembersUpdated(
        AvAPushBody(R"({"allianceId": 88, "numberOfPlayersInsideBattlefield": 6})"));
    AvAPushes::OnBattlefieldMembersUpdated(AvAPushBody(R"({"allianceId": 77})"));
    EXPECT_EQ(Duel().OpponentAlliance.BattlefieldMembers, 6u);
    EXPECT_EQ(Duel().UserAlliance.BattlefieldMembers, 0u) << "a missing count is 0";
    EXPECT_EQ(opponent, 1);
    EXPECT_EQ(own, 1);

    // Slot 1 is chosen first so that the push's reset to 0 is a visible change.
    Duel().SelectSlot(1);
    // An empty body means slot 0, and the subscriber receives that same 0 as its argument.
    AvAPushes::OnRefreshTimeSlot(AvAPushBody("{}"));
    EXPECT_EQ(Duel().AllianceSelectedSlot, 0u);
    EXPECT_EQ(slots, std::vector<std::uint32_t>{0});

    AvAPushes::OnRefreshAvALostTroops(AvAPushBody(R"({"troops": {"1": 4}})"));
    ASSERT_NE(Game::Instance().UserAvAInjuredTroops, nullptr);
    // The object sent just before left troops behind, so the null afterwards proves the clearing.
    AvAPushes::OnRefreshAvALostTroops(AvAPushBody(R"({"troops": 3})"));
    EXPECT_EQ(Game::Instance().UserAvAInjuredTroops, nullptr) << "troops that are not an object clear them";
}

// User 5 is the player and is ranked: both the solo points and the ranking row go to 60. User 8 is
// not ranked, so that push adds no row, leaves the solo points alone and raises no event, hence
// one event for two pushes.
TEST_F(AvAPushesTest, PlayerStatsMoveTheSoloPointsAndTheRankedEntry) {
    int raised = 0;
    const Subscription counted = GameManagerEvents::OnUpdateAvAPlayerStats.Subscribe([&] { ++raised; });
    AvAPushes::OnUpdatePlayerStats(AvAPushBody(R"({"userId": 5, "points": 60})"));
    AvAPushes::OnUpdatePlayerStats(AvAPushBody(R"({"userId": 8, "points": 70})"));
    EXPECT_EQ(ava::CurrentAvAKind()->UserPrizes->Points(), 60);
    ASSERT_EQ(Duel().Rankings.size(), 1u) << "a member missing from the ranking is not added";
    EXPECT_EQ(Duel().Rankings[0]->Points, 60u);
    EXPECT_EQ(raised, 1);
}

// The running flag decides between moving the timer and making a new one: while it is true the
// same object is updated, and once the finish has cleared it the next refresh creates another.
TEST_F(AvAPushesTest, TheHealTimerMovesWhileItRunsAndIsNewAfterItsFinish) {
    AvAPushes::OnRefreshBattlefieldHealTimer(
        AvAPushBody(R"({"timeLeft": 600, "realTime": 900, "amount": 30})"));
    // A shared copy, which keeps the first timer alive to the end; a new timer therefore cannot
    // reuse its address and pass for it in the comparisons below.
    const auto first = Game::Instance().AvAHealTimer;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsAvAHeal);
    EXPECT_EQ(first->GetStringType(), "battlefieldHealTroops");
    EXPECT_TRUE(GameManager::isAvAHealingTroopsInProgress);

    // No amount this time, as only the time left has changed; the timer must be the same object
    // with 200 s left.
    AvAPushes::OnRefreshBattlefieldHealTimer(AvAPushBody(R"({"timeLeft": 200, "realTime": 900})"));
    EXPECT_EQ(Game::Instance().AvAHealTimer, first) << "a sped-up heal keeps its timer";
    EXPECT_EQ(first->TimeLeft(), 200);

    // The finish clears the flag and runs the time out but leaves the pointer in Game, so a
    // non-null AvAHealTimer alone does not mean that a heal is running.
    AvAPushes::OnFinishBattlefieldHealTimer(AvAPushBody("{}"));
    EXPECT_FALSE(GameManager::isAvAHealingTroopsInProgress);
    EXPECT_EQ(Game::Instance().AvAHealTimer, first) << "the finished timer stays until the next one";
    EXPECT_LE(first->TimeLeft(), 0);

    AvAPushes::OnRefreshBattlefieldHealTimer(AvAPushBody(R"({"timeLeft": 300, "realTime": 300})"));
    ASSERT_NE(Game::Instance().AvAHealTimer, first);
    EXPECT_EQ(Game::Instance().AvAHealTimer->TimeLeft(), 300);
    EXPECT_TRUE(GameManager::isAvAHealingTroopsInProgress);
}

TEST_F(AvAPushesTest, WithoutADuelThePushesAreDroppedButTheRegistrationEventIsRaised) {
    // The duel and the event list are both emptied, so that the pushes can find the duel by
    // neither way.
    Game::Instance().AvAEvent = nullptr;
    Game::Instance().m_GameEvents.clear();
    int registration = 0;
    int matchmaking = 0;
    const Subscription a =
        GameManagerEvents::OnUpdateAvARegistrationStatus.Subscribe([&] { ++registration; });
    const Subscription b = GameManagerEvents::OnAvAMatchmakingFinished.Subscribe([&] { ++matchmaking; });
    // The one push here whose event is raised without a duel; there is no state to update, but the
    // subscribers are still told.
    AvAPushes::OnRefreshRegisteredState(AvAPushBody(R"({"allianceRegistered": true})"));
    // Even with an opponent object present, the missing duel stops the push before its event.
    AvAPushes::OnMatchmakingFinished(AvAPushBody(R"({"opponent": {}})"));
    AvAPushes::OnContestBuildings(AvAPushBody("[27]"));
    AvAPushes::OnBattleEnd(AvAPushBody("{}"));
    EXPECT_EQ(registration, 1);
    EXPECT_EQ(matchmaking, 0);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(AvAPushesTest, TheRegistrationAndTheBattleEnd) {
    int ended = 0;
    const Subscription counted = GameManagerEvents::OnAvABattleEnd.Subscribe([&] { ++ended; });
    AvAPushes::OnRefreshRegisteredState(AvAPushBody(R"({"allianceRegistered": true})"));
    EXPECT_TRUE(Duel().AllianceRegistered);
    // A missing key differs from false: the registration set just before must survive it.
    AvAPushes::OnRefreshRegisteredState(AvAPushBody("{}"));
    EXPECT_TRUE(Duel().AllianceRegistered) << "a push without the key changes nothing";
    // The battle's end stores the event pass on the duel, raises its event and queues a banner
    // with the yellow band, which belongs to neither side.
    AvAPushes::OnBattleEnd(AvAPushBody(R"({"eventPass": true})"));
    EXPECT_TRUE(Duel().HasEventPass);
    EXPECT_EQ(ended, 1);
    UIAvANotificationItem* banner = Shown();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->_title->text, "AvaEndedNotificationTitle");
    EXPECT_EQ(banner->_gradient->color, UIAvANotificationItem::Yellow());
}

}  // namespace
}  // namespace bluegray
