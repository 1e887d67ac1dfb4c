// The alliance research operations and pushes: the four player actions (donate to a research or an
// expertise, recommend, start a level, activate an expertise), each a routine on the controller's
// routine host that the screens start and do not wait for; the donation countdown shown in the
// queue display; and the eight push handlers that keep the records current.
//
// Points of attention:
// - The operations send what they are asked to; the server has the last word (officer rights,
//   chances, storage) and its pushes bring the new state.
// - A failed donation puts back the chance record and gold price of the last successful reply and
//   shows the error toast; recommendation and start show it for any code but 200, the activation
//   only for the resource centre's placement error.
// - Several operations may run at once; each applies its own reply when it arrives.
// Main thread only (pushes reach the handlers there).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::alliance_research {

class AllianceResearchOperations {
  public:
    using CritCallback = std::function<void(const std::vector<std::int32_t>&)>;

    // The activation's placement refusal, as the server words it.
    static constexpr const char* kResourceCenterLocationError =
        "Cannot spawn resource center in this location";

    static void DonateToAlliance(std::shared_ptr<AllianceResearch> allianceResearch,
                                 CritCallback animateCritCallback, bool isExpertise, bool spendGold,
                                 bool allChancesAvailable);
    static void RecommendAllianceResearch(std::shared_ptr<AllianceResearch> allianceResearch,
                                          bool isExpertise);
    static void StartResearch(std::shared_ptr<AllianceResearch> allianceResearch);
    static void ActivateExpertise(std::int32_t researchId, std::int32_t resourceId);
    // Sends the recommendation and ends when its reply has come, without reading it.
    static void SetAllianceRecommendedResearch(AllianceResearchType type, bool isExpertise);

    // The donation countdown: none while a chance is left, else one of the seconds to the next
    // chance (real time 1800) shown in the queue display.
    static void SetDonationsTimer();
    static void CancelDonationsTimer();
    static void SetAllianceResearchDonationTimer(
        const std::shared_ptr<AllianceResearchDonationsTimer>& timer);

    // The routines behind the operations (tests await them).
    static Routine IDonateToAlliance(std::shared_ptr<AllianceResearch> allianceResearch,
                                     CritCallback animateCritCallback, bool isExpertise, bool spendGold,
                                     bool allChancesAvailable);
    static Routine IRecommendAllianceResearch(std::shared_ptr<AllianceResearch> allianceResearch,
                                              bool isExpertise);
    static Routine IStartResearch(std::shared_ptr<AllianceResearch> allianceResearch);
    static Routine IActivateExpertise(std::int32_t researchId, std::int32_t resourceId);
    static Routine ISetAllianceRecommendedResearch(AllianceResearchType type, bool isExpertise);

    // ---- Push handlers
    static void OnStartUnlockAllianceResearch(const JsonNode& body);
    static void OnRefreshAllianceStorage(const JsonNode& body);
    static void OnRefreshAllianceResearch(const JsonNode& body);
    static void OnRefreshAllianceExpertise(const JsonNode& body);
    static void OnResetAllianceResearch(const JsonNode& body);
    static void OnRefreshAllianceResearchDonations(const JsonNode& body);
    static void OnRefreshAllianceBonuses(const JsonNode& body);
    static void OnResetAllianceExpertises(const JsonNode& body);
};

}  // namespace bluegray::alliance_research
