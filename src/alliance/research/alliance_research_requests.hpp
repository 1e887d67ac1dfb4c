// The alliance research requests: donating to a research or an expertise, recommending a research,
// starting a research level and activating an expertise. Research types and levels travel as JSON
// texts of their digits except in the activation, whose type and resource are numbers; a flag is
// sent only when it is set, and the activation's resource only when it is not 0. Only code 200 is
// success. Main thread only (the routines run on the controller's routine host).
#pragma once

#include <cstdint>

#include "core/net/response.hpp"
#include "model/state/alliance_research_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::alliance_research {

class AllianceResearchRequests {
  public:
    static constexpr const char* DonateToResearchRoute = "city.allianceHandler.donateToResearch";
    static constexpr const char* DonateToExpertiseRoute = "city.allianceHandler.donateToExpertise";
    static constexpr const char* SetAsRecommendedRoute = "city.allianceHandler.setAsRecommended";
    static constexpr const char* StartResearchRoute = "city.allianceHandler.startResearch";
    static constexpr const char* ActivateExpertiseRoute = "city.allianceHandler.activateExpertise";

    // {"type", "level", "spendGold", "allChancesAvailable"}
    static JsonObject DonateToAllianceBody(std::int32_t researchId, std::int32_t researchLevel,
                                           bool spendGold, bool allChancesAvailable);
    // {"type", "spendGold", "allChancesAvailable"}
    static JsonObject DonateToExpertiseBody(std::int32_t researchId, bool spendGold,
                                            bool allChancesAvailable);
    // {"type", "isExpertise"}
    static JsonObject RecommendBody(std::int32_t researchId, bool isExpertise);
    // {"type", "level"}
    static JsonObject StartResearchBody(std::int32_t researchId, std::int32_t researchLevel);
    // {"type", "resourceId"}
    static JsonObject ActivateExpertiseBody(std::int32_t researchId, std::int32_t resourceId);

    // The older frame-stepped forms of the start and the donation, which no operation sends (the
    // recommendation's frame-stepped form is RecommendAllianceResearch): {"type", "level"};
    // {"type", "level", "spendGold"} (the points are not sent); {"type", "level",
    // "allianceResearchPoints", "goldCount", "resourceCount"} as texts; and {"type", "level",
    // "resourceCount" or "goldCount", "allianceResearchPoints"} with numbers but the points.
    static JsonObject AllianceResearchDonateBody(std::int32_t researchId, std::int32_t researchLevel,
                                                 std::uint32_t allianceResearchPoints, bool spendGold);
    static JsonObject AllianceResearchDonateBody(std::int32_t researchId, std::int32_t researchLevel,
                                                 std::uint32_t allianceResearchPoints,
                                                 std::int32_t resourcesDonationCount,
                                                 std::int32_t currencyDonationCount);
    static JsonObject AllianceResearchDonateBody(std::int32_t researchId, std::int32_t researchLevel,
                                                 std::uint32_t allianceResearchPoints,
                                                 std::int32_t donationAmount,
                                                 AllianceResearch::DonationType donationType);
    static Routine AllianceResearchStartResearch(std::int32_t researchType, std::int32_t researchLevel,
                                                 Response& response);
    static Routine AllianceResearchDonate(JsonObject body, Response& response);

    // Each sends once, then yields until `response` is filled.
    static Routine DonateToAlliance(std::int32_t researchId, std::int32_t researchLevel, bool spendGold,
                                    bool allChancesAvailable, Response& response);
    static Routine DonateToExpertise(std::int32_t researchId, bool spendGold, bool allChancesAvailable,
                                     Response& response);
    static Routine RecommendAllianceResearch(std::int32_t researchId, bool isExpertise, Response& response);
    static Routine StartResearch(std::int32_t researchId, std::int32_t researchLevel, Response& response);
    static Routine ActivateExpertise(std::int32_t researchId, std::int32_t resourceId, Response& response);
};

}  // namespace bluegray::alliance_research
