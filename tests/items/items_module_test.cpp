// The module plugs the items into the game: the configuration event fills the catalogue, the
// interface's reward lines find its items, and the player data loader's running boosts are named by
// the booster catalogue; uninstalled, the questions go back to their neutral answers.
#include <gtest/gtest.h>

#include <map>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/push_registry.hpp"
#include "items/items_module.hpp"
#include "items/model/items_handler.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/game.hpp"
#include "model/state/player_data_loader.hpp"
#include "support/push_recorder.hpp"

namespace bluegray {
namespace {

// Runs the module through its whole life in one test: install, configuration, questions asked
// through the ports, a re-login, an emptying configuration and finally the end of the context.
TEST(ItemsModuleTest, TheConfigurationFillsTheCatalogueAndTheServersBoostsAreNamed) {
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    ItemsModule module;
    {
        // The context lives only inside this block. The checks after the closing brace expect both
        // ports to be gone, so it has to end before them, while the registry, lifecycle and module
        // declared above outlive it.
        DomainContext context("items", pushes, lifecycle);
        module.Install(context);

        // Item 2 is in the catalogue and in the hidden list as well, so a count of 2 shows that
        // hiding an item does not remove it from the catalogue.
        lifecycle.ConfigData.Invoke(boost::json::parse(
            R"({"gameItems": {"1": {"category": "gold", "amount": 5}, "2": {"category": "peaceShield"}},
                "hiddenStoreItems": ["2"]})"));
        ItemsHandler& items = ItemsHandler::Instance();
        EXPECT_EQ(items.AllItemsDictCount(), 2u);
        EXPECT_EQ(items.HiddenStoreItems, std::vector<std::string>{"2"});

        // The interface's reward lines find the catalogue's items.
        ItemsPort& catalogue = Ports::Get<ItemsPort>();
        items.playerOwnedItemsDict.Set(1, 3);
        const std::shared_ptr<Item> gold = catalogue.GetItem("1");
        ASSERT_NE(gold, nullptr);
        // Amount is the owned count of 3 set just above; the 5 from the configuration's "amount"
        // is read back through Quantity() further down.
        EXPECT_EQ(gold->Amount, 3);
        EXPECT_NE(gold, items.AllItemsDict().Find(1));  // a copy
        EXPECT_EQ(catalogue.GetItem(2)->ServerCategory(), "peaceShield");
        // An unknown number, a text that is no number and an empty id all give null rather than an
        // error.
        EXPECT_EQ(catalogue.GetItem("9"), nullptr);
        EXPECT_EQ(catalogue.GetItem("gold"), nullptr);
        EXPECT_EQ(catalogue.GetItem(""), nullptr);
        // The reward is a separate item: it carries 250 while its source keeps 5. Without a
        // quantity the source's own 5 is used, and an item of another category gives null.
        const auto reward = catalogue.AsGoldItem(*gold, 250u);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->Quantity(), 250u);
        EXPECT_EQ(gold->Quantity(), 5u);
        EXPECT_EQ(catalogue.AsGoldItem(*gold, std::nullopt)->Quantity(), 5u);
        EXPECT_EQ(catalogue.AsGoldItem(*catalogue.GetItem(2), 250u), nullptr);
        // Gold has an amount too, but only the troops item answers with one. That item is built
        // straight from JSON and never joins the catalogue.
        EXPECT_EQ(catalogue.TroopAmount(*gold), std::nullopt);
        EXPECT_EQ(catalogue.TroopAmount(
                      *items.GetInitItem(boost::json::parse(R"({"category": "troopsItem", "amount": 40})"))),
                  std::optional<std::int32_t>(40));
        // The handler is shared by the tests of this program, so the owned count must not stay
        // behind.
        items.playerOwnedItemsDict.Clear();

        Game game;
        PlayerLoginState state;
        PlayerDataLoader(game, state)
            .LoadDataFromPlayer(boost::json::parse(
                R"({"boosts": {"castelSkin": {"finishAt": 0, "bonus": 0}, "castleSkin": {"finishAt": 0, "bonus": 0},
                           "troopAttack": {"finishAt": 0, "bonus": 10}}})"));
        std::vector<std::string> names;
        for (const auto& booster : game.ActiveBoosts) names.push_back(booster->BoosterName);
        // Three entries give two boosters: the "castelSkin" spelling adds no name of its own, and
        // "troopAttack" appears under its catalogue name.
        EXPECT_EQ(names, (std::vector<std::string>{"castleSkin", "troopAttackBooster"}));

        // A re-login keeps the catalogue until the next configuration.
        lifecycle.Reset.Invoke();
        EXPECT_EQ(items.AllItemsDictCount(), 2u);
        // An empty item list is still a configuration and replaces the old catalogue, which also
        // leaves the shared handler empty.
        lifecycle.ConfigData.Invoke(boost::json::parse(R"({"gameItems": {}})"));
        EXPECT_EQ(items.AllItemsDictCount(), 0u);
    }
    EXPECT_FALSE(Ports::IsProvided<BoostersPort>());
    EXPECT_FALSE(Ports::IsProvided<ItemsPort>());
    // Get still returns an object to ask when nothing is provided; it answers with no name.
    EXPECT_EQ(Ports::Get<BoostersPort>().BoosterDefinitionName("castelSkin"), std::nullopt);
}

TEST(ItemsModuleTest, TheCommandersSeeATalentPartsIconAndTheOwnedCount) {
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    ItemsModule module;
    DomainContext context("items", pushes, lifecycle);
    module.Install(context);
    lifecycle.ConfigData.Invoke(boost::json::parse(
        R"({"gameItems": {"1": {"category": "gold", "amount": 5},
                          "2071": {"category": "commanderTalentParts", "icon": 71}}})"));
    ItemsHandler& items = ItemsHandler::Instance();
    items.playerOwnedItemsDict.Set(2071, 35);
    const ItemsPort& catalogue = Ports::Get<ItemsPort>();
    const auto part = catalogue.DescribeItem(2071);
    ASSERT_TRUE(part);
    // The icon number is given for the talent part only; gold has none, and its owned count is 0
    // because none was set.
    EXPECT_EQ(part->TalentIconID, std::optional<std::uint32_t>(71));
    EXPECT_EQ(part->Owned, 35);
    const auto gold = catalogue.DescribeItem(1);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->TalentIconID, std::nullopt);
    EXPECT_EQ(gold->Owned, 0);
    EXPECT_EQ(catalogue.DescribeItem(9), std::nullopt);
    items.playerOwnedItemsDict.Clear();
    // Emptied while the context is still alive, so that the module receives the event and the
    // shared handler keeps no items.
    lifecycle.ConfigData.Invoke(boost::json::parse(R"({"gameItems": {}})"));
}

TEST(ItemsModuleTest, TheBonusPushReplacesTheTableWholeOrNotAtAll) {
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    ItemsModule module;
    DomainContext context("items", pushes, lifecycle);
    module.Install(context);
    // The owner is the name given to the context above.
    EXPECT_EQ(pushes.Owner("onRefreshBonuses"), "items");
    testing::PushRecorder connection;
    pushes.DefineAll(connection);
    const PushHandler& push = connection.Handler("onRefreshBonuses");

    push(boost::json::parse(R"({"9": 12, "44": 3})"));
    const auto table = Bonuses::Current();
    EXPECT_EQ(table->ServerValue(9), 12);
    // The key "speed" is no bonus number, so the whole push is refused, its readable entry
    // included: the current table is still the same object, in which bonus 9 is 12 and not 15.
    push(boost::json::parse(R"({"9": 15, "speed": 3})"));
    EXPECT_EQ(Bonuses::Current(), table);
    // A re-login keeps the table; the next push replaces it.
    lifecycle.Reset.Invoke();
    EXPECT_EQ(Bonuses::Current(), table);
    push(boost::json::parse(R"({"1": 4})"));
    // The new table is not merged with the old one: bonus 9 is missing from the last push and
    // reads 0.
    EXPECT_EQ(Bonuses::Current()->ServerValue(9), 0);
    EXPECT_EQ(Bonuses::Current()->ServerValue(1), 4);
    // The current table is reached through static calls and would otherwise outlast the test.
    Bonuses::Publish(nullptr);
}

}  // namespace
}  // namespace bluegray
