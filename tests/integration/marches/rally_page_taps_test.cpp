// The rally page in the running game against the local server, with the player in an alliance and
// the world of rallies in place: the Hall of War's tile opens the building details window on the
// rally point's page, whose defence tab opens first and whose war tab lists the alliance's two
// rallies; a row's "View Details" opens "Window - Rally Details" with the rally as its header and
// its members, and on the rally the player has not joined "Join" asks first and then says that every
// march slot is taken (the rally the player joined holds one); once the gathering is home, the same
// Join opens the select-troops window for a rally join, whose March makes the player a member of
// the rally, marked joined on the war tab. Both screens pass the layout check. The
// alliance menu's rally entries open the same page on their own tab.
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_menu.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "core/game/game_manager.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/core/march_start.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/ui/ui_rally_list_item.hpp"
#include "marches/ui/ui_window_rally.hpp"
#include "marches/ui/ui_window_rally_details.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/rally.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bluegray::integration {
namespace {

class RallyPageTapsTest : public CityTapsTest {
  protected:
    RallyPageTapsTest() {
        dev.Reset();
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    std::string RallyProblemsUnder(const std::string& screen) {
        return SettledLayoutProblemsUnder("/" + screen + "/");
    }
    static UIRallyListItem* RowOf(UIWindowRally& page, std::uint64_t id) {
        for (UIRallyListItem* row : page.Rows()) {
            if (row->_rally && row->_rally->ID == id) return row;
        }
        return nullptr;
    }

    ScopedFixtureFile member_{"initGame-alliance.json", "initGame-alliance.json"};
    ScopedFixtureFile rallies_{"rallies-world.json", "rallies.json"};
};

TEST_F(RallyPageTapsTest, TheHallOfWarLeadsToTheRallyDetailsAndAJoin) {
    ASSERT_TRUE(CityShown());
    Game& game = Game::Instance();
    ASSERT_TRUE(
        Pump([&] { return game.OffensiveRallies().size() == 2 && !game.DefensiveRallies().empty(); }));

    // The Hall of War (tile 12): the page opens on the defence tab, as a rally is aimed at the player.
    ASSERT_TRUE(TapBuilding(12)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::RallyPoint);
    ASSERT_NE(content, nullptr);
    auto* page = content->GetComponent<UIWindowRally>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_activeView, Rally::RallyType::Defensive);
    // The list takes its rows a moment after the page opened.
    EXPECT_TRUE(Pump([&] { return page->Rows().size() == 1; }));
    EXPECT_EQ(page->_offensiveRalliesNotification->text, "2");
    EXPECT_EQ(page->_defensiveRalliesNotification->text, "1");

    // The war tab lists both of the alliance's rallies, each offering its details.
    ASSERT_TRUE(PlayerInput::Tap(page->_offensiveRallyToggle->Object()));
    ASSERT_TRUE(
        Pump([&] { return page->_activeView == Rally::RallyType::Offensive && page->Rows().size() == 2; }));
    UIRallyListItem* open = RowOf(*page, 2003);
    ASSERT_NE(open, nullptr);
    for (UIRallyListItem* row : page->Rows())
        EXPECT_EQ(row->Offered(), rally_window::RallyButton::ViewDetails);
    EXPECT_EQ(RallyProblemsUnder(UIWindowRally::kScreenName), "");

    // Its details: the rally heads the window with "Join", and its one member is listed.
    ASSERT_TRUE(OnTop(open->_blueButton->Object())) << Topmost(open->_blueButton->Object());
    ASSERT_TRUE(PlayerInput::Tap(open->_blueButton->Object()));
    ASSERT_TRUE(Showing(UIWindowRallyDetails::kScreenName)) << Current();
    auto* details = UIWindowRallyDetails::Find();
    ASSERT_NE(details, nullptr);
    ASSERT_NE(details->_rally, nullptr);
    EXPECT_EQ(details->_rally->ID, 2003u);
    EXPECT_EQ(game.SelectedRally, details->_rally);
    UIRallyListItem* header = details->_rallyDetailsHeader.Get();
    ASSERT_EQ(header->Offered(), rally_window::RallyButton::Join);
    EXPECT_EQ(details->MemberRows().size(), 1u);
    EXPECT_EQ(RallyProblemsUnder(UIWindowRallyDetails::kScreenName), "");

    // Every march slot is taken: the march to the monster, the gathering and the rally the player
    // joined (a rally holds a slot of its own, as the server counts it). Join asks first; its OK
    // says the slots are full.
    ASSERT_EQ(march_slots::NrOfAvailableMarchesLeft(), 0);
    const auto popupShown = [this]() -> UIWindowGeneralPopup* {
        UIWindowGeneralPopup* popup = nullptr;
        Pump([&] {
            popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
            return popup != nullptr && !popup->IsTransitioning();
        });
        return popup;
    };
    ASSERT_TRUE(PlayerInput::Tap(header->_blueButton->Object()));
    UIWindowGeneralPopup* popup = popupShown();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    ASSERT_TRUE(Pump([&] {
        auto* notice = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        return notice != nullptr && !notice->IsTransitioning() &&
               notice->header->text == Localization::Instance().Get("MaxMarchCapacityReached");
    })) << Current()
        << ": " << popup->header->text;
    EXPECT_TRUE(dev.Requests("city.cityHandler.startMarch").empty());
    auto* notice = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
    ASSERT_TRUE(PlayerInput::Tap(notice->okButton->Object()));
    ASSERT_TRUE(Pump([&] { return Screens()->Current.Get() == details; })) << Current();

    // The gathering comes home: once the server's clock has brought it back a slot is free, and
    // the Join's OK opens the select-troops window for a rally join.
    march_start::StartGatheringRecall(601);
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->PlayerGatheringsInfo().empty(); }));
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->PlayerMarchesInfo().size() == 2; }));
    dev.AdvanceClock(40);
    ASSERT_TRUE(Pump([] { return march_slots::NrOfAvailableMarchesLeft() == 1; }));
    ASSERT_TRUE(PlayerInput::Tap(header->_blueButton->Object()));
    popup = popupShown();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    ASSERT_TRUE(Showing(marches_screens::SelectTroops)) << Current();

    // Its March goes to the leader's castle, where the rally gathers: the player is a member on
    // the way, listed among the rally's members.
    auto* window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Pump([&] {
        return !window->IsTransitioning() && window->State().SelectedMarchSize() > 0 &&
               views::Interactable(window->marchButton);
    }));
    ASSERT_TRUE(PlayerInput::Tap(window->marchButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.cityHandler.startMarch").empty(); })) << Current();
    const JsonObject sent = dev.Requests("city.cityHandler.startMarch").back().as_object();
    EXPECT_EQ(sent.at("type"), "13");
    const GridVector leader = KingdomsHandler::GetGridPositionFromRealKingdom(320, 470, 12);
    EXPECT_EQ(sent.at("finishCoordinateX").as_string(), std::to_string(static_cast<int>(leader.x)));
    EXPECT_EQ(sent.at("finishCoordinateY").as_string(), std::to_string(static_cast<int>(leader.y)));
    const std::uint64_t player = game.m_User->Id;
    ASSERT_TRUE(Pump([&] {
        const auto rally = game.OffensiveRallies().find(2003);
        return rally != game.OffensiveRallies().end() && rally->second && rally->second->Members &&
               rally->second->Members->contains(player);
    }));
    ASSERT_TRUE(Pump([&] { return Screens()->Current.Get() == details && !details->IsTransitioning(); }))
        << Current();
    EXPECT_TRUE(Pump([&] { return details->MemberRows().size() == 2; })) << details->MemberRows().size();
    // The Hall of War again: the war tab's row of the rally is marked joined.
    Screens()->HideAll();
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr && !Screens()->IsChangePending(); }));
    ASSERT_TRUE(TapBuilding(12)) << Current();
    content = ShownContent(UIWindowBuildingDetails::BuildingContentType::RallyPoint);
    ASSERT_NE(content, nullptr);
    page = content->GetComponent<UIWindowRally>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(page->_offensiveRallyToggle->Object()));
    ASSERT_TRUE(
        Pump([&] { return page->_activeView == Rally::RallyType::Offensive && page->Rows().size() == 2; }));
    EXPECT_TRUE(Pump([&] {
        UIRallyListItem* joined = RowOf(*page, 2003);
        return joined != nullptr && joined->_rallyJoinedContainer.Get() != nullptr &&
               joined->_rallyJoinedContainer->ActiveInHierarchy();
    }));
}

TEST_F(RallyPageTapsTest, TheAllianceMenusRallyEntriesOpenThePageOnTheirTabs) {
    ASSERT_TRUE(CityShown());
    Game& game = Game::Instance();
    ASSERT_TRUE(
        Pump([&] { return game.OffensiveRallies().size() == 2 && !game.DefensiveRallies().empty(); }));
    ASSERT_TRUE(Pump([] { return Game::Instance().m_User && Game::Instance().m_User->IsInAlliance(); }));
    // The entry of each kind, from the menu the bottom bar's alliance button opens: the war tab for
    // the offensive rallies (the page alone would open on the defence tab, a rally being aimed at the
    // player), the defence tab for the defensive ones.
    for (const auto& [entry, tab] :
         {std::pair{&UIWindowAllianceMenu::_offensiveRallyButton, Rally::RallyType::Offensive},
          std::pair{&UIWindowAllianceMenu::_defensiveRallyButton, Rally::RallyType::Defensive}}) {
        Screens()->HideAll();
        ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; }));
        SceneObject* alliance = PlayerInput::Find("Interface/Main UI/Bottom Menu/Alliance");
        ASSERT_NE(alliance, nullptr);
        ASSERT_TRUE(OnTop(*alliance)) << Topmost(*alliance);
        ASSERT_TRUE(PlayerInput::Tap(*alliance));
        auto* window = CurrentAs<UIWindowAlliance>();
        ASSERT_NE(window, nullptr) << Current();
        UIWindowAllianceMenu* menu = window->Menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(TapWhenReady((menu->*entry).Get()));
        ASSERT_TRUE(Showing(UIWindowBuildingDetails::kScreenName)) << Current();
        SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::RallyPoint);
        ASSERT_NE(content, nullptr);
        auto* page = content->GetComponent<UIWindowRally>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Pump([&] { return page->_activeView == tab; })) << static_cast<int>(page->_activeView);
        // The tab named is the one on, and the rows are its table's, also after a tap on that tab.
        const bool war = tab == Rally::RallyType::Offensive;
        const auto& table = war ? game.OffensiveRallies() : game.DefensiveRallies();
        const auto listsTheTab = [&] {
            const auto rows = page->Rows();
            return page->_offensiveRallyToggle->isOn() == war &&
                   page->_defensiveRallyToggle->isOn() == !war && rows.size() == table.size() &&
                   std::all_of(rows.begin(), rows.end(), [&](UIRallyListItem* row) {
                       return row->_rally && table.contains(row->_rally->ID);
                   });
        };
        EXPECT_TRUE(Pump(listsTheTab)) << page->Rows().size() << " rows";
        Toggle* named = war ? page->_offensiveRallyToggle.Get() : page->_defensiveRallyToggle.Get();
        ASSERT_TRUE(PlayerInput::Tap(named->Object()));
        Pump([n = 0]() mutable { return ++n > 20; });
        EXPECT_TRUE(Pump(listsTheTab)) << page->Rows().size() << " rows after the tap";
        // The other tab, tapped, presses its mark in and lets it out again.
        Toggle* other = war ? page->_defensiveRallyToggle.Get() : page->_offensiveRallyToggle.Get();
        RectTransform* mark = other->graphic->GetComponent<RectTransform>();
        ASSERT_NE(mark, nullptr);
        ASSERT_TRUE(PlayerInput::Tap(other->Object()));
        EXPECT_TRUE(Pump([&] { return mark->localScale.x < 0.99f; })) << mark->localScale.x;
        EXPECT_TRUE(Pump([&] { return mark->localScale.x == 1; })) << mark->localScale.x;
        EXPECT_TRUE(Pump([&] { return page->_activeView != tab; }));
    }
}

}  // namespace
}  // namespace bluegray::integration
