/*
 * Turns a server reply into a code and an optional message, and applies the power bonus found in
 * that message. Both Set forms read the code first and then pass "msg" to SetMessage, which stores
 * it and calls AddPower. The power changes immediately, while listeners are told through the event
 * shared by all responses, from a closure on the main-thread queue.
 */
#include "core/net/response.hpp"

#include "core/net/player_power.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"

namespace bluegray {

// An empty object rather than null, so looking up a member in it simply finds nothing.
const JsonNode Response::noMessage = JsonObject();

// The switch has no default, so a number outside the table falls through to its digits: 2003 gives
// "OutdatedClient", 409 gives "409".
std::string ResponseCodeName(std::int32_t code) {
    switch (static_cast<ResponseCode>(code)) {
        case ResponseCode::Error:
            return "Error";
        case ResponseCode::Success:
            return "Success";
        case ResponseCode::Fail:
            return "Fail";
        case ResponseCode::TokenInvalid:
            return "TokenInvalid";
        case ResponseCode::TokenExpired:
            return "TokenExpired";
        case ResponseCode::UserNotFound:
            return "UserNotFound";
        case ResponseCode::UserIsSignedOut:
            return "UserIsSignedOut";
        case ResponseCode::UserBanned:
            return "UserBanned";
        case ResponseCode::NoServerAvailable:
            return "NoServerAvailable";
        case ResponseCode::Maintenance:
            return "Maintenance";
        case ResponseCode::OutdatedClient:
            return "OutdatedClient";
        case ResponseCode::NewGate:
            return "NewGate";
        case ResponseCode::ChannelCantCreate:
            return "ChannelCantCreate";
        case ResponseCode::ChannelDoesntExist:
            return "ChannelDoesntExist";
        case ResponseCode::UnknownConnector:
            return "UnknownConnector";
        case ResponseCode::UserNotOnline:
            return "UserNotOnline";
    }
    return std::to_string(code);
}

namespace {

// An unreadable code becomes 0, the same as Error, and the message of that reply is still read.
std::int32_t ReplyCode(const JsonNode& code) {
    try {
        return ConvertJson::ToInt32(code);
    } catch (const std::exception& e) {
        log::Warn("Response: unreadable code: {}", e.what());
        return 0;
    }
}

}  // namespace

void Response::Set(const JsonNode& reply) {
    // A reply without "code" keeps the code already held: 200 stays 200 on a second Set.
    if (const JsonNode* code = DictionaryExtensions::GetValue(reply, "code")) _code = ReplyCode(*code);
    if (const JsonNode* msg = DictionaryExtensions::GetValue(reply, "msg")) SetMessage(*msg);
}

void Response::Set(JsonNode&& reply) {
    if (const JsonNode* code = DictionaryExtensions::GetValue(reply, "code")) _code = ReplyCode(*code);
    // Moving the message out needs mutable access to the object; a reply that is not an object
    // brings no message.
    if (JsonObject* object = reply.if_object()) {
        if (JsonNode* msg = object->if_contains("msg")) SetMessage(std::move(*msg));
    }
}

void Response::SetMessage(JsonNode&& message) {
    // Null leaves an earlier message in place and adds no power.
    if (message.is_null()) return;
    // Built in place: assigning to an engaged node would copy into that node's memory.
    _message.reset();
    _message.emplace(std::move(message));
    AddPower();
}

void Response::SetMessage(const JsonNode& message) {
    if (message.is_null()) return;
    _message = message;
    AddPower();
}

// Needs _message to be set. It runs for each stored message, so storing one with an addPower of 50
// twice adds 100.
void Response::AddPower() {
    const JsonNode& message = *_message;
    const JsonNode* addPower = DictionaryExtensions::GetValue(message, "addPower");
    if (addPower == nullptr) return;
    std::int64_t amount = 0;
    try {
        amount = ConvertJson::ToInt64(addPower);
    } catch (const std::exception& e) {
        log::Warn("Response: unreadable addPower: {}", e.what());
        // Leaves before anything is posted or added, but the message itself stays stored.
        return;
    }
    // Without a running engine the power is still added, only no event is raised. The posted
    // function is static, so it does not depend on this Response still existing.
    if (Engine* engine = Engine::TryCurrent()) engine->MainThread().Post(&Response::UpdateAllPower);
    AddPlayerPower(amount);
}

Event<>& Response::UpdatePower() {
    static Event<> event;
    return event;
}

void Response::UpdateAllPower() {
    // Subscribers are looked up when the closure runs, not when it was posted.
    if (UpdatePower().HasSubscribers()) UpdatePower().Invoke();
}

}  // namespace bluegray
