/*
 * Fetches and saves a player's commander line-up. The fetch and the save each wrap their work in a
 * coroutine and hand it to the main-scene controller's host, which carries it across the wait for
 * the server. A fetched message is parsed into records, a line-up to save is first turned into a
 * JSON object, and the outcome goes to the caller's callback.
 */
#include "profile/window/commander_line_up.hpp"

#include <exception>
#include <string>
#include <utility>

#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/convert_json.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "profile/record/profile_requests.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray::profile {
namespace {

// An absent key gives T{}, so a missing "level" reads as 0; a key that is present goes to the
// converter, whose exception passes through to ReadLineUp.
template <typename T>
T Member(const JsonObject& entry, const char* key, T (*convert)(ConvertJson::Arg)) {
    const JsonNode* value = entry.if_contains(key);
    return value != nullptr ? convert(value) : T{};
}

void StartLineUpRoutine(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[profile] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

// The parameters are taken by value because they live on in the coroutine's frame after the
// starting call has returned; a reference could dangle by then.
Routine IGetCommanderLineUp(std::uint64_t userId,
                            std::function<void(std::vector<LineUpCommander>)> callback) {
    Response response;
    co_await ProfileRequests::GetCommanderLineUp(userId, response);
    std::vector<LineUpCommander> lineUp;
    // Any other code leaves the list empty, so the callback cannot tell a failed fetch from an
    // empty line-up.
    if (response.Code() == Response::OK) lineUp = ReadLineUp(response.Message());
    if (callback) callback(std::move(lineUp));
}

Routine IChangeCommanderLineUp(JsonObject commanders, std::function<void(bool)> callback) {
    Response response;
    co_await ProfileRequests::ChangeCommanderLineUp(std::move(commanders), response);
    if (callback) callback(response.Code() == Response::OK);
}

}  // namespace

std::vector<LineUpCommander> ReadLineUp(const JsonNode& message) {
    std::vector<LineUpCommander> lineUp;
    const JsonArray* entries = message.if_array();
    if (entries == nullptr) return lineUp;
    for (const JsonNode& node : *entries) {
        const JsonObject* entry = node.if_object();
        if (entry == nullptr) {
            log::Warn("[profile] a line-up entry that is not an object was left out");
            continue;
        }
        // The try covers one entry, so a refused value costs that entry alone: of three entries
        // with a bad second, the first and third are returned.
        try {
            lineUp.push_back({Member(*entry, "commanderId", &ConvertJson::ToUInt32),
                              Member(*entry, "level", &ConvertJson::ToInt32),
                              Member(*entry, "rank", &ConvertJson::ToInt32),
                              Member(*entry, "favorite", &ConvertJson::ToInt32)});
        } catch (const std::exception& e) {
            log::Warn("[profile] a line-up entry was left out: {}", e.what());
        }
    }
    return lineUp;
}

JsonObject LineUpBody(const CommanderLineUp& lineUp) {
    JsonObject commanders;
    // Pairs (1, 205) and (2, 31) become {"1": 205, "2": 31}; a repeated position would overwrite
    // the earlier id.
    for (const auto& [position, id] : lineUp) commanders[std::to_string(position)] = id;
    return commanders;
}

CommanderLineUp CurrentLineUp(const std::array<std::uint32_t, kLineUpSlots>& slotIds) {
    CommanderLineUp lineUp;
    for (const std::uint32_t id : slotIds) {
        // The position comes from the entries kept so far, not from the slot index: slots {7, 0,
        // 9} give (1, 7) and (2, 9).
        if (id != 0) lineUp.emplace_back(static_cast<std::int32_t>(lineUp.size() + 1), id);
    }
    return lineUp;
}

void GetCommanderLineUp(std::uint64_t userId, std::function<void(std::vector<LineUpCommander>)> callback) {
    StartLineUpRoutine(IGetCommanderLineUp(userId, std::move(callback)), "GetCommanderLineUp");
}

void ChangeCommanderLineUp(const CommanderLineUp& lineUp, std::function<void(bool)> callback) {
    StartLineUpRoutine(IChangeCommanderLineUp(LineUpBody(lineUp), std::move(callback)),
                       "ChangeCommanderLineUp");
}

}  // namespace bluegray::profile
