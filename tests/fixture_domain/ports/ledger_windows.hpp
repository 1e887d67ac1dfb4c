// The ledger window as other screens open it: its name, its set-up interface and its opener.
// Main thread only.
#pragma once

#include <cstdint>

namespace bluegray::fixture_domain {

namespace ledger_screens {
inline constexpr const char* Ledger = "Window - Fixture Ledger";
}  // namespace ledger_screens

class UIWindowLedgerSetup {
  public:
    virtual ~UIWindowLedgerSetup() = default;
    virtual void ShowPage(std::int32_t page) = 0;
};

namespace ledger_windows {

// "Window - Fixture Ledger" on that page, the current screen kept below.
void OpenLedger(std::int32_t page);

}  // namespace ledger_windows
}  // namespace bluegray::fixture_domain
