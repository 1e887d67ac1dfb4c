// The city view and its tiles: 53 tiles with the castle on tile 0; a tap opens the build menu on
// an empty tile, the details window on a building and nothing on the gold mine; free tiles by area
// and priority; frames by name and number; sprite names by level; the indicators, the upgrade
// arrows and the highlight choice; the tile under construction and the empty tile; with city
// animations on, the scaffoldings of the constructions under way from the start.
#include <gtest/gtest.h>

#include "city/agents/mask_layer.hpp"
#include "city/agents/pathfinding_agent_builder.hpp"
#include "city/agents/pathfinding_system.hpp"
#include "city/city_fixture.hpp"
#include "city/construction/city_display.hpp"
#include "city/model/buildings.hpp"
#include "city/model/game_buildings.hpp"
#include "city/view/building_indicators.hpp"
#include "city/view/city_agents.hpp"
#include "city/view/city_view.hpp"
#include "city/view/city_view_builder.hpp"
#include "city/view/scaffolding.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "city/view/ui_city_view_helper.hpp"
#include "foundation/engine/local_atlases.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "items/model/items_handler.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/assets/assets.hpp"
#include "platform/clock/clock.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/layers.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/ui_image_animator.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bluegray {
namespace {

// Builds a whole city view in a test scene, with its tiles drawn empty, and drives it through
// taps, drags, tile updates and direct calls. Place enters a building in the game's data first and
// then draws it on its tile, so that code reading either one agrees. Much of the view's work
// happens in later frames, and Steps lets those frames pass before a check. The game, the items,
// the sprite resources and the controller's tile lists are shared beyond a single test, which is
// why many tests end by putting values back.
class CityViewTest : public testing::CityTest {
  protected:
    CityViewTest() {
        // Farms (6) and barracks (10) have entries for levels 1 and 6 only. An upgrade from 5 to 6
        // is therefore known, while one from 12 to 13 is not; the arrow test relies on this.
        Game::Instance().m_Requirements = testing::RequirementsOf(R"({
            "1": {"levels": {"1": {}, "2": {}, "3": {}, "4": {}, "5": {}, "6": {}, "7": {}, "8": {}, "9": {}, "10": {}}},
            "6": {"levels": {"1": {"time": 60}, "6": {"time": 60}}},
            "10": {"levels": {"1": {"time": 60}, "6": {"time": 60}}}})");
        for (const char* name : {"Drawer - Build Menu", "Window - Building Details"}) {
            // A bare screen under the real name is enough, as the tests only ask which screen is
            // current. The captured pointer refers to a string literal, so it stays valid after
            // the loop.
            ScreenBuilders::Instance().Register(name, [name](SceneObject& parent) {
                SceneObject* root = SceneObject::Create(name, &parent);
                root->AddComponent<BaseScreen>();
                return root;
            });
        }
        view = city_view_builder::Build(nullptr);
        GameManager::cityTiles.assign(view->CityTiles.begin(), view->CityTiles.end());
        // The login draws every tile; a city without buildings has them all empty.
        for (std::int32_t tile = 0; tile < static_cast<std::int32_t>(view->CityTiles.size()); ++tile)
            Tile(tile)->SetTileEmpty();
    }
    ~CityViewTest() override {
        DestroyImmediate(&view->Object());
        GameManager::cityTiles.clear();
        // The frames found by name are remembered statically; without this a later test could be
        // given sprites from this test's atlas.
        UICityViewHelper::ForgetSprites();
    }
    // Hides the fixture's method of the same name and calls it first, so the building is already
    // among the player's buildings when the tile is drawn. The true asks for the finished look.
    std::shared_ptr<Building> Place(std::int32_t type, std::int32_t tile, std::int32_t level) {
        auto building = testing::CityTest::Place(type, tile, level);
        view->GetCityTileScript(tile)->SetBuildingTile(building, tile, true, false);
        return building;
    }
    // Gives null for a number outside 0 to 52, so callers here must pass an existing tile.
    UICityTileComponent* Tile(std::int32_t n) const { return view->GetCityTileScript(n); }
    // Presses the tile's own button, then lets six frames pass so that a screen opened by the tap
    // can become current.
    void Tap(std::int32_t n) {
        Tile(n)->GetButton()->GetComponent<Button>()->Press();
        Steps(6);
    }
    // An empty string means that no screen is current, or that there is no screen manager at all.
    std::string Shown() const {
        ScreenManager* screens = ServiceLocator::Get<ScreenManager>();
        BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr ? current->Object().Name() : std::string();
    }

    CityView* view = nullptr;
};

// The city through the interface camera while the tutorial leads, through its own camera
// otherwise; the interface camera drawn above it a frame after the city shows; the scrolling locked
// a frame after the tutorial starts; a drag of the city fades the names in.
TEST_F(CityViewTest, CameraModesTheTutorialsScrollLockAndTheDragsNames) {
    UIManager* registry = UIManager::Instance();
    ASSERT_NE(registry, nullptr);
    // The scene may already have an interface camera; one is made only when the registry holds
    // none.
    SceneObject* holder = registry->CanvasUiCamera.Get();
    if (holder == nullptr) {
        holder = SceneObject::Create("Canvas Ui Camera");
        holder->AddComponent<Camera>();
        registry->CanvasUiCamera = Weak<SceneObject>(holder);
    }
    Camera* ui = holder->GetComponent<Camera>();
    Canvas* canvas = view->_canvas.Get();
    Camera* city = view->CityCamera();
    const int cityLayer = Layers::Mask({Layers::CityView});

    view->SetCameraForTutorial();
    // In tutorial mode the interface camera gains the city layer and keeps its own, so one camera
    // draws both.
    EXPECT_EQ(canvas->worldCamera.Get(), ui);
    EXPECT_NE(ui->cullingMask & cityLayer, 0);
    EXPECT_NE(ui->cullingMask & Layers::Mask({Layers::CanvasUI}), 0);
    // A value other than 1 is planted so that the return to 1 by the next call can be seen.
    city->orthographicSize = 3;
    view->SetCameraForCityView();
    EXPECT_EQ(canvas->worldCamera.Get(), city);
    EXPECT_EQ(ui->cullingMask & cityLayer, 0);
    EXPECT_FLOAT_EQ(city->orthographicSize, 1);

    // Starts from a known depth, because the update takes effect in a later frame and the check
    // directly after the call must still find 0.
    ui->depth = 0;
    view->UpdateCameraDepth();
    EXPECT_FLOAT_EQ(ui->depth, 0) << "a frame later";
    Steps(2);
    EXPECT_FLOAT_EQ(ui->depth, 1);

    ScrollRect* scroll = view->_scrollRectEnsureVisible->Object().GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    view->OnEnableGameTutorial(true);
    Steps(2);
    EXPECT_FALSE(scroll->Enabled());
    view->OnEnableGameTutorial(false);
    Steps(2);
    EXPECT_TRUE(scroll->Enabled());

    Place(BuildingsTypes::FARM, 30, 2);
    CanvasGroup* names = Tile(30)->_infoCanvasGroup.Get();
    ASSERT_NE(names, nullptr);
    // Starts the names fully transparent, so that a rise in alpha can only come from the drag.
    names->alpha = 0;
    PointerEventData drag;
    view->_scrollRect->OnBeginDrag(drag);
    Steps(10);
    // Only a rise is required: ten frames need not be enough to finish the fade.
    EXPECT_GT(names->alpha, 0);
    if (holder->Name() == "Canvas Ui Camera") {
        // The registry's reference is emptied before the object it points to is destroyed.
        registry->CanvasUiCamera = Weak<SceneObject>();
        DestroyImmediate(holder);
    }
}

TEST_F(CityViewTest, FiftyThreeTilesNumberedByTheirPlace) {
    EXPECT_EQ(CityView::Current(), view);
    EXPECT_EQ(view->CityTiles.size(), 53u);
    EXPECT_NE(Tile(0), nullptr);
    EXPECT_NE(Tile(52), nullptr);
    EXPECT_EQ(Tile(53), nullptr);
    EXPECT_EQ(Tile(-1), nullptr);
    EXPECT_EQ(Tile(1)->CityTileType(), UICityTileComponent::TileType::Walls);
    EXPECT_TRUE(Tile(0)->TileIsEmpty);
    // An index past the end of the list gives -1 instead of reading beyond it; index 1 of {7, 9}
    // is inside and gives 9.
    EXPECT_EQ(CityView::GetBuildingElement({}, 0), -1);
    EXPECT_EQ(CityView::GetBuildingElement({7}, 1), -1);
    EXPECT_EQ(CityView::GetBuildingElement({7, 9}, 1), 9);
}

TEST_F(CityViewTest, ATapOpensTheBuildMenuTheDetailsWindowOrNothing) {
    Tap(5);
    EXPECT_EQ(GameManager::activeTileId, 5);
    EXPECT_EQ(Shown(), "Drawer - Build Menu");

    Place(BuildingsTypes::BARRACKS, 6, 3);
    Tap(6);
    EXPECT_EQ(GameManager::activeTileId, 6);
    EXPECT_EQ(Shown(), "Window - Building Details");

    // Closes the details window left by the previous tap; otherwise Shown would still name it and
    // the gold mine check would prove nothing.
    ServiceLocator::Get<ScreenManager>()->HideAll();
    Steps(3);
    Place(BuildingsTypes::GOLD_MINE, 30, 1);
    Tap(30);
    // The tap still selects the tile, even though no screen follows.
    EXPECT_EQ(GameManager::activeTileId, 30);
    EXPECT_EQ(Shown(), "") << "the gold mine opens nothing";
}

TEST_F(CityViewTest, FreeTilesByAreaAndPriority) {
    EXPECT_EQ(view->GetEmptyTileNo(BuildingsTypes::BARRACKS), 2)
        << "urban, priority 0; the prebuilt castle tile is never offered";
    // A farm belongs to the rural area, whose first free tile here is 25; once that is taken, the
    // quarry is offered 26.
    EXPECT_EQ(view->GetEmptyTileNo(BuildingsTypes::FARM), 25);
    Place(BuildingsTypes::FARM, 25, 1);
    EXPECT_EQ(view->GetEmptyTileNo(BuildingsTypes::QUARRY), 26);
    // Fills the urban tiles 2 to 24. Tile 26 is still free at this point, but it is rural, so
    // barracks get -1.
    for (std::int32_t tile = 2; tile <= 24; ++tile) Place(BuildingsTypes::HOUSE, tile, 1);
    EXPECT_EQ(view->GetEmptyTileNo(BuildingsTypes::BARRACKS), -1) << "no fall back to the rural tiles";
    // Tiles 0 and 1 are empty and yet were not offered, so being empty is not enough for a tile to
    // be chosen.
    EXPECT_TRUE(Tile(0)->TileIsEmpty);
    EXPECT_TRUE(Tile(1)->TileIsEmpty);
}

TEST_F(CityViewTest, FramesByNameInTheOrderOfTheirNumbers) {
    struct Case {
        const char* name;
        std::int32_t index;
    } cases[] = {{"farm_10", 10}, {"farm", 0}, {"x99999999999y7", 7}, {"a1b2", 1}, {"", 0}};
    // The first number that fits counts: "a1b2" gives 1, while 99999999999 is beyond a 32-bit
    // integer and is passed over for the 7. A name without digits gives 0.
    for (const auto& c : cases) EXPECT_EQ(UICityViewHelper::GetSpriteIndex(c.name), c.index) << c.name;

    SpriteAtlasCacher cacher(std::make_shared<SpriteAtlas>(
        "anim",
        std::vector<std::string>{"Farm_10", "farm_2", "house_1", "farm", "FARM_1", "fort-animation_3"}));
    std::vector<std::string> names;
    for (const auto& sprite : UICityViewHelper::GetSpritesByName(cacher, "farm"))
        names.push_back(RemoveClone(sprite->name));
    // Names match without regard to case and are sorted by number, 0, 1, 2, 10; sorting as text
    // would put 10 before 2. The house and fort sprites are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"farm", "FARM_1", "farm_2", "Farm_10"}));
    EXPECT_EQ(UICityViewHelper::GetSpritesByName(cacher, "farm").size(), 4u)
        << "the same answer from the memo";
    EXPECT_TRUE(UICityViewHelper::GetSpritesByName(cacher, "barracks").empty());

    // Another atlas under the same names: the frames are looked up again and are the new atlas's.
    cacher.UpdateAtlas(std::make_shared<SpriteAtlas>("anim2", std::vector<std::string>{"farm", "farm_2"}));
    const auto frames = UICityViewHelper::GetSpritesByName(cacher, "farm");
    // The new atlas has only two of the four names, yet four frames come back: "farm" is redrawn
    // from it, and FARM_1 at index 1 still has its old texture.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0]->texture, "anim2");
    EXPECT_EQ(frames[1]->texture, "anim") << "a name the new atlas lacks keeps its sprite";
}

TEST_F(CityViewTest, SpriteNamesByLevelStage) {
    // The pairs sit on both sides of a change of stage: 4 and 5, 19 and 20, 20 and 21. A castle of
    // level 30 shows that the stage stops at 6 under these settings.
    struct Case {
        std::int32_t type, level;
        const char* name;
    } cases[] = {{BuildingsTypes::FARM, 4, "farm_1"},      {BuildingsTypes::FARM, 5, "farm_2"},
                 {BuildingsTypes::FARM, 14, "farm_3"},     {BuildingsTypes::FARM, 19, "farm_4"},
                 {BuildingsTypes::FARM, 20, "farm_5"},     {BuildingsTypes::FARM, 21, "farm_6"},
                 {BuildingsTypes::CASTLE, 30, "castle_6"}, {BuildingsTypes::HALL_OF_WAR, 1, "hall_of_war_1"}};
    for (const auto& c : cases)
        EXPECT_EQ(building_indicators::GetBuildingSpriteName(c.type, c.level), c.name);
}

TEST_F(CityViewTest, SpriteNamesAboveLevelTwentyByProduct) {
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    using Product = ZOLT::GameSwitcher::Game;
    GameSwitcherSettings& settings = GameSwitcherSettings::Instance();
    // The settings are a singleton, so the active product is remembered here and restored after
    // the loop.
    const Product active = settings.ActiveGame;
    // For the first product a farm has stage 7 at levels 22 and 25, while a castle goes from 7 at
    // 24 to 8 at 25 and has "_empty" at 26. The other two products stay at stage 6.
    struct Case {
        Product product;
        std::int32_t type, level;
        const char* name;
    } cases[] = {
        {Product::Emberfall, BuildingsTypes::FARM, 21, "farm_6"},
        {Product::Emberfall, BuildingsTypes::FARM, 22, "farm_7"},
        {Product::Emberfall, BuildingsTypes::FARM, 25, "farm_7"},
        {Product::Emberfall, BuildingsTypes::CASTLE, 24, "castle_7"},
        {Product::Emberfall, BuildingsTypes::CASTLE, 25, "castle_8"},
        {Product::Emberfall, BuildingsTypes::CASTLE, 26, "_empty"},
        {Product::Ironhollow, BuildingsTypes::CASTLE, 25, "castle_6"},
        {Product::Duskhaven, BuildingsTypes::FARM, 30, "farm_6"},
    };
    for (const auto& c : cases) {
        settings.ActiveGame = c.product;
        EXPECT_EQ(building_indicators::GetBuildingSpriteName(c.type, c.level), c.name)
            << static_cast<int>(c.product) << " level " << c.level;
    }
    settings.ActiveGame = active;
}

TEST_F(CityViewTest, ATileShowsItsBuildingFinishedOrUnderConstruction) {
    auto farm = BuildingFactory::make(BuildingsTypes::FARM, 30);
    farm->Level(1);
    // The third argument tells whether the building is finished; with false the tile is occupied
    // but shows the scaffold alone.
    Tile(30)->SetBuildingTile(farm, 30, false, false);
    EXPECT_FALSE(Tile(30)->TileIsEmpty);
    EXPECT_EQ(Tile(30)->_buildingName->text, "") << "under construction: no name, level or picture yet";
    EXPECT_TRUE(Tile(30)->_buildingScaffold->Object().ActiveSelf());

    // Drawing the same building again as finished fills in name and level and takes the scaffold
    // away.
    Tile(30)->SetBuildingTile(farm, 30, true, false);
    EXPECT_EQ(Tile(30)->_buildingName->text, "FarmBuildingName");
    EXPECT_EQ(Tile(30)->_buildingLevel->text, "1");
    EXPECT_FALSE(Tile(30)->_buildingScaffold->Object().ActiveSelf());

    Tile(30)->SetTileEmpty();
    EXPECT_TRUE(Tile(30)->TileIsEmpty);
    EXPECT_EQ(Tile(30)->ActiveBuilding(), nullptr);
    EXPECT_FALSE(Tile(30)->_detailsHolder->ActiveSelf());
}

// A timed castle skin is drawn until it runs out; then the castle is drawn again with its
// level's picture, without anything else drawing the tile.
TEST_F(CityViewTest, ACastleWithATimedSkinIsDrawnAgainWhenTheSkinRunsOut) {
    ScopedTestClock clock(Clock::UtcNow());
    // Ties the test clock to the stepped frames, so that Steps also brings the skin's end nearer.
    clockFollowsFrames = &clock;
    MakeController();
    ItemsHandler& items = ItemsHandler::Instance();
    items.ItemDetails(
        boost::json::parse(R"({"612": {"category": "castleSkin", "type": "winter", "seconds": 3600}})"));
    items.PlayerItems(boost::json::parse(R"({"612": 1})"));
    auto skin = std::make_shared<ActiveSkin>();
    // Both flags must be false for the expiry date to matter.
    skin->IsDefaultSkin = skin->IsPermanent = false;
    // Links the skin to the catalogue entry above, whose type "winter" leads to the picture
    // "castle_winter".
    skin->SkinItemId = "612";
    skin->ExpireDate = Clock::ServerNow() + Seconds(10);
    Game::Instance().ActiveSkin = skin;

    SceneObject* helperObject = SceneObject::Create("Resources");
    helperObject->AddComponent<ResourcesHelper>()->CityMapBuildings.UpdateAtlas(std::make_shared<SpriteAtlas>(
        "CityMap Buildings", std::vector<std::string>{"castle_2", "castle_winter"}));
    auto castle = BuildingFactory::make(BuildingsTypes::CASTLE, 0);
    castle->Level(8);
    city_display::SetBuildingTile(castle, 0, true, false);
    EXPECT_EQ(Tile(0)->_buildingImage->spriteName, "castle_winter");
    // After 50 frames the ten seconds are not over; after 110 frames they are, and the level 8
    // castle falls back to "castle_2".
    Steps(50);
    EXPECT_EQ(Tile(0)->_buildingImage->spriteName, "castle_winter");
    Steps(60);
    EXPECT_EQ(Tile(0)->_buildingImage->spriteName, "castle_2") << "the skin ran out";

    Game::Instance().ActiveSkin = nullptr;
    // The clock is a local object, so the pointer to it is cleared before the test returns.
    clockFollowsFrames = nullptr;
    DestroyImmediate(helperObject);
    items.ResetPlayerData();
    items.ItemDetails(boost::json::parse("{}"));
}

// The simple scaffold's and the castle flag's frames come from the city's atlases, in their order
// (the flag's of the player's side only); the Fourth of July skin brings its fireworks.
TEST_F(CityViewTest, FramesFromTheCitysAtlasesAndTheFireworksOfTheFourthOfJuly) {
    MakeController();
    Resources& resources = Resources::Instance();
    // The sprites are registered under the path the widget code itself computes, so it finds them
    // there. The empty name is dropped from the frames checked later.
    resources.RegisterSprites(ResourcesHelper::WidgetAtlasPath(view->BuildingScaffold),
                              view->BuildingScaffold.texture, {"scaffold_b", "", "scaffold_a"});
    resources.RegisterSprites(ResourcesHelper::WidgetAtlasPath(view->PlayerSideFlags),
                              view->PlayerSideFlags.texture,
                              {"flag_north_2", "flag_south_1", "flag_north_1", "flag_none_1"});
    auto user = std::make_shared<User>();
    user->PlayerSide = PlayerSide::North;
    Game::Instance().m_User = user;
    ItemsHandler& items = ItemsHandler::Instance();
    items.ItemDetails(boost::json::parse(R"({"701": {"category": "castleSkin", "type": "july"}})"));
    auto skin = std::make_shared<ActiveSkin>();
    skin->IsDefaultSkin = false;
    skin->SkinItemId = "701";
    Game::Instance().ActiveSkin = skin;
    UICityTileComponent* castle = Tile(0);
    // The prefab is a function that makes a new object on each call, so repeated effects would
    // show up as additional children.
    castle->_fortFireworksPrefab = [](SceneObject& parent) {
        return SceneObject::Create("Fireworks", &parent);
    };
    SceneObject* helperObject = SceneObject::Create("Resources");
    helperObject->AddComponent<ResourcesHelper>()->CityMapBuildings.UpdateAtlas(std::make_shared<SpriteAtlas>(
        "CityMap Buildings", std::vector<std::string>{"castle_2", "castle_july"}));

    Place(BuildingsTypes::CASTLE, 0, 8);
    // The north flags keep the atlas order, 2 before 1; they are not sorted by number. The south
    // and none flags are filtered out by the user's side.
    EXPECT_EQ(castle->_playerFlagAnimator->sprites,
              (std::vector<std::string>{"flag_north_2", "flag_north_1"}));
    EXPECT_TRUE(castle->_playerFlagAnimator->Object().ActiveSelf());
    EXPECT_EQ(castle->_buildingImage->spriteName, "castle_july");
    ASSERT_TRUE(castle->_fortSkinFx->ActiveSelf());
    // Draws the same castle a second time, to see that the fireworks are not added to those
    // already there.
    Place(BuildingsTypes::CASTLE, 0, 8);
    EXPECT_EQ(castle->_fortSkinFx->ChildCount(), 1u) << "one effect at a time";

    castle->SetBuildingScaffold(true);
    EXPECT_EQ(castle->_buildingScaffold->sprites, (std::vector<std::string>{"scaffold_b", "scaffold_a"}));

    Game::Instance().ActiveSkin = nullptr;
    Game::Instance().m_User = nullptr;
    DestroyImmediate(helperObject);
    items.ItemDetails(boost::json::parse("{}"));
    // Registered sprites and the widget cache outlive the scene, so both are emptied for the tests
    // that follow.
    resources.Clear();
    ResourcesHelper::ClearWidgetSprites();
}

TEST_F(CityViewTest, IndicatorsArrowsAndTheHighlightChoice) {
    Game& game = Game::Instance();
    // Prisoners are needed for the indicator; with them both camps show it, not just the first one
    // found.
    game.UserImprisonedTroops = std::make_shared<JsonNode>(boost::json::parse(R"({"1": 5})"));
    Place(BuildingsTypes::PRISON_CAMP, 3, 1);
    Place(BuildingsTypes::PRISON_CAMP, 4, 1);
    building_indicators::SetPrisonCampIndicator();
    EXPECT_EQ(Tile(3)->IndicatorShown(), "prison_notification");
    EXPECT_EQ(Tile(4)->IndicatorShown(), "prison_notification");
    // A liberation under way takes the indicator away although the prisoners are still recorded.
    GameManager::isLiberatingTroopsInProgress = true;
    building_indicators::SetPrisonCampIndicator();
    EXPECT_EQ(Tile(3)->IndicatorShown(), "");
    GameManager::isLiberatingTroopsInProgress = false;
    game.UserImprisonedTroops = nullptr;

    // Farms 5 (tile 30), 12 (tile 31) and 8 (tile 32), asked about level 10: tile 32.
    Place(BuildingsTypes::FARM, 30, 5);
    Place(BuildingsTypes::FARM, 31, 12);
    Place(BuildingsTypes::FARM, 32, 8);
    // The answer is a tile number, not a level: tile 32 with its level 8 farm is preferred to tile
    // 31, whose level 12 is higher. A type without a building gives -1.
    EXPECT_EQ(building_indicators::ChooseBuildingTile(BuildingsTypes::FARM, 10), 32);
    EXPECT_EQ(building_indicators::ChooseBuildingTile(BuildingsTypes::EMBASSY, 1), -1);
    EXPECT_EQ(building_indicators::GetMaxLevelBuilding(BuildingsTypes::FARM), 12);

    // Two barracks of level 5: the lower tile.
    Place(BuildingsTypes::BARRACKS, 12, 5);
    // Placed after tile 12 on purpose: the lower tile number decides, not the order in which the
    // buildings were added.
    Place(BuildingsTypes::BARRACKS, 9, 5);
    EXPECT_EQ(view->GetBuildingTileId(BuildingsTypes::BARRACKS), 9);
    EXPECT_EQ(view->GetBuildingTileId(BuildingsTypes::MARKETPLACE), std::nullopt);

    // A free builder and a next level without needs: the arrow; the builder busy: none.
    building_indicators::SetUpgradeArrowsForAvailableUpgrade();
    EXPECT_TRUE(Tile(31)->_upgradeLevelBg->Object().ActiveSelf() == false) << "farm 13 is not in the table";
    EXPECT_TRUE(Tile(30)->_upgradeLevelBg->Object().ActiveSelf()) << "farm 5 to 6";
    // Puts a barracks upgrade in builder slot 1. The farm on tile 30 loses its arrow although its
    // own next level is still available, and its ordinary level background returns.
    game.m_buildingTimers[1] = std::make_shared<UpgradeBuildingTimer>(
        boost::json::parse(R"({"tile_id": 9, "type_id": 10, "level": 6, "time_left": 50})"), 1);
    building_indicators::SetUpgradeArrowsForAvailableUpgrade();
    EXPECT_FALSE(Tile(30)->_upgradeLevelBg->Object().ActiveSelf());
    EXPECT_TRUE(Tile(30)->_levelBg->Object().ActiveSelf());
}

// The city view comes with the middle ground's four corner masks and the walls mask: the corners
// take the side's pictures, and an update of the walls' tile shows the mask of the walls' picture.
TEST_F(CityViewTest, TheMasksOfTheMiddleGroundFollowTheSideAndTheWallsTile) {
    SceneObject* helperObject = SceneObject::Create("Resources");
    auto* resources = helperObject->AddComponent<ResourcesHelper>();
    resources->CityMapBuildings.UpdateAtlas(std::make_shared<SpriteAtlas>(
        "CityMap Buildings", std::vector<std::string>{"walls_1", "walls_2", "walls_1_mask", "walls_2_mask"}));
    // The trailing underscore is needed because union is a C++ keyword.
    SpriteAtlasCacher& union_ = resources->CacherOf(SpriteAtlasSource::CityMapUnionAtlas);
    union_.UpdateAtlas(std::make_shared<SpriteAtlas>(
        "CityMap Union", std::vector<std::string>{"city_mg_left_top_mask", "city_mg_left_bottom_mask",
                                                  "city_mg_right_top_mask", "city_mg_right_bottom_mask"}));
    PathfindingSystem* graph = view->Object().GetComponent<CityAgents>()->_pathfinding.Get();
    ASSERT_NE(graph, nullptr);
    const std::pair<Image*, const char*> corners[] = {
        {graph->_leftTop.Get(), "city_mg_left_top_mask"},
        {graph->_leftBottom.Get(), "city_mg_left_bottom_mask"},
        {graph->_rightTop.Get(), "city_mg_right_top_mask"},
        {graph->_rightBottom.Get(), "city_mg_right_bottom_mask"}};
    for (const auto& [image, picture] : corners) {
        ASSERT_NE(image, nullptr) << picture;
        // A corner is an image that also carries a mask layer, and that layer must be switched on
        // as a mask.
        EXPECT_TRUE(image->Object().GetComponent<MaskLayer>()->_isMask) << picture;
    }
    graph->SetNorth();
    for (const auto& [image, picture] : corners) EXPECT_EQ(image->spriteName, picture);

    Image* walls = graph->_wallMask.Get();
    ASSERT_NE(walls, nullptr);
    // The walls mask starts hidden, so its later appearance can be put down to the tile update.
    EXPECT_FALSE(walls->Object().ActiveSelf()) << "no walls picture yet";
    struct Case {
        std::int32_t level;  // of the walls on tile 1
        const char* mask;
    };
    // Level 3 walls use the picture "walls_1" and level 7 walls "walls_2"; the mask name is the
    // picture's name with "_mask" added.
    for (const Case& c : {Case{3, "walls_1_mask"}, Case{7, "walls_2_mask"}}) {
        Place(BuildingsTypes::WALLS, 1, c.level);
        view->NotifyTileUpdate(1);
        EXPECT_TRUE(walls->Object().ActiveSelf()) << c.level;
        EXPECT_EQ(walls->spriteName, c.mask) << c.level;
    }
    // Emptying the tile does not touch the mask by itself. It stays through the update of tile 5
    // and goes only when tile 1 is reported.
    Tile(1)->SetTileEmpty();
    view->NotifyTileUpdate(5);
    EXPECT_TRUE(walls->Object().ActiveSelf()) << "another tile's update changes nothing";
    view->NotifyTileUpdate(1);
    EXPECT_FALSE(walls->Object().ActiveSelf()) << "no walls picture: no mask";
    DestroyImmediate(helperObject);
}

// A side whose atlas is not there yet asks for it by name, and the corner masks take its pictures
// when it comes; a mask without its picture is not drawn.
TEST_F(CityViewTest, TheCornerMasksAskForAMissingSideAtlasByName) {
    SceneObject* helperObject = SceneObject::Create("Resources");
    helperObject->AddComponent<ResourcesHelper>();
    std::vector<std::string> asked;
    std::function<void(std::shared_ptr<SpriteAtlas>)> deliver;
    local_atlases::SetLoader(
        [&](const std::string& name, std::function<void(std::shared_ptr<SpriteAtlas>)> loaded) {
            asked.push_back(name);
            deliver = std::move(loaded);
        });
    PathfindingSystem* graph = view->Object().GetComponent<CityAgents>()->_pathfinding.Get();
    ASSERT_NE(graph, nullptr);
    graph->SetSouth();
    // Takes the loader away, since it refers to local variables of this test. The callback already
    // stored in deliver can still be called.
    local_atlases::SetLoader({});
    // One request serves all four corners. The assertion also stops the test before deliver is
    // called without having been set.
    ASSERT_EQ(asked, std::vector<std::string>{"CityMap Confederate"});
    EXPECT_FALSE(graph->_leftTop->Enabled()) << "no picture, no blank rectangle over the city";
    // Carries only two of the four corner pictures, so that drawn and undrawn corners can be
    // compared after one delivery.
    deliver(std::make_shared<SpriteAtlas>(
        "CityMap Confederate",
        std::vector<std::string>{"city_mg_left_top_mask", "city_mg_right_bottom_mask"}));
    EXPECT_EQ(graph->_leftTop->spriteName, "city_mg_left_top_mask");
    EXPECT_TRUE(graph->_leftTop->Enabled());
    EXPECT_EQ(graph->_rightBottom->spriteName, "city_mg_right_bottom_mask");
    EXPECT_FALSE(graph->_leftBottom->Enabled()) << "a corner the atlas lacks stays undrawn";
    DestroyImmediate(helperObject);
}

// A building's animation asked for before the animations atlas has come starts when it comes; the
// tile keeps its still picture meanwhile, and the newest choice wins.
TEST_F(CityViewTest, ABuildingAnimationWaitsForItsAtlas) {
    SceneObject* helperObject = SceneObject::Create("Resources");
    auto* resources = helperObject->AddComponent<ResourcesHelper>();
    Place(BuildingsTypes::FARM, 30, 5);
    UICityTileComponent* farm = Tile(30);
    // Two requests are made while no atlas is present; only the second, for the farm, should be
    // remembered.
    farm->SetBuildingSpriteAnimation("iron", true);
    farm->SetBuildingSpriteAnimation("farm", true);
    Steps(3);
    EXPECT_FALSE(farm->HasBuildingAnimation()) << "no atlas yet";
    // The atlas holds a frame for "iron" too, so the check below shows that the earlier request
    // was replaced and did not merely fail. The farm frames are listed in reverse to show that
    // they are sorted.
    resources->CityMapBuildingAnimations.UpdateAtlas(std::make_shared<SpriteAtlas>(
        "CityMap Building Animations", std::vector<std::string>{"farm0002", "farm0001", "iron0001"}));
    Steps(2);
    EXPECT_TRUE(farm->HasBuildingAnimation());
    EXPECT_EQ(farm->_buildingAnimator->sprites, (std::vector<std::string>{"farm0001", "farm0002"}));
    DestroyImmediate(helperObject);
}

TEST_F(CityViewTest, OneBuilderRefitWaitsUntilGameLoadedPerksAndAgents) {
    GameManager* controller = MakeController();
    Steps(3);  // past the controller's start, which resets the game data
    int refits = 0;
    // Counts the re-fits by their event, so a second one caused by the second refresh would be
    // noticed.
    auto subscription = view->RefitBuildersRequested.Subscribe([&] { ++refits; });
    // Two of the three conditions are met here, so the missing agents alone hold the re-fit back.
    Game::Instance().GameLoaded = true;
    Game::FinishedAddingPerks = true;
    view->RefreshBuilders();
    view->RefreshBuilders();
    Steps(3);
    EXPECT_EQ(refits, 0) << "no agents yet";
    EXPECT_TRUE(view->IsRefitWaiting());
    SceneObject* agent = SceneObject::Create("Builder");
    auto* agentComponent = agent->AddComponent<testing::RoutineHostComponent>();
    // The component here is a simple routine host; its presence in the list is what ends the wait.
    view->BuilderAgents.emplace_back(agentComponent);
    Steps(2);
    EXPECT_EQ(refits, 1) << "two refreshes while waiting are one re-fit";
    EXPECT_FALSE(view->IsRefitWaiting());
    // These flags are shared by the whole game and would let a later test's re-fit start too
    // early.
    Game::Instance().GameLoaded = false;
    Game::FinishedAddingPerks = false;
    DestroyImmediate(agent);
    DestroyImmediate(&controller->Object());
}

TEST_F(CityViewTest, WithCityAnimationsTheConstructionsUnderWayStandInScaffoldingsFromTheStart) {
    GameManager* controller = MakeController();
    Steps(3);  // past the controller's start, which resets the game data
    // Set before the game counts as loaded; the neighbours answer false to the animations question
    // by default.
    neighbours.animations = true;
    Place(BuildingsTypes::FARM, 5, 1);
    // Slot 1 is raising the farm on tile 5 to level 2, with enough time left that it cannot finish
    // during the test.
    Game::Instance().m_buildingTimers[1] = std::make_shared<UpgradeBuildingTimer>(
        boost::json::parse(R"({"tile_id": 5, "type_id": 6, "level": 2, "time_left": 600})"), 1);
    // Set last, once the building and its timer are in place, so the city finds the construction
    // when it starts.
    Game::Instance().GameLoaded = true;
    Steps(3);

    auto* manager = view->Object().GetComponentInChildren<ScaffoldingManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Scaffoldings().size(), 1u) << "no refresh of the player record needed";
    // The scaffolding hangs under the tile's own object, which ties it to the construction on tile
    // 5.
    EXPECT_EQ(manager->Scaffoldings()[0]->Object().Parent(), view->GetCityTileObject(5));
    EXPECT_NE(manager->Scaffoldings()[0]->CurrentAnimation(), ScaffoldingAnimationType::Deploy)
        << "it stands already";
    const CityAgents* agents = view->Object().GetComponent<CityAgents>();
    // One construction brings one builder, and that builder is assigned to the tile being built
    // on.
    ASSERT_EQ(agents->BuilderAgents().size(), 1u);
    EXPECT_EQ(agents->BuilderAgents()[0]->BuildingOnTileId, 5);

    Game::Instance().GameLoaded = false;
    // The timers belong to the shared game state; a leftover one would look like a busy builder to
    // the next test.
    Game::Instance().m_buildingTimers.clear();
    DestroyImmediate(&controller->Object());
}

}  // namespace
}  // namespace bluegray
