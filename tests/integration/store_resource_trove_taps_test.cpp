// The resource trove in the store, played by taps against the local server: with the remote flag
// "resourceTrove" on and the day's trove offered, the permanent events tab's trove sub-tab lists
// the five single crates with their resources and prices, the bundle's buy-all button with its
// discount, the bonus banner of the fort's level and the countdown to the daily reset; a crate is
// bought through the platform, and once the server has delivered it a toast lists the resources
// received; the information button opens the stats modal.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/game/game_manager.hpp"
#include "integration/devserver.hpp"
#include "integration/game_root_fixture.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/ui/sections/ui_resource_trove_store_section.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kTroveGoldButton = "Interface/Main UI/Main Gold Button";

// The fixture file member is built before the constructor body runs and after the base class, so
// the trove's offers are in the server's folder before the game root starts. It is destroyed
// before the base, so the copy is removed while the base part of the fixture still exists.
class StoreResourceTroveTapsTest : public GameRootTest {
  protected:
    StoreResourceTroveTapsTest() {
        // The flags file has to be complete before the root starts. The unnamed stream is
        // destroyed at the end of its own statement, which flushes and closes it, so a reader
        // created later finds the whole text.
        const std::string flags = (dir.path() / "remote_flags.json").string();
        std::ofstream(flags) << R"({"resourceTrove": true})";
        MakeRoot([this, flags](GameRootOptions& options) {
            options.localizationOrigin = LocalizationOrigin();
            // The path is captured by value because the factory is stored in the options and can
            // be called after this constructor's local string is gone.
            options.remoteConfig = [flags] { return std::make_unique<LocalRemoteConfig>(flags); };
        });
        root->Start();
    }
    // Every condition has to hold in the same look: the city view is in front with nothing
    // blocking it, the gold button takes taps, the first store item has a price, and the trove
    // itself is available. The last one keeps OpenTrove from looking for a sub-tab before there is
    // anything to list.
    bool Loaded() {
        return Pump([this] {
            if (!TermsIn()) return false;
            const MainUIView* hud = MainUIView::Find();
            const SceneObject* splash = PlayerInput::Find("Start Scene/Splash Screen");
            const SceneObject* gold = PlayerInput::Find(kTroveGoldButton);
            const auto* button = gold != nullptr ? gold->GetComponent<ScaleButton>() : nullptr;
            return Game::Instance().GameLoaded && !InterfaceBlocking::Instance().BlockUIActive &&
                   hud != nullptr && hud->InCityView() &&
                   (splash == nullptr || !splash->ActiveInHierarchy()) && GameManager::isStoreLoaded &&
                   button != nullptr && button->interactable &&
                   !Game::Instance().m_InAppPurchaseStoreItems.empty() &&
                   !Game::Instance().m_InAppPurchaseStoreItems.front()->Price().empty() &&
                   UIResourceTroveStoreSection::Available();
        });
    }
    static UIWindowStore* Store() { return ServiceLocator::Get<UIWindowStore>(); }
    // Goes in three stages, since each tap target belongs to the view opened by the stage before:
    // the store's screen, its permanent events tab, then the trove's sub-tab.
    bool OpenTrove() {
        if (!PlayerInput::TapIfReached(kTroveGoldButton)) return false;
        const bool shown = Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
                   !current->IsTransitioning() && Store() != nullptr && Store()->isVisible;
        });
        const std::string path = Store()->Object().Path();
        // A tap that lands makes the condition false, so the tab is looked at again in the next
        // round instead of being taken as switched. A tap that is not reached ends the wait too,
        // which leaves the verdict to the final check that the trove is active.
        return shown && Pump([&] {
                   return Store()->CurrentTab == StoreTab::PermanentEvents ||
                          !PlayerInput::TapIfReached(path + "/Tabs/Tab - Permanent Events");
               }) &&
               Pump([&] {
                   const UIResourceTroveStoreSection* trove = UIResourceTroveStoreSection::Find();
                   return (trove != nullptr && trove->Object().ActiveInHierarchy()) ||
                          !PlayerInput::TapIfReached(path + "/Sub Tabs/Sub Tab - Resource Trove");
               }) &&
               UIResourceTroveStoreSection::Find()->Object().ActiveInHierarchy();
    }
    // Finds a row by its product's server id and skips rows that are gone or have no product yet.
    // Null means that the section or the id is not there, so a test waits for the row once before
    // it reads through the pointer.
    static UIComponentResourceTroveRow* Row(const std::string& id) {
        const UIResourceTroveStoreSection* trove = UIResourceTroveStoreSection::Find();
        if (trove == nullptr) return nullptr;
        for (const auto& row : trove->_resourceTroveListings) {
            if (row.Get() != nullptr && row->_product && row->_product->ProductBackEndId == id)
                return row.Get();
        }
        return nullptr;
    }
    std::int64_t Held(const char* item) const {
        // The items are copied because the state is a temporary that ends with this statement; a
        // reference into it would dangle.
        const JsonObject items = dev.State().at("items").as_object();
        const auto found = items.find(item);
        // An item the player has never held has no entry and counts as zero, so a before and after
        // comparison also works for the first one.
        return found != items.end() ? found->value().to_number<std::int64_t>() : 0;
    }
    static bool RewardToasted(const std::string& part) {
        for (const std::string& toast : testing::QueuedRewardToasts())
            if (toast.find(part) != std::string::npos) return true;
        return false;
    }

    ScopedFixtureFile trove_{"scenarios/store-trove.json", "trove-offers.json"};
};

TEST_F(StoreResourceTroveTapsTest, ACrateOfTheDayIsBoughtAndItsResourcesListed) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenTrove());
    ASSERT_TRUE(Pump([] {
        const UIResourceTroveStoreSection* trove = UIResourceTroveStoreSection::Find();
        // Both halves are needed: five listings can exist before their products are set, and Row
        // finds "90" only once its product is there.
        return trove->_resourceTroveListings.size() == 5 && Row("90") != nullptr;
    })) << "a row for each single, none for the bundle";
    UIResourceTroveStoreSection* trove = UIResourceTroveStoreSection::Find();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test:
    // "5,000 x" gives 0, while "15,000 x" gives npos and fails.
    EXPECT_EQ(Row("90")->_resourceTitle->text.rfind("5,000 ", 0), 0u) << Row("90")->_resourceTitle->text;
    EXPECT_EQ(Row("90")->_priceLabel->text, "$0.99");
    EXPECT_TRUE(trove->_buyButton->Object().ActiveSelf()) << "five singles: the bundle is offered";
    EXPECT_EQ(trove->_priceText->text, "$3.99");
    EXPECT_TRUE(trove->_roundBubble->Object().ActiveSelf());
    EXPECT_EQ(trove->_bubbleMain->text, "20%");
    EXPECT_EQ(trove->_smallDescription->text, "Fort level 8: 15% more resources");
    ASSERT_TRUE(Pump([trove] { return trove->_timerText->text.find("Time left") != std::string::npos; }))
        << trove->_timerText->text;
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // A crate through the platform: the server delivers it, and the toast lists its resources.
    const std::int64_t wood = Held("1010");
    ASSERT_TRUE(PlayerInput::Tap(Row("90")->_buyButton->Object()));
    // The purchase must be on the client's waiting list before the server is told to deliver, so
    // that the delivery meets a purchase that is already awaited.
    ASSERT_TRUE(Pump([] {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == "90") return true;
        return false;
    }));
    JsonObject body;
    body["packId"] = 90;
    // Call is used rather than Post so that the answer's own content is checked; an answer that is
    // not an object throws here and fails the test.
    ASSERT_TRUE(dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered"));
    // The server's state gains one piece of item 1010, whereas the row's title and the toast speak
    // of 5,000.
    EXPECT_EQ(Held("1010"), wood + 1);
    EXPECT_TRUE(Pump([] { return RewardToasted("5,000 "); }));

    // The information button opens the stats modal on the trove's bonuses.
    ASSERT_TRUE(PlayerInput::Tap(UIResourceTroveStoreSection::Find()->_infoButton->Object()));
    EXPECT_TRUE(Pump([] {
        const ScreenManager* screens = ScreenManager::Find();
        const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr && current->Object().Name() == "Modal - Stats";
    }));
}

}  // namespace
}  // namespace bluegray::integration
