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
#include "model/state/login_data_readers.hpp"
#include "model/state/user.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {
namespace {

// boost::json::parse throws on malformed text, so a slip in a literal fails the test here and
// never reaches the readers.
JsonNode ModuleJson(const char* text) {
    return boost::json::parse(text);
}

// Installs the module for each test and removes it afterwards. The tables it fills hang on the
// shared Game, so the destructor empties them too.
class MapModuleTest : public ::testing::Test {
  protected:
    MapModuleTest() { module.Install(context); }
    ~MapModuleTest() override {
        // The last test has already uninstalled the context by this point, so a second call must
        // do no harm.
        context.Uninstall();
        Game& game = Game::Instance();
        game.m_Landmarks.clear();
        game.m_User = nullptr;
        Game::KingdomLandmarks.clear();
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
    // Built from the registry and the lifecycle above, so it must stay declared after them:
    // members are initialised in order of declaration and destroyed in reverse.
    DomainContext context{"map", pushes, lifecycle};
};

TEST_F(MapModuleTest, TheConfigurationAndTheLoginDataFillTheMapsTables) {
    // The event is the only trigger: the test never calls the loader itself, so filled tables
    // prove that the module subscribed.
    lifecycle.ConfigData.Invoke(
        ModuleJson(R"({"newMonsters": {"1": {"staminaCost": 4, "levels": {"2": {"type": 2}}}},
                                         "newForts": {"1": {"staminaCost": 9}}})"));
    Game& game = Game::Instance();
    ASSERT_TRUE(game.Monsters);
    EXPECT_EQ(game.Monsters->GetStaminaCost(1), 4);
    EXPECT_EQ(game.Forts->GetDetails(1).StaminaCost, 9);

    LoginDataReaders& readers = LoginDataReaders::Instance();
    readers.Read(LoginMessage::Player, ModuleJson(R"({"killedMonsterLevelByType": {"1": 6, "2": 2}})"));
    EXPECT_EQ(game.Monsters->GetLastKilledMonsterLevel(1), 6);
    EXPECT_EQ(game.Monsters->GetLastKilledMonsterLevel(2), 2);
    // The levels by type win over the single level, even when they leave the normal set out.
    readers.Read(LoginMessage::Player,
                 ModuleJson(R"({"killedMonsterLevelByType": {"2": 7}, "killedMonsterLevel": 4})"));
    // This read names set 2 alone, so set 1 keeps its 6 from the read before and the single level
    // 4 is ignored.
    EXPECT_EQ(game.Monsters->GetLastKilledMonsterLevel(1), 6);
    EXPECT_EQ(game.Monsters->GetLastKilledMonsterLevel(2), 7);
    readers.Read(LoginMessage::Player, ModuleJson(R"({"killedMonsterLevel": 4})"));
    // With no levels by type in the message, the single level applies, and it goes to set 1.
    EXPECT_EQ(game.Monsters->GetLastKilledMonsterLevel(1), 4);

    // The init data's landmarks, each kingdom's list made anew.
    game.m_Landmarks[33].push_back(std::make_shared<Landmark>());
    readers.Read(LoginMessage::Init, ModuleJson(R"({"landmarks": {"33": {"2": {"x": 400, "y": 100}}}})"));
    // One entry, not two: the landmark put in beforehand is gone, so a repeated login does not
    // pile up duplicates.
    ASSERT_EQ(game.m_Landmarks.at(33).size(), 1u);
    const Landmark& landmark = *game.m_Landmarks.at(33).back();
    EXPECT_EQ(landmark.ID, 2u);
    EXPECT_EQ(landmark.Kingdom, 33u);
    // The stored position is the one in the data shifted by 512 and 1024: 400 + 512 = 912 and 100
    // + 1024 = 1124.
    EXPECT_EQ(landmark.Coordinates, (GridVector{912, 1124}));
}

TEST_F(MapModuleTest, KingdomLandmarksAreBoundedToFour) {
    Game& game = Game::Instance();
    game.m_User = std::make_shared<User>();
    // The player's kingdom decides which list is copied to KingdomLandmarks, so it has to be set
    // before the read.
    game.m_User->KingdomId = 7;
    std::vector<std::string> reported;
    const auto report = [&](std::string_view key, std::string_view) { reported.emplace_back(key); };
    LoginDataReaders::Instance().Read(
        LoginMessage::Init,
        ModuleJson(R"({"landmarks":{"7":{"1":{},"2":{},"3":{},"4":{},"5":{}},"8":{"9":{}}},"player":{}})"),
        report);
    ASSERT_EQ(Game::KingdomLandmarks.size(), 4u);
    // The pointers are equal, so both lists share the same landmark objects. The fifth landmark
    // stays in the kingdom's full list, and kingdom 8 is still read.
    EXPECT_EQ(Game::KingdomLandmarks[3], game.m_Landmarks.at(7)[3]);
    EXPECT_EQ(game.m_Landmarks.at(7).size(), 5u);
    EXPECT_EQ(game.m_Landmarks.at(8).size(), 1u);
    EXPECT_EQ(reported, std::vector<std::string>{"landmarks"});

    // No entry for the player's kingdom, or no landmarks at all: four empty landmarks.
    for (const char* init : {R"({"landmarks":{"7":{"1":{}}}})", R"({"player":{}})"}) {
        SCOPED_TRACE(init);
        game.m_User->KingdomId = 99;
        // Emptied so that the four entries must come from this read and not from the one before.
        Game::KingdomLandmarks.clear();
        LoginDataReaders::Instance().Read(LoginMessage::Init, ModuleJson(init));
        ASSERT_EQ(Game::KingdomLandmarks.size(), 4u);
        for (const auto& landmark : Game::KingdomLandmarks) EXPECT_NE(landmark, nullptr);
    }
    // A kingdom key that is no number is reported; the others are read.
    reported.clear();
    // The bad key stands before "9", which shows that the reader carries on after it.
    LoginDataReaders::Instance().Read(LoginMessage::Init,
                                      ModuleJson(R"({"landmarks":{"x":{"1":{}},"9":{"1":{}}}})"), report);
    EXPECT_EQ(reported, std::vector<std::string>{"landmarks"});
    EXPECT_EQ(game.m_Landmarks.at(9).size(), 1u);
}

TEST_F(MapModuleTest, TheWonderTilesAreComputedOnceAFrameAfterTheControllerAsks) {
    Engine engine;
    lifecycle.ConfigData.Invoke(ModuleJson(R"({"wonders": [[1, {"size": 1, "forestRadius": 2}]],
                                         "wonderTilesPerKingdomType": {"1": [[10, 10, 1]]}})"));
    SceneObject* holder = SceneObject::Create("_Game Manager");
    holder->AddComponent<GameManager>();
    engine.Step(0.1);
    Game& game = Game::Instance();
    // Drops anything the first frame may have computed, so that the checks below see the effect of
    // the requests alone.
    game.KingdomForestTiles.clear();
    MapPort& map = Ports::Get<MapPort>();
    map.CalculateWonderTiles();
    EXPECT_TRUE(game.KingdomForestTiles.empty()) << "not before the next frame";
    // A second request before the frame has run; the two are answered by a single computation.
    map.CalculateWonderTiles();
    engine.Step(0.1);
    const std::size_t forest = game.KingdomForestTiles.size();
    EXPECT_GT(forest, 0u);
    EXPECT_EQ(game.KingdomWonderMarginTiles.size(), 1u);
    map.CalculateWonderTiles();
    engine.Step(0.1);
    // A repeated computation that appended its tiles would make the list longer than the size
    // saved above.
    EXPECT_EQ(game.KingdomForestTiles.size(), forest) << "once for the life of the controller";

    // The castle in the ring is in the forest, through the item use's question.
    game.KingdomForestTiles.push_back({12, 10});
    // The tile was added to the list by hand, so the answer comes from the list itself and does
    // not hang on the shape of the computed ring.
    EXPECT_TRUE(Ports::Get<ItemMapPort>().IsTileInForest({12, 10}));
    EXPECT_FALSE(Ports::Get<ItemMapPort>().IsTileInForest({11, 10}));
    // The engine is a local of this test, so the holder is destroyed while it still exists.
    DestroyImmediate(holder);
}

TEST_F(MapModuleTest, UninstalledTheQuestionsGoBackToTheirNeutralAnswers) {
    // Checked first, because the port would also count as not provided below if installing had
    // never provided it.
    EXPECT_TRUE(Ports::IsProvided<MapPort>());
    EXPECT_TRUE(Ports::IsProvided<ItemMapPort>());
    context.Uninstall();
    EXPECT_FALSE(Ports::IsProvided<MapPort>());
    EXPECT_FALSE(Ports::IsProvided<ItemMapPort>());
    // The readers are shared by the whole process, so a reader left registered would still be
    // called after its module is gone.
    EXPECT_FALSE(LoginDataReaders::Instance().Has(LoginMessage::Init, "landmarks"));
}

}  // namespace
}  // namespace bluegray
