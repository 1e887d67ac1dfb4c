#include "hud/queues/queue_display_sources.hpp"

#include <gtest/gtest.h>

#include "items/ports/item_ads_port.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

// What the outside services say of a rewarded video: whether one may be shown now.
class Videos final : public ItemAdsPort {
  public:
    bool CanShowVideoAd() const override { return ready; }
    bool ready = false;
};

// A queue row offers its video only when the services have one to play (the interval passed and a
// video ready), not whenever the interval has passed: a tap on it must show something.
TEST(QueueDisplayVideoTest, TheRowsVideoIndicatorFollowsTheServicesAnswer) {
    Videos videos;
    const testing::ScopedPort<ItemAdsPort> provided{videos};
    const QueueDisplaySources sources;
    EXPECT_FALSE(sources.CanShowVideoAd());
    videos.ready = true;
    EXPECT_TRUE(sources.CanShowVideoAd());
}

}  // namespace
}  // namespace bluegray
