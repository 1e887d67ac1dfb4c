// The launch side of marches on the wire: the start-march and start-rally bodies, and the six
// request routines that carry a march, a rally, its cancel, a gathering's recall, a march recall
// with an item and a saved march preset to the game server. Each routine sends one request and
// ends once the reply has filled the caller's Response; judging the code is the caller's.
//
// Points of attention:
// - Numbers the server reads from texts (coordinates, times, types, a preset's slot and commander)
//   go as JSON strings of their invariant text: "37", "12.5", never a culture's "12,5".
// - 64-bit ids (march, gathering, commander) go as integer JSON numbers, never through a double,
//   so an id above 2^53 arrives unchanged.
// - A routine has no time-out of its own; a lost connection ends it with code 0 (RequestManager).
// Main thread only; the Response must outlive its routine.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/net/response.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::march_requests {

inline constexpr const char* kStartMarch = "city.cityHandler.startMarch";
inline constexpr const char* kStartRally = "city.cityHandler.startRally";
inline constexpr const char* kCancelRally = "city.cityHandler.cancelRally";
inline constexpr const char* kGoHome = "city.cityHandler.goHome";
inline constexpr const char* kUseItem = "city.cityHandler.useItem";
inline constexpr const char* kSavePreset = "city.presetsHandler.save";

// Keys a caller adds after the fixed ones, in their order ("useCommander", "isResourceCenter");
// a key already in the body takes the new value in its place.
using ExtraParams = std::vector<std::pair<std::string, JsonNode>>;

// The invariant shortest text that reads back as the same float: 30 -> "30", 12.5 -> "12.5".
std::string NumberText(float value);
std::string NumberText(std::int64_t value);

struct StartMarchArgs {
    GridVector finish;
    March::Type type = March::Type::None;
    float marchTime = 0;  // the previewed travel time in seconds
    JsonObject troops;    // tier -> troop type -> count
    bool usedAutoSelect = false;
    bool useHero = false;  // the single hero leads the march
    ExtraParams extra;
    bool onboarding = false;  // the game tutorial is running
};
// "troops", "finishCoordinateX", "finishCoordinateY", "marchTime", "type", "usedAutoSelect",
// "useHero" (with the hero), the extras, "onboarding" (in the tutorial).
JsonObject StartMarchBody(const StartMarchArgs& args);

struct StartRallyArgs {
    std::int32_t minutes = 0;  // the preparation time
    JsonObject troops;
    GridVector target;
    bool usedAutoSelect = false;
    bool useHero = false;
    ExtraParams extra;  // "useCommander", then "recommendedTroops" when a recommendation was chosen
};
// "minutes", "troops", "x", "y", "usedAutoSelect", "useHero" (with the hero), the extras.
JsonObject StartRallyBody(const StartRallyArgs& args);

// {"gatheringId"}.
JsonObject GatheringRecallBody(std::uint64_t gatheringId);
// {"id", "marchId", "isAllianceMarch" only when set, "spendGold" only when bought}.
JsonObject MarchRecallBody(const std::string& itemId, std::uint64_t marchId, bool getAndUse,
                           bool isAllianceMarch);
// {"type", "name", "slot" as text, "preset": {"troops", "commanderId" as text}}.
JsonObject SavePresetBody(const std::string& presetType, const std::string& presetName,
                          std::int32_t presetSlot, const JsonObject& troops, std::uint32_t commanderId);

// The routines; `response` receives the reply's code and message.
Routine StartMarch(JsonObject marchJson, Response& response);
Routine StartRally(JsonObject marchJson, Response& response);
Routine CancelStartRally(Response& response);
Routine StartGatheringRecall(std::uint64_t gatheringId, Response& response);
Routine UseItemMarchRecall(Response& response, std::string itemId, std::uint64_t marchId, bool getAndUse,
                           bool isAllianceMarch);
Routine SaveMarchPreset(Response& response, std::string presetType, std::string presetName,
                        std::int32_t presetSlot, JsonObject marchPreset, std::uint32_t commanderId);

}  // namespace bluegray::march_requests
