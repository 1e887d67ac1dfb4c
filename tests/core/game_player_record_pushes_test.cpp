/*
 * Checks how server pushes about gold, power, the user record and resources reach the shared Game
 * model and which events and service calls follow. Pushes enter in two ways: as packages through
 * connection_, whose handlers wait in the main thread's queue, or as parsed JSON handed straight
 * to the On...Push functions on the test thread. Steps and Drain run what is queued. Service calls
 * gather in services_ in call order, and Take hands them over and empties the record, so an
 * expectation covers what happened since the last Take.
 */
#include "core/game/game_manager.hpp"
#include "core/game/player_record_pushes.hpp"
#include "core/net/response.hpp"
#include "game_fixture.hpp"
#include "game_push_fakes.hpp"
#include "model/config/game_centers_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace bluegray::testing {
namespace {

JsonNode Json(const std::string& text) {
    return boost::json::parse(text);
}

// The amount goes in unchecked, so a caller can build a bad body such as Snapshot(1, -3). Callers
// wrap the result under a key equal to the type, as in {"4": Snapshot(4, 900)}.
std::string Snapshot(int type, int amount) {
    return R"({"type":)" + std::to_string(type) + R"(,"amount":)" + std::to_string(amount) +
           R"(,"updated_at":"x","production":0,"capacity":100000,"productionBonus":0,"capacityBonus":0})";
}

class PlayerRecordPushTest : public GameManagerTest {
  protected:
    // The order matters: the controller and the city view exist before the steps that finish the
    // start routine, and the user record and gold are set after them. Power 100, alliance 77, side
    // 1 and gold 0 are the baseline the tests compare against.
    PlayerRecordPushTest() {
        controller_ = MakeController();
        services_.cityView = SceneObject::Create("City View");
        Steps(3);  // the start routine has run to its end
        Game::Instance().m_User =
            std::make_shared<User>(Json(R"({"id":5,"power":100,"allianceId":77,"side":1})"));
        Game::Instance().GoldAmount() = 0;
        // Written into the same list as the service calls, so a test can check where the power
        // refresh falls among them. The subscription is a member because the listener has to last
        // for the whole test.
        power_ = Response::UpdatePower().Subscribe([this] { services_.Add("UpdateAllPower"); });
        controller_->DefineGameEventDelegates(*connection_.client);
        // Drops the calls recorded during setup, so that exact lists in the tests start empty.
        services_.Take();
    }
    // Pushes delivered by another thread, as the connection's receive thread delivers them.
    void OnReceiveThread(const std::vector<std::pair<std::string, std::string>>& pushes) {
        // The join comes before the return, so every push has been delivered by then and the
        // captured references outlive the thread. A test may count pending tasks right after the
        // call.
        std::thread receiver([&] {
            for (const auto& [route, body] : pushes) connection_.Push(route, body);
        });
        receiver.join();
    }
    bool Called(const std::string& call) const {
        return std::find(services_.calls.begin(), services_.calls.end(), call) != services_.calls.end();
    }

    GameManager* controller_ = nullptr;
    std::vector<std::string> events_;
    // Must stay declared before connection_, which is constructed from it.
    FakeClock clock_;
    FakePushConnection connection_{clock_};
    Subscription power_;
};

TEST_F(PlayerRecordPushTest, TheModelIsWrittenOnTheMainThreadAndEventsFireThere) {
    std::vector<std::thread::id> firedOn;
    Subscription gold = GameManager::UpdateGoldAmount.Subscribe(
        [&](std::uint32_t) { firedOn.push_back(std::this_thread::get_id()); });
    Subscription user =
        GameManager::OnRefreshUser.Subscribe([&] { firedOn.push_back(std::this_thread::get_id()); });

    OnReceiveThread({{"onRefreshGold", R"({"gold":{"amount":500}})"},
                     {"onRefreshPower", R"({"power":4321})"},
                     {"onRefreshUser", R"({"user":{"name":"Cy"}})"}});
    // Nothing is touched until the main thread drains its queue.
    EXPECT_EQ(Game::Instance().GoldAmount(), 0u);
    EXPECT_EQ(Game::Instance().m_User->Power, 100);
    EXPECT_EQ(Game::Instance().m_User->Name, "");
    // One waiting task for each of the three pushes.
    EXPECT_EQ(engine_.MainThread().Pending(), 3u);

    Steps(1);
    EXPECT_EQ(Game::Instance().GoldAmount(), 500u);
    EXPECT_EQ(Game::Instance().m_User->Power, 4321);
    EXPECT_EQ(Game::Instance().m_User->Name, "Cy");
    // Two entries, one from the gold event and one from the user event. The power push adds none,
    // as its listener in the fixture records no thread id.
    EXPECT_EQ(firedOn, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
}

TEST_F(PlayerRecordPushTest, PushesApplyInArrivalOrder) {
    std::vector<std::uint32_t> amounts;
    Subscription gold =
        GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) { amounts.push_back(amount); });
    std::vector<std::pair<std::string, std::string>> pushes;
    // Each amount differs, so 50 recorded values in ascending order can only be 1 to 50 as sent,
    // and the gold ends at the last one, 50.
    for (int amount = 1; amount <= 50; ++amount) {
        pushes.emplace_back("onRefreshGold", R"({"gold":{"amount":)" + std::to_string(amount) + "}}");
    }
    OnReceiveThread(pushes);
    Steps(1);
    ASSERT_EQ(amounts.size(), 50u);
    EXPECT_TRUE(std::is_sorted(amounts.begin(), amounts.end()));
    EXPECT_EQ(Game::Instance().GoldAmount(), 50u);
}

TEST_F(PlayerRecordPushTest, ResourcesFireTheirThreeEventsAndTheQueuedUpdatesOnlyWhenWatched) {
    Subscription resources = GameManager::UpdateResources.Subscribe(
        [&](const JsonNode&) { events_.push_back("UpdateResources"); });
    Subscription market =
        GameManager::OnBuyBlackMarketItem.Subscribe([&] { events_.push_back("OnBuyBlackMarketItem"); });
    Subscription vip = GameManager::OnUpdateVipShop.Subscribe([&] { events_.push_back("OnUpdateVipShop"); });

    // Called directly, so the three events have fired by the time it returns and no step is
    // needed.
    OnRefreshResourcesPush(Json(R"({"4":)" + Snapshot(4, 900) + "}"));
    EXPECT_EQ(engine_.MainThread().Pending(), 0u);  // no one watches the queued updates: no task
    EXPECT_EQ(events_,
              (std::vector<std::string>{"UpdateResources", "OnBuyBlackMarketItem", "OnUpdateVipShop"}));
    EXPECT_EQ(Game::Instance().getResource(4)->Amount(), 900u);

    int queued = 0;
    Subscription watch = GameManager::QueuedUpdates.Subscribe([&] { ++queued; });
    connection_.Push("onRefreshResources", R"({"1":)" + Snapshot(1, -3) + "}");  // fails on the main thread
    // The first drain runs the push handler, which queues the refresh while the drain is under
    // way. That task waits for the next drain, hence 1 pending here and a second Drain below.
    engine_.MainThread().Drain();
    EXPECT_EQ(engine_.MainThread().Pending(), 1u);
    engine_.MainThread().Drain();
    EXPECT_EQ(queued, 1);           // still refreshed though the resources failed
    EXPECT_EQ(events_.size(), 3u);  // the failing push fired none of its three
    EXPECT_EQ(CrashReporter::Instance().Exceptions().size(), 1u);
}

TEST_F(PlayerRecordPushTest, PowerAboveNineHundredNinetyNineUnlocksTheAchievement) {
    // The task field tells whether the body must also raise the power refresh, recorded as
    // UpdateAllPower.
    struct Case {
        const char* body;
        bool unlocks;
        bool task;
    };
    // 999 refreshes the power without unlocking and 1000 does both. The body without a power does
    // neither, although the record still holds 1000 from the case before.
    const Case cases[] = {
        {R"({"power":999})", false, true},
        {R"({"power":1000})", true, true},
        {R"({"other":1})", false, false},
    };
    for (const Case& c : cases) {
        OnRefreshPowerPush(Json(c.body));
        // Taken inside the loop so that each count covers one body only.
        const auto calls = services_.Take();
        const std::string unlock =
            "UnlockAchievement(" +
            GameCentersData::ForActiveProduct(GameCentersData::Achievements::IncreaseYourPower) + ")";
        EXPECT_EQ(std::count(calls.begin(), calls.end(), unlock), c.unlocks ? 1 : 0) << c.body;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "UpdateAllPower"), c.task ? 1 : 0) << c.body;
    }
}

TEST_F(PlayerRecordPushTest, LeavingTheAllianceLeavesItsChatAndClosesTheOlderWindows) {
    Subscription side =
        GameManager::OnRefreshPlayerSide.Subscribe([&] { events_.push_back("OnRefreshPlayerSide"); });
    Subscription user = GameManager::OnRefreshUser.Subscribe([&] { events_.push_back("OnRefreshUser"); });

    // The alliance goes from 77 to 0 while the side stays 1, so the chat calls are expected but
    // OnRefreshPlayerSide is not.
    OnRefreshUserPush(Json(R"({"user":{"allianceId":0,"side":1}})"));
    Steps(1);
    EXPECT_EQ(services_.Take(),
              (std::vector<std::string>{"UpdateAllPower", "RedrawChoosePlayerSideModal",
                                        "ChatDisconnectAllianceChannel", "ChatTryJoinPriorityChannel",
                                        "ShowChatPreview", "HideChatBubble",
                                        "HideAllScreens",  // the older windows close with them
                                        "HideChatBubble"}));
    EXPECT_EQ(events_, std::vector<std::string>{"OnRefreshUser"});

    // Same alliance, new side: no chat channel is touched.
    Game::Instance().m_User->AllianceId = 77;
    events_.clear();
    // The reverse case: the side goes from 1 to 2 and the alliance stays 77, because it was put
    // back after the first push had set it to 0. OnRefreshPlayerSide must come before
    // OnRefreshUser.
    OnRefreshUserPush(Json(R"({"user":{"allianceId":77,"side":2,"k":600}})"));
    Steps(1);
    EXPECT_EQ(services_.Take(), (std::vector<std::string>{"UpdateSwitchViewLabelForAva", "UpdateAllPower",
                                                          "RedrawChoosePlayerSideModal"}));
    EXPECT_EQ(events_, (std::vector<std::string>{"OnRefreshPlayerSide", "OnRefreshUser"}));
}

TEST_F(PlayerRecordPushTest, AFailingModalRedrawEndsTheUserTask) {
    // The redraw comes after the record is written but before the chat calls and OnRefreshUser.
    // When it throws, the first has happened and the other two never do.
    services_.redrawThrows = true;
    int refreshed = 0;
    Subscription user = GameManager::OnRefreshUser.Subscribe([&] { ++refreshed; });
    OnRefreshUserPush(Json(R"({"user":{"allianceId":0}})"));
    Steps(1);
    EXPECT_FALSE(Called("ChatDisconnectAllianceChannel"));
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(Game::Instance().m_User->AllianceId, 0);  // the record itself was updated
}

TEST_F(PlayerRecordPushTest, GoldWithoutListenersChangesTheAmountButRefreshesNothing) {
    services_.vipShopOpen = true;
    int vip = 0;
    Subscription shop = GameManager::OnUpdateVipShop.Subscribe([&] { ++vip; });
    OnRefreshGoldPush(Json(R"({"gold":{"amount":77}})"));
    // Shows that no queued work raises the shop event later either.
    Steps(1);
    EXPECT_EQ(Game::Instance().GoldAmount(), 77u);
    EXPECT_EQ(vip, 0);

    std::uint32_t seen = 0;
    // With a gold listener present, the push of 78 also raises OnUpdateVipShop, so vip goes from 0
    // to 1. The push with an empty gold object must leave both at those values.
    Subscription gold = GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) { seen = amount; });
    OnRefreshGoldPush(Json(R"({"gold":{"amount":78}})"));
    OnRefreshGoldPush(Json(R"({"gold":{}})"));  // no amount: nothing changes
    EXPECT_EQ(seen, 78u);
    EXPECT_EQ(vip, 1);
}

TEST_F(PlayerRecordPushTest, PushesOnARealConnectionReachTheModelThroughTheMainThread) {
    OnReceiveThread(
        {{"onRefreshPower", R"({"power":2500})"}, {"onRefreshGold", R"({"gold":{"amount":31}})"}});
    // Still the fixture's 100: the receive thread has finished, but its work is only queued until
    // the step.
    EXPECT_EQ(Game::Instance().m_User->Power, 100);
    Steps(1);
    EXPECT_EQ(Game::Instance().m_User->Power, 2500);
    EXPECT_EQ(Game::Instance().GoldAmount(), 31u);
}

}  // namespace
}  // namespace bluegray::testing
