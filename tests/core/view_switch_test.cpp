/*
 * Drives GameViewSwitching one frame at a time and checks which of the two view objects ends up
 * active. A switch is requested first and takes effect only when Steps advances the frame, so each
 * check of the result follows a step. The outcome is read from the scene objects, from the static
 * GameManager::inCityView and from the call names that services_ records. The fixture starts in
 * the city with the kingdom hidden, and its destructor restores the static state.
 */
#include "core/game/view_switching.hpp"

#include <gtest/gtest.h>

#include "core/game_fixture.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray {
namespace {

class ViewSwitchTest : public testing::GameManagerTest {
  protected:
    ViewSwitchTest() {
        controller = MakeController();
        quickSearch = SceneObject::Create("Quick Search");
        SceneObject::Create("UIManager")->AddComponent<UIManager>()->quickSearchOnMapPopup = quickSearch;
        mainView = SceneObject::Create("Main UI View")->AddComponent<MainUIView>();
        city = SceneObject::Create("CityView");
        services_.cityView = city;
        services_.canHelp = true;
        kingdom = SceneObject::Create("KingdomView");
        // This child is what GetChild(0) finds in the toggle test, so it must stay the first child
        // of the kingdom.
        SceneObject::Create("Grid", kingdom);
        controller->uiWindows.cityView = city;
        controller->uiWindows.kingdomView = kingdom;
        GameManager::ActiveView = city;
        GameManager::inCityView = true;
        kingdom->SetActive(false);
    }
    // ActiveView and inCityView are static and outlive the fixture, while the objects belong to
    // one test; clearing the pointer keeps the next test from seeing an old view.
    ~ViewSwitchTest() override {
        GameManager::ActiveView = nullptr;
        GameManager::inCityView = true;
    }
    // Matches the whole recorded name, not a part of it.
    bool Has(std::string_view call) const {
        return std::find(services_.calls.begin(), services_.calls.end(), call) != services_.calls.end();
    }
    GameManager* controller = nullptr;
    MainUIView* mainView = nullptr;
    SceneObject* quickSearch = nullptr;
    SceneObject* city = nullptr;
    SceneObject* kingdom = nullptr;
};

TEST_F(ViewSwitchTest, TogglingSwitchesBetweenCityAndKingdomAtTheEndOfTheFrame) {
    GameViewSwitching views(*controller);
    services_.Take();
    views.SwitchGameView();
    EXPECT_TRUE(GameManager::inCityView);  // nothing before the end of the frame
    EXPECT_FALSE(quickSearch->ActiveSelf());
    Steps(1);
    EXPECT_FALSE(GameManager::inCityView);
    EXPECT_FALSE(mainView->InCityView());
    EXPECT_TRUE(kingdom->ActiveSelf());
    EXPECT_FALSE(city->ActiveSelf());
    EXPECT_TRUE(Has("kingdom grid refresh"));
    EXPECT_TRUE(Has("Kingdom View Button Pressed"));
    EXPECT_TRUE(views.isKingdomViewActive());

    // Emptying the record here matters: the grid refresh from the first switch would otherwise
    // still be found below, where it must be absent.
    services_.Take();
    quickSearch->SetActive(true);
    views.SwitchGameView();
    Steps(1);
    EXPECT_TRUE(quickSearch->ActiveSelf());  // called from the kingdom view
    EXPECT_FALSE(Has("kingdom grid refresh"));
    EXPECT_TRUE(GameManager::inCityView);
    EXPECT_TRUE(mainView->InCityView());
    EXPECT_TRUE(city->ActiveSelf());
    EXPECT_FALSE(kingdom->ActiveSelf());
    EXPECT_FALSE(kingdom->GetChild(0)->ActiveSelf());
    EXPECT_TRUE(Has("help all shown"));
    EXPECT_EQ(UIWindow::current(), city);
    EXPECT_TRUE(UIWindow::History().empty());
}

TEST_F(ViewSwitchTest, AnOpenScreenIsClosedFirstAndTheNextToggleSwitches) {
    GameViewSwitching views(*controller);
    services_.openScreens = {"Window - Mail"};
    views.SwitchGameView();
    Steps(1);
    EXPECT_TRUE(Has("HideAllScreens"));
    EXPECT_TRUE(Has("switch button: city look"));
    EXPECT_TRUE(GameManager::inCityView);
    views.SwitchGameView();
    Steps(1);
    EXPECT_FALSE(GameManager::inCityView);
}

TEST_F(ViewSwitchTest, WithNeitherViewActiveTheLastEnabledViewOpens) {
    GameViewSwitching views(*controller);
    struct Case {
        bool kingdomLast;
        bool expectCity;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        city->SetActive(false);
        kingdom->SetActive(false);
        // With both views hidden and no current window, ActiveView alone decides: kingdom as the
        // last view opens the kingdom, city opens the city.
        UIWindow::setCurrent(nullptr);
        GameManager::ActiveView = c.kingdomLast ? kingdom : city;
        views.SwitchGameView();
        Steps(1);
        EXPECT_EQ(GameManager::inCityView, c.expectCity);
        EXPECT_EQ(city->ActiveSelf(), c.expectCity);
    }
}

TEST_F(ViewSwitchTest, TheKingdomViewIsActiveOnlyWhenItIsAlsoTheLauncherWindow) {
    GameViewSwitching views(*controller);
    views.OpenKingdomView();
    Steps(1);
    ASSERT_TRUE(views.isKingdomViewActive());
    SceneObject* other = SceneObject::Create("Window");
    // The kingdom object stays active here; replacing the current window is enough to turn the
    // answer to false.
    UIWindow::setCurrent(other);
    EXPECT_FALSE(views.isKingdomViewActive());
}

}  // namespace
}  // namespace bluegray
