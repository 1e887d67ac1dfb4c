// Switching the main scene between the player's city and the kingdom map: the operations the HUD,
// the tutorial, the map and the controller call, the queries of which view is active, and the
// refresh of the switch button. Works on the controller's state (GameManager::inCityView,
// GameManager::ActiveView, uiWindows.cityView and uiWindows.kingdomView).
//
// Threads: main thread. The three routines wait until the end of the current frame and then do all
// their work in that one step.
//
// Points of attention:
// - Toggling while a canvas screen is open only closes the screens and refreshes the switch button;
//   the view changes on the next toggle.
// - Each opening routine leaves exactly one of the two views active, sets both "in city view" flags
//   and clears the older window history.
#pragma once

#include <string>
#include <string_view>

#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class GameManager;
class SceneObject;

// What view switching asks of the interface around the two views. The base class stands in for a
// main scene without them: no screen is open, the launcher window and the main view's flag are
// kept here, every other action is written to the debug log.
class ViewSwitchHost {
public:
    virtual ~ViewSwitchHost() = default;
    static ViewSwitchHost& Current();
    static void Set(ViewSwitchHost* host);

    virtual void DeactivateQuickSearchOnMapPopup();
    virtual bool HasCurrentScreen() const { return false; }
    virtual void HideAllScreens();
    // The switch button's looks: OnCityView (kingdom label, "world_view_icon"), OnKingdomView.
    virtual void SwitchButtonOnCityView();
    virtual void SwitchButtonOnKingdomView();
    virtual void CheckSwitchButtonState();
    virtual void SetUnsubscribeOnEnableOrDisable(bool value);
    virtual void SetKingdomGridRefreshOnEnable(bool value);
    // The older window list.
    virtual void HideWindow(SceneObject* window);
    virtual void ShowClean(SceneObject* window);
    virtual void SetCurrentLauncherWindow(SceneObject* window) { launcher_ = window; }
    virtual SceneObject* CurrentLauncherWindow() const { return launcher_.Get(); }
    virtual void ClearWindowHistory();
    virtual void SetMainViewInCityView(bool value) { mainViewInCityView_ = value; }
    virtual bool MainViewInCityView() const { return mainViewInCityView_; }
    virtual void UpdateChapterBookWidgetVisibility(bool visible, bool animate);
    virtual bool IsTutorialActive() const { return false; }
    virtual bool CanHelpAlliance() const { return false; }
    virtual void SetHelpAllButtonVisible(bool visible);
    virtual void LogCityViewAction(std::string_view category, std::string_view action);
    // CityView.IsVisible.
    virtual bool IsCityViewVisible(const GameManager& controller) const;

private:
    Weak<SceneObject> launcher_;
    bool mainViewInCityView_ = true;
};

class GameViewSwitching {
public:
    explicit GameViewSwitching(GameManager& controller) : gm_(controller) {}

    void SwitchGameView();
    void OpenCityView();
    void OpenKingdomView();
    void CheckSwitchButtonState();
    bool IsCityViewActive() const;
    bool isKingdomViewActive() const;

    Routine IToggleGameView();
    Routine IOpenNewCityView();
    Routine IOpenKingdomView();

private:
    void ToggleGameView();
    void OpenNewCityViewNow();
    void OpenKingdomViewNow();

    GameManager& gm_;
};

}  // namespace bluegray
