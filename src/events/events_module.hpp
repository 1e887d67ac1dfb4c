// The events domain's module. The event kinds, their parts and prizes and the theme's dressing are
// read and used by the event loading, which installs its routes and requests here; this module has
// nothing to register yet. Installed once by the composition root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"

namespace bluegray {

class EventsModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "events"; }
    void Install(DomainContext& context) override;
};

}  // namespace bluegray
