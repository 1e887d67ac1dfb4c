// The city as a player sees and touches it, through the game's own start against the local game
// server: once the game has loaded, the frame (drawn off screen, as --screenshot does) shows the
// fixture city's tiles under the HUD, and a touch at a tile's place on the screen, by the finger or
// the terminal's tap command, reaches that tile and opens what the tile opens.
#include "city/ui/ui_drawer_build_menu.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_background.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "game/terminal_commands.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/display/draw_list.hpp"
#include "platform/display/offscreen_renderer.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_image_animator.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

Rect Bounds(const std::array<Vector2, 4>& c) {
    const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Inside(Vector2 point, const Rect& area) {
    return point.x >= area.x && point.x <= area.x + area.width && point.y >= area.y &&
           point.y <= area.y + area.height;
}

class CityViewScreenTest : public LoadedGameTest {
  protected:
    CityViewScreenTest() {
        MakeRoot();
        root->Start();
    }

    static UICityTileComponent* Tile(std::int32_t n) {
        CityView* view = CityView::Current();
        return view != nullptr ? view->GetCityTileScript(n) : nullptr;
    }
    // Loaded, the city filled from the fixture and drawn in the world by its camera, the loading
    // overlay lifted and the splash screen gone.
    bool CityShown() const {
        CityView* view = CityView::Current();
        return LoadedGame::TakesTaps() && view != nullptr && view->_canvas && view->_canvas->InWorld() &&
               Tile(0) != nullptr && !Tile(0)->TileIsEmpty;
    }
    // Where the tile's centre shows on the screen, and that it lies on the screen.
    static Vector2 OnScreen(const UICityTileComponent& tile) {
        const Vector2 at = PlayerInput::ScreenCenter(tile.Object());
        EXPECT_TRUE(
            Inside(at, {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}))
            << tile.Object().Path() << " at " << at.x << "," << at.y;
        return at;
    }
};

// The castle (level 8) and the walls on their tiles, the free tile 5 as a plot, the storehouse
// under construction: each is in the frame where its tile lies, inside the screen, and the HUD's
// canvas is drawn after the city's.
TEST_F(CityViewScreenTest, TheFrameShowsTheCityTilesBeneathTheHud) {
    ASSERT_TRUE(Pump([&] { return CityShown(); }));
    // Two frames more: the centring on the castle has started, the tiles have woken.
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 2; }));

    display::OffscreenRenderer renderer(Screen::width(), Screen::height());
    renderer.Draw();
    const display::DrawList& list = renderer.LastList();
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // The index of the first command drawn inside the tile's rectangle with that text (or any fill
    // when `text` is empty).
    const auto drawnAt = [&](const UICityTileComponent& tile, const std::string& text) -> std::ptrdiff_t {
        const Vector2 at = OnScreen(tile);
        for (std::size_t i = 0; i < list.commands.size(); ++i) {
            const display::DrawCommand& command = list.commands[i];
            const bool kind = text.empty()
                                  ? command.kind == display::DrawCommand::Kind::Fill
                                  : command.kind == display::DrawCommand::Kind::Text && command.text == text;
            if (!kind || !Inside(at, Bounds(command.corners))) continue;
            const Rect box = Bounds(command.corners);
            // A tile's own picture, not the screen-wide ground behind it.
            if (box.width >= screen.width) continue;
            if (command.clip >= 0) {
                const Rect clip = list.clips[static_cast<std::size_t>(command.clip)];
                if (!Inside(at, clip)) continue;
            }
            return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    };

    UICityTileComponent* castle = Tile(0);
    ASSERT_NE(castle, nullptr);
    const std::string castlePicture = castle->_buildingImage->spriteName;
    EXPECT_FALSE(castlePicture.empty()) << "the castle's picture (its name until the atlas loads)";
    const std::ptrdiff_t castleAt = drawnAt(*castle, castlePicture);
    EXPECT_GE(castleAt, 0) << "the castle's picture is drawn on its tile";
    EXPECT_GE(drawnAt(*Tile(1), Tile(1)->_buildingImage->spriteName), 0) << "the walls";
    EXPECT_GE(drawnAt(*Tile(5), ""), 0) << "the free tile's plot";
    EXPECT_TRUE(Tile(5)->TileIsEmpty);
    EXPECT_LT(drawnAt(*Tile(5), Tile(0)->_buildingImage->spriteName), 0);

    // The city's canvas lies under the HUD's and the screens' canvases, so they are drawn after it.
    CityView* view = CityView::Current();
    MainInterface* ui = MainInterface::Current();
    ASSERT_NE(ui, nullptr);
    const Canvas* hud = ui->hud->Object().GetComponent<Canvas>();
    ASSERT_NE(hud, nullptr);
    EXPECT_LT(view->_canvas->EffectiveSortingOrder(), hud->EffectiveSortingOrder());

    // No white screen: most of the frame is the city's ground, not one flat white.
    const display::Frame& frame = renderer.Read();
    int white = 0;
    int total = 0;
    for (int y = 0; y < frame.height; y += 16) {
        for (int x = 0; x < frame.width; x += 16) {
            const Color32 c = frame.At(x, y);
            white += c.r > 240 && c.g > 240 && c.b > 240 ? 1 : 0;
            ++total;
        }
    }
    EXPECT_LT(white * 4, total) << white << " of " << total << " probes are white";
}

// The fixture player is of the north: the city asks for the north's atlas by name once it knows the
// side, and its background, middle and foreground pictures and its waving flag come from it.
TEST_F(CityViewScreenTest, TheCityIsDressedInThePlayersSideOnceItsAtlasLoads) {
    ASSERT_TRUE(Pump([&] { return CityShown(); }));
    CityView* view = CityView::Current();
    ASSERT_NE(view, nullptr);
    UICityBackgroundComponent* background = view->_cityBackgroundComponent.Get();
    ASSERT_NE(background, nullptr);
    const auto dressed = [](const Weak<Image>& picture, const std::string& sprite) {
        const Image* image = picture.Get();
        return image != nullptr && image->Enabled() && image->spriteName == sprite &&
               image->atlasName == "CityMap Union";
    };
    ASSERT_TRUE(Pump([&] { return dressed(background->_cityBg, "city_bg"); }))
        << background->_cityBg->spriteName << " of " << background->_cityBg->atlasName;
    EXPECT_TRUE(dressed(background->_cityMgLeft, "city_mg_left"));
    EXPECT_TRUE(dressed(background->_cityMgRight, "city_mg_right"));
    EXPECT_TRUE(dressed(background->_cityFgLeft, "city_fg_left"));
    EXPECT_TRUE(dressed(background->_cityFgRight, "city_fg_right"));
    const UIImageAnimator* flag = background->_cityFgFlagImageAnimator.Get();
    ASSERT_NE(flag, nullptr);
    ASSERT_EQ(flag->sprites.size(), 16u);
    EXPECT_EQ(flag->sprites.front(), "fg_city_flag-animation-0");
    EXPECT_EQ(flag->sprites.back(), "fg_city_flag-animation-15");
    EXPECT_TRUE(flag->CanPlay);
}

// A touch at a tile's place on the screen reaches that tile: the free tile opens the build menu for
// itself, the castle its building's window; the terminal's tap of a tile's path says it reached it.
TEST_F(CityViewScreenTest, ATouchOnATileReachesTheTile) {
    ASSERT_TRUE(Pump([&] { return CityShown(); }));
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 2; }));

    UICityTileComponent* free = Tile(5);
    ASSERT_NE(free, nullptr);
    const Vector2 at = OnScreen(*free);
    SceneObject* top = PlayerInput::TopmostAt(at);
    ASSERT_NE(top, nullptr) << "nothing takes a touch at the free tile";
    EXPECT_EQ(top, &free->Object()) << top->Path();
    EXPECT_TRUE(PlayerInput::Tap(free->Object()));
    EXPECT_EQ(GameManager::activeTileId, 5);
    EXPECT_TRUE(Pump([&] { return Current() == "Drawer - Build Menu"; })) << Current();
    // The drawer lists what may be built on that tile, and an entry leads to its requirements.
    UIDrawerBuildMenu* menu = UIDrawerBuildMenu::Find();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Pump([&] { return !menu->Items().empty(); }));
    const std::int32_t chosen = menu->Items()[0]->BuildingId();
    menu->Items()[0]->Button()->Press();
    EXPECT_TRUE(Pump([&] { return Current() == "Upgrade Requirements"; })) << Current();
    EXPECT_EQ(UIDrawerBuildMenu::SelectedBuildingId, chosen);
    MainInterface::Current()->screenManager->HideAll();
    ASSERT_TRUE(Pump([&] { return UnsettledCurrent().empty(); }));

    // The terminal's tap goes the same way, by the tile's path.
    std::vector<std::string> said;
    TerminalCommands terminal(*root, [&said](const std::string& line) { said.push_back(line); });
    UICityTileComponent* castle = Tile(0);
    ASSERT_NE(castle, nullptr);
    const std::string path = castle->Object().Path();
    terminal.Run("tap " + path);
    ASSERT_TRUE(Pump([&] { return !terminal.Busy(); }));
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "[input] tap " + path + ": " + path);
    EXPECT_EQ(GameManager::activeTileId, 0);
    EXPECT_TRUE(Pump([&] { return Current() == "Window - Building Details"; })) << Current();
}

// A finger that starts on a building and moves pans the city, as one on the ground between the
// buildings does, and opens nothing: there and back again.
TEST_F(CityViewScreenTest, ADragStartingOnABuildingPansTheCity) {
    ASSERT_TRUE(Pump([&] { return CityShown(); }));
    CityView* view = CityView::Current();
    ASSERT_NE(view, nullptr);
    ScrollRect* scroll = view->_scrollRect.Get();
    ASSERT_NE(scroll, nullptr);
    std::vector<std::string> said;
    TerminalCommands terminal(*root, [&said](const std::string& line) { said.push_back(line); });
    for (const char* way : {"there", "back"}) {
        SCOPED_TRACE(way);
        UICityTileComponent* start = Tile(0);
        ASSERT_NE(start, nullptr);
        OnScreen(*start);
        const Vector2 before = scroll->normalizedPosition();
        // Right and up when the city is at its left or bottom edge, else left and down.
        const Vector2 by{before.x < 0.5f ? -150.f : 150.f, before.y < 0.5f ? 150.f : -150.f};
        terminal.Run(fmt::format("drag {} {} {}", start->Object().Path(), by.x, by.y));
        ASSERT_TRUE(Pump([&] { return !terminal.Busy(); }));
        Pump([n = 0]() mutable { return ++n > 3; });
        const Vector2 after = scroll->normalizedPosition();
        EXPECT_TRUE(std::abs(after.x - before.x) > 1e-3f || std::abs(after.y - before.y) > 1e-3f)
            << before.x << "," << before.y << " stays";
        EXPECT_TRUE(UnsettledCurrent().empty()) << UnsettledCurrent();
    }
}

}  // namespace
}  // namespace bluegray::integration
