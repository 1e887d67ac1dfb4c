// The kingdom view's rules without a scene of the game: the terrain of a position (the golden
// table of a reference build), the forest variants, the tile window's geometry and recycling, the
// castle looks and a late castle fill that must not overwrite a newer one, the figures of monster,
// fort and monument tiles with their kinds' and themes' effects, the guardian's look, the kingdoms
// lit after a teleport, the outlanders' kingdom numbers and the wonders' art frames.
#include "map/cache/map_cache_kinds.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "map/view/grid_helper_class.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/kingdom_view_builder.hpp"
#include "map/view/map_terrain_tile.hpp"
#include "map/view/monster_tile_fx.hpp"
#include "map/view/tile_looks.hpp"
#include "map/view/world_tile.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/user.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "support/scoped_port.hpp"

#include <gtest/gtest.h>

#include <set>

namespace bluegray {
namespace {

using tile_looks::TileSpriteType;

// One row of the golden table: a map position and the number of the TileSpriteType expected there.
// The look is kept as a plain int, so renumbering that enum would break the comparison even if the
// terrain itself stayed the same.
struct GoldenLook {
    int x;
    int y;
    int look;
};

// The included file supplies only the initializer rows, so its rows must follow the field order x,
// y, look.
constexpr GoldenLook kGoldenLooks[] = {
#include "map/data/terrain_golden.inc"
};

TEST(MapTerrainTest, EveryPositionOfTheGoldenTableGetsItsLook) {
    for (const GoldenLook& row : kGoldenLooks) {
        const GridVector p{static_cast<float>(row.x), static_cast<float>(row.y)};
        EXPECT_EQ(static_cast<int>(MapTerrainTile::HashLook(p)), row.look) << row.x << ", " << row.y;
    }
}

// A kingdom is 512 positions wide and 1024 high, and terrain depends on the position inside it. So
// x 512 is in-kingdom x 0 again.
TEST(MapTerrainTest, InKingdomXZeroIsGrassAndKingdomsOfOneTypeLookAlike) {
    for (const float y : {0.0f, 17.0f, 333.0f, 1023.0f}) {
        EXPECT_EQ(MapTerrainTile::HashLook({0, y}), TileSpriteType::Grass1) << y;
        EXPECT_EQ(MapTerrainTile::HashLook({512, y}), TileSpriteType::Grass1) << y;
    }
    for (const GridVector p : {GridVector{17, 33}, GridVector{123, 457}, GridVector{301, 99}}) {
        // Three kingdoms to the right and two down keep the in-kingdom position: (17, 33) becomes
        // (1553, 2081) and must look the same.
        EXPECT_EQ(MapTerrainTile::HashLook(p), MapTerrainTile::HashLook({p.x + 512 * 3, p.y + 1024 * 2}));
    }
}

TEST(MapTerrainTest, LookNumbersMapToTheirBands) {
    // The rows sit on band edges: 19 is the last Grass1 and 20 starts Grass2, 59 is still Grass3
    // and 60 starts Forest1, 92 is the last Hills1 and 93 starts Hills2. Numbers run from 1 to
    // 100.
    const std::pair<int, TileSpriteType> rows[] = {
        {1, TileSpriteType::Grass1},   {19, TileSpriteType::Grass1},    {20, TileSpriteType::Grass2},
        {59, TileSpriteType::Grass3},  {60, TileSpriteType::Forest1},   {65, TileSpriteType::Forest2},
        {70, TileSpriteType::Swamp1},  {75, TileSpriteType::Mountain1}, {80, TileSpriteType::Mountain2},
        {85, TileSpriteType::Hills1},  {92, TileSpriteType::Hills1},    {93, TileSpriteType::Hills2},
        {100, TileSpriteType::Hills2},
    };
    for (const auto& [c, look] : rows) EXPECT_EQ(MapTerrainTile::LookOfNumber(c), look) << c;
}

TEST(MapTerrainTest, AForestTileKeepsItsVariantFromTheInjectedSource) {
    Game& game = Game::Instance();
    game.KingdomForestTiles.clear();
    game.KingdomForestTiles.push_back({10, 10});
    game.KingdomForestTiles.push_back({11, 11});
    // The injected source returns the tile's x, which makes the choice predictable: 10 picks the
    // first forest look and 11 the second.
    MapTerrainTile::Variants.Set([](GridVector p) { return static_cast<std::uint32_t>(p.x); });
    EXPECT_EQ(MapTerrainTile::GetSpriteTileType({10, 10}), TileSpriteType::WarZoneForest1);
    EXPECT_EQ(MapTerrainTile::GetSpriteTileType({11, 11}), TileSpriteType::WarZoneForest2);
    MapTerrainTile::Variants.Set(nullptr);
    const TileSpriteType first = MapTerrainTile::GetSpriteTileType({10, 10});
    // With the injected source removed the variant cannot be known beforehand, so the first answer
    // becomes the reference. Twenty repeats must agree with it, or a forest tile would change its
    // look each time it is drawn again.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(MapTerrainTile::GetSpriteTileType({10, 10}), first);
    // The layout is read anew: a tile dropped from the forest shows terrain at once.
    game.KingdomForestTiles.clear();
    EXPECT_EQ(MapTerrainTile::GetSpriteTileType({10, 10}), MapTerrainTile::HashLook({10, 10}));
}

// A battlefield kingdom's terrain: the tiles around the event's buildings are margins (plain grass
// that takes no tap); the battlefield has no war-zone forest, and without the event nothing is one.
TEST(MapTerrainTest, TheBattlefieldsBuildingMarginsComeFromTheEvent) {
    Game& game = Game::Instance();
    // Kingdoms lie 32 to a row, 1024 positions high: y 16384 is the start of row 16, and 16 * 32
    // gives kingdom 512.
    const GridVector battlefield{100, 16384 + 200};  // in-kingdom (100, 200) of kingdom 512
    const GridVector beside{100, 16384 + 201};       // of the other parity: never a margin
    // The first check runs without an event to show that the margin below comes from the event's
    // buildings and not from the position.
    game.AvAEvent.reset();
    EXPECT_EQ(MapTerrainTile::GetSpriteTileType(battlefield), MapTerrainTile::HashLook(battlefield));

    auto event = std::make_shared<AvAGameEvent>();
    // Building coordinates are in-kingdom ones, so (100, 200) here has to match the map position
    // (100, 16584).
    event->ReadAvAState(boost::json::parse(
        R"({"buildings": {"townHall": {"size": 2, "coordinates": [{"x": 100, "y": 200}]}}})"));
    game.AvAEvent = event;
    EXPECT_EQ(MapTerrainTile::GetSpriteTileType(battlefield), TileSpriteType::WonderMargin);
    EXPECT_EQ(MapTerrainTile::GetSpriteTileType(beside), MapTerrainTile::HashLook(beside));
    // The same in-kingdom tile of an ordinary kingdom follows its war zone, not the battlefield.
    game.KingdomWonderMarginTiles.clear();
    EXPECT_EQ(MapTerrainTile::GetSpriteTileType({100, 200}), MapTerrainTile::HashLook({100, 200}));
    // Game is shared by the tests of this program, so the event is dropped again before the next
    // one reads terrain.
    game.AvAEvent.reset();
}

TEST(MapLooksTest, CastleLevelsTakeTheirBands) {
    // Levels 4 and 5 lie on two sides of a band edge, and so do 19, 20 and 21: level 20 has a look
    // of its own between Castle4 and Castle6.
    const std::pair<int, TileSpriteType> rows[] = {
        {1, TileSpriteType::Castle1},  {4, TileSpriteType::Castle1},  {5, TileSpriteType::Castle2},
        {19, TileSpriteType::Castle4}, {20, TileSpriteType::Castle5}, {21, TileSpriteType::Castle6},
    };
    for (const auto& [level, look] : rows) EXPECT_EQ(tile_looks::CastleLook(level), look) << level;
}

// An empty name means that there is no lava picture for the look, as for a castle; terrain looks
// share three lava pictures by their kind.
TEST(MapLooksTest, LavaReplacesTerrainLooksOnly) {
    EXPECT_EQ(tile_looks::LavaSprite(TileSpriteType::Grass2), "map_lava_002");
    EXPECT_EQ(tile_looks::LavaSprite(TileSpriteType::Hills1), "map_lava_003");
    EXPECT_EQ(tile_looks::LavaSprite(TileSpriteType::Mountain2), "map_lava_001");
    EXPECT_EQ(tile_looks::LavaSprite(TileSpriteType::Castle3), "");
}

// Positions handed to IsOutOfBounds are in pixels: a column is 192 wide and a row 96 high, so a
// width of 1920 holds 10 columns. The buffer of 30 by 48 positions is what LayAround's tile count
// rests on.
TEST(MapGridGeometryTest, TheWindowAndItsBoxFollowTheScreen) {
    Screen::SetSize(1920, 1080);
    const GridHelperClass& helper = GridHelperClass::Instance();
    EXPECT_EQ(helper.NrOfSpritesOnWidth(), 10u);
    EXPECT_EQ(helper.NrOfSpritesOnHeight(), 12u);
    EXPECT_EQ(helper.GridBufferSize(), (GridVector{30, 48}));
    // Truncation makes the box asymmetric around x = 100: it is left below 97 and above 102.
    const GridVector r{100, 200};
    // The edges belong to the box: columns 97 and 102 themselves are inside, and one pixel further
    // is outside. The y value stays at the reference row, so x alone decides.
    EXPECT_FALSE(helper.IsOutOfBounds({97 * 192, 200 * 96, 0}, r));
    EXPECT_TRUE(helper.IsOutOfBounds({97 * 192 - 1, 200 * 96, 0}, r));
    EXPECT_FALSE(helper.IsOutOfBounds({102 * 192, 200 * 96, 0}, r));
    EXPECT_TRUE(helper.IsOutOfBounds({102 * 192 + 1, 200 * 96, 0}, r));
}

class MapGridTest : public ::testing::Test {
  protected:
    MapGridTest() {
        // The window's size follows from the screen's, so the tile counts and positions in the
        // tests below hold for 1920 by 1080 only.
        Screen::SetSize(1920, 1080);
        // Tests start without a player record; those that need one set it themselves and reset it
        // at their end.
        Game::Instance().m_User.reset();
        SceneObject* root = SceneObject::Create("Kingdom Map");
        root->AddComponent<RectTransform>();
        SceneObject* container = SceneObject::Create("Tiles", root);
        auto* rect = container->AddComponent<RectTransform>();
        grid = root->AddComponent<KingdomGridHandler>();
        grid->scrollView = rect;
        SceneObject* templates = SceneObject::Create("Templates", root);
        templates->AddComponent<RectTransform>();
        // The holder is inactive while the figure below keeps its own active flag on, so the
        // template stays hidden with its parent.
        templates->SetActive(false);
        SceneObject* figure = kingdom_view_builder::MakeFigureTemplate(templates);
        figure->SetActive(true);
        // The grid gets its tiles through this hook. Each tile made here is given the figure
        // template, which the tests with monster, fort and monument figures need.
        grid->makeTile = [figure](SceneObject* parent) {
            SceneObject* object = kingdom_view_builder::MakeTile(parent);
            object->GetComponent<WorldTile>()->monsterTemplate = figure;
            return object;
        };
    }
    // The list of displayed tiles is static and not a member of this grid, so an exact count holds
    // only if no tile of an earlier grid is left in it.
    static std::size_t Live() { return KingdomGridHandler::m_ListOfDisplayedTerrainTiles.size(); }

    // As a member the engine exists before the constructor's body runs, so the scene objects built
    // there are created with an engine in place.
    Engine engine;
    KingdomGridHandler* grid = nullptr;
};

TEST_F(MapGridTest, TheWindowHoldsEveryDiamondPositionOnceAndASmallPanMakesNoNewTile) {
    // The buffer of 30 by 48 spans x 85 to 115 and y 176 to 224. Odd rows take the 16 odd columns
    // and even rows the 15 even ones from 86 to 114: 24 * 16 + 25 * 15 = 759.
    grid->LayAround({100, 200});
    // 24 odd rows of 16 tiles and 25 even rows of 15.
    EXPECT_EQ(Live(), 759u);
    EXPECT_EQ(grid->CreatedTiles(), 759u);
    std::set<std::pair<int, int>> seen;
    for (const WorldTile* tile : KingdomGridHandler::m_ListOfDisplayedTerrainTiles) {
        const GridVector p = tile->GetGridPosition();
        // Only positions whose x and y add up to an even number carry a tile, which gives the
        // diamond pattern.
        EXPECT_EQ((static_cast<int>(p.x) + static_cast<int>(p.y)) % 2, 0);
        // The insert reports false for a position already seen, so two tiles on one position fail
        // here even if the total were right.
        EXPECT_TRUE(seen.insert({static_cast<int>(p.x), static_cast<int>(p.y)}).second);
    }
    // 101 + 200 is odd, so this position lies between tiles and the lookup gives null.
    EXPECT_EQ(KingdomGridHandler::GetWorldTile({101, 200}), nullptr);
    ASSERT_NE(KingdomGridHandler::GetWorldTile({100, 200}), nullptr);

    // Two columns to the right: the strip that left is placed again on the new side.
    grid->LayAround({102, 200});
    EXPECT_EQ(Live(), 759u);
    // The count of created tiles must not grow: the tiles that left on one side have to be the
    // ones placed on the other. With the total also unchanged, none may stay behind in the
    // reusable list.
    EXPECT_EQ(grid->CreatedTiles(), 759u);
    EXPECT_TRUE(KingdomGridHandler::m_ListOfReusableTerrainTiles.empty());
    // The odd rows now run from x 87 to 117, so 117 is new and 85 is gone.
    EXPECT_NE(KingdomGridHandler::GetWorldTile({117, 201}), nullptr);
    EXPECT_EQ(KingdomGridHandler::GetWorldTile({85, 201}), nullptr);
}

TEST_F(MapGridTest, AWindowAroundNegativePositionsKeepsTheParity) {
    grid->LayAround({-7, -3});
    // Without this check an empty window would pass, as the loop below would have nothing to test.
    EXPECT_GT(Live(), 0u);
    for (const WorldTile* tile : KingdomGridHandler::m_ListOfDisplayedTerrainTiles) {
        const GridVector p = tile->GetGridPosition();
        // Comparing the lowest bits works for negative numbers too, where a remainder could come
        // out as -1.
        EXPECT_EQ(((static_cast<int>(p.x) ^ static_cast<int>(p.y)) & 1), 0) << p.x << ", " << p.y;
    }
}

// A castle fill that cannot finish yet waits, and the tile may be filled with something else
// meanwhile. The waiting fill must then give up, or a castle would appear on a tile that now shows
// other content.
TEST_F(MapGridTest, ALateCastleFillDoesNotOverwriteANewerFill) {
    grid->LayAround({100, 200});
    grid->CenterGridPosition(GridVector{100, 200});
    WorldTile* tile = KingdomGridHandler::GetWorldTile({100, 200});
    ASSERT_NE(tile, nullptr);
    // Without the player record the castle waits for the model.
    auto castle = std::make_shared<CastleCacheResource>();
    castle->GridPosition = {100, 200};
    castle->Level = 12;
    tile->SetCastleResource(castle);
    // This is the newer fill: it comes while the castle still waits, so it has to win.
    tile->SetTerrainTile({100, 200}, TileSpriteType::Grass2);
    Game& game = Game::Instance();
    // The model arrives only after both fills, which is the moment the waiting castle could go on.
    game.m_User = std::make_shared<User>();
    game.m_Kingdoms = std::make_shared<KingdomsHandler>();
    // The steps give the waiting fill its chance to run; without them the two checks below would
    // pass even if it did overwrite the tile.
    for (int i = 0; i < 3; ++i) engine.Step(0.1);
    EXPECT_EQ(tile->GetTileSpriteType(), TileSpriteType::Grass2);
    EXPECT_EQ(tile->GetTileType(), tile_looks::TileType::Terrain);
    // With the model there, a castle fill shows at once.
    tile->SetCastleResource(castle);
    // No engine step is needed this time, as nothing has to be waited for; level 12 falls in the
    // Castle3 band.
    EXPECT_EQ(tile->GetTileSpriteType(), TileSpriteType::Castle3);
    game.m_User.reset();
    game.m_Kingdoms.reset();
}

TEST_F(MapGridTest, TheBorderLinesJumpToTheNextKingdomAtInKingdomFifty) {
    KingdomsHandler kingdoms(boost::json::parse(R"({"12": {"displayedId": 47, "name": "Ashford"}})"));
    struct Row {
        GridVector reference;
        int x;
        int y;
    };
    // Kingdom 12 starts at x 6144 in the first row of kingdoms.
    const Row rows[] = {
        {{6144 + 49, 49}, 6144, 0},
        {{6144 + 50, 49}, 6144 + 512, 0},
        {{6144 + 49, 50}, 6144, 1024},
    };
    for (const Row& row : rows) {
        grid->LayAround(row.reference);
        EXPECT_EQ(grid->boarderOnX, row.x) << row.reference.x << "," << row.reference.y;
        EXPECT_EQ(grid->boarderOnY, row.y) << row.reference.x << "," << row.reference.y;
    }
}

// The same type can look different while someone gathers there: type 7 is an arena as a free point
// but food as a gathering. A free arena hides its label at level 7 and shows it at level 6.
TEST_F(MapGridTest, ResourcePointsShowTheirLevelsAndLooks) {
    grid->LayAround({100, 200});
    WorldTile* tile = KingdomGridHandler::GetWorldTile({100, 200});
    ASSERT_NE(tile, nullptr);
    using RT = MapCacheResource::ResourceType;
    struct Row {
        int type;
        int level;
        bool gathering;
        TileSpriteType look;
        bool levelShown;
    };
    const Row rows[] = {
        {7, 7, false, TileSpriteType::Arena, false}, {7, 6, false, TileSpriteType::Arena, true},
        {7, 3, true, TileSpriteType::Food, true},    {2, 3, false, TileSpriteType::Wood, true},
        {1, 2, true, TileSpriteType::Stone, true},
    };
    // All rows fill the same tile, so each fill must also undo the last one: the label hidden by
    // the first row has to come back in the second, and the gathering mark of the third has to go
    // in the fourth.
    for (const Row& row : rows) {
        if (row.gathering) {
            auto gathering = std::make_shared<GatheringCacheResource>();
            gathering->GridPosition = {100, 200};
            gathering->MapResourceType = static_cast<RT>(row.type);
            gathering->Level = row.level;
            tile->SetGatheringResource(gathering);
        } else {
            auto point = std::make_shared<GatherPointCacheResource>();
            point->GridPosition = {100, 200};
            point->MapResourceType = static_cast<RT>(row.type);
            point->Level = row.level;
            tile->SetGatherPointResource(point);
        }
        EXPECT_EQ(tile->GetTileSpriteType(), row.look) << row.type << " " << row.level;
        EXPECT_EQ(tile->levelLabel->Object().ActiveSelf(), row.levelShown) << row.type << " " << row.level;
        // The text is compared only where the label shows, since a hidden label may keep any text.
        if (row.levelShown) {
            EXPECT_EQ(tile->levelLabel->text, std::to_string(row.level));
        }
        EXPECT_EQ(tile->gatherIndicator->Object().ActiveSelf(), row.gathering);
    }
    // A wonder's margin is terrain that cannot be tapped.
    tile->SetTerrainTile({100, 200}, TileSpriteType::WonderMargin);
    EXPECT_EQ(tile->GetTileType(), tile_looks::TileType::Terrain);
    EXPECT_FALSE(tile->isClickable);
}

// The events' looks of the figures: each animation named after its kind and kingdom.
struct FigureLooks : MapEventTermsPort {
    // Each kind gets its own name and x, so a mix-up shows: type 2 as a super monster gives
    // "monster2super" at x 20, with a scale of 0.5.
    FigureLook MonsterFigure(std::int32_t type, bool super) const override {
        return {"monster" + std::to_string(type) + (super ? "super" : ""), 10.0f * static_cast<float>(type),
                5, 0.5f};
    }
    // The empty names leave the guardian and the monument to the animations that monster_tile_fx
    // names itself, which the fort test expects.
    FigureLook GuardianFigure() const override { return {"", 70, 29, 1}; }
    FigureLook MonumentFigure() const override { return {"", 60, 20, 1}; }
};

// Collects the effects whose own active flag is on. A part the figure does not have counts as not
// shown, and the state of the holder above them is not looked at.
std::set<std::string> ShownEffects(SceneObject& figure) {
    std::set<std::string> shown;
    for (const char* effect :
         {monster_tile_fx::kOgreFx, monster_tile_fx::kWraithFx, monster_tile_fx::kDragonFx,
          monster_tile_fx::kHalloweenFx, monster_tile_fx::kChristmasFx, monster_tile_fx::kChineseFx,
          monster_tile_fx::kParticles})
        if (SceneObject* part = figure.Find(std::string(monster_tile_fx::kFxHolder) + "/" + effect);
            part != nullptr && part->ActiveSelf())
            shown.insert(effect);
    return shown;
}

// Takes the newest entry of the animator's record, because the tests set one figure several times;
// an empty string means nothing was played. The figure must have the animator part, as the
// lookup's result is used directly.
std::string LastAnimation(SceneObject& figure) {
    const Animator* animator = figure.Find(monster_tile_fx::kAnimator)->GetComponent<Animator>();
    return animator->Played().empty() ? std::string() : animator->Played().back();
}

TEST_F(MapGridTest, AMonsterFigurePlaysItsKindAndShowsItsKindsAndThemesEffects) {
    FigureLooks looks;
    // The port is declared after the looks it refers to, so it is released first when the test
    // ends.
    testing::ScopedPort<MapEventTermsPort> port{looks};
    grid->LayAround({100, 200});
    WorldTile* tile = KingdomGridHandler::GetWorldTile({100, 200});
    ASSERT_NE(tile, nullptr);
    // One figure serves every row, so SetMonster must switch off what the row before left on, such
    // as the wraith effect of type 1 before the ogre effect of type 2.
    SceneObject* figure = tile->AddMonsterTileFX();
    ASSERT_NE(figure, nullptr);
    using T = EventTheme;
    struct Row {
        std::int32_t type;
        bool super;
        EventTheme theme;
        std::set<std::string> effects;
    };
    // A theme can take the place of the kind's effect: type 1 shows the wraith in the generic
    // theme and under stPatrick, but loses it at Christmas. The particles stay on in every row.
    const Row rows[] = {
        {1, false, T::Generic, {"Wraith FX", "Particles"}},
        {2, true, T::Generic, {"Ogre FX", "Particles"}},
        {3, false, T::Halloween, {"Halloween FX", "Particles"}},
        // Christmas shows none of the kinds' and themes' five; the Chinese theme shows the ogre's.
        {1, false, T::Christmas, {"Particles"}},
        {3, false, T::Chinese, {"Ogre FX", "Particles"}},
        {1, false, T::stPatrick, {"Wraith FX", "Particles"}},
    };
    for (const Row& row : rows) {
        monster_tile_fx::SetMonster(*figure, 4, row.type, "Raider", row.super, row.theme);
        EXPECT_EQ(ShownEffects(*figure), row.effects) << row.type << " " << static_cast<int>(row.theme);
        EXPECT_EQ(LastAnimation(*figure), "monster" + std::to_string(row.type) + (row.super ? "super" : ""));
        const RectTransform* placed = figure->Find(monster_tile_fx::kAnimator)->GetComponent<RectTransform>();
        // The offset comes from the port by type, so type 3 must stand at x 30.
        EXPECT_EQ(placed->anchoredPosition.x, 10.0f * static_cast<float>(row.type));
        EXPECT_EQ(placed->localScale.x, 0.5f);
        EXPECT_EQ(figure->Find("Level")->GetComponent<Text>()->text, "4");
        EXPECT_TRUE(figure->Find("Level")->ActiveSelf());
    }
}

TEST_F(MapGridTest, AGuardianFortIsAnAnimatedFigureWithoutLevelAndAFortItsTilesPicture) {
    FigureLooks looks;
    testing::ScopedPort<MapEventTermsPort> port{looks};
    grid->LayAround({100, 200});
    WorldTile* tile = KingdomGridHandler::GetWorldTile({100, 200});
    ASSERT_NE(tile, nullptr);
    // The guardian, type 7, comes first on purpose of the check: the plain fort that follows on
    // the same tile must switch the animator off and bring the level back.
    for (const std::int32_t typeId : {7, 1}) {
        auto fort = std::make_shared<MonsterFortCacheResource>();
        fort->GridPosition = {100, 200};
        fort->TypeId = typeId;
        fort->Type = MonsterFortCacheResource::GetFortType(typeId);
        fort->Level = 2;
        tile->SetMonsterFortResource(fort);
        // The tile's figure: the one shown under its holder.
        SceneObject* figure = nullptr;
        // The holder may also have hidden children, so the figure is found by its active flag and
        // not by its place in the list.
        for (SceneObject* child : tile->monsterHolder->Children())
            if (child->ActiveSelf()) figure = child;
        ASSERT_NE(figure, nullptr);
        const bool guardian = typeId == 7;
        // A guardian stands on plain ground; any other fort shows its own picture.
        EXPECT_EQ(tile->GetSpriteName() == "map_grass_001", guardian) << tile->GetSpriteName();
        EXPECT_EQ(figure->Find(monster_tile_fx::kAnimator)->ActiveSelf(), guardian);
        EXPECT_EQ(figure->Find("Level")->ActiveSelf(), !guardian);
        if (guardian) {
            EXPECT_EQ(LastAnimation(*figure), monster_tile_fx::kGuardianAnimation);
        }
        // Forts show none of the effects, not even the particles that each monster has.
        EXPECT_TRUE(ShownEffects(*figure).empty());
    }
    // A monument plays its Christmas animation only in this product's Christmas.
    SceneObject* figure = tile->AddMonsterTileFX();
    // Theme and name are the same in both calls; the last argument alone decides which animation
    // plays.
    monster_tile_fx::SetMonument(*figure, "Obelisk", EventTheme::Christmas, true);
    EXPECT_EQ(LastAnimation(*figure), monster_tile_fx::kMonumentChristmasAnimation);
    monster_tile_fx::SetMonument(*figure, "Obelisk", EventTheme::Christmas, false);
    EXPECT_EQ(LastAnimation(*figure), monster_tile_fx::kMonumentAnimation);
    EXPECT_FALSE(figure->Find("Level")->ActiveSelf());
}

// The events' ban on teleports into a kingdom: kingdom 1 is barred.
struct TeleportBan : MapEventTermsPort {
    bool barred = true;
    // Kingdom 1 alone can be barred, and the flag lets one test read the same tiles with and
    // without the ban.
    bool CanTeleportInto(std::int32_t realKingdomId) const override { return !barred || realKingdomId != 1; }
};

// Another kingdom darkens while a teleport into it is barred; the player's own kingdom never does.
TEST_F(MapGridTest, AKingdomBarredToTeleportsIsDarkenedAndThePlayersOwnIsNot) {
    TeleportBan ban;
    testing::ScopedPort<MapEventTermsPort> port{ban};
    auto user = std::make_shared<User>();
    user->KingdomId = 0;
    Game::Instance().m_User = user;
    // Kingdom 0 ends at x 511, so a window around 512 holds tiles of both kingdoms: 510 is the
    // player's own and 514 lies in kingdom 1.
    grid->LayAround({512, 200});
    WorldTile* other = KingdomGridHandler::GetWorldTile({514, 200});
    WorldTile* own = KingdomGridHandler::GetWorldTile({510, 200});
    ASSERT_NE(other, nullptr);
    ASSERT_NE(own, nullptr);
    // The tile is filled again before its red is read, because the fill is what applies the tint;
    // lifting the ban alone would not recolour a tile already shown.
    const auto redOf = [](WorldTile* tile, GridVector at) {
        tile->SetTerrainTile(at, TileSpriteType::Grass1);
        return tile->sprite->color.r;
    };
    const float barredOther = redOf(other, {514, 200});
    const float barredOwn = redOf(own, {510, 200});
    ban.barred = false;
    // With the ban lifted the fill gives the plain red, so the barred value must be exactly that
    // times the tint. The own kingdom's red must be equal in both states.
    EXPECT_FLOAT_EQ(barredOther, redOf(other, {514, 200}) * WorldTile::otherKingdomTintColor.r);
    EXPECT_FLOAT_EQ(barredOwn, redOf(own, {510, 200}));
    Game::Instance().m_User.reset();
}

// Whether a tile is drawn darkened: its red differs from its red once it is set lit.
bool Darkened(WorldTile* tile) {
    // The red has to be read before the call that lights the tile. That call changes the tile, so
    // asking a second time without tinting it again would answer false.
    const float red = tile->sprite->color.r;
    tile->SetupAsInactiveKingdom(false);
    return red != tile->sprite->color.r;
}

// After a teleport into kingdom 1 on a kingdom pass from kingdom 0, with a kingdom-versus-kingdom
// event of kingdoms 0 and 2: only the castle's kingdom stays lit, unless the event is a kill event,
// whose rivals and the player's original kingdom stay lit too.
TEST_F(MapGridTest, AfterATeleportTheKillEventsRivalsAndTheOriginalKingdomStayLit) {
    Game& game = Game::Instance();
    game.m_Kingdoms = std::make_shared<KingdomsHandler>(boost::json::parse(R"({"0": {"displayedId": 10},
        "1": {"displayedId": 11}, "2": {"displayedId": 12}, "3": {"displayedId": 13}})"));
    auto user = std::make_shared<User>();
    // The castle at x 700 lies in kingdom 1, which covers x 512 to 1023, while the pass keeps
    // kingdom 0 as the original one.
    user->KingdomId = 1;
    user->X = 700;
    user->Y = 200;
    user->KingdomPass.IsActive = true;
    user->KingdomPass.OriginalKingdomId = 0;
    game.m_User = user;
    auto kvk = std::make_shared<KvKGameEvent>();
    kvk->GameEventScope = GameEvent::EventScope::KVKEvent;
    kvk->AllKingdoms = {0, 2};
    game.m_GameEvents.push_back(kvk);
    struct Row {
        std::string_view type;
        GridVector tile;
        bool darkened;
    };
    // The x values name the kingdoms: 510 is in 0, 514 in 1, 1026 in 2 and 1538 in 3. Kingdom 3 is
    // neither rival nor home, so it darkens even in the kill event; with a gather event 0 and 2
    // darken as well.
    const Row rows[] = {
        {BasicEvent::EventServerType::Kill, {510, 200}, false},
        {BasicEvent::EventServerType::Kill, {514, 200}, false},
        {BasicEvent::EventServerType::Kill, {1026, 200}, false},
        {BasicEvent::EventServerType::Kill, {1538, 200}, true},
        {BasicEvent::EventServerType::Gather, {510, 200}, true},
        {BasicEvent::EventServerType::Gather, {514, 200}, false},
        {BasicEvent::EventServerType::Gather, {1026, 200}, true},
    };
    for (const Row& row : rows) {
        // The event list holds this same object, so changing its type here changes what the grid
        // sees in the next update.
        kvk->Type = std::string(row.type);
        grid->LayAround(row.tile);
        // The tints are updated after the window is laid, so that the row's tile is already
        // displayed when they are set.
        grid->UpdateTileTintsAfterTeleport();
        WorldTile* tile = KingdomGridHandler::GetWorldTile(row.tile);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(Darkened(tile), row.darkened) << row.type << " " << row.tile.x;
    }
    // The event, the player and the kingdoms are shared state, and what stayed here would tint the
    // tiles of later tests.
    game.m_GameEvents.clear();
    game.m_User.reset();
    game.m_Kingdoms.reset();
}

// The outlanders of the super wonder event and of a kingdom-versus-kingdom event show their
// kingdom's number after the name.
struct SuperWonderOutlanders : MapEventTermsPort {
    bool outlander = false;
    // Both conditions are needed: the flag stands for the running event and 3 is the one kingdom
    // treated as foreign.
    bool IsSuperWonderOutlander(std::int32_t realKingdomId) const override {
        return outlander && realKingdomId == 3;
    }
};

TEST_F(MapGridTest, ASuperWonderOutlandersCastleNamesItsKingdom) {
    SuperWonderOutlanders outlanders;
    testing::ScopedPort<MapEventTermsPort> port{outlanders};
    Game& game = Game::Instance();
    game.m_User = std::make_shared<User>();
    // The real id 3 and the displayed number 47 differ, so the label shows which of the two it
    // uses: it must read 47.
    game.m_Kingdoms = std::make_shared<KingdomsHandler>(boost::json::parse(R"({"3": {"displayedId": 47}})"));
    grid->LayAround({100, 200});
    WorldTile* tile = KingdomGridHandler::GetWorldTile({100, 200});
    ASSERT_NE(tile, nullptr);
    // The castle's data are the same in both rounds and only the port's answer changes, so the
    // number after the name must come from that answer. In the second round it must also vanish
    // from the reused tile.
    for (const bool outlander : {true, false}) {
        outlanders.outlander = outlander;
        auto castle = std::make_shared<CastleCacheResource>();
        castle->GridPosition = {100, 200};
        castle->Level = 5;
        castle->OwnerName = "Raider";
        castle->FromKingdomId = 3;
        tile->SetCastleResource(castle);
        EXPECT_EQ(tile->descriptiveLabel->text, outlander ? "Raider #[47]" : "Raider") << outlander;
    }
    game.m_User.reset();
    game.m_Kingdoms.reset();
}

// In this product each kind of wonder has its own art frame; the others draw every wonder in the
// main wonder's frame.
TEST(MapLooksTest, EachKindOfWonderTakesItsArtFrame) {
    using F = WorldTile::WonderArtFrame;
    struct Row {
        std::int32_t typeId;
        bool brv;
        F frame;
    };
    // With the flag set, types 1 and 10 share the main frame while 20, 27 and 34 each have
    // another. The last two rows repeat 20 and 34 without the flag, where the type no longer
    // matters.
    const Row rows[] = {
        {1, true, WorldTile::kMainWonderFrame},     {10, true, WorldTile::kMainWonderFrame},
        {20, true, WorldTile::kMiniWonderFrame},    {27, true, WorldTile::kAvABuildingFrame},
        {34, true, WorldTile::kSmallBuildingFrame}, {20, false, WorldTile::kMainWonderFrame},
        {34, false, WorldTile::kMainWonderFrame},
    };
    for (const Row& row : rows) {
        WonderCacheResource wonder;
        wonder.TypeId = row.typeId;
        const F frame = WorldTile::WonderArtFrameOf(wonder, row.brv);
        // Size and position are compared one by one, so a failure names the field along with the
        // type and flag that gave it.
        EXPECT_EQ(frame.size.x, row.frame.size.x) << row.typeId << " " << row.brv;
        EXPECT_EQ(frame.size.y, row.frame.size.y) << row.typeId << " " << row.brv;
        EXPECT_EQ(frame.position.x, row.frame.position.x) << row.typeId << " " << row.brv;
        EXPECT_EQ(frame.position.y, row.frame.position.y) << row.typeId << " " << row.brv;
    }
}

}  // namespace
}  // namespace bluegray
