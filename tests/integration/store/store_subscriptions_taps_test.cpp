// The player's subscriptions in the store, played by taps against the local server: a player who
// holds the second builder's and the second research's subscriptions has both perks (two builder
// slots, two research queues) from the login; the store's Subscriptions tab shows both held
// subscriptions with their collect buttons; a tap collects the day's content (the server gives
// the gold and pushes the record), and the button then reads collected; the server refuses a
// second collection the same day. The more-information button opens the panel, which asks the
// platform store whether the subscription still renews: the second research's was cancelled there,
// so the panel shows its days left, collects, and subscribing again opens the store's page. The expired
// subscription grants nothing. The server's kingdom pass push adds the pass's boost and its end removes it.
// The fixed cards load their art: the picture pulses until the bundle's texts and picture by side
// have come, then the one-time ribbon shows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "integration/support/devserver.hpp"
#include "model/items/promo_pack_config.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/assets/assets.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/subscriptions/player_subscriptions.hpp"
#include "store/ui/cards/ui_component_red_ribbon.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/subscriptions/ui_store_pack_subscription.hpp"
#include "store/ui/subscriptions/ui_subscription_card_lists.hpp"
#include "store/ui/subscriptions/ui_subscription_information.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/recycling_list.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::integration {
namespace {

class StoreSubscriptionsTapsTest : public StoreTapsTest {
  protected:
    StoreSubscriptionsTapsTest() { StartGame(); }
    bool OpenOnTab(const std::string& tab) {
        if (!PlayerInput::TapIfReached(kGoldButton)) return false;
        const bool shown = Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
                   !current->IsTransitioning() && Store() != nullptr && Store()->isVisible;
        });
        return shown && Pump([&] {
                   return PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - " + tab);
               });
    }
    static UIComponentStorePack* Card(StoreTab tab, const std::string& id) {
        if (Store() == nullptr) return nullptr;
        for (UIComponentStorePack* card : Store()->Cards(tab)) {
            if (card->_currentProduct && card->_currentProduct->ProductBackEndId == id &&
                card->Object().ActiveInHierarchy())
                return card;
        }
        return nullptr;
    }
    static std::string Caption(const Weak<ScaleButton>& button) {
        const Text* text = button.Get() ? views::Caption(button.Get()) : nullptr;
        return text != nullptr ? text->text : std::string();
    }
    // The texts of the rows a fixed card's list shows, top to bottom.
    static std::vector<std::string> Rows(const UIComponentStorePack* card, bool townBonus) {
        std::vector<std::string> rows;
        const UISubscriptionCardLists* lists = card != nullptr ? UISubscriptionCardLists::Of(*card) : nullptr;
        const RecyclingList* list =
            lists == nullptr ? nullptr
                             : (townBonus ? lists->_townBonusScroller : lists->_dailyLootScroller).Get();
        if (list == nullptr || !list->Object().ActiveInHierarchy()) return rows;
        for (RecyclingCellView* view : list->ActiveCellViews()) {
            const auto* row = dynamic_cast<UISubscriptionCardListRow*>(view);
            if (row != nullptr && row->_name.Get() != nullptr) rows.push_back(row->_name->text);
        }
        return rows;
    }
    JsonObject Held(std::int64_t packId) const {
        const JsonObject state = dev.State();
        for (const auto& held : state.at("subscriptions").as_array()) {
            if (held.at("packId").as_int64() == packId) return held.as_object();
        }
        return {};
    }

    ScopedFixtureFile subscriber_{"scenarios/store-subscriber.json", "subscriptions.json"};
};

TEST_F(StoreSubscriptionsTapsTest, AHeldSubscriptionIsCollectedOnceADayByTap) {
    ASSERT_TRUE(StoreLoaded({}, Packs::Offered));
    // The login's subscriptions: two running ones grant their perks, the expired one nothing.
    EXPECT_EQ(Ports::Get<BuildingsPort>().NrOfBuilders(), 2);
    EXPECT_EQ(dev.State().at("builders").at("available").as_int64(), 2);
    EXPECT_EQ(Game::Instance().PlayerSubscriptions.size(), 3u);

    ASSERT_TRUE(OpenOnTab("Subscriptions"));
    ASSERT_TRUE(
        Pump([] { return Card(StoreTab::Subscriptions, "52") && Card(StoreTab::Subscriptions, "812"); }));
    UIComponentStorePack* builder = Card(StoreTab::Subscriptions, "52");
    EXPECT_TRUE(builder->_currentProduct->ReadyToCollect) << "a held subscription is not offered again";
    EXPECT_FALSE(builder->_buyButton->Object().ActiveSelf());
    EXPECT_EQ(Caption(builder->_collectButton), "Collect");
    // Under each fixed card its town bonus (perks, then permanent bonuses) and its daily loot.
    const std::vector<std::string> builderBonus = Rows(builder, true);
    ASSERT_EQ(builderBonus.size(), 1u);
    EXPECT_FALSE(builderBonus[0].empty());
    const std::vector<std::string> builderLoot = Rows(builder, false);
    ASSERT_EQ(builderLoot.size(), 2u);
    EXPECT_EQ(builderLoot[0], "120 Gold") << "the fourth month's gold";
    const UIComponentStorePack* researchCard = Card(StoreTab::Subscriptions, "812");
    const std::vector<std::string> researchBonus = Rows(researchCard, true);
    ASSERT_EQ(researchBonus.size(), 2u) << "the perk, then the permanent bonus";
    EXPECT_NE(researchBonus[0], researchBonus[1]);
    const std::vector<std::string> researchLoot = Rows(researchCard, false);
    ASSERT_EQ(researchLoot.size(), 2u);
    EXPECT_EQ(researchLoot[0], "150 Gold");
    EXPECT_EQ(builderLoot[1], researchLoot[1]) << "the same daily item";
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    const std::int64_t gold = dev.State().at("gold").as_int64();
    ASSERT_TRUE(PlayerInput::Tap(builder->_collectButton->Object()));
    ASSERT_TRUE(Pump([&] {
        UIComponentStorePack* shown = Card(StoreTab::Subscriptions, "52");
        return shown != nullptr && Caption(shown->_collectButton) == "Collected" &&
               !shown->_collectButton->interactable;
    }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(store::PlayerSubscriptions::kCollectRoute).back()),
              R"({"packId":52})");
    // The fourth month's gold: 100 + 3 x 10, capped at 120.
    EXPECT_EQ(dev.State().at("gold").as_int64(), gold + 120);
    EXPECT_TRUE(Held(52).at("collected").as_bool());
    ASSERT_TRUE(Pump([] { return static_cast<std::int64_t>(Game::Instance().m_GoldAmount) > 0; }));
    EXPECT_TRUE(Pump([] { return store::PlayerSubscriptions::Find(52)->IsCollected; }));
    // Collected: the large more-information button takes the collect button's place and opens the
    // panel on the held subscription, which the platform store reports as renewing.
    ASSERT_TRUE(Pump([] {
        const UIComponentStorePack* shown = Card(StoreTab::Subscriptions, "52");
        return shown != nullptr && shown->_moreInfoButtonLarge->Object().ActiveSelf() &&
               !shown->_collectButton->Object().ActiveSelf();
    }));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
    ASSERT_TRUE(PlayerInput::Tap(Card(StoreTab::Subscriptions, "52")->_moreInfoButtonLarge->Object()));
    ASSERT_TRUE(Pump([] {
        const UISubscriptionInformation* panel = UISubscriptionInformation::Find();
        return panel != nullptr && panel->IsShown() && panel->_subscription != nullptr &&
               panel->_subscription->PackId == 52;
    }));
    EXPECT_EQ(UISubscriptionInformation::Find()->_state, SubscriptionProductState::Subscribed);
    EXPECT_TRUE(UISubscriptionInformation::Find()->_unsubscribeButton->Object().ActiveSelf());
    EXPECT_FALSE(UISubscriptionInformation::Find()->_subscribedCollectButton->interactable) << "collected";
    ASSERT_TRUE(PlayerInput::Tap(UISubscriptionInformation::Find()->_closeButton->Object()));
    ASSERT_TRUE(Pump([] { return !UISubscriptionInformation::Find()->IsShown(); }));

    // The more-information button opens the panel on the held subscription.
    UIComponentStorePack* research = Card(StoreTab::Subscriptions, "812");
    ASSERT_TRUE(PlayerInput::Tap(research->_moreInfoButton->Object()));
    ASSERT_TRUE(Pump([] {
        const UISubscriptionInformation* panel = UISubscriptionInformation::Find();
        return panel != nullptr && panel->IsShown() && panel->_subscription != nullptr;
    }));
    UISubscriptionInformation* panel = UISubscriptionInformation::Find();
    // Cancelled at the platform store with 36 hours left: two days, collect and subscribe again.
    EXPECT_EQ(panel->_state, SubscriptionProductState::CanceledAndStillActive);
    EXPECT_FALSE(panel->_unsubscribeButton->Object().ActiveSelf());
    EXPECT_TRUE(panel->_resubscribeButton->Object().ActiveSelf());
    EXPECT_NE(panel->_subscribeInformationText->text.find("ends in 2 days"), std::string::npos)
        << panel->_subscribeInformationText->text;
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
    UrlOpener::Instance().Clear();
    ASSERT_TRUE(PlayerInput::Tap(panel->_resubscribeButton->Object()));
    EXPECT_EQ(UrlOpener::Instance().Opened(),
              std::vector<std::string>{"https://store.example/subscriptions/bg.sub.research"});
    // Collecting in the panel; a second collection the same day the server refuses.
    ASSERT_TRUE(PlayerInput::Tap(panel->_cancelledCollectButton->Object()));
    ASSERT_TRUE(Pump([this] { return Held(812).at("collected").as_bool(); }));
    ASSERT_TRUE(Pump([] {
        const UISubscriptionInformation* shown = UISubscriptionInformation::Find();
        return !shown->_cancelledCollectButton->interactable &&
               shown->_state == SubscriptionProductState::CanceledAndStillActive;
    }));
    int code = -1;
    RequestManager::Instance().Request(store::PlayerSubscriptions::kCollectRoute,
                                       store::PlayerSubscriptions::CollectBody(812),
                                       [&code](Response response) { code = response.Code(); });
    ASSERT_TRUE(Pump([&] { return code != -1; }));
    EXPECT_EQ(code, Response::FAIL) << "once a server day";
    ASSERT_TRUE(PlayerInput::Tap(panel->_closeButton->Object()));
    EXPECT_TRUE(Pump([] { return !UISubscriptionInformation::Find()->IsShown(); }));

    // The sub-tabs' dots: the expired one-line subscription, never collected, under Resources;
    // the two held auto-renewing ones count on their own tab, not in the Subscriptions list.
    ASSERT_TRUE(Pump([] {
        return Store()->CurrentTab == StoreTab::ResourcesGoldPacks ||
               !PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Resources & Gold Packs");
    }));
    const auto subTabDot = [](const std::string& name) -> const UIComponentRedDot* {
        const SceneObject* dot =
            PlayerInput::Find(Store()->Object().Path() + "/Sub Tabs/Sub Tab - " + name + "/Red Dot");
        return dot != nullptr ? dot->GetComponent<UIComponentRedDot>() : nullptr;
    };
    const auto shows = [](const UIComponentRedDot* dot) {
        const Canvas* canvas = dot != nullptr ? dot->_canvas.Get() : nullptr;
        return canvas != nullptr && canvas->Enabled() && dot->Object().ActiveInHierarchy();
    };
    ASSERT_TRUE(Pump([&] { return shows(subTabDot("Resources")); }));
    EXPECT_EQ(subTabDot("Resources")->Count(), 1);
    EXPECT_FALSE(shows(subTabDot("Subscriptions")));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // The resources list: the cards stand apart, none over another.
    ASSERT_TRUE(Pump([] {
        return PlayerInput::TapIfReached(Store()->Object().Path() + "/Sub Tabs/Sub Tab - Resources") ||
               Card(StoreTab::ResourcesGoldPacks, "30") != nullptr;
    }));
    ASSERT_TRUE(Pump([] { return Card(StoreTab::ResourcesGoldPacks, "30") != nullptr; }));
    std::vector<std::pair<float, float>> spans;
    for (const UIComponentStorePack* card : Store()->Cards(StoreTab::ResourcesGoldPacks)) {
        if (!card->Object().ActiveInHierarchy()) continue;
        const auto corners = card->Object().GetComponent<RectTransform>()->GetWorldCorners();
        spans.emplace_back(corners[0].y, corners[1].y);
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (std::size_t j = i + 1; j < spans.size(); ++j)
            EXPECT_TRUE(spans[i].second <= spans[j].first || spans[j].second <= spans[i].first)
                << "cards " << i << " and " << j << " overlap";
    }
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

TEST_F(StoreSubscriptionsTapsTest, TheServersKingdomPassPushAddsAndEndsItsBoost) {
    ASSERT_TRUE(StoreLoaded({}, Packs::Offered));
    const std::string pass(Booster::Name(Booster::CustomBoosters::kingdomPassBooster));
    JsonObject active;
    active["fromKingdomId"] = 3;
    active["expireAt"] = "2099-01-01 00:00:00";
    ASSERT_EQ(dev.Push("onRefreshKingdomPass", active), 1);
    ASSERT_TRUE(Pump([&] { return Game::Instance().FindActiveBooster(pass) != nullptr; }));
    EXPECT_TRUE(Game::Instance().m_User->KingdomPass.IsActive);
    ASSERT_EQ(dev.Push("onRefreshKingdomPass", JsonObject()), 1);
    ASSERT_TRUE(Pump([&] { return Game::Instance().FindActiveBooster(pass) == nullptr; }));
    EXPECT_NE(Game::Instance().m_User->KingdomPass.ExpireAt, kMinDateTime) << "the expiry stays";
}

TEST_F(StoreSubscriptionsTapsTest, TheFixedCardsLoadTheirArtBySide) {
    // The second builder's art as its bundle delivers it, over a few frames: titles and pictures
    // by side, marked one-time only. The second research's is this platform's stand-in.
    Addressables& catalogue = Addressables::Instance();
    catalogue.Register<PromoPackConfig>(
        "secondBuilder/config.asset",
        [] {
            auto config = std::make_shared<PromoPackConfig>();
            const std::string language = Localization::Instance().CurrentLanguage();
            config->hasSide = true;
            config->showOneTimeOnly = true;
            config->titleNorth = {{language, "Union Builder"}};
            config->titleSouth = {{language, "Rebel Builder"}};
            config->descriptionNorth = {{language, "A second builder for the Union"}};
            config->descriptionSouth = {{language, "A second builder for the South"}};
            return config;
        },
        5);
    for (const char* picture : {"secondBuilder/image1.png", "secondBuilder/image2.png"}) {
        catalogue.Register<Sprite>(
            picture,
            [picture] {
                return std::make_shared<Sprite>(Sprite{picture, "secondBuilder"});
            },
            5);
    }
    struct Unregister {
        ~Unregister() {
            for (const char* key :
                 {"secondBuilder/config.asset", "secondBuilder/image1.png", "secondBuilder/image2.png"})
                Addressables::Instance().Unregister(key);
        }
    } unregister;

    ASSERT_TRUE(StoreLoaded({}, Packs::Offered));
    ASSERT_TRUE(OpenOnTab("Subscriptions"));
    const auto art = [](const std::string& id) -> UIStorePackSubscription* {
        UIComponentStorePack* card = Card(StoreTab::Subscriptions, id);
        return card != nullptr ? card->Object().GetComponent<UIStorePackSubscription>() : nullptr;
    };
    // While the art loads the picture pulses and the loading indicator shows.
    ASSERT_TRUE(Pump([&] { return art("52") != nullptr && art("52")->IsLoading(); }));
    UIStorePackSubscription* builder = art("52");
    EXPECT_TRUE(builder->_loadingIndicator->ActiveInHierarchy());
    EXPECT_LT(builder->_packImage->color.r, UIStorePackSubscription::kPulseTo.r + 0.01f);
    ASSERT_TRUE(Pump([&] { return !builder->IsLoading(); }));
    const bool north = Game::Instance().m_User->GetPlayerSide() == PlayerSide::North;
    UIComponentStorePack* card = Card(StoreTab::Subscriptions, "52");
    EXPECT_EQ(card->_title->text, north ? "Union Builder" : "Rebel Builder");
    EXPECT_EQ(card->_description->text,
              north ? "A second builder for the Union" : "A second builder for the South");
    EXPECT_EQ(builder->_packImage->spriteName,
              north ? "secondBuilder/image1.png" : "secondBuilder/image2.png");
    EXPECT_FALSE(builder->_loadingIndicator->ActiveInHierarchy());
    // The one-time ribbon a moment later; the picture turns to its own colours.
    ASSERT_TRUE(Pump([&] { return card->_ribbonImage->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(card->_redRibbon->_text->text, "One time only");
    ASSERT_TRUE(Pump([&] { return builder->_packImage->color.r == 1.0f; }));
    // The second research's stand-in art names the pack.
    ASSERT_TRUE(Pump([&] { return art("812") != nullptr && !art("812")->IsLoading(); }));
    EXPECT_EQ(Card(StoreTab::Subscriptions, "812")->_title->text, "Second research");
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
