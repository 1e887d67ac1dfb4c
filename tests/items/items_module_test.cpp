// The module plugs the items into the game: the configuration event fills the catalogue, and the
// player data loader's running boosts are named by the booster catalogue; uninstalled, the booster
// question goes back to its neutral answer.
#include <gtest/gtest.h>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/push_registry.hpp"
#include "items/items_module.hpp"
#include "items/model/items_handler.hpp"
#include "model/state/game.hpp"
#include "model/state/player_data_loader.hpp"

namespace bluegray {
namespace {

TEST(ItemsModuleTest, TheConfigurationFillsTheCatalogueAndTheServersBoostsAreNamed) {
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    ItemsModule module;
    {
        DomainContext context("items", pushes, lifecycle);
        module.Install(context);

        lifecycle.ConfigData.Invoke(boost::json::parse(
            R"({"gameItems": {"1": {"category": "gold", "amount": 5}, "2": {"category": "peaceShield"}},
                "hiddenStoreItems": ["2"]})"));
        ItemsHandler& items = ItemsHandler::Instance();
        EXPECT_EQ(items.AllItemsDictCount(), 2u);
        EXPECT_EQ(items.HiddenStoreItems, std::vector<std::string>{"2"});

        Game game;
        PlayerLoginState state;
        PlayerDataLoader(game, state).LoadDataFromPlayer(boost::json::parse(
            R"({"boosts": {"castelSkin": {"finishAt": 0, "bonus": 0}, "castleSkin": {"finishAt": 0, "bonus": 0},
                           "troopAttack": {"finishAt": 0, "bonus": 10}}})"));
        std::vector<std::string> names;
        for (const auto& booster : game.ActiveBoosts) names.push_back(booster->BoosterName);
        EXPECT_EQ(names, (std::vector<std::string>{"castleSkin", "troopAttackBooster"}));

        // A re-login keeps the catalogue until the next configuration.
        lifecycle.Reset.Invoke();
        EXPECT_EQ(items.AllItemsDictCount(), 2u);
        lifecycle.ConfigData.Invoke(boost::json::parse(R"({"gameItems": {}})"));
        EXPECT_EQ(items.AllItemsDictCount(), 0u);
    }
    EXPECT_FALSE(Ports::IsProvided<BoostersPort>());
    EXPECT_EQ(Ports::Get<BoostersPort>().BoosterDefinitionName("castelSkin"), std::nullopt);
}

}  // namespace
}  // namespace bluegray
