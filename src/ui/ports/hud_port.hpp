// What the interface and the controller ask of the main-screen HUD: the switch-view button, the
// gold button, the queue display of running timers, the help-all and events buttons, the
// recommended-quest widget. Provided by
// the HUD subsystem; without it none of them exists and every call does nothing. Main thread only.
#pragma once

#include <memory>

namespace bluegray {

class ScaleButton;
class SceneObject;
class QueueTimer;
class CityQuest;

class HudPort {
  public:
    virtual ~HudPort() = default;

    // The scale button of the city/map switch, or none.
    virtual ScaleButton* SwitchViewButton() const { return nullptr; }
    virtual void SetSwitchViewButtonLoading(bool /*loading*/) {}
    // The switch button's looks: the kingdom label on the city, the city label on the kingdom.
    virtual void SwitchButtonOnCityView() {}
    // UIComponentSwitchViewButton::OpenCityView: the city comes in the place of the map.
    virtual void OpenCityView() {}
    virtual void SwitchButtonOnKingdomView() {}
    virtual void UpdateSwitchViewLabelForAva() {}
    // The switch button checks its state with no screen open.
    virtual void CheckSwitchButtonState() {}
    virtual void HideMainGoldButton() {}
    virtual void ResetQueueDisplay() {}
    // The tutorial is over: the queue display folds and builds its rows again from the timers it
    // holds, the city's idle queues with them now.
    virtual void ReloadQueueDisplay() {}
    virtual void CollapseQueueDisplay() {}
    // UIComponentNewQueueDisplay::ToggleOn: the queue display unfolds.
    virtual void OpenQueueDisplay() {}
    // Shows a running timer in the queue display.
    virtual void DisplayTimer(const std::shared_ptr<QueueTimer>& /*timer*/) {}
    virtual void SetHelpAllButtonVisible(bool /*visible*/) {}
    virtual void EventsButtonCheckRunningEvents() {}
    // The map screen's kingdom-versus-kingdom button and alliance-versus-alliance status.
    virtual void MapUpdateKvKButton() {}
    virtual void MapRefreshAvAStatus() {}
    // MapUIView::SetButtonStates: the map screen's buttons follow the player's kingdom and events.
    virtual void MapSetButtonStates() {}
    // The map screen's own layer (hidden in the city), on which other domains place their map
    // overlays; none before the HUD builds it.
    virtual SceneObject* MapLayer() const { return nullptr; }
    // Updates the incoming-marches button's icon and shows it.
    virtual void ShowIncomingMarchesButton() {}
    // The march button's count of the marches out (hidden at 0).
    virtual void UpdateMarchMenuButton(int /*activeMarches*/) {}
    // UIComponentRecommendedQuest::SetQuest: the widget shows the quest (none keeps what it shows).
    virtual void SetRecommendedQuest(std::shared_ptr<CityQuest> /*quest*/) {}
    // UIComponentRecommendedQuest::ToggleVisibility: shows or hides the widget's canvas.
    virtual void ToggleRecommendedQuest(bool /*visible*/) {}
    // UIComponentRecommendedQuest::UpdateAdvisor: the widget's adviser portrait follows the side.
    virtual void UpdateRecommendedQuestAdvisor() {}
};

}  // namespace bluegray
