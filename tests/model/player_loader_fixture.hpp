// A player data loader over a fresh model, with a host that records the events and port calls it makes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/engine/ports.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/ports/boosters_port.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/player_data_loader.hpp"
#include "platform/clock/clock.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

// Records, in order, every event and port call the loader makes, as one line each:
// "raise X [argument]", "post X", ...; and the events' step of the player data, which runs at its
// place between the rows.
class RecordingPlayerHost : public PlayerLoaderEventsPort,
                            public BoostersPort,
                            public PlayGamesPort,
                            public TutorialPort {
  public:
    RecordingPlayerHost() {
        Ports::Provide<PlayerLoaderEventsPort>(*this);
        Ports::Provide<BoostersPort>(*this);
        Ports::Provide<PlayGamesPort>(*this);
        Ports::Provide<TutorialPort>(*this);
        LoginDataReaders::Instance().Add(
            {"", kEventsStep,
             [this](const LoginValue&) { calls.push_back("GameManager.UpdateEventsInterface"); }},
            "events");
    }
    ~RecordingPlayerHost() override {
        LoginDataReaders::Instance().Remove(LoginMessage::Player, "", kEventsStep, "events");
        Ports::Withdraw<PlayerLoaderEventsPort>(*this);
        Ports::Withdraw<BoostersPort>(*this);
        Ports::Withdraw<PlayGamesPort>(*this);
        Ports::Withdraw<TutorialPort>(*this);
        SetEbf(false);
    }
    RecordingPlayerHost(const RecordingPlayerHost&) = delete;
    // The events domain's step of the player data (the interface's event parts).
    static constexpr int kEventsStep = 39;
    RecordingPlayerHost& operator=(const RecordingPlayerHost&) = delete;

    void Raise(PlayerLoaderEvent event, const std::string& argument) override {
        calls.push_back("raise " + std::string(PlayerLoaderEventName(event)) +
                        (argument.empty() ? "" : " " + argument));
    }
    void Post(PlayerLoaderEvent event) override {
        calls.push_back("post " + std::string(PlayerLoaderEventName(event)));
    }
    std::optional<std::string> BoosterDefinitionName(std::string_view kind) const override {
        if (kind == "attack") return "attackBooster";
        if (kind == "frenzy") return "warFrenzyBooster";
        return std::nullopt;
    }
    void PostToLeaderboard(std::string_view leaderboard, std::uint64_t total) override {
        calls.push_back("leaderboard " + std::string(leaderboard) + " " + std::to_string(total));
    }
    void SetConnectModalUserId(const std::string& id) override {
        calls.push_back("UIModalGooglePlayConnect.GooglePlayUserID \"" + id + "\"");
    }
    void ClearConnectModalUserId() override {
        calls.push_back("UIModalGooglePlayConnect.ClearGooglePlayUserID");
    }
    void SetTutorialType(std::int32_t type) override { calls.push_back("tutorial " + std::to_string(type)); }
    // The product switcher names the second sibling product.
    static void SetEbf(bool ebf) {
        namespace gs = ZOLT::GameSwitcher;
        gs::GameSwitcherSettings::Instance().ActiveGame = ebf ? gs::Game::Emberfall : gs::Game::Ironhollow;
    }

    bool Has(std::string_view call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    bool HasPrefix(std::string_view prefix) const {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& c) { return c.starts_with(prefix); });
    }
    std::size_t IndexOf(std::string_view call) const {
        return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }

    std::vector<std::string> calls;
};

class PlayerLoaderTest : public ::testing::Test {
  protected:
    PlayerLoaderTest() {
        CrashReporter::Instance().Clear();
        game.m_User = std::make_shared<User>();
        game.m_User->Id = 77;
        game.m_User->Name = "Ana";
    }

    std::vector<PlayerLoaderIssue> Load(const char* json) { return Load(boost::json::parse(json)); }
    std::vector<PlayerLoaderIssue> Load(const JsonNode& node) {
        PlayerDataLoader loader(game, state);
        return loader.LoadDataFromPlayer(node);
    }
    static std::vector<std::string> Keys(const std::vector<PlayerLoaderIssue>& issues) {
        std::vector<std::string> keys;
        for (const auto& issue : issues) keys.push_back(issue.key);
        return keys;
    }

    ScopedTestClock clock_{Clock::TimePoint{} + std::chrono::hours(24 * 365 * 54)};
    Game game;
    PlayerLoginState state;
    RecordingPlayerHost host;
};

}  // namespace bluegray
