// A game against the local server, the one fixture for an engine with the composed main scene: a
// fresh data folder and settings store, the device key of the secure preferences, a reset server,
// game model and interface block, and the composition root on its own engine, pointed at the
// server. A test makes the root with MakeRoot() (after any setting it needs
// at start-up), starts it and pumps the engine until what it waits for holds.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/game_root.hpp"
#include "integration/devserver.hpp"
#include "integration/engine_pump.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "ui/core/interface_blocking.hpp"

namespace bluegray::integration {

class GameRootTest : public ::testing::Test {
  protected:
    GameRootTest() : dev(DevServer::FromEnvironment()) {
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 7));
        dev.Reset();
        Game::Instance().ResetGameData();
        Game::Instance().m_User = nullptr;
        Game::Instance().GameLoaded = false;
        InterfaceBlocking::Instance().Reset();
    }
    ~GameRootTest() override {
        EndGame();
        InterfaceBlocking::Instance().Reset();
        // Every body the game sent matched its route's table of keys and types.
        EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
        dev.Reset();
        Settings::ResetInstance();
        SetDataFolder({});
    }

    // The composition root against the local server, not started; `adjust` changes its options
    // first. It asks no public time server.
    GameRoot& MakeRoot(const std::function<void(GameRootOptions&)>& adjust = {}) {
        GameRootOptions options;
        options.host = dev.Info().host;
        options.gatePort = dev.Info().gatePort;
        options.caFile = dev.Info().caFile;
        options.clockOffsetQuery = [] {};
        if (adjust) adjust(options);
        root = std::make_unique<GameRoot>(*engine, std::move(options));
        return *root;
    }
    // Where this server's localisation tables are, for a root that is to show their terms
    // (options.localizationOrigin). Without it the root asks the product settings' address, and the
    // terms, when they come, arrive at a moment of their own.
    std::string LocalizationOrigin() const {
        return "https://localhost:" + std::to_string(dev.Info().i18nPort);
    }

    // The root and then its engine go, before a test resets what they used.
    void EndGame() {
        root.reset();
        engine.reset();
    }

    template <typename Condition>
    bool Pump(Condition done, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
        return PumpUntil(*engine, std::move(done), timeout);
    }

    testing::TempDir dir;
    DevServer dev;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::unique_ptr<GameRoot> root;
};

}  // namespace bluegray::integration
