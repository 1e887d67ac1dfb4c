#include "items/items_module.hpp"

#include "items/bonuses/bonuses.hpp"
#include "items/model/items_handler.hpp"

namespace bluegray {

void ItemsModule::Install(DomainContext& context) {
    context.Keep(context.Lifecycle().ConfigData.Subscribe(
        [](const JsonNode& config) { ItemsHandler::Instance().LoadDataFromConfig(config); }));
    context.Provide<BoostersPort>(boosters_);
    context.Provide<ItemsPort>(catalogue_);
    // A whole bonus object: parsed aside, refused whole when damaged, published in one step.
    context.HandlePush("onRefreshBonuses", [](const JsonNode& body) { Bonuses::Refresh(body); });
}

}  // namespace bluegray
