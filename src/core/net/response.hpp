// One reply of the game server as the game's features read it: its code and its message, with the
// power bonus a message may carry. Also the table of reply codes whose names the logs use.
//
// Points of attention:
// - A Response is filled and read on the main thread (the request shapes post the reply there).
// - A reply without "code" leaves Code() at 0 (Error); so does a request whose connection was replaced
//   before the reply came. Only 200 is success for the request shapes' callers.
// - Message() is never none: a missing or null "msg" reads as an empty placeholder node.
#pragma once

#include "platform/json/json.hpp"
#include "platform/reactive/event.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace bluegray {

enum class ResponseCode : std::int32_t {
    Error = 0,
    Success = 200,
    Fail = 500,
    TokenInvalid = 1001,
    TokenExpired = 1002,
    UserNotFound = 1003,
    UserIsSignedOut = 1004,
    UserBanned = 1005,
    NoServerAvailable = 2001,
    Maintenance = 2002,
    OutdatedClient = 2003,
    NewGate = 2005,
    ChannelCantCreate = 3001,
    ChannelDoesntExist = 3002,
    UnknownConnector = 3003,
    UserNotOnline = 3004,
};

// The code's name in the table, or its decimal number when it has none.
std::string ResponseCodeName(std::int32_t code);

class Response {
  public:
    static constexpr std::int32_t OK = 200;
    static constexpr std::int32_t FAIL = 500;
    static constexpr std::int32_t OUTDATED = 409;

    std::int32_t Code() const { return _code; }
    const JsonNode& Message() const { return _message ? *_message : noMessage; }
    bool HasMessage() const { return _message.has_value(); }

    // Code from "code" (tolerant conversion) and message from "msg", each only when present. The
    // second form takes the message out of the reply instead of copying it.
    void Set(const JsonNode& reply);
    void Set(JsonNode&& reply);
    // Keeps a message that is a JSON node other than null. A member "addPower" is added to the
    // player's power at once and UpdatePower is raised through the main-thread queue.
    void SetMessage(const JsonNode& message);
    void SetMessage(JsonNode&& message);

    // Raised on the main thread after a reply carried a power bonus.
    static Event<>& UpdatePower();
    static void UpdateAllPower();

  private:
    static const JsonNode noMessage;

    std::int32_t _code = 0;
    // The power bonus of the kept message.
    void AddPower();
    std::optional<JsonNode> _message;
};

}  // namespace bluegray
