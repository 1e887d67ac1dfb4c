// The push recorder of every test (support/push_recorder.hpp), and a protocol client on a fake socket
// whose pushes the test delivers itself (the test thread, or a thread it starts, plays the
// connection's receive thread).
#pragma once

#include "core/game/push_registry.hpp"
#include "core/net/package_protocol.hpp"
#include "core/net/pomelo_client.hpp"
#include "net_fakes.hpp"
#include "support/push_recorder.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray::testing {

using RecordingTarget = PushRecorder;

// A push package with its route written out (not compressed).
inline Bytes PushPackage(std::string_view route, std::string_view body) {
    Bytes message{0x06, static_cast<std::uint8_t>(route.size())};
    message.insert(message.end(), route.begin(), route.end());
    message.insert(message.end(), body.begin(), body.end());
    return PackageProtocol::encode(PackageType::PKG_DATA, message);
}

// One connection after its handshake.
struct FakePushConnection {
    explicit FakePushConnection(NetClock& clock) {
        auto owned = std::make_unique<FakeSocket>();
        socket = owned->shared();
        client = std::make_shared<PomeloClient>(
            std::move(owned), [](bool) {}, clock);
        client->Connect([](const JsonNode&) {});
        Deliver(*socket, Pkg(PackageType::PKG_HANDSHAKE, R"({"code":200,"sys":{"heartbeat":0}})"));
    }
    void Push(std::string_view route, std::string_view body) const {
        Deliver(*socket, PushPackage(route, body));
    }

    std::shared_ptr<FakeSocket::Shared> socket;
    std::shared_ptr<PomeloClient> client;
};

}  // namespace bluegray::testing
