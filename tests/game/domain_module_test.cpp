// A domain plugs in through its module alone: installed by the composition root, it handles the
// routes of its choice on the route list, provides its ports, reads its parts of the initial data
// and follows the controller's life cycle; uninstalled, all of it is undone.
#include "core/game/domain_module.hpp"
#include "core/game/game_manager.hpp"
#include "game/domain_modules.hpp"
#include "game/game_root.hpp"
#include "platform/loop/engine.hpp"
#include "ui/ports/quests_port.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bluegray {
namespace {

// A port no installed domain answers yet.
class TestQuests final : public QuestsPort {
  public:
    void HideQuestHelperHighlight() override { ++hidden; }
    int hidden = 0;
};

class TestModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "test"; }
    void Install(DomainContext& context) override {
        accepted.push_back(context.HandlePush("onRefreshTile", [this](const JsonNode&) { ++tilePushes; }));
        accepted.push_back(context.HandlePush("onNoSuchRoute", [](const JsonNode&) {}));
        accepted.push_back(
            context.ReadGameData(GameDataPart::Bookmark, [this](const JsonNode&) { ++bookmarks; }));
        context.Provide<QuestsPort>(quests);
        context.Keep(context.Lifecycle().Reset.Subscribe([this] { ++resets; }));
    }
    std::vector<bool> accepted;
    TestQuests quests;
    int tilePushes = 0;
    int bookmarks = 0;
    int resets = 0;
};

TEST(DomainModuleTest, AModuleInstallsItsRoutesPortsReadersAndSubscriptionsThroughItsContext) {
    Engine engine;
    auto module = std::make_unique<TestModule>();
    TestModule& installed = *module;
    {
        GameRoot root(engine, GameRootOptions{});
        root.Install(std::move(module));
        EXPECT_EQ(installed.accepted, (std::vector<bool>{true, false, true}));
        EXPECT_EQ(root.Pushes().Owner("onRefreshTile"), "test");
        EXPECT_TRUE(GameDataReaders::Instance().Has(GameDataPart::Bookmark));
        Ports::Get<QuestsPort>().HideQuestHelperHighlight();
        EXPECT_EQ(installed.quests.hidden, 1);
        GameManager::Lifecycle.Reset.Invoke();
        EXPECT_EQ(installed.resets, 1);
        GameDataReaders::Instance().Read(GameDataPart::Bookmark, JsonObject{});
        EXPECT_EQ(installed.bookmarks, 1);

        // A second domain cannot take the route, nor the part.
        class Rival final : public DomainModule {
          public:
            std::string_view Name() const override { return "rival"; }
            void Install(DomainContext& context) override {
                route = context.HandlePush("onRefreshTile", [](const JsonNode&) {});
                part = context.ReadGameData(GameDataPart::Bookmark, [](const JsonNode&) {});
            }
            bool route = true;
            bool part = true;
        };
        auto rival = std::make_unique<Rival>();
        Rival& second = *rival;
        root.Install(std::move(rival));
        EXPECT_FALSE(second.route);
        EXPECT_FALSE(second.part);
        EXPECT_EQ(root.Pushes().Owner("onRefreshTile"), "test");
    }
    // The root is gone, and with it everything the modules installed.
    EXPECT_FALSE(Ports::IsProvided<QuestsPort>());
    EXPECT_FALSE(GameDataReaders::Instance().Has(GameDataPart::Bookmark));
    GameManager::Lifecycle.Reset.Invoke();
}

TEST(DomainModuleTest, TheProgramsModulesInstallWithoutClashing) {
    Engine engine;
    GameRoot root(engine, GameRootOptions{});  // installs DomainModules()
    for (const auto& module : DomainModules()) EXPECT_FALSE(module->Name().empty());
}

}  // namespace
}  // namespace bluegray
