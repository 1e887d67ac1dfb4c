// A domain plugs in through its module alone: installed by the composition root, it handles the
// routes of its choice on the route list, provides its ports, reads its keys of the login data,
// registers its screens with their hosts and follows the controller's life cycle; uninstalled, all
// of it is undone. (Two owners of one thing: ownership_clash_test.cpp.)
#include "core/game/domain_module.hpp"
#include "core/game/connected_screens.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/push_routes.hpp"
#include "events/ui/events_screens.hpp"
#include "foundation/engine/port_catalog.hpp"
#include "game/domain_modules.hpp"
#include "game/game_root.hpp"
#include "mail/ports/mail_windows.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "profile/ports/profile_windows.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_hosts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bluegray {
namespace {

// A port that no domain of the program answers.
class UnansweredPort {
  public:
    virtual ~UnansweredPort() = default;
    virtual void TryJoinPriorityChannel() {}
};

class TestStore final : public UnansweredPort {
  public:
    void TryJoinPriorityChannel() override { ++checked; }
    int checked = 0;
};

class TestModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "test"; }
    void Install(DomainContext& context) override {
        context.Provide<UnansweredPort>(store);
        accepted.push_back(context.HandlePushes({
            {"onRefreshConversionPath", [this](const JsonNode&) { ++marchPushes; }},
            {"onNoSuchRoute", [](const JsonNode&) {}},
        }));
        // A domain reads a key once: its second reader of the key is refused.
        accepted.push_back(context.ReadLoginData(
            {{"testBoosts", login_places::player::Boosts, [this](const JsonNode&) { ++boosters; }},
             {"testBoosts", login_places::player::Boosts, [this](const JsonNode&) { boosters += 10; }}}));
        context.RegisterScreens({
            {"Window - Test Map",
             [](SceneObject& parent) { return SceneObject::Create("Window - Test Map", &parent); }},
            {"Modal - Test Pin",
             [](SceneObject& parent) { return SceneObject::Create("Modal - Test Pin", &parent); },
             ScreenPlacement::MainScene},
            {"Window - Test Pin Box",
             [](SceneObject& parent) { return SceneObject::Create("Window - Test Pin Box", &parent); },
             ScreenPlacement::LoadedOnDemand, "Window - Test Map"},
        });
        context.RegisterScene("Test Battlefield", [](Scene&) { SceneObject::Create("Battlefield"); });
        context.KeepConnectedWhileOpen({"Window - Test Map"});
        context.Keep(context.Lifecycle().Reset.Subscribe([this] { ++resets; }));
    }
    std::vector<bool> accepted;
    TestStore store;
    int marchPushes = 0;
    int boosters = 0;
    int resets = 0;
};

TEST(DomainModuleTest, AModuleInstallsItsRoutesPortsReadersAndSubscriptionsThroughItsContext) {
    Engine engine;
    auto module = std::make_unique<TestModule>();
    TestModule& installed = *module;
    {
        GameRoot root(engine, GameRootOptions{});
        // Every route of the list has its domain: the test's module takes one from the store.
        root.Pushes().ClearHandler("onRefreshConversionPath", "store");
        root.Install(std::move(module));
        // The route not on the list is refused; the rest of the call went ahead.
        EXPECT_EQ(installed.accepted, (std::vector<bool>{false, false}));
        EXPECT_EQ(root.Pushes().Owner("onRefreshConversionPath"), "test");
        EXPECT_EQ(ScreenBuilders::Instance().Owner("Window - Test Map"), "test");
        const std::vector<std::string> placed = ScreenBuilders::Instance().PlacedInMainScene();
        EXPECT_NE(std::find(placed.begin(), placed.end(), "Modal - Test Pin"), placed.end());
        EXPECT_EQ(std::find(placed.begin(), placed.end(), "Window - Test Map"), placed.end())
            << "loaded on demand";
        EXPECT_EQ(LoginDataReaders::Instance().Owners(LoginMessage::Player, "testBoosts"),
                  std::vector<std::string>{"test"});
        ASSERT_NE(ScreenHosts::Instance().Find("Window - Test Pin Box"), nullptr);
        EXPECT_EQ(ScreenHosts::Instance().Find("Window - Test Pin Box")->container, "Window - Test Map");
        EXPECT_EQ(ScreenHosts::Instance().Find("Window - Test Pin Box")->owner, "test");
        EXPECT_TRUE(engine.Scenes().IsRegistered("Test Battlefield"));
        EXPECT_EQ(connected_screens::Names().back(), "Window - Test Map");
        Ports::Get<UnansweredPort>().TryJoinPriorityChannel();
        EXPECT_EQ(installed.store.checked, 1);
        GameManager::Lifecycle.Reset.Invoke();
        EXPECT_EQ(installed.resets, 1);
        LoginDataReaders::Instance().Read(LoginMessage::Player, JsonObject{{"testBoosts", JsonObject{}}});
        EXPECT_EQ(installed.boosters, 1);

        // A second domain reads its own share of the key; its port is refused (its other claims:
        // ownership_clash_test.cpp).
        class Rival final : public DomainModule {
          public:
            std::string_view Name() const override { return "rival"; }
            void Install(DomainContext& context) override {
                part = context.ReadLoginData(
                    {{"testBoosts", login_places::player::Boosts, [](const JsonNode&) {}}});
                try {
                    context.Provide<UnansweredPort>(store);
                } catch (const PortAlreadyProvided&) {
                    portRefused = true;
                }
            }
            TestStore store;
            bool part = true;
            bool portRefused = false;
        };
        auto rival = std::make_unique<Rival>();
        Rival& second = *rival;
        root.Install(std::move(rival));
        EXPECT_TRUE(second.part);
        EXPECT_EQ(LoginDataReaders::Instance().Owners(LoginMessage::Player, "testBoosts"),
                  (std::vector<std::string>{"test", "rival"}));
        EXPECT_TRUE(second.portRefused) << "a second provider of a port fails loudly";
        EXPECT_EQ(&Ports::Get<UnansweredPort>(), &installed.store);
    }
    // The root is gone, and with it everything the modules installed.
    EXPECT_FALSE(Ports::IsProvided<UnansweredPort>());
    EXPECT_FALSE(LoginDataReaders::Instance().Has(LoginMessage::Player, "testBoosts"));
    EXPECT_FALSE(ScreenBuilders::Instance().Has("Window - Test Map"));
    EXPECT_FALSE(ScreenBuilders::Instance().Has("Modal - Test Pin"));
    EXPECT_EQ(ScreenHosts::Instance().Find("Window - Test Pin Box"), nullptr);
    EXPECT_FALSE(engine.Scenes().IsRegistered("Test Battlefield"));
    EXPECT_TRUE(connected_screens::Names().empty());
    GameManager::Lifecycle.Reset.Invoke();
}

TEST(DomainModuleTest, TheProgramsModulesInstallWithoutClashing) {
    Engine engine;
    {
        GameRoot root(engine, GameRootOptions{});  // installs DomainModules()
        for (const auto& module : DomainModules()) EXPECT_FALSE(module->Name().empty());
        // Each domain registers its own: the chat its push, the trail and the tutorial their scenes.
        EXPECT_EQ(root.Pushes().Owner("onChatMessage"), "chat");
        EXPECT_TRUE(engine.Scenes().IsRegistered("Veldtrek"));
        EXPECT_TRUE(engine.Scenes().IsRegistered("Tutorial"));
        // The screens that keep the connection in the background, each named by its own domain.
        EXPECT_EQ(connected_screens::Names(),
                  (std::vector<std::string>{items_screens::SpeedUps, events_screens::PiggyBank,
                                            mail_screens::Mail, store_screens::Store,
                                            profile_screens::PlayerProfile, profile_screens::ProfileModal}));
    }
    EXPECT_TRUE(connected_screens::Names().empty()) << "undone with their modules";
    EXPECT_FALSE(engine.Scenes().IsRegistered("Veldtrek")) << "undone with the trail's module";
    EXPECT_FALSE(engine.Scenes().IsRegistered("Tutorial")) << "undone with the tutorial's module";
}

// Every push route of the server has its handler in the composed program: a domain's, or the
// controller's own for the player record; none is left to the stand-in that reads nothing.
TEST(DomainModuleTest, EveryPushRouteHasItsHandlerInTheComposedProgram) {
    Engine engine;
    GameRoot root(engine, GameRootOptions{});
    ASSERT_EQ(AllPushRoutes().size(), 144u);
    for (const std::string& route : AllPushRoutes()) EXPECT_FALSE(root.Pushes().IsStandIn(route)) << route;
}

// The listing of `bluegray --ports`: each port with the domain that answers it, or "neutral".
std::string PortLine(const std::string& port) {
    for (const std::string& line : PortCatalog::Lines()) {
        if (line.rfind(port + "  ", 0) == 0) return line;
    }
    return "(not listed)";
}

TEST(DomainModuleTest, ThePortListingNamesTheAnsweringDomainOrNeutral) {
    {
        Engine engine;
        GameRoot root(engine, GameRootOptions{});
        // Each port with the domain that answers it.
        const struct {
            const char* port;
            const char* domain;
        } answered[] = {
            {"ItemCityPort", "city"},
            {"ResearchPort", "military"},
            {"BoostersPort", "items"},
            {"QuestsPort", "quests"},
            {"MailPort", "mail"},
            {"StorePort", "store"},
            {"ItemVipPort", "store"},
            {"WebShopPort", "store"},
            {"ServicesPort", "services"},
            {"AnalyticsPort", "services"},
            {"AttributionPort", "services"},
            {"CityServicesPort", "services"},
            {"military::MilitaryServicesPort", "services"},
            {"store::StoreServicesPort", "services"},
            {"EventServicesPort", "services"},
            {"EventVideoRewardsPort", "events"},
            {"TutorialPort", "tutorial"},
            {"military::MilitaryTutorialPort", "tutorial"},
            {"ChatPort", "chat"},
        };
        for (const auto& c : answered) {
            const std::string expected = std::string(c.port) + "  " + c.domain + " (";
            EXPECT_EQ(PortLine(c.port).rfind(expected, 0), 0u) << c.port << ": " << PortLine(c.port);
        }
        (void)Ports::IsProvided<UnansweredPort>();
        const std::vector<std::string> lines = PortCatalog::Lines();
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [](const std::string& line) {
                                   return line.find("UnansweredPort  neutral") != std::string::npos;
                               }),
                  lines.end());
    }
    EXPECT_EQ(PortLine("ItemCityPort"), "ItemCityPort  neutral");
}

}  // namespace
}  // namespace bluegray
