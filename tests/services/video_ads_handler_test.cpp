// Rewarded speed-up, daily-reward and event videos: a video is shown only when one is ready, under its
// placement; a reward is claimed only from the network's rewarded report for that placement, once
// within 1.5 s; a closed or failed video claims nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/routine.hpp"
#include "platform/standins/device_figures.hpp"
#include "platform/standins/rewarded_videos.hpp"
#include "services/ads/video_ads_handler.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

using testing::ServicesTest;

// The hooks write what the handler claims into claims, eventClaims and tracked, and the handler
// takes its time from now. Two clocks are at work: Steps() moves the engine, which plays the
// videos, while now stands still until a test moves it. The shared RewardedVideos and watchdog
// instances are reset so that no shown video or recorded call reaches the next test.
class VideoAdsHandlerTest : public ServicesTest {
  protected:
    VideoAdsHandlerTest() { RewardedVideos::Instance().Reset(); }
    ~VideoAdsHandlerTest() override {
        RewardedVideos::Instance().Reset();
        NotRespondingWatchdog::Instance().Reset();
    }
    // The hooks userId, storeLoaded and appKey stay unset here; the test of the network's start
    // adds them to its own copy.
    VideoAdsHandler::Hooks Hooks() {
        VideoAdsHandler::Hooks hooks;
        // The type arrives without its placement prefix: a reward for "SpeedUpresearch" is claimed
        // as "research".
        hooks.claimSpeedUp = [this](const std::string& type) { claims.push_back(type); };
        hooks.claimEvent = [this](std::int32_t id, const std::string& type) {
            eventClaims.emplace_back(id, type);
        };
        hooks.trackVideoAd = [this] { ++tracked; };
        hooks.watchdogEnabled = [] { return true; };
        // Read at each call, so adding to now between two reports sets their distance exactly.
        hooks.now = [this] { return now; };
        return hooks;
    }
    std::vector<std::string> claims;
    std::vector<std::pair<std::int32_t, std::string>> eventClaims;
    int tracked = 0;
    Clock::TimePoint now = Clock::TimePoint(std::chrono::hours(24 * 365 * 50));
};

TEST_F(VideoAdsHandlerTest, ASpeedUpVideoIsOfferedOnlyPastTheIntervalAndWithAVideoReady) {
    struct Case {
        bool intervalPassed;
        bool videoReady;
        bool offered;
    };
    VideoAdsHandler handler(Hooks());
    Game& game = Game::Instance();
    // With an interval of one hour, a last view at kMinDateTime lies far enough back, and one at
    // the server's present time does not.
    game.VideoAdsInterval = std::chrono::duration_cast<Clock::Ticks>(std::chrono::hours(1));
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                         Case{false, false, false}}) {
        game.LastViewedVideoAd = c.intervalPassed ? kMinDateTime : Clock::ServerNow();
        RewardedVideos::Instance().SetAvailable(c.videoReady);
        EXPECT_EQ(handler.CanShowVideoAd(), c.offered) << c.intervalPassed << " " << c.videoReady;
    }
    // Game is shared between tests, so both values are put back.
    game.LastViewedVideoAd = kMinDateTime;
    game.VideoAdsInterval = {};
}

TEST_F(VideoAdsHandlerTest, RewardReportsOneSecondApartClaimOnceTwoSecondsApartTwice) {
    struct Case {
        int millisecondsApart;
        std::size_t claims;
    };
    // The limit itself still counts as a repeat: at 1500 ms the second report is dropped, at 2000
    // ms it claims again.
    for (const Case c : {Case{1000, 1}, Case{1500, 1}, Case{2000, 2}}) {
        claims.clear();
        // Each case starts with a new handler and empty claims, while now runs on from the case
        // before.
        VideoAdsHandler handler(Hooks());
        RewardedVideos::Instance().SetAvailable(true);
        handler.ShowSpeedUpAd("upgrade");
        // The reports are handed over directly and the engine is not stepped, so the distance
        // between them is the case's milliseconds and nothing else.
        handler.OnRewarded("SpeedUpupgrade");
        now += std::chrono::milliseconds(c.millisecondsApart);
        handler.OnRewarded("SpeedUpupgrade");
        EXPECT_EQ(claims.size(), c.claims) << c.millisecondsApart << " ms apart";
    }
}

TEST_F(VideoAdsHandlerTest, AVideoIsShownUnderItsPlacementAndOnlyAWatchedOneClaims) {
    VideoAdsHandler handler(Hooks());
    // No video has been made available yet, so the call must neither show nor claim anything.
    handler.ShowSpeedUpAd("research");
    EXPECT_TRUE(RewardedVideos::Instance().Shown().empty());
    EXPECT_TRUE(claims.empty()) << "no video ready: nothing is claimed";

    RewardedVideos::Instance().SetAvailable(true);
    RewardedVideos::Instance().SetOutcome(RewardedVideos::Outcome::Skipped);
    handler.ShowSpeedUpAd("research");
    Steps(15);  // 1.5 s: the video plays and is closed before its end
    // The placement is recorded when the video is shown, so a skipped one appears here too.
    EXPECT_EQ(RewardedVideos::Instance().Shown(), std::vector<std::string>{"SpeedUpresearch"});
    EXPECT_TRUE(claims.empty()) << "closed without a reward";

    handler.OnRewarded("EventPiggyBank");  // the events' own video
    EXPECT_TRUE(claims.empty());

    RewardedVideos::Instance().SetOutcome(RewardedVideos::Outcome::Completed);
    handler.ShowSpeedUpAd("research");
    Steps(15);
    // now has not moved since the piggy bank's report was ignored, yet this reward is claimed: a
    // report for another placement does not start the 1.5 s in which repeats are dropped.
    EXPECT_EQ(claims, std::vector<std::string>{"research"});
    // The skipped video is not tracked; the count follows rewards, not showings.
    EXPECT_EQ(tracked, 1);
    // Two videos were shown and two "create" calls are expected, with one "stop" after the second.
    // A stop for the skipped video would stand between them.
    EXPECT_EQ(NotRespondingWatchdog::Instance().Calls(),
              (std::vector<std::string>{"create", "create", "stop"}));
}

TEST_F(VideoAdsHandlerTest, TheDailyRewardIsCollectedOnlyAfterItsVideoWasWatched) {
    VideoAdsHandler handler(Hooks());
    int collected = 0;
    EXPECT_FALSE(handler.ShowDailyRewardAd([&] { ++collected; })) << "no video ready";
    EXPECT_TRUE(RewardedVideos::Instance().Shown().empty());

    RewardedVideos::Instance().SetAvailable(true);
    RewardedVideos::Instance().SetOutcome(RewardedVideos::Outcome::Skipped);
    // The result says that a video was shown, not that the reward was earned; the callback comes
    // later, if at all.
    EXPECT_TRUE(handler.ShowDailyRewardAd([&] { ++collected; }));
    Steps(15);
    EXPECT_EQ(collected, 0) << "closed without a reward";

    RewardedVideos::Instance().SetOutcome(RewardedVideos::Outcome::Completed);
    EXPECT_TRUE(handler.ShowDailyRewardAd([&] { ++collected; }));
    Steps(15);
    EXPECT_EQ(RewardedVideos::Instance().Shown(), (std::vector<std::string>{"DailyReward", "DailyReward"}));
    // One and not two: the callback handed over with the skipped video must not run when the later
    // video is rewarded.
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(claims.empty()) << "the daily reward is not a speed-up claim";
    EXPECT_EQ(tracked, 1);
}

TEST_F(VideoAdsHandlerTest, EachKindOfVideoIsShownUnderItsPlacement) {
    struct Case {
        std::function<void(VideoAdsHandler&)> show;
        const char* placement;
    };
    // A placement is a prefix and the type, "SpeedUp" with "training" or "Event" with "PiggyBank".
    // The event's number, such as 102, is not part of it.
    const Case cases[] = {
        {[](VideoAdsHandler& h) { h.ShowDailyRewardAd([] {}); }, "DailyReward"},
        {[](VideoAdsHandler& h) { h.ShowSpeedUpAd("training"); }, "SpeedUptraining"},
        {[](VideoAdsHandler& h) { h.ShowEventVideoAd(102, "PiggyBank"); }, "EventPiggyBank"},
        {[](VideoAdsHandler& h) { h.ShowEventVideoAd(170, "ChainPromo"); }, "EventChainPromo"},
    };
    for (const Case& c : cases) {
        // Reset empties the list of shown videos but also leaves no video available, so
        // SetAvailable has to follow it.
        RewardedVideos::Instance().Reset();
        RewardedVideos::Instance().SetAvailable(true);
        VideoAdsHandler handler(Hooks());
        c.show(handler);
        // Checked without a step in between, because the placement is recorded during the call
        // itself.
        EXPECT_EQ(RewardedVideos::Instance().Shown(), std::vector<std::string>{c.placement});
    }
}

TEST_F(VideoAdsHandlerTest, AnEventVideoIsClaimedByItsEventOnlyOnceWatchedToTheEnd) {
    VideoAdsHandler handler(Hooks());
    EXPECT_FALSE(handler.AreAdsAvailable());
    handler.ShowEventVideoAd(102, "PiggyBank");
    EXPECT_TRUE(RewardedVideos::Instance().Shown().empty()) << "no video ready: nothing happens";

    RewardedVideos::Instance().SetAvailable(true);
    EXPECT_TRUE(handler.AreAdsAvailable());
    RewardedVideos::Instance().SetOutcome(RewardedVideos::Outcome::Failed);
    handler.ShowEventVideoAd(102, "PiggyBank");
    Steps(15);
    EXPECT_TRUE(eventClaims.empty()) << "a video that could not play claims nothing";

    RewardedVideos::Instance().SetOutcome(RewardedVideos::Outcome::Completed);
    handler.ShowEventVideoAd(102, "PiggyBank");
    Steps(15);
    using Claims = std::vector<std::pair<std::int32_t, std::string>>;
    // A report names just the placement, so the 102 claimed here is the number given to
    // ShowEventVideoAd.
    EXPECT_EQ(eventClaims, (Claims{{102, "PiggyBank"}}));
    EXPECT_TRUE(claims.empty()) << "an event video is no speed-up";
    EXPECT_EQ(tracked, 1);

    // The chain promotion's video: a late report of the piggy bank's is no reward of it.
    now += std::chrono::seconds(5);
    RewardedVideos::Instance().SetOutcome(RewardedVideos::Outcome::Skipped);
    handler.ShowEventVideoAd(170, "ChainPromo");
    // The five seconds added above put this report well past the repeat limit, so it is refused
    // for its placement and not for its timing.
    handler.OnRewarded("EventPiggyBank");
    Steps(15);
    EXPECT_EQ(eventClaims.size(), 1u);
    RewardedVideos::Instance().SetOutcome(RewardedVideos::Outcome::Completed);
    handler.ShowEventVideoAd(170, "ChainPromo");
    Steps(15);
    // Again now stands still after the refused report, and the chain promotion's own reward still
    // goes through.
    EXPECT_EQ(eventClaims, (Claims{{102, "PiggyBank"}, {170, "ChainPromo"}}));
}

TEST_F(VideoAdsHandlerTest, TheNetworkStartsOnceThreeSecondsAfterThePlayerAndTheStoreList) {
    std::optional<std::uint64_t> user;
    bool storeLoaded = false;
    VideoAdsHandler::Hooks hooks = Hooks();
    // The hooks read the locals by reference, so the test brings the player and the store list in
    // later by assigning to them while the routine is waiting.
    hooks.userId = [&] { return user; };
    hooks.storeLoaded = [&] { return storeLoaded; };
    hooks.appKey = [] { return std::string("build-key"); };
    VideoAdsHandler handler(std::move(hooks));
    RewardedVideos& videos = RewardedVideos::Instance();
    RoutineHandle first = engine.StartRoutine(handler.InitVideoNetwork(), {});
    Steps(10);
    EXPECT_FALSE(videos.IsInitialized()) << "no player yet";
    user = 4021;
    // Five seconds with a player but no store list: longer than the wait itself, so this shows
    // that the three seconds do not begin with the player alone.
    Steps(50);
    EXPECT_FALSE(videos.IsInitialized()) << "the store's product list has not arrived";
    storeLoaded = true;
    // 29 steps of 0.1 s make 2.9 s, just short of the wait.
    Steps(29);
    EXPECT_FALSE(videos.IsInitialized()) << "three seconds after both";
    // 3.2 s in all, which leaves a little room for the frame in which the wait begins.
    Steps(3);
    ASSERT_TRUE(videos.IsInitialized());
    EXPECT_EQ(videos.UserId(), "4021");
    EXPECT_EQ(videos.AdUnits(), std::vector<std::string>{"rewardedVideo"});

    RoutineHandle again = engine.StartRoutine(handler.InitVideoNetwork(), {});
    // Four seconds, longer than the whole wait, so a second start would have happened by now.
    Steps(40);
    EXPECT_EQ(videos.InitCount(), 1) << "once per process";
}

}  // namespace
}  // namespace bluegray::services
