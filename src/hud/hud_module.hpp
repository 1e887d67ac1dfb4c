// The HUD domain's module: places the queue panel, the city and map switch and the other HUD
// widgets on the HUD container when the main scene builds it, answers the controller's and the
// interface's HUD questions (the switch button and its looks, the queue display: show a timer,
// reset before a login, collapse), and rebuilds the panel's rows once the post-init data has
// arrived. Installed once by the composition root; main thread only.
#pragma once

#include <memory>

#include "city/ports/city_hud_port.hpp"
#include "core/game/domain_module.hpp"
#include "hud/menu/alliance_help.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {

class HudModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "hud"; }
    void Install(DomainContext& context) override;

  private:
    // The HUD port as far as this domain builds the HUD: the queue display.
    class Hud final : public HudPort {
      public:
        ScaleButton* SwitchViewButton() const override;
        void SetSwitchViewButtonLoading(bool loading) override;
        void SwitchButtonOnCityView() override;
        void SwitchButtonOnKingdomView() override;
        void UpdateSwitchViewLabelForAva() override;
        void CheckSwitchButtonState() override;
        void ResetQueueDisplay() override;
        void CollapseQueueDisplay() override;
        void DisplayTimer(const std::shared_ptr<QueueTimer>& timer) override;
        void ShowIncomingMarchesButton() override;
        void SetHelpAllButtonVisible(bool visible) override;
        void HideMainGoldButton() override;
        void EventsButtonCheckRunningEvents() override;
    };
    // What the city asks of the HUD: the incoming-marches button goes with the watchtower.
    class CityHud final : public CityHudPort {
      public:
        void HideIncomingMarchesButton() override;
    };
    // The container's calls on the map-view layer.
    class Widgets final : public HudWidgets {
      public:
        void MapUIViewOnSwitchView(bool inCityView) override;
        void UpdateResourcesDisplay() override;
        void SetMainGoldButtonVisible(bool visible) override;
        void CheckForNotifications() override;
        void SetBottomAreaEnabled(bool enabled) override;
        void SpecialPromosCheckForPromos() override;
        void AnimatedPromoCheckForPromos() override;
        void SpecialPromosForceStartAnimation() override;
        void SpecialPromosForceCloseAnimation() override;
    };
    Hud hud_;
    CityHud cityHud_;
    Widgets widgets_;
    HudAlliancePort alliance_;
};

}  // namespace bluegray
