/*
 * Turns the minimap replies into marker records and stores them in Game, where the two request
 * routines replace the previous lists. Both routines send, check the code, parse, store and only
 * then call back, so a callback can read the new list from Game. Wonders take two paths:
 * ReadKingdomWonder prefers the position of a configured tile, while ReadWonder keeps the position
 * in the reply and adds the occupation times. Both share the same key reader, which builds on
 * ReadMiniMapBase.
 */
#include "map/tools/minimap_data.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "core/net/request_manager.hpp"
#include "foundation/format/date_format.hpp"
#include "map/definitions/wonders.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::minimap_data {
namespace {

namespace tj = tolerant_json;
using Kind = MiniMapBuilding::BuildingType;

void ReadMiniMapBase(MiniMapBuilding& record, const JsonNode& json) {
    tj::ReadIf(json, "id", record.Id, tj::Int64);
    tj::ReadIf(json, "type", record.TypeId, tj::Int);
    // Without a "coordinates" member the record keeps its position; with one, a missing x or y
    // becomes 0.
    if (const JsonNode* coordinates = tj::Member(json, "coordinates")) {
        const JsonNode* x = tj::Member(coordinates, "x");
        const JsonNode* y = tj::Member(coordinates, "y");
        record.Coordinates = {x != nullptr ? static_cast<float>(tj::Int(x, "x")) : 0.0f,
                              y != nullptr ? static_cast<float>(tj::Int(y, "y")) : 0.0f};
    }
    tj::ReadIf(json, "allianceId", record.AllianceId, tj::Int);
}

void ReadMiniMapWonderKeys(MiniMapWonder& wonder, const JsonNode& json) {
    // The base must be read first: the occupied flag below uses AllianceId and the name uses
    // TypeId, so type 2 looks up the term "WonderName2".
    ReadMiniMapBase(wonder, json);
    if (const JsonNode* acronym = tj::Member(json, "allianceAcronym"))
        wonder.AllianceAcronym = tj::Text(acronym);
    if (const JsonNode* name = tj::Member(json, "allianceName")) wonder.AllianceName = tj::Text(name);
    // Without the key the flag keeps its default; an id of 0 sets it to false.
    if (tj::Member(json, "allianceId") != nullptr) wonder.IsOccupied = wonder.AllianceId > 0;
    wonder.BuildingName = texts::Term(fmt::format("WonderName{}", wonder.TypeId));
}

void MiniMapErrorToast() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Error"), texts::Term("Error"), "error_icon");
}

}  // namespace

std::shared_ptr<MiniMapWonder> ReadWonder(const JsonNode& json, Kind type) {
    auto wonder = std::make_shared<MiniMapWonder>();
    wonder->Type = type;
    ReadMiniMapWonderKeys(*wonder, json);
    tj::ReadIf(json, "timeLeft", wonder->TimeLeft, tj::Int);
    if (const JsonNode* start = tj::Member(json, "occupyingStartedAt");
        start != nullptr && start->is_string()) {
        if (auto parsed = Utils::ParseExactUtc(start->as_string(), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'"))
            wonder->OccupationStartAt = *parsed;
    }
    return wonder;
}

std::shared_ptr<MiniMapWonder> ReadKingdomWonder(const JsonNode& json) {
    auto wonder = std::make_shared<MiniMapWonder>();
    wonder->Type = Kind::Wonder;
    ReadMiniMapWonderKeys(*wonder, json);
    // The first tile of the same type overrides the position read from the reply; with no such
    // tile, the reply's position stays.
    for (const auto& tile : Game::Instance().WonderTiles) {
        if (tile != nullptr && tile->TypeId == wonder->TypeId) {
            wonder->Coordinates = tile->Coordinates;
            break;
        }
    }
    return wonder;
}

std::vector<std::shared_ptr<MiniMapWonder>> ReadWonders(const JsonNode& wonders) {
    std::vector<std::shared_ptr<MiniMapWonder>> list;
    // Anything but an array gives an empty list, not an error.
    if (const auto* array = wonders.if_array()) {
        for (const JsonNode& element : *array) list.push_back(ReadKingdomWonder(element));
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->TypeId < b->TypeId; });
    return list;
}

std::vector<std::shared_ptr<MiniMapBuilding>> ReadBuildings(const JsonNode& message) {
    std::vector<std::shared_ptr<MiniMapBuilding>> list;
    // Skips a missing member or one that is not an array, so each section of the reply is
    // optional.
    const auto each = [](const JsonNode* array, auto read) {
        if (const auto* elements = array != nullptr ? array->if_array() : nullptr)
            for (const JsonNode& element : *elements) read(element);
    };
    if (const JsonNode* buildings = tj::Member(message, "battlefieldBuildings")) {
        const auto wagon = [&list](Kind kind, bool occupied) {
            // The returned reader captures kind and occupied by value because it outlives the call
            // to wagon that made it; list belongs to the enclosing function and outlives both.
            return [&list, kind, occupied](const JsonNode& element) {
                auto record = std::make_shared<MiniMapResource>();
                ReadMiniMapBase(*record, element);
                record->Type = kind;
                // For wagons the section decides occupancy, not the alliance id: gatherings are
                // occupied and resources are free.
                record->IsOccupied = occupied;
                record->BuildingName = texts::Term("AvaBuildingNameBlacksmithWagon");
                list.push_back(record);
            };
        };
        each(tj::Member(buildings, "gatherings"), wagon(Kind::Gathering, true));
        each(tj::Member(buildings, "resources"), wagon(Kind::Resource, false));
        each(tj::Member(buildings, "wonders"),
             [&list](const JsonNode& element) { list.push_back(ReadWonder(element, Kind::Wonder)); });
    }
    each(tj::Member(message, "allianceMembers"), [&list](const JsonNode& element) {
        auto member = std::make_shared<MiniMapAllianceMember>();
        ReadMiniMapBase(*member, element);
        member->Type = Kind::AllianceMember;
        // Members carry x and y directly on the element, so this replaces whatever position
        // ReadMiniMapBase left.
        const JsonNode* x = tj::Member(element, "x");
        const JsonNode* y = tj::Member(element, "y");
        member->Coordinates = {x != nullptr ? static_cast<float>(tj::Int(x, "x")) : 0.0f,
                               y != nullptr ? static_cast<float>(tj::Int(y, "y")) : 0.0f};
        list.push_back(member);
    });
    return list;
}

Routine IGetMinimapWonders(std::int32_t kingdomId, std::function<void()> onWonders) {
    Response response;
    JsonObject body;
    body["kingdomId"] = kingdomId;
    co_await RequestManager::Instance().Send(kWondersRoute, std::move(body), response);
    if (response.Code() != Response::OK) {
        log::Warn("[map] the minimap wonders of kingdom {} were refused ({})", kingdomId, response.Code());
        MiniMapErrorToast();
        co_return;
    }
    const JsonNode* wonders = tj::Member(response.Message(), "wonders");
    // An OK reply without a "wonders" array ends quietly: no toast, no callback, and the old list
    // stays.
    if (wonders == nullptr || !wonders->is_array()) co_return;
    auto& list = Game::Instance().MiniMapWonders;
    list = ReadWonders(*wonders);
    if (onWonders) onWonders();
}

Routine IGetMiniMapBuildings(std::int32_t kingdomId, std::function<void()> callback) {
    // Cleared before the request, so markers from an earlier kingdom are not left in the list
    // during the wait or after a refusal.
    Game::Instance().MiniMapBuildings.clear();
    Response response;
    JsonObject body;
    body["kingdomId"] = kingdomId;
    co_await RequestManager::Instance().Send(kMiniMapRoute, std::move(body), response);
    if (response.Code() != Response::OK) {
        log::Warn("[map] the minimap buildings of kingdom {} were refused ({})", kingdomId, response.Code());
        MiniMapErrorToast();
        co_return;
    }
    // The list is replaced as a whole, and the callback follows even when the reply held no
    // buildings.
    Game::Instance().MiniMapBuildings = ReadBuildings(response.Message());
    if (callback) callback();
}

}  // namespace bluegray::minimap_data
