/*
 * Opens the ledger window through the shared screen opener, with a step that calls ShowPage on the
 * window's set-up interface.
 */
#include "fixture_domain/ports/ledger_windows.hpp"

#include "ui/screens/screen_opener.hpp"

namespace bluegray::fixture_domain::ledger_windows {

void OpenLedger(std::int32_t page) {
    using S = UIWindowLedgerSetup;
    screen_opener::Open<S>(ledger_screens::Ledger, false, screen_opener::StepText("ShowPage", page),
                           [page](S& s) { s.ShowPage(page); });
}

}  // namespace bluegray::fixture_domain::ledger_windows
