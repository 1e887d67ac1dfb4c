#include "city/city_module.hpp"

#include "city/model/building_capacities.hpp"
#include "city/model/city_config.hpp"
#include "core/game/game_manager.hpp"
#include "model/state/game.hpp"

namespace bluegray {

void CityModule::Install(DomainContext& context) {
    context.Provide<BuildingsPort>(model_);
    context.Keep(context.Lifecycle().ConfigData.Subscribe(
        [](const JsonNode& config) {
            city_config::LoadDataFromConfig(Game::Instance(), config, GameManager::ConfigDocument());
        }));
    context.HandlePush("onRefreshBuildingsCapacities", [](const JsonNode& body) {
        Game::Instance().m_BuildingCapacities = std::make_shared<BuildingCapacities>(body);
    });
}

}  // namespace bluegray
