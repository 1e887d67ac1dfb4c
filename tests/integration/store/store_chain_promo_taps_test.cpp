// The store's chain promotion played by taps against the local server: the store's chain promotion
// tab lists the event's links in order with the countdown; the free link's claim, refused once, then
// accepted, moves the chain on (the server's push); the bought link goes through the store's purchase
// and the server takes it once the pack is delivered; the video link waits for a ready video, plays
// placement "EventChainPromo" and the server rewards it. The free link's reply comes after the
// server's push that moves the chain on: the section still takes taps once it has come.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "events/variants/piggy/event_video_ads.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/standins/rewarded_videos.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/ui/cards/ui_component_store_product_listing.hpp"
#include "store/ui/sections/ui_chain_promos_store_section.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/recycling_list.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kChainClaimRoute = "city.eventHandler.claimEventPrize";

class StoreChainPromoTapsTest : public StoreTapsTest {
  protected:
    StoreChainPromoTapsTest() {
        RewardedVideos::Instance().Reset();
        RewardedVideos::Instance().playSeconds = 0.2;
        StartGame();
    }
    ~StoreChainPromoTapsTest() override { RewardedVideos::Instance().Reset(); }
    static UIChainPromosStoreSection* Section() {
        UIWindowStore* store = Store();
        return store != nullptr ? store->ChainPromos.Get() : nullptr;
    }
    // The names of the shown links, in list order.
    static std::vector<std::string> Links() {
        std::vector<std::string> names;
        if (UIChainPromosStoreSection* section = Section()) {
            for (const auto& row : section->_chainPromoListings)
                if (row.Get() != nullptr) names.push_back(row->Object().Name());
        }
        return names;
    }
    static UIComponentChainPromoListing* Row(std::size_t index) {
        UIChainPromosStoreSection* section = Section();
        if (section == nullptr || index >= section->_chainPromoListings.size()) return nullptr;
        return section->_chainPromoListings[index].Get();
    }
    static std::string Caption(std::size_t index) {
        UIComponentChainPromoListing* row = Row(index);
        const Text* caption = row != nullptr ? views::Caption(row->_actionButton.Get()) : nullptr;
        return caption != nullptr ? caption->text : std::string();
    }
    // A tap that counts: the section takes taps again only once the claim before has its reply,
    // which may come after the server's push has already shown the chain moved on.
    static bool TapAction(std::size_t index) {
        UIComponentChainPromoListing* row = Row(index);
        return row != nullptr && row->_actionButton->IsInteractable() &&
               PlayerInput::TapIfReached(row->_actionButton->Object());
    }
    static bool ToastShows(const std::string& text) {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find(text) != std::string::npos) return true;
        return false;
    }
    bool OpenChainPromo() {
        if (!PlayerInput::TapIfReached(kGoldButton)) return false;
        return Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            if (current == nullptr || current->Object().Name() != UIWindowStore::kScreenName ||
                current->IsTransitioning())
                return false;
            if (Store()->CurrentTab != StoreTab::ChainPromo)
                PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Chain Promo");
            return Store()->CurrentTab == StoreTab::ChainPromo && Links().size() == 4;
        });
    }
    std::int64_t ChainPoints() const {
        const JsonObject state = dev.State();
        const auto& events = state.at("events").as_object();
        const auto* points = events.if_contains("points");
        if (points == nullptr || !points->as_object().contains("170")) return 1;
        return points->as_object().at("170").as_int64();
    }
    JsonNode PlatformPurchase(std::int64_t packId) const {
        JsonObject body;
        body["packId"] = packId;
        return dev.Call("POST", "/platform/purchase", &body).body;
    }
    static bool Awaiting(const std::string& id) {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == id) return true;
        return false;
    }
};

TEST_F(StoreChainPromoTapsTest, TheChainsFreeBoughtAndVideoLinksAreTakenInOrder) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenChainPromo());
    EXPECT_EQ(Links(),
              (std::vector<std::string>{"Link Free 1", "Link Purchase 2", "Link Video 3", "Link Free 4"}));
    EXPECT_EQ(Caption(0), texts::Term("EventClaimButton"));
    EXPECT_EQ(Row(0)->_ribbon->text, texts::Term("Free"));
    EXPECT_FALSE(Row(1)->_actionButton->interactable) << "locked until reached";
    EXPECT_TRUE(Row(1)->_lock->Object().ActiveSelf());
    EXPECT_EQ(Caption(1), "$1.99") << "the price of pack 22 from the platform store";
    EXPECT_EQ(Row(1)->_ribbon->text, "300% " + texts::Term("More"));
    // Each link lists its items in store product rows: the bought link's 5 of item 1001.
    ASSERT_TRUE(Pump([] { return Row(1)->_scroller->GetCellViewAtDataIndex(0) != nullptr; }));
    const auto* item =
        dynamic_cast<const UIComponentStoreProductListing*>(Row(1)->_scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->_name->text.empty());
    EXPECT_EQ(item->_amount->text, "5");
    EXPECT_EQ(Row(1)->_scroller->NumberOfCells(), 1);
    // The ribbons fade in.
    ASSERT_TRUE(Pump([] { return Row(0)->_ribbon->Object().GetComponent<CanvasGroup>()->alpha >= 1; }));
    ASSERT_TRUE(
        Pump([] { return Section()->_timeLeft->text.rfind(texts::Term("TimeLeft") + ": ", 0) == 0; }));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // A refused claim leaves the chain as it was, says so, and the section takes taps again.
    dev.Reply(kChainClaimRoute, boost::json::parse(R"({"code":500})").as_object());
    ASSERT_TRUE(Pump([] { return TapAction(0); }));
    ASSERT_TRUE(Pump([] { return ToastShows(texts::Term("PleaseTryAgainLater")); }));
    ASSERT_TRUE(Pump([] { return Section()->_canvasGroup->interactable; }));
    EXPECT_EQ(Links().front(), "Link Free 1");
    EXPECT_EQ(ChainPoints(), 1);

    // Accepted: the server moves the chain on and gives the link's items. Its reply comes well
    // after its push, so the rows show the chain moved on while the section still waits.
    dev.DelayReplies(kChainClaimRoute, 1500);
    ASSERT_TRUE(Pump([] { return TapAction(0); }));
    ASSERT_TRUE(
        Pump([] { return Links().front() == "Link Claimed 1" && Row(1)->_actionButton->interactable; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kChainClaimRoute).back()),
              R"({"prizeId":1,"eventId":"170"})");
    EXPECT_EQ(ChainPoints(), 2);
    EXPECT_FALSE(Row(0)->_actionButton->Object().ActiveSelf()) << "a taken link has no action";

    // The bought link: the store's purchase; the server takes the link once the pack is delivered.
    ASSERT_TRUE(Pump([] { return TapAction(1); }));
    ASSERT_TRUE(Pump([this] { return !dev.Requests("city.paymentsHandler.addIntent").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.paymentsHandler.addIntent").back()),
              R"({"packId":"22"})");
    ASSERT_TRUE(Pump([] { return Awaiting("22"); }, std::chrono::seconds(20)));
    EXPECT_TRUE(PlatformPurchase(22).as_object().contains("delivered"));
    ASSERT_TRUE(Pump([] { return Links().size() == 4 && Links()[1] == "Link Claimed 2"; }));
    EXPECT_EQ(ChainPoints(), 3);

    // The video link waits for a ready video, then plays the chain promotion's placement; the
    // server rewards the video and the chain moves on to its last link.
    EXPECT_EQ(Caption(2), texts::Term("WatchAdButton"));
    EXPECT_FALSE(Row(2)->_actionButton->interactable) << "no video ready";
    // The wait shows: the button and its caption grey while no video is ready, live again once one is.
    EXPECT_EQ(Row(2)->_actionButton->BackgroundImage->spriteName, "button_disabled");
    EXPECT_EQ(views::Caption(Row(2)->_actionButton.Get())->color, ScaleButton::kDisabledLabelColor);
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
    RewardedVideos::Instance().SetAvailable(true);
    ASSERT_TRUE(Pump([] { return Row(2)->_actionButton->BackgroundImage->spriteName == "button"; }));
    EXPECT_NE(views::Caption(Row(2)->_actionButton.Get())->color, ScaleButton::kDisabledLabelColor);
    ASSERT_TRUE(Pump([] { return TapAction(2); }));
    ASSERT_TRUE(Pump([] { return Links().size() == 4 && Links()[2] == "Link Claimed 3"; }));
    EXPECT_EQ(RewardedVideos::Instance().Shown(), (std::vector<std::string>{"EventChainPromo"}));
    EXPECT_EQ(dev.Requests(event_video_ads::ChainPromoVideoAdRewardRoute).size(), 1u);
    EXPECT_EQ(dev.State().at("events").at("chainPromoVideos").as_int64(), 1);
    EXPECT_EQ(ChainPoints(), 4);
    EXPECT_TRUE(Row(3)->_actionButton->interactable) << "the last link is current";
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
