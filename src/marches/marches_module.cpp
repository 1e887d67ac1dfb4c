#include "marches/marches_module.hpp"

#include "core/game/game_manager.hpp"
#include "marches/core/player_marches.hpp"

namespace bluegray {

void MarchesModule::Install(DomainContext& context) {
    // The ports the marches answer.
    context.Provide<military::MilitaryMarchesPort, MapMarchesPort, MarchesPort, ItemMarchesPort,
                    CityMarchesPort>(answers_);

    // The player's marches and gatherings of the player data.
    context.ReadGameData({
        {GameDataPart::ClearPlayerMarches, [](const JsonNode&) { player_marches::ClearPlayerMarches(); }},
        {GameDataPart::AddPlayerMarchInfo, &player_marches::ReadPlayerMarch},
        {GameDataPart::ClearPlayerGatherings,
         [](const JsonNode&) { player_marches::ClearPlayerGatherings(); }},
        {GameDataPart::AddPlayerGatheringInfo, &player_marches::ReadPlayerGathering},
        {GameDataPart::AddAllianceGatheringInfo, &player_marches::ReadAllianceGathering},
    });

    // The map's marches go with each login's reset.
    context.Keep(context.Lifecycle().Reset.Subscribe([this] { answers_.ClearMarches(); }));
}

}  // namespace bluegray
