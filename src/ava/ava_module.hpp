// The alliance-versus-alliance domain's module: it sets the events list's "ava" creation hook and
// leaderboard prize hook, through which the duel's record is built (its operations need no
// registration). Installed once by the composition root after the events; main thread only.
#pragma once

#include "core/game/domain_module.hpp"

namespace bluegray {

class AvaModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "ava"; }
    void Install(DomainContext& context) override;
};

}  // namespace bluegray
