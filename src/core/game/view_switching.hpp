// Switching the main scene between the player's city and the kingdom map: the operations the HUD,
// the tutorial, the map and the controller call, the queries of which view is active, and the
// refresh of the switch button. Works on the controller's state (GameManager::inCityView,
// GameManager::ActiveView, uiWindows.cityView and uiWindows.kingdomView), the older window list
// and the HUD; the map, the quests, the tutorial and the alliance are asked through their ports.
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

#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class GameManager;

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
