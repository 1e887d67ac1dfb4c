#include "services/services_module.hpp"

namespace bluegray {

void ServicesModule::Install(DomainContext& context) {
    context.Provide<ServicesPort, AnalyticsPort, AttributionPort, CityServicesPort,
                    military::MilitaryServicesPort, store::StoreServicesPort>(answers_);
    services::ServicesAnswers* answers = &answers_;
    context.ReadGameData(GameDataPart::AttributionCheckDay,
                         [answers](const JsonNode&) { answers->CheckDay(); });
    answers_.Start();
    context.Keep(Subscription([answers] { answers->Stop(); }));
}

}  // namespace bluegray
