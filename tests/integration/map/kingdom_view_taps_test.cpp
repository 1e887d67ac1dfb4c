// The kingdom view as a player meets it against the local server: the switch button shows the
// tiles around the castle, filled from the server's zone pushes (castles of every look band, forts,
// a monument, marches crossing the war-zone forest); a tap on a tile opens the tile popup screen and
// blinks the tile, and the back key closes it; a drag pans the map and opens nothing, a tap on a march
// figure opens the march's details, and the home indicator (clear of the chat preview, as the search
// button is, and the clock of the buttons at the top right) brings the view back to the castle and
// hides without a distance.
#include "core/game/game_manager.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "marches/core/march_figure.hpp"
#include "marches/core/march_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

using tile_looks::TileSpriteType;
using tile_looks::TileType;

constexpr GridVector kCastle{6456, 488};

class KingdomViewTapsTest : public CityTapsTest {
  protected:
    KingdomViewTapsTest() {
        MakeRoot();
        root->Start();
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }
    static WorldTile* TileAt(GridVector p) { return KingdomGridHandler::GetWorldTile(p); }
    static bool Looks(GridVector p, TileSpriteType look) {
        const WorldTile* tile = TileAt(p);
        return tile != nullptr && tile->GetTileSpriteType() == look;
    }
    bool OpenMap() {
        if (!CityShown()) return false;
        if (!Pump([n = 0]() mutable { return ++n > 3; })) return false;
        SceneObject* button = PlayerInput::Find("Interface/Main UI/Switch View Button");
        // The switch pauses the map's camera controller for a frame once the map is shown.
        return button != nullptr && PlayerInput::TapIfReached(*button) && Pump([] {
                   return GameManager::ActiveView.Get() == KingdomView() &&
                          KingdomView()->ActiveInHierarchy();
               }) &&
               Pump([n = 0]() mutable { return ++n > 5; });
    }
    static std::string Describe(GridVector p) {
        const WorldTile* tile = TileAt(p);
        if (tile == nullptr) {
            const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
            SceneObject* view = KingdomView();
            const SceneObject* map = view != nullptr ? view->Find("Kingdom Map") : nullptr;
            return "no tile at " + (view != nullptr ? view->Path() : std::string("-")) + " (map " +
                   (map != nullptr ? std::string(map->ActiveInHierarchy() ? "active" : "inactive")
                                   : "missing") +
                   "); grid " + std::string(grid != nullptr ? "live" : "none") + ", " +
                   std::to_string(KingdomGridHandler::m_ListOfDisplayedTerrainTiles.size()) + " tiles";
        }
        return "look " + std::to_string(static_cast<int>(tile->GetTileSpriteType())) + ", fill " +
               std::to_string(tile->FillGeneration()) + ", object " + (tile->cacheResource ? "yes" : "no");
    }
    static Vector2 ViewCentre() {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        const Vector3 c = grid != nullptr ? grid->ViewCentre() : Vector3{};
        return {c.x, c.y};
    }
};

TEST_F(KingdomViewTapsTest, TheMapShowsTheServersObjectsAndATapOpensTheTilesPopup) {
    ASSERT_TRUE(OpenMap());
    // The window is laid around the castle and the castle's tile shows it, named by position.
    ASSERT_TRUE(Pump([] { return Looks(kCastle, TileSpriteType::Castle2); })) << Describe(kCastle);
    SceneObject* castleTile = PlayerInput::Find(
        "Interface/Widget Layer/Windows/Kingdom View/Kingdom Map/Map/Tiles/Tile Layer/Tile 6456 488");
    ASSERT_NE(castleTile, nullptr);
    ASSERT_TRUE(Pump([&] {
        const auto* label = TileAt(kCastle)->descriptiveLabel.Get();
        return label != nullptr && label->Object().ActiveSelf() &&
               label->text.find("Commander") != std::string::npos;
    }));
    EXPECT_EQ(TileAt(kCastle)->descriptiveLabel->color, (Color{0, 1, 0, 1}));  // the player's own

    // Every look band of the server's castles, the forts, the monument and the terrain around.
    struct Row {
        GridVector at;
        TileSpriteType look;
    };
    const Row rows[] = {
        {{6462, 470}, TileSpriteType::Castle1},  {{6452, 476}, TileSpriteType::Castle2},
        {{6466, 460}, TileSpriteType::Castle3},  {{6450, 460}, TileSpriteType::Castle4},
        {{6464, 508}, TileSpriteType::Castle5},  {{6458, 526}, TileSpriteType::Castle6},
        {{6448, 462}, TileSpriteType::Fort},     {{6464, 480}, TileSpriteType::Fort},
        {{6456, 510}, TileSpriteType::Monument}, {{6448, 480}, TileSpriteType::Wood},
        {{6462, 496}, TileSpriteType::Monster},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(Pump([&] { return Looks(row.at, row.look); }))
            << row.at.x << "," << row.at.y << " shows "
            << (TileAt(row.at) != nullptr ? static_cast<int>(TileAt(row.at)->GetTileSpriteType()) : -1);
    }
    ASSERT_NE(TileAt({6458, 526}), nullptr);
    EXPECT_NE(TileAt({6458, 526})->CastleSkinEffect(), nullptr);  // the skin "2060"
    ASSERT_NE(TileAt({6462, 496}), nullptr);
    EXPECT_NE(TileAt({6462, 496})->MonsterFigure(), nullptr);

    // A tap on the castle: it becomes the active tile and the tile popup screen opens.
    ASSERT_TRUE(PlayerInput::Tap(*castleTile));
    EXPECT_TRUE(Showing("Map Modals")) << Current();
    EXPECT_EQ(TouchHandler::activeKingdomTile.Get(), castleTile);
    // The back key closes the popup and leaves the map.
    ASSERT_TRUE(
        Pump([] { return Screens()->Current.Get() != nullptr && !Screens()->Current->IsTransitioning(); }));
    InterfaceInput::Back();
    EXPECT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr && !Screens()->IsChangePending(); }))
        << Current();
    EXPECT_TRUE(KingdomView()->ActiveInHierarchy());
}

TEST_F(KingdomViewTapsTest, ADragPansTheMapAndTheHomeIndicatorBringsItBack) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return TileAt(kCastle) != nullptr; }));
    const Vector2 before = ViewCentre();
    SceneObject* tile = PlayerInput::Find(
        "Interface/Widget Layer/Windows/Kingdom View/Kingdom Map/Map/Tiles/Tile Layer/Tile 6456 488");
    ASSERT_NE(tile, nullptr);
    const std::string top = Topmost(*tile);
    PlayerInput::Drag(*tile, {-600, 0});
    // The finger went left: the view moved right, and the release opened nothing.
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 3; }));
    EXPECT_GT(ViewCentre().x, before.x + 500) << "the drag went to " << top;
    EXPECT_EQ(Screens()->Current.Get(), nullptr) << Current();
    // Far enough for the window to follow and the indicator to show; its tap centres on the castle.
    WorldTile* middle = nullptr;
    ASSERT_TRUE(Pump([&] {
        const Vector2 c = ViewCentre();
        auto x = static_cast<int>(c.x / 192);
        const auto y = static_cast<int>(c.y / 96);
        if (((x ^ y) & 1) != 0) ++x;
        middle = TileAt({static_cast<float>(x), static_cast<float>(y)});
        return middle != nullptr;
    }));
    PlayerInput::Drag(middle->Object(), {-400, 0});
    ASSERT_TRUE(Pump([] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        return grid != nullptr && grid->currentGridRefferencePoint.x > kCastle.x + 6;
    }));
    SceneObject* home = PlayerInput::Find("Interface/Map UI/Map Home Indicator");
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(Pump([&] { return home->ActiveInHierarchy() && home->GetComponent<Canvas>()->Enabled(); }));
    // The search button and the indicator lie clear of the chat preview's strip, the clock clear of
    // the buttons at the top right.
    const auto overlap = [](const char* a, const char* b) {
        SceneObject* first = PlayerInput::Find(a);
        SceneObject* second = PlayerInput::Find(b);
        if (first == nullptr || second == nullptr) return std::string("missing: ") + (first ? b : a);
        const auto p = first->GetComponent<RectTransform>()->GetWorldCorners();
        const auto q = second->GetComponent<RectTransform>()->GetWorldCorners();
        const bool apart = p[2].x <= q[0].x || q[2].x <= p[0].x || p[2].y <= q[0].y || q[2].y <= p[0].y;
        return apart ? std::string() : std::string(a) + " over " + b;
    };
    EXPECT_EQ(overlap("Interface/Map UI/Map Home Indicator", "Interface/Main UI/Chat Preview"), "");
    EXPECT_EQ(overlap("Interface/Map UI/Components Holder/Search Map", "Interface/Main UI/Chat Preview"), "");
    for (const char* button :
         {"Events Button", "Animated Promo Button", "Special Promos Button", "Cross Promo Button",
          "Boosts Button", "Main Gold Button", "Resources Display"})
        EXPECT_EQ(overlap("Interface/Map UI/UTC Time", (std::string("Interface/Main UI/") + button).c_str()),
                  "");
    const Text* distance = home->GetComponentInChildren<Text>();
    ASSERT_NE(distance, nullptr);
    EXPECT_NE(distance->text.find(" Km"), std::string::npos) << distance->text;
    // The interface takes the tap before the map beneath it: no tile's popup opens.
    ASSERT_TRUE(PlayerInput::Tap(*home));
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 3; }));
    EXPECT_EQ(Screens()->Current.Get(), nullptr) << Current();
    EXPECT_TRUE(Pump([] { return ViewCentre().x == kCastle.x * 192 && ViewCentre().y == kCastle.y * 96; }))
        << ViewCentre().x << "," << ViewCentre().y;
    // Home again, the indicator hides and tells no distance.
    EXPECT_TRUE(Pump([&] { return !home->GetComponent<Canvas>()->Enabled(); }));
    EXPECT_EQ(distance->text, "");
}

TEST_F(KingdomViewTapsTest, MarchesMoveOnTheMapAndATapOnOneOpensItsDetails) {
    ASSERT_TRUE(OpenMap());
    march_figures::March* crossing = nullptr;
    ASSERT_TRUE(Pump([&] {
        auto* manager = march_figures::MarchManager::Instance.Get();
        crossing = manager != nullptr ? manager->FindMarch(503) : nullptr;
        return crossing != nullptr && manager->FindMarch(504) != nullptr &&
               manager->FindMarch(505) != nullptr;
    }));
    EXPECT_EQ(crossing->m_MarchDetails.travelType, march_travel::MarchTravelType::SlowedMiddle);
    EXPECT_EQ(march_figures::MarchManager::Instance->FindMarch(504)->m_MarchDetails.travelType,
              march_travel::MarchTravelType::StartsSlow);
    EXPECT_EQ(march_figures::MarchManager::Instance->FindMarch(505)->m_MarchDetails.travelType,
              march_travel::MarchTravelType::EndsSlow);
    // The neighbour's march to the castle, shown in the middle of the screen, is tapped.
    march_figures::March* incoming = march_figures::MarchManager::Instance->FindMarch(502);
    ASSERT_NE(incoming, nullptr);
    KingdomGridHandler::Instance->CenterGridPosition(
        GridVector{incoming->AnimatedPosition().x / 192, incoming->AnimatedPosition().y / 96});
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 3; }));
    SceneObject* figure = incoming->animator->Object().Parent()->Find("Figure");
    ASSERT_NE(figure, nullptr);
    PlayerInput::Tap(*figure);
    EXPECT_TRUE(Showing("March Modal")) << Current();
    ASSERT_NE(march_figures::MarchManager::lastSelectedMarch, nullptr);
    EXPECT_EQ(march_figures::MarchManager::lastSelectedMarch->MarchID, 502u);
}

}  // namespace
}  // namespace bluegray::integration
