#include "ava/ava_module.hpp"

#include "ava/ava_event_kind.hpp"

namespace bluegray {

void AvaModule::Install(DomainContext& context) {
    // The events list builds the duel's record, with its prize parts, only through these hooks.
    ava::InstallEventHooks();
    context.Keep(Subscription([] { ava::ClearEventHooks(); }));
}

}  // namespace bluegray
