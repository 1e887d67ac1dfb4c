// Test doubles for the session layer: a fake game server that plays the other end of every client
// the session manager makes (each on a FakeSocket: the test thread delivers the server's packages),
// and recording session services. The test thread is the main thread and plays the receive thread.
#pragma once

#include "core/net/message_protocol.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/ports/services_port.hpp"
#include "core/ports/start_scene_port.hpp"
#include "foundation/engine/ports.hpp"
#include "net_fakes.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "ui/ports/analytics_port.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bluegray::testing {

class FakeServer {
  public:
    struct Connection {
        std::string host;
        int port = 0;
        std::shared_ptr<FakeSocket::Shared> socket;
        std::weak_ptr<PomeloClient> client;
    };
    struct Request {
        std::uint32_t id = 0;
        std::string route;
        JsonNode body;
    };

    // Hosts for which making a client fails, as an unusable address would.
    std::vector<std::string> refusedHosts;
    int attempts = 0;  // clients asked for, refused ones included
    FakeClock clock;

    PomeloManager::ClientFactory Factory() {
        return [this](const std::string& host, int port, PomeloClient::ConnectionClosed onClosed) {
            ++attempts;
            for (const auto& refused : refusedHosts) {
                if (refused == host) throw std::runtime_error("cannot open wss://" + host);
            }
            auto socket = std::make_unique<FakeSocket>();
            connections.push_back(Connection{host, port, socket->shared(), {}});
            auto client = std::make_shared<PomeloClient>(std::move(socket), std::move(onClosed), clock);
            connections.back().client = client;
            return client;
        };
    }

    Connection& Last() { return connections.back(); }
    std::size_t Count() const { return connections.size(); }

    // The server's handshake reply (heartbeat interval in seconds, no route dictionary).
    void Handshake(Connection& c, int heartbeat = 0) {
        Deliver(*c.socket, Pkg(PackageType::PKG_HANDSHAKE,
                               R"({"code":200,"sys":{"heartbeat":)" + std::to_string(heartbeat) + "}}"));
    }

    // The requests the client has sent on `c`, decoded.
    static std::vector<Request> Requests(const Connection& c) {
        std::vector<Request> out;
        for (const Bytes& package : c.socket->sent) {
            if (package.at(0) != static_cast<std::uint8_t>(PackageType::PKG_DATA)) continue;
            const ByteView body(package.data() + HEADER_LENGTH, package.size() - HEADER_LENGTH);
            std::size_t at = 1;
            const auto id = Varint::decode(body, at);
            at += id.consumed;
            const std::size_t length = body[at++];
            std::string route(reinterpret_cast<const char*>(body.data() + at), length);
            at += length;
            const std::string json(reinterpret_cast<const char*>(body.data() + at), body.size() - at);
            out.push_back(Request{id.value, std::move(route), boost::json::parse(json)});
        }
        return out;
    }
    // The requests on `route` the client has sent on `c`, oldest first.
    static std::vector<Request> RequestsOn(const Connection& c, const std::string& route) {
        std::vector<Request> found;
        for (auto& request : Requests(c)) {
            if (request.route == route) found.push_back(std::move(request));
        }
        return found;
    }
    // The last request on `route`; fails the test when there is none.
    static Request LastRequest(const Connection& c, const std::string& route) {
        const auto all = Requests(c);
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->route == route) return *it;
        }
        ADD_FAILURE() << "no request on " << route;
        return {};
    }

    // The package of the reply to request `id`.
    static Bytes ReplyPackage(std::uint32_t id, std::string_view json) {
        Bytes message{static_cast<std::uint8_t>(static_cast<int>(MessageType::MSG_RESPONSE) << 1)};
        Varint::encode(id, message);
        message.insert(message.end(), json.begin(), json.end());
        return PackageProtocol::encode(PackageType::PKG_DATA, message);
    }
    static void Reply(Connection& c, std::uint32_t id, std::string_view json) {
        Deliver(*c.socket, ReplyPackage(id, json));
    }
    // Answers the last request on `route`.
    static void Answer(Connection& c, const std::string& route, std::string_view json) {
        Reply(c, LastRequest(c, route).id, json);
    }
    static void Push(Connection& c, const std::string& route, std::string_view json) {
        Bytes message{static_cast<std::uint8_t>(static_cast<int>(MessageType::MSG_PUSH) << 1),
                      static_cast<std::uint8_t>(route.size())};
        message.insert(message.end(), route.begin(), route.end());
        message.insert(message.end(), json.begin(), json.end());
        Deliver(*c.socket, PackageProtocol::encode(PackageType::PKG_DATA, message));
    }
    static void Kick(Connection& c) { Deliver(*c.socket, Pkg(PackageType::PKG_KICK)); }

    std::deque<Connection> connections;  // references stay valid as clients are added
};

// Records what the session layer asks of the start scene, the outside services and the analytics,
// and stands in for the configuration download.
class RecordingServices : public StartScenePort, public ServicesPort, public AnalyticsPort {
  public:
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::string>> metrics;  // name, parameters as JSON text
    std::function<void(const JsonNode&, std::function<void(ConfigDocument)>, std::function<void()>)> download;
    std::string pushToken;
    std::string pushMessage;
    bool pushFinished = false;

    void Provide() {
        Ports::Provide<StartScenePort>(*this);
        Ports::Provide<ServicesPort>(*this);
        Ports::Provide<AnalyticsPort>(*this);
    }
    void Withdraw() {
        Ports::Withdraw<StartScenePort>(*this);
        Ports::Withdraw<ServicesPort>(*this);
        Ports::Withdraw<AnalyticsPort>(*this);
    }

    std::string PushToken() const override { return pushToken; }
    bool PushSetupFinished() const override { return pushFinished; }
    std::string PushMessage() const override { return pushMessage; }
    void ResetPushMessage() override { calls.push_back("ResetPushMessage"); }
    void StartAttribution(const std::string& userId) override {
        calls.push_back("StartAttribution " + userId);
    }
    void HideMaintenance() override { calls.push_back("HideMaintenance"); }
    void ShowMaintenance() override { calls.push_back("ShowMaintenance"); }
    void ShowUpdatePopup() override { calls.push_back("ShowUpdatePopup"); }
    void StartLoadingNextScene() override { calls.push_back("StartLoadingNextScene"); }
    bool SetLoadingText(const std::string& text) override {
        calls.push_back("SetLoadingText " + text);
        return true;
    }
    void LogEvent(const std::string& name, const MetricParameters& parameters) override {
        std::string text;
        for (const auto& [k, v] : parameters) text += k + "=" + v + ";";
        metrics.emplace_back(name, text);
    }
    void LogMetric(const std::string& name, const JsonObject& parameters) override {
        metrics.emplace_back(name, boost::json::serialize(parameters));
    }
    // The session manager's configuration fetcher.
    void CheckAndFetchConfig(const JsonNode& s3, std::function<void(ConfigDocument)> ok,
                             std::function<void()> fail) {
        calls.push_back("CheckAndFetchConfig " + boost::json::serialize(s3));
        if (download) download(s3, std::move(ok), std::move(fail));
    }
    std::size_t Count(const std::string& call) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }
    std::size_t MetricCount(const std::string& name, const std::string& params) const {
        return static_cast<std::size_t>(
            std::count(metrics.begin(), metrics.end(), std::make_pair(name, params)));
    }
};

// An engine, a data folder with a secure store, the recording services and a session manager
// whose clients run against the fake server.
class SessionTest : public ::testing::Test {
  protected:
    SessionTest() {
        SetDataFolder(dir_.path());
        Settings::ResetInstance();
        const std::vector<std::uint8_t> key(32, 7);
        SecurePreferences::Configure(key);
        services.Provide();
    }
    ~SessionTest() override {
        services.Withdraw();
        Settings::ResetInstance();
        SetDataFolder({});
    }

    PomeloManager* MakeSession() {
        auto* session = SceneObject::Create("PomeloManager")->AddComponent<PomeloManager>();
        session->SetClientFactory(server.Factory());
        session->SetClock(server.clock);
        session->SetConfigFetcher(
            [this](const JsonNode& s3, std::function<void(ConfigDocument)> ok, std::function<void()> fail) {
                services.CheckAndFetchConfig(s3, std::move(ok), std::move(fail));
            });
        return session;
    }
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }
    const std::filesystem::path& Dir() const { return dir_.path(); }

    // Destroyed in reverse: the engine (and the session manager with its clients) first.
    TempDir dir_;
    FakeServer server;
    RecordingServices services;
    Engine engine;
};

}  // namespace bluegray::testing
