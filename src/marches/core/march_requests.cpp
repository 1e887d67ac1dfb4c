/*
 * Builds the JSON bodies of the march requests and sends them. The body functions only turn their
 * arguments into an object and can be checked without a server; the routines pair a body with its
 * route name and hand both to RequestManager. They are not coroutines themselves: they call Send
 * at once and return its routine.
 */
#include "marches/core/march_requests.hpp"

#include <charconv>
#include <cmath>

#include "core/net/request_manager.hpp"

namespace bluegray::march_requests {
namespace {

// Called after the fixed keys are set, which is what lets an extra replace one of them.
void AddExtras(JsonObject& body, const ExtraParams& extra) {
    // Assigning an existing key keeps its place, as the body's order must.
    for (const auto& [key, value] : extra) body[key] = value;
}

}  // namespace

// std::to_chars ignores the locale, which keeps the decimal point a point. NaN and infinity become
// "0", since their texts would not be numbers.
std::string NumberText(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    // to_chars writes no terminating zero, so the text's length must come from end.
    return std::string(buffer, end);
}

std::string NumberText(std::int64_t value) {
    return std::to_string(value);
}

// The order of the assignments is the order of the keys in the body. "usedAutoSelect" goes as the
// text "True" or "False" and "useHero" as "1", while "onboarding" is a JSON boolean; the last two
// are left out when not set.
JsonObject StartMarchBody(const StartMarchArgs& args) {
    JsonObject body;
    body["troops"] = args.troops;
    body["finishCoordinateX"] = NumberText(args.finish.x);
    body["finishCoordinateY"] = NumberText(args.finish.y);
    body["marchTime"] = NumberText(args.marchTime);
    body["type"] = NumberText(static_cast<std::int64_t>(args.type));
    body["usedAutoSelect"] = args.usedAutoSelect ? "True" : "False";
    if (args.useHero) body["useHero"] = "1";
    AddExtras(body, args.extra);
    // Set after the extras, so an extra with this key cannot override it.
    if (args.onboarding) body["onboarding"] = true;
    return body;
}

JsonObject StartRallyBody(const StartRallyArgs& args) {
    JsonObject body;
    body["minutes"] = NumberText(static_cast<std::int64_t>(args.minutes));
    body["troops"] = args.troops;
    body["x"] = NumberText(args.target.x);
    body["y"] = NumberText(args.target.y);
    body["usedAutoSelect"] = args.usedAutoSelect ? "True" : "False";
    if (args.useHero) body["useHero"] = "1";
    AddExtras(body, args.extra);
    return body;
}

JsonObject GatheringRecallBody(std::uint64_t gatheringId) {
    JsonObject body;
    body["gatheringId"] = gatheringId;
    return body;
}

// Both flags are written only when true, so a plain recall carries just the two ids. The item id
// is a text, the march id a number.
JsonObject MarchRecallBody(const std::string& itemId, std::uint64_t marchId, bool getAndUse,
                           bool isAllianceMarch) {
    JsonObject body;
    body["id"] = itemId;
    body["marchId"] = marchId;
    if (isAllianceMarch) body["isAllianceMarch"] = true;
    if (getAndUse) body["spendGold"] = true;
    return body;
}

// The preset is completed before it is moved into the body; later changes to the local object
// would not be sent.
JsonObject SavePresetBody(const std::string& presetType, const std::string& presetName,
                          std::int32_t presetSlot, const JsonObject& troops, std::uint32_t commanderId) {
    JsonObject preset;
    preset["troops"] = troops;
    preset["commanderId"] = NumberText(static_cast<std::int64_t>(commanderId));
    JsonObject body;
    body["type"] = presetType;
    body["name"] = presetName;
    body["slot"] = NumberText(static_cast<std::int64_t>(presetSlot));
    body["preset"] = std::move(preset);
    return body;
}

Routine StartMarch(JsonObject marchJson, Response& response) {
    return RequestManager::Instance().Send(kStartMarch, std::move(marchJson), response);
}

Routine StartRally(JsonObject marchJson, Response& response) {
    return RequestManager::Instance().Send(kStartRally, std::move(marchJson), response);
}

// The body is empty: the cancel names no rally.
Routine CancelStartRally(Response& response) {
    return RequestManager::Instance().Send(kCancelRally, JsonObject(), response);
}

Routine StartGatheringRecall(std::uint64_t gatheringId, Response& response) {
    return RequestManager::Instance().Send(kGoHome, GatheringRecallBody(gatheringId), response);
}

Routine UseItemMarchRecall(Response& response, std::string itemId, std::uint64_t marchId, bool getAndUse,
                           bool isAllianceMarch) {
    return RequestManager::Instance().Send(
        kUseItem, MarchRecallBody(itemId, marchId, getAndUse, isAllianceMarch), response);
}

Routine SaveMarchPreset(Response& response, std::string presetType, std::string presetName,
                        std::int32_t presetSlot, JsonObject marchPreset, std::uint32_t commanderId) {
    return RequestManager::Instance().Send(
        kSavePreset, SavePresetBody(presetType, presetName, presetSlot, marchPreset, commanderId), response);
}

}  // namespace bluegray::march_requests
