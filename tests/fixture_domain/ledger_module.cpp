#include "fixture_domain/ledger_module.hpp"

#include "fixture_domain/ui/ui_window_ledger.hpp"
#include "model/state/login_data_readers.hpp"

namespace bluegray::fixture_domain {

void LedgerModule::Install(DomainContext& context) {
    // The port it answers.
    context.Provide<LedgerPort>(*this);

    // The push it handles and the key of the login data it reads, at its place in the loader's
    // order (after the gold, row 50).
    context.HandlePushes({{kPushRoute, [this](const JsonNode&) { ++entries_; }}});
    context.ReadLoginData({{kLoginKey, 50, [this](const LoginValue& value) {
                                entries_ = static_cast<std::int32_t>(value.Array().size());
                            }}});

    // The screen it builds.
    context.RegisterScreens({{UIWindowLedger::kScreenName, &UIWindowLedger::Build}});
}

}  // namespace bluegray::fixture_domain
