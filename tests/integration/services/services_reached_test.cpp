// The outside services as a player meets them in the running game against the local server: a tap
// sends its metric on the metric route with exactly its keys (and the analytics services hear the
// same metric with text values); the metric path drops disabled names on both paths, keeps
// booleans as JSON for the server, goes on when the analytics service fails and sends nothing
// while tracking is off; app links open the events window, report "deepLink" and open nothing for
// a wrong store tab, a screen off the link list or during the tutorial; the push token and the
// opened notification go with the login.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/ports/services_port.hpp"
#include "core/start/start_scene_manager.hpp"
#include "events/ports/events_windows.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/support/devserver.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/analytics_service.hpp"
#include "platform/standins/app_links.hpp"
#include "platform/standins/attribution_service.hpp"
#include "platform/standins/push_messaging.hpp"
#include "platform/standins/review_dialog.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "services/rate/rate_my_app.hpp"
#include "services/rate/ui_modal_rate_app.hpp"
#include "services/rate/ui_modal_rate_app_claim_reward.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kTracking = "city.trackingHandler.";
constexpr const char* kPiggyBankWindow = "Piggybank Event Window";

class ServicesReachedTest : public LoadedGameTest {
  protected:
    ServicesReachedTest() {
        AnalyticsService::Instance().Clear();
        AppLinks::Instance().Reset();
        PushMessaging::Instance().Reset();
    }
    ~ServicesReachedTest() override {
        EndGame();
        PushMessaging::Instance().Reset();
        AppLinks::Instance().Reset();
    }
    void StartGame() {
        Screen::SetSize(1080, 1920);
        LoadedGameTest::StartGame();
    }
    // The bodies the server received on a metric's route, as JSON texts.
    std::vector<std::string> Metrics(const std::string& name) const {
        std::vector<std::string> out;
        for (const JsonNode& body : dev.Requests(kTracking + name))
            out.push_back(boost::json::serialize(body));
        return out;
    }
    // Sends a marker metric and waits for it: every metric sent before it has arrived by then.
    bool Settled(int marker) {
        const std::string name = "servicesMarker" + std::to_string(marker);
        GameManager::Instance()->LogMetric(name, {});
        return Pump([&] { return !Metrics(name).empty(); });
    }
    static std::vector<std::string> ProblemsUnder(const std::string& name) {
        std::vector<std::string> lines;
        for (const LayoutProblem& problem : LayoutCheck::Run())
            if (problem.Line().find(name) != std::string::npos) lines.push_back(problem.Line());
        return lines;
    }
    static bool AnalyticsHeard(const std::string& name, const AnalyticsService::Parameters& parameters) {
        for (const auto& record : AnalyticsService::Instance().Records())
            if (record.kind == AnalyticsService::Kind::Event && record.name == name &&
                record.parameters == parameters)
                return true;
        return false;
    }
};

TEST_F(ServicesReachedTest, ATapSendsItsMetricWithItsKeysToTheServerAndTheAnalytics) {
    StartGame();
    ASSERT_TRUE(Loaded());
    SceneObject* items = PlayerInput::Find("Interface/Main UI/Bottom Menu/Items");
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*items));
    ASSERT_TRUE(Pump([&] { return !Metrics("tapOnItemsButton").empty(); }));
    EXPECT_EQ(Metrics("tapOnItemsButton").back(), R"({"location":"city"})");
    EXPECT_TRUE(AnalyticsHeard("tapOnItemsButton", {{"location", "city"}}));
}

// The city tutorial ends at once for a player past it (the local world's player is) and tells the
// attribution service, which hears the onboarding's in-app event once for the one finish.
TEST_F(ServicesReachedTest, TheFinishedOnboardingReachesTheAttributionServiceAsItsEvent) {
    const std::size_t before = AttributionService::Instance().Events("onboardingCompleted").size();
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(
        Pump([&] { return AttributionService::Instance().Events("onboardingCompleted").size() > before; }));
    const auto sent = AttributionService::Instance().Events("onboardingCompleted");
    EXPECT_EQ(sent.size(), before + 1);
    EXPECT_TRUE(sent.back().values.empty());
}

TEST_F(ServicesReachedTest, TheMetricPathDropsDisabledNamesKeepsBooleansAndOutlivesAnalyticsFailures) {
    StartGame();
    ASSERT_TRUE(Loaded());
    GameManager& controller = *GameManager::Instance();
    Game::Instance().ExcludedMetrics = {"tapMapHomeButton"};

    auto* start = FindObjectOfType<StartSceneManager>(true);
    ASSERT_NE(start, nullptr);
    controller.LogMetric("tapMapHomeButton", {});        // disabled: main path
    start->LogMetric("tapMapHomeButton", JsonObject{});  // disabled: start path
    controller.LogMetric("tapMapFullscreenButton", JsonObject{{"state", true}});
    AnalyticsService::Instance().FailNextEvent();
    controller.LogMetric("tapMapBookmarksButton", {});  // the analytics step throws, the server step runs
    ASSERT_TRUE(Settled(1));
    EXPECT_TRUE(Metrics("tapMapHomeButton").empty());
    EXPECT_EQ(Metrics("tapMapFullscreenButton"), std::vector<std::string>{R"({"state":true})"});
    EXPECT_TRUE(AnalyticsHeard("tapMapFullscreenButton", {{"state", "true"}}));
    EXPECT_EQ(Metrics("tapMapBookmarksButton"), std::vector<std::string>{"{}"});

    auto* remote = FindObjectOfType<RemoteConfigManager>();
    ASSERT_NE(remote, nullptr);
    remote->CanSendTrackingEvents = false;
    AnalyticsService::Instance().Clear();
    controller.LogMetric("tapMapWonderButton", {});
    PumpFor(*engine, std::chrono::milliseconds(300));
    remote->CanSendTrackingEvents = true;
    ASSERT_TRUE(Settled(2));
    EXPECT_TRUE(Metrics("tapMapWonderButton").empty());
    EXPECT_FALSE(AnalyticsHeard("tapMapWonderButton", {}));
}

struct ActiveTutorial final : TutorialPort {
    bool IsTutorialActive() const override { return true; }
};

TEST_F(ServicesReachedTest, AnEventLinkOpensTheEventsWindowAndEveryLinkIsReported) {
    StartGame();
    ASSERT_TRUE(Loaded());
    AppLinks::Instance().Activate("bluegray://event?PiggyBank");
    // The events window opens on the piggy bank, which shows its own window.
    EXPECT_TRUE(Pump([] { return Current() == kPiggyBankWindow && !Screens()->IsChangePending(); }))
        << Current();
    ASSERT_TRUE(Pump([&] { return !Metrics("deepLink").empty(); }));
    EXPECT_EQ(Metrics("deepLink").back(), R"({"link":"event","parameter":"PiggyBank","userId":1001})");

    Screens()->HideAll();
    ASSERT_TRUE(Pump([] { return UnsettledCurrent() != kPiggyBankWindow && !Screens()->IsChangePending(); }))
        << Current();
    struct Case {
        const char* url;
        const char* body;
    };
    const Case cases[] = {
        {"bluegray://store?featured", R"({"link":"store","parameter":"featured","userId":1001})"},
        {"bluegray://window?Modal - Settings",
         R"({"link":"window","parameter":"Modal - Settings","userId":1001})"},
        {"bluegray://nothing", R"({"link":"nothing","parameter":"","userId":1001})"},
    };
    for (const Case& c : cases) {
        const std::size_t before = Metrics("deepLink").size();
        const std::string shown = UnsettledCurrent();
        AppLinks::Instance().Activate(c.url);
        ASSERT_TRUE(Pump([&] { return Metrics("deepLink").size() > before; })) << c.url;
        EXPECT_EQ(Metrics("deepLink").back(), c.body) << c.url;
        EXPECT_EQ(UnsettledCurrent(), shown) << c.url;
    }

    ActiveTutorial tutorial;
    testing::ScopedPort<TutorialPort> tutorialRuns{tutorial};
    const std::size_t before = Metrics("deepLink").size();
    AppLinks::Instance().Activate("bluegray://event?PiggyBank");
    ASSERT_TRUE(Pump([&] { return Metrics("deepLink").size() > before; }));
    EXPECT_EQ(Metrics("deepLink").back(),
              R"({"link":"event","parameter":"PiggyBank","userId":1001,"tutorialActive":true})");
    EXPECT_NE(UnsettledCurrent(), kPiggyBankWindow);
    EXPECT_NE(UnsettledCurrent(), events_screens::Events);
}

TEST_F(ServicesReachedTest, ThePushTokenAndTheOpenedNotificationGoWithTheLogin) {
    Screen::SetSize(1080, 1920);
    MakeRoot();
    PushMessaging::Instance().DeliverToken("device-push-token");
    PushMessaging::Instance().DeliverMessage({true, {{"screen", "mail"}, {"id", std::nullopt}}});
    PushMessaging::Instance().DeliverMessage({false, {{"ignored", "yes"}}});  // not opened: not sent
    root->Start();
    ASSERT_TRUE(Loaded());
    const JsonArray logins = dev.Requests("connector.entryHandler.entry");
    ASSERT_FALSE(logins.empty());
    const JsonObject& login = logins.back().as_object();
    EXPECT_EQ(login.at("pushNotificationId"), "device-push-token");
    EXPECT_EQ(login.at("windowLocationHref"), R"({"screen":"mail","id":""})");
    // The device's rating goes with it too.
    EXPECT_EQ(login.at("deviceScore").to_number<double>(), Ports::Get<ServicesPort>().DeviceScore());
}

// The services start beside the start scene's manager: the notification permission's metrics, asked
// for before the manager is up, still reach the server once the player is known.
TEST_F(ServicesReachedTest, TheNotificationPermissionsMetricsAskedAtStartReachTheServer) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Settled(1));
    const std::vector<std::string> sent = Metrics("loadingScreen");
    EXPECT_NE(std::find(sent.begin(), sent.end(), R"({"NotificationPermission":"requestUserPermission"})"),
              sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), R"({"NotificationPermission":"NotRequested"})"),
              sent.end());
}

// The rate prompt as the server raises it: the completed castle quest 31 shows "Rate App Modal",
// whose rate answer reaches the server's metric route and, under a gift version, leaves the gift
// for the thank-you modal, which the next start shows and its button takes back.
TEST_F(ServicesReachedTest, ACompletedCastleQuestAsksForARatingAndTheGiftIsClaimedByTaps) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([this] { return TermsIn(); }));
    GameManager::shouldShowRateMyApp = true;
    GameManager::shouldShowRateMyAppGift = true;
    Game::Instance().RateMyAppVersion = services::RateMyAppVersion::InAppIntrusiveText;
    ASSERT_GE(dev.Push("onQuestCompleted", JsonObject{{"id", 31}}), 1);
    ASSERT_TRUE(Pump([] {
        return Current() == UIModalRateApp::kScreenName && !Screens()->IsChangePending();
    })) << Current();
    auto* modal = dynamic_cast<UIModalRateApp*>(Screens()->Current.Get());
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(Pump([&] { return !modal->IsTransitioning(); }));
    EXPECT_TRUE(ProblemsUnder(UIModalRateApp::kScreenName).empty())
        << ProblemsUnder(UIModalRateApp::kScreenName).front();
    EXPECT_TRUE(modal->_giftArea.Get()->ActiveInHierarchy());

    // A second trigger while the prompt is open opens no second one.
    ASSERT_GE(dev.Push("onQuestCompleted", JsonObject{{"id", 48}}), 1);
    ASSERT_TRUE(PlayerInput::Tap(modal->_rateButton.Get()->Object()));
    ASSERT_TRUE(Pump([&] { return !Metrics("rateMyApp").empty(); }));
    EXPECT_EQ(Metrics("rateMyApp"), std::vector<std::string>{R"({"rated":"YES","trigger":"CastleLevel3"})"});
    EXPECT_TRUE(Pump([] { return UnsettledCurrent() != UIModalRateApp::kScreenName; })) << Current();
    EXPECT_EQ(Settings::Instance().GetString(services::kRateAppRewardSetting), "true");
    EXPECT_FALSE(GameManager::shouldShowRateMyApp);

    Ports::Get<ServicesPort>().TryShowRateMyAppForce();
    ASSERT_TRUE(Pump([] {
        return Current() == UIModalRateAppClaimReward::kScreenName && !Screens()->IsChangePending();
    })) << Current();
    auto* thanks = dynamic_cast<UIModalRateAppClaimReward*>(Screens()->Current.Get());
    ASSERT_NE(thanks, nullptr);
    EXPECT_TRUE(Pump([&] { return !thanks->IsTransitioning(); }));
    EXPECT_TRUE(ProblemsUnder(UIModalRateAppClaimReward::kScreenName).empty())
        << ProblemsUnder(UIModalRateAppClaimReward::kScreenName).front();
    ASSERT_TRUE(PlayerInput::Tap(thanks->_claimButton.Get()->Object()));
    EXPECT_TRUE(Pump([] { return UnsettledCurrent() != UIModalRateAppClaimReward::kScreenName; }))
        << Current();
    EXPECT_FALSE(Settings::Instance().HasKey(services::kRateAppRewardSetting));
    EXPECT_EQ(Metrics("rateMyApp").size(), 1u);
}

// The server's fixture NAME.json with its fragments merged in, as the server reads it, edited and
// put under the state folder for one test (the server reads it in place of its own).
class EditedWorldFile {
  public:
    template <typename Edit>
    EditedWorldFile(const std::string& name, Edit edit) {
        const std::filesystem::path fixtures =
            std::filesystem::path(BLUEGRAY_SOURCE_DIR) / "devserver" / "fixtures";
        JsonNode document = Read(fixtures / (name + ".json"));
        const std::filesystem::path fragments = fixtures / (name + ".d");
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(fragments))
            for (const auto& entry : std::filesystem::directory_iterator(fragments))
                if (entry.path().extension() == ".json") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) Merge(document, Read(file));
        edit(document);
        const std::filesystem::path dir = std::filesystem::path(DevServer::StateDir()) / "fixtures";
        std::filesystem::create_directories(dir);
        path_ = dir / (name + ".json");
        std::ofstream(path_, std::ios::trunc) << boost::json::serialize(document);
    }
    ~EditedWorldFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    EditedWorldFile(const EditedWorldFile&) = delete;
    EditedWorldFile& operator=(const EditedWorldFile&) = delete;

  private:
    static JsonNode Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return boost::json::parse(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    // As the server merges a fragment: objects key by key, anything else replaced.
    static void Merge(JsonNode& base, const JsonNode& extra) {
        if (!base.is_object() || !extra.is_object()) {
            base = extra;
            return;
        }
        for (const auto& [key, value] : extra.get_object()) {
            JsonObject& object = base.get_object();
            if (JsonNode* there = object.if_contains(key)) {
                Merge(*there, value);
            } else {
                object[key] = value;
            }
        }
    }
    std::filesystem::path path_;
};

// A world that asks its player to rate, with the gift, under the in-app text version: the rate
// answer on a desktop without in-app review opens the store page, and the local server credits the
// thank-you modal's 500 gold where the rating's metric arrives, once.
TEST_F(ServicesReachedTest, RateOpensTheStorePageWithoutInAppReviewAndTheServerCreditsTheGift) {
    EditedWorldFile config("queryEntry", [](JsonNode& document) {
        document.at("config").as_object()["rateMyAppVersion"] = 5;  // InAppIntrusiveText
    });
    EditedWorldFile init("initGame", [](JsonNode& document) {
        JsonObject& player = document.at("msg").at("player").as_object();
        player["shouldShowRateMyApp"] = true;
        player["shouldShowRateMyAppGift"] = true;
    });
    UrlOpener::Instance().Clear();
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([this] { return TermsIn(); }));
    EXPECT_TRUE(GameManager::shouldShowRateMyApp) << "the server's player data ask for a rating";
    EXPECT_TRUE(GameManager::shouldShowRateMyAppGift);
    EXPECT_EQ(Game::Instance().RateMyAppVersion, services::RateMyAppVersion::InAppIntrusiveText);
    const std::int64_t gold = dev.State().at("gold").as_int64();

    ASSERT_GE(dev.Push("onQuestCompleted", JsonObject{{"id", 31}}), 1);
    ASSERT_TRUE(Pump([] {
        return Current() == UIModalRateApp::kScreenName && !Screens()->IsChangePending();
    })) << Current();
    auto* modal = dynamic_cast<UIModalRateApp*>(Screens()->Current.Get());
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(Pump([&] { return !modal->IsTransitioning(); }));
    ASSERT_TRUE(PlayerInput::Tap(modal->_rateButton.Get()->Object()));
    ASSERT_TRUE(Pump([&] { return !Metrics("rateMyApp").empty(); }));
    EXPECT_TRUE(Pump([] { return UnsettledCurrent() != UIModalRateApp::kScreenName; })) << Current();
    EXPECT_EQ(ReviewDialog::Instance().Launches(), 0u) << "no review dialog to launch here";
    const std::vector<std::string> opened = UrlOpener::Instance().Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened.front().find("/store/apps/details?id="), std::string::npos) << opened.front();

    // The server credits the gift and pushes the new amount, which the player's gold shows.
    ASSERT_TRUE(Pump([&] { return dev.State().at("gold").as_int64() == gold + 500; }));
    ASSERT_TRUE(Pump([&] { return static_cast<std::int64_t>(Game::Instance().m_GoldAmount) == gold + 500; }));
    EXPECT_EQ(Settings::Instance().GetString(services::kRateAppRewardSetting), "true");
    EXPECT_FALSE(dev.State().at("rating").at("gift").as_bool());

    // The thank-you modal's promise holds: its button takes the marker back, and a second rating
    // metric credits nothing more.
    Ports::Get<ServicesPort>().TryShowRateMyAppForce();
    ASSERT_TRUE(Pump([] {
        return Current() == UIModalRateAppClaimReward::kScreenName && !Screens()->IsChangePending();
    })) << Current();
    auto* thanks = dynamic_cast<UIModalRateAppClaimReward*>(Screens()->Current.Get());
    ASSERT_NE(thanks, nullptr);
    EXPECT_TRUE(Pump([&] { return !thanks->IsTransitioning(); }));
    ASSERT_TRUE(PlayerInput::Tap(thanks->_claimButton.Get()->Object()));
    EXPECT_TRUE(Pump([] { return UnsettledCurrent() != UIModalRateAppClaimReward::kScreenName; }))
        << Current();
    ASSERT_NE(GameManager::Instance(), nullptr);
    GameManager::Instance()->LogMetric("rateMyApp", JsonObject{{"rated", "YES"}, {"trigger", "MoreMenu"}});
    ASSERT_TRUE(Pump([&] { return Metrics("rateMyApp").size() == 2; }));
    EXPECT_EQ(dev.State().at("gold").as_int64(), gold + 500);
}

}  // namespace
}  // namespace bluegray::integration
