// What the layers below the ledger ask of it: how many entries the player's ledger holds. Provided
// by the ledger's module; without it the ledger is empty. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray::fixture_domain {

class LedgerPort {
  public:
    virtual ~LedgerPort() = default;
    virtual std::int32_t Entries() const { return 0; }
};

}  // namespace bluegray::fixture_domain
