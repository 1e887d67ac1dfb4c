/*
 * Works out what the immigration modal shows from a plain Situation, without touching a widget,
 * and builds and sends the two immigration requests. The modal applies the info reply to its kept
 * Info, copies those values into a Situation together with live game state, and lets BuildView
 * derive the flags and texts from it.
 */
#include "events/variants/immigration/immigration_rules.hpp"

#include <fmt/format.h>

#include "core/net/request_manager.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"

namespace bluegray::immigration {

namespace tj = tolerant_json;

View BuildView(const Situation& situation) {
    View view;
    view.headquartersMet = situation.castleLevel >= kRequiredCastleLevel;
    view.marchesMet = situation.activeMarches <= 0;
    view.allianceMet = !situation.inAlliance;
    view.vaultCapacityMet = !situation.exceedingResources;
    view.immigrationMet = situation.migrationsCount == 0;
    // Passports play no part here: a player with too few can still press the button, and
    // canMigrate then decides between the request and the popup.
    view.immigrateInteractable =
        view.headquartersMet && view.marchesMet && view.allianceMet && view.immigrationMet;

    const std::string cost = Utils::FormatNumber(situation.migrationCost);
    std::string description = texts::Term("ImmigrateEventCostDescription");
    description = Utils::ReplaceAll(description, "{PASSPORT_COST}", cost);
    view.costDescription =
        Utils::ReplaceAll(description, "{POWER_RANK}", Utils::FormatNumber(situation.powerRank));

    // A negative cost is raised to 0 before the unsigned cast; otherwise it would become a huge
    // price that no passport count reaches.
    const std::uint64_t price = static_cast<std::uint64_t>(std::max(situation.migrationCost, 0));
    view.passportCount = Utils::FormatNumber(situation.passports.value_or(0));
    view.canMigrate = situation.passports && *situation.passports >= price;
    // With a price of 3, holding 2 passports gives canMigrate false and tooFew true, so the price
    // is red. Holding no token also gives canMigrate false, but tooFew stays false and the price
    // is white.
    const bool tooFew = situation.passports && !view.canMigrate;
    view.priceText = fmt::format("<color=#{}>{}</color>", tooFew ? "FF0000" : "FFFFFF", cost);
    return view;
}

void ApplyInfoReply(const JsonNode& message, Info& info) {
    tj::ReadIf(message, "migrations", info.migrationsCount, tj::Int);
    tj::ReadIf(message, "immigrationCost", info.migrationCost, tj::Int);
    tj::ReadIf(message, "powerRank", info.powerRank, tj::Int);
}

JsonObject InfoBody(std::int32_t kingdomId) {
    JsonObject body;
    body["kingdomId"] = kingdomId;
    return body;
}

JsonObject ImmigrateBody(std::int32_t kingdomId, std::int32_t expectedCost) {
    JsonObject body;
    body["kingdomId"] = kingdomId;
    body["expectedCost"] = expectedCost;
    return body;
}

Routine RequestImmigrateEventInfo(Response& response, std::int32_t kingdomId) {
    return RequestManager::Instance().Send(InfoRoute, InfoBody(kingdomId), response);
}

Routine ImmigrateToKingdom(Response& response, std::int32_t kingdomId, std::int32_t expectedCost) {
    return RequestManager::Instance().Send(ImmigrateRoute, ImmigrateBody(kingdomId, expectedCost), response);
}

}  // namespace bluegray::immigration
