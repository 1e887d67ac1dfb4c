// A game against the local server, the one fixture for an engine with the composed main scene: a
// fresh data folder and settings store, the device key of the secure preferences, a reset server,
// game model and interface block, and the composition root on its own engine, pointed at the
// server. A test makes the root with MakeRoot() (after any setting it needs
// at start-up), starts it and pumps the engine until what it waits for holds.
//
// Each test starts from a state it owns, whatever ran on its server before: the variant fixture
// files a test that ended early left behind are removed, the server is reset, and the sessions of
// earlier tests are kicked and gone before the test's own connects. The terms a test shows are
// its own too: the built-in ones, or the server's table once it asks for them (the
// localisationOrigin option, or UseServerTerms()) and waits for them (TermsIn()); no test asks the
// product settings' address, which no test runs a server on.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "foundation/engine/localization_helper.hpp"
#include "game/game_root.hpp"
#include "integration/support/devserver.hpp"
#include "integration/support/engine_pump.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"

namespace bluegray::integration {

class GameRootTest : public ::testing::Test {
  protected:
    GameRootTest() : dev(DevServer::FromEnvironment()) {
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 7));
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(DevServer::StateDir()) / "fixtures", ignored);
        dev.Reset();
        EXPECT_TRUE(dev.EndSessions(std::chrono::seconds(30))) << "sessions of an earlier test stay open";
        LocalizationHelper::SetMetrics(terms_);
        Game::Instance().ResetGameData();
        Game::Instance().m_User = nullptr;
        Game::Instance().GameLoaded = false;
        InterfaceBlocking::Instance().Reset();
    }
    ~GameRootTest() override {
        EndGame();
        InterfaceBlocking::Instance().Reset();
        LocalizationHelper::SetMetrics(nullptr);
        // Every body the game sent matched its route's table of keys and types.
        EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
        dev.Reset();
        Settings::ResetInstance();
        SetDataFolder({});
    }

    // The composition root against the local server, not started; `adjust` changes its options
    // first. It asks no public time server. Without options.localizationOrigin it asks for no term
    // table: the built-in terms stay.
    GameRoot& MakeRoot(const std::function<void(GameRootOptions&)>& adjust = {}) {
        GameRootOptions options;
        options.host = dev.Info().host;
        options.gatePort = dev.Info().gatePort;
        options.caFile = dev.Info().caFile;
        options.clockOffsetQuery = [] {};
        if (adjust) adjust(options);
        serverTerms_ = !options.localizationOrigin.empty();
        options.refreshTerms = serverTerms_;
        root = std::make_unique<GameRoot>(*engine, std::move(options));
        return *root;
    }
    // Where this server's localisation tables are, for a root that is to show their terms
    // (options.localizationOrigin); the test waits for them with TermsIn().
    std::string LocalizationOrigin() const {
        return "https://localhost:" + std::to_string(dev.Info().i18nPort);
    }
    // The started root takes the product's term table from this server after all, as
    // options.localizationOrigin would have had it (the table is asked for after the login).
    void UseServerTerms() {
        serverTerms_ = true;
        LocalizationHelper::ProductSource = [info = dev.Info()] {
            return LocalizationHelper::Source{
                "https://localhost:" + std::to_string(info.i18nPort) + "/i18n/ironhollow/", "0.1.0",
                info.caFile};
        };
    }
    // The terms the test shows are in: the server's table has been imported, when the test asked
    // for it. The table arrives after the login, at a moment of its own; a text read before it
    // would be the built-in one, so the tests' waits for the loaded game include this one.
    bool TermsIn() const { return !serverTerms_ || terms_->Imported(); }

    // The root and then its engine go, before a test resets what they used.
    void EndGame() {
        root.reset();
        engine.reset();
    }

    template <typename Condition>
    Waited Pump(Condition done, std::chrono::milliseconds timeout = std::chrono::seconds(15),
                std::source_location where = std::source_location::current()) {
        return PumpUntil(*engine, std::move(done), timeout, where);
    }
    // The server's packs on offer have arrived after the login (the fixture world offers some): a
    // test that puts a pack of its own in the list does so after them, or the server's list
    // replaces it.
    bool StorePacksArrived() {
        return Pump([] { return !Game::Instance().m_InAppPurchaseStoreItems.empty(); });
    }

    // The layout check's findings that `keep` keeps (all without it), a line each, once the screen
    // has settled: the check runs again every tenth frame until it finds nothing or the wait's
    // limit passes, and the last findings are given. A window still fading in, or one whose texts
    // wait for a reply on its way, is not yet what the player looks at; a fault that stays is found.
    std::string SettledLayoutProblems(const std::function<bool(const LayoutProblem&)>& keep = {}) {
        std::string found;
        int frames = 0;
        Pump([&] {
            if (frames++ % 10 != 0) return false;
            found.clear();
            for (const LayoutProblem& problem : LayoutCheck::Run())
                if (!keep || keep(problem)) found += problem.Line() + "\n";
            return found.empty();
        });
        return found;
    }
    // The same for the findings whose lines hold `part` (a screen's path, "/Map Modals/").
    std::string SettledLayoutProblemsUnder(const std::string& part) {
        return SettledLayoutProblems(
            [&part](const LayoutProblem& problem) { return problem.Line().find(part) != std::string::npos; });
    }

    testing::TempDir dir;
    DevServer dev;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::unique_ptr<GameRoot> root;

  private:
    // The refresh's metrics, as the log has them, and whether a table was imported.
    class TermsRecorder final : public LocalizationMetrics {
      public:
        void LogEvent(const std::string& name,
                      const std::map<std::string, std::string>& parameters) override {
            LocalizationMetrics::LogEvent(name, parameters);
            if (name == "localize_all") imported_ = true;
        }
        bool Imported() const { return imported_; }

      private:
        bool imported_ = false;
    };
    std::shared_ptr<TermsRecorder> terms_ = std::make_shared<TermsRecorder>();
    bool serverTerms_ = false;
};

}  // namespace bluegray::integration
