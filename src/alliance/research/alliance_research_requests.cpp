/*
 * Builds the JSON bodies of the alliance research requests and hands each, with its route, to
 * RequestManager. The body builders are pure functions, so a payload can be checked without
 * sending it, and the routines add nothing to what a builder returns. Two helpers fix the wire
 * form: one writes a number as text, the other leaves an unset flag out. The caller owns the
 * Response passed by reference and has to keep it alive until the returned routine has ended,
 * since the reply is written into it.
 */
#include "alliance/research/alliance_research_requests.hpp"

#include <string>

#include "core/net/request_manager.hpp"

namespace bluegray::alliance_research {
namespace {

// A number as the JSON text of its digits.
JsonNode Digits(std::int32_t value) {
    // The result is a JSON string, not a JSON number: 12 is sent as "12" in quotes. Assigning the
    // integer itself to a body key, as ActivateExpertiseBody does, gives the unquoted form, so the
    // two are not interchangeable.
    return JsonNode(std::to_string(value));
}

// Writes true or nothing, so a false flag shows as a missing key and never as an explicit false.
void Flag(JsonObject& body, const char* key, bool set) {
    if (set) body[key] = true;
}

}  // namespace

// Both flags are independent of each other. For example, research 12 at level 3 with spendGold set
// and allChancesAvailable not set gives type "12", level "3" and spendGold true, with no fourth
// key.
JsonObject AllianceResearchRequests::DonateToAllianceBody(std::int32_t researchId, std::int32_t researchLevel,
                                                          bool spendGold, bool allChancesAvailable) {
    JsonObject body;
    body["type"] = Digits(researchId);
    body["level"] = Digits(researchLevel);
    Flag(body, "spendGold", spendGold);
    Flag(body, "allChancesAvailable", allChancesAvailable);
    return body;
}

// Has no level parameter, unlike the research donation: the body names the expertise by its type
// alone.
JsonObject AllianceResearchRequests::DonateToExpertiseBody(std::int32_t researchId, bool spendGold,
                                                           bool allChancesAvailable) {
    JsonObject body;
    body["type"] = Digits(researchId);
    Flag(body, "spendGold", spendGold);
    Flag(body, "allChancesAvailable", allChancesAvailable);
    return body;
}

JsonObject AllianceResearchRequests::RecommendBody(std::int32_t researchId, bool isExpertise) {
    JsonObject body;
    body["type"] = Digits(researchId);
    Flag(body, "isExpertise", isExpertise);
    return body;
}

// Also the base of two of the AllianceResearchDonateBody overloads, so a key added or renamed here
// changes those donation bodies too.
JsonObject AllianceResearchRequests::StartResearchBody(std::int32_t researchId, std::int32_t researchLevel) {
    JsonObject body;
    body["type"] = Digits(researchId);
    body["level"] = Digits(researchLevel);
    return body;
}

JsonObject AllianceResearchRequests::ActivateExpertiseBody(std::int32_t researchId, std::int32_t resourceId) {
    JsonObject body;
    // Assigned directly instead of through Digits, so it stays a number. Type 50 with resource 2
    // gives type 50 and resourceId 2, while type 50 with resource 0 gives only type 50.
    body["type"] = researchId;
    if (resourceId != 0) body["resourceId"] = resourceId;
    return body;
}

// The points parameter is left unnamed because it does not enter the body; it only keeps the
// argument list in line with the other overloads.
JsonObject AllianceResearchRequests::AllianceResearchDonateBody(std::int32_t researchId,
                                                                std::int32_t researchLevel,
                                                                std::uint32_t /*allianceResearchPoints*/,
                                                                bool spendGold) {
    JsonObject body = StartResearchBody(researchId, researchLevel);
    Flag(body, "spendGold", spendGold);
    return body;
}

// The two counts are both plain integers, resources first and currency second, so swapping them at
// a call still compiles and sends each under the other's key. Both keys are written even when a
// count is 0.
JsonObject AllianceResearchRequests::AllianceResearchDonateBody(std::int32_t researchId,
                                                                std::int32_t researchLevel,
                                                                std::uint32_t allianceResearchPoints,
                                                                std::int32_t resourcesDonationCount,
                                                                std::int32_t currencyDonationCount) {
    JsonObject body = StartResearchBody(researchId, researchLevel);
    // Uses std::to_string on the unsigned value instead of Digits, which takes a signed 32-bit
    // number: 3000000000 points would come out of Digits as "-1294967296".
    body["allianceResearchPoints"] = std::to_string(allianceResearchPoints);
    body["goldCount"] = Digits(currencyDonationCount);
    body["resourceCount"] = Digits(resourcesDonationCount);
    return body;
}

// Chosen over the overload with two counts by the type of the last argument, a DonationType
// instead of an integer. Type, level and amount are numbers here, and only the points are text.
JsonObject AllianceResearchRequests::AllianceResearchDonateBody(std::int32_t researchId,
                                                                std::int32_t researchLevel,
                                                                std::uint32_t allianceResearchPoints,
                                                                std::int32_t donationAmount,
                                                                AllianceResearch::DonationType donationType) {
    JsonObject body;
    body["type"] = researchId;
    body["level"] = researchLevel;
    // The donation type picks the key that carries the amount, so at most one of the two count
    // keys is present. An amount of 5 with Currency gives goldCount 5 and no resourceCount; a type
    // other than these two would send no amount.
    if (donationType == AllianceResearch::DonationType::Resources) body["resourceCount"] = donationAmount;
    if (donationType == AllianceResearch::DonationType::Currency) body["goldCount"] = donationAmount;
    body["allianceResearchPoints"] = std::to_string(allianceResearchPoints);
    return body;
}

// Forwards to StartResearch, so route and body are the same under both names and a change there
// applies here as well.
Routine AllianceResearchRequests::AllianceResearchStartResearch(std::int32_t researchType,
                                                                std::int32_t researchLevel,
                                                                Response& response) {
    return StartResearch(researchType, researchLevel, response);
}

// Takes a finished body, such as one from the AllianceResearchDonateBody overloads, and moves it
// into the request unchecked. It uses the same route as DonateToAlliance, so the two differ only
// in the shape of the body.
Routine AllianceResearchRequests::AllianceResearchDonate(JsonObject body, Response& response) {
    return RequestManager::Instance().Send(DonateToResearchRoute, std::move(body), response);
}

Routine AllianceResearchRequests::DonateToAlliance(std::int32_t researchId, std::int32_t researchLevel,
                                                   bool spendGold, bool allChancesAvailable,
                                                   Response& response) {
    return RequestManager::Instance().Send(
        DonateToResearchRoute,
        DonateToAllianceBody(researchId, researchLevel, spendGold, allChancesAvailable), response);
}

// Expertise donations have a route of their own; sending this body to the research route would
// leave out the level that the research donation carries.
Routine AllianceResearchRequests::DonateToExpertise(std::int32_t researchId, bool spendGold,
                                                    bool allChancesAvailable, Response& response) {
    return RequestManager::Instance().Send(
        DonateToExpertiseRoute, DonateToExpertiseBody(researchId, spendGold, allChancesAvailable), response);
}

// One route serves both kinds of recommendation, and the isExpertise key in the body is what tells
// them apart.
Routine AllianceResearchRequests::RecommendAllianceResearch(std::int32_t researchId, bool isExpertise,
                                                            Response& response) {
    return RequestManager::Instance().Send(SetAsRecommendedRoute, RecommendBody(researchId, isExpertise),
                                           response);
}

Routine AllianceResearchRequests::StartResearch(std::int32_t researchId, std::int32_t researchLevel,
                                                Response& response) {
    return RequestManager::Instance().Send(StartResearchRoute, StartResearchBody(researchId, researchLevel),
                                           response);
}

// Passes resourceId on unchanged; a caller with no resource to name passes 0, which the body
// builder turns into a missing key.
Routine AllianceResearchRequests::ActivateExpertise(std::int32_t researchId, std::int32_t resourceId,
                                                    Response& response) {
    return RequestManager::Instance().Send(ActivateExpertiseRoute,
                                           ActivateExpertiseBody(researchId, resourceId), response);
}

}  // namespace bluegray::alliance_research
