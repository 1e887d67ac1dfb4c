#include "core/game/view_switching.hpp"

#include <gtest/gtest.h>

#include "core/game_fixture.hpp"

namespace bluegray {
namespace {

class RecordingViewHost : public ViewSwitchHost {
public:
    void DeactivateQuickSearchOnMapPopup() override { calls.push_back("quick search off"); }
    bool HasCurrentScreen() const override { return screenOpen; }
    void HideAllScreens() override {
        calls.push_back("hide screens");
        screenOpen = false;
    }
    void SwitchButtonOnCityView() override { calls.push_back("button city look"); }
    void SwitchButtonOnKingdomView() override { calls.push_back("button kingdom look"); }
    void SetKingdomGridRefreshOnEnable(bool) override { calls.push_back("grid refresh"); }
    void ClearWindowHistory() override { calls.push_back("clear history"); }
    void LogCityViewAction(std::string_view, std::string_view action) override { calls.push_back(std::string(action)); }
    bool CanHelpAlliance() const override { return true; }
    void SetHelpAllButtonVisible(bool visible) override { calls.push_back(visible ? "help all shown" : "help all hidden"); }

    bool Has(std::string_view call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    std::vector<std::string> calls;
    bool screenOpen = false;
};

class ViewSwitchTest : public testing::GameManagerTest {
protected:
    ViewSwitchTest() {
        ViewSwitchHost::Set(&host);
        controller = MakeController();
        city = SceneObject::Create("CityView");
        kingdom = SceneObject::Create("KingdomView");
        SceneObject::Create("Grid", kingdom);
        controller->uiWindows.cityView = city;
        controller->uiWindows.kingdomView = kingdom;
        GameManager::ActiveView = city;
        GameManager::inCityView = true;
        kingdom->SetActive(false);
    }
    ~ViewSwitchTest() override {
        ViewSwitchHost::Set(nullptr);
        GameManager::ActiveView = nullptr;
        GameManager::inCityView = true;
    }
    RecordingViewHost host;
    GameManager* controller = nullptr;
    SceneObject* city = nullptr;
    SceneObject* kingdom = nullptr;
};

TEST_F(ViewSwitchTest, TogglingSwitchesBetweenCityAndKingdomAtTheEndOfTheFrame) {
    GameViewSwitching views(*controller);
    views.SwitchGameView();
    EXPECT_TRUE(GameManager::inCityView);  // nothing before the end of the frame
    EXPECT_TRUE(host.Has("quick search off"));
    Steps(1);
    EXPECT_FALSE(GameManager::inCityView);
    EXPECT_FALSE(host.MainViewInCityView());
    EXPECT_TRUE(kingdom->ActiveSelf());
    EXPECT_FALSE(city->ActiveSelf());
    EXPECT_TRUE(host.Has("grid refresh"));
    EXPECT_TRUE(host.Has("Kingdom View Button Pressed"));
    EXPECT_TRUE(views.isKingdomViewActive());

    host.calls.clear();
    views.SwitchGameView();
    Steps(1);
    EXPECT_FALSE(host.Has("quick search off"));  // called from the kingdom view
    EXPECT_FALSE(host.Has("grid refresh"));
    EXPECT_TRUE(GameManager::inCityView);
    EXPECT_TRUE(city->ActiveSelf());
    EXPECT_FALSE(kingdom->ActiveSelf());
    EXPECT_FALSE(kingdom->GetChild(0)->ActiveSelf());
    EXPECT_TRUE(host.Has("help all shown"));
    EXPECT_TRUE(host.Has("clear history"));
}

TEST_F(ViewSwitchTest, AnOpenScreenIsClosedFirstAndTheNextToggleSwitches) {
    GameViewSwitching views(*controller);
    host.screenOpen = true;
    views.SwitchGameView();
    Steps(1);
    EXPECT_TRUE(host.Has("hide screens"));
    EXPECT_TRUE(host.Has("button city look"));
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
        host.SetCurrentLauncherWindow(nullptr);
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
    host.SetCurrentLauncherWindow(other);
    EXPECT_FALSE(views.isKingdomViewActive());
}

}  // namespace
}  // namespace bluegray
