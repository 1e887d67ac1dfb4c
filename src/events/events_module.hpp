// The events domain's module: the event list's load and refresh and the event-wide buffs it answers, the five
// event push routes and the main screens' event refresh of the login data. Installed once by the composition
// root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "events/events_answers.hpp"

namespace bluegray {

class EventsModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "events"; }
    void Install(DomainContext& context) override;

  private:
    EventsAnswers answers_;
};

}  // namespace bluegray
