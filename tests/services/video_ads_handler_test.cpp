// Rewarded speed-up and daily-reward videos: a video is shown only when one is ready, under its
// placement; a reward is claimed only from the network's rewarded report for that placement, once
// within 1.5 s; a closed or failed video claims nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/standins/device_figures.hpp"
#include "platform/standins/rewarded_videos.hpp"
#include "services/ads/video_ads_handler.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

using testing::ServicesTest;

class VideoAdsHandlerTest : public ServicesTest {
  protected:
    VideoAdsHandlerTest() { RewardedVideos::Instance().Reset(); }
    ~VideoAdsHandlerTest() override {
        RewardedVideos::Instance().Reset();
        NotRespondingWatchdog::Instance().Reset();
    }
    VideoAdsHandler::Hooks Hooks() {
        VideoAdsHandler::Hooks hooks;
        hooks.claimSpeedUp = [this](const std::string& type) { claims.push_back(type); };
        hooks.trackVideoAd = [this] { ++tracked; };
        hooks.watchdogEnabled = [] { return true; };
        hooks.now = [this] { return now; };
        return hooks;
    }
    std::vector<std::string> claims;
    int tracked = 0;
    Clock::TimePoint now = Clock::TimePoint(std::chrono::hours(24 * 365 * 50));
};

TEST_F(VideoAdsHandlerTest, RewardReportsOneSecondApartClaimOnceTwoSecondsApartTwice) {
    struct Case {
        int millisecondsApart;
        std::size_t claims;
    };
    for (const Case c : {Case{1000, 1}, Case{1500, 1}, Case{2000, 2}}) {
        claims.clear();
        VideoAdsHandler handler(Hooks());
        RewardedVideos::Instance().SetAvailable(true);
        handler.ShowSpeedUpAd("upgrade");
        handler.OnRewarded("SpeedUpupgrade");
        now += std::chrono::milliseconds(c.millisecondsApart);
        handler.OnRewarded("SpeedUpupgrade");
        EXPECT_EQ(claims.size(), c.claims) << c.millisecondsApart << " ms apart";
    }
}

TEST_F(VideoAdsHandlerTest, AVideoIsShownUnderItsPlacementAndOnlyAWatchedOneClaims) {
    VideoAdsHandler handler(Hooks());
    handler.ShowSpeedUpAd("research");
    EXPECT_TRUE(RewardedVideos::Instance().Shown().empty());
    EXPECT_TRUE(claims.empty()) << "no video ready: nothing is claimed";

    RewardedVideos::Instance().SetAvailable(true);
    RewardedVideos::Instance().SetOutcome(RewardedVideos::Outcome::Skipped);
    handler.ShowSpeedUpAd("research");
    Steps(15);  // 1.5 s: the video plays and is closed before its end
    EXPECT_EQ(RewardedVideos::Instance().Shown(), std::vector<std::string>{"SpeedUpresearch"});
    EXPECT_TRUE(claims.empty()) << "closed without a reward";

    handler.OnRewarded("EventPiggyBank");  // the events' own video
    EXPECT_TRUE(claims.empty());

    RewardedVideos::Instance().SetOutcome(RewardedVideos::Outcome::Completed);
    handler.ShowSpeedUpAd("research");
    Steps(15);
    EXPECT_EQ(claims, std::vector<std::string>{"research"});
    EXPECT_EQ(tracked, 1);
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
    EXPECT_TRUE(handler.ShowDailyRewardAd([&] { ++collected; }));
    Steps(15);
    EXPECT_EQ(collected, 0) << "closed without a reward";

    RewardedVideos::Instance().SetOutcome(RewardedVideos::Outcome::Completed);
    EXPECT_TRUE(handler.ShowDailyRewardAd([&] { ++collected; }));
    Steps(15);
    EXPECT_EQ(RewardedVideos::Instance().Shown(), (std::vector<std::string>{"DailyReward", "DailyReward"}));
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(claims.empty()) << "the daily reward is not a speed-up claim";
    EXPECT_EQ(tracked, 1);
}

}  // namespace
}  // namespace bluegray::services
