// The city and map switch as a player presses it: the clouds, the 0.4-second wait and the order in
// which the view state is written, frame by frame on the test clock; a press over a screen; the
// caption of each view; the busy count of the bottom loader; the appearance check.
#include <gtest/gtest.h>

#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/widgets/player_input.hpp"
#include "switch_view_fixture.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::testing {
namespace {

TEST_F(SwitchViewTest, APressInTheCityRaisesTheCloudsAndSwitchesToTheMapInTheFixedOrder) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Caption(), "Kingdom");
    EXPECT_EQ(Icon(), "world_view_icon");
    ASSERT_TRUE(PlayerInput::Tap(button->Object()));
    services_.Take();

    Step();  // the routine's first frame
    ASSERT_NE(Clouds(), nullptr);
    EXPECT_TRUE(Clouds()->ActiveSelf());
    EXPECT_TRUE(Has("CellSubscriptionManager.unsubscribeOnEnableOrDisable"));
    Step(19);  // 0.38 s after the clouds
    EXPECT_TRUE(InCity()) << "the view waits 0.4 seconds under the clouds";
    EXPECT_FALSE(Has("kingdom grid refresh"));

    Step(1);  // 0.4 s: the map becomes the chosen view, nothing else yet
    EXPECT_TRUE(Has("kingdom grid refresh"));
    EXPECT_EQ(GameManager::ActiveView.Get(), kingdom);
    EXPECT_TRUE(hud->InCityView());
    EXPECT_TRUE(GameManager::inCityView);
    EXPECT_TRUE(city->IsVisible());

    Step();  // one frame later: the flags and the older window system
    EXPECT_FALSE(hud->InCityView());
    EXPECT_FALSE(GameManager::inCityView);
    EXPECT_EQ(UIWindow::current(), kingdom);
    EXPECT_TRUE(kingdom->ActiveSelf());
    EXPECT_TRUE(city->IsVisible()) << "the city stays visible for one more frame";
    EXPECT_EQ(Caption(), "City");
    EXPECT_EQ(Icon(), "kingdom_view_icon");

    Step();  // and the city view last
    EXPECT_FALSE(city->IsVisible());
    EXPECT_FALSE(cityObject->ActiveSelf());
    EXPECT_TRUE(controller->isKingdomViewActive());
    EXPECT_TRUE(UIWindow::History().empty());
}

TEST_F(SwitchViewTest, APressOnTheMapBringsTheCityBackAndShowsTheHudTwoFramesLater) {
    button->OpenMapView();
    Step(3);
    ASSERT_TRUE(controller->isKingdomViewActive());
    hud->Hide();

    ASSERT_TRUE(PlayerInput::Tap(button->Object()));
    Step(1 + 20);  // the first frame and the clouds' 0.4 s
    EXPECT_EQ(GameManager::ActiveView.Get(), cityObject);
    EXPECT_FALSE(hud->InCityView());
    Step();
    EXPECT_TRUE(hud->InCityView());
    EXPECT_TRUE(GameManager::inCityView);
    EXPECT_TRUE(city->IsVisible());
    EXPECT_EQ(UIWindow::current(), cityObject);
    EXPECT_FALSE(kingdom->ActiveSelf());
    EXPECT_FALSE(hud->IsVisible());
    Step();
    EXPECT_TRUE(hud->IsVisible());
    EXPECT_EQ(Caption(), "Kingdom");
}

TEST_F(SwitchViewTest, OpenCityViewSwitchesWithoutCloudsOrWait) {
    button->OpenMapView();
    Step(3);
    services_.Take();
    button->OpenCityView();
    EXPECT_EQ(GameManager::ActiveView.Get(), cityObject);
    Step();
    EXPECT_TRUE(GameManager::inCityView);
    EXPECT_TRUE(city->IsVisible());
    EXPECT_FALSE(Clouds()->ActiveSelf());
    EXPECT_FALSE(Has("kingdom grid refresh"));
}

TEST_F(SwitchViewTest, APressOverAScreenOnlyClosesTheScreens) {
    services_.openScreens = {"Window - Mail"};
    button->_label->text = "stale";
    ASSERT_TRUE(PlayerInput::Tap(button->Object()));
    Step(30);
    EXPECT_TRUE(Has("HideAllScreens"));
    EXPECT_TRUE(InCity());
    EXPECT_TRUE(city->IsVisible());
    EXPECT_FALSE(Clouds()->ActiveSelf());
    EXPECT_EQ(Caption(), "Kingdom") << "the looks of the city again";
}

TEST_F(SwitchViewTest, TheCaptionNamesTheViewAPressLeadsTo) {
    struct Case {
        std::int32_t kingdomId;
        bool onMap;
        const char* caption;
    };
    for (const Case c : {Case{12, false, "Kingdom"}, Case{600, false, "Duel Town"}, Case{600, true, "City"},
                         Case{12, true, "City"}}) {
        Game::Instance().m_User = std::make_shared<User>();
        Game::Instance().m_User->KingdomId = c.kingdomId;
        hud->SetInCityView(!c.onMap);
        button->UpdateLabelForAva();
        EXPECT_EQ(Caption(), c.caption) << c.kingdomId << (c.onMap ? " on the map" : " in the city");
    }
}

TEST_F(SwitchViewTest, APendingBackgroundRequestMakesTheButtonBusy) {
    ScaleButton* scale = button->Button();
    InterfaceBlocking::Instance().ManageBottomLoader(true);
    EXPECT_FALSE(scale->interactable);
    EXPECT_EQ(button->_label->alpha(), 0.0f);
    EXPECT_TRUE(scale->LoadingIndicator->ActiveSelf());
    PlayerInput::Tap(button->Object());
    Step(30);
    EXPECT_TRUE(InCity()) << "a busy button does not react";

    InterfaceBlocking::Instance().ManageBottomLoader(false);
    EXPECT_TRUE(scale->interactable);
    EXPECT_EQ(button->_label->alpha(), 1.0f);
    EXPECT_FALSE(scale->LoadingIndicator->ActiveSelf());
}

TEST_F(SwitchViewTest, AWindowOverTheMapTurnsTheButtonToTheCityLooksUntilItCloses) {
    button->OpenMapView();
    Step(3);
    ASSERT_EQ(Caption(), "City");
    SceneObject* window = SceneObject::Create("Window - Barracks");
    window->SetActive(false);
    UIWindow::Show(window, false);  // raises OpenWindow
    Step();
    EXPECT_EQ(Caption(), "Kingdom");
    EXPECT_EQ(Icon(), "world_view_icon");
    UIWindow::Hide(window);  // back to the kingdom, raises CloseWindow
    Step();
    EXPECT_EQ(Caption(), "City");
}

}  // namespace
}  // namespace bluegray::testing
