// The starting-zone outline on the kingdom grid: made when the view enters a battlefield with the
// duel's map data, coloured by the player's zone, drawn as a closed five-point line of width 150
// on the kingdom view's layer, kept (not redrawn) while the view stays, and gone when the view
// leaves the battlefield or the grid is disabled.
#include "ava/ava_starting_zones.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map/ports/map_view_port.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "platform/render/line_drawer.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

// This point and the next differ by one row in y yet lie in different kingdoms, so moving between
// them is the smallest step into or out of the battlefield.
constexpr GridVector kAvAZonesBattlefield{300, 16384};  // kingdom 512
constexpr GridVector kAvAZonesOrdinary{300, 16383};     // kingdom 480

// A plain scale in place of the real map view: one tile is 192 units wide and 96 high, so the
// expected corners can be worked out by hand.
class AvAZonesMapView final : public MapViewPort {
  public:
    Vector3 GridToWorld(GridVector p) const override { return {p.x * 192, p.y * 96, 0}; }
};

class AvAStartingZonesTest : public testing::SceneTest {
  protected:
    // view_ is declared before port_, so the object exists before the port refers to it and
    // outlives it.
    AvAStartingZonesTest() : port_(view_) {
        BuildScene<>();
        Game::Instance().ResetGameData();
        Game::Instance().AvAEvent = nullptr;
        grid = SceneObject::Create("Kingdom Grid");
        Steps(1);
    }
    ~AvAStartingZonesTest() override {
        Game::Instance().AvAEvent = nullptr;
        Game::Instance().ResetGameData();
    }
    // Puts a fresh duel into Game, with or without map data. It draws nothing itself: the outline
    // reacts only at the next Check.
    static void Duel(std::uint8_t side, bool withMap = true) {
        auto duel = std::make_shared<AvAGameEvent>();
        duel->ZonePosition = side;
        if (withMap) {
            const JsonNode map = boost::json::parse(R"({"width": 40, "height": 60, "startingLocation":
                {"width": 10, "height": 6, "top": {"x": 251, "y": 560}, "bottom": {"x": 251, "y": 458}}})");
            // Built for kingdom 512, the one the battlefield point lies in.
            duel->MapData = std::make_shared<AvAMapData>(map, 512);
        }
        Game::Instance().AvAEvent = duel;
    }
    void Check(GridVector at) { answers.CheckAvAStartingZones(at, *grid); }
    // Null until the component has been added to the grid; the first look at a battlefield adds it
    // even when no outline can be made.
    ava::AvAStartingZonesView* View() const { return grid->GetComponent<ava::AvAStartingZonesView>(); }
    // The lines' names, the bottom zone's first.
    std::vector<std::string> Lines() const {
        std::vector<std::string> names;
        // A missing view or a missing outline both give an empty list, so Lines() can be called at
        // any time.
        SceneObject* outline = View() != nullptr ? View()->StartingZone() : nullptr;
        if (outline == nullptr) return names;
        for (SceneObject* child : outline->Children())
            if (child->GetComponent<LineDrawer>() != nullptr) names.push_back(child->Name());
        return names;
    }

    AvAZonesMapView view_;
    testing::ScopedPort<MapViewPort> port_;
    ava::AvAMapAnswers answers;
    SceneObject* grid = nullptr;
};

// Side 1 is the bottom zone and side 2 the top one; the own zone gets $359FF9 and the other
// $FF4848. Side 0 owns neither, so both are red.
TEST_F(AvAStartingZonesTest, TheOwnZoneIsBlueAndTheOpponentsRed) {
    struct Case {
        std::uint8_t side;
        std::vector<std::string> lines;  // bottom, top
    };
    const Case cases[] = {
        {1, {"AvALine-$359FF9", "AvALine-$FF4848"}},
        {2, {"AvALine-$FF4848", "AvALine-$359FF9"}},
        {0, {"AvALine-$FF4848", "AvALine-$FF4848"}},
    };
    for (const Case& c : cases) {
        Duel(c.side);
        Check(kAvAZonesOrdinary);
        Check(kAvAZonesBattlefield);
        EXPECT_EQ(Lines(), c.lines) << int{c.side};
        // An existing outline is not recoloured, so the view leaves and a frame passes before the
        // next side is drawn.
        Check(kAvAZonesOrdinary);
        Steps(1);
    }
}

TEST_F(AvAStartingZonesTest, TheLineIsAClosedParallelogramOnTheKingdomViewsLayer) {
    Duel(1);
    Check(kAvAZonesBattlefield);
    SceneObject* outline = View()->StartingZone();
    ASSERT_NE(outline, nullptr);
    // The first child is the bottom zone's line.
    const LineDrawer* line = outline->Children().front()->GetComponent<LineDrawer>();
    ASSERT_NE(line, nullptr);
    // The bottom zone is 10 x 6 tiles: its corners 9 tiles apart along x and 6 along y.
    const std::vector<Vector3> points = {Vector3{}, Vector3{9 * 192, 0, 0}, Vector3{9 * 192, 6 * 96, 0},
                                         Vector3{0, 6 * 96, 0}, Vector3{}};
    // The sizes must match before the loop indexes both lists. The corners are relative to the
    // first one: (0, 0), (1728, 0), (1728, 576), (0, 576) and (0, 0) again, which closes the line.
    ASSERT_EQ(line->points.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(line->points[i].x, points[i].x) << i;
        EXPECT_FLOAT_EQ(line->points[i].y, points[i].y) << i;
    }
    EXPECT_EQ(line->width, 150);
    EXPECT_EQ(line->renderQueue, 3410);
    EXPECT_EQ(line->layer, Layers::KingdomView);
    // The layer is set on the scene object as well as on the drawer, and both are checked.
    EXPECT_EQ(line->Object().Layer(), Layers::KingdomView);
    EXPECT_EQ(line->textureScale.x, 150);
    EXPECT_TRUE(line->continuous && line->alwaysVisible && line->fixedBrightness);
}

TEST_F(AvAStartingZonesTest, TheOutlineStaysUntilTheViewLeavesOrTheGridIsDisabled) {
    Check(kAvAZonesBattlefield);
    EXPECT_FALSE(View()->HasZonesBorders()) << "no duel: no outline";
    Duel(1, false);
    Check(kAvAZonesBattlefield);
    EXPECT_FALSE(View()->HasZonesBorders()) << "no map data: no outline";

    // The view has not left the battlefield since the first check, so a missing outline is tried
    // again at each check and appears once the map data is there.
    Duel(1);
    Check(kAvAZonesBattlefield);
    SceneObject* first = View()->StartingZone();
    ASSERT_NE(first, nullptr);
    // Side 2 would make the bottom line red; the blue one still standing below shows that the old
    // outline was kept.
    Duel(2);
    Check(kAvAZonesBattlefield);
    EXPECT_EQ(View()->StartingZone(), first) << "not redrawn while the view stays";
    EXPECT_EQ(Lines().front(), "AvALine-$359FF9");

    Check(kAvAZonesOrdinary);
    EXPECT_FALSE(View()->HasZonesBorders());
    // HasZonesBorders turns false at once, but the line objects are looked for only after a frame
    // has passed.
    Steps(1);
    EXPECT_TRUE(Lines().empty());

    Check(kAvAZonesBattlefield);
    ASSERT_TRUE(View()->HasZonesBorders());
    // Disabling the grid clears the outline without another Check, so it cannot linger on a hidden
    // grid.
    grid->SetActive(false);
    EXPECT_FALSE(View()->HasZonesBorders());
    Steps(1);
    EXPECT_EQ(View()->StartingZone(), nullptr);
}

}  // namespace
}  // namespace bluegray
