/*
 * Checks the timers behind the game's queues: how they read their JSON, count down, and name and
 * describe themselves. An ordinary timer turns the seconds left into a finish time on the device's
 * local clock when it is built, so the test clock must be in place first. Rally timers differ and
 * count on the server clock. The later tests build the timer kinds from small documents and
 * compare their type names, descriptions, icons and ids as text.
 */
#include "model/config/queue_timer.hpp"

#include <gtest/gtest.h>

#include "foundation/engine/log_capture.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

JsonNode Json(const char* text) {
    return boost::json::parse(text);
}

// The device stands at 10:00 UTC, which is 12:00 local time. The clock is a member, so each test
// starts from this moment again.
class QueueTimerTest : public ::testing::Test {
  protected:
    // Local time two hours ahead of UTC, so a timer reading UTC or the server clock would be caught.
    ScopedTestClock clock_{UtcDateTime(2024, 6, 1, 10, 0, 0), std::chrono::hours(2)};
};

// The fraction is cut off toward zero, so a timer shows 0 from just under one second before its
// end until just under one second after it. At 20.5 s the remainder of -0.5 reads as 0, at 21 s it
// reads as -1, and at 21.5 s the -1.5 still reads as -1.
TEST_F(QueueTimerTest, TimeLeftIsTruncatedTowardZeroAroundTheEnd) {
    const QueueTimer timer(Json(R"({"time_left":20,"real_time":60})"));
    EXPECT_EQ(timer.RealTime(), 60);
    struct Case {
        double afterSeconds;
        int timeLeft;
    };
    const Case cases[] = {{0, 20}, {9.1, 10}, {19.9, 0}, {20, 0}, {20.5, 0}, {21, -1}, {21.5, -1}, {80, -60}};
    // Holds the total time moved so far. The cases give times from the start, so each step
    // advances by the difference, for instance 19.9 - 9.1 = 10.8 s.
    Clock::Ticks moved{};
    for (const Case& c : cases) {
        clock_.Advance(SecondsF(c.afterSeconds) - moved);
        moved = SecondsF(c.afterSeconds);
        EXPECT_EQ(timer.TimeLeft(), c.timeLeft) << "after " << c.afterSeconds << " s";
    }
}

TEST_F(QueueTimerTest, UpgradeTrainingIsMarkedWithoutALogLine) {
    // Created before the timers so that it also catches what their constructors log.
    const testing::LogCapture log;
    const TrainTroopsTimer upgrade(Json(R"({"type":3,"tier":2,"amount":10,"upgradeFrom":1})"));
    const TrainTroopsTimer training(Json(R"({"type":3,"tier":2,"amount":10})"));
    EXPECT_TRUE(upgrade.IsUpgrade);
    EXPECT_FALSE(training.IsUpgrade);
    EXPECT_TRUE(log.Messages(spdlog::level::warn).empty());
}

TEST_F(QueueTimerTest, JsonKeysAndTheirOrder) {
    struct Case {
        const char* json;
        int timeLeft;
        int realTime;
    };
    const Case cases[] = {
        {R"({"time_left":60,"timeLeft":30})", 30, 0},
        {R"({"timeLeft":30,"time_left":60})", 30, 0},
        {R"({"time_left":0,"real_time":100,"realTime":50})", 0, 50},
        {R"({"time_left":-5})", 0, 0},       // a negative number reads as 0
        {R"({"time_left":"45"})", 45, 0},    // numbers sent as text read like numbers
        {R"({"time_left":{"a":1}})", 0, 0},  // a value of the wrong shape reads as 0
        {R"({"time_left":12.5})", 12, 0},    // halfway to even
    };
    for (const Case& c : cases) {
        const QueueTimer timer(Json(c.json));
        EXPECT_EQ(timer.TimeLeft(), c.timeLeft) << c.json;
        EXPECT_EQ(timer.RealTime(), c.realTime) << c.json;
    }
    // Without any time key the finish time stays unset: long past.
    EXPECT_LT(QueueTimer(Json("{}")).TimeLeft(), -1'000'000'000);
    // A default-made timer behaves like one read from an empty object. A billion seconds is more
    // than 31 years, so neither can be taken for a timer that has just run out.
    EXPECT_LT(QueueTimer().TimeLeft(), -1'000'000'000);
}

TEST_F(QueueTimerTest, FinishTimeIsOnTheDeviceLocalClockAndExpireEndsNow) {
    QueueTimer timer(90, 120);
    // 12:00:00 local plus 90 s is 12:01:30. The bare counts are compared because the finish time
    // is local, while UtcDateTime builds a UTC moment.
    EXPECT_EQ(timer.FinishTime().time_since_epoch(), (UtcDateTime(2024, 6, 1, 12, 1, 30)).time_since_epoch());
    // The server offset plays no part.
    Clock::SetOffset(Seconds(3600));
    EXPECT_EQ(timer.TimeLeft(), 90);
    timer.ExpireTimer();
    EXPECT_EQ(timer.TimeLeft(), 0);
    // A device clock change after arrival shifts the time left by the same amount.
    timer.TimeLeft(60);
    // The timer ends at 12:01:00 local. Moving the zone from +2 to +1 hours sets the local clock
    // back to 11:00:00, which leaves 3600 + 60 = 3660 s.
    Clock::SetTestTime(UtcDateTime(2024, 6, 1, 10, 0, 0), std::chrono::hours(1));
    EXPECT_EQ(timer.TimeLeft(), 3660);
}

// The type names are exchanged with the server, so they must match letter for letter. Upgrades
// name their build slot, and heals change name with the IsAvAHeal flag. For chests and research
// donations the video ad name differs from the type name.
TEST_F(QueueTimerTest, KindsNameThemselvesToTheServer) {
    // An empty object is enough for the kinds that have no required member; marches and gatherings
    // below need an id.
    const JsonNode none = Json("{}");
    struct Case {
        std::shared_ptr<QueueTimer> timer;
        const char* stringType;
        const char* videoAdType;
    };
    auto heal = std::make_shared<HealTroopsTimer>(none);
    auto avaHeal = std::make_shared<HealTroopsTimer>(none);
    avaHeal->IsAvAHeal = true;
    const Case cases[] = {
        {std::make_shared<UpgradeBuildingTimer>(none, 1), "upgrade", "upgrade"},
        {std::make_shared<UpgradeBuildingTimer>(none, 2), "upgrade2", "upgrade2"},
        {std::make_shared<TrainTroopsTimer>(none), "train", "train"},
        {heal, "healTroops", "healTroops"},
        {avaHeal, "battlefieldHealTroops", "battlefieldHealTroops"},
        {std::make_shared<LiberateTroopsTimer>(none), "", ""},
        {std::make_shared<MarchTimer>(Json(R"({"id":1})")), "", ""},
        {std::make_shared<GatheringTimer>(Json(R"({"id":1})")), "gatheringTimer", ""},
        {std::make_shared<StartRallyTimer>(nullptr), "startRallyTimer", ""},
        {std::make_shared<TavernChestTimer>(TavernState::ChestKind::Secret), "tavernSilverChest",
         "tavernSilverChestVideoAd"},
        {std::make_shared<TavernChestTimer>(TavernState::ChestKind::Mystery), "tavernGoldChest",
         "tavernGoldChestVideoAd"},
        {std::make_shared<DailyQuestTimer>(none), "dailyQuest", "dailyQuest"},
        {std::make_shared<AllianceQuestTimer>(none), "allianceQuest", "allianceQuest"},
        {std::make_shared<VipQuestTimer>(none), "vipQuest", "vipQuest"},
        {std::make_shared<AllianceResearchDonationsTimer>(10, 20), "allianceResearchDonationsTimer",
         "allianceResearchDonationsTimerVideoAd"},
        {std::make_shared<QueueTimer>(), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.timer->GetStringType(), c.stringType);
        EXPECT_EQ(c.timer->GetVideoAdStringType(), c.videoAdType);
    }
}

TEST_F(QueueTimerTest, DescriptionsOfTheKinds) {
    struct Case {
        std::shared_ptr<QueueTimer> timer;
        const char* description;
    };
    // The descriptions are built from message keys and values. Training shows its amount, but a
    // training with "upgradeFrom" does not. The march type picks the wording, and type 14 leaves
    // out the coordinates. A gathering with resource type 8, or with none, falls back to
    // "Resources".
    const Case cases[] = {
        {std::make_shared<UpgradeBuildingTimer>(Json(R"({"tile_id":4,"type_id":1,"level":7})"), 1),
         "BuildingProgressBar castle level 7"},
        {std::make_shared<TrainTroopsTimer>(Json(R"({"type":3,"tier":2,"amount":1500})")),
         "TrainingProgressBar 1500 CavalryTroops Troops"},
        {std::make_shared<TrainTroopsTimer>(Json(R"({"type":3,"tier":2,"amount":1500,"upgradeFrom":1})")),
         "UpgradeTroopProgressBar"},
        {std::make_shared<HealTroopsTimer>(Json(R"({"amount":0})")), "HealProgressBar"},
        {std::make_shared<MarchTimer>(Json(R"({"id":5,"xFinish":10,"yFinish":20,"type":14})")),
         "RallyStartedAgainstEnemyMessageTitle"},
        {std::make_shared<MarchTimer>(Json(R"({"id":5,"xFinish":10,"yFinish":20,"type":6})")),
         "ReturningTo [X:10  Y:20]"},
        {std::make_shared<MarchTimer>(Json(R"({"id":5,"xFinish":10,"yFinish":20,"type":7})")),
         "SendingResourceTo [X:10  Y:20]"},
        {std::make_shared<MarchTimer>(Json(R"({"id":5,"xFinish":10,"yFinish":20,"type":11})")),
         "Reinforcing [X:10  Y:20]"},
        {std::make_shared<MarchTimer>(Json(R"({"id":5,"xFinish":10,"yFinish":20,"type":1})")),
         "MarchingTo [X:10  Y:20]"},
        {std::make_shared<GatheringTimer>(Json(R"({"id":1,"x":3,"y":4,"resource_type":4})")),
         "FoodResource: [X:3  Y:4]"},
        {std::make_shared<GatheringTimer>(Json(R"({"id":1,"x":3,"y":4,"resource_type":15})")),
         "MonumentName15: [X:3  Y:4]"},
        {std::make_shared<GatheringTimer>(Json(R"({"id":1,"x":3,"y":4,"resource_type":27})")),
         "AvaBuildingNameBlacksmithWagon: [X:3  Y:4]"},
        {std::make_shared<GatheringTimer>(Json(R"({"id":1,"x":3,"y":4,"resource_type":8})")),
         "Resources: [X:3  Y:4]"},
        {std::make_shared<GatheringTimer>(Json(R"({"id":1,"x":3,"y":4})")), "Resources: [X:3  Y:4]"},
        {std::make_shared<TavernChestTimer>(TavernState::ChestKind::Secret), "TavernSecretChestTitle"},
        {std::make_shared<DailyQuestTimer>(Json("{}")), "DailyQuest"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.timer->Description(), c.description);
    }
}

TEST_F(QueueTimerTest, HelpAndIdentifiers) {
    UpgradeBuildingTimer upgrade(Json(R"({"helps_requested":2,"helps_received":1})"), 1);
    EXPECT_TRUE(upgrade.isHelpRequested());
    EXPECT_EQ(upgrade.m_HelpsReceived, 1);
    // Made from a slot number alone, the timer has no help counts, so it does not count as
    // requested.
    EXPECT_FALSE(UpgradeBuildingTimer(2).isHelpRequested());
    EXPECT_EQ(UpgradeBuildingTimer(2).GetQueueDisplayTitle(), "Building2ndQueueCategory");
    EXPECT_EQ(UpgradeBuildingTimer(1).GetQueueDisplayTitle(), "BuildingQueueCategory");

    // "gatheringId" serves when "id" is absent; with both present, "id" wins, as the next line
    // shows.
    EXPECT_EQ(GatheringTimer(Json(R"({"gatheringId":77})")).GatheringId, 77u);
    EXPECT_EQ(GatheringTimer(Json(R"({"id":5,"gatheringId":77})")).GatheringId, 5u);
    // 1e3 is parsed as a floating-point number, yet it must still give the whole id 1000.
    EXPECT_EQ(MarchTimer(Json(R"({"id":1e3})")).m_MarchID, 1000u);
    // A march or gathering without its id is not a timer.
    EXPECT_THROW(MarchTimer(Json("{}")), std::exception);
    EXPECT_THROW(GatheringTimer(Json("{}")), std::exception);

    // The flag chooses between the closed chest picture (true) and the crate icon (false). The
    // Secret kind is silver and the Mystery kind gold, in line with their type names.
    EXPECT_EQ(TavernChestTimer(TavernState::ChestKind::Secret).IconName(true), "silver_chest_closed");
    EXPECT_EQ(TavernChestTimer(TavernState::ChestKind::Secret).IconName(false), "silver_crate_icon");
    EXPECT_EQ(TavernChestTimer(TavernState::ChestKind::Mystery).IconName(true), "gold_chest_closed");
    EXPECT_EQ(TavernChestTimer(TavernState::ChestKind::Mystery).IconName(false), "gold_crate_icon");

    const UpgradeTimer slot(
        Json(R"({"tile_id":3,"type_id":9,"level":2,"time_left":50,"helps_requested":1})"));
    EXPECT_EQ(slot.TimeLeft(), 50);
    // Ten seconds pass so that a countdown would show 40 here instead of 50.
    clock_.Advance(Seconds(10));
    EXPECT_EQ(slot.TimeLeft(), 50);  // a stored number, not a countdown
    EXPECT_TRUE(slot.isHelpRequested());
}

// The server runs 300 s ahead, so a timer that used the device clock would be off by exactly that:
// the 45 s wait below would read 345.
TEST_F(QueueTimerTest, RallyTimerCountsOnTheServerClock) {
    const Clock::TimePoint serverNow = UtcDateTime(2024, 6, 1, 10, 0, 0) + Seconds(300);
    Clock::SetOffset(Seconds(300));  // server 5 minutes ahead of the device
    // Gives a rally that began 10 s ago and whose march ends in 200 s. Each section below takes a
    // new one and changes at most one field, so the difference in the result comes from that
    // field.
    auto makeRally = [&] {
        auto rally = std::make_shared<Rally>();
        rally->Minutes = 5;
        rally->StartTime = serverNow - Seconds(10);
        rally->RallyMarchEndTime = serverNow + Seconds(200);
        return rally;
    };

    auto notStarted = makeRally();
    notStarted->StartTime = serverNow + Seconds(45);
    const StartRallyTimer waitingStart(notStarted);
    EXPECT_EQ(waitingStart.TimeLeft(), 45);
    // The whole waiting period: 5 minutes are 300 s.
    EXPECT_EQ(waitingStart.RealTime(), 300);
    EXPECT_EQ(waitingStart.Description(), "RallyStartsProgressBar");

    auto waiting = makeRally();
    waiting->WaitingForMembers = true;
    // Members marching 40 and 75 more seconds, and one already there.
    for (const char* member :
         {R"({"player": {"id": "1"}, "march": {"time_left": 40}})", R"({"player": {"id": "2"}})",
          R"({"player": {"id": "3"}, "march": {"time_left": 75}})"}) {
        // std::move is just a cast, so read.ID is still intact when it picks the entry; the member
        // is moved afterwards, by the assignment.
        RallyMember read(boost::json::parse(member));
        (*waiting->Members)[read.ID] = std::move(read);
    }
    const StartRallyTimer waitingMembers(waiting);
    // The wait lasts until the slowest member arrives: the longest of 40 and 75, with the member
    // who has no march adding nothing. The 200 s of the rally's own march play no part yet.
    EXPECT_EQ(waitingMembers.TimeLeft(), 75);
    EXPECT_EQ(waitingMembers.Description(), "RallyJoinWaitingForPlayersMessage");

    const StartRallyTimer marching(makeRally());
    EXPECT_EQ(marching.TimeLeft(), 200);
    // The rally was given no target, so the three coordinates print as 0.
    EXPECT_EQ(marching.Description(), "MarchingTo [S:0  X:0  Y:0]");

    auto over = makeRally();
    over->RallyMarchEndTime = serverNow - Seconds(1);
    const StartRallyTimer finished(over);
    // The march ended one second ago, but the result stops at 0, unlike the plain timer, which
    // goes on to -1 and below.
    EXPECT_EQ(finished.TimeLeft(), 0);
    EXPECT_EQ(finished.Description(), "");
}

// The timer looks its research up by type while it is being built, so the definition must be
// registered first. Type 3 is found, and type 99 throws from the constructor.
TEST_F(QueueTimerTest, AllianceResearchTimerNeedsItsDefinition) {
    Game& game = Game::Instance();
    game.AllianceResearchDefinitions[3] = std::make_shared<AllianceResearch>(Json(R"({"1": {}})"), "3");
    const AllianceResearchTimer timer(Json(R"({"type":3,"level":4,"time_left":10})"));
    EXPECT_EQ(timer.Description(), "AllianceResearchConstructionTitle AllianceResearchLevel 4");
    EXPECT_THROW(AllianceResearchTimer(Json(R"({"type":99,"level":1})")), std::out_of_range);
    // The game instance outlives this test, so the definition is taken out again for the tests
    // that follow.
    game.AllianceResearchDefinitions.clear();
}

}  // namespace
}  // namespace bluegray
