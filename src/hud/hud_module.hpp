// The HUD domain's module: places the queue panel on the HUD container when the main scene builds
// it, answers the controller's and the interface's HUD questions about the queue display (show a
// timer, reset before a login, collapse), and rebuilds the panel's rows once the post-init data has
// arrived. Installed once by the composition root; main thread only.
#pragma once

#include <memory>

#include "core/game/domain_module.hpp"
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
        void ResetQueueDisplay() override;
        void CollapseQueueDisplay() override;
        void DisplayTimer(const std::shared_ptr<QueueTimer>& timer) override;
    };
    Hud hud_;
};

}  // namespace bluegray
