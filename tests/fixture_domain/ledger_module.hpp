// The ledger's module: the port it answers, the push and the key of the login data it reads, and the
// screen it builds, each one call on its context. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/game/domain_module.hpp"
#include "fixture_domain/ports/ledger_port.hpp"

namespace bluegray::fixture_domain {

class LedgerModule final : public DomainModule, public LedgerPort {
  public:
    static constexpr const char* kPushRoute = "onRefreshConversionPath";
    static constexpr const char* kLoginKey = "ledgerEntries";

    std::string_view Name() const override { return "ledger"; }
    void Install(DomainContext& context) override;

    // LedgerPort: the login's entries, and one more per push received.
    std::int32_t Entries() const override { return entries_; }

  private:
    std::int32_t entries_ = 0;
};

}  // namespace bluegray::fixture_domain
