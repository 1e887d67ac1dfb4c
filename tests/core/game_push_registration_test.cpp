#include "core/game/game_manager.hpp"
#include "core/game/push_registry.hpp"
#include "foundation/engine/log_capture.hpp"
#include "foundation/engine/ownership_clash.hpp"
#include "game_fixture.hpp"
#include "game_push_fakes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bluegray::testing {
namespace {

// Extraction with >> skips spaces, line breaks and blank lines alike, so the layout of a list
// passed in has no effect on the result. Text with no words gives an empty vector.
std::vector<std::string> Words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The server's push routes in the order they must be registered: the nine domains, then the
// controller's own.
const std::vector<std::string>& ExpectedRoutes() {
    // Static, so the text is split once and the returned reference stays valid between calls.
    // Tests compare the whole vector, so the position of a name counts as much as its presence.
    static const std::vector<std::string> routes = Words(R"(
        onRefreshUpgradeTimer onUpgradeTimerFinished onRefreshUpgrade2Timer onUpgrade2TimerFinished
        onRefreshResearchTimer onFinishResearchTimer onRefreshResearch2Timer onFinishResearch2Timer
        onRefreshBuildings onFinishTrainTimer onRefreshTrainTimer onRefreshHealTroopsTimer onFinishHealTroopsTimer
        onRefreshLiberateTroopsTimer onFinishLiberatedTroopsTimer onRefreshBattlefieldHealTimer onFinishBattlefieldHealTimer

        onRefreshTile onMap onRefreshKilledMonster onRefreshMarch onRefreshIncomingMarch onFinishIncomingMarch
        onStartGathering onFinishGathering onStartAllianceGathering onFinishAllianceGathering onFinishAttack

        onQuestCompleted onRefreshDailyQuests onUpdatedEventTask onUpdatedDailyTask onRefreshDailyTasks onRefreshPoints
        onRefreshThreshold onCollectThresholdChest onRefreshAllianceQuests onRefreshVipQuests onRefreshDailyQuestsTimer
        onRefreshAllianceQuestsTimer onRefreshVipQuestsTimer onDailyQuestCompleted onAllianceQuestCompleted
        onVipQuestCompleted onRefreshQuests onRefreshGoogleEvent

        onRefreshEquipment onRefreshEquipmentTimer onFinishEquipmentTimer
        onRefreshSupply onRefreshSupplyTimer

        onStartUnlockAllianceResearch onRefreshAllianceStorage onRefreshAllianceResearch onRefreshAllianceExpertise
        onResetAllianceResearch onRefreshAllianceResearchDonations onRefreshAllianceBonuses onResetAllianceExpertises

        onRefreshCommander onSupplyExpired

        onRefreshReinforcementsSent onReinforcementsSent onReinforcementsReceived onReinforcementsReleased
        onRefreshEmbassy onUpdateReinforcementsSent onUpdateReinforcementsReceived onUpdateWonderReinforcements

        onUpdatedAdministrationAchievement onUpdatedCommunityAchievement onUpdatedCoalitionAchievement
        onUpdatedWarfareAchievement onRefreshAdministrationAchievementPoints onRefreshCommunityAchievementPoints
        onRefreshWarfareAchievementPoints onRefreshCoalitionAchievementPoints onRefreshAchievementPoints
        onCollectAdministrationAchievementThreshold onCollectCommunityAchievementThreshold
        onCollectCoalitionAchievementThreshold onCollectWarfareAchievementThreshold onCollectAchievementThresholdChest

        onFbGoldReceived onRefreshItems onRefreshStamina onRefreshResearches onHelpRequest onHelpReceived
        onRefreshResources onRefreshBonuses onRefreshBlackMarket onRefreshAlliancePoints onRefreshLeaderboardPrize
        onRefreshEvent onRefreshAllianceEventPoints onRefreshAllianceEvent onRefreshEvents onRefreshPower onRefreshUser
        onRefreshKingdomPass onRefreshHero onRefreshUnreadThreads onNewMessage onNewReport onRefreshGold onRefreshTroops
        onRefreshTroopsInjured onRefreshBuildingsCapacities onRefreshUnreadMessages onChatMessage onRefreshCounters
        onRefreshRally onRefreshRallyMember onRefreshDefendingMembers onRefreshDefender onRefreshAllianceGift
        onRefreshAllianceGiftLevel onRefreshVip onWonderEnteredContestedMode onWonderEnteredProtectedMode onRefreshTitle
        onSubscriptionUpdated onRefreshStorePacks onPeaceShieldExpired onUpdateLootCrate onAutoInviteAlliance
        onRefreshConversionPath onRefreshTroopsImprisoned onApplicationRefresh onRefreshChapters onRefreshHelpsRequested
        onRefreshRegisteredState onMatchmakingFinished onUpdateAvAOpponent onUpdateAllianceStats onUpdatePlayerStats
        onBattleEnd onRefreshAvALostTroops onContestBuildings onCleanBattlefield onRefreshCastleState
        onBattlefieldMembersUpdated onRefreshTimeSlot
    )");
    return routes;
}

class PushRegistrationTest : public GameManagerTest {};

TEST_F(PushRegistrationTest, EveryConnectionGetsTheRoutesOnceInTheServersOrder) {
    // Pins the list itself: a name lost or added by an edit here stops the test before the
    // comparisons.
    ASSERT_EQ(ExpectedRoutes().size(), 144u);
    GameManager* controller = MakeController();
    RecordingTarget first;
    RecordingTarget second;

    controller->DefineGameEventDelegates(first);
    EXPECT_EQ(first.routes, ExpectedRoutes());
    // A set drops repeats, so 144 entries in it mean that no route was registered twice.
    EXPECT_EQ(std::set<std::string>(first.routes.begin(), first.routes.end()).size(), 144u);

    // A re-login registers on the new connection only.
    controller->DefineGameEventDelegates(second);
    EXPECT_EQ(second.routes, ExpectedRoutes());
    // Still 144 rather than 288: the second registration added nothing to the first target.
    EXPECT_EQ(first.routes.size(), 144u);
}

TEST_F(PushRegistrationTest, AStandInReadsNothingAndLogsItsRouteOnce) {
    RecordingTarget target;
    MakeController()->DefineGameEventDelegates(target);
    // Created after the registration, so that the count below concerns the pushes.
    LogCapture log;
    // The body is a plain string, on which reading a field as from an object would fail. Three
    // pushes must leave just one message naming the route.
    for (int i = 0; i < 3; ++i) target.Push("onCollectAchievementThresholdChest", JsonNode("not an object"));
    const auto messages = log.Messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) {
                                return m.find("onCollectAchievementThresholdChest") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(engine_.MainThread().Pending(), 0u);
}

TEST_F(PushRegistrationTest, ADomainSetsHandlersOnlyOnTheListsRoutesAndKeepsTheOrder) {
    PushRegistry registry;
    // The onMap handler adds 1 and the onRefreshItems handler adds 10, so one push to each gives
    // 11 and a missing or doubled call shows in the total.
    int handled = 0;
    EXPECT_TRUE(registry.SetHandler(
        "onMap", [&](const JsonNode&) { ++handled; }, "map"));
    EXPECT_TRUE(registry.SetHandler(
        "onRefreshItems", [&](const JsonNode&) { handled += 10; }, "items"));
    struct Refused {
        const char* route;
        const char* owner;
    };
    // An unknown or empty route is refused with a false return. A route that another owner holds
    // is treated differently: it throws, as the next block checks.
    for (const Refused r : {Refused{"onNoSuchRoute", "map"}, Refused{"", "map"}}) {
        EXPECT_FALSE(registry.SetHandler(
            r.route, [](const JsonNode&) {}, r.owner))
            << r.route << " " << r.owner;
    }
    // Another domain's route stops the start, naming both.
    try {
        // A normal return leads to ADD_FAILURE, so the test passes this point only if
        // OwnershipClash is thrown with the holder as first owner and the newcomer as second.
        registry.SetHandler(
            "onMap", [](const JsonNode&) {}, "city");
        ADD_FAILURE() << "the route was taken";
    } catch (const OwnershipClash& clash) {
        EXPECT_EQ(clash.FirstOwner(), "map");
        EXPECT_EQ(clash.SecondOwner(), "city");
    }
    // The failed attempt must leave the route with its first owner.
    EXPECT_EQ(registry.Owner("onMap"), "map");
    EXPECT_TRUE(registry.IsStandIn("onRefreshTile"));
    EXPECT_FALSE(registry.IsStandIn("onRefreshGold")) << "a built-in player-record handler";

    GameManager* controller = MakeController();
    // Has to come before DefineGameEventDelegates, which is where the target receives its
    // handlers.
    controller->SetPushRegistry(&registry);
    RecordingTarget target;
    controller->DefineGameEventDelegates(target);
    // Handlers were set for two routes only, yet the target gets all of them, in the list's order
    // and not in the order of the SetHandler calls.
    EXPECT_EQ(target.routes, ExpectedRoutes());
    target.Push("onMap", JsonObject{});
    target.Push("onRefreshItems", JsonObject{});
    EXPECT_EQ(handled, 11);

    // Another domain cannot take a route back; its owner can, and the stand-in returns.
    registry.ClearHandler("onMap", "city");
    EXPECT_EQ(registry.Owner("onMap"), "map");
    registry.ClearHandler("onMap", "map");
    EXPECT_TRUE(registry.IsStandIn("onMap"));
    RecordingTarget again;
    controller->DefineGameEventDelegates(again);
    again.Push("onMap", JsonObject{});
    EXPECT_EQ(handled, 11);
    // The registry is a local that ends with this test, so the controller must not keep the
    // pointer to it.
    controller->SetPushRegistry(nullptr);
}

TEST_F(PushRegistrationTest, AHandlerThatThrowsIsReportedAndTheNextPushIsStillHandled) {
    FakeClock clock;
    PushRegistry registry;
    std::vector<std::string> seen;
    // An assertion rather than an expectation, since nothing below means anything without this
    // handler.
    ASSERT_TRUE(registry.SetHandler(
        "onMap",
        [&](const JsonNode& body) {
            // The JSON text null arrives as a null node and takes this path, while {"k":1} is
            // stored as text. One handler thus serves both the failing and the working push.
            if (body.is_null()) throw std::runtime_error("no body");
            seen.push_back(boost::json::serialize(body));
        },
        "map"));
    GameManager* controller = MakeController();
    controller->SetPushRegistry(&registry);
    FakePushConnection connection(clock);
    controller->DefineGameEventDelegates(*connection.client);
    connection.Push("onMap", "null");
    connection.Push("onMap", R"({"k":1})");
    EXPECT_TRUE(seen.empty()) << "handlers run on the main thread, not while the package is read";
    // A single step runs both queued pushes. The exception from the first must not stop the
    // second, so seen holds just the one body.
    Steps(1);
    EXPECT_EQ(seen, std::vector<std::string>{R"({"k":1})"});
    // The exception is not lost: it ends up with the crash reporter.
    EXPECT_FALSE(CrashReporter::Instance().Exceptions().empty());
    controller->SetPushRegistry(nullptr);
}

TEST_F(PushRegistrationTest, AfterAReloginEachPushIsHandledOnce) {
    FakeClock clock;
    GameManager* controller = MakeController();
    // Keeps every amount announced, not only the latest, so a push handled twice would show as a
    // repeated value.
    std::vector<std::uint32_t> amounts;
    Subscription watch =
        GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) { amounts.push_back(amount); });

    FakePushConnection firstLogin(clock);
    controller->DefineGameEventDelegates(*firstLogin.client);
    firstLogin.Push("onRefreshGold", R"({"gold":{"amount":10}})");
    Steps(1);
    EXPECT_EQ(amounts, std::vector<std::uint32_t>{10});

    // The session drops the old client and logs in on a new one.
    firstLogin.client->Dispose();
    // A new client on a new socket has no handlers yet, so the controller has to register on it
    // again.
    FakePushConnection secondLogin(clock);
    controller->DefineGameEventDelegates(*secondLogin.client);
    secondLogin.Push("onRefreshGold", R"({"gold":{"amount":20}})");
    // Sent after the 20, so if the disposed client still passed packages on, 99 would appear in
    // amounts and also be the final gold amount.
    firstLogin.Push("onRefreshGold", R"({"gold":{"amount":99}})");  // a late package of the old socket
    Steps(1);
    EXPECT_EQ(amounts, (std::vector<std::uint32_t>{10, 20}));
    EXPECT_EQ(Game::Instance().GoldAmount(), 20u);
}

}  // namespace
}  // namespace bluegray::testing
