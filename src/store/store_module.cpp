#include "store/store_module.hpp"

#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "model/config/config_document.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/subscription_record.hpp"
#include "platform/localization/localization.hpp"
#include "platform/reactive/subscription.hpp"
#include "store/manager/store_pack_refresh.hpp"
#include "store/model/art_bundles.hpp"
#include "store/notifications/store_notifications.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/subscriptions/kingdom_pass.hpp"
#include "store/subscriptions/player_subscriptions.hpp"
#include "store/tavern/tavern_module.hpp"
#include "store/ui/legacy/ui_store_pack_listings_screen.hpp"
#include "store/ui/sections/conversion_path_rules.hpp"
#include "store/ui/sections/ui_conversion_path_store_section.hpp"
#include "store/ui/subscriptions/ui_store_pack_subscription.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "store/vip/vip_module.hpp"
#include "store/webshop/web_shop_tokens.hpp"

namespace bluegray {
void StoreModule::Install(DomainContext& context) {
    // The ports the store answers.
    context.Provide<StorePort, CityStorePort, military::MilitaryStorePort, SubscriptionsPort, ItemStorePort>(
        answers_);
    // The web shop's sign-in token for the screens that open the web shop.
    context.Provide<WebShopPort>(webShop_);

    // The packs on offer, and the store's share of the configuration.
    context.HandlePushes({{"onRefreshStorePacks", &store::StorePackRefresh::OnRefreshStorePacks},
                          {"onSubscriptionUpdated", &store::PlayerSubscriptions::OnSubscriptionUpdated},
                          {"onRefreshKingdomPass", &store::KingdomPass::OnRefreshKingdomPass}});
    // The player's subscriptions and the perks they grant, from the login's player object.
    context.ReadLoginData(
        {{"subscriptions", login_places::player::Subscriptions, &store::PlayerSubscriptions::ReadLogin}});
    // A configured pack's display facts are read from its entry when asked (store_pack_config.hpp).
    context.ReadConfig([](const ConfigDocument&) {
        UIStorePackSubscription::RegisterStandInArt();
        UIConversionPathStoreSection::RegisterStandInArt();
    });
    // The player's step of the conversion path, from the post-init data and the server's pushes.
    context.HandlePushes(
        {{store::ConversionPath::kPushRoute, &store::ConversionPath::OnRefreshConversionPath}});
    // Read whenever the key is there, a null step included.
    context.ReadLoginData({{"conversionPath", login_places::post_init::ConversionPath,
                            [](const LoginValue& value) {
                                if (value.Message().contains("conversionPath"))
                                    store::ConversionPath::ReadLogin(value.Value());
                            },
                            LoginMessage::PostInit, LoginDataReader::When::Always}});
    // The packs offered to the player logged in before are not the next login's: its own come with
    // the server's first push after it.
    context.Keep(context.Lifecycle().Reset.Subscribe([] {
        Game::Instance().m_InAppPurchaseStoreItems.clear();
        store::PackPurchase::Reset();
        store::WebShopTokens::Instance().Reset();
        store::StoreNotifications::Reset();
        store::ConversionPath::Reset();
    }));
    // The held subscriptions' content lines name their gold, items and perks in the language of
    // the moment they were built (the login's data may come before the terms): they are built
    // again whenever the texts are applied anew, and the store's cards follow.
    const int localize = Localization::Instance().AddLocalizeListener([] {
        for (const auto& [packId, record] : Game::Instance().PlayerSubscriptions) {
            if (record) store::PlayerSubscriptions::BuildContentLines(*record);
        }
        if (!Game::Instance().PlayerSubscriptions.empty()) GameManager::UpdateStorePacks.Invoke();
    });
    context.Keep(Subscription([localize] { Localization::Instance().RemoveLocalizeListener(localize); }));
    // A purchase the platform reported is complete once the server's packs show it delivered.
    context.Keep(GameManager::UpdateStorePacks.Subscribe([] { store::PackPurchase::CheckDeliveries(); }));

    // The art bundles this build delivers, in the asset catalogue while the store is installed.
    const std::vector<std::string> bundles = store::ArtBundles::Register();
    context.Keep(Subscription([bundles] { store::ArtBundles::Unregister(bundles); }));

    // The store window, and the screen of the older pack listings (shown by name only).
    context.RegisterScreens({{UIWindowStore::kScreenName, &UIWindowStore::Build},
                             {UIStorePackListingsScreen::kScreenName, &UIStorePackListingsScreen::Build}});
    // A purchase may be under way in the store window while the application is in the background.
    context.KeepConnectedWhileOpen({UIWindowStore::kScreenName});

    // VIP: its levels, state, window and chests.
    vip::Install(context, vip_);
    // The tavern: its chests, windows and the city's tavern button.
    tavern::Install(context, tavern_);
}

}  // namespace bluegray
