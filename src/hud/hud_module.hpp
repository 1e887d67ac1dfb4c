// The HUD domain's module: places the queue panel, the city and map switch and the other HUD
// widgets on the HUD container when the main scene builds it, answers the controller's, the
// interface's and the city's HUD questions and the alliance help (HudAnswers), and rebuilds the
// panel's rows once the post-init data has arrived. Installed once by the composition root; main
// thread only.
#pragma once

#include <memory>

#include "core/game/domain_module.hpp"
#include "hud/hud_answers.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray {

class HudModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "hud"; }
    void Install(DomainContext& context) override;

  private:
    // The container's calls on the map-view layer.
    class Widgets final : public HudWidgets {
      public:
        void MapUIViewOnSwitchView(bool inCityView) override;
        void UpdateResourcesDisplay() override;
        void SetMainGoldButtonVisible(bool visible) override;
        void SetMainGoldButtonEnabled(bool enabled) override;
        void CheckForNotifications() override;
        void SetBottomAreaEnabled(bool enabled) override;
        void SpecialPromosCheckForPromos() override;
        void AnimatedPromoCheckForPromos() override;
        void SpecialPromosForceStartAnimation() override;
        void SpecialPromosForceCloseAnimation() override;
        bool HasAvAHospitalButton() const override;
        void ToggleAvAHospitalButton(bool visible) override;
        bool HasInjuredAvATroops() const override;
    };
    HudAnswers answers_;
    Widgets widgets_;
};

}  // namespace bluegray
