// The city's edges as a player pans to them against the local server: panned to its top left, the
// gold mine, the farm and the iron mine are what a finger there touches (no blank corner picture lies
// over them); panned to its bottom, the tavern and the trail office stand clear of the chat strip.
#include <gtest/gtest.h>

#include <string>

#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kCityScroll = "Interface/Widget Layer/Windows/City View/Scroll View";

class CityEdgesTapsTest : public CityTapsTest {
  protected:
    CityEdgesTapsTest() {
        MakeRoot();
        root->Start();
    }
    // The player drags the city as far as it goes, in steps a finger makes.
    void PanFully(Vector2 step) {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(PlayerInput::Drag(kCityScroll, step));
            int frames = 0;
            Pump([&] { return ++frames >= 10; });  // the pan settles
        }
    }
    static bool OnScreen(const SceneObject& object) {
        const Vector2 at = PlayerInput::ScreenCenter(object);
        return at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(Screen::width()) &&
               at.y <= static_cast<float>(Screen::height());
    }
    // The object (or a part of it) is what a finger at its centre touches.
    static bool Touched(const SceneObject& object) {
        for (const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(object));
             top != nullptr; top = top->Parent()) {
            if (top == &object) return true;
        }
        return false;
    }
};

TEST_F(CityEdgesTapsTest, PannedLeftTheRuralBuildingsTakeTheTouch) {
    ASSERT_TRUE(CityShown());
    PanFully({900, 0});
    PanFully({0, -900});  // and to its top, where the gold mine lies
    const GameBuildings& buildings = GameBuildings::Of();
    int reached = 0;
    std::string seen;  // what lay at each rural building's centre, for a failure's message
    for (std::int32_t tile = 25; tile < CityView::TileCount; tile += 2) {  // the left column
        const auto building = buildings.GetBuilding(tile);
        if (!building) continue;
        UICityTileComponent* target = Tile(tile);
        ASSERT_NE(target, nullptr) << tile;
        const Vector2 at = PlayerInput::ScreenCenter(target->Object());
        seen += std::to_string(tile) + " at " + std::to_string(static_cast<int>(at.x)) + "," +
                std::to_string(static_cast<int>(at.y)) + ": " + Topmost(target->Object()) + "\n";
        if (!OnScreen(target->Object())) continue;
        if (building->Type() == BuildingsTypes::GOLD_MINE || building->Type() == BuildingsTypes::FARM ||
            building->Type() == BuildingsTypes::IRON_MINE) {
            // Under the HUD's bars a tile is covered as any city part is; the corner pictures are not.
            const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(target->Object()));
            ASSERT_NE(top, nullptr) << tile;
            EXPECT_EQ(top->Path().find("Mask"), std::string::npos) << tile << " under " << top->Path();
            reached += Touched(target->Object()) ? 1 : 0;
        }
    }
    EXPECT_GT(reached, 0) << "no rural building of the left column was reached:\n" << seen;
}

TEST_F(CityEdgesTapsTest, PannedDownTheTavernAndTheTrailOfficeStandClearOfTheChatStrip) {
    ASSERT_TRUE(CityShown());
    PanFully({0, 900});  // the finger moves up: the city's bottom comes into view
    CityView* view = CityView::Current();
    ASSERT_NE(view, nullptr);
    SceneObject* office = PlayerInput::Find(std::string(kCityScroll) + "/Content/Veldtrek Office");
    ASSERT_NE(office, nullptr);
    SceneObject* tavern = view->TavernBuilding.Get();
    ASSERT_NE(tavern, nullptr);
    for (SceneObject* building : {office, tavern}) {
        if (!OnScreen(*building)) continue;
        EXPECT_TRUE(Touched(*building)) << building->Name() << " under " << Topmost(*building);
    }
    PanFully({900, 0});  // the tavern stands at the left
    EXPECT_TRUE(OnScreen(*tavern));
    EXPECT_TRUE(Touched(*tavern)) << "under " << Topmost(*tavern);
    ASSERT_TRUE(PlayerInput::TapIfReached(*tavern));
    EXPECT_TRUE(Pump([this] { return UnsettledCurrent() != "Window - Chat" && !UnsettledCurrent().empty(); }))
        << Current();
    EXPECT_NE(UnsettledCurrent(), "Window - Chat");
}

}  // namespace
}  // namespace bluegray::integration
