// The city and map switch as a player reaches it in the running game against the local server:
// the HUD shows the switch button over the city; a tap raises the clouds and, 0.4 seconds and one
// frame later, the kingdom map is the shown view with the map's own layer over it and the button
// showing the way back to the city; a second tap brings the city back. While the map's cells are
// on their way the button shows its loading circle.
#include "city/view/city_view.hpp"
#include "core/game/game_manager.hpp"
#include "hud/map/map_ui_view.hpp"
#include "hud/view/ui_component_switch_view_button.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "map/cells/cell_subscription_manager.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/widget_layer/ui_window.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

class ViewSwitchTest : public GameRootTest {
  protected:
    ViewSwitchTest() {
        MakeRoot();
        root->Start();
    }
    static bool CityShown() {
        CityView* view = CityView::Current();
        return LoadedGame::TakesTaps() && view != nullptr && view->IsVisible();
    }
    // The icon names the view a press leads to (the local server's terms have no captions).
    static std::string Icon() {
        SceneObject* icon = PlayerInput::Find("Interface/Main UI/Switch View Button/Icon");
        return icon != nullptr ? icon->GetComponent<Image>()->spriteName : "<no icon>";
    }
    static bool MapLayerDrawn() {
        MapUIView* map = MapUIView::Instance();
        const Canvas* canvas = map != nullptr ? map->Object().GetComponent<Canvas>() : nullptr;
        return canvas != nullptr && canvas->IsDrawn();
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }
};

TEST_F(ViewSwitchTest, TheSwitchButtonTakesThePlayerToTheMapAndBack) {
    ASSERT_TRUE(Pump([&] { return CityShown(); }));
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 3; }));
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Icon(), "world_view_icon");
    EXPECT_FALSE(MapLayerDrawn());

    {
        SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*button));
        ASSERT_TRUE(PlayerInput::Tap(*button))
            << "on top: " << (top != nullptr ? top->Path() : std::string("nothing"));
    }
    int frames = 0;
    ASSERT_TRUE(Pump([&] {
        ++frames;
        return GameManager::ActiveView.Get() == KingdomView();
    }));
    // 20 ms a frame: the routine's first frame, then 0.4 s under the clouds.
    EXPECT_GE(frames, 21);
    ASSERT_TRUE(Pump([&] { return !GameManager::inCityView && !CityView::Current()->IsVisible(); }));
    EXPECT_TRUE(KingdomView()->ActiveSelf());
    EXPECT_EQ(UIWindow::current(), KingdomView());
    EXPECT_TRUE(GameManager::Instance()->isKingdomViewActive());
    EXPECT_EQ(Icon(), "kingdom_view_icon");
    EXPECT_TRUE(MapLayerDrawn());

    // Once the map's cells are in, the button takes the player back.
    ASSERT_TRUE(Pump([&] { return button->GetComponent<Button>()->IsInteractable(); }));
    ASSERT_TRUE(PlayerInput::Tap(*button));
    ASSERT_TRUE(Pump([&] { return CityShown() && GameManager::inCityView; }));
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 3; }));
    EXPECT_FALSE(KingdomView()->ActiveSelf());
    EXPECT_EQ(Icon(), "world_view_icon");
    EXPECT_FALSE(MapLayerDrawn());
    // The map's requests all end: the server answers every subscribe and the unsubscribe.
    EXPECT_TRUE(Pump([] {
        MapSubscriptionRequests& requests = CellSubscriptionManager::Requests();
        return requests.FreePermits() == requests.Parallel() &&
               InterfaceBlocking::Instance().m_NrOfRequestsForBottomLoader == 0;
    }));
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 3; }));
}

// While the map's first cells are on their way the switch button shows its loading circle and takes
// no tap; once the server has answered them all it is a button again, which brings the city back.
TEST_F(ViewSwitchTest, TheSwitchButtonLoadsWhileTheMapsCellsAreOnTheirWay) {
    ASSERT_TRUE(Pump([&] { return CityShown(); }));
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 3; }));
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(button, nullptr);
    SceneObject* loading = button->Find("Loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->ActiveSelf());
    // The server plays each subscription at once and answers it a second later.
    dev.DelayReplies("map.mapHandler.subscribe", 1000, 200);
    ASSERT_TRUE(PlayerInput::Tap(*button));
    ASSERT_TRUE(Pump([&] { return GameManager::ActiveView.Get() == KingdomView(); }));
    // The subscriptions have reached the server, whose answers are still to come.
    ASSERT_TRUE(Pump([&] { return !dev.Requests("map.mapHandler.subscribe").empty(); }));
    EXPECT_TRUE(loading->ActiveInHierarchy());
    EXPECT_FALSE(button->GetComponent<Button>()->interactable) << "no switch while the cells load";
    ASSERT_TRUE(Pump([&] { return !loading->ActiveSelf(); }));
    EXPECT_TRUE(button->GetComponent<Button>()->interactable);
    ASSERT_TRUE(PlayerInput::Tap(*button));
    EXPECT_TRUE(Pump([&] { return CityShown() && GameManager::inCityView; }));
}

// The older windows' switch to the map (an event's or a mail's way to a tile) puts the city away
// and leaves its flag up: one press of the switch button still brings the city back, the city on
// and the map off.
TEST_F(ViewSwitchTest, OnePressLeavesTheMapReachedByTheOlderSwitch) {
    ASSERT_TRUE(Pump([&] { return CityShown(); }));
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 3; }));
    GameManager::Instance()->OpenKingdomView();
    ASSERT_TRUE(Pump([&] { return KingdomView()->ActiveSelf() && !GameManager::inCityView; }));
    SceneObject* city = &CityView::Current()->Object();
    EXPECT_FALSE(city->ActiveSelf());
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] { return button->GetComponent<Button>()->IsInteractable(); }));
    ASSERT_TRUE(PlayerInput::Tap(*button));
    ASSERT_TRUE(Pump([&] { return city->ActiveSelf() && GameManager::inCityView; }))
        << "kingdom on: " << KingdomView()->ActiveSelf();
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 3; }));
    EXPECT_TRUE(CityShown());
    EXPECT_FALSE(KingdomView()->ActiveSelf());
    EXPECT_EQ(Icon(), "world_view_icon");
}

// Two switches on their way at once (the button's and another screen's way to a view, one frame
// apart) end in the later one's view, with exactly that view on and the button naming the other.
TEST_F(ViewSwitchTest, TwoOverlappingSwitchesEndInTheLaterOnesViewAlone) {
    ASSERT_TRUE(Pump([&] { return CityShown(); }));
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 3; }));
    UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find();
    ASSERT_NE(button, nullptr);
    SceneObject* city = &CityView::Current()->Object();
    for (int gap = 1; gap <= 2; ++gap) {
        // The map, then the city while the map's switch is on its way.
        button->OpenMapView();
        ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > gap; }));
        button->OpenCityView();
        ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 4; }));
        EXPECT_TRUE(city->ActiveSelf()) << gap;
        EXPECT_TRUE(CityView::Current()->IsVisible()) << gap;
        EXPECT_FALSE(KingdomView()->ActiveSelf()) << gap;
        EXPECT_TRUE(GameManager::inCityView) << gap;
        EXPECT_EQ(Icon(), "world_view_icon") << gap;
        // The city, then the map while the city's switch is on its way.
        button->OpenCityView();
        ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > gap; }));
        button->OpenMapView();
        ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 4; }));
        EXPECT_FALSE(city->ActiveSelf()) << gap;
        EXPECT_TRUE(KingdomView()->ActiveSelf()) << gap;
        EXPECT_FALSE(GameManager::inCityView) << gap;
        EXPECT_EQ(Icon(), "kingdom_view_icon") << gap;
        button->OpenCityView();
        ASSERT_TRUE(Pump([&] { return CityShown() && city->ActiveSelf(); })) << gap;
    }
}

}  // namespace
}  // namespace bluegray::integration
