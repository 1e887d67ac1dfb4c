/*
 * Turns the server's replies about an alliance's resource centre and the members around it into
 * records, and sends the requests behind them. Each fetch awaits its reply, checks the code and
 * hands the message to a separate reader, so the parsing itself needs no connection. The recall
 * returns nothing to its caller: it runs as a routine on the main-scene controller's host and
 * reports only a failure. No state is kept here; the lists belong to whoever asked for them.
 */
#include "alliance/buildings/alliance_buildings.hpp"

#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// An absent member yields the fallback, which is 0 unless the caller passes another, and the
// number reader is called only with a node that exists.
std::uint32_t BuildingsUInt(const JsonNode& json, std::string_view key, std::uint32_t fallback = 0) {
    const JsonNode* node = tj::Member(json, key);
    return node != nullptr ? tj::UInt(node, key) : fallback;
}

// The failure toast of every alliance-building request.
void BuildingsFailureToast() {
    // The widget may not exist; the failure then goes unshown, and the request's result stays the
    // same.
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Error"), texts::Term("GoldMineErrorMessage"), "_empty");
}

}  // namespace

// The building type comes from the caller, not from the record. The early return leaves IsActive
// false and Coordinates_ empty, so check IsActive before using the other fields.
AllianceBuilding::AllianceBuilding(const JsonNode& json, AllianceBuildingType buildingType)
    : BuildingType(buildingType) {
    const JsonNode* finish = tj::Member(json, "finishAt");
    if (finish == nullptr) return;  // the alliance has no building of this kind
    FinishAt = tj::UInt(finish, "finishAt");
    IsActive = true;
    Coordinates_ = Coordinates(json);
    tj::ReadIf(json, "amountLeft", AmountLeft,
               [](const JsonNode* n, std::string_view k) { return tj::Int(n, k); });
    tj::ReadIf(json, "resourceType", ResourceType,
               [](const JsonNode* n, std::string_view k) { return tj::Int(n, k); });
    tj::ReadIf(json, "status", Status, [](const JsonNode* n, std::string_view k) { return tj::Int(n, k); });
}

// An inactive building keeps ResourceType 0, which lands in the default case and gives an empty
// name too.
std::string AllianceBuilding::GetSpriteName() const {
    switch (ResourceType) {
        case 1:
            return "map_resource_center_cotton";
        case 2:
            return "map_resource_center_wood";
        case 3:
            return "map_resource_center_iron";
        case 4:
            return "map_resource_center_food";
        case 5:
            return "map_resource_center_greenbacks";
        default:
            return {};
    }
}

// A member missing from the record does not reject it: its number becomes 0, so a FinishAt of 0
// can mean that none was sent.
ResourceCenterMember::ResourceCenterMember(const JsonNode& json) {
    UserId = BuildingsUInt(json, "userId");
    UserName = tj::Text(tj::Member(json, "name"));
    CountryCode = tj::Text(tj::Member(json, "countryCode"));
    TroopCount = BuildingsUInt(json, "troopCount");
    Speed = BuildingsUInt(json, "speed");
    StartedAt = BuildingsUInt(json, "startedAt");
    FinishAt = BuildingsUInt(json, "finishAt");
    FinalLoad = BuildingsUInt(json, "finalLoad");
    MarchId = BuildingsUInt(json, "marchId");
}

namespace alliance_buildings {

// The list holds one building at most. A centre without an end time is still added, as an inactive
// building, so a non-empty list does not prove that a centre stands.
std::vector<std::shared_ptr<AllianceBuilding>> ReadBuildings(const JsonNode& message) {
    std::vector<std::shared_ptr<AllianceBuilding>> buildings;
    const JsonNode* centre = tj::Member(message, "resourceCenter");
    if (centre != nullptr && centre->is_object())
        buildings.push_back(
            std::make_shared<AllianceBuilding>(*centre, AllianceBuildingType::ResourceCenter));
    else if (centre != nullptr)
        log::Warn("[alliance] resourceCenter: expected an object");
    return buildings;
}

std::vector<ResourceCenterMember> ReadGatherings(const JsonNode& message) {
    std::vector<ResourceCenterMember> members;
    // Each list is checked separately, so a missing or malformed one does not cost the other its
    // members.
    for (const char* key : {"allianceGatherings", "incomingMarches"}) {
        const JsonNode* list = tj::Member(message, key);
        if (list == nullptr || !list->is_array()) continue;
        for (const JsonNode& element : list->get_array()) members.emplace_back(element);
    }
    return members;
}

Task<std::vector<std::shared_ptr<AllianceBuilding>>> GetAllianceBuildings() {
    const Response response =
        co_await RequestManager::Instance().Request(GetAllianceBuildingsRoute, JsonObject{});
    if (response.Code() != Response::OK) {
        BuildingsFailureToast();
        co_return std::vector<std::shared_ptr<AllianceBuilding>>{};
    }
    co_return ReadBuildings(response.Message());
}

Task<std::vector<ResourceCenterMember>> GetAllianceGatherings() {
    const Response response =
        co_await RequestManager::Instance().Request(GetAllianceGatheringsRoute, JsonObject{});
    if (response.Code() != Response::OK) {
        BuildingsFailureToast();
        co_return std::vector<ResourceCenterMember>{};
    }
    co_return ReadGatherings(response.Message());
}

void RecallAllianceGather() {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[alliance] RecallAllianceGather: no routine host (no main-scene controller)");
        return;
    }
    // The lambda captures nothing, so the routine does not depend on the closure, which is
    // destroyed at the end of this statement. The response is a local of the routine and therefore
    // outlives the wait during which it is filled.
    host->StartRoutine([]() -> Routine {
        Response response;
        co_await RequestManager::Instance().Send(StopAllianceGatheringRoute, JsonObject{}, response);
        if (response.Code() != Response::OK) BuildingsFailureToast();
    }());
}

}  // namespace alliance_buildings
}  // namespace bluegray
