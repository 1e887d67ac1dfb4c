// The player's commanders, hero and stamina in the program against the local game server: the
// login's data gives each commander its progress, the castle's leaders tab (reached by taps from
// the city) shows the fixture's mayor and sheriff, the HUD's stamina bar shows the fixture's
// stamina and a stamina item used from its "+" raises it, and the hero's skill points and a skill
// reset reach the server, a refusal giving the hero back what the server last sent.
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_castle.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "commanders/hero_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/model/hero.hpp"
#include "hud/header/stamina_bars.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "items/ui/ui_window_resources.hpp"
#include "items/use/item_requests.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <map>

namespace bluegray::integration {
namespace {

class CommandersProgressTest : public GameRootTest {
  protected:
    CommandersProgressTest() {
        MakeRoot();
        root->Start();
    }
    static UICityTileComponent* Tile(std::int32_t n) {
        CityView* view = CityView::Current();
        return view != nullptr ? view->GetCityTileScript(n) : nullptr;
    }
    bool CityShown() {
        return Pump([] { return LoadedGame::TakesTaps() && Tile(0) != nullptr && !Tile(0)->TileIsEmpty; });
    }
    static ScreenManager* Screens() { return MainInterface::Current()->screenManager.Get(); }
    static Hero& Lord() {
        auto& handler = Game::Instance().HeroHandler;
        if (!handler->Hero) handler->Hero = std::make_shared<Hero>();
        return *handler->Hero;
    }
};

TEST_F(CommandersProgressTest, TheCastleShowsTheFixturesMayorAndDefenderAndTheHudItsStamina) {
    ASSERT_TRUE(CityShown());
    const CommandersHandler& handler = CommandersHandler::Instance();
    const auto seven = handler.GetCommander(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->playerData.Level, 5);
    EXPECT_EQ(seven->GetSkillCurrentLevel(2), 3);
    EXPECT_EQ(seven->GetSkillCurrentLevel(2, 1), 3);  // its saved preset in slot 1
    EXPECT_TRUE(handler.GetCommander(8)->IsHome());
    EXPECT_FALSE(handler.GetCommander(12)->IsHome());

    // The player taps the castle; the leaders tab shows the two cards.
    ASSERT_TRUE(PlayerInput::Tap(Tile(0)->Object()));
    ASSERT_TRUE(Pump([&] {
        const BaseScreen* current = Screens()->Current.Get();
        return current != nullptr && current->Object().Name() == UIWindowBuildingDetails::kScreenName &&
               !current->IsTransitioning();
    }));
    SceneObject* content = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (content = UIWindowBuildingDetails::Find()->ContentView(
                    UIWindowBuildingDetails::BuildingContentType::Castle)) != nullptr;
    }));
    auto* castle = content->GetComponent<UIWindowCastle>();
    ASSERT_NE(castle, nullptr);
    ASSERT_TRUE(Pump([&] { return castle->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(PlayerInput::Tap(castle->_leadersTab->Object()));
    ASSERT_TRUE(Pump([&] { return castle->_leadersView->Object().ActiveInHierarchy(); }));
    UIViewCastleLeaders* leaders = castle->_leadersView.Get();
    ASSERT_TRUE(Pump([&] { return leaders->_mayor->CommanderId() && leaders->_defender->CommanderId(); }));
    EXPECT_EQ(leaders->_mayor->CommanderId(), 7u);
    EXPECT_EQ(leaders->_defender->CommanderId(), 8u);
    EXPECT_EQ(leaders->_mayor->_commanderName->text, seven->Name());
    EXPECT_EQ(leaders->_defender->_commanderRole->text, "Sheriff");

    // The HUD's stamina bar: 60 of 100, which 3000 an hour does not raise between updates.
    UIComponentStaminaBar* bar = nullptr;
    ASSERT_TRUE(Pump([&] {
        bar = FindObjectOfType<UIComponentStaminaBar>();
        return bar != nullptr && bar->_staminaValue->text == "60 / 100";
    })) << (bar ? bar->_staminaValue->text : "no bar");

    // The server's stamina push replaces it.
    dev.Push(
        "onRefreshStamina",
        JsonObject{
            {"amount", 95}, {"production", 0}, {"capacity", 100}, {"updatedAt", "2026-12-01T08:00:00.000Z"}});
    EXPECT_TRUE(Pump([&] { return bar->_staminaValue->text == "95 / 100"; })) << bar->_staminaValue->text;
}

// The stamina bar's "+" opens the stamina items; using the owned 20-point item raises the bar at
// once by the server's push, and a toast says what was added.
TEST_F(CommandersProgressTest, AStaminaItemUsedFromTheHudRaisesTheBarAndIsToldByAToast) {
    ASSERT_TRUE(CityShown());
    UIComponentStaminaBar* bar = nullptr;
    ASSERT_TRUE(Pump([&] {
        bar = FindObjectOfType<UIComponentStaminaBar>();
        return bar != nullptr && bar->_staminaValue->text == "60 / 100";
    })) << (bar ? bar->_staminaValue->text : "no bar");
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(bar->_addStaminaButton->Object()); }));
    UIWindowResources* window = nullptr;
    ASSERT_TRUE(Pump([&] {
        window = dynamic_cast<UIWindowResources*>(Screens()->Current.Get());
        return window != nullptr && !window->IsTransitioning() &&
               window->_slider->_useButton->Object().ActiveInHierarchy();
    }));
    UINotification::Instance()->StopShowingNotifications();
    ASSERT_TRUE(PlayerInput::Tap(window->_slider->_useButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(item_requests::kUseItems).empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(item_requests::kUseItems).at(0)),
              R"({"items":[{"id":1028,"amount":1}]})");
    EXPECT_TRUE(Pump([&] { return bar->_staminaValue->text == "80 / 100"; })) << bar->_staminaValue->text;
    EXPECT_EQ(dev.State().at("stamina").at("amount"), 80);
    ASSERT_TRUE(Pump([] { return !testing::QueuedToastTexts().empty(); }));
    EXPECT_EQ(testing::QueuedToastTexts().front().substr(
                  0, Localization::Instance().Get("ConfirmationGetItemTitle").size()),
              Localization::Instance().Get("ConfirmationGetItemTitle"));
}

TEST_F(CommandersProgressTest, TheHerosSkillPointsReachTheServerAndARefusalRestoresTheServersLevels) {
    ASSERT_TRUE(CityShown());
    // The hero as the server holds it (level 3, 4 points, skill 4 at 1) reaches the client by push.
    dev.Push("onRefreshHero",
             JsonObject{{"level", 3}, {"sp", 4}, {"skills", JsonObject{{"4", 1}}}, {"status", "resting"}});
    ASSERT_TRUE(Pump([&] { return Game::Instance().HeroHandler->Hero && Lord().Level == 3; }));

    // Two points assigned ahead of the server, then sent; the server pushes its new record.
    hero::AddPoint(Lord(), 4);
    hero::AddPoint(Lord(), 47);
    hero_operations::AddHeroSkillPoints(JsonObject{{"4", "1"}, {"47", "1"}});
    ASSERT_TRUE(Pump([&] { return Lord().AvailableServerSkillPoints == 2; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(hero_operations::kUseHeroSkillPoints).at(0)),
              R"({"skills":{"4":"1","47":"1"}})");
    EXPECT_EQ(Lord().SkillsServerLevel, (std::map<std::int32_t, std::int32_t>{{4, 2}, {47, 1}}));

    // More points than the hero has: refused, and the hero takes back the server's levels and
    // points rather than taking what was sent off levels a push may have replaced.
    hero::AddPoint(Lord(), 4);
    hero::AddPoint(Lord(), 4);
    hero::AddPoint(Lord(), 4);
    hero_operations::AddHeroSkillPoints(JsonObject{{"4", "3"}});
    // A record of the server's may replace the hero's levels before the refusal arrives.
    dev.Push("onRefreshHero",
             JsonObject{{"level", 3}, {"sp", 2}, {"skills", JsonObject{{"4", 2}, {"47", 1}}}});
    ASSERT_TRUE(Pump([&] {
        return dev.Requests(hero_operations::kUseHeroSkillPoints).size() == 2 &&
               Lord().AvailableSkillPoints == 2;
    }));
    EXPECT_EQ(hero::GetSkillCurrentLevel(Lord(), 4), 2);

    // A skill reset with a bought item: the body, and the commander's tree reset on success.
    const auto seven = CommandersHandler::Instance().GetCommander(7);
    bool reset = false;
    hero_operations::ResetSkillPoints(
        "2301", 10, 7,
        [&] {
            seven->ResetHeroSkillTree(false);
            reset = true;
        },
        true);
    ASSERT_TRUE(Pump([&] { return reset; }));
    const auto bodies = dev.Requests(hero_operations::kUseItem);
    ASSERT_FALSE(bodies.empty());
    EXPECT_EQ(boost::json::serialize(bodies.back()), R"({"id":"2301","commanderId":7,"spendGold":true})");
    EXPECT_TRUE(seven->playerData.SkillsCurrentLevel.empty());
    EXPECT_EQ(seven->playerData.AvailableSkillPoints, 5);  // every point of level 5
}

}  // namespace
}  // namespace bluegray::integration
