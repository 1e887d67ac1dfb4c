/*
 * Registers one answers object under all its ports and connects it to the game's login data, pause
 * signal and screens. The callbacks only forward to that object, which does the work itself; its
 * managers are started last, and its Stop is handed to the context to keep.
 */
#include "services/services_module.hpp"

#include "core/game/controller_lifecycle.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "services/rate/ui_modal_rate_app.hpp"
#include "services/rate/ui_modal_rate_app_claim_reward.hpp"

namespace bluegray {

void ServicesModule::Install(DomainContext& context) {
    context.Provide<ServicesPort, AnalyticsPort, AttributionPort, CityServicesPort,
                    military::MilitaryServicesPort, store::StoreServicesPort, DeviceOptionsPort,
                    EventServicesPort>(answers_);
    // The callbacks below capture this raw pointer to a member, so the module must outlive them
    // and stay at its address.
    services::ServicesAnswers* answers = &answers_;
    // The attribution checks the day once the loader has read the player's "createdAt".
    context.ReadLoginData({{"createdAt", login_places::player::CreatedAt,
                            [answers](const JsonNode&) { answers->CheckDay(); }}});
    context.Keep(context.Lifecycle().Background.Subscribe(
        [answers](bool paused) { answers->OnApplicationPause(paused); }));
    context.RegisterScreens({
        {UIModalRateApp::kScreenName, &UIModalRateApp::Build, ScreenPlacement::MainScene},
        {UIModalRateAppClaimReward::kScreenName, &UIModalRateAppClaimReward::Build,
         ScreenPlacement::MainScene},
    });
    answers_.Start();
    // Must follow Start: Ads() is dereferenced here, and its pointer is null until the handler has
    // been created.
    context.Provide<ItemAdsPort>(*answers_.Ads());
    context.Keep(Subscription([answers] { answers->Stop(); }));
}

}  // namespace bluegray
