// What the profile's tests share: the main scene with the profile installed, a controller that
// hosts the routines and records the metrics, a term table that names each term by its key, the
// logged-in player (id 1001, North), and the fake server's replies by request.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ports/services_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/json/json.hpp"
#include "profile/profile_module.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray::testing {

struct ProfileController final : GameControllerPort {
    Component* host = nullptr;
    std::vector<std::pair<std::string, MetricParameters>> metrics;
    bool Exists() const override { return true; }
    Component* RoutineHost() override { return host; }
    // The metrics whose parameters keep their JSON kind, the parameters as the wire shows them.
    std::vector<std::pair<std::string, std::string>> valueMetrics;
    void LogMetric(const std::string& name, const MetricParameters& parameters) override {
        metrics.emplace_back(name, parameters);
    }
    void LogMetricValues(const std::string& name, const boost::json::object& parameters) override {
        valueMetrics.emplace_back(name, boost::json::serialize(parameters));
    }
    std::size_t Count(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& [metric, parameters] : metrics) n += metric == name ? 1 : 0;
        for (const auto& [metric, parameters] : valueMetrics) n += metric == name ? 1 : 0;
        return n;
    }
};

struct ProfileServices final : ServicesPort {
    std::vector<std::string> tracked;
    bool rateOffered = false;
    std::vector<std::string> ratePrompts;  // "trigger level"
    void TrackAttributionEvent(const std::string& name) override { tracked.push_back(name); }
    bool IsRateMyAppOffered(const std::string&, std::int32_t) const override { return rateOffered; }
    void ShowRateMyApp(const std::string& trigger, std::int32_t level) override {
        ratePrompts.push_back(trigger + " " + std::to_string(level));
    }
};

class ProfileSceneTest : public SceneTest {
  protected:
    ProfileSceneTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        auto user = std::make_shared<User>();
        user->Id = 1001;
        user->Name = "Commander";
        user->PlayerSide = PlayerSide::North;
        user->PlayerProfile = std::make_shared<PlayerProfile>();
        user->PlayerProfile->Id = 1001;
        user->PlayerProfile->Name = "Commander";
        Game::Instance().m_User = user;
        BuildScene<ProfileModule>();
        profileController.host = SceneObject::Create("Routine Host")->AddComponent<RoutineHostComponent>();
        controllerPort.emplace(profileController);
        Connect();
        Steps(2);
    }
    ~ProfileSceneTest() override {
        controllerPort.reset();
        Game::Instance().m_User = nullptr;
        texts::SetTermLookup({});
    }

    // Answers one request (by its place among the route's requests, oldest first).
    void AnswerNth(const std::string& route, std::size_t index, const std::string& reply) {
        const auto sent = Sent(route);
        ASSERT_LT(index, sent.size()) << route;
        FakeServer::Reply(server.Last(), sent[index].id, reply);
        Steps(2);
    }
    std::string Body(const std::string& route) const {
        const auto sent = Sent(route);
        return sent.empty() ? std::string("(none)") : boost::json::serialize(sent.back().body);
    }
    static User& Own() { return *Game::Instance().m_User; }

    ProfileController profileController;
    ProfileServices services;
    ScopedPort<ServicesPort> servicesPort{services};
    std::optional<ScopedPort<GameControllerPort>> controllerPort;
};

}  // namespace bluegray::testing
