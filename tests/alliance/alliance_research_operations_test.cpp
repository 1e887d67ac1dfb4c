// The alliance research in a main scene: each push through the module's handlers to the model and
// its event, the requests' bodies and their replies (points, critical multipliers, the repair after a
// failed donation, the toasts), the donation countdown and the ports the alliance answers.
#include <gtest/gtest.h>

#include "alliance/alliance_module.hpp"
#include "alliance/alliance_research_fixture.hpp"
#include "alliance/research/alliance_research_operations.hpp"
#include "alliance/research/alliance_research_requests.hpp"
#include "core/game/game_manager.hpp"
#include "core/session_fakes.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/ports/hud_alliance_research_port.hpp"
#include "items/ports/item_alliance_port.hpp"
#include "model/state/booster.hpp"
#include "support/push_recorder.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {
namespace {

using namespace std::chrono_literals;
using alliance_research::AllianceResearchOperations;
using alliance_research::AllianceResearchRequests;

// Drives the alliance research from both ends, pushes in and requests out, and checks the model,
// the events, the toasts and the ports. Pushes go through the recorded handlers; requests leave on
// a step, are read back with Body and are answered by hand, so a test decides when and how the
// server replies. The names of raised events collect in one list, which makes their order
// testable. The configuration and the clock come from AllianceResearchWorld, whose constructor has
// run before the scene is built.
struct RecordingHud : HudPort {
    std::vector<std::shared_ptr<QueueTimer>> shown;
    void DisplayTimer(const std::shared_ptr<QueueTimer>& timer) override { shown.push_back(timer); }
};

class AllianceResearchOperationsTest : public testing::SceneTest, public testing::AllianceResearchWorld {
  protected:
    AllianceResearchOperationsTest() {
        BuildScene<AllianceModule>();
        manager = MakeController();
        Connect();
        Steps(1);
        pushes.DefineAll(handlers);
        // The first two events belong to this controller, the third is static and shared, so each
        // is subscribed to where it lives.
        auto& events = manager->instanceEvents;
        Count(events.UpdateAllianceResearchDonations, "donations");
        Count(events.OnRefreshAllianceResearch, "refresh");
        Count(GameManagerEvents::UpdateAllianceResearchCurrentResearch, "current");
        // Bonuses and donations count only for a player in an alliance, so membership is the
        // starting point and a test leaves with JoinAlliance(0).
        JoinAlliance(77);
    }
    // The callbacks write to fired, which is declared after subscriptions and so destroyed before
    // it. Clearing them first keeps an event from reaching a list that is gone.
    ~AllianceResearchOperationsTest() override { subscriptions.clear(); }

    // The name is captured by value, as the callback outlives this call.
    void Count(Event<>& event, std::string name) {
        subscriptions.push_back(event.Subscribe([this, name] { fired.push_back(name); }));
    }
    // An existing user is kept and only its alliance changes; id 0 means no alliance.
    static void JoinAlliance(std::uint32_t id) {
        Game& game = Game::Instance();
        if (!game.m_User) game.m_User = std::make_shared<User>();
        game.m_User->AllianceId = id;
    }
    void Push(const char* route, const char* body) { ASSERT_TRUE(handlers.Push(route, body)) << route; }
    // The index counts the requests sent on one route, oldest first, answered ones included. A
    // missing one gives "(not sent)", so the comparison fails with a readable text instead of
    // reading past the end.
    std::string Body(const char* route, std::size_t index = 0) {
        const auto sent = Sent(route);
        return index < sent.size() ? boost::json::serialize(sent[index].body) : "(not sent)";
    }
    // The same object as Research gives, in the shared pointer the operations take.
    std::shared_ptr<AllianceResearch> Shared(std::int32_t type) {
        return Game::Instance().AllianceResearchDefinitions.at(type);
    }

    GameManager* manager = nullptr;
    testing::PushRecorder handlers;
    std::vector<Subscription> subscriptions;
    std::vector<std::string> fired;
};

TEST_F(AllianceResearchOperationsTest, TheModuleHandlesTheEightRoutesInTheListsOrder) {
    const std::vector<std::string> expected = {
        "onStartUnlockAllianceResearch", "onRefreshAllianceStorage", "onRefreshAllianceResearch",
        "onRefreshAllianceExpertise",    "onResetAllianceResearch",  "onRefreshAllianceResearchDonations",
        "onRefreshAllianceBonuses",      "onResetAllianceExpertises"};
    std::vector<std::string> ours;
    for (const auto& route : handlers.routes) {
        // The module also defines routes for other alliance pushes, so only the expected ones are
        // picked out. A route defined twice would appear twice and fail the comparison.
        if (std::find(expected.begin(), expected.end(), route) != expected.end()) ours.push_back(route);
    }
    EXPECT_EQ(ours, expected);
}

TEST_F(AllianceResearchOperationsTest, EachPushReachesTheModelAndItsEvent) {
    Game& game = Game::Instance();
    Push("onStartUnlockAllianceResearch", "{}");
    EXPECT_EQ(fired, std::vector<std::string>{"refresh"}) << "without a timer the refresh still comes";
    EXPECT_EQ(game.AllianceResearchInProgress, nullptr);

    fired.clear();
    Push("onStartUnlockAllianceResearch",
         R"({"allianceResearchTimer": {"type": 4, "level": 2, "time_left": 60, "real_time": 60}})");
    ASSERT_NE(game.AllianceResearchInProgress, nullptr);
    EXPECT_EQ(game.AllianceResearchInProgress->ResearchLevel, 2);
    // The end is the clock's time plus "time_left": 60 seconds after 10:00:00 is 10:01:00.
    EXPECT_EQ(game.AllianceResearchInProgress->ResearchExpireAt, testing::TenOClock() + 60s);
    EXPECT_TRUE(Research(4).Player.ResearchInProgress);
    EXPECT_FALSE(Research(13).Player.ResearchInProgress);
    ASSERT_NE(game.AllianceResearchTimer, nullptr);
    EXPECT_EQ(fired, (std::vector<std::string>{"current", "refresh"}));
    // The report of its end.
    Research(4).Player.EndResearchInProgress();
    EXPECT_FALSE(Research(4).Player.ResearchInProgress);
    EXPECT_EQ(game.AllianceResearchInProgress, nullptr);

    // A running research the configuration lacks: no timer, no crash.
    Push("onStartUnlockAllianceResearch", R"({"allianceResearchTimer": {"type": 99, "time_left": 5}})");
    EXPECT_EQ(game.AllianceResearchTimer, nullptr);

    fired.clear();
    Push("onRefreshAllianceStorage", R"({"allianceResources": {"4": 900, "alliancePoints": 12}})");
    EXPECT_EQ(Game::GetAllianceLoyaltyPoints(), 12u);
    // Points under level 3 mean that level is still being worked on, so the current level is 2.
    Push("onRefreshAllianceResearch", R"({"13": {"3": {"researchPoints": 8}}})");
    EXPECT_EQ(Research(13).Player.CurrentLevel, 2);
    Push("onRefreshAllianceExpertise", R"({"50": {"1": {"researchPoints": 3}}})");
    EXPECT_EQ(Research(50).Player.CurrentExpertiseResearchPoints, 3);
    // Three pushes, two refreshes: one of the three raises none of the counted events.
    EXPECT_EQ(fired, (std::vector<std::string>{"refresh", "refresh"}));

    fired.clear();
    // Here the key is the level reached: "2" with an empty object gives expertise level 2.
    Push("onResetAllianceExpertises", R"({"50": {"2": {}}})");
    EXPECT_EQ(Research(50).Player.CurrentExpertiseLevel, 2);
    Push("onResetAllianceResearch", R"({"allianceResearches": {"4": {"1": {}}}})");
    EXPECT_TRUE(fired.empty()) << "no donation state, no event";
    // Chances travel in thousandths, so 3000 reads as 3. The time stamp equals the test clock, so
    // no regrown part is added.
    Push("onResetAllianceResearch",
         R"({"todayDonated": {"researchPoints": 40, "goldAmount": 60, "chance": {"amount": 3000,
             "updatedAt": "2026-12-29T10:00:00.000Z"}}})");
    EXPECT_EQ(game.AllianceResearchDonated->DonatedPoints, 40);
    EXPECT_EQ(game.AllianceResearchDonated->DonateChances.ChanceAmount(), 3);
    Push("onRefreshAllianceResearchDonations",
         R"({"chances": {"amount": 1000, "updatedAt": "2026-12-29T10:00:00.000Z"}})");
    EXPECT_EQ(game.AllianceResearchDonated->DonateChances.ChanceAmount(), 1);
    EXPECT_EQ(fired, (std::vector<std::string>{"donations", "donations"}));
}

TEST_F(AllianceResearchOperationsTest, TheBonusesPushKeepsValuesOfOneOrMoreAndCountsOnlyInAnAlliance) {
    Game& game = Game::Instance();
    game.AllianceBonuses = {{9, 4}};
    Push("onRefreshAllianceBonuses", R"({"allianceBonuses": null})");
    EXPECT_EQ(game.AllianceBonuses.size(), 1u) << "null changes nothing";
    // The new object replaces the whole map: 9 is gone though the push does not name it, and 3 is
    // left out because its value is below 1.
    Push("onRefreshAllianceBonuses", R"({"allianceBonuses": {"48": 5, "3": 0}})");
    EXPECT_EQ(game.AllianceBonuses, (std::unordered_map<std::int32_t, std::int32_t>{{48, 5}}));
    EXPECT_FLOAT_EQ(game.GetAllianceResearchBonus(48), 5.0f);
    EXPECT_FLOAT_EQ(game.GetAllianceResearchBonus(3), 0.0f);
    // The stored bonus stays in the map; outside an alliance it just counts as 0.
    JoinAlliance(0);
    EXPECT_FLOAT_EQ(game.GetAllianceResearchBonus(48), 0.0f);
}

TEST_F(AllianceResearchOperationsTest, DonationBodiesAndTheirReplies) {
    Game& game = Game::Instance();
    // A donation goes to the level after the current one, so level 2 has to send "3".
    Research(4).Player.CurrentLevel = 2;
    std::vector<std::int32_t> animated;
    AllianceResearchOperations::DonateToAlliance(
        Shared(4), [&](const std::vector<std::int32_t>& crit) { animated = crit; }, false, false, false);
    Steps(1);
    EXPECT_EQ(Body(AllianceResearchRequests::DonateToResearchRoute), R"({"type":"4","level":"3"})");
    Answer(AllianceResearchRequests::DonateToResearchRoute,
           R"({"code":200,"msg":{"donations":4,"criticalChances":[3],"goldAmount":80,
               "chance":{"amount":2000,"updatedAt":"2026-12-29T09:00:00.000Z"}}})");
    // From 0, three plain donations bring 3 * 10 and the critical one 3 * 10. The reply's 4
    // donations include the critical one, so adding it on top would give 70.
    EXPECT_EQ(game.AllianceResearchDonated->DonatedPoints, 60) << "three ordinary donations and one of x3";
    EXPECT_EQ(animated, std::vector<std::int32_t>{3});
    EXPECT_EQ(game.AllianceResearchDonated->GoldAmount, 80);
    // The stamp is an hour old, and at 1800 seconds a chance, counting from it would give 4. The
    // amount is taken as of the reply's arrival.
    EXPECT_EQ(game.AllianceResearchDonated->DonateChances.ChanceAmount(), 2) << "valid from now";
    EXPECT_EQ(fired, (std::vector<std::string>{"donations", "refresh"}));

    // Gold, at the last level: "spendGold" alone beside the type and level; no "donations" is one.
    Research(4).Player.CurrentLevel = 3;
    // The second flag asks for gold. The callback may be null, even though the donation succeeds.
    AllianceResearchOperations::DonateToAlliance(Shared(4), nullptr, false, true, false);
    Steps(1);
    // Level 3 is the last, so the body keeps "3" instead of naming a level 4. Index 1 skips the
    // first donation, sent on the same route.
    EXPECT_EQ(Body(AllianceResearchRequests::DonateToResearchRoute, 1),
              R"({"type":"4","level":"3","spendGold":true})");
    Answer(AllianceResearchRequests::DonateToResearchRoute, R"({"code":200,"msg":{}})");
    // The reply without a count adds one plain donation: 60 + 10.
    EXPECT_EQ(game.AllianceResearchDonated->DonatedPoints, 70);

    // The chances spent elsewhere meanwhile; a refused donation puts back the last success's chance.
    game.AllianceResearchDonated->DonateChances = AllianceResearchDonated::Chance();
    game.AllianceResearchDonated->GoldAmount = 0;
    AllianceResearchOperations::DonateToAlliance(Shared(50), nullptr, true, false, true);
    Steps(1);
    // An expertise donation names no level.
    EXPECT_EQ(Body(AllianceResearchRequests::DonateToExpertiseRoute),
              R"({"type":"50","allChancesAvailable":true})");
    Answer(AllianceResearchRequests::DonateToExpertiseRoute, R"({"code":500,"msg":{}})");
    // The last success carried neither chances nor gold, so the 2000 and the 80 are still those of
    // the first reply.
    EXPECT_EQ(game.AllianceResearchDonated->DonateChances.ServerChanceAmount(), 2000);
    // The server's own stamp, 09:00, is kept apart from the local one, which took the time of
    // arrival.
    EXPECT_EQ(game.AllianceResearchDonatedServerUpdatedAt, testing::TenOClock() - 1h);
    EXPECT_EQ(game.AllianceResearchDonated->GoldAmount, 80);
    // A refused donation earns no points and takes none away.
    EXPECT_EQ(game.AllianceResearchDonated->DonatedPoints, 70);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Error | GoldMineErrorMessage"});
}

TEST_F(AllianceResearchOperationsTest, RecommendStartAndActivate) {
    AllianceResearchOperations::RecommendAllianceResearch(Shared(50), true);
    AllianceResearchOperations::StartResearch(Shared(13));
    // Resource id 0 stands for no choice and is left out of the body, while the 2 below is sent as
    // "resourceId".
    AllianceResearchOperations::ActivateExpertise(50, 0);
    AllianceResearchOperations::ActivateExpertise(51, 2);
    Steps(1);
    EXPECT_EQ(Body(AllianceResearchRequests::SetAsRecommendedRoute), R"({"type":"50","isExpertise":true})");
    // Nothing has set a level for 13, so the first one is started.
    EXPECT_EQ(Body(AllianceResearchRequests::StartResearchRoute), R"({"type":"13","level":"1"})");
    // This route sends the type as a number; the others send it as a string.
    EXPECT_EQ(Body(AllianceResearchRequests::ActivateExpertiseRoute), R"({"type":50})");
    EXPECT_EQ(Body(AllianceResearchRequests::ActivateExpertiseRoute, 1), R"({"type":51,"resourceId":2})");

    // Any code but 200 is a refusal (a replaced connection's 0 as well).
    Answer(AllianceResearchRequests::SetAsRecommendedRoute, R"({"code":0,"msg":{}})");
    Answer(AllianceResearchRequests::StartResearchRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Error | GoldMineErrorMessage"});
    // One refused and one accepted reply leave two refreshes, but a single toast.
    EXPECT_EQ(fired, (std::vector<std::string>{"refresh", "refresh"}));

    // The refusal is recognised by the server's message, which is then shown through a term of its
    // own.
    Answer(AllianceResearchRequests::ActivateExpertiseRoute,
           R"({"code":500,"msg":{"errorMessage":"Cannot spawn resource center in this location"}})");
    // Terms read as their keys here: the placement error has a term of its own.
    EXPECT_EQ(Toasts().back(), "Error | AllianceExpertiseResourceCenterLocationError");
}

TEST_F(AllianceResearchOperationsTest, ThePlacementErrorFallsBackToTheServersText) {
    // This lookup has no text for the placement term, as in a language that lacks it; other terms
    // still read as their keys.
    texts::SetTermLookup([](std::string_view key, bool) {
        return key == "AllianceExpertiseResourceCenterLocationError" ? std::string() : std::string(key);
    });
    AllianceResearchOperations::ActivateExpertise(51, 1);
    Steps(1);
    Answer(AllianceResearchRequests::ActivateExpertiseRoute,
           R"({"code":500,"msg":{"errorMessage":"Cannot spawn resource center in this location"}})");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Error | Cannot spawn resource center in this location"});
    AllianceResearchOperations::ActivateExpertise(51, 1);
    Steps(1);
    Answer(AllianceResearchRequests::ActivateExpertiseRoute,
           R"({"code":500,"msg":{"errorMessage":"other"}})");
    // Toasts keeps the earlier ones, so the one counted here is the placement error's.
    EXPECT_EQ(Toasts().size(), 1u) << "other refusals show nothing";
}

TEST_F(AllianceResearchOperationsTest, TheCountdownRunsOnlyWithoutAChance) {
    // Declared before the scoped port, so the HUD is still there when the port is taken back.
    RecordingHud hud;
    testing::ScopedPort<HudPort> hudPort(hud);
    HudAllianceResearchPort& port = Ports::Get<HudAllianceResearchPort>();
    Game& game = Game::Instance();
    // Half a chance: at 1800 seconds for a whole one it needs 900 more.
    game.AllianceResearchDonated->DonateChances =
        AllianceResearchDonated::Chance(Json(R"({"amount": 500, "updatedAt": "2026-12-29T10:00:00.000Z"})"));
    clock.Advance(100s);
    ASSERT_TRUE(port.HasAllianceDonations());
    EXPECT_EQ(port.AllianceDonationChances().Current, 0);
    EXPECT_EQ(port.AllianceDonationChances().Max, 5);
    port.StartDonationsTimer();
    ASSERT_TRUE(port.HasDonationsTimer());
    // Of those 900 seconds 100 have passed, so 800 are left, while the full length stays that of a
    // whole chance, 1800.
    EXPECT_EQ(game.m_AllianceResearchDonationsTimer->TimeLeft(), 800);
    EXPECT_EQ(game.m_AllianceResearchDonationsTimer->RealTime(), 1800);
    ASSERT_EQ(hud.shown.size(), 1u);

    clock.Advance(800s);
    // The half chance is now complete, so starting the countdown again removes the old timer
    // instead of renewing it.
    port.StartDonationsTimer();
    EXPECT_FALSE(port.HasDonationsTimer()) << "a chance is back";
    JoinAlliance(0);
    EXPECT_FALSE(port.HasAllianceDonations());
}

TEST_F(AllianceResearchOperationsTest, TheOtherAnswers) {
    Game::Instance().SetAllianceStorageResources(Json(R"({"alliancePoints": 44})"));
    EXPECT_EQ(Ports::Get<AlliancePort>().AllianceLoyaltyPoints(), 44u);

    const Booster boost("expertise_troop_attack", 45, testing::TenOClock() + 1h);
    const auto icon = Ports::Get<HudAllianceResearchPort>().ExpertiseIcon(boost);
    ASSERT_TRUE(icon);
    // The booster's own name serves as the sprite name; the port adds the atlas.
    EXPECT_EQ(icon->name, "expertise_troop_attack");
    EXPECT_EQ(icon->atlas, "ResearchAtlas");
    EXPECT_FALSE(Ports::Get<HudAllianceResearchPort>().ExpertiseIcon(Booster("x", 13, testing::TenOClock())));

    // The duration belongs to a level, so without a level there would be none to count from.
    Research(50).Player.CurrentExpertiseLevel = 1;
    Research(50).Player.SetExpertiseLastActivatedTime("2026-12-29T09:30:00.000Z");
    const auto row = Ports::Get<ItemAlliancePort>().ExpertiseRow(50);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Title, "AllianceResearchGatheringSpeedExpertiseTitle");
    EXPECT_EQ(row->IconSprite, "expertise_gathering_speed");
    EXPECT_TRUE(row->Active);
    // Level 1 lasts 3600 seconds and began at 09:30, so 1800 are left at 10:00. The cooldown of
    // 7200 is not part of it while the expertise is active.
    EXPECT_EQ(row->SecondsLeft, 1800);
    // Research 13 is in the configuration, so it is the missing expertise, not a missing entry,
    // that gives no row.
    EXPECT_FALSE(Ports::Get<ItemAlliancePort>().ExpertiseRow(13)) << "not an expertise";
}

}  // namespace
}  // namespace bluegray
