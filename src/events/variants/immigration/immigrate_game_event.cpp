/*
 * Turns an event's JSON entry into an immigration record: the fields shared by game events are
 * read first, then the prices per power rank and the list of kingdoms. Prices and kingdoms keep
 * the order in which the entry gives them. ListedKingdoms later filters out the player's own
 * kingdom for the details panel.
 */
#include "events/variants/immigration/immigrate_game_event.hpp"

#include "events/model/game_event_reader.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

namespace tj = tolerant_json;

// A negative rank is raised to 0 before the cast, because -1 as an unsigned number would become
// 4294967295.
ImmigrationCost::ImmigrationCost(std::string_view rank, const JsonNode& cost)
    : Rank(static_cast<std::uint32_t>(std::max(tj::KeyInt(rank), 0))),
      Cost(tj::UInt(&cost, "immigration cost")) {}

ImmigrationKingdom::ImmigrationKingdom(const JsonNode& json) {
    if (const JsonNode* id = tj::Member(json, "k")) {
        Id = tj::Int(id, "immigration kingdom");
        Name = KingdomsHandler::GetDisplayKingdomName(Id);
    }
    // The number is cast without a range check, so a status such as 7 is kept as it is and only
    // gets noticed when its text is looked up.
    if (const JsonNode* status = tj::Member(json, "status"))
        Status = static_cast<ImmigrationKingdomStatus>(tj::Int(status, "immigration kingdom status"));
}

ImmigrateGameEvent::ImmigrateGameEvent(const JsonNode& entry) {
    ReadGameEvent(*this, entry);
    // Set after the shared fields are read, so this scope stands whatever the reader stored.
    GameEventScope = EventScope::Immigrate;
    if (const JsonNode* costs = tj::Member(entry, "immigrationCostsByPowerRank");
        costs != nullptr && costs->is_object()) {
        for (const auto& member : costs->as_object())
            ImmigrationCosts.emplace_back(member.key(), member.value());
    }
    if (const JsonNode* kingdoms = tj::Member(entry, "availableKingdoms"); kingdoms != nullptr) {
        if (kingdoms->is_array()) {
            for (const JsonNode& kingdom : kingdoms->as_array()) ImmigrationKingdoms.emplace_back(kingdom);
        } else {
            log::Warn("[events] immigration event {}: \"availableKingdoms\" is no list", Id);
        }
    }
}

namespace immigration {

std::vector<ImmigrationKingdom> ListedKingdoms(const ImmigrateGameEvent& event, std::int32_t ownKingdomId) {
    std::vector<ImmigrationKingdom> listed;
    for (const ImmigrationKingdom& kingdom : event.ImmigrationKingdoms)
        if (kingdom.Id != ownKingdomId) listed.push_back(kingdom);
    return listed;
}

}  // namespace immigration
}  // namespace bluegray
