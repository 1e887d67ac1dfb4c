// The speed-up window after a rewarded video, by taps against the local server: once the video's
// speed-up is granted the window draws its list again, its video entry offered again only while
// another video may be shown, every other entry once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "city/ui/ui_buildings_status_helper.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ports/item_ads_port.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "model/items/item.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/rewarded_videos.hpp"
#include "services/ads/video_ads_handler.hpp"

namespace bluegray::integration {
namespace {

constexpr std::int32_t kStorehouseTile = 3;

class SpeedUpVideoRefreshTest : public CityTapsTest {
  protected:
    SpeedUpVideoRefreshTest() {
        RewardedVideos::Instance().Reset();
        MakeRoot();
        root->Start();
    }
    ~SpeedUpVideoRefreshTest() override { RewardedVideos::Instance().Reset(); }
    static UISpeedUpItem* VideoRow(UIWindowSpeedup& window) {
        for (UISpeedUpItem* row : window.UiSpeedUpItemsHelper()->ShownRows())
            if (row->Object().Name() == "Watch Video Ad") return row;
        return nullptr;
    }
};

TEST_F(SpeedUpVideoRefreshTest, AGrantedVideoDrawsTheListAgain) {
    ASSERT_TRUE(CityShown());
    RewardedVideos::Instance().SetAvailable(true);
    ASSERT_TRUE(TapBuilding(kStorehouseTile)) << Current();
    UIBuildingsStatusHelper* panel = UIWindowBuildingDetails::Find()->_buildingsStatusHelper.Get();
    ASSERT_TRUE(TapWhenReady(panel->_speedupButton.Get()));
    UIWindowSpeedup* speedups = CurrentAs<UIWindowSpeedup>();
    ASSERT_NE(speedups, nullptr) << Current();
    UISpeedUpItem* video = nullptr;
    ASSERT_TRUE(Pump([&] {
        video = VideoRow(*speedups);
        return video != nullptr && video->_watchVideoAd.Get() != nullptr &&
               video->_watchVideoAd.Get()->Object().ActiveInHierarchy();
    }));
    const auto& data = speedups->UiSpeedUpItemsHelper()->_data;
    const auto videoEntry =
        std::find_if(data.begin(), data.end(), [](const auto& e) { return e && e->IsVideoAd; });
    ASSERT_NE(videoEntry, data.end());
    const std::shared_ptr<Item> watched = *videoEntry;
    const std::size_t entries = data.size();
    ASSERT_TRUE(TapWhenReady(video->_watchVideoAd.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests(services::VideoAdsHandler::RewardRoute).size() == 1; }));

    // The list is drawn again: the watched entry gives way (to a new one while another video may
    // be shown), and every other entry stays, once each.
    ASSERT_TRUE(Pump([&] { return std::find(data.begin(), data.end(), watched) == data.end(); }));
    EXPECT_TRUE(speedups->Object().ActiveInHierarchy());
    const bool another = Ports::Get<ItemAdsPort>().CanShowVideoAd();
    EXPECT_EQ(data.size(), another ? entries : entries - 1);
    EXPECT_EQ(VideoRow(*speedups) != nullptr, another);
}

}  // namespace
}  // namespace bluegray::integration
