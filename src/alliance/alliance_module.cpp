#include "alliance/alliance_module.hpp"

#include "alliance/research/alliance_research_intake.hpp"
#include "alliance/research/alliance_research_operations.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"

namespace bluegray {

void AllianceModule::Install(DomainContext& context) {
    // The ports the alliance answers.
    context.Provide<HudAllianceResearchPort, AlliancePort, ItemAlliancePort>(answers_);

    // The alliance research pushes, in the route list's order.
    using Operations = alliance_research::AllianceResearchOperations;
    context.HandlePushes({
        {"onStartUnlockAllianceResearch", &Operations::OnStartUnlockAllianceResearch},
        {"onRefreshAllianceStorage", &Operations::OnRefreshAllianceStorage},
        {"onRefreshAllianceResearch", &Operations::OnRefreshAllianceResearch},
        {"onRefreshAllianceExpertise", &Operations::OnRefreshAllianceExpertise},
        {"onResetAllianceResearch", &Operations::OnResetAllianceResearch},
        {"onRefreshAllianceResearchDonations", &Operations::OnRefreshAllianceResearchDonations},
        {"onRefreshAllianceBonuses", &Operations::OnRefreshAllianceBonuses},
        {"onResetAllianceExpertises", &Operations::OnResetAllianceExpertises},
    });

    // The research state of the initial data, and the applications of the post-init data (the intake
    // appends an empty record for each and hands its element here).
    context.ReadGameData({
        {GameDataPart::SetAllianceResearchData, &alliance_research::SetAllianceResearchData},
        {GameDataPart::SetAllianceExpertiseInfo, &alliance_research::SetAllianceExpertiseInfo},
        {GameDataPart::AllianceApplication,
         [](const JsonNode& element) {
             auto& applications = Game::Instance().AllianceApplications;
             if (applications.empty()) return;
             applications.back() = std::make_shared<AllianceRecruitmentUser>(element);
         }},
    });
}

}  // namespace bluegray
