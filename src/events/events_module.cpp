#include "events/events_module.hpp"

namespace bluegray {

void EventsModule::Install(DomainContext& /*context*/) {}

}  // namespace bluegray
