#include "items/items_module.hpp"

#include "core/game/game_manager.hpp"
#include "items/bonuses/active_boosts.hpp"
#include "items/bonuses/bonuses.hpp"
#include "items/model/items_handler.hpp"
#include "model/state/game.hpp"

namespace bluegray {

void ItemsModule::Install(DomainContext& context) {
    context.Keep(context.Lifecycle().ConfigData.Subscribe(
        [](const JsonNode& config) { ItemsHandler::Instance().LoadDataFromConfig(config, GameManager::ConfigDocument()); }));
    context.Provide<BoostersPort>(boosters_);
    context.Provide<ItemsPort>(catalogue_);
    // A whole bonus object: parsed aside, refused whole when damaged, published in one step.
    context.HandlePush("onRefreshBonuses", [](const JsonNode& body) { Bonuses::Refresh(body); });
    // The running boosts: the end of a peace shield (its body is not read), and the castle state,
    // which ends war frenzy and brings the new shield.
    context.HandlePush("onPeaceShieldExpired",
                       [](const JsonNode&) { ActiveBoosts::OnPeaceShieldExpired(Game::Instance()); });
    context.HandlePush("onRefreshCastleState",
                       [](const JsonNode& body) { ActiveBoosts::OnRefreshCastleState(Game::Instance(), body); });
}

}  // namespace bluegray
