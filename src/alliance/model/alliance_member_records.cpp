/*
 * Fills a member's reinforcement and march counters from a JSON reply, one group at a time. Each
 * group is read only if its object is present; otherwise its counters keep the 0 set by their
 * member initializers.
 */
#include "alliance/model/alliance_member_records.hpp"

#include "model/config/tolerant_json.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// The object under `key`, or none when absent or null.
const JsonNode* Part(const JsonNode& json, std::string_view key) {
    const JsonNode* node = tj::Member(json, key);
    // An explicit null counts as absent, so {"marches": null} skips the group and leaves both
    // march counts at 0.
    return node != nullptr && !node->is_null() ? node : nullptr;
}

}  // namespace

AllianceMemberInfo::AllianceMemberInfo(const JsonNode& json) {
    if (const JsonNode* reinforcements = Part(json, "reinforcements")) {
        ReinforcementsReceived = tj::UInt(tj::Member(*reinforcements, "received"), "reinforcements received");
        ReinforcementsSent = tj::UInt(tj::Member(*reinforcements, "sent"), "reinforcements sent");
    }
    if (const JsonNode* wonder = Part(json, "wonderReinforcements"))
        WonderReinforcementsSent = tj::UInt(tj::Member(*wonder, "sent"), "wonder reinforcements sent");
    if (const JsonNode* marches = Part(json, "marches")) {
        OutgoingMarches = tj::Int(tj::Member(*marches, "outgoing"), "outgoing marches");
        IncomingMarches = tj::Int(tj::Member(*marches, "incoming"), "incoming marches");
    }
}

}  // namespace bluegray
