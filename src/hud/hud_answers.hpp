// The HUD's answers to every port it provides, in one object that its module provides in one block:
// the controller's and the interface's HUD questions (HudPort: the switch button and its looks, the
// queue display: show a timer, reset before a login, collapse; the help-all, gold and events
// buttons) and the city's (CityHudPort: the incoming-marches button goes with the watchtower).
// Main thread only.
#pragma once

#include <memory>

#include "city/ports/city_hud_port.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {

class HudAnswers final : public HudPort, public CityHudPort {
  public:
    // HudPort
    ScaleButton* SwitchViewButton() const override;
    void SetSwitchViewButtonLoading(bool loading) override;
    void SwitchButtonOnCityView() override;
    void OpenCityView() override;
    void SwitchButtonOnKingdomView() override;
    void UpdateSwitchViewLabelForAva() override;
    void CheckSwitchButtonState() override;
    void ResetQueueDisplay() override;
    void ReloadQueueDisplay() override;
    void CollapseQueueDisplay() override;
    void OpenQueueDisplay() override;
    void DisplayTimer(const std::shared_ptr<QueueTimer>& timer) override;
    void ShowIncomingMarchesButton() override;
    void UpdateMarchMenuButton(int activeMarches) override;
    void SetRecommendedQuest(std::shared_ptr<CityQuest> quest) override;
    void ToggleRecommendedQuest(bool visible) override;
    void UpdateRecommendedQuestAdvisor() override;
    void SetHelpAllButtonVisible(bool visible) override;
    void HideMainGoldButton() override;
    void EventsButtonCheckRunningEvents() override;
    void MapUpdateKvKButton() override;
    void MapRefreshAvAStatus() override;
    void MapSetButtonStates() override;
    SceneObject* MapLayer() const override;
    // CityHudPort
    void HideIncomingMarchesButton() override;
};

}  // namespace bluegray
