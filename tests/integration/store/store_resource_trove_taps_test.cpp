// The resource trove in the store, played by taps against the local server: with the remote flag
// "resourceTrove" on and the day's trove offered, the permanent events tab's trove sub-tab lists
// the five single crates with their resources and prices, the bundle's buy-all button with its
// discount, the bonus banner of the fort's level and the countdown to the daily reset; a crate is
// bought through the platform, and once the server has delivered it a toast lists the resources
// received; the information button opens the stats modal. A crate bought up to its daily limit
// takes no tap until the server's midnight reset offers it again, and the countdown then runs to
// the next midnight; a trove that ends while its sub-tab shows gives way to the tab's other
// sections, and one that ends while another sub-tab shows leaves the row of sub-tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "integration/support/devserver.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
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

class TroveTapsFixture : public StoreTapsTest {
  protected:
    // The trove world of `scenario`, copied where the server reads its trove.
    explicit TroveTapsFixture(const char* scenario) : trove_(scenario, "trove-offers.json") {
        const std::string flags = (dir.path() / "remote_flags.json").string();
        std::ofstream(flags) << R"({"resourceTrove": true})";
        StartGame([flags](GameRootOptions& options) {
            options.remoteConfig = [flags] { return std::make_unique<LocalRemoteConfig>(flags); };
        });
    }
    static bool TroveAvailable() { return UIResourceTroveStoreSection::Available(); }
    bool OpenTrove() {
        if (!PlayerInput::TapIfReached(kGoldButton)) return false;
        const bool shown = Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
                   !current->IsTransitioning() && Store() != nullptr && Store()->isVisible;
        });
        const std::string path = Store()->Object().Path();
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
        const JsonObject items = dev.State().at("items").as_object();
        const auto found = items.find(item);
        return found != items.end() ? found->value().to_number<std::int64_t>() : 0;
    }
    static bool RewardToasted(const std::string& part) {
        for (const std::string& toast : testing::QueuedRewardToasts())
            if (toast.find(part) != std::string::npos) return true;
        return false;
    }

    static bool Buyable(const std::string& id) {
        const UIComponentResourceTroveRow* row = Row(id);
        return row != nullptr && row->_buyButton->interactable;
    }
    static std::string TimerText() {
        const UIResourceTroveStoreSection* trove = UIResourceTroveStoreSection::Find();
        return trove != nullptr ? trove->_timerText->text : std::string();
    }
    // Buys a crate by tap, and the platform tells the server.
    bool BuyCrate(const std::string& id) {
        if (!PlayerInput::Tap(Row(id)->_buyButton->Object())) return false;
        const bool awaited = Pump([&] {
            for (const auto& purchase : store::PackPurchase::AwaitingDelivery())
                if (purchase.backEndId == id) return true;
            return false;
        });
        JsonObject body;
        body["packId"] = std::stoi(id);
        return awaited &&
               dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered");
    }
    // The server's clock and the client's server-corrected one move past the next server midnight.
    void PassMidnight() {
        using namespace std::chrono;
        const Clock::TimePoint now = Clock::ServerNow();
        const auto left = duration_cast<seconds>(floor<days>(now) + days(1) - now).count() + 2;
        dev.AdvanceClock(static_cast<double>(left));
        Clock::SetOffset(Clock::Offset() + duration_cast<Clock::Ticks>(seconds(left)));
    }
    ~TroveTapsFixture() override { Clock::SetOffset(Clock::Ticks::zero()); }

    ScopedFixtureFile trove_;
};

class StoreResourceTroveTapsTest : public TroveTapsFixture {
  protected:
    StoreResourceTroveTapsTest() : TroveTapsFixture("scenarios/store-trove.json") {}
};

// The trove's last day: the server takes it off the list at midnight.
class StoreResourceTroveLastDayTapsTest : public TroveTapsFixture {
  protected:
    StoreResourceTroveLastDayTapsTest() : TroveTapsFixture("scenarios/store-trove-last-day.json") {}
};

TEST_F(StoreResourceTroveTapsTest, ACrateOfTheDayIsBoughtAndItsResourcesListed) {
    ASSERT_TRUE(StoreLoaded(TroveAvailable));
    ASSERT_TRUE(OpenTrove());
    ASSERT_TRUE(Pump([] {
        const UIResourceTroveStoreSection* trove = UIResourceTroveStoreSection::Find();
        return trove->_resourceTroveListings.size() == 5 && Row("90") != nullptr;
    })) << "a row for each single, none for the bundle";
    UIResourceTroveStoreSection* trove = UIResourceTroveStoreSection::Find();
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
    ASSERT_TRUE(Pump([] {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == "90") return true;
        return false;
    }));
    JsonObject body;
    body["packId"] = 90;
    ASSERT_TRUE(dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered"));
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

namespace bluegray::integration {
namespace {

// A crate's row whose pack is no longer among the client's offers (by hand here: the client
// rebuilds the rows in the same step that takes in the server's new list, so no tap meets this) does
// not buy: the purchase-not-completed toast shows and nothing goes to the platform or the server.
TEST_F(StoreResourceTroveTapsTest, ARowWhosePackIsNoLongerOfferedShowsThePurchaseNotCompletedToast) {
    ASSERT_TRUE(StoreLoaded(TroveAvailable));
    ASSERT_TRUE(OpenTrove());
    ASSERT_TRUE(Pump([] { return Buyable("90"); }));
    std::erase_if(Game::Instance().m_InAppPurchaseStoreItems,
                  [](const auto& pack) { return pack && pack->ProductBackEndId == "90"; });
    const std::size_t intents = dev.Requests(store::kAddIntentRoute).size();
    ASSERT_TRUE(PlayerInput::Tap(Row("90")->_buyButton->Object()));
    EXPECT_TRUE(Pump([] { return Toasted(texts::Term("PurchaseNotCompletedTitle")); }));
    EXPECT_TRUE(Toasted(texts::Term("PurchaseNotCompletedMessage")));
    EXPECT_TRUE(store::PackPurchase::AwaitingDelivery().empty());
    EXPECT_EQ(dev.Requests(store::kAddIntentRoute).size(), intents);
}

TEST_F(StoreResourceTroveTapsTest, ACrateBoughtForTheDayComesBackAtTheServersMidnight) {
    ASSERT_TRUE(StoreLoaded(TroveAvailable));
    ASSERT_TRUE(OpenTrove());
    ASSERT_TRUE(Pump([] { return Buyable("90") && Buyable("91"); }));
    ASSERT_TRUE(BuyCrate("90"));
    // Bought up to its daily limit, the server no longer offers the crate: its row goes, and with
    // four crates left the bundle, which would sell the bought one again, is not offered to buy.
    ASSERT_TRUE(Pump([] { return Row("90") == nullptr && Row("91") != nullptr; }));
    EXPECT_TRUE(Buyable("91"));
    EXPECT_EQ(UIResourceTroveStoreSection::Find()->_resourceTroveListings.size(), 4u);
    EXPECT_FALSE(UIResourceTroveStoreSection::Find()->_buyButton->Object().ActiveSelf());
    const std::string before = TimerText();
    EXPECT_NE(before.find("Time left"), std::string::npos) << before;
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // Midnight on the server: its reset forgets the day's purchases and pushes the list again; the
    // countdown runs to the next midnight.
    PassMidnight();
    ASSERT_TRUE(Pump([] { return Buyable("90"); })) << "the crate is offered again";
    const JsonObject state = dev.State();
    for (const auto& offer : state.at("storeOffers").as_array()) {
        if (offer.at("internalId").as_int64() == 90) {
            EXPECT_EQ(offer.at("timesPurchased").as_int64(), 0);
        }
    }
    ASSERT_TRUE(Pump([] { return TimerText().find("Time left: 23:") != std::string::npos; })) << TimerText();
    EXPECT_EQ(UIResourceTroveStoreSection::Find()->_resourceTroveListings.size(), 5u);
    EXPECT_TRUE(UIResourceTroveStoreSection::Find()->_buyButton->Object().ActiveSelf());
    EXPECT_TRUE(BuyCrate("90")) << "the new day's crate is bought again";
}

// The bundle bought by its Buy All: the server counts the day's five crates bought with it, so
// that neither the bundle nor a crate is offered again before midnight.
TEST_F(StoreResourceTroveTapsTest, TheBundleBuysTheDaysCratesOnce) {
    ASSERT_TRUE(StoreLoaded(TroveAvailable));
    ASSERT_TRUE(OpenTrove());
    UIResourceTroveStoreSection* trove = UIResourceTroveStoreSection::Find();
    ASSERT_TRUE(Pump([trove] { return trove->_buyButton->Object().ActiveSelf() && Buyable("90"); }));
    ASSERT_TRUE(PlayerInput::Tap(trove->_buyButton->Object()));
    ASSERT_TRUE(Pump([] {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == "89") return true;
        return false;
    }));
    JsonObject body;
    body["packId"] = 89;
    ASSERT_TRUE(dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered"));
    EXPECT_TRUE(Pump([] {
        const UIResourceTroveStoreSection* shown = UIResourceTroveStoreSection::Find();
        return shown == nullptr || !shown->Object().ActiveInHierarchy() ||
               shown->_resourceTroveListings.empty();
    })) << "no crate is left to buy today";
    const JsonObject state = dev.State();
    for (const auto& offer : state.at("storeOffers").as_array()) {
        const std::int64_t id = offer.at("internalId").as_int64();
        EXPECT_TRUE(id < 89 || id > 94) << "pack " << id << " is still offered";
    }
    PassMidnight();
    ASSERT_TRUE(Pump([] { return Row("90") != nullptr && Buyable("94"); })) << "the new day's crates";
}

TEST_F(StoreResourceTroveLastDayTapsTest, ATroveThatEndsWhileShownGivesWayToTheTabsOtherSections) {
    ASSERT_TRUE(StoreLoaded(TroveAvailable));
    ASSERT_TRUE(OpenTrove());
    ASSERT_TRUE(Pump([] { return Row("90") != nullptr; }));
    PassMidnight();
    // The server ends the trove; the store leaves its sub-tab for another of the permanent events
    // tab, or, with none left, closes.
    ASSERT_TRUE(Pump([] { return !UIResourceTroveStoreSection::Available(); }));
    const std::string path = Store()->Object().Path();
    ASSERT_TRUE(Pump([&] {
        const SceneObject* sub = PlayerInput::Find(path + "/Sub Tabs/Sub Tab - Resource Trove");
        return (sub == nullptr || !sub->ActiveInHierarchy()) &&
               !UIResourceTroveStoreSection::Find()->Object().ActiveInHierarchy();
    }));
    const auto& lists = Store()->_sections.at(StoreTab::PermanentEvents);
    const bool anyOther = std::any_of(lists.begin(), lists.end(), [](const UIWindowStore::SectionList& list) {
        return list.subTab.Get() != nullptr && list.subTab->Object().ActiveSelf();
    });
    if (anyOther) {
        EXPECT_EQ(Store()->CurrentTab, StoreTab::PermanentEvents);
        EXPECT_TRUE(std::any_of(lists.begin(), lists.end(), [](const UIWindowStore::SectionList& list) {
            return list.object.Get() != nullptr && list.object->ActiveInHierarchy();
        })) << "another sub-section shows";
        EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
    } else {
        EXPECT_TRUE(Pump([] {
            const UIWindowStore* store = Store();
            return store == nullptr || !store->Object().ActiveInHierarchy();
        })) << "the store closes";
    }
}

TEST_F(StoreResourceTroveLastDayTapsTest, ATroveThatEndsWhileAnotherSubTabShowsLeavesTheRow) {
    ASSERT_TRUE(StoreLoaded(TroveAvailable));
    ASSERT_TRUE(OpenTrove());
    const std::string path = Store()->Object().Path();
    const auto section = [&](const char* name) {
        const SceneObject* object =
            Store()->Object().Find(std::string("Sections/Content - Permanent Events/") + name);
        return object != nullptr && object->ActiveInHierarchy();
    };
    // The city's growth fund of the fixture world is the tab's other sub-section.
    ASSERT_TRUE(Pump([&] {
        return section("Growth Capital") ||
               !PlayerInput::TapIfReached(path + "/Sub Tabs/Sub Tab - Growth Capital");
    }));
    ASSERT_TRUE(section("Growth Capital"));
    PassMidnight();
    ASSERT_TRUE(Pump([] { return !UIResourceTroveStoreSection::Available(); }));
    ASSERT_TRUE(Pump([&] {
        const SceneObject* sub = PlayerInput::Find(path + "/Sub Tabs/Sub Tab - Resource Trove");
        return sub == nullptr || !sub->ActiveInHierarchy();
    })) << "the ended trove's sub-tab is no longer offered to a tap";
    EXPECT_EQ(Store()->CurrentTab, StoreTab::PermanentEvents);
    EXPECT_TRUE(section("Growth Capital"));
    EXPECT_TRUE(PlayerInput::Find(path + "/Sub Tabs/Sub Tab - Growth Capital")->ActiveInHierarchy());
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
