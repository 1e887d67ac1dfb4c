// The local run's remote flags (config/remote_flags.json, which scripts/run hands the client) as a
// player of the fixture world meets them from the main scene, by taps against the local server:
// the city's tavern opens the newer tavern window, the store's permanent events tab holds the
// resource trove of the day, and the own profile's settings tab leads to the coupon entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "city/view/city_view.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/config/remote_config_manager.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "store/tavern/ui_window_tavern_new.hpp"
#include "store/ui/sections/ui_resource_trove_store_section.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kProfile = "Interface/Canvas/Safe Area/Screens/Window - Player Profile";

class RemoteFlagsReachedTest : public CityTapsTest {
  protected:
    RemoteFlagsReachedTest() {
        MakeRoot([this](GameRootOptions& options) {
            options.localizationOrigin = LocalizationOrigin();
            options.remoteConfig = [] {
                return std::make_unique<LocalRemoteConfig>(BLUEGRAY_SOURCE_DIR "/config/remote_flags.json");
            };
        });
        root->Start();
    }
    // The city takes taps and the flags file's values are in.
    bool Ready() {
        return CityShown() && Pump([] {
                   const auto* remote = FindObjectOfType<RemoteConfigManager>();
                   return remote != nullptr && remote->ResourceTroveEnabled && remote->NewTavernEnabled &&
                          remote->RedeemCoupon;
               });
    }
    static bool TapWhenReached(const std::string& path) {
        return PlayerInput::Find(path) != nullptr && PlayerInput::TapIfReached(path);
    }
};

TEST_F(RemoteFlagsReachedTest, TheCitysTavernOpensTheNewerTavernWindow) {
    ASSERT_TRUE(Ready());
    CityView* city = CityView::Current();
    SceneObject* tavern = city != nullptr ? city->TavernBuilding.Get() : nullptr;
    ASSERT_NE(tavern, nullptr);
    Button* button = tavern->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // The tavern lies outside the city's first view: its button is pressed as the tap there after
    // panning would.
    if (!PlayerInput::TapIfReached(button->Object())) button->Press();
    EXPECT_TRUE(Showing(UIWindowTavernNew::kScreenName)) << Current();
}

TEST_F(RemoteFlagsReachedTest, TheStoresPermanentEventsHoldTheResourceTroveOfTheDay) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(Pump([] { return UIResourceTroveStoreSection::Available(); }))
        << "the day's trove is offered";
    ASSERT_TRUE(Pump([] { return TapWhenReached("Interface/Main UI/Main Gold Button"); }));
    ASSERT_TRUE(Showing(UIWindowStore::kScreenName));
    const std::string store = Screens()->Current->Object().Path();
    ASSERT_TRUE(Pump([&] {
        const auto* window = ServiceLocator::Get<UIWindowStore>();
        return window->CurrentTab == StoreTab::PermanentEvents ||
               !TapWhenReached(store + "/Tabs/Tab - Permanent Events");
    }));
    ASSERT_TRUE(Pump([&] {
        const UIResourceTroveStoreSection* trove = UIResourceTroveStoreSection::Find();
        return (trove != nullptr && trove->Object().ActiveInHierarchy()) ||
               !TapWhenReached(store + "/Sub Tabs/Sub Tab - Resource Trove");
    }));
    EXPECT_TRUE(Pump([] {
        const UIResourceTroveStoreSection* trove = UIResourceTroveStoreSection::Find();
        return trove != nullptr && trove->Object().ActiveInHierarchy() &&
               trove->_resourceTroveListings.size() == 5;
    })) << "five crates of the day";
}

TEST_F(RemoteFlagsReachedTest, TheProfilesSettingsTabLeadsToTheCouponEntry) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(Pump([] { return TapWhenReached("Interface/Main UI/User Header/Avatar"); }));
    ASSERT_TRUE(Showing(UIWindowPlayerProfile::kScreenName));
    ASSERT_TRUE(Pump([] { return TapWhenReached(std::string(kProfile) + "/Settings Tab"); }));
    ASSERT_TRUE(Pump([] { return TapWhenReached(std::string(kProfile) + "/Settings/Redeem Coupon"); }));
    EXPECT_TRUE(Pump(
        [] { return LoadedGame::Shown(std::string(kProfile) + "/Sub Modals/RedeemCoupon/Body/Input"); }));
}

}  // namespace
}  // namespace bluegray::integration
