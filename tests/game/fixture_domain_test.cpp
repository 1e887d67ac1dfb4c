// A new domain takes its folder, its CMake entry and the one line that installs its module: the
// ledger (tests/fixture_domain/) joins the program's domains with nothing central changed. Its
// screen is registered under its name (so the screen tour walks it) and opens through the opener
// in its ports/ folder, its push route is handled, its key of the login data is read, its port
// answers and is listed with its domain, no list of screens not built yet names it; and the root's
// end takes all of it away.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fixture_domain/ledger_module.hpp"
#include "fixture_domain/ports/ledger_port.hpp"
#include "fixture_domain/ports/ledger_windows.hpp"
#include "fixture_domain/ui/ui_window_ledger.hpp"
#include "foundation/engine/port_catalog.hpp"
#include "foundation/engine/ports.hpp"
#include "game/game_root.hpp"
#include "model/state/login_data_readers.hpp"
#include "support/main_scene_fixture.hpp"
#include "support/push_recorder.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_names.hpp"

namespace bluegray {
namespace {

using fixture_domain::LedgerModule;
using fixture_domain::LedgerPort;
namespace ledger_screens = fixture_domain::ledger_screens;

class FixtureDomainTest : public testing::MainSceneTest {};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The line of `bluegray --ports` that lists the port.
std::string ListedPortLine(const std::string& port) {
    for (const std::string& line : PortCatalog::Lines()) {
        if (line.find(port + "  ") != std::string::npos) return line;
    }
    return "(not listed)";
}

TEST_F(FixtureDomainTest, ANewDomainJoinsThroughItsFolderAndOneLine) {
    {
        GameRoot root(engine, GameRootOptions{});  // the program's domains
        // Every route of the list has its domain: the fixture domain takes one from the store.
        root.Pushes().ClearHandler(LedgerModule::kPushRoute, "store");
        root.Install(std::make_unique<LedgerModule>());  // the new domain's one line

        // Its key of the login data, read at its place; its push route, handled as the connection
        // hands it over; its port answers for both.
        EXPECT_EQ(LoginDataReaders::Instance().Owners(LoginMessage::Player, LedgerModule::kLoginKey),
                  std::vector<std::string>{"ledger"});
        EXPECT_EQ(Ports::Get<LedgerPort>().Entries(), 0);
        LoginDataReaders::Instance().Read(LoginMessage::Player,
                                          boost::json::parse(R"({"ledgerEntries": [1, 2]})"));
        EXPECT_EQ(Ports::Get<LedgerPort>().Entries(), 2);
        EXPECT_EQ(root.Pushes().Owner(LedgerModule::kPushRoute), "ledger");
        testing::PushRecorder connection(root.Pushes());
        EXPECT_TRUE(connection.Push(LedgerModule::kPushRoute, "{}"));
        EXPECT_EQ(Ports::Get<LedgerPort>().Entries(), 3);
        EXPECT_NE(ListedPortLine("LedgerPort").find("LedgerPort  ledger"), std::string::npos)
            << ListedPortLine("LedgerPort");

        // Its screen: registered by name (the tour's list), no placeholder, nowhere listed centrally.
        EXPECT_EQ(ScreenBuilders::Instance().Owner(ledger_screens::Ledger), "ledger");
        EXPECT_TRUE(Contains(ScreenBuilders::Instance().Names(), ledger_screens::Ledger));
        EXPECT_FALSE(ScreenNames::IsListed(ledger_screens::Ledger));
        BuildInterface();
        EXPECT_FALSE(Contains(ScreenNames::Placeholders(), ledger_screens::Ledger));

        // Its opener, in its ports/ folder, shows it set up.
        fixture_domain::ledger_windows::OpenLedger(3);
        Steps(2, 0.02);  // the load's frame
        Steps(3);        // the screen manager's ticks
        EXPECT_EQ(CurrentName(), ledger_screens::Ledger);
        const auto* ledger =
            dynamic_cast<const fixture_domain::UIWindowLedger*>(ui->screenManager->Current.Get());
        ASSERT_NE(ledger, nullptr);
        EXPECT_EQ(ledger->shownPage, 3);
        DestroyImmediate(&ui->Object());
        ui = nullptr;
    }
    EXPECT_FALSE(Ports::IsProvided<LedgerPort>());
    EXPECT_FALSE(ScreenBuilders::Instance().Has(ledger_screens::Ledger));
    EXPECT_FALSE(LoginDataReaders::Instance().Has(LoginMessage::Player, LedgerModule::kLoginKey));
}

}  // namespace
}  // namespace bluegray
