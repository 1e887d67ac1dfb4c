#include "alliance/alliance_module.hpp"

#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"

namespace bluegray {

void AllianceModule::Install(DomainContext& context) {
    // The post-init intake appends an empty record for each application and hands its element here.
    context.ReadGameData(GameDataPart::AllianceApplication, [](const JsonNode& element) {
        auto& applications = Game::Instance().AllianceApplications;
        if (applications.empty()) return;
        applications.back() = std::make_shared<AllianceRecruitmentUser>(element);
    });
}

}  // namespace bluegray
