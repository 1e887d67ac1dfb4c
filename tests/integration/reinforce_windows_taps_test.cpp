// The reinforcement windows against the local game server, played by taps: the embassy's garrison
// page lists the group stationed in the city and leads to the reinforcement list; an ally's castle
// popup leads to the reinforce-status popup, which reads the ally's embassy from the server (a
// fill of its capacity, or no embassy at all) and goes on to the select-troops window. Each screen
// passes the layout check.
#include "core/game/game_manager.hpp"
#include "integration/city_taps_fixture.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/tile_looks.hpp"
#include "map/view/world_tile.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/ui_expandable_troops_item.hpp"
#include "marches/reinforcements/ui_modal_reinforce_status.hpp"
#include "marches/reinforcements/ui_reinforcements_status_helper.hpp"
#include "marches/reinforcements/ui_window_reinforcements_list.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/widgets/view_builders.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace bluegray::integration {
namespace {

namespace rf = reinforcements;
// The city tile handed to TapBuilding; the building details window it opens must show the Garrison
// content.
constexpr std::int32_t kEmbassyTile = 6;

// Play has to run first in each test: it picks the alliance fixture and starts the game that the
// other helpers act on.
class ReinforceWindowsTapsTest : public CityTapsTest {
  protected:
    // member_ stays empty until Play sets it, so a test that ends earlier removes nothing.
    // Otherwise the copied fixture is deleted here, so that it does not carry over into a later
    // test.
    ~ReinforceWindowsTapsTest() override {
        if (!member_.empty()) std::filesystem::remove(member_);
    }
    // The game; with `member` the player is in an alliance.
    void Play(bool member) {
        const std::filesystem::path fixtures =
            std::filesystem::path(std::getenv("BLUEGRAY_DEVSERVER_DIR")) / "fixtures";
        // copy_file does not create the folder it writes to; a folder that already exists is no
        // error here.
        std::filesystem::create_directories(fixtures);
        member_ = fixtures / "initGame-alliance.json";
        // The presence of the file makes the choice, so both branches set it: a copy left by an
        // earlier run is overwritten for a member and removed for a player without an alliance.
        if (member)
            std::filesystem::copy_file(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/initGame-alliance.json",
                                       member_, std::filesystem::copy_options::overwrite_existing);
        else
            std::filesystem::remove(member_);
        // The order counts: the fixture is put in place or removed first, then the server is
        // reset, and only then does the game start against it.
        dev.Reset();
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    // Runs the check on everything shown and keeps the lines whose path has the screen as a whole
    // segment; the slashes on both sides keep out screens whose names merely contain this one.
    // Tests compare the result with an empty string, so a failure prints the problems themselves.
    static std::string ProblemsUnder(const std::string& screen) {
        std::string all;
        for (const LayoutProblem& problem : LayoutCheck::Run()) {
            const std::string line = problem.Line();
            if (line.find("/" + screen + "/") != std::string::npos) all += line + "\n";
        }
        return all;
    }
    bool CloseEverything() {
        Screens()->HideAll();
        // Three steps: pump until no screen is current, let a few more steps pass (the counter
        // passes 5 on its sixth call), then look again, so that a screen which opens late makes
        // the result false.
        return Pump([] {
                   const BaseScreen* current = Screens()->Current.Get();
                   // A screen may still come up after the first HideAll, so hiding is asked for
                   // again, but only once its transition has ended.
                   if (current != nullptr && !current->IsTransitioning()) Screens()->HideAll();
                   return current == nullptr;
               }) &&
               Pump([n = 0]() mutable { return ++n > 5; }) && Screens()->Current.Get() == nullptr;
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }
    // Depth-first search, parent before children, giving the first match or null. The name alone
    // is not enough: the object must carry a Button and be active through all its parents, so a
    // hidden button of the same name is passed over.
    static SceneObject* ActiveButton(SceneObject& under, const std::string& name) {
        std::function<SceneObject*(SceneObject&)> find = [&](SceneObject& o) -> SceneObject* {
            if (o.Name() == name && o.GetComponent<Button>() != nullptr && o.ActiveInHierarchy()) return &o;
            for (SceneObject* c : o.Children())
                if (SceneObject* f = find(*c)) return f;
            return nullptr;
        };
        return find(under);
    }
    // On the map, the player taps an ally's castle at the tile, then the popup's reinforce button.
    UIModalReinforceStatus* ReinforceAllyAt(int x, int y) {
        // The fatal ASSERT macros work only in functions returning void, so this helper records
        // failures and returns null; its callers assert on the pointer.
        EXPECT_TRUE(CloseEverything());
        // Doubled braces are fmt's escape for single ones, so only the two coordinates are filled
        // in: 6458 and 492 give "x": 6458, "y": 492.
        dev.Push("onRefreshTile",
                 boost::json::parse(fmt::format(
                                        R"({{"castle": {{"x": {}, "y": {}, "id": 4040, "name": "Ally",
                                          "level": 9, "allianceId": 77, "power": 5000}}}})",
                                        x, y))
                     .as_object());
        WorldTile* tile = nullptr;
        const GridVector at{static_cast<float>(x), static_cast<float>(y)};
        // The pushed castle does not have to be on the map at once. The lookup is repeated on each
        // try, so the pointer used below is the one that met all three conditions.
        if (!Pump([&] {
                return (tile = KingdomGridHandler::GetWorldTile(at)) != nullptr && tile->cacheResource &&
                       tile->GetTileType() == tile_looks::TileType::Castle;
            })) {
            ADD_FAILURE() << "no castle at the tile";
            return nullptr;
        }
        if (!PlayerInput::Tap(tile->Object()) || !Showing("Map Modals")) {
            ADD_FAILURE() << "no castle popup: " << Current();
            return nullptr;
        }
        SceneObject* reinforce = nullptr;
        // The popup can be current before its button is active, so the search is repeated until it
        // finds one.
        if (!Pump([&] {
                return (reinforce = ActiveButton(Screens()->Current->Object(), "Reinforce")) != nullptr;
            })) {
            ADD_FAILURE() << "no reinforce button";
            return nullptr;
        }
        if (!PlayerInput::Tap(*reinforce)) {
            ADD_FAILURE() << "the reinforce button is covered: " << Topmost(*reinforce);
            return nullptr;
        }
        return CurrentAs<UIModalReinforceStatus>();
    }

    std::filesystem::path member_;
};

// Sending the group home comes last, because it empties the list that the earlier steps read.
TEST_F(ReinforceWindowsTapsTest, TheEmbassysGarrisonPageListsTheStationedGroupAndItsDetails) {
    Play(true);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Game::Instance().Reinforcements->ReinforcementsReceived.size() == 1; }));
    ASSERT_TRUE(TapBuilding(kEmbassyTile)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::Garrison);
    ASSERT_NE(content, nullptr);
    auto* garrison = content->GetComponent<UIWindowGarrison>();
    ASSERT_NE(garrison, nullptr);
    UIReinforcementsStatusHelper* status = garrison->_status.Get();
    // The rows are waited for before the first one is indexed below.
    ASSERT_TRUE(Pump([&] { return status->Rows().size() == 1; }));
    // The stationed row, open, with the group's 150 troops of tier 2; no incoming row.
    UIExpandableTroopsItem* row = status->Rows()[0];
    EXPECT_EQ(row->Data().troopAmount, 150);
    EXPECT_TRUE(row->Expanded());
    ASSERT_EQ(row->_grid.Get()->Items().size(), 1u);
    EXPECT_EQ(row->_grid.Get()->Items()[0]->Entry()->tier, 2u);
    // With a group stationed, the empty note and the reinforce button are off and the button that
    // sends all home is on.
    EXPECT_FALSE(status->_emptyScreen.Get()->ActiveSelf());
    EXPECT_TRUE(status->_sendAllHome.Get()->Object().ActiveSelf());
    EXPECT_FALSE(status->_reinforce.Get()->Object().ActiveSelf());
    EXPECT_EQ(ProblemsUnder(UIWindowGarrison::kScreenName), "");

    // The details: one row per stationed player.
    SceneObject& details = status->_viewDetails.Get()->Object();
    ASSERT_TRUE(OnTop(details)) << Topmost(details);
    ASSERT_TRUE(PlayerInput::Tap(details));
    auto* list = CurrentAs<UIWindowReinforcementsList>();
    ASSERT_NE(list, nullptr) << Current();
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_EQ(list->Rows()[0]->Data().title, "Friend");
    EXPECT_EQ(list->Rows()[0]->Data().userId, 3003u);
    EXPECT_EQ(ProblemsUnder(UIWindowReinforcementsList::kScreenName), "");

    // Sending the player home from the row: the server releases the group and the list empties.
    SceneObject& sendHome = list->Rows()[0]->_sendHome.Get()->Object();
    ASSERT_TRUE(OnTop(sendHome)) << Topmost(sendHome);
    ASSERT_TRUE(PlayerInput::Tap(sendHome));
    ASSERT_TRUE(Pump([&] { return list->Rows().empty(); }));
    // The body must hold the row's user id, 3003, and nothing else.
    EXPECT_EQ(boost::json::serialize(dev.Requests(rf::kReleaseReinforcingMember).at(0)),
              R"({"fromUserId":3003})");
    EXPECT_TRUE(dev.State().at("reinforcements").at("received").as_array().empty());
}

TEST_F(ReinforceWindowsTapsTest, AnAllysCastleLeadsToItsEmbassyStateAndOnToTheTroops) {
    Play(true);
    ASSERT_TRUE(CityShown());
    // The note is compared with this term at the end, so the term must have arrived first.
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("EmbassyNoBuildingMessage"); }));
    ASSERT_TRUE(CloseEverything());
    ASSERT_TRUE(PlayerInput::Tap("Interface/Main UI/Switch View Button"));
    ASSERT_TRUE(Pump(
        [] { return GameManager::ActiveView.Get() == KingdomView() && KingdomView()->ActiveInHierarchy(); }));
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 5; }));

    // An embassy filled to a quarter: the fill, and the reinforce button.
    UIModalReinforceStatus* modal = ReinforceAllyAt(6458, 492);
    ASSERT_NE(modal, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return views::Interactable(modal->_reinforce); }));
    EXPECT_EQ(modal->State(), UIModalReinforceStatus::TargetState::Ready);
    EXPECT_EQ(modal->Capacity(), 5000u);
    // 1,250 of 5,000 troops is 0.25 of the slider.
    EXPECT_FLOAT_EQ(modal->_slider.Get()->value(), 0.25f);
    EXPECT_EQ(modal->_progress.Get()->text, "1,250 / 5,000");
    // The latest request is read, and its coordinates must be those of the tapped castle.
    EXPECT_EQ(boost::json::serialize(dev.Requests(rf::kGetTargetEmbassy).back()), R"({"x":6458,"y":492})");
    EXPECT_EQ(ProblemsUnder(UIModalReinforceStatus::kScreenName), "");
    ASSERT_TRUE(PlayerInput::Tap(modal->_reinforce.Get()->Object()));
    auto* troops = CurrentAs<UIWindowSelectTroops>();
    ASSERT_NE(troops, nullptr) << Current();

    // An ally without an embassy: the note, and no way on.
    modal = ReinforceAllyAt(6452, 486);
    ASSERT_NE(modal, nullptr) << Current();
    // The wait is on the state, since a disabled button alone would not show that the server has
    // answered.
    ASSERT_TRUE(Pump([&] { return modal->State() == UIModalReinforceStatus::TargetState::NoEmbassy; }));
    EXPECT_FALSE(views::Interactable(modal->_reinforce));
    EXPECT_TRUE(modal->_errorText.Get()->Object().ActiveSelf());
    EXPECT_FALSE(modal->_sliderGroup.Get()->ActiveSelf());
    EXPECT_EQ(modal->_errorText.Get()->text, Localization::Instance().Get("EmbassyNoBuildingMessage"));
    EXPECT_EQ(ProblemsUnder(UIModalReinforceStatus::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
