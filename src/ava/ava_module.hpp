// The alliance-versus-alliance domain's module: the kingdom map's starting-zone outline and the map
// HUD's hospital button it answers, the events list's "ava" creation and leaderboard prize hooks
// through which the duel's record is built, the duel's push routes, and the hospital button and
// notice layer it places on the map screen (its operations need no registration). Installed once by the
// composition root after the events; main thread only.
#pragma once

#include "ava/ava_hud_answers.hpp"
#include "ava/ava_operations.hpp"
#include "ava/ava_starting_zones.hpp"
#include "core/game/domain_module.hpp"

namespace bluegray {

class AvaModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "ava"; }
    void Install(DomainContext& context) override;

  private:
    ava::AvAMapAnswers mapAnswers_;
    ava::AvAHudAnswers hudAnswers_;
    ava::AvAAllianceAnswers allianceAnswers_;
};

}  // namespace bluegray
