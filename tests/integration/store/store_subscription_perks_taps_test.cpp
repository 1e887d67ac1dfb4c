// What the subscriptions' perks give a player, played by taps against the local server: the
// subscriber (the second builder's subscription running, the second research's cancelled with 36
// hours left) opens the queue panel in the city and finds a second builder's row and a second
// research queue's row. When the second research's subscription runs out the server pushes the
// ended record: the second research queue goes from the panel while the second builder stays, and
// the Subscriptions tab offers the second research's subscription again instead of its collect button.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "hud/queues/ui_component_new_queue_display_item.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "model/config/queue_timer.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/subscriptions/player_subscriptions.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/subscriptions/ui_subscription_information.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kGoldButton = "Interface/Main UI/Main Gold Button";

class StoreSubscriptionPerksTapsTest : public CityTapsTest {
  protected:
    StoreSubscriptionPerksTapsTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    ~StoreSubscriptionPerksTapsTest() override { Clock::SetOffset(Clock::Ticks::zero()); }

    // The panel opened by a tap on its handle, once its rows take touches; a panel already open is
    // closed first, so that it lists its rows afresh.
    UIComponentNewQueueDisplay* OpenPanel() {
        UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find();
        if (panel == nullptr) return nullptr;
        if (!panel->IsCollapsed()) {
            if (!TapWhenReady(panel->_toggleCollapseButton)) return nullptr;
            if (!Pump([&] { return panel->IsCollapsed(); })) return nullptr;
        }
        if (!TapWhenReady(panel->_toggleCollapseButton)) return nullptr;
        const bool open =
            Pump([&] { return !panel->IsCollapsed() && panel->_contentCanvasGroup.Get()->interactable; });
        return open ? panel : nullptr;
    }
    // The rows shown whose timer is of kind T, idle or running.
    template <typename T>
    static int RowsOf(const UIComponentNewQueueDisplay& panel) {
        int rows = 0;
        for (const UIComponentNewQueueDisplayItem* row : panel.RowsInOrder()) {
            if (row->Object().ActiveInHierarchy() &&
                std::dynamic_pointer_cast<T>(row->QueueTimer()) != nullptr)
                ++rows;
        }
        return rows;
    }
    // A row of the second builder's queue shows.
    static bool SecondBuildersRow(const UIComponentNewQueueDisplay& panel) {
        for (const UIComponentNewQueueDisplayItem* row : panel.RowsInOrder()) {
            if (row->Object().ActiveInHierarchy() && row->QueueTimer() &&
                row->QueueTimer()->GetStringType() == "upgrade2")
                return true;
        }
        return false;
    }
    static std::string ListedRows(const UIComponentNewQueueDisplay& panel) {
        std::string all;
        for (const UIComponentNewQueueDisplayItem* row : panel.RowsInOrder()) {
            const std::string kind = row->QueueTimer() ? row->QueueTimer()->GetStringType() : "none";
            all += fmt::format("[{}{}] ", kind, row->IsDummyTimer() ? " idle" : "");
        }
        return all;
    }
    // The server's clock and the client's server-corrected one move `seconds` forward.
    void PassTime(std::int64_t seconds) {
        dev.AdvanceClock(static_cast<double>(seconds));
        Clock::SetOffset(Clock::Offset() +
                         std::chrono::duration_cast<Clock::Ticks>(std::chrono::seconds(seconds)));
    }
    static UIWindowStore* Store() {
        return ServiceLocator::Has<UIWindowStore>() ? ServiceLocator::Get<UIWindowStore>() : nullptr;
    }
    bool OpenStoreOnSubscriptions() {
        if (!Pump([] { return GameManager::isStoreLoaded && PlayerInput::TapIfReached(kGoldButton); }))
            return false;
        const bool shown = Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
                   !current->IsTransitioning() && Store() != nullptr && Store()->isVisible;
        });
        return shown && Pump([] {
                   return PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Subscriptions");
               });
    }
    static UIComponentStorePack* Card(const std::string& id) {
        if (Store() == nullptr) return nullptr;
        for (UIComponentStorePack* card : Store()->Cards(StoreTab::Subscriptions)) {
            if (card->_currentProduct && card->_currentProduct->ProductBackEndId == id &&
                card->Object().ActiveInHierarchy())
                return card;
        }
        return nullptr;
    }

    ScopedFixtureFile subscriber_{"scenarios/store-subscriber.json", "subscriptions.json"};
};

TEST_F(StoreSubscriptionPerksTapsTest, TheSubscriptionsPerksAddQueueRowsUntilTheyRunOut) {
    ASSERT_TRUE(CityShown());
    EXPECT_EQ(Ports::Get<BuildingsPort>().NrOfBuilders(), 2);
    UIComponentNewQueueDisplay* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Pump([&] { return RowsOf<UpgradeBuildingTimer>(*panel) == 2; })) << ListedRows(*panel);
    EXPECT_TRUE(SecondBuildersRow(*panel)) << ListedRows(*panel);
    ASSERT_TRUE(Pump([&] { return RowsOf<ResearchTimer>(*panel) == 2; })) << ListedRows(*panel);
    // The panel's own parts (the city's tiles under it are covered, as they should be).
    EXPECT_EQ(SettledLayoutProblems([](const LayoutProblem& problem) {
                  return problem.Line().rfind("Interface/Main UI/New Queue Display", 0) == 0;
              }),
              "");

    // The second research's subscription ends 36 hours after the login; the server pushes the ended
    // record, and the perk it granted goes.
    PassTime(36 * 3600 + 60);
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_Perks->IsPerkAvailable("secondResearch"); }));
    EXPECT_FALSE(store::PlayerSubscriptions::Find(812)->IsActive());
    EXPECT_TRUE(Game::Instance().m_Perks->IsPerkAvailable("secondBuilder"));
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Pump([&] { return RowsOf<ResearchTimer>(*panel) == 1; })) << ListedRows(*panel);
    EXPECT_TRUE(SecondBuildersRow(*panel))
        << "the second builder's subscription still runs: " << ListedRows(*panel);

    // The store offers the ended subscription again: its card has the buy button, no collect button.
    ASSERT_TRUE(OpenStoreOnSubscriptions());
    ASSERT_TRUE(Pump([] {
        const UIComponentStorePack* card = Card("812");
        return card != nullptr && !card->_currentProduct->ReadyToCollect &&
               card->_buyButton->Object().ActiveInHierarchy();
    }));
    EXPECT_FALSE(Card("812")->_collectButton->Object().ActiveInHierarchy());
    ASSERT_NE(Card("52"), nullptr);
    EXPECT_TRUE(Card("52")->_currentProduct->ReadyToCollect) << "the second builder's still runs";
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // Its more-information button opens the panel on the offer, which the store's metric names.
    ASSERT_TRUE(PlayerInput::Tap(Card("812")->_moreInfoButton->Object()));
    ASSERT_TRUE(Pump([] {
        const UISubscriptionInformation* shown = UISubscriptionInformation::Find();
        return shown != nullptr && shown->IsShown() && shown->_storeProduct != nullptr;
    }));
    EXPECT_TRUE(Pump([&] {
        for (const JsonNode& body : dev.Requests("city.trackingHandler.store"))
            if (body == boost::json::parse(R"({"externalId":"812"})")) return true;
        return false;
    })) << boost::json::serialize(dev.Requests("city.trackingHandler.store"));
}

}  // namespace
}  // namespace bluegray::integration
