// The troop operations in a main scene: the training, heal and liberation requests with their
// bodies and replies, and the pushes through the module's handlers (timers kept by identity while
// their action runs, a finish push without a held timer, the heal help entry, the troop objects).
#include "military/troops/troop_operations.hpp"

#include <gtest/gtest.h>

#include <map>

#include "military/military_fixture.hpp"
#include "military/military_module.hpp"
#include "military/troops/troop_requests.hpp"
#include "support/push_recorder.hpp"

namespace bluegray::military {
namespace {

using namespace std::chrono_literals;

// Runs push handlers directly with JSON bodies and records the game events they raise. Much of the
// state lives in statics and in the Game singleton, so both the constructor and the destructor
// reset what the tests depend on.
class TroopOperationsTest : public testing::MilitaryTest {
  protected:
    TroopOperationsTest() {
        Install<MilitaryModule>();
        // Collected after the module is installed, so that its handlers can be looked up by route
        // in Push(). The recorder is a member and is therefore already constructed when this body
        // runs.
        pushes.DefineAll(handlers);
        // Each event appends its short name to fired, so a test can compare which events were
        // raised, how often and in what order.
        for (auto* event :
             {&GameManagerEvents::OnUpdateBarracksWindow, &GameManagerEvents::UpdateSpeedupWindow,
              &GameManagerEvents::UpdateHelpRequestsView, &GameManagerEvents::UpdateHealTroopsTimer,
              &GameManagerEvents::UpdateLiberatedTroopsTimer, &GameManagerEvents::UpdateInjuredTroops,
              &GameManagerEvents::UpdateImprisonedTroops}) {
            // The subscription is kept in events so that it lasts as long as the test, and the
            // callback writes into this fixture.
            events.push_back(event->Subscribe([this, event] { fired.push_back(Name(event)); }));
        }
        GameManager::isTrainingTroopsInProgress = false;
        GameManager::isHealingTroopsInProgress = false;
        GameManager::isLiberatingTroopsInProgress = false;
        // The heal help entry is built from this player: the id 77 and the name "Lee" reappear in
        // its text.
        Game::Instance().m_User = std::make_shared<User>();
        Game::Instance().m_User->Id = 77;
        Game::Instance().m_User->Name = "Lee";
        Game::Instance().m_UserHelpRequests.clear();
    }
    ~TroopOperationsTest() override {
        // Ends the subscriptions before any member is destroyed. Members go in reverse order of
        // declaration, so fired would otherwise be gone while callbacks that write to it were
        // still subscribed.
        events.clear();
        Game::Instance().m_User = nullptr;
        Game::Instance().m_UserHelpRequests.clear();
        GameManager::isTrainingTroopsInProgress = false;
        GameManager::isHealingTroopsInProgress = false;
        GameManager::isLiberatingTroopsInProgress = false;
    }

    // Any event without a branch of its own is reported as "imprisoned", so an event added to the
    // constructor's list needs a branch here too.
    static std::string Name(const Event<>* event) {
        if (event == &GameManagerEvents::OnUpdateBarracksWindow) return "barracks";
        if (event == &GameManagerEvents::UpdateSpeedupWindow) return "speedup";
        if (event == &GameManagerEvents::UpdateHelpRequestsView) return "helps";
        if (event == &GameManagerEvents::UpdateHealTroopsTimer) return "heal timer";
        if (event == &GameManagerEvents::UpdateLiberatedTroopsTimer) return "liberate timer";
        if (event == &GameManagerEvents::UpdateInjuredTroops) return "injured";
        return "imprisoned";
    }
    // The handler runs inside this call, so tests can check its effects on the next line. The body
    // must be valid JSON, since the parser throws on anything else.
    void Push(const std::string& route, const char* body) {
        handlers.Handler(route)(boost::json::parse(body));
    }

    ::bluegray::testing::PushRecorder handlers;
    std::vector<Subscription> events;
    std::vector<std::string> fired;
};

TEST_F(TroopOperationsTest, TrainingBodiesRoutesAndReplies) {
    // Each case gives the arguments, the route and body they should lead to, the server's reply
    // and the values counted after it. An empty counted list marks a refused order. Zero gold or a
    // zero starting tier leaves its field out of the body, and gold above zero selects the instant
    // route.
    const struct {
        std::uint32_t tier, type, amount, gold, from;
        const char* route;
        const char* body;
        const char* reply;
        std::vector<std::string> counted;
    } cases[] = {
        {2,
         3,
         100,
         0,
         0,
         TroopRequests::StartTrainRoute,
         R"({"tier":2,"type":3,"amount":100})",
         R"({"code":200})",
         {"value startTrain"}},
        {2,
         3,
         100,
         250,
         0,
         TroopRequests::InstantTrainRoute,
         R"({"tier":2,"type":3,"amount":100,"goldCost":250})",
         R"({"code":200})",
         {"value startTrain", "value instantTrain"}},
        {3,
         1,
         40,
         0,
         2,
         TroopRequests::StartTrainRoute,
         R"({"tier":3,"type":1,"amount":40,"upgradeFrom":2})",
         R"({"code":500})",
         {}},
    };
    std::size_t toasts = 0;
    for (const auto& c : cases) {
        // The service calls and events are cleared for each case, but sent requests and toasts
        // pile up over the loop, so those are compared with the counts from before.
        services.calls.clear();
        fired.clear();
        // The first and the third case share a route, so the third already finds one request here
        // and must end with two.
        const std::size_t before = Sent(c.route).size();
        TroopOperations::StartTrain(c.tier, c.type, c.amount, c.gold, c.from);
        Steps(1);
        const auto sent = Sent(c.route);
        ASSERT_EQ(sent.size(), before + 1) << c.body;
        EXPECT_EQ(boost::json::serialize(sent.back().body), c.body);
        Answer(c.route, c.reply);
        // The trainTroops event is expected for every case, also for the refused one; only the
        // counted values depend on the reply.
        std::vector<std::string> expected{"event trainTroops Amount=" + std::to_string(c.amount) + " Tier=" +
                                          std::to_string(c.tier) + " Type=" + std::to_string(c.type)};
        expected.insert(expected.end(), c.counted.begin(), c.counted.end());
        EXPECT_EQ(services.calls, expected) << c.body;
        const bool accepted = !c.counted.empty();
        // An accepted order raises the barracks event and shows no toast. A refused one raises
        // nothing and adds one toast.
        EXPECT_EQ(fired, accepted ? std::vector<std::string>{"barracks"} : std::vector<std::string>{})
            << c.body;
        if (!accepted) ++toasts;
        EXPECT_EQ(Toasts().size(), toasts) << c.body;
    }
    EXPECT_EQ(Toasts().back(), "Error | ActionNotCompleted");
}

TEST_F(TroopOperationsTest, HealAndLiberationSendTheSelectionAsText) {
    JsonObject selection;
    // The whole selection travels as one JSON string inside the body, so its quotes appear escaped
    // in the text expected below.
    selection["1"] = JsonObject{{"2", 40}};
    TroopOperations::StartHeal(selection, false);
    TroopOperations::StartLiberate(selection, true);
    Steps(1);
    ASSERT_EQ(Sent(TroopRequests::StartHealRoute).size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent(TroopRequests::StartHealRoute)[0].body),
              R"({"troops":"{\"1\":{\"2\":40}}","instant":false})");
    EXPECT_EQ(boost::json::serialize(Sent(TroopRequests::StartLiberateRoute)[0].body),
              R"({"troops":"{\"1\":{\"2\":40}}","instant":true})");
    // The two requests get opposite answers. The heal's metric is in the list although the heal is
    // refused, and the liberation's value is there with its accepted reply.
    Answer(TroopRequests::StartHealRoute, R"({"code":500})");
    Answer(TroopRequests::StartLiberateRoute, R"({"code":200})");
    EXPECT_EQ(services.calls, (std::vector<std::string>{"metric Start Heal", "value startLiberate"}));
    EXPECT_TRUE(Toasts().empty()) << "a refused heal shows nothing";
}

TEST_F(TroopOperationsTest, TheTrainingTimerKeepsItsIdentityWhileTrainingRuns) {
    // No time left means that no training runs. The progress state stays false while the separate
    // flag checked below becomes true, so the two must not be taken for one another.
    Push("onRefreshTrainTimer", R"({"time_left": 0, "type": 1, "tier": 1, "amount": 10})");
    EXPECT_FALSE(GameManager::isTrainingTroopsInProgress);
    EXPECT_TRUE(GameManager::isTrainingTroopsInProgressFlag);
    EXPECT_EQ(fired, (std::vector<std::string>{"barracks", "speedup"}));

    fired.clear();
    // Nothing is running at this point, so this push creates a timer. With time left it raises
    // only the speed-up event, while the push before also raised the barracks one.
    Push("onRefreshTrainTimer", R"({"time_left": 60, "real_time": 60, "type": 1, "tier": 2, "amount": 10})");
    const auto held = Game::Instance().m_TrainTimer;
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(GameManager::isTrainingTroopsInProgress);
    EXPECT_EQ(fired, std::vector<std::string>{"speedup"});
    // One entry for each of the two timers created so far. The count stays at 2 below because a
    // refresh of the held timer shows nothing new.
    EXPECT_EQ(hud.shown.size(), 2u);

    // A speed-up: the same object, new times, its own type and tier.
    Push("onRefreshTrainTimer", R"({"time_left": 30, "real_time": 45, "type": 4, "tier": 3, "amount": 99})");
    // Comparing the pointers proves that the object was refreshed in place, so whoever holds it
    // sees the new times. The type and tier in the push are ignored: m_Tier stays 2 although the
    // push says 3.
    EXPECT_EQ(Game::Instance().m_TrainTimer, held);
    EXPECT_EQ(held->TimeLeft(), 30);
    EXPECT_EQ(held->RealTime(), 45);
    EXPECT_EQ(held->m_Tier, 2);
    EXPECT_EQ(hud.shown.size(), 2u);
    // The city is told on all three refreshes, whether a timer was created or only updated.
    EXPECT_EQ(city.calls, (std::vector<std::string>{"barracks", "barracks", "barracks"}));

    // Finishing sets the timer to expired and ends the progress state, but does not drop the
    // object.
    Push("onFinishTrainTimer", "{}");
    EXPECT_FALSE(GameManager::isTrainingTroopsInProgress);
    EXPECT_LE(held->TimeLeft(), 0);
    EXPECT_EQ(Game::Instance().m_TrainTimer, held) << "the expired timer stays held";
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Train | TrainCompleted"});

    // Training is over, so this refresh makes a new timer although the expired one is still held.
    // Its upgradeFrom is what turns the finish toast into the upgrade text.
    Push("onRefreshTrainTimer", R"({"time_left": 60, "type": 1, "tier": 3, "amount": 5, "upgradeFrom": 2})");
    Push("onFinishTrainTimer", "{}");
    EXPECT_EQ(Toasts().back(), "UpgradeTroopsMenuTitle | UpgradeTroopCompleted");
}

TEST_F(TroopOperationsTest, FinishPushesWithoutAHeldTimerOnlyReport) {
    // With no timers at all, each finish handler must skip the expiry step and still show its
    // toast, and must not create a timer.
    Game::Instance().m_TrainTimer = nullptr;
    Game::Instance().m_HealTroopsTimer = nullptr;
    Game::Instance().LiberateTroopsTimer = nullptr;
    Push("onFinishTrainTimer", "{}");
    Push("onFinishHealTroopsTimer", "{}");
    Push("onFinishLiberatedTroopsTimer", "{}");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{
                            "Train | TrainCompleted", "HealCompleted | HealCompletedNotificationDescription",
                            "LiberateCompleted | LiberateCompletedNotificationDescription"}));
    EXPECT_EQ(Game::Instance().m_TrainTimer, nullptr);
}

TEST_F(TroopOperationsTest, TheHealTimerWritesThePlayersHelpEntry) {
    // An explicit helps_requested of 0 means that no help was asked for, so no entry is written.
    Push("onRefreshHealTroopsTimer", R"({"time_left": 0, "helps_requested": 0, "helps_received": 0})");
    EXPECT_TRUE(Game::Instance().m_UserHelpRequests.empty());
    EXPECT_EQ(fired, (std::vector<std::string>{"heal timer", "speedup"})) << "no help entry, no help event";
    EXPECT_FALSE(GameManager::isHealingTroopsInProgress);

    fired.clear();
    // Without the help fields, requested counts as 1 and received as 0, so an entry does appear.
    // Its values are all strings, including the user id.
    Push("onRefreshHealTroopsTimer", R"({"time_left": 50})");
    ASSERT_EQ(Game::Instance().m_UserHelpRequests.size(), 1u);
    EXPECT_EQ(
        boost::json::serialize(Game::Instance().m_UserHelpRequests[0]),
        R"({"helps_requested":"1","helps_received":"0","playerName":"Lee","type":"healTroops","userId":"77"})");
    EXPECT_TRUE(GameManager::isHealingTroopsInProgress);
    EXPECT_EQ(fired, (std::vector<std::string>{"heal timer", "helps", "speedup"}))
        << "no healing ran: a new timer";

    fired.clear();
    const auto held = Game::Instance().m_HealTroopsTimer;
    // The player's existing entry takes the new numbers instead of a second one being added.
    // Healing is running, so the held timer is refreshed and the "heal timer" event is not raised.
    Push("onRefreshHealTroopsTimer", R"({"time_left": 40, "helps_requested": 3, "helps_received": 2})");
    ASSERT_EQ(Game::Instance().m_UserHelpRequests.size(), 1u);
    EXPECT_EQ(Game::Instance().m_UserHelpRequests[0].at("helps_received"), "2");
    EXPECT_EQ(Game::Instance().m_HealTroopsTimer, held) << "healing runs: the held timer is refreshed";
    EXPECT_EQ(held->TimeLeft(), 40);
    EXPECT_EQ(fired, (std::vector<std::string>{"helps", "speedup"}));
}

TEST_F(TroopOperationsTest, TroopObjectsAreReplacedWhole) {
    Game& game = Game::Instance();
    game.UserTroopsJson = nullptr;
    // A push without a "troops" key leaves the player's troops as they were, here null.
    Push("onRefreshTroops", R"({"other": 1})");
    EXPECT_EQ(game.UserTroopsJson, nullptr);
    Push("onRefreshTroops", R"({"troops": {"1": {"1": 12}}})");
    ASSERT_NE(game.UserTroopsJson, nullptr);
    ASSERT_EQ(game.UserTroopsData->troops.size(), 1u);
    // The same push also fills the parsed form: one entry with a count of 12, and a total of 12.
    EXPECT_EQ(game.UserTroopsData->troops[0]->count, 12);
    EXPECT_EQ(game.UserTroopsData->totalTroopsCount.Value(), 12);

    Push("onRefreshTroopsInjured", R"({"troopsInjured": {"1": {"2": 4}}})");
    Push("onRefreshTroopsImprisoned", R"({"troops": {"2": {"2": 1}}})");
    // An empty push is ignored: the earlier prisoners stay, and neither an event nor a city call
    // is added to those of the two pushes before.
    Push("onRefreshTroopsImprisoned", R"({})");
    EXPECT_EQ(fired, (std::vector<std::string>{"injured", "imprisoned"}));
    EXPECT_EQ(city.calls, (std::vector<std::string>{"hospital", "prison"}));
    ASSERT_NE(game.UserImprisonedTroops, nullptr);

    // Time left above zero marks the liberation as running, and the finish push ends it.
    Push("onRefreshLiberateTroopsTimer", R"({"time_left": 10, "amount": 3})");
    EXPECT_TRUE(GameManager::isLiberatingTroopsInProgress);
    Push("onFinishLiberatedTroopsTimer", "{}");
    EXPECT_FALSE(GameManager::isLiberatingTroopsInProgress);
}

}  // namespace
}  // namespace bluegray::military
