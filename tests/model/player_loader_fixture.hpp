// A player data loader over a fresh model, with a host that records what the loader hands on.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/state/game.hpp"
#include "model/state/player_data_loader.hpp"
#include "platform/clock/clock.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

class RecordingPlayerHost : public PlayerDataHost {
public:
    void RaiseEvent(PlayerLoaderEvent event, const std::string& argument) override {
        calls.push_back("raise " + std::string(PlayerLoaderEventName(event)) + (argument.empty() ? "" : " " + argument));
    }
    void PostEvent(PlayerLoaderEvent event) override {
        calls.push_back("post " + std::string(PlayerLoaderEventName(event)));
    }
    void HandOff(std::string_view operation, const JsonNode& node) override {
        calls.push_back(std::string(operation) + " " + boost::json::serialize(node));
    }
    void Call(std::string_view operation) override { calls.push_back(std::string(operation)); }
    std::optional<std::string> BoosterDefinitionName(std::string_view kind) const override {
        if (kind == "attack") return "attackBooster";
        if (kind == "frenzy") return "warFrenzyBooster";
        return std::nullopt;
    }
    void PostToLeaderboard(std::string_view leaderboard, std::uint64_t total) override {
        calls.push_back("leaderboard " + std::string(leaderboard) + " " + std::to_string(total));
    }
    void SetTutorialType(std::int32_t type) override { calls.push_back("tutorial " + std::to_string(type)); }
    bool IsEbf() const override { return ebf; }

    bool Has(std::string_view call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    bool HasPrefix(std::string_view prefix) const {
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); });
    }
    std::size_t IndexOf(std::string_view call) const {
        return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }

    std::vector<std::string> calls;
    bool ebf = false;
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
        PlayerDataLoader loader(game, state, host);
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
