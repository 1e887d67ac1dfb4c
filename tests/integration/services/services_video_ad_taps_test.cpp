// A rewarded video shortens a running construction by taps against the local server: the speed-up
// window's "Watch Video Ad" plays the video made ready on the ad network's stand-in, its reward
// claims the speed-up and the server shortens its timer; a second claim inside the server's
// interval is refused and changes nothing; with no video ready the window offers none.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "city/ui/ui_buildings_status_helper.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ports/item_ads_port.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/standins/rewarded_videos.hpp"
#include "services/ads/video_ads_handler.hpp"

namespace bluegray::integration {
namespace {

constexpr std::int32_t kStorehouseTile = 3;

class VideoAdTapsTest : public CityTapsTest {
  protected:
    VideoAdTapsTest() {
        RewardedVideos::Instance().Reset();
        MakeRoot();
        root->Start();
    }
    ~VideoAdTapsTest() override { RewardedVideos::Instance().Reset(); }
    std::int64_t TimeLeftOnServer() const {
        const JsonNode node = dev.State().at("builders").at("slots").at("1").at("time_left");
        return node.is_int64() ? node.as_int64() : static_cast<std::int64_t>(node.to_number<double>());
    }
};

TEST_F(VideoAdTapsTest, AWatchedVideoShortensTheConstructionAndASecondClaimIsRefused) {
    ASSERT_TRUE(CityShown());
    const std::int64_t left = TimeLeftOnServer();
    ASSERT_GT(left, 600);
    RewardedVideos::Instance().SetAvailable(true);
    ASSERT_TRUE(TapBuilding(kStorehouseTile)) << Current();
    UIBuildingsStatusHelper* panel = UIWindowBuildingDetails::Find()->_buildingsStatusHelper.Get();
    ASSERT_TRUE(TapWhenReady(panel->_speedupButton.Get()));
    UIWindowSpeedup* speedups = CurrentAs<UIWindowSpeedup>();
    ASSERT_NE(speedups, nullptr) << Current();
    UISpeedUpItem* video = nullptr;
    ASSERT_TRUE(Pump([&] {
        video = nullptr;
        for (UISpeedUpItem* row : speedups->UiSpeedUpItemsHelper()->ShownRows())
            if (row->Object().Name() == "Watch Video Ad") video = row;
        return video != nullptr && video->_watchVideoAd.Get() != nullptr &&
               video->_watchVideoAd.Get()->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(TapWhenReady(video->_watchVideoAd.Get()));
    ASSERT_TRUE(Pump([] { return !RewardedVideos::Instance().Shown().empty(); }));
    EXPECT_EQ(RewardedVideos::Instance().Shown().back(), "SpeedUpupgrade");
    ASSERT_TRUE(Pump([&] { return dev.Requests(services::VideoAdsHandler::RewardRoute).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(services::VideoAdsHandler::RewardRoute).back()),
              R"({"speedUpType":"upgrade"})");
    // A fifth of the time left comes off the server's timer, and its refresh reaches the builder's.
    ASSERT_TRUE(Pump([&] { return TimeLeftOnServer() <= left - left / 5 + 2; })) << TimeLeftOnServer();
    EXPECT_TRUE(Pump([&] {
        const auto& timer = Game::Instance().m_buildingTimers[1];
        return timer != nullptr && timer->TimeLeft() <= left - left / 5 + 2;
    }));

    // The server's interval has not passed: the next claim is refused and the timer stays.
    const std::int64_t after = TimeLeftOnServer();
    // Past the client's 1.5 s guard against a doubled report, by the device's clock.
    const Clock::TimePoint claimed = Clock::UtcNow();
    ASSERT_TRUE(Pump([&] { return Clock::UtcNow() - claimed > std::chrono::milliseconds(1600); }));
    RewardedVideos::Instance().SetAvailable(true);
    services::VideoAdsHandler* ads = dynamic_cast<services::VideoAdsHandler*>(&Ports::Get<ItemAdsPort>());
    ASSERT_NE(ads, nullptr);
    ads->ShowSpeedUpAd("upgrade");
    ASSERT_TRUE(Pump([&] { return dev.Requests(services::VideoAdsHandler::RewardRoute).size() == 2; }));
    EXPECT_GE(TimeLeftOnServer(), after - 3);
}

TEST_F(VideoAdTapsTest, WithNoVideoReadyTheSpeedUpWindowOffersNone) {
    ASSERT_TRUE(CityShown());
    ASSERT_FALSE(RewardedVideos::Instance().IsRewardedVideoAvailable());
    ASSERT_TRUE(TapBuilding(kStorehouseTile)) << Current();
    UIBuildingsStatusHelper* panel = UIWindowBuildingDetails::Find()->_buildingsStatusHelper.Get();
    ASSERT_TRUE(TapWhenReady(panel->_speedupButton.Get()));
    UIWindowSpeedup* speedups = CurrentAs<UIWindowSpeedup>();
    ASSERT_NE(speedups, nullptr) << Current();
    // The window lists its items; none of them is a video with nothing to play.
    ASSERT_TRUE(Pump([&] { return !speedups->UiSpeedUpItemsHelper()->ShownRows().empty(); }));
    for (int frame = 0; frame < 10; ++frame) engine->Step(0.02);
    for (UISpeedUpItem* row : speedups->UiSpeedUpItemsHelper()->ShownRows())
        EXPECT_NE(row->Object().Name(), "Watch Video Ad");
    EXPECT_TRUE(RewardedVideos::Instance().Shown().empty());
    EXPECT_TRUE(dev.Requests(services::VideoAdsHandler::RewardRoute).empty());
}

}  // namespace
}  // namespace bluegray::integration
