#include "fixture_domain/ledger_module.hpp"

#include "fixture_domain/ui/ui_window_ledger.hpp"

namespace bluegray::fixture_domain {

void LedgerModule::Install(DomainContext& context) {
    // The port it answers.
    context.Provide<LedgerPort>(*this);

    // The push it handles. (The login data's key it reads joins here, as a reader by key.)
    context.HandlePushes({{kPushRoute, [this](const JsonNode&) { ++entries_; }}});

    // The screen it builds.
    context.RegisterScreens({{UIWindowLedger::kScreenName, &UIWindowLedger::Build}});
}

}  // namespace bluegray::fixture_domain
