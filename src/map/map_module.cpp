#include "map/map_module.hpp"

#include "core/game/game_manager.hpp"
#include "map/definitions/map_config.hpp"
#include "map/definitions/map_readers.hpp"

namespace bluegray {

void MapModule::Install(DomainContext& context) {
    // The ports the map answers.
    context.Provide<MapPort, ItemMapPort, MapMonstersPort>(answers_);

    // The map's share of the configuration and its parts of the init and player data.
    context.ReadConfig([](const JsonNode& config) {
        map_config::LoadDataFromConfig(Game::Instance(), config, GameManager::ConfigDocument());
    });
    context.ReadGameData({
        {GameDataPart::Landmark, [](const JsonNode& node) { map_readers::Landmark(node); }},
        {GameDataPart::LastKilledMonsterLevel,
         [](const JsonNode& node) { map_readers::LastKilledMonsterLevel(node, false); }},
        {GameDataPart::LastKilledSuperWonderMonsterLevel,
         [](const JsonNode& node) { map_readers::LastKilledMonsterLevel(node, true); }},
    });
}

}  // namespace bluegray
