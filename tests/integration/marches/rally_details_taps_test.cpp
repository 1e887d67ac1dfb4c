// The rally details in the running game against the local server, with the player leading a rally
// that another alliance member has joined and marching to an ally's rally: from the Hall of War's
// rally page, the player's own rally shows its commander and its two members; the other member's
// row, expanded, offers to send the troops home, which asks first and then has the server release
// the member; on the ally's rally the player's own row counts down its march and offers a speed-up,
// which opens the speed-up screen on the march's timer, where the march speed-up item halves the
// march on the server (the screen's timer with it); a target's coordinates move the map there. The
// windows pass the layout check.
#include "city/ui/ui_window_building_details.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/text/rich_text.hpp"
#include "hud/queues/queue_display_sources.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "items/use/item_requests.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "marches/reinforcements/ui_expandable_troops_item.hpp"
#include "marches/ui/ui_rally_commander.hpp"
#include "marches/ui/ui_rally_list_item.hpp"
#include "marches/ui/ui_rally_list_item_player.hpp"
#include "marches/ui/ui_window_rally.hpp"
#include "marches/ui/ui_window_rally_details.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bluegray::integration {
namespace {

class RallyDetailsTapsTest : public CityTapsTest {
  protected:
    RallyDetailsTapsTest() {
        dev.Reset();
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    std::string ProblemsUnder(const std::string& screen) {
        return SettledLayoutProblemsUnder("/" + screen + "/");
    }
    // The Hall of War's rally page on the war tab, its rows in place.
    UIWindowRally* WarTab(std::size_t rows) {
        if (!TapBuilding(12)) return nullptr;
        SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::RallyPoint);
        auto* page = content != nullptr ? content->GetComponent<UIWindowRally>() : nullptr;
        if (page == nullptr) return nullptr;
        return Pump([&] {
            return page->_activeView == Rally::RallyType::Offensive && page->Rows().size() == rows;
        })
                   ? page
                   : nullptr;
    }
    // The details of the page's rally `id`, opened by its "View Details".
    UIWindowRallyDetails* OpenDetails(UIWindowRally& page, std::uint64_t id) {
        for (UIRallyListItem* row : page.Rows()) {
            if (!row->_rally || row->_rally->ID != id) continue;
            if (!OnTop(row->_blueButton->Object()) || !PlayerInput::TapIfReached(row->_blueButton->Object()))
                return nullptr;
            if (!Showing(UIWindowRallyDetails::kScreenName)) return nullptr;
            return UIWindowRallyDetails::Find();
        }
        return nullptr;
    }
    static UIExpandableTroopsItem* RowOf(const UIWindowRallyDetails& details, std::uint64_t userId) {
        for (UIExpandableTroopsItem* row : details.MemberRows()) {
            if (row->Data().userId == userId) return row;
        }
        return nullptr;
    }
    bool Expand(UIExpandableTroopsItem& row) {
        return OnTop(row._toggleButton->Object()) && PlayerInput::TapIfReached(row._toggleButton->Object()) &&
               Pump([&] { return row.Expanded(); });
    }

    ScopedFixtureFile member_{"initGame-alliance.json", "initGame-alliance.json"};
    ScopedFixtureFile rallies_{"rallies-leader.json", "rallies.json"};
};

TEST_F(RallyDetailsTapsTest, TheLeaderSendsAnotherMemberHome) {
    ASSERT_TRUE(CityShown());
    Game& game = Game::Instance();
    ASSERT_TRUE(Pump([&] { return game.OffensiveRallies().size() == 2; }));
    UIWindowRally* page = WarTab(2);
    ASSERT_NE(page, nullptr) << Current();
    UIRallyListItem* own = nullptr;
    for (UIRallyListItem* row : page->Rows()) {
        if (row->_rally && row->_rally->ID == 1001) own = row;
    }
    ASSERT_NE(own, nullptr);
    // The leader block: the player, with the recommended troop; no distance to the player's own city.
    UIRallyListItemPlayer* leader = own->_rallyOwner.Get();
    EXPECT_EQ(leader->_name->text, Utils::EscapeRichText("<BLU>Commander"));
    EXPECT_EQ(leader->_recommendedTroop->spriteName, "icon_cavalry");
    EXPECT_FALSE(leader->_distance->Object().ActiveInHierarchy());
    UIRallyListItemPlayer* target = own->_rallyTarget.Get();
    EXPECT_EQ(target->_name->text, Utils::EscapeRichText("<RED>Rival"));
    EXPECT_TRUE(target->_distance->Object().ActiveInHierarchy());
    EXPECT_NE(target->_distance->text.find(" Km"), std::string::npos);
    EXPECT_EQ(ProblemsUnder(UIWindowRally::kScreenName), "");

    UIWindowRallyDetails* details = OpenDetails(*page, 1001);
    ASSERT_NE(details, nullptr) << Current();
    EXPECT_EQ(details->_rallyDetailsHeader->Offered(), rally_window::RallyButton::Cancel);
    // The rally's own commander, named for the leader's side, with its avatar button.
    UIRallyCommander* commander = details->_rallyCommander.Get();
    ASSERT_TRUE(commander->Object().ActiveInHierarchy());
    EXPECT_EQ(commander->_commanderPopupButton->ChildCount(), 1u);
    EXPECT_EQ(commander->_rallyLeaderlayerName->text, "Commander");
    EXPECT_NE(commander->_rallyCommanderName->text.find("Amos Hartwell"), std::string::npos)
        << commander->_rallyCommanderName->text;
    ASSERT_EQ(details->MemberRows().size(), 2u);

    // The player's own row: arrived, nothing to send home or speed up.
    UIExpandableTroopsItem* mine = RowOf(*details, 1001);
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->_ralliedIndicator->ActiveInHierarchy());
    ASSERT_TRUE(Expand(*mine));
    EXPECT_EQ(mine->Buttons(), (rally_details::MemberButtons{false, false, false}));

    // The other member's row shows no buttons until it is expanded; then its troops and send-home.
    UIExpandableTroopsItem* other = RowOf(*details, 2005);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->_title->text, Utils::EscapeRichText("Ally <Member>"));
    EXPECT_FALSE(other->_buttonsContainer->ActiveInHierarchy());
    ASSERT_TRUE(Expand(*other));
    EXPECT_EQ(other->_expandedView->Items().size(), 2u);
    ASSERT_TRUE(other->_sendHomeButton->Object().ActiveInHierarchy());
    EXPECT_FALSE(other->_speedUpButton->Object().ActiveInHierarchy());
    EXPECT_EQ(ProblemsUnder(UIWindowRallyDetails::kScreenName), "");

    // Send-home asks first, naming the member; OK has the server release it.
    ASSERT_TRUE(OnTop(other->_sendHomeButton->Object())) << Topmost(other->_sendHomeButton->Object());
    ASSERT_TRUE(PlayerInput::Tap(other->_sendHomeButton->Object()));
    auto* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    EXPECT_NE(popup->content->text.find(Utils::EscapeRichText("Ally <Member>")), std::string::npos)
        << popup->content->text;
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    ASSERT_TRUE(Pump([&] {
        const auto found = game.OffensiveRallies().find(1001);
        return found != game.OffensiveRallies().end() && found->second->Members->size() == 1;
    }));
    const JsonObject state = dev.State();
    const auto& members = state.at("rallies").as_object().at("own").as_object().at("members").as_array();
    EXPECT_EQ(members.size(), 1u);
}

TEST_F(RallyDetailsTapsTest, AMemberOnTheWaySpeedsUpItsMarch) {
    ASSERT_TRUE(CityShown());
    Game& game = Game::Instance();
    ASSERT_TRUE(Pump([&] { return game.OffensiveRallies().size() == 2; }));
    UIWindowRally* page = WarTab(2);
    ASSERT_NE(page, nullptr) << Current();
    UIWindowRallyDetails* details = OpenDetails(*page, 2001);
    ASSERT_NE(details, nullptr) << Current();
    // A member already: no join, no cancel.
    EXPECT_EQ(details->_rallyDetailsHeader->Offered(), rally_window::RallyButton::None);
    UIExpandableTroopsItem* mine = RowOf(*details, 1001);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(mine->Data().incomingMarch, nullptr);
    EXPECT_TRUE(mine->_timerContainer->ActiveInHierarchy());
    EXPECT_FALSE(mine->_ralliedIndicator->ActiveInHierarchy());
    const std::int32_t before = mine->Data().incomingMarch->TimeLeft();
    ASSERT_TRUE(Pump([&] { return !mine->_timer->text.empty(); }));

    ASSERT_TRUE(Expand(*mine));
    EXPECT_FALSE(mine->_sendHomeButton->Object().ActiveInHierarchy());
    ASSERT_TRUE(mine->_speedUpButton->Object().ActiveInHierarchy());
    EXPECT_EQ(ProblemsUnder(UIWindowRallyDetails::kScreenName), "");
    const std::shared_ptr<MarchTimer> timer = mine->Data().incomingMarch->MarchTimer;
    ASSERT_NE(timer, nullptr);

    ASSERT_TRUE(OnTop(mine->_speedUpButton->Object())) << Topmost(mine->_speedUpButton->Object());
    ASSERT_TRUE(PlayerInput::Tap(mine->_speedUpButton->Object()));
    ASSERT_TRUE(Showing(UIWindowSpeedup::kScreenName)) << Current();
    EXPECT_EQ(UIWindowSpeedup::timerPressed(), timer);
    EXPECT_TRUE(UIWindowSpeedup::IsReinforcementMarch());

    // The march speed-up item the player owns halves the march on the server, which pushes the
    // member again.
    auto* window = CurrentAs<UIWindowSpeedup>();
    ASSERT_NE(window, nullptr);
    const auto owned = [&]() -> UISpeedUpItem* {
        for (UISpeedUpItem* row : window->UiSpeedUpItemsHelper()->ShownRows()) {
            if (row->_item && row->_item->ItemKind == ItemKind::MyItem) return row;
        }
        return nullptr;
    };
    ASSERT_TRUE(Pump([&] { return owned() != nullptr && owned()->useButton->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(OnTop(owned()->useButton->Object())) << Topmost(owned()->useButton->Object());
    ASSERT_TRUE(PlayerInput::Tap(owned()->useButton->Object()));
    ASSERT_TRUE(Pump([&] { return dev.Requests(item_requests::kUseItem).size() == 1; }));
    EXPECT_EQ(
        boost::json::serialize(dev.Requests(item_requests::kUseItem).at(0)),
        R"({"id":"1023","amount":1,"speedUpType":"marchSpeedUp","marchId":5001,"isAllianceMarch":true})");
    ASSERT_TRUE(Pump([&] {
        const auto rally = game.OffensiveRallies().find(2001);
        if (rally == game.OffensiveRallies().end()) return false;
        const auto member = rally->second->Members->find(1001);
        return member != rally->second->Members->end() && member->second.March &&
               member->second.March->TimeLeft() <= before / 2 + 1;
    }));
    // The speed-up screen's timer is the march's own, and counts from the new time left.
    EXPECT_LE(timer->TimeLeft(), before / 2 + 1);
}

TEST_F(RallyDetailsTapsTest, ATargetsCoordinatesMoveTheMapThere) {
    ASSERT_TRUE(CityShown());
    Game& game = Game::Instance();
    ASSERT_TRUE(Pump([&] { return game.OffensiveRallies().size() == 2; }));
    UIWindowRally* page = WarTab(2);
    ASSERT_NE(page, nullptr) << Current();
    UIRallyListItem* own = nullptr;
    for (UIRallyListItem* row : page->Rows()) {
        if (row->_rally && row->_rally->ID == 1001) own = row;
    }
    ASSERT_NE(own, nullptr);
    const GridVector target = own->_rally->Target->Coordinates;
    SceneObject& goTo = own->_rallyTarget->_goToCoordinates->Object();
    ASSERT_TRUE(OnTop(goTo)) << Topmost(goTo);
    ASSERT_TRUE(PlayerInput::Tap(goTo));
    SceneObject* kingdom = GameManager::Instance()->uiWindows.kingdomView.Get();
    ASSERT_TRUE(
        Pump([&] { return GameManager::ActiveView.Get() == kingdom && kingdom->ActiveInHierarchy(); }));
    EXPECT_TRUE(Pump([&] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        return grid != nullptr && grid->ViewCentre().x == target.x * 192 &&
               grid->ViewCentre().y == target.y * 96;
    }));
}

// The queue display's rally action (its row lists a rally the player is part of): a rally of the
// player's tables opens its details, any other the hall of war's rally page.
TEST_F(RallyDetailsTapsTest, TheQueueDisplaysRallyActionOpensTheDetailsOrTheRallyPage) {
    ASSERT_TRUE(CityShown());
    Game& game = Game::Instance();
    ASSERT_TRUE(Pump([&] { return game.OffensiveRallies().size() == 2; }));
    const std::shared_ptr<Rally> rally = game.OffensiveRallies().at(2001);
    QueueDisplaySources sources;
    sources.OpenRallyDetails(rally);
    ASSERT_TRUE(Showing(UIWindowRallyDetails::kScreenName)) << Current();
    UIWindowRallyDetails* details = UIWindowRallyDetails::Find();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->_rally, rally);
    EXPECT_EQ(game.SelectedRally, rally);
    EXPECT_EQ(ProblemsUnder(UIWindowRallyDetails::kScreenName), "");

    Screens()->HideAll();
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; }));
    sources.OpenRallyDetails(std::make_shared<Rally>());
    ASSERT_TRUE(Showing(UIWindowBuildingDetails::kScreenName)) << Current();
    EXPECT_NE(ShownContent(UIWindowBuildingDetails::BuildingContentType::RallyPoint), nullptr);
}

}  // namespace
}  // namespace bluegray::integration
