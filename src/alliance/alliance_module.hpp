// The alliance domain's module: reads the applications to the player's alliance from the
// post-init data (each element the intake hands over fills the record it appended). Installed once
// by the composition root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"

namespace bluegray {

class AllianceModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "alliance"; }
    void Install(DomainContext& context) override;
};

}  // namespace bluegray
