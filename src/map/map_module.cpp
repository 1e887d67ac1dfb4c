#include "map/map_module.hpp"

#include "core/game/game_manager.hpp"
#include "map/definitions/map_config.hpp"
#include "map/definitions/map_readers.hpp"

namespace bluegray {

void MapModule::Install(DomainContext& context) {
    context.Provide<MapPort, ItemMapPort>(answers_);
    context.Keep(context.Lifecycle().ConfigData.Subscribe([](const JsonNode& config) {
        map_config::LoadDataFromConfig(Game::Instance(), config, GameManager::ConfigDocument());
    }));
    context.ReadGameData(GameDataPart::Landmark, [](const JsonNode& node) { map_readers::Landmark(node); });
    context.ReadGameData(GameDataPart::LastKilledMonsterLevel,
                         [](const JsonNode& node) { map_readers::LastKilledMonsterLevel(node, false); });
    context.ReadGameData(GameDataPart::LastKilledSuperWonderMonsterLevel,
                         [](const JsonNode& node) { map_readers::LastKilledMonsterLevel(node, true); });
}

}  // namespace bluegray
