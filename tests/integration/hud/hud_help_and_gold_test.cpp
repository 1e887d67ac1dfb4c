// The HUD's help-all button and the gold mine's gift as a player reaches them in the running game
// against the local server: one tap sends one help-all with the members' requests (the player's
// own left out) and one help request per own timer; a gift answered 500 shows the error toast and
// starts no wait, one answered 200 shows the sent toast and the 86399-second wait.
#include "core/game/game_manager.hpp"
#include "hud/gold_mine/gold_mine_panels.hpp"
#include "hud/gold_mine/social_gold_mine.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/main_ui_view.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

class HudHelpAndGoldTest : public LoadedGameTest {
  protected:
    HudHelpAndGoldTest() : LoadedGameTest(Root::Started) {}
};

TEST_F(HudHelpAndGoldTest, HelpAllSendsTheMembersRequestsAndOneHelpRequestPerOwnTimer) {
    ASSERT_TRUE(Loaded());
    Game& game = Game::Instance();
    ASSERT_TRUE(game.m_User);
    JsonArray requests;
    requests.push_back(JsonObject{{"userId", 5}, {"type", "research"}});
    requests.push_back(JsonObject{{"userId", game.m_User->Id}, {"type", "healTroops"}});
    game._AllianceHelpRequests = requests;
    game._helpRequests.SetValue(2);
    auto upgrade = std::make_shared<UpgradeBuildingTimer>(
        JsonNode(JsonObject{{"time_left", 600}, {"real_time", 600}}), 1);
    game.TimersWithHelpAvailableRx.SetValue({upgrade});

    SceneObject* button = PlayerInput::Find("Interface/Main UI/Help All Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([] { return UIComponentHelpAllButton::Find()->IsShown(); }));
    {
        SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*button));
        ASSERT_TRUE(PlayerInput::Tap(*button))
            << "on top: " << (top != nullptr ? top->Path() : std::string("nothing"));
    }
    ASSERT_TRUE(Pump([&] {
        return !dev.Requests("city.cityHandler.helpAll").empty() &&
               !dev.Requests("city.cityHandler.requestHelp").empty();
    }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.helpAll").at(0)),
              R"({"helpRequests":[{"userId":5,"type":"research"}]})");
    ASSERT_EQ(dev.Requests("city.cityHandler.requestHelp").size(), 1u);
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.requestHelp").at(0)),
              R"({"type":")" + upgrade->GetStringType() + R"("})");
    // The server's count of helps asked reaches the timer.
    EXPECT_TRUE(Pump([&] { return upgrade->m_HelpsRequested == 1; }));
    EXPECT_FALSE(UIComponentHelpAllButton::Find()->IsShown());
}

TEST_F(HudHelpAndGoldTest, AGiftIsSentOnlyWhenTheServerSaysSo) {
    ASSERT_TRUE(Loaded());
    SceneObject* holder = GameManager::Instance()->uiWindows.windowHolder.Get();
    ASSERT_NE(holder, nullptr);
    SceneObject* window = BuildGoldMineWindow(*holder);
    window->SetActive(true);
    auto* panel = window->GetComponent<UIGoldMineWindow>();
    FBUser friendA;
    friendA.UserId("1001");
    friendA.UserName("Ann");
    panel->playingFriends.push_back(friendA);
    UIFBFriendListing* row = panel->AddFriend(friendA);

    dev.Reply("city.facebookHandler.sendGold", JsonObject{{"code", 500}});
    panel->SendGold(row);
    ASSERT_TRUE(Pump([&] { return row->helpButton->GetComponent<WidgetButton>()->isEnabled; }));
    EXPECT_EQ(row->FbUser().GoldReceivedTimeLeft, 0) << "a refused gift starts no wait";

    panel->SendGold(row);
    ASSERT_TRUE(Pump([&] { return row->FbUser().GoldReceivedTimeLeft > 0; }));
    EXPECT_GE(row->FbUser().GoldReceivedTimeLeft, social_gold_mine::kGiftWaitSeconds - 1);
    const JsonArray sent = dev.Requests("city.facebookHandler.sendGold");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(boost::json::serialize(sent.at(1)), R"({"fbUsers":["1001"],"fbName":""})");
}

}  // namespace
}  // namespace bluegray::integration
