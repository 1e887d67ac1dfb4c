// The animated city against the local server, played by taps: the fixture world's construction
// under way stands in its scaffolding with its builder from the login, the builder leaves when the
// server finishes it, and a castle upgrade started from the castle's tile stands the castle's
// scaffolding and sends the idle builder there, who walks on from where it stood; the city then
// still passes the layout check.
//
// The city animations are a setting of the device, which neither the server nor its fixture world
// can set: the test stores the player's choice before the game starts, as the city reads it then.
#include "city/agents/agent_states.hpp"
#include "city/agents/pathfinding_agent_builder.hpp"
#include "city/agents/pathfinding_node.hpp"
#include "city/ui/ui_buildings_status_helper.hpp"
#include "city/ui/ui_upgrade_requirements_status_helper.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "city/view/city_agents.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/tree_dump.hpp"
#include "ui/core/layout_check.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

constexpr std::int32_t kCastleTile = 0;
constexpr std::int32_t kStorehouseTile = 3;
// The tiles as the dump names them: the tile number and the kind of building on it.
constexpr const char* kCastlePath = "Scroll View/Content/Urban Tiles/Tile 0 - 1/";
constexpr const char* kStorehousePath = "Scroll View/Content/Urban Tiles/Tile 3 - 4/";

class CityAnimationsByTapsTest : public CityTapsTest {
  protected:
    CityAnimationsByTapsTest() {
        Settings::Instance().SetString("cityAnimationsEnabled", "True");
        MakeRoot();
        root->Start();
    }

    // The dump's line of the object at the end of `path`, shown; empty when there is none.
    static std::string ShownLine(const std::string& path) {
        const std::vector<std::string> lines = TreeDump::Lines();
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(path + "  [on]") != std::string::npos;
        });
        return found != lines.end() ? *found : std::string();
    }
    // How many shown objects are named `name`, or `name` and a number as figures named apart are.
    static std::size_t ShownCount(const std::string& name) {
        const std::vector<std::string> lines = TreeDump::Lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
                const std::size_t on = line.find("  [on]");
                if (on == std::string::npos) return false;
                const std::string path = line.substr(0, on);
                const std::string last = path.substr(path.rfind('/') + 1);
                return last == name || last.starts_with(name + " (");
            }));
    }
    static CityAgents* Agents() {
        CityView* view = CityView::Current();
        return view != nullptr ? view->Object().GetComponent<CityAgents>() : nullptr;
    }
    static std::string StateOf(const PathfindingAgentBuilder& builder) {
        const AgentStates::StateController* states = builder.StateController();
        const AgentStates::State* state = states != nullptr ? states->ActiveState() : nullptr;
        return state != nullptr ? state->Name : std::string("none");
    }
    static UIUpgradeRequirementsStatusHelper* RequirementsStatus() {
        UIWindowUpgradeRequirements* window = UIWindowUpgradeRequirements::Find();
        return window != nullptr ? window->_uiUpgradeRequirementsStatusHelper.Get() : nullptr;
    }
};

TEST_F(CityAnimationsByTapsTest, ACastleUpgradeByTapsStandsItsScaffoldingAndSendsTheIdleBuilder) {
    ASSERT_TRUE(CityShown());
    CityAgents* agents = Agents();
    ASSERT_NE(agents, nullptr);
    ASSERT_TRUE(
        Pump([&] { return agents->BuilderAgents().size() == 1 && agents->BuilderAgents()[0].Get(); }));
    PathfindingAgentBuilder* builder = agents->BuilderAgents()[0].Get();
    // The world's storehouse construction, as the city opens: its builder and its scaffolding.
    EXPECT_EQ(builder->BuildingOnTileId, kStorehouseTile);
    ASSERT_TRUE(Pump([] { return !ShownLine(std::string(kStorehousePath) + "Scaffolding Front").empty(); }))
        << "no scaffolding on the storehouse";
    EXPECT_FALSE(ShownLine(std::string(kStorehousePath) + "Scaffolding Back").empty());
    EXPECT_EQ(ShownCount("Builder Agent"), 1u);
    EXPECT_EQ(ShownCount("Commander Agent"), 4u);
    EXPECT_FALSE(ShownLine("Scroll View/Content/Birds").empty()) << "the birds fly over the city";

    // The server finishes the storehouse: the builder gives the tile up and its scaffolding comes down.
    dev.AdvanceClock(5400);
    ASSERT_TRUE(Pump([&] {
        return Game::Instance().m_buildingTimers[1] == nullptr && builder->BuildingOnTileId == -1;
    })) << "the builder still serves tile "
        << builder->BuildingOnTileId;
    ASSERT_TRUE(Pump([] { return ShownLine(std::string(kStorehousePath) + "Scaffolding Front").empty(); }));

    // The castle's upgrade, tapped from its tile through the requirements window.
    ASSERT_TRUE(TapBuilding(kCastleTile)) << Current();
    UIBuildingsStatusHelper* panel = UIWindowBuildingDetails::Find()->_buildingsStatusHelper.Get();
    ASSERT_TRUE(PlayerInput::Tap(panel->_upgradeButton->Object()))
        << Topmost(panel->_upgradeButton->Object());
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
    UIUpgradeRequirementsStatusHelper* status = RequirementsStatus();
    ASSERT_NE(status, nullptr);
    Button* action = status->_actionButton.Get();
    ASSERT_TRUE(Pump([&] { return action->Object().ActiveInHierarchy() && action->interactable; }));
    ASSERT_EQ(builder->BuildingOnTileId, -1) << "idle as the upgrade starts";
    const Vector3 before = builder->Position();
    const double startedAt = engine->Time();
    ASSERT_TRUE(PlayerInput::Tap(action->Object()));
    ASSERT_TRUE(Pump([] { return Game::Instance().m_buildingTimers[1] != nullptr; }));
    EXPECT_EQ(Game::Instance().m_buildingTimers[1]->m_TileId, kCastleTile);

    // The one idle builder goes to the castle: the same figure, walking on from where it stood.
    ASSERT_EQ(agents->BuilderAgents().size(), 1u);
    EXPECT_EQ(agents->BuilderAgents()[0].Get(), builder);
    EXPECT_EQ(builder->BuildingOnTileId, kCastleTile);
    const float walked = Distance(builder->Position(), before);
    EXPECT_LE(walked, 0.05f * static_cast<float>(engine->Time() - startedAt) + 0.001f)
        << "the builder was moved, not walked";
    // The castle stands in its scaffolding, its front drawn over everything on the tile.
    ASSERT_TRUE(Pump([] { return !ShownLine(std::string(kCastlePath) + "Scaffolding Front").empty(); }))
        << "no scaffolding on the castle";
    EXPECT_NE(ShownLine(std::string(kCastlePath) + "Scaffolding Front").find("sprite scaffolding_fort-front"),
              std::string::npos)
        << "the castle's kind of scaffolding, its pictures named while their art is missing";
    EXPECT_FALSE(ShownLine(std::string(kCastlePath) + "Scaffolding Back").empty());
    SceneObject* castle = Tile(kCastleTile) != nullptr ? &Tile(kCastleTile)->Object() : nullptr;
    ASSERT_NE(castle, nullptr);
    const SceneObject* front = castle->Find("Scaffolding Front");
    const SceneObject* picture = castle->Find("Building Icon");
    ASSERT_TRUE(front != nullptr && picture != nullptr);
    EXPECT_GT(front->SiblingIndex(), castle->Find("Info")->SiblingIndex())
        << "drawn over the tile's name too";
    EXPECT_GT(front->SiblingIndex(), picture->SiblingIndex());
    EXPECT_EQ(ShownCount("Scaffolding Front"), 1u) << "one scaffolding, on the castle";
    // On its way there the builder follows the path to the castle's build point.
    EXPECT_TRUE(Pump([&] {
        const std::string state = StateOf(*builder);
        return state == "Find Building Path" || state == "Walk Building Path";
    })) << StateOf(*builder);

    // Back on the city, the walking figures and the scaffolding leave every tile tappable and
    // every text readable. A commander walking over a tile takes the taps there, as the player sees
    // him on top of it: his tap area is not a fault of the tile's. A train crossing the city passes
    // over tiles for a moment without taking their taps.
    Screens()->HideAll();
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; }));
    int frames = 30;
    Pump([&frames] { return --frames <= 0; });
    EXPECT_EQ(SettledLayoutProblems([](const LayoutProblem& problem) {
                  const std::string line = problem.Line();
                  return problem.path.find("City View/") != std::string::npos &&
                         line.find("/Commander Tap") == std::string::npos &&
                         line.find("/Railway/") == std::string::npos;
              }),
              "");
}

}  // namespace
}  // namespace bluegray::integration
