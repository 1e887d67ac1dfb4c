#include "core/game/game_manager.hpp"
#include "core/game/push_registry.hpp"
#include "foundation/engine/log_capture.hpp"
#include "game_fixture.hpp"
#include "game_push_fakes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bluegray::testing {
namespace {

std::vector<std::string> Words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The server's push routes in the order they must be registered: the nine domains, then the
// controller's own.
const std::vector<std::string>& ExpectedRoutes() {
    static const std::vector<std::string> routes = Words(R"(
        onRefreshUpgradeTimer onRefreshUpgrade2Timer onUpgradeTimerFinished onUpgrade2TimerFinished
        onRefreshResearchTimer onRefreshResearch2Timer onFinishResearchTimer onFinishResearch2Timer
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

class PushRegistrationTest : public GameManagerTest {
  protected:
    ~PushRegistrationTest() override { PushRegistry::Reset(); }
};

TEST_F(PushRegistrationTest, EveryConnectionGetsTheRoutesOnceInTheServersOrder) {
    ASSERT_EQ(ExpectedRoutes().size(), 144u);
    GameManager* controller = MakeController();
    RecordingTarget first;
    RecordingTarget second;

    controller->DefineGameEventDelegates(first);
    EXPECT_EQ(first.routes, ExpectedRoutes());
    EXPECT_EQ(std::set<std::string>(first.routes.begin(), first.routes.end()).size(), 144u);

    // A re-login registers on the new connection only.
    controller->DefineGameEventDelegates(second);
    EXPECT_EQ(second.routes, ExpectedRoutes());
    EXPECT_EQ(first.routes.size(), 144u);
}

TEST_F(PushRegistrationTest, AStandInReadsNothingAndLogsItsRouteOnce) {
    RecordingTarget target;
    MakeController()->DefineGameEventDelegates(target);
    LogCapture log;
    for (int i = 0; i < 3; ++i) target.Push("onCollectAchievementThresholdChest", JsonNode("not an object"));
    const auto messages = log.Messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("onCollectAchievementThresholdChest") != std::string::npos; }),
              1);
    EXPECT_EQ(engine_.MainThread().Pending(), 0u);
}

TEST_F(PushRegistrationTest, ADomainReplacesItsRegistrarAndKeepsItsPlaceInTheOrder) {
    std::vector<std::string> mapRoutes = DomainPushRoutes(PushDomain::Map);
    int handled = 0;
    PushRegistry::SetDomainRegistrar(PushDomain::Map, [&](PushRouteTarget& target) {
        for (const std::string& route : mapRoutes) target.On(route, [&](const JsonNode&) { ++handled; });
    });
    ASSERT_TRUE(PushRegistry::SetControllerRouteHandler("onRefreshItems", [&](const JsonNode&) { handled += 10; }));
    EXPECT_FALSE(PushRegistry::SetControllerRouteHandler("onNoSuchRoute", [](const JsonNode&) {}));

    RecordingTarget target;
    MakeController()->DefineGameEventDelegates(target);
    EXPECT_EQ(target.routes, ExpectedRoutes());
    target.Push("onMap", JsonObject{});
    target.Push("onRefreshItems", JsonObject{});
    EXPECT_EQ(handled, 11);

    // Back to the built-in handlers.
    PushRegistry::Reset();
    RecordingTarget again;
    MakeController()->DefineGameEventDelegates(again);
    again.Push("onMap", JsonObject{});
    again.Push("onRefreshItems", JsonObject{});
    EXPECT_EQ(handled, 11);
}

TEST_F(PushRegistrationTest, AfterAReloginEachPushIsHandledOnce) {
    FakeClock clock;
    GameManager* controller = MakeController();
    std::vector<std::uint32_t> amounts;
    Subscription watch = GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) { amounts.push_back(amount); });

    FakePushConnection firstLogin(clock);
    controller->DefineGameEventDelegates(*firstLogin.client);
    firstLogin.Push("onRefreshGold", R"({"gold":{"amount":10}})");
    Steps(1);
    EXPECT_EQ(amounts, std::vector<std::uint32_t>{10});

    // The session drops the old client and logs in on a new one.
    firstLogin.client->Dispose();
    FakePushConnection secondLogin(clock);
    controller->DefineGameEventDelegates(*secondLogin.client);
    secondLogin.Push("onRefreshGold", R"({"gold":{"amount":20}})");
    firstLogin.Push("onRefreshGold", R"({"gold":{"amount":99}})");  // a late package of the old socket
    Steps(1);
    EXPECT_EQ(amounts, (std::vector<std::uint32_t>{10, 20}));
    EXPECT_EQ(Game::Instance().GoldAmount(), 20u);
}

}  // namespace
}  // namespace bluegray::testing
