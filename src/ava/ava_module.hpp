// The alliance-versus-alliance domain's module: its operations need no registration yet (its
// pushes, windows and notices come with the duel's later parts). Installed once by the
// composition root after the events; main thread only.
#pragma once

#include "core/game/domain_module.hpp"

namespace bluegray {

class AvaModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "ava"; }
    void Install(DomainContext& context) override;
};

}  // namespace bluegray
