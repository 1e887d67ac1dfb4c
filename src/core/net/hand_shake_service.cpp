/*
 * Builds the client's opening JSON body and turns the server's answer into the settings of the
 * connection. BuildRequest copies only the login members it knows. ProcessReply checks the outer
 * shape of the answer before it reads the values, so a Reply comes back only when those checks
 * pass.
 */
#include "core/net/hand_shake_service.hpp"

#include "core/net/protocol_error.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"

namespace bluegray {

Bytes HandShakeService::BuildRequest(const JsonObject* user) {
    JsonObject sys;
    sys["version"] = "0.3.0";
    sys["type"] = "canvas-socket";
    JsonObject userObject;
    // Without a user the request still carries an empty "user" object.
    if (user != nullptr) {
        if (const auto* name = user->if_contains("user")) userObject["usr"] = *name;
        if (const auto* pwd = user->if_contains("pwd")) userObject["pwd"] = *pwd;
    }
    JsonObject request;
    request["sys"] = std::move(sys);
    request["user"] = std::move(userObject);
    const std::string text = boost::json::serialize(request);
    return Bytes(text.begin(), text.end());
}

HandShakeService::Reply HandShakeService::ProcessReply(ByteView body) {
    boost::system::error_code ec;
    const JsonNode reply =
        boost::json::parse(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), ec);
    if (ec || !reply.is_object()) throw ProtocolError(kHandshakeError);
    const auto* code = DictionaryExtensions::GetValue(reply, "code");
    const auto* sys = DictionaryExtensions::GetValue(reply, "sys");
    if (code == nullptr || sys == nullptr || !sys->is_object()) throw ProtocolError(kHandshakeError);

    Reply result;
    // An ArgumentError from either conversion becomes the same ProtocolError as a wrong code, so
    // the caller sees one kind of failure.
    try {
        if (ConvertJson::ToInt32(code) != 200) throw ProtocolError(kHandshakeError);
        result.heartbeatSeconds = ConvertJson::ToInt32(DictionaryExtensions::GetValue(sys, "heartbeat"));
    } catch (const ArgumentError&) {
        throw ProtocolError(kHandshakeError);
    }
    result.messageProtocol = MessageProtocol::fromDictionary(DictionaryExtensions::GetValue(sys, "dict"));
    // Optional: when it is missing or not an object, result.user stays empty and the handshake
    // still succeeds.
    if (const auto* user = DictionaryExtensions::GetValue(reply, "user");
        user != nullptr && user->is_object()) {
        result.user = user->get_object();
    }
    return result;
}

}  // namespace bluegray
