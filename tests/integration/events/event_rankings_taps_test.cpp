// The event rankings, their rewards, the scoring help and the jump to another kingdom as a player
// reaches them by taps against the local server: the HUD's events button, the super wonder's row
// and its rankings button (the server's four boards, the player pinned at 57th), the rewards with a
// claim the server refuses once and then accepts; the kingdom-versus-kingdom row's details and
// their points help; the map's minimap button for the kingdom event, which asks for one of the
// other kingdoms.
#include "core/game/game_manager.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_kvk_kingdom_button_listing.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_modal_event_how_to_score_points.hpp"
#include "events/ui/ui_modal_event_rankings.hpp"
#include "events/ui/ui_modal_event_rewards.hpp"
#include "events/ui/ui_window_events.hpp"
#include "events/variants/kvk/ui/ui_modal_event_jump_to_kingdom.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/events/events_taps_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

class EventRankingsTapsTest : public EventsTapsTest {
  protected:
    bool Loads() {
        return Loaded() && Pump([] { return Localization::Instance().Has("RankingsPlayers"); }) &&
               Pump([] { return !Game::Instance().m_GameEvents.empty(); });
    }
};

TEST_F(EventRankingsTapsTest, TheSuperWonderBoardsAndTheirRewardsClaimedByTaps) {
    ASSERT_TRUE(Loads());
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventListing* row = RowOf(*window, 110);
    ASSERT_NE(row, nullptr) << "the super wonder is listed";
    Button* rankings = row->_rankingsButton.Get();
    ASSERT_NE(rankings, nullptr);
    ASSERT_TRUE(TapInList(*window, rankings->Object()));
    ASSERT_TRUE(Pump([] { return Current() == UIModalEventRankings::kScreenName; }));
    auto* modal = ScreenOf<UIModalEventRankings>(UIModalEventRankings::kScreenName);
    ASSERT_NE(modal, nullptr);
    // Kingdoms (3), alliances (10), hold time (5) and players (100), each under its header.
    ASSERT_TRUE(Pump([&] { return modal->Rows().size() == 4u + 11u + 6u + 101u; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.leaderboardHandler.getUserEventRankings")),
              R"([{"eventId":"110","type":"superwonder"}])");
    EXPECT_EQ(modal->Rows()[0].Title, Localization::Instance().Get("SuperWonderKingdomRankings"));
    ASSERT_TRUE(Pump([&] { return modal->PinnedRowShown(); })) << "the player's 57th place is out of view";
    EXPECT_EQ(modal->_userPosition->_rank->text, "57");
    EXPECT_EQ(modal->_rewardsButtonLabel->text, Localization::Instance().Get("ClaimRewardsButton"));
    EXPECT_EQ(LayoutProblems(), "") << "the boards";

    // The rewards: the player's band on top; the server refuses the first claim.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->_rewardsButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalEventRewards::kScreenName; }));
    auto* rewards = ScreenOf<UIModalEventRewards>(UIModalEventRewards::kScreenName);
    ASSERT_NE(rewards, nullptr);
    ASSERT_FALSE(rewards->_data.empty());
    const auto* mine = dynamic_cast<const EventRewardClaimable*>(rewards->_data.front().get());
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->ParsedData.first, "51-100");
    EXPECT_EQ(LayoutProblems(), "") << "the rewards";
    JsonObject refused;
    refused["code"] = 500;
    dev.Reply("city.eventHandler.claimLeaderboardPrize", refused);
    Button* claim = rewards->_claimButton.Get();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(claim->Object()); }));
    ASSERT_TRUE(Pump([&] {
        return dev.Requests("city.eventHandler.claimLeaderboardPrize").size() == 1 &&
               !rewards->ClaimsInFlight();
    }));
    ASSERT_TRUE(Pump([&] { return claim->interactable; })) << "a refusal leaves the claim to try again";

    // The second tap is accepted and the server keeps the claim.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(claim->Object()); }));
    ASSERT_TRUE(Pump([&] {
        return dev.Requests("city.eventHandler.claimLeaderboardPrize").size() == 2 &&
               !rewards->ClaimsInFlight();
    }));
    EXPECT_FALSE(claim->interactable);
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.claimLeaderboardPrize")),
              R"([{"eventId":110,"kvkScope":"user"},{"eventId":110,"kvkScope":"user"}])");
    EXPECT_EQ(boost::json::serialize(dev.State().at("events").at("leaderboard").at("110")), R"(["user"])");
}

TEST_F(EventRankingsTapsTest, TheKingdomEventsDetailsOpenThePointsHelp) {
    ASSERT_TRUE(Loads());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("HowToScorePoints"); }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventListing* kvk = RowOf(*window, 105);
    ASSERT_NE(kvk, nullptr);
    ASSERT_TRUE(TapInList(*window, kvk->Object()));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    UIEventDetails* panel = window->_eventDetailsPanel.Get();
    ASSERT_NE(panel, nullptr);
    Button* help = panel->_howToGetPoints.Get();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(help->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalEventHowToScorePoints::kScreenName; }));
    auto* modal = ScreenOf<UIModalEventHowToScorePoints>(UIModalEventHowToScorePoints::kScreenName);
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(Pump([&] { return modal->_scroller->ActiveCellViews().size() == 2; })) << "two scoring rules";
    EXPECT_EQ(modal->_title->text, Localization::Instance().Get("HowToScorePoints")) << "a running event";
    EXPECT_EQ(LayoutProblems(), "") << "the points help";
}

TEST_F(EventRankingsTapsTest, TheMapsKingdomMinimapButtonOffersTheOtherKingdoms) {
    ASSERT_TRUE(Loads());
    ASSERT_TRUE(
        Pump([] { return Localization::Instance().Has("EventMultiKvKGoToForeignKingdomPopupTitle"); }));
    SceneObject* switchView = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(switchView, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*switchView); }));
    ASSERT_TRUE(Pump([] { return !GameManager::inCityView; }));
    // This product has the minimap: its kingdom-versus-kingdom button asks for a kingdom when the
    // kill event has more than two.
    // The map's buttons settle in place before a finger can hit them.
    SceneObject* minimap = PlayerInput::Find("Interface/Map UI/Components Holder/MiniMap KvK");
    ASSERT_NE(minimap, nullptr);
    ASSERT_TRUE(Pump([&] { return minimap->ActiveInHierarchy(); }));
    int frames = 30;
    Pump([&frames] { return --frames <= 0; });
    ASSERT_TRUE(Pump([] {
        return PlayerInput::TapIfReached(std::string_view("Interface/Map UI/Components Holder/MiniMap KvK"));
    }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalEventJumpToKingdom::kScreenName; }));
    auto* modal = ScreenOf<UIModalEventJumpToKingdom>(UIModalEventJumpToKingdom::kScreenName);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_title->text, Localization::Instance().Get("EventMultiKvKGoToForeignKingdomPopupTitle"));
    const auto buttons = modal->KingdomButtons();
    ASSERT_EQ(buttons.size(), 2u) << "the fixture's three kingdoms less the player's";
    EXPECT_EQ(buttons[0]->KingdomId(), 1);
    EXPECT_EQ(buttons[1]->KingdomId(), 2);
    EXPECT_EQ(LayoutProblems(), "") << "the jump modal";
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->_closeButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return !modal->isVisible && !modal->IsTransitioning(); }));
}

}  // namespace
}  // namespace bluegray::integration
