// The piggy bank as a player meets it against the local server: the HUD's events button, the piggy
// bank's row and "Piggybank Event Window" at level 2 of 3 with its coins, milestones and the level's
// pack from the platform store; the shake waits for a rewarded video, comes on when one is ready,
// plays it through the outside services' rewarded-video handler, and a video watched to the end is
// rewarded by the server (the coins arrive by push) and starts
// the hour's cool-down; a skipped or failed video claims nothing and a refused claim records no
// view; the server refuses a second reward within the cool-down; a bank past its last level is
// finished early.
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/variants/piggy/event_video_ads.hpp"
#include "events/variants/piggy/ui/ui_window_piggy_bank_event.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/events/events_taps_fixture.hpp"
#include "items/ports/item_ads_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/standins/rewarded_videos.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/tooltip.hpp"
#include "services/ads/video_ads_handler.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

constexpr const char* kPiggyPlacement = "EventPiggyBank";

class PiggyBankTapsTest : public EventsTapsTest {
  protected:
    PiggyBankTapsTest() {
        RewardedVideos::Instance().Reset();
        RewardedVideos::Instance().playSeconds = 0.2;
        InAppStore::Instance().Clear();
    }
    ~PiggyBankTapsTest() override {
        RewardedVideos::Instance().Reset();
        Game::Instance().m_InAppPurchaseStoreItems.clear();
    }

    UIWindowPiggyBankEvent* OpenPiggyBank() {
        UIWindowEvents* window = OpenEvents();
        if (window == nullptr) return nullptr;
        UIEventListing* row = RowOf(*window, 102);
        if (row == nullptr || !TapInList(*window, row->Object())) return nullptr;
        if (!Pump([] { return Current() == UIWindowPiggyBankEvent::kScreenName; })) return nullptr;
        auto* piggy = ServiceLocator::Get<UIWindowPiggyBankEvent>();
        // Touches reach the window once its show animation has ended.
        if (piggy == nullptr || !Pump([piggy] { return !piggy->IsTransitioning(); })) return nullptr;
        return piggy;
    }
    static bool Usable(const Weak<Button>& button) { return button && button->interactable; }
    static bool ToastShows(const std::string& title) {
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return false;
        for (SceneObject* toast : toasts->Queued())
            for (Text* text : toast->GetComponentsInChildren<Text>(true))
                if (text->text == title) return true;
        return false;
    }
    void Frames(int frames) {
        Pump([&frames] { return --frames <= 0; });
    }
};

TEST_F(PiggyBankTapsTest, AVideoWatchedToTheEndShakesTheBankOncePerCoolDown) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(StorePacksArrived());
    auto product = std::make_shared<IAPStoreProduct>();
    product->ProductBackEndId = "98";
    product->price = "$1.99";
    Game::Instance().m_InAppPurchaseStoreItems.push_back(product);
    int opened = 0;
    Subscription counting = UIWindowPiggyBankEvent::OnOpenPiggyWindow.Subscribe([&opened] { ++opened; });

    UIWindowPiggyBankEvent* piggy = OpenPiggyBank();
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(opened, 1) << "the events button and rows recount when the window shows";
    EXPECT_EQ(piggy->CurrentEventLevel(), 2);
    std::string title = texts::Term("PiggyBankGenericTitle");
    title.replace(title.find("{STAGE}"), 7, "2/3");
    EXPECT_EQ(piggy->_titleText->text, title);
    EXPECT_EQ(piggy->_coinAmountText->text, "80");
    EXPECT_EQ(piggy->_milestone1Amount->text, "75");
    EXPECT_EQ(piggy->_milestone2Amount->text, "100");
    EXPECT_EQ(piggy->_coinSlider->value(), 80);
    EXPECT_EQ(piggy->_descriptionText->text, texts::Term("PiggyBankGenericDescription75to99"));
    EXPECT_EQ(piggy->_priceText->text, "$1.99");
    EXPECT_EQ(piggy->VideoAdsTimeSpan(), Seconds(3600));
    // This device has no ad network: no video is ready, so the shake waits and no cool-down shows.
    EXPECT_FALSE(Usable(piggy->_shakeButton));
    EXPECT_EQ(piggy->_cooldownShakeText->text, "");
    EXPECT_EQ(LayoutProblems(), "") << "the piggy-bank window";

    // The bank holds 75 % of the level: the open button buys the level's pack in the store.
    // It takes the store's purchase path: the server hears the payment intent first.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(piggy->_openButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.paymentsHandler.addIntent").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.paymentsHandler.addIntent")), R"([{"packId":"98"}])");

    // A video is ready: the shake comes on. A skipped video and one that fails claim nothing, and
    // the shake comes back with the next video.
    RewardedVideos& videos = RewardedVideos::Instance();
    videos.SetAvailable(true);
    ASSERT_TRUE(Pump([&] { return Usable(piggy->_shakeButton); }));
    for (const auto outcome : {RewardedVideos::Outcome::Skipped, RewardedVideos::Outcome::Failed}) {
        videos.SetOutcome(outcome);
        ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(piggy->_shakeButton->Object()); }));
        EXPECT_FALSE(Usable(piggy->_shakeButton)) << "inactive while the video plays";
        ASSERT_TRUE(Pump([&] { return !videos.IsPlaying() && Usable(piggy->_shakeButton); }));
    }
    EXPECT_EQ(videos.Shown(), (std::vector<std::string>{kPiggyPlacement, kPiggyPlacement}));
    EXPECT_TRUE(dev.Requests(event_video_ads::VideoAdsRewardRoute).empty());

    // Watched to the end: the server rewards the shake with the bank's coins and the hour's
    // cool-down starts.
    // The network reports the reward twice at once to the services' handler: it is claimed once.
    auto* ads = dynamic_cast<services::VideoAdsHandler*>(&Ports::Get<ItemAdsPort>());
    ASSERT_NE(ads, nullptr);
    Subscription reportedTwice =
        videos.OnRewarded.Subscribe([ads](const std::string& placement) { ads->OnRewarded(placement); });
    videos.SetOutcome(RewardedVideos::Outcome::Completed);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(piggy->_shakeButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return dev.Requests(event_video_ads::VideoAdsRewardRoute).size() == 1; }));
    Frames(20);
    EXPECT_EQ(boost::json::serialize(dev.Requests(event_video_ads::VideoAdsRewardRoute)),
              R"([{"eventId":"102"}])");
    ASSERT_TRUE(Pump([] { return ToastShows(texts::Term("PiggyWatchAdCompleteTitle")); }));
    ASSERT_TRUE(Pump([] { return UINotification::Instance()->Queued().empty(); }, std::chrono::seconds(15)))
        << "the toast goes";
    ASSERT_TRUE(Pump([&] { return piggy->_coinAmountText->text == "100"; }))
        << "80 coins and 25 capped at 100";
    EXPECT_EQ(piggy->_descriptionText->text, texts::Term("PiggyBankGenericDescriptionFull"));
    ASSERT_TRUE(Pump([&] {
        return piggy->_cooldownShakeText->text.rfind(texts::Term("PiggyBankShakeButtonCooldownTime") + " ",
                                                     0) == 0;
    })) << piggy->_cooldownShakeText->text;
    EXPECT_FALSE(Usable(piggy->_shakeButton));
    EXPECT_TRUE(dev.State().at("events").at("videoAds").as_object().contains("102"));
    EXPECT_EQ(LayoutProblems(), "") << "the window during the cool-down";
}

TEST_F(PiggyBankTapsTest, TheOpenButtonBuysTheLevelsPackAndTheBankMovesOn) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(StorePacksArrived());
    // The platform store's catalogue prices the level's pack.
    ASSERT_TRUE(Pump([] {
        for (const auto& product : Game::Instance().m_InAppPurchaseStoreItems)
            if (product && product->ProductBackEndId == "98" && product->price == "$1.99") return true;
        return false;
    }));
    UIWindowPiggyBankEvent* piggy = OpenPiggyBank();
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(piggy->_priceText->text, "$1.99");
    EXPECT_EQ(piggy->_descriptionText->text, texts::Term("PiggyBankGenericDescription75to99"));
    const std::int64_t gold = dev.State().at("gold").as_int64();

    // 80 of 100 coins: the open button buys the level's pack; the server delivers once the
    // platform has told it.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(piggy->_openButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.paymentsHandler.addIntent").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.paymentsHandler.addIntent")), R"([{"packId":"98"}])");
    ASSERT_TRUE(Pump([] {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == "98") return true;
        return false;
    }));
    JsonObject platform;
    platform["packId"] = 98;
    const JsonNode delivered = dev.Call("POST", "/platform/purchase", &platform).body;
    ASSERT_TRUE(delivered.as_object().contains("delivered")) << boost::json::serialize(delivered);
    EXPECT_EQ(dev.State().at("gold").as_int64(), gold + 250);

    // The bank is opened: the next level, empty, and the purchase is announced.
    std::string title = texts::Term("PiggyBankGenericTitle");
    title.replace(title.find("{STAGE}"), 7, "3/3");
    ASSERT_TRUE(Pump([&] { return piggy->CurrentEventLevel() == 3 && piggy->_titleText->text == title; }));
    EXPECT_EQ(piggy->_coinAmountText->text, "0");
    EXPECT_EQ(piggy->_milestone1Amount->text, "150");
    EXPECT_EQ(piggy->_priceText->text, "$4.99") << "the next level's pack";
    EXPECT_TRUE(Pump([] { return ToastShows(texts::Term("PurchaseCompletedSubTitle")); }));
    ASSERT_TRUE(Pump([] { return UINotification::Instance()->Queued().empty(); }, std::chrono::seconds(15)))
        << "the toast goes";

    // Short of the first milestone the open button explains itself in a title-only tooltip over
    // the window, which stays usable under it.
    ASSERT_TRUE(PlayerInput::Tap(piggy->_openButton->Object()));
    ASSERT_TRUE(Pump([] { return TooltipManager::Instance() && TooltipManager::Instance()->Current(); }));
    const DisplayedTooltip* tooltip = TooltipManager::Instance()->Current();
    std::vector<std::string> shown;
    for (const DisplayedTooltip::Field& field : tooltip->textFields)
        if (field.label) shown.push_back(field.label->text);
    EXPECT_EQ(shown, std::vector<std::string>{texts::Term("PiggyBankGenericOpenTooltipLessThan75")});
    EXPECT_EQ(dev.Requests("city.paymentsHandler.addIntent").size(), 1u) << "nothing more is bought";
    EXPECT_EQ(LayoutProblems(), "") << "the bank's tooltip over the window";
    EXPECT_TRUE(PlayerInput::TapIfReached(piggy->_infoButton->Object())) << "the window stays usable";
    TooltipManager::Instance()->HideAll();
}

TEST_F(PiggyBankTapsTest, ARefusedRewardRecordsNoViewAndTheServerKeepsTheCoolDown) {
    ASSERT_TRUE(Loaded());
    // A store that does not sell the level's pack.
    ASSERT_TRUE(StorePacksArrived());
    std::erase_if(Game::Instance().m_InAppPurchaseStoreItems,
                  [](const auto& product) { return product && product->ProductBackEndId == "98"; });
    RewardedVideos& videos = RewardedVideos::Instance();
    videos.SetAvailable(true);
    UIWindowPiggyBankEvent* piggy = OpenPiggyBank();
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(piggy->_priceText->text, texts::Term("NotActive")) << "no store product for the pack";
    ASSERT_TRUE(Pump([&] { return Usable(piggy->_shakeButton); }));
    // Without the pack's product the open button explains itself in its tooltip and buys nothing.
    ASSERT_TRUE(PlayerInput::Tap(piggy->_openButton->Object()));
    ASSERT_TRUE(Pump([] { return TooltipManager::Instance() && TooltipManager::Instance()->Current(); }));
    EXPECT_EQ(piggy->_tooltipTrigger->Parameters().at("TitleText"),
              texts::Term("PiggyBankGenericOpenTooltipLessThan75"));
    EXPECT_TRUE(InAppStore::Instance().Purchases().empty());
    EXPECT_TRUE(dev.Requests("city.paymentsHandler.addIntent").empty());
    TooltipManager::Instance()->Hide();

    // Refused: no view is recorded, so the shake is usable again at once.
    dev.Reply(event_video_ads::VideoAdsRewardRoute, boost::json::parse(R"({"code":500})").as_object());
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(piggy->_shakeButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return dev.Requests(event_video_ads::VideoAdsRewardRoute).size() == 1; }));
    ASSERT_TRUE(Pump([&] { return !videos.IsPlaying() && Usable(piggy->_shakeButton); }));
    EXPECT_EQ(piggy->_cooldownShakeText->text, "");
    auto* details = &std::dynamic_pointer_cast<UserGameEvent>(piggy->ShownEvent())->Details;
    EXPECT_EQ(details->LastAdViewedAtTimestamp, kMinDateTime);

    // A second claim within the hour is the server's to refuse, whatever the client believes.
    auto ask = [] {
        auto reply = std::make_shared<std::optional<std::int32_t>>();
        RequestManager::Instance().Request(event_video_ads::VideoAdsRewardRoute,
                                           event_video_ads::VideoAdWatchedBody(102),
                                           [reply](Response response) { *reply = response.Code(); });
        return reply;
    };
    auto first = ask();
    ASSERT_TRUE(Pump([&] { return first->has_value(); }));
    EXPECT_EQ(**first, 200);
    auto second = ask();
    ASSERT_TRUE(Pump([&] { return second->has_value(); }));
    EXPECT_EQ(**second, 500);

    // A piggy-bank event that is not the player's own leaves the window as it was.
    auto& events = Game::Instance().m_GameEvents;
    const auto kept = events;
    auto others = std::make_shared<AllianceGameEvent>(boost::json::parse(
        R"({"id": 900, "scope": "alliance", "type": "piggyBank", "piggyBankLevel": 1, "points": 5,
            "prizes": {"level1": {"pointsNeeded": 10, "packId": "p"}}})"));
    events.insert(events.begin(), others);
    piggy->Set();
    EXPECT_EQ(piggy->ShownEvent()->Id, 102);
    EXPECT_EQ(piggy->CurrentEventLevel(), 2);
    events = kept;

    // A bank past its last level is finished early: level 3 of 3, full, no buttons.
    details->PiggyBankLevel = 4;
    piggy->Set();
    EXPECT_EQ(piggy->CurrentEventLevel(), 3);
    EXPECT_TRUE(piggy->isEventFinishedEarly);
    EXPECT_FALSE(piggy->_openButton->Object().ActiveSelf());
    EXPECT_FALSE(piggy->_shakeButton->Object().ActiveSelf());
    EXPECT_EQ(piggy->_coinAmountText->text, texts::Term("MaxButton"));
    EXPECT_EQ(piggy->_coinSlider->value(), 200);
    EXPECT_EQ(piggy->_descriptionText->text, texts::Term("PiggyBankGenericDescriptionCollectState"));
    EXPECT_TRUE(piggy->_backgroundImageEffect->ActiveSelf());
    EXPECT_FALSE(piggy->_backgroundParticles->ActiveSelf());
    EXPECT_TRUE(GameManager::hasSeenPiggyWindow);
    ASSERT_TRUE(Pump([] { return UINotification::Instance()->Queued().empty(); }, std::chrono::seconds(15)))
        << "the shake's toast goes";
    EXPECT_EQ(LayoutProblems(), "") << "the bank finished early";
}

}  // namespace
}  // namespace bluegray::integration
