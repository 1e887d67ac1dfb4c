// The module plugs the map into the game: the configuration event fills the map's tables, the
// login data's landmarks and killed monster levels reach them, the wonder tiles are computed once a
// frame after the controller asks, and the item use's forest question is the war zone's.
#include "map/map_module.hpp"

#include <gtest/gtest.h>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/push_registry.hpp"
#include "map/definitions/forts_handler.hpp"
#include "map/definitions/monsters.hpp"
#include "model/state/game.hpp"
#include "model/state/game_data_readers.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {
namespace {

JsonNode ModuleJson(const char* text) {
    return boost::json::parse(text);
}

class MapModuleTest : public ::testing::Test {
  protected:
    MapModuleTest() { module.Install(context); }
    ~MapModuleTest() override {
        context.Uninstall();
        Game& game = Game::Instance();
        game.m_Landmarks.clear();
        game.Wonders.clear();
        game.WonderTiles.clear();
        game.KingdomForestTiles.clear();
        game.KingdomWonderMarginTiles.clear();
        game.Monsters.reset();
        game.Forts.reset();
    }
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    MapModule module;
    DomainContext context{"map", pushes, lifecycle};
};

TEST_F(MapModuleTest, TheConfigurationAndTheLoginDataFillTheMapsTables) {
    lifecycle.ConfigData.Invoke(
        ModuleJson(R"({"newMonsters": {"1": {"staminaCost": 4, "levels": {"2": {"type": 2}}}},
                                         "newForts": {"1": {"staminaCost": 9}}})"));
    Game& game = Game::Instance();
    ASSERT_TRUE(game.Monsters);
    EXPECT_EQ(game.Monsters->GetStaminaCost(1), 4);
    EXPECT_EQ(game.Forts->GetDetails(1).StaminaCost, 9);

    GameDataReaders& readers = GameDataReaders::Instance();
    readers.Read(GameDataPart::LastKilledMonsterLevel, JsonNode(6));
    readers.Read(GameDataPart::LastKilledSuperWonderMonsterLevel, JsonNode(2));
    EXPECT_EQ(game.Monsters->GetLastKilledMonsterLevel(1), 6);
    EXPECT_EQ(game.Monsters->GetLastKilledMonsterLevel(2), 2);

    // The loader adds each landmark's entry, then hands it over to be filled.
    game.m_Landmarks[33].push_back(std::make_shared<Landmark>());
    readers.Read(GameDataPart::Landmark,
                 ModuleJson(R"({"kingdom": 33, "id": "2", "landmark": {"x": 400, "y": 100}})"));
    const Landmark& landmark = *game.m_Landmarks.at(33).back();
    EXPECT_EQ(landmark.ID, 2u);
    EXPECT_EQ(landmark.Kingdom, 33u);
    EXPECT_EQ(landmark.Coordinates, (GridVector{912, 1124}));
    // A landmark of a kingdom without an entry is skipped.
    readers.Read(GameDataPart::Landmark, ModuleJson(R"({"kingdom": 34, "id": "1", "landmark": {}})"));
    EXPECT_FALSE(game.m_Landmarks.contains(34));
}

TEST_F(MapModuleTest, TheWonderTilesAreComputedOnceAFrameAfterTheControllerAsks) {
    Engine engine;
    lifecycle.ConfigData.Invoke(ModuleJson(R"({"wonders": [[1, {"size": 1, "forestRadius": 2}]],
                                         "wonderTilesPerKingdomType": {"1": [[10, 10, 1]]}})"));
    SceneObject* holder = SceneObject::Create("_Game Manager");
    holder->AddComponent<GameManager>();
    engine.Step(0.1);
    Game& game = Game::Instance();
    game.KingdomForestTiles.clear();
    MapPort& map = Ports::Get<MapPort>();
    map.CalculateWonderTiles();
    EXPECT_TRUE(game.KingdomForestTiles.empty()) << "not before the next frame";
    map.CalculateWonderTiles();
    engine.Step(0.1);
    const std::size_t forest = game.KingdomForestTiles.size();
    EXPECT_GT(forest, 0u);
    EXPECT_EQ(game.KingdomWonderMarginTiles.size(), 1u);
    map.CalculateWonderTiles();
    engine.Step(0.1);
    EXPECT_EQ(game.KingdomForestTiles.size(), forest) << "once for the life of the controller";

    // The castle in the ring is in the forest, through the item use's question.
    game.KingdomForestTiles.push_back({12, 10});
    EXPECT_TRUE(Ports::Get<ItemMapPort>().IsTileInForest({12, 10}));
    EXPECT_FALSE(Ports::Get<ItemMapPort>().IsTileInForest({11, 10}));
    DestroyImmediate(holder);
}

TEST_F(MapModuleTest, UninstalledTheQuestionsGoBackToTheirNeutralAnswers) {
    EXPECT_TRUE(Ports::IsProvided<MapPort>());
    EXPECT_TRUE(Ports::IsProvided<ItemMapPort>());
    context.Uninstall();
    EXPECT_FALSE(Ports::IsProvided<MapPort>());
    EXPECT_FALSE(Ports::IsProvided<ItemMapPort>());
    EXPECT_FALSE(GameDataReaders::Instance().Has(GameDataPart::Landmark));
}

}  // namespace
}  // namespace bluegray
